#include "cashbank/pembetulan.h"

#include "db/connection.h"

namespace cashbank {

namespace {

// The broken rows of `tabel` (ids and the text they are matched on) first, then
// the updates: the matching reads see no row this run changes.
struct Rusak {
    qint64 id;
    QString kunci;
};

std::vector<Rusak> baris_rusak(db::Connection& conn, const QString& tabel, const QString& kolom_kunci) {
    std::vector<Rusak> out;
    auto q = conn.query(QStringLiteral("SELECT id, %2 FROM %1 WHERE SUBSTR(tanggal, 3, 1) = ':' ORDER BY id")
                            .arg(tabel, kolom_kunci));
    while (q.next()) out.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

}  // namespace

namespace {

// Mends each broken row of `tabel` from the first row `cari` finds for its
// key: `ubah` takes that row's columns and the broken row's id.
HasilPembetulan betulkan(db::Connection& conn, const QString& tabel, const QString& kolom_kunci, const QString& cari,
                         const QString& ubah) {
    HasilPembetulan h;
    db::Transaction tx(conn);
    for (const Rusak& r : baris_rusak(conn, tabel, kolom_kunci)) {
        auto sumber = conn.query(cari, {r.kunci});
        if (!sumber.next()) {
            ++h.tidak_ditemukan;
            continue;
        }
        QVariantList nilai;
        for (int i = 0; i < sumber.columnCount(); ++i) nilai << sumber.value(i);
        nilai << r.id;
        conn.execute(ubah, nilai);
        ++h.dibetulkan;
    }
    tx.commit();
    return h;
}

}  // namespace

HasilPembetulan betulkan_tanggal_bank(db::Connection& conn) {
    return betulkan(conn, QStringLiteral("hbank"), QStringLiteral("no_ref"),
                    QStringLiteral("SELECT tanggal FROM hjurnal WHERE no_ref = ? ORDER BY id LIMIT 1"),
                    QStringLiteral("UPDATE hbank SET tanggal = ? WHERE id = ?"));
}

HasilPembetulan betulkan_baris_voucher(db::Connection& conn) {
    return betulkan(conn, QStringLiteral("dkasbank"), QStringLiteral("nomor"),
                    QStringLiteral("SELECT nomor, tanggal FROM hbank WHERE no_ref = ? ORDER BY id LIMIT 1"),
                    QStringLiteral("UPDATE dkasbank SET nomor = ?, tanggal = ? WHERE id = ?"));
}

}  // namespace cashbank
