#include "db/nilai_kolom.h"

#include "db/connection.h"

namespace db {

QStringList nilai_kolom(Connection& conn, const NilaiKolom& n) {
    // The empty text sorts first: leaving it out is a matter of where the walk
    // starts. Each step repeats only the walk's own condition.
    const QString langkah = n.langkah.isEmpty() ? QString() : QStringLiteral("(%1) AND ").arg(n.langkah);
    const QString awal = n.tanpa_kosong ? QStringLiteral(" WHERE %1%2 > ''").arg(langkah, n.kolom)
                         : n.langkah.isEmpty() ? QString()
                                               : QStringLiteral(" WHERE (%1)").arg(n.langkah);
    QString sql = QStringLiteral("WITH RECURSIVE v(x) AS (SELECT MIN(%1) FROM %2%3 UNION ALL "
                                 "SELECT (SELECT MIN(%1) FROM %2 WHERE %4%1 > v.x) FROM v WHERE v.x IS NOT NULL) "
                                 "SELECT x FROM v WHERE x IS NOT NULL")
                      .arg(n.kolom, n.tabel, awal, langkah);
    if (!n.ada.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 p WHERE p.%2 = v.x AND (%3))").arg(n.tabel, n.kolom, n.ada);
    auto q = conn.query(sql);
    QStringList out;
    while (q.next()) out << q.text(0);
    return out;
}

}  // namespace db
