// Small helpers the journal list and the reconciliation form share.
#pragma once

#include <QDate>
#include <QString>

namespace ledger::bantu {

// Gives a control its name, as the form names it.
template <class W>
W* bernama(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A stored ISO date as the user reads it, day/month/year.
inline QString tanggal(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
inline QString tanggal(const QString& iso) {
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? tanggal(d) : iso;
}

}  // namespace ledger::bantu
