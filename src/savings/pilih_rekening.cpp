#include "savings/pilih_rekening.h"

#include "db/connection.h"
#include "db/seleksi.h"

namespace savings {

namespace {

// The count finds the accounts through the index on kind and state. The
// list is read in code order: the same condition written so that it leaves
// that index to the count lets the engine walk the code index and stop at a
// block's end instead of sorting every voluntary account for each block.
db::Seleksi rekening(db::Connection& conn, const QString& cari, bool berdasar_nama, bool urut_kode) {
    db::Seleksi s(QStringLiteral("pemasok"));
    const auto kolom = [&](const char* k) {
        return urut_kode ? conn.engine().unindexed(QLatin1String(k)) : QString::fromLatin1(k);
    };
    s.dan(QStringLiteral("%1 = 't' AND %2 IN ('a', 'pa')").arg(kolom("jenis"), kolom("status2")));
    if (!cari.isNull()) s.cari({berdasar_nama ? QStringLiteral("nama") : QStringLiteral("kode")}, cari);
    return s;
}

}  // namespace

int hitung_rekening_sukarela(db::Connection& conn, const QString& cari, bool berdasar_nama) {
    return rekening(conn, cari, berdasar_nama, false).hitung(conn);
}

std::vector<QVariantList> rekening_sukarela(db::Connection& conn, const QString& cari, bool berdasar_nama, int dari,
                                            int banyak) {
    // Ordered by code also after a search, so that the list can be read in blocks.
    return rekening(conn, cari, berdasar_nama, true).blok(conn, QStringLiteral("batas_kredit, kode, nama"), dari, banyak);
}
QStringList judul_rekening_sukarela() {
    return {QStringLiteral("batas_kredit"), QStringLiteral("Kode"), QStringLiteral("Nama Penabung")};
}

std::vector<int> lebar_rekening_sukarela() { return {0, 1200, 3180}; }

}  // namespace savings
