// The loan card report `KPinjaman` ("Kartu Pinjaman"): every card line of one
// loan in the order written, whatever its `Status`, under the loan's terms.
// The loan picker's report mode and the report browser preview it:
//
//   loans::pratinjau_KPinjaman(kode);
#pragma once

#include "ledger/report/report.h"

namespace db {
class Connection;
}

namespace loans {

ledger::report::Layout layout_KPinjaman();
// The report of loan `kode`. Without card lines it throws "Belum ada data !".
ledger::report::Laporan laporan_KPinjaman(db::Connection& conn, const QString& kode);
// Previews it; a failure says so. True when the preview is shown.
bool pratinjau_KPinjaman(const QString& kode);

// Registers the card report with the report registry.
void daftar_laporan_kpinjaman();

}  // namespace loans
