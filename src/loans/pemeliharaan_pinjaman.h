// What the borrower list does to loans and around them, without its window:
// deleting a loan never transacted, setting the paid-off loans inactive at
// once, the duplicate-code report, and the list's part in the first-run
// set-up. The buttons' dialogs are in pemeliharaan_pinjaman_form.h.
#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace loans {

// Deletes the loan with this code (any letter case) in one transaction.
// " Tidak boleh dihapus" (title "Pesan") when it has transactions (`Status`
// 'p'). False when no loan has the code (a stale list row): nothing happens.
// Only the first row with the code goes, should old data hold it twice.
bool hapus_pinjaman(db::Connection& conn, const QString& kode);
bool ada_pinjaman_tersisa(db::Connection& conn);

// "Non Aktif Kolektif": every active, transacted loan whose outstanding and
// billed interest both lie strictly between -1 and 1 and which has a last
// transaction date becomes inactive ('ta'), except a revolving loan holding
// interest accrued at the desk that its run has yet to bill; in one
// statement, so a loan paid
// out meanwhile at another desk keeps its status. " Belum ada data peminjam !"
// (no title) when no active loan is transacted; "Proses update data tidak
// berhasil!" (title "Pesan") on a database failure, nothing changed. Returns
// how many loans became inactive.
int nonaktif_kolektif_pinjaman(db::Connection& conn);

// Every loan code stored more than once, once for each row past the first,
// by code (old data may hold them; the index keeps new ones out).
QStringList kode_pinjaman_ganda(db::Connection& conn);

// The borrower list's closing: while a first-run set-up runs, every step still
// pending is marked done and the set-up ends; otherwise nothing.
void tutup_daftar_peminjam(db::Connection& conn);

}  // namespace loans
