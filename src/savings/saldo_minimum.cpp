/*
 * Chooses between days elapsed and a flat 30.
 */
#include "savings/saldo_minimum.h"

namespace savings {

int hari_saldo_minimum(const std::optional<int>& jhari, const QDate& tgl_registrasi, const QDate& hari_ini) {
    const bool bulan_ini = tgl_registrasi.isValid() && tgl_registrasi.month() == hari_ini.month() &&
                           tgl_registrasi.year() == hari_ini.year();
    // An empty `jhari` differs from 30 too; opened on the 10th, today the 25th gives 15.
    if (jhari != 30 && bulan_ini) return int(tgl_registrasi.daysTo(hari_ini));
    return 30;
}

}  // namespace savings
