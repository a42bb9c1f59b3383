#include "savings/pilih_rekening.h"

#include "db/connection.h"
#include "db/sql.h"

#include <limits>

namespace savings {

namespace {

// The count finds the accounts through the index on kind and state. The
// list is read in code order: written through lower(), the same condition
// leaves that index to the count, so the engine walks the code index and stops
// at a block's end instead of sorting every voluntary account for each block.
QString syarat(const QString& cari, bool berdasar_nama, bool urut_kode) {
    const QString dasar = urut_kode ? QStringLiteral("lower(jenis) = 't' AND lower(status2) IN ('a', 'pa')")
                                    : QStringLiteral("jenis = 't' AND status2 IN ('a', 'pa')");
    if (cari.isNull()) return dasar;
    return dasar + QStringLiteral(" AND ") + db::cocok(berdasar_nama ? QStringLiteral("nama") : QStringLiteral("kode"));
}

QVariantList pola(const QString& cari) {
    if (cari.isNull()) return {};
    return {db::pola_cari(cari.trimmed())};
}

}  // namespace

int hitung_rekening_sukarela(db::Connection& conn, const QString& cari, bool berdasar_nama) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE ") + syarat(cari, berdasar_nama, false),
                       pola(cari))
        .toInt();
}

std::vector<QVariantList> rekening_sukarela(db::Connection& conn, const QString& cari, bool berdasar_nama, int dari,
                                            int banyak) {
    QVariantList p = pola(cari);
    p << (banyak < 0 ? std::numeric_limits<qint64>::max() : qint64(banyak)) << dari;
    // Ordered by code also after a search, so that the list can be read in blocks.
    auto q = conn.query(QStringLiteral("SELECT batas_kredit, kode, nama FROM pemasok WHERE %1 ORDER BY kode "
                                       "LIMIT ? OFFSET ?")
                            .arg(syarat(cari, berdasar_nama, true)),
                        p);
    std::vector<QVariantList> out;
    while (q.next()) out.push_back({q.value(0), q.value(1), q.value(2)});
    return out;
}

QStringList judul_rekening_sukarela() {
    return {QStringLiteral("batas_kredit"), QStringLiteral("Kode"), QStringLiteral("Nama Penabung")};
}

std::vector<int> lebar_rekening_sukarela() { return {0, 1200, 3180}; }

}  // namespace savings
