#include "db/tanggal_tersimpan.h"

#include "db/connection.h"
#include "db/schema.h"
#include "db/sql.h"

namespace db {

namespace {

// A stored date with a time of day after its day, as the engines' LIKE reads
// it: ten characters shaped as a day, then a blank or a 'T'.
const QString kPolaTanggalJamSpasi = QStringLiteral("____-__-__ %");
const QString kPolaTanggalJamT = QStringLiteral("____-__-__T%");

bool digit_pada(const QString& t, std::initializer_list<int> posisi) {
    for (const int i : posisi)
        if (!t.at(i).isDigit()) return false;
    return true;
}

// The condition that a row of `tabel` whose date `kolom` is rewritten meets no
// other row of the unique index `ix` on its bare day: none already on it, and
// none with a lower id also rewritten to it. Two parameters: the two patterns.
QString tanpa_tabrakan(const Table& tabel, const QString& kolom, const Index& ix) {
    const QString t = quoted(tabel.name), k = quoted(kolom), id = quoted(QStringLiteral("id"));
    const QString hari = QStringLiteral("SUBSTR(%1.%2, 1, 10)").arg(t, k);
    QString sama;
    for (const QString& lain : ix.columns)
        if (lain.compare(kolom, Qt::CaseInsensitive) != 0)
            sama += QStringLiteral(" AND o.%1 = %2.%1").arg(quoted(lain), t);
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 o WHERE o.%2 <> %1.%2 AND SUBSTR(o.%3, 1, 10) = %4 AND "
                          "(o.%3 = %4 OR (o.%2 < %1.%2 AND (o.%3 LIKE ? OR o.%3 LIKE ?)))%5)")
        .arg(t, id, k, hari, sama);
}

}  // namespace

bool kolom_tanggal(const Column& kolom) {
    if (kolom.type != Type::Text) return false;
    const QString n = kolom.name.toLower();
    return n.startsWith(QLatin1String("tanggal")) || n.startsWith(QLatin1String("tgl")) ||
           n == QLatin1String("jatuh_tempo");
}

QString hari_saja(const QString& teks) {
    if (teks.size() <= 10) return teks;
    const QChar pisah = teks.at(10);
    if (pisah != QLatin1Char(' ') && pisah != QLatin1Char('T')) return teks;
    if (teks.at(4) != QLatin1Char('-') || teks.at(7) != QLatin1Char('-') || !digit_pada(teks, {0, 1, 2, 3, 5, 6, 8, 9}))
        return teks;
    return teks.left(10);
}

void samakan_tanggal(Connection& conn, const Schema& schema) {
    for (const Table& t : schema.tables()) {
        for (const Column& c : t.columns) {
            if (!kolom_tanggal(c)) continue;
            const QString k = quoted(c.name);
            QString sql = QStringLiteral("UPDATE %1 SET %2 = SUBSTR(%2, 1, 10) WHERE (%2 LIKE ? OR %2 LIKE ?)")
                              .arg(quoted(t.name), k);
            QVariantList pola{kPolaTanggalJamSpasi, kPolaTanggalJamT};
            for (const Index& ix : t.indexes) {
                if (!ix.unique || !ix.columns.contains(c.name, Qt::CaseInsensitive)) continue;
                sql += tanpa_tabrakan(t, c.name, ix);
                pola << kPolaTanggalJamSpasi << kPolaTanggalJamT;
            }
            conn.execute(sql, pola);
        }
    }
}

}  // namespace db
