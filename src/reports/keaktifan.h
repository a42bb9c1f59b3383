// Two savings lists of a range of days (`Flaporan2`): the active time
// deposits falling due in the period (`depjatuhtem`) and every active
// voluntary account with a positive balance beside the date of its latest
// card line outside the period (`simpaktif`), which shows the treasurer who
// did not save in it. Period parameters of periode.h.
//
//   Laporan lap = buat_laporan("simpaktif", conn, {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}});
#pragma once

#include "ledger/report/registry.h"

#include <optional>

namespace reports {

// The due deposits by due date and account.
ledger::report::Data data_depjatuhtem(db::Connection& conn, const ledger::report::Parameter& p);
// Writes the current user's `temp_report` rows of the activity list (T1
// account, T2 name, T3 the latest date outside the period or nothing, n2 the
// balance to the cent), in account order, and reads them back. A from-date
// after the to-date leaves no day inside the period.
ledger::report::Data data_simpaktif(db::Connection& conn, const ledger::report::Parameter& p);

// c10 as its OK button shows it: "Belum ada data !" when nothing falls due.
std::optional<ledger::report::Laporan> laporan_depjatuhtem(db::Connection& conn, const ledger::report::Parameter& p);

void daftar_laporan_keaktifan();

}  // namespace reports
