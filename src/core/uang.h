// Money compared, totalled, shown or stored goes through whole cents: a sum of
// doubles drifts (100.000,10 + 8.400.000,20 + 1.499.999,70 is a hair under ten
// million), a sum of cents does not.
#pragma once

#include <QtGlobal>
#include <cmath>

namespace core {

// An amount in whole cents, halves away from zero.
inline qint64 sen(double rupiah) { return std::llround(rupiah * 100); }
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
