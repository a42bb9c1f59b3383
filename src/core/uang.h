// Money compared, totalled, shown or stored goes through whole cents: a sum of
// doubles drifts (100.000,10 + 8.400.000,20 + 1.499.999,70 is a hair under ten
// million), a sum of cents does not.
#pragma once

#include "ui/bulat.h"

#include <QtGlobal>

namespace core {

// Every rounding of money goes through ui::bulat: a half is decided from the
// figure's decimal working, never from the hair of its binary double.
using ui::bulat;
using ui::Setengah;

// An amount in whole cents, halves away from zero: 1.125,225 is 112.523 cents.
inline qint64 sen(double rupiah) { return qint64(bulat(rupiah * 100)); }
inline double dari_sen(qint64 sen) { return double(sen) / 100; }
// An amount rounded to the cent.
inline double bulat_sen(double rupiah) { return dari_sen(sen(rupiah)); }

// A running total kept in whole cents.
class JumlahSen {
public:
    JumlahSen& operator+=(double rupiah) {
        sen_ += core::sen(rupiah);
        return *this;
    }
    qint64 sen() const { return sen_; }
    double rupiah() const { return dari_sen(sen_); }

private:
    qint64 sen_ = 0;
};

// The sum of `f(x)` over a range, in whole cents.
template <class Range, class F>
JumlahSen jumlah_sen(const Range& r, F f) {
    JumlahSen j;
    for (const auto& x : r) j += f(x);
    return j;
}

}  // namespace core
