// The savings card report `KSimpanan` ("Kartu Simpanan"): every card line of
// one account in the order written, whatever its `Status`, with the
// cooperative's name, the account's code and the saver's name above. The
// saver picker's report mode and the report browser preview it:
//
//   savings::pratinjau_KSimpanan(kode);          // the saver's name from the account
#pragma once

#include "ledger/report/report.h"

namespace db {
class Connection;
}

namespace savings {

ledger::report::Layout layout_KSimpanan();
// The report of account `kode`; `nama` is the saver's name shown (empty: the
// account's own). Without card lines it throws "Belum ada data !".
ledger::report::Laporan laporan_KSimpanan(db::Connection& conn, const QString& kode, const QString& nama = {});
// Previews it; a failure says so. True when the preview is shown.
bool pratinjau_KSimpanan(const QString& kode, const QString& nama = {});

// Registers the card report with the report registry.
void daftar_laporan_ksimpanan();

}  // namespace savings
