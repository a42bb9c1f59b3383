// Rounding a figure to a whole number (of cents, of rupiah) the way its
// decimal working gives it. No widget here: the lists show amounts with it and
// core/uang.h, which every money rule goes through, rounds with it too, so a
// list and a posting never round one figure apart.
//
// A rule's figure that is an exact half in decimals (7.5 % of 15.003 is
// 1.125,225) reaches the program as the nearest binary double, a hair above
// or below the half (1.125,2249999...), and std::round tips it by that hair.
// Here a distance from the half within a few units in the last place of the
// figure counts as the half itself; the half then goes the way the rule says.
#pragma once

#include <algorithm>
#include <cmath>

namespace ui {

enum class Setengah {
    JauhNol,  // a half goes away from zero (2,5 -> 3, -2,5 -> -3)
    Genap,    // a half goes to the even neighbour (2,5 -> 2, 3,5 -> 4)
};

inline double bulat(double x, Setengah setengah = Setengah::JauhNol) {
    const double a = std::fabs(x);
    // Beyond 2^52 every double is whole; infinities and NaN stay as they are.
    if (!(a < 0x1p52)) return x;
    const double bawah = std::floor(a);
    const double sisa = a - bawah;  // exact
    // Four to eight units in the last place of the figure: the few roundings
    // of a rate times an amount over 100 or 1200 stay inside it. Never more
    // than a 64th of a unit: on figures that large (beyond some 170 billion
    // rupiah in cents) the double holds too few bits of the fraction to tell
    // a half, and a whole number must never pass for one.
    const double toleransi = std::min(a * 0x1p-50, 0x1p-6);
    double n;
    if (std::fabs(sisa - 0.5) <= toleransi)
        n = setengah == Setengah::JauhNol || std::fmod(bawah, 2.0) != 0 ? bawah + 1 : bawah;
    else
        n = sisa < 0.5 ? bawah : bawah + 1;
    return std::copysign(n, x);
}

}  // namespace ui
