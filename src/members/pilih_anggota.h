// What the member picker `Danggota2` reads: the active members with the
// fields it hands over, their search, and the two member reports of the
// report browser: one member's active loans (`PinAnggota`, through the
// current user's `temp_report` rows) and voluntary and time-deposit accounts
// (`SimAnggota`).
#pragma once

#include "ledger/report/report.h"
#include "members/rekening_anggota.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {
class Connection;
}

namespace members {

// A member as the picker hands it over; `link` is the sub-sector.
struct PilihanAnggota {
    QString NoAng, nama, sektor, alamat, pekerjaan, NoID, telp, kota, propinsi, kodepos, link;
};

// The picker's rows: credit limit (hidden), number, name, sector, address,
// occupation, identity number, telephone, city, province, post code,
// sub-sector. Active members only, by number; with a search text those whose
// number or name holds it (trimmed, whatever the letter case; `%` and `_`
// keep their search meaning, quotes are plain). A list reads `banyak` rows
// from row `dari` (all the rest when negative).
int hitung_pilihan_anggota(db::Connection& conn, const QString& cari = {});
std::vector<QVariantList> pilihan_anggota(db::Connection& conn, const QString& cari = {}, int dari = 0,
                                          int banyak = -1);
QStringList judul_pilihan_anggota();
// Widths in twips of the columns the picker sizes (column 0: 0).
std::vector<int> lebar_pilihan_anggota();

// The member's active loans, one report line each in the current user's
// `temp_report` rows (other users' rows stay), captioned with the member's
// number and name. No line: the report has no rows and the caller shows
// " Belum Ada Data ". The number is trimmed first.
ledger::report::Laporan laporan_PinAnggota(db::Connection& conn, const QString& NoAng, const QString& nama);
// The member's voluntary and time-deposit accounts of any activity state.
ledger::report::Laporan laporan_SimAnggota(db::Connection& conn, const QString& NoAng, const QString& nama);

// An ISO date column of every row, in place, as the member reports print it:
// "14-Mar-24", the month in the program's locale (the engine prints ISO
// dates one way only).
void tanggal_pendek(ledger::report::Data& d, const QString& kolom);

// The `PinAnggota` rows of the active loans of one member (`kota`), of every
// member, or of one loan sector (`kontak`), by loan code, written into the
// current user's `temp_report` rows and read back as the layout shows them.
ledger::report::Data isi_PinAnggota(db::Connection& conn, PilihPinAnggota pilih, const QString& nilai = {});

ledger::report::Layout layout_PinAnggota();
ledger::report::Layout layout_SimAnggota();
void daftar_laporan_pilih_anggota();

}  // namespace members
