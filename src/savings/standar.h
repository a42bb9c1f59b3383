// An amount as the savings forms show it in a box: the locale's "Standard"
// format (#,##0.00).
#pragma once

#include "core/format.h"

#include <QString>

namespace savings {

inline QString standar(double x) { return core::format_angka(x); }

}  // namespace savings
