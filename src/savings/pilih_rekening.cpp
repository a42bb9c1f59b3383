#include "savings/pilih_rekening.h"

#include "db/seleksi.h"

namespace savings {

namespace {

// The count finds the accounts through the index on kind and state. The
// list is read in code order: written through lower(), the same condition
// leaves that index to the count, so the engine walks the code index and stops
// at a block's end instead of sorting every voluntary account for each block.
db::Seleksi rekening(const QString& cari, bool berdasar_nama, bool urut_kode) {
    db::Seleksi s(QStringLiteral("pemasok"));
    s.dan(urut_kode ? QStringLiteral("lower(jenis) = 't' AND lower(status2) IN ('a', 'pa')")
                    : QStringLiteral("jenis = 't' AND status2 IN ('a', 'pa')"));
    if (!cari.isNull()) s.cari({berdasar_nama ? QStringLiteral("nama") : QStringLiteral("kode")}, cari);
    return s;
}

}  // namespace

int hitung_rekening_sukarela(db::Connection& conn, const QString& cari, bool berdasar_nama) {
    return rekening(cari, berdasar_nama, false).hitung(conn);
}

std::vector<QVariantList> rekening_sukarela(db::Connection& conn, const QString& cari, bool berdasar_nama, int dari,
                                            int banyak) {
    // Ordered by code also after a search, so that the list can be read in blocks.
    return rekening(cari, berdasar_nama, true).blok(conn, QStringLiteral("batas_kredit, kode, nama"), dari, banyak);
}
QStringList judul_rekening_sukarela() {
    return {QStringLiteral("batas_kredit"), QStringLiteral("Kode"), QStringLiteral("Nama Penabung")};
}

std::vector<int> lebar_rekening_sukarela() { return {0, 1200, 3180}; }

}  // namespace savings
