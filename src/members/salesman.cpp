/*
 * Lists, reads, adds and deletes rows of `salesman` over the caller's connection, keeping no state
 * between calls. Reads copy the rows into plain structs, so no query stays open for the caller.
 * Adding writes two things, the row and the set-up mark, and so needs a transaction.
 */
#include "members/salesman.h"

#include "core/ceksetup.h"
#include "core/error.h"
#include "db/connection.h"

namespace members {

std::vector<BarisSales> daftar_sales(db::Connection& conn) {
    auto q = conn.query(QStringLiteral("SELECT kodes, namas, alamats FROM salesman ORDER BY kodes"));
    std::vector<BarisSales> out;
    while (q.next()) out.push_back({q.text(QStringLiteral("kodes")), q.text(QStringLiteral("namas")),
                                    q.text(QStringLiteral("alamats"))});
    return out;
}

std::optional<DataSales> baca_sales(db::Connection& conn, const QString& kode) {
    auto q = conn.query(QStringLiteral("SELECT kodes, namas FROM salesman WHERE kodes = ? ORDER BY id LIMIT 1"), {kode});
    if (!q.next()) return std::nullopt;
    return DataSales{q.text(QStringLiteral("kodes")), q.text(QStringLiteral("namas"))};
}

QString pesan_kode_sales_terpakai() {
    return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
}

void simpan_sales(db::Connection& conn, const IsiSales& s) {
    const core::UserError belum_lengkap(QStringLiteral("Masih ada data yang belum diisi!"));
    // The key refuses an empty code; the unique index refuses a used one,
    // also when two workstations save the same code at once.
    if (s.kodes.isEmpty()) throw belum_lengkap;
    // The row and the set-up mark stand or fall together: leaving this block by an exception skips
    // the commit and keeps neither.
    try {
        db::Transaction tx(conn);
        conn.execute(QStringLiteral("INSERT INTO salesman (kodes, namas, alamats, telepons, faxs) VALUES (?, ?, ?, ?, ?)"),
                     {s.kodes, s.namas, s.alamats, s.telepons, s.faxs});
        core::tandai_langkah_setup(conn, QStringLiteral("salesman"));
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const std::exception& e) {
        // The clerk gets one general message, so the log line is where the real cause survives.
        qWarning("officer not saved: %s", e.what());
        throw belum_lengkap;
    }
}

bool hapus_sales(db::Connection& conn, const QString& kode) {
    // The number of deleted rows tells whether the code existed, without a read beforehand.
    return conn.execute(QStringLiteral("DELETE FROM salesman WHERE kodes = ?"), {kode}) > 0;
}

}  // namespace members
