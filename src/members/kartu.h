// The member card `Anggota1` ("Kartu Anggota"): one card per member, all in
// the page header, with the cooperative's name and address, the member's
// identity and address, and the secretary's and chairman's names under their
// signature places. The logo shows when the switch 'logo' is on and the
// cooperative has a logo picture.
#pragma once

#include "ledger/report/report.h"

namespace db {
class Connection;
}

namespace members {

ledger::report::Layout layout_Anggota1();

// The card of member `NoAng`; " Anggota dengan kode tersebut belum ada !"
// (a UserError) when the number is not stored.
ledger::report::Laporan laporan_kartu(db::Connection& conn, const QString& NoAng);

// Registers the card with the report registry.
void daftar_laporan_kartu();

// Previews the card; false after a refusal or failure, which the user is told.
bool cetak_kartu(const QString& NoAng);

}  // namespace members
