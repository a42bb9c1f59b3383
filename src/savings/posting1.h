// The savings interest recap layout `POSTING1`: one line per account of the
// recap set, the tax column only when tax is withheld, and the method's
// captions (the minimum balance since the last reset, or the average balance
// with the interest accrued before).
//
//   pratinjau(laporan_posting1(rekap, core::hari_ini(), tanggal_reset));
#pragma once

#include "ledger/report/report.h"

#include <QDate>
#include <optional>

namespace savings {

struct RekapBunga;

ledger::report::Layout layout_posting1();
// The layout over the recap's rows: `Label11` the recap's day, in the
// minimum-balance mode `Label19` the last reset's day, in the average mode
// the method "Saldo rata - rata", the fourth heading "Jasa sebelumnya" and no
// "Dari tanggal" line; the tax column captioned with the tax's name.
ledger::report::Laporan laporan_posting1(const RekapBunga& rekap, const QDate& hari_ini,
                                         const std::optional<QDate>& tanggal_reset);

void daftar_laporan_posting1();

}  // namespace savings
