// What a recorded report drew for one control: its texts page after page, in
// drawing order (a detail field's value on every row); the rows a report got.
#pragma once

#include "ledger/report/report.h"

#include <QStringList>

namespace test {

inline QStringList teks_semua(const ledger::report::Rekaman& r, const QString& nama) {
    QStringList out;
    for (const auto& h : r.halaman)
        for (const auto& b : h)
            if (b.nama == nama) out << b.teks;
    return out;
}

// The same for several controls at once, each text as "name=text".
inline QStringList teks_bernama(const ledger::report::Rekaman& r, const QStringList& nama) {
    QStringList out;
    for (const auto& h : r.halaman)
        for (const auto& b : h)
            if (nama.contains(b.nama)) out << b.nama + QLatin1Char('=') + b.teks;
    return out;
}

// Each row's named cells joined by blanks.
inline QStringList sel_data(const ledger::report::Data& d, const QStringList& kolom) {
    QStringList out;
    for (int r = 0; r < d.baris(); ++r) {
        QStringList sel;
        for (const QString& k : kolom) sel << d.nilai(r, d.indeks(k)).toString();
        out << sel.join(QLatin1Char(' '));
    }
    return out;
}

}  // namespace test
