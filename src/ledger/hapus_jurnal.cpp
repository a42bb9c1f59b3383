#include "ledger/hapus_jurnal.h"

#include "core/setelan.h"
#include "core/simpan.h"
#include "core/users.h"
#include "db/connection.h"
#include "db/sql.h"

namespace ledger {

namespace {
const QString kKode = QStringLiteral("hapusjurnal");
}

void siapkan_password_hapus(db::Connection& conn) {
    if (core::setelan(conn, kKode)) return;
    db::simpan_atau_tambah(conn, QStringLiteral("tambahan2"), {{QStringLiteral("kode"), kKode}},
                           {{QStringLiteral("nilai2"), core::hash_password(QString::fromLatin1(kPasswordHapusBawaan))}});
}

bool cek_password_hapus(db::Connection& conn, const QString& typed) {
    siapkan_password_hapus(conn);
    return !typed.isEmpty() && core::cek_password(core::nilai2(conn, kKode), typed);
}

void hapus_semua_jurnal(db::Connection& conn, const std::function<void(qint64, qint64)>& kemajuan) {
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        const qint64 kepala = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toLongLong();
        const qint64 baris = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM djurnal")).toLongLong();
        const qint64 total = kepala + baris;
        if (kemajuan) kemajuan(0, total);
        conn.execute(QStringLiteral("DELETE FROM hjurnal"));
        if (kemajuan) kemajuan(kepala, total);
        conn.execute(QStringLiteral("DELETE FROM djurnal"));
        if (kemajuan) kemajuan(total, total);
    });
}

}  // namespace ledger
