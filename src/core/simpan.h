// The save lock and the one way every save and batch posting writes.
//
// The lock is the row 'simpan' of `status` ('y' free, 'n' taken). Outside a
// save it reads 'n' only when a failed batch run kept it for someone to look
// at; the database's write lock orders the saves themselves.
//
// A desk save, journal entry or batch posting writes through simpan_dengan_kunci:
//
//   core::simpan_dengan_kunci(conn, [&](core::Penomoran& nomor) {
//       const QString gl = nomor.ambil("GL");        // counter raised, number drawn
//       const QString kk = nomor.ambil("KK", "KM");  // cash-out voucher on the KM counter
//       ... write the rows ...
//   }, {QStringLiteral("Penyimpanan gagal ...")});
//
// It runs the body in one transaction with the current user's counters, with
// the lock row taken and given back inside that same transaction, so that a
// workstation that dies in the middle of a save leaves neither its rows nor the
// lock. A lock left taken (see OpsiSimpan) refuses the save with the four-line
// message, nothing written; so does a save that gives up waiting for another
// workstation's transaction. When the body throws, everything it wrote is
// rolled back and the caller's failure text comes back as a UserError; a
// UserError the body throws itself comes back unchanged, and so does a text
// refused for its NUL character (db::TeksNul), which the form names. A missing lock row
// fails the save the same way, before anything is written. Call it outside any
// transaction (inside one it throws std::logic_error); the form catches
// UserError and shows it.
#pragma once

#include "core/nomor.h"
#include "ui/prompter.h"

#include <QString>
#include <exception>
#include <functional>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

// The four lines a refused take shows (title "Pesan", warning icon).
QString pesan_kunci_simpan();

// Takes the lock in one indivisible step and commits it, as a failed batch run
// leaves it. Throws UserError (the four lines) when it is taken, db::Error when
// the lock row is missing. A lock row holding neither 'y' nor 'n' lets the save
// go on and is left as it is.
void ambil_kunci_simpan(db::Connection& conn);
// True when `e` is the engine giving up waiting for another connection's
// write lock (SQLite's busy wait ran out, or the server's lock_timeout).
bool db_sibuk(const std::exception& e);
// Sets the lock free.
void lepas_kunci_simpan(db::Connection& conn);
// Sets every row of `status` free ("Re&set (unlock saving)").
void reset_kunci_simpan(db::Connection& conn);
// True while the lock row reads 'n'.
bool kunci_simpan_terpakai(db::Connection& conn);

struct OpsiSimpan {
    // The form's failure text; empty: the original exception comes back as it is.
    QString pesan_gagal;
    QString judul = QStringLiteral("Pesan");
    ui::Icon icon = ui::Icon::Critical;
    // Batch postings, reconciliation marks and consolidation leave the lock
    // taken after a failure, so that nobody saves until someone has looked and
    // run the reset. Their rows are rolled back all the same.
    bool kunci_tetap_bila_gagal = false;
};

void simpan_dengan_kunci(db::Connection& conn, const std::function<void(Penomoran&)>& isi,
                         const OpsiSimpan& opsi = {});

// The table `status` (called by the core's registration).
void daftar_tabel_status(db::Schema& schema);

}  // namespace core
