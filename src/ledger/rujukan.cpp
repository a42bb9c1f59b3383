/*
 * Keeps one process-wide list of the columns that hold account numbers and probes them in the
 * order they were registered; the first that still holds the account supplies the refusal.
 */
#include "ledger/rujukan.h"

#include "db/connection.h"
#include "db/sql.h"

namespace ledger {

namespace {
std::vector<RujukanAkun>& daftar_rujukan() {
    static std::vector<RujukanAkun> d;
    return d;
}
}  // namespace

void daftar_rujukan_akun(RujukanAkun r) {
    // A repeated table, column and condition is dropped and the first message stays, so code sandi
    // can be registered from two places.
    for (const auto& x : daftar_rujukan())
        if (x.tabel.compare(r.tabel, Qt::CaseInsensitive) == 0 && x.kolom.compare(r.kolom, Qt::CaseInsensitive) == 0 &&
            x.syarat == r.syarat)
            return;
    daftar_rujukan().push_back(std::move(r));
}

QString cek_rujukan_akun(db::Connection& conn, const QString& perkiraan) {
    for (const auto& r : daftar_rujukan()) {
        if (!conn.engine().tableExists(r.tabel)) continue;
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(db::quoted(r.tabel), db::quoted(r.kolom));
        // The parentheses keep an OR inside the condition from bypassing the account test.
        if (!r.syarat.isEmpty()) sql += QStringLiteral(" AND (%1)").arg(r.syarat);
        sql += QStringLiteral(" LIMIT 1");
        if (conn.scalar(sql, {perkiraan}).isValid()) return r.pesan;
    }
    return {};
}

}  // namespace ledger
