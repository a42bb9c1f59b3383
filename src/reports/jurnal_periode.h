// The journal lines of a period in three prints: the daily journal `rjurnal`
// (a group per journal with its lines), the subsidiary ledgers `rbbantu` (a
// group per account with its lines) and the journal recap `rjurnal1` (one
// line per account). Parameters "dari" and "sampai" (ISO dates, both days
// included), "teks_dari" and "teks_sampai" (the period as typed). The first
// two read only lines whose journal header exists; the recap reads the lines
// alone. Nothing here writes.
//
//   Laporan lap = buat_laporan("rjurnal", conn, {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}});
#pragma once

#include "ledger/report/registry.h"

namespace reports {

ledger::report::Data data_rjurnal(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rbbantu(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rjurnal1(db::Connection& conn, const ledger::report::Parameter& p);
void daftar_laporan_jurnal_periode();

}  // namespace reports
