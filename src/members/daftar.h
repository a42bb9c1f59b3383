// The member lists: the active members (all or one sector) of `DAnggota`, the
// inactive ones of `DAnggotaTA`, their searches, deleting a member, the
// duplicate-number report, reactivation and the Excel sheets. Rows come back
// as the lists show them: column 0 a value the list hides, column 1 the
// member number.
#pragma once

#include "ledger/report/excel.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace members {

using BarisDaftar = std::vector<QVariantList>;

// Active members, all or of one sector, by number: status2, number, name,
// registration date (day/month/year), sector, address. A list reads them in
// blocks: `banyak` rows from row `dari` (all the rest when negative).
int hitung_anggota(db::Connection& conn, const std::optional<QString>& sektor);
BarisDaftar daftar_anggota(db::Connection& conn, const std::optional<QString>& sektor, int dari = 0, int banyak = -1);
// The headings of those columns and their widths in twips (column 0: 0).
QStringList judul_daftar_anggota();
std::vector<int> lebar_daftar_anggota();

// Active members whose number (or name) holds the trimmed text, whatever the
// letter case; `%` and `_` keep their search meaning. The columns of the
// list, then telephone, capacity, obligation and activity flag.
int hitung_cari_anggota(db::Connection& conn, const QString& teks, bool berdasar_nama);
BarisDaftar cari_anggota(db::Connection& conn, const QString& teks, bool berdasar_nama, int dari = 0,
                         int banyak = -1);
QStringList judul_cari_anggota();

// Inactive members: capacity (hidden), number, name; all of them by number,
// or those whose number (or name) holds the text.
BarisDaftar daftar_anggota_ta(db::Connection& conn);
BarisDaftar cari_anggota_ta(db::Connection& conn, const QString& teks, bool berdasar_nama);

// Deletes the member. " Tidak boleh dihapus" (a UserError) when its `Status`
// is 'p' or a savings or loan account still names it. False when no member
// has the number (deleted meanwhile elsewhere).
bool hapus_anggota(db::Connection& conn, const QString& NoAng);
bool ada_anggota_tersisa(db::Connection& conn);

// Every member number stored more than once, once for each row past the
// first, in number order (old data may hold them; the index keeps new ones out).
QStringList nomor_ganda(db::Connection& conn);

// Makes an inactive member active; "Tidak ada data !" (a UserError without
// title) when no inactive member has the number.
void aktifkan_anggota(db::Connection& conn, const QString& NoAng);

// The Excel sheet of the active members (all or of one sector) or of the
// inactive ones: number, name, registration date, sector, sub-sector,
// address, occupation, sex code, all as text.
ledger::report::LembarExcel lembar_anggota(db::Connection& conn, bool aktif, const std::optional<QString>& sektor);

}  // namespace members
