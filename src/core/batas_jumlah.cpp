/*
 * Tests an amount against the ceiling on either side of zero and words the refusal.
 */
#include "core/batas_jumlah.h"

#include "core/error.h"

#include <cmath>

namespace core {

// NaN and the infinities fail here as well; an amount of exactly the ceiling passes.
bool jumlah_dalam_batas(double jumlah) { return std::isfinite(jumlah) && std::fabs(jumlah) <= kJumlahTerbesar; }

QString pesan_batas_jumlah(const QString& nama) {
    return (nama.isEmpty() ? QStringLiteral("Jumlah") : nama) +
           QStringLiteral(" terlalu besar, paling banyak 90.071.992.547.409,92 !");
}

void cek_batas_jumlah(double jumlah, const QString& nama) {
    if (!jumlah_dalam_batas(jumlah)) throw UserError(pesan_batas_jumlah(nama));
}

}  // namespace core
