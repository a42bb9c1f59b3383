#include "loans/pemeliharaan_pinjaman.h"

#include "core/ceksetup.h"
#include "core/error.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "db/connection.h"
#include "db/sql.h"

namespace loans {

bool hapus_pinjaman(db::Connection& conn, const QString& kode) {
    db::Transaction tx(conn);
    auto q = conn.query(QStringLiteral("SELECT id, Status FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"), {kode});
    if (!q.next()) return false;
    if (core::sama_kode(q.value(1).toString(), "p"))
        throw core::UserError(QStringLiteral(" Tidak boleh dihapus"), QStringLiteral("Pesan"));
    const QVariant id = q.value(0);
    // By its row: a duplicate code of old data must not take another loan with it.
    conn.execute(QStringLiteral("DELETE FROM pelanggan WHERE id = ?"), {id});
    // The loan's `jaminan` row stays: it records an item the cooperative may
    // still hold, and its custody outlives the loan row.
    tx.commit();
    return true;
}

bool ada_pinjaman_tersisa(db::Connection& conn) {
    return conn.query(QStringLiteral("SELECT 1 FROM pelanggan LIMIT 1")).next();
}

QStringList kode_pinjaman_ganda(db::Connection& conn) {
    return db::kode_ganda(conn, QStringLiteral("pelanggan"), QStringLiteral("kode"));
}

int nonaktif_kolektif_pinjaman(db::Connection& conn) {
    int n = 0;
    try {
        db::Transaction tx(conn);
        if (!conn.query(QStringLiteral("SELECT 1 FROM pelanggan WHERE status2 = 'a' AND Status <> 'b' LIMIT 1")).next())
            throw core::UserError(QStringLiteral(" Belum ada data peminjam !"), {});
        // The balances are tested in the statement that writes: a loan that
        // takes a disbursement at another desk meanwhile keeps its status. A
        // null amount compares to nothing and never qualifies. A reversal
        // re-opens a closed loan that owes again. A revolving line paid off
        // before the month's run stays open while it holds interest accrued
        // at the desk: the run bills it, and a closed line it never takes.
        n = conn.execute(QStringLiteral(
            "UPDATE pelanggan SET status2 = 'ta' WHERE status2 = 'a' AND Status <> 'b' AND pinjaman > -1 AND "
            "pinjaman < 1 AND totalbunga > -1 AND totalbunga < 1 AND tanggal IS NOT NULL AND tanggal <> '' AND "
            "NOT (COALESCE(keterangan, '') = 'rc' AND COALESCE(tbunga, 0) <> 0)"));
        tx.commit();
    } catch (const core::UserError&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("collective loan deactivation failed: %s", e.what());
        throw core::UserError(QStringLiteral("Proses update data tidak berhasil!"), QStringLiteral("Pesan"));
    }
    return n;
}

void tutup_daftar_peminjam(db::Connection& conn) {
    if (core::sesi().Check2) core::tandai_setup_selesai(conn);
}

}  // namespace loans
