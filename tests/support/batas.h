// The refusals of the transaction-date rule and the amount ceiling, as a
// clerk reads them with no setting widening the range.
#pragma once

#include "core/clock.h"

#include <QString>

namespace test {

inline QString pesan_tanggal_transaksi() {
    return QStringLiteral("Tanggal transaksi harus diisi dengan tanggal antara 01/01/2000 dan 31/12/%1 !")
        .arg(core::hari_ini().year() + 1);
}

inline QString pesan_batas_jumlah(const QString& nama = QStringLiteral("Jumlah")) {
    return nama + QStringLiteral(" terlalu besar, paling banyak 90.071.992.547.409,92 !");
}

}  // namespace test
