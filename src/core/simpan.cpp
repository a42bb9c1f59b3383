#include "core/simpan.h"

#include "core/error.h"
#include "core/session.h"
#include "core/tanggal_posting.h"
#include "db/connection.h"
#include "db/schema.h"

#include <QtDebug>
#include <stdexcept>

namespace core {

QString pesan_kunci_simpan() {
    return QStringLiteral("User lain sedang melakukan penyimpanan.\n"
                          "Tunggu beberapa saat lagi !!\n"
                          "Jika tidak ada user lain yang sedang menyimpan,\n"
                          "Anda perlu melakukan proses RESET dari MENU LAIN-LAIN.");
}

void ambil_kunci_simpan(db::Connection& conn) {
    // Test and set in one statement under the write lock: of two workstations
    // that try at the same moment only one changes the row.
    db::Transaction tx(conn);
    const int taken = conn.execute(
        QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'"));
    if (taken == 0) {
        const QVariant now = conn.scalar(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"));
        if (!now.isValid()) throw db::Error(QStringLiteral("the save lock row is missing"));
        if (now.toString().compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
            throw UserError(pesan_kunci_simpan(), QStringLiteral("Pesan"), ui::Icon::Warning);
    }
    tx.commit();
}

void lepas_kunci_simpan(db::Connection& conn) {
    // Sent on with the commit that follows it inside a save.
    conn.send(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"), {});
}

void reset_kunci_simpan(db::Connection& conn) { conn.execute(QStringLiteral("UPDATE status SET Status = 'y'")); }

bool kunci_simpan_terpakai(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"))
               .toString()
               .compare(QLatin1String("n"), Qt::CaseInsensitive) == 0;
}

bool db_sibuk(const std::exception& e) {
    if (!dynamic_cast<const db::Error*>(&e)) return false;
    const QString p = QString::fromUtf8(e.what());
    return p.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
           p.contains(QLatin1String("lock timeout"), Qt::CaseInsensitive);
}

namespace {

// Called while a failure is being handled: the form's failure text in place of
// the error, or the error itself when the caller gave no text. A save that
// could not get at the database because another one is writing is refused
// like a taken lock.
[[noreturn]] void gagal(const std::exception& e, const OpsiSimpan& opsi) {
    // A NUL in a text is the clerk's to mend: the form names it (ui::jalankan).
    if (dynamic_cast<const UserError*>(&e) || dynamic_cast<const db::TeksNul*>(&e)) throw;
    if (db_sibuk(e))
        throw UserError(pesan_kunci_simpan(), QStringLiteral("Pesan"), ui::Icon::Warning);
    if (opsi.pesan_gagal.isEmpty()) throw;
    qWarning("save failed: %s", e.what());
    throw UserError(opsi.pesan_gagal, opsi.judul, opsi.icon);
}

// The lock row taken inside the save's own transaction: refused when a failed
// batch run left it taken; a missing row fails the save.
void ambil_dalam_transaksi(db::Connection& conn) {
    if (conn.execute(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'")) != 0)
        return;
    const QVariant now = conn.scalar(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"));
    if (!now.isValid()) throw db::Error(QStringLiteral("the save lock row is missing"));
    if (now.toString().compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
        throw UserError(pesan_kunci_simpan(), QStringLiteral("Pesan"), ui::Icon::Warning);
}

void tahan_kunci(db::Connection& conn) {
    try {
        db::Transaction tx(conn);
        conn.execute(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
        tx.commit();
    } catch (const std::exception& lost) {
        qWarning("save lock not kept after a failure: %s", lost.what());
    }
}

}  // namespace

void simpan_dengan_kunci(db::Connection& conn, const std::function<void(Penomoran&)>& isi, const OpsiSimpan& opsi) {
    // Inside another transaction the save would not be whole on its own.
    if (conn.transactionDepth() != 0) throw std::logic_error("simpan_dengan_kunci inside a transaction");
    // The lock row is taken and given back inside the save's own transaction,
    // so a workstation that dies in the middle of a save (power, kill) leaves
    // it as free as the rows it had written: the database rolls back both.
    // Another workstation waits for the transaction, not for the row.
    bool dikunci = false;
    try {
        db::Transaction tx(conn);
        ambil_dalam_transaksi(conn);
        dikunci = true;
        Penomoran nomor(conn, sesi().user_id);
        isi(nomor);
        lepas_kunci_simpan(conn);
        tx.commit();
    } catch (const std::exception& e) {
        // Rolled back by now. A run that must be looked at keeps the lock,
        // written on its own after the rollback. A refusal before the first
        // write leaves nothing to look at: the lock is not written at all, so
        // no kill or lost connection can leave it taken.
        if (dikunci && opsi.kunci_tetap_bila_gagal && !dynamic_cast<const DitolakSebelumTulis*>(&e)) tahan_kunci(conn);
        gagal(e, opsi);
    }
}

void daftar_tabel_status(db::Schema& s) {
    s.add({QStringLiteral("status"),
           {{"transaksi", db::Type::Key}, {"Status", db::Type::Key}},
           {{"status_transaksi", {"transaksi"}, true}}});
}

}  // namespace core
