// The member's financial sheet `Anggota2` ("Data Keuangan Anggota"): one page
// with the member's number, name and payment capacity, the savings balances,
// the outstanding loans and the obligations per period, as the last summary
// run stored them. Everything stands in the page header; the one row of the
// member feeds its fields.
#pragma once

#include "ledger/report/report.h"

namespace db {
class Connection;
}

namespace members {

ledger::report::Layout layout_Anggota2();

// The sheet of member `NoAng`; " Anggota dengan Nomor tersebut belum ada !"
// (a UserError without a title) when the number is not stored.
ledger::report::Laporan laporan_keuangan(db::Connection& conn, const QString& NoAng);

// Registers the sheet with the report registry.
void daftar_laporan_keuangan();

// Previews the sheet; false after a refusal or failure, which the user is told.
bool cetak_keuangan(const QString& NoAng);

}  // namespace members
