// The time-deposit interest recap layout `POSTINGD`: one line per deposit of
// the recap set, the tax column only when tax is withheld.
//
//   pratinjau(laporan_postingd(rekap, core::hari_ini()));
#pragma once

#include "ledger/report/report.h"

#include <QDate>

namespace savings {

struct RekapBerjangka;

ledger::report::Layout layout_postingd();
// The layout over the recap's rows: `Label11` the recap's day, the tax
// column captioned with the tax's name.
ledger::report::Laporan laporan_postingd(const RekapBerjangka& rekap, const QDate& hari_ini);

void daftar_laporan_postingd();

}  // namespace savings
