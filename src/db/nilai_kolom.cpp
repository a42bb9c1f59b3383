#include "db/nilai_kolom.h"

#include "db/connection.h"

namespace db {

QStringList nilai_kolom(Connection& conn, const NilaiKolom& n) {
    QStringList syarat;
    if (!n.langkah.isEmpty()) syarat << QStringLiteral("(%1)").arg(n.langkah);
    if (n.tanpa_kosong) syarat << QStringLiteral("%1 > ''").arg(n.kolom);
    const QString awal = syarat.isEmpty() ? QString() : QStringLiteral(" WHERE ") + syarat.join(QStringLiteral(" AND "));
    syarat << QStringLiteral("%1 > v.x").arg(n.kolom);
    const QString lanjut = QStringLiteral(" WHERE ") + syarat.join(QStringLiteral(" AND "));
    QString sql = QStringLiteral("WITH RECURSIVE v(x) AS (SELECT MIN(%1) FROM %2%3 UNION ALL "
                                 "SELECT (SELECT MIN(%1) FROM %2%4) FROM v WHERE v.x IS NOT NULL) "
                                 "SELECT x FROM v WHERE x IS NOT NULL")
                      .arg(n.kolom, n.tabel, awal, lanjut);
    if (!n.ada.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 p WHERE p.%2 = v.x AND (%3))").arg(n.tabel, n.kolom, n.ada);
    auto q = conn.query(sql);
    QStringList out;
    while (q.next()) out << q.text(0);
    return out;
}

}  // namespace db
