#include "core/konfirmasi.h"

#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"

namespace core {

namespace {
const QString kPassword = QStringLiteral("Password");
}

bool perlu_konfirmasi(db::Connection& conn, double total) {
    if (!saklar(conn, kPassword)) return false;
    const auto batas = setelan(conn, kPassword);
    return batas && sen(total) >= sen(batas->Nilai);
}

void siapkan_konfirmasi(db::Connection& conn) {
    // Every desk opening after the first finds both: two reads, not a write lock.
    if (saklar_ada(conn, kPassword) && setelan(conn, kPassword)) return;
    db::Transaction tx(conn);
    if (!saklar_ada(conn, kPassword)) simpan_saklar(conn, kPassword, false);
    if (!setelan(conn, kPassword)) {
        simpan_setelan(conn, kPassword, 10000000, {});
        simpan_password_manager(conn, QString::fromLatin1(kPasswordManagerBawaan));
    }
    tx.commit();
}

QString pesan_perlu_konfirmasi() {
    return QStringLiteral("Nilai transaksi Anda membutuhkan konfirmasi password dari manager.");
}

}  // namespace core
