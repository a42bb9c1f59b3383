// How the savings prints read the parameters their entry is printed with.
#pragma once

#include "ledger/report/registry.h"

#include <QString>

namespace savings {

// The parameter `nama` as text; empty when it was not given.
inline QString teks_parameter(const ledger::report::Parameter& p, const char* nama) {
    return p.value(QString::fromLatin1(nama)).toString();
}

}  // namespace savings
