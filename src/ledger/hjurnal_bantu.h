// A small helper the ledger's forms share.
#pragma once

#include <QString>

namespace ledger::bantu {

// Gives a control its name, as the form names it.
template <class W>
W* bernama(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace ledger::bantu
