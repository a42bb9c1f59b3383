// The cash and bank vouchers of a period with their counter-account lines:
// cash receipts `kmasukr`, cash payments `kkeluarr`, the receipts `bmasukr`
// and payments `bkeluarr` of one bank. One group per voucher, its lines under
// it, the report's total at the end and the signature brackets left for
// handwritten names. Parameters "dari" and "sampai" (ISO dates, both days
// included), "teks_dari" and "teks_sampai" (the period as typed) and, for the
// banks, "bank" (the bank's name as the register holds it). Nothing here
// writes.
//
//   Laporan lap = buat_laporan("bmasukr", conn, {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"},
//                                                {"bank", "Bank BRI"}});
#pragma once

#include "ledger/report/registry.h"

namespace reports {

void daftar_laporan_mutasi_kasbank();

}  // namespace reports
