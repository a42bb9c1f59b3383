/*
 * Decides whether an amount needs the manager's approval, and adds the switch, limit and password
 * this relies on.
 */
#include "core/konfirmasi.h"

#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"

namespace core {

namespace {
const QString kPersetujuan = QString::fromLatin1(kKunciPersetujuan);
}

bool perlu_konfirmasi(db::Connection& conn, double total) {
    if (!saklar(conn, kPersetujuan)) return false;
    const auto batas = setelan(conn, kPersetujuan);
    // Compared in whole cents, limit included: with 10,000,000 a total of 9,999,999.99 passes and
    // 10,000,000.00 needs approval. Without a limit row nothing does.
    return batas && sen(total) >= sen(batas->Nilai);
}

void siapkan_konfirmasi(db::Connection& conn) {
    // Every desk opening after the first finds both: two reads, not a write lock.
    if (saklar_ada(conn, kPersetujuan) && setelan(conn, kPersetujuan)) return;
    db::Transaction tx(conn);
    // Tested again inside the transaction, since another workstation may have added the rows
    // meanwhile.
    if (!saklar_ada(conn, kPersetujuan)) simpan_saklar(conn, kPersetujuan, false);
    if (!setelan(conn, kPersetujuan)) {
        simpan_setelan(conn, kPersetujuan, 10000000, {});
        simpan_password_manager(conn, QString::fromLatin1(kPasswordManagerBawaan));
    }
    tx.commit();
}

QString pesan_perlu_konfirmasi() {
    return QStringLiteral("Nilai transaksi Anda membutuhkan konfirmasi password dari manager.");
}

}  // namespace core
