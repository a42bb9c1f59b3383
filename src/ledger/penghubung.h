// Linking accounts: table `penghubung`, one row per role (`kode`) naming the
// detail account that the desks and postings book that role on.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}  // namespace db

namespace ledger {

struct AkunPenghubung {
    QString perkiraan;
    QString deskripsi;
};

// The row of a role; nothing when the table has no row for it.
std::optional<AkunPenghubung> baca_penghubung(db::Connection& conn, const QString& kode);

// One number/name pair as typed or picked on the linking-accounts form.
struct IsiPenghubung {
    QString kode;
    QString perkiraan;
    QString deskripsi;
};

// The saves of the four tabs, each in one transaction; every field is required
// ("Masih ada data yang belum diisi!"), a failure is "Proses penyimpanan gagal!"
// and leaves everything as it was.
void simpan_tab_kas(db::Connection& conn, const IsiPenghubung& kas);
// `sw` is the typed amount of the fixed mandatory savings (setting 'sw'); the
// 'sp' row is added when missing.
void simpan_tab_simpanan(db::Connection& conn, const QString& sw, const IsiPenghubung& bkb, const IsiPenghubung& umb,
                         const IsiPenghubung& ag, const IsiPenghubung& sp);
void simpan_tab_pinjaman(db::Connection& conn, const IsiPenghubung& bkj, const IsiPenghubung& umj,
                         const IsiPenghubung& bg);
// Sets 'rl' and moves the surplus mark: `kode2` 'd' on that account, '1' on
// every other MODAL detail account. The account must be a MODAL detail account.
void simpan_tab_rl(db::Connection& conn, const IsiPenghubung& rl);

// The fixed mandatory-savings amount (setting 'sw'); nothing without the row.
std::optional<double> baca_sw(db::Connection& conn);

// The set-up check: the messages to show, in order. A row without an account
// ends the list with "Masih ada yang kosong !" (no closing message).
QStringList cek_setup_penghubung(db::Connection& conn);

// Journal lines without a date get their header's date.
void isi_tanggal_djurnal(db::Connection& conn);

}  // namespace ledger
