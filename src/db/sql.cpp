/*
 * Builds short statements around table and column names handed in as strings. A name cannot be
 * bound, so the functions that run SQL here pass it through nama_sah() before it enters the text,
 * while the values travel through placeholders. cocok() and the two pattern functions form a pair:
 * one writes the ESCAPE clause, the others double the backslashes it expects.
 */
#include "db/sql.h"

#include "db/connection.h"

#include <QStringList>

namespace db {

namespace {

// Quoted always, so a name that is a reserved word (`user`) works too.
QString nama_sql(const QString& nama) {
    if (!nama_sah(nama)) throw Error(QStringLiteral("not a plain name: ") + nama);
    return QLatin1Char('"') + nama + QLatin1Char('"');
}

// PostgreSQL's LIKE takes a backslash as its escape character by default and
// SQLite takes none; doubling it under an explicit ESCAPE gives both the same
// meaning, a plain backslash.
QString polos_backslash(const QString& typed) {
    QString out = typed;
    // A typed `a\b` is bound as `a\\b`, which the ESCAPE clause in cocok() reads as one backslash.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return out;
}

}  // namespace

QString quoted(const QString& id) { return QLatin1Char('"') + id + QLatin1Char('"'); }

bool nama_sah(const QString& nama) {
    if (nama.isEmpty() || nama.front().isDigit()) return false;
    // isLetterOrNumber() also accepts letters of other alphabets, hence the bound of 128. With no
    // space, dot or quote let through, an accepted name stays one word in the SQL.
    for (const QChar c : nama)
        if (!(c == QLatin1Char('_') || (c.unicode() < 128 && c.isLetterOrNumber()))) return false;
    return true;
}

QStringList kode_ganda(Connection& conn, const QString& tabel, const QString& kolom) {
    if (!nama_sah(tabel) || !nama_sah(kolom)) throw Error(QStringLiteral("not a plain name: ") + tabel + QLatin1Char('.') + kolom);
    // Unquoted, as every other statement names them: quoted, a mixed-case
    // column such as NoAng would not be found on the server.
    auto q = conn.query(QStringLiteral("SELECT MIN(%2), COUNT(*) FROM %1 GROUP BY %2 HAVING COUNT(*) > 1 ORDER BY MIN(%2)")
                            .arg(tabel, kolom));
    // Rows with a null code form a group too, and come out as empty strings.
    QStringList out;
    while (q.next())
        for (qint64 i = 1; i < q.value(1).toLongLong(); ++i) out << q.value(0).toString();
    return out;
}

QSet<QString> nomor_pada_hari(Connection& conn, const QString& tabel, const QDate& hari, const QString& dari,
                              const QString& sampai) {
    if (!nama_sah(tabel)) throw Error(QStringLiteral("not a plain name: ") + tabel);
    auto q = conn.query(QStringLiteral("SELECT nomor FROM %1 WHERE tanggal = ? AND nomor >= ? AND nomor <= ?").arg(tabel),
                        {hari.toString(Qt::ISODate), dari, sampai});
    // Both ends of the range are included, and a number carried by several documents appears once.
    QSet<QString> out;
    while (q.next()) out.insert(q.value(0).toString());
    return out;
}

QString cocok(const QString& kolom) {
    return QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(nama_sql(kolom));
}

QString pola_cari(const QString& typed) { return QLatin1Char('%') + polos_backslash(typed) + QLatin1Char('%'); }

QString pola_awal(const QString& typed) { return polos_backslash(typed) + QLatin1Char('%'); }

bool simpan_atau_tambah(Connection& conn, const QString& tabel, const Nilai& kunci, const Nilai& lain) {
    if (kunci.empty()) throw Error(QStringLiteral("update-or-insert without a key on ") + tabel);
    const QString t = nama_sql(tabel);
    QStringList sets, where, cols, marks;
    QVariantList nilai_update, nilai_insert;
    // The SET values go in before the key values because the UPDATE text has its placeholders in
    // that order. With no other values the list holds the keys alone, which is what the SELECT
    // below binds.
    for (const auto& [kolom, v] : lain) {
        sets << nama_sql(kolom) + QStringLiteral(" = ?");
        nilai_update << v;
    }
    for (const auto& [kolom, v] : kunci) {
        where << nama_sql(kolom) + QStringLiteral(" = ?");
        nilai_update << v;
    }
    // The INSERT has its own order, key columns first, and one pass fills names, marks and values
    // so they stay aligned.
    for (const Nilai* n : {&kunci, &lain})
        for (const auto& [kolom, v] : *n) {
            cols << nama_sql(kolom);
            marks << QStringLiteral("?");
            nilai_insert << v;
        }

    Transaction tx(conn);
    bool ada;
    // An UPDATE with nothing to set is not valid SQL, so a key on its own is only looked up.
    if (lain.empty()) {
        ada = conn.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(t, where.join(QStringLiteral(" AND "))),
                          nilai_update)
                  .isValid();
    } else {
        // Both engines count the rows matched, even when the new values equal the old, so saving
        // an unchanged row does not lead to an INSERT.
        ada = conn.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                               .arg(t, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND "))),
                           nilai_update) > 0;
    }
    if (!ada)
        conn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(t, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                     nilai_insert);
    tx.commit();
    return !ada;
}

}  // namespace db
