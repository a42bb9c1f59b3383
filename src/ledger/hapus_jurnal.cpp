/*
 * Empties both journal tables under one lock. The rows are counted first, because the counts
 * cannot be had once the deletes have run: with 200 headers and 900 lines, `kemajuan` is told 0,
 * 200 and 1100 out of 1100.
 */
#include "ledger/hapus_jurnal.h"

#include "core/simpan.h"
#include "db/connection.h"

namespace ledger {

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
