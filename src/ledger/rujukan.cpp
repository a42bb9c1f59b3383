#include "ledger/rujukan.h"

#include "db/connection.h"

namespace ledger {

namespace {
std::vector<RujukanAkun>& daftar() {
    static std::vector<RujukanAkun> d;
    return d;
}
QString quoted(const QString& id) { return QLatin1Char('"') + id + QLatin1Char('"'); }
}  // namespace

void daftar_rujukan_akun(RujukanAkun r) {
    for (const auto& x : daftar())
        if (x.tabel.compare(r.tabel, Qt::CaseInsensitive) == 0 && x.kolom.compare(r.kolom, Qt::CaseInsensitive) == 0 &&
            x.syarat == r.syarat)
            return;
    daftar().push_back(std::move(r));
}

QString cek_rujukan_akun(db::Connection& conn, const QString& perkiraan) {
    for (const auto& r : daftar()) {
        if (!conn.engine().tableExists(r.tabel)) continue;
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quoted(r.tabel), quoted(r.kolom));
        if (!r.syarat.isEmpty()) sql += QStringLiteral(" AND (%1)").arg(r.syarat);
        sql += QStringLiteral(" LIMIT 1");
        if (conn.scalar(sql, {perkiraan}).isValid()) return r.pesan;
    }
    return {};
}

}  // namespace ledger
