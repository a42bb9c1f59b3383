#include "core/simpan.h"

#include "core/error.h"
#include "core/session.h"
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
    conn.execute(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));
}

void reset_kunci_simpan(db::Connection& conn) { conn.execute(QStringLiteral("UPDATE status SET Status = 'y'")); }

bool kunci_simpan_terpakai(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"))
               .toString()
               .compare(QLatin1String("n"), Qt::CaseInsensitive) == 0;
}

namespace {

// Called while a failure is being handled: the form's failure text in place of
// the error, or the error itself when the caller gave no text.
[[noreturn]] void gagal(const std::exception& e, const OpsiSimpan& opsi) {
    if (dynamic_cast<const UserError*>(&e) || opsi.pesan_gagal.isEmpty()) throw;
    qWarning("save failed: %s", e.what());
    throw UserError(opsi.pesan_gagal, opsi.judul, opsi.icon);
}

void lepas_bila_bisa(db::Connection& conn) {
    try {
        lepas_kunci_simpan(conn);
    } catch (const std::exception& lost) {
        // Whatever was saved stays saved; the next save is refused until the reset.
        qWarning("save lock not released: %s", lost.what());
    }
}

}  // namespace

void simpan_dengan_kunci(db::Connection& conn, const std::function<void(Penomoran&)>& isi, const OpsiSimpan& opsi) {
    // Inside another transaction the lock would not be seen by anyone else.
    if (conn.transactionDepth() != 0) throw std::logic_error("simpan_dengan_kunci inside a transaction");
    try {
        ambil_kunci_simpan(conn);
    } catch (const std::exception& e) {
        gagal(e, opsi);
    }
    try {
        db::Transaction tx(conn);
        Penomoran nomor(conn, sesi().user_id);
        isi(nomor);
        tx.commit();
    } catch (const std::exception& e) {
        if (!opsi.kunci_tetap_bila_gagal) lepas_bila_bisa(conn);
        gagal(e, opsi);
    }
    lepas_bila_bisa(conn);
}

void daftar_tabel_status(db::Schema& s) {
    s.add({QStringLiteral("status"),
           {{"transaksi", db::Type::Key}, {"Status", db::Type::Key}},
           {{"status_transaksi", {"transaksi"}, true}}});
}

}  // namespace core
