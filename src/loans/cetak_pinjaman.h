// The loan card `PEMINJAM` of the loan entry form: the cooperative's name and
// address and the loan's particulars and terms on one page, placed by the
// offsets 'topdt' and 'lefdt'. Everything is in the page header; the card has
// no lines.
#pragma once

#include "ledger/report/report.h"

namespace db {
class Connection;
}

namespace loans {

ledger::report::Layout layout_PEMINJAM();

// The card of the loan `kode` (trimmed, any letter case). " Peminjam dengan
// kode tersebut belum ada !" (a UserError, no title) when no loan has it.
ledger::report::Laporan laporan_PEMINJAM(db::Connection& conn, const QString& kode);

void daftar_laporan_peminjam();

// Previews the card; false after a refusal or failure, which the user is told.
bool cetak_pinjaman(const QString& kode);

}  // namespace loans
