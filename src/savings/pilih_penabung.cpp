/*
 * Builds one condition on `pemasok` and uses it both to count the rows and to read a block of
 * them, so the two agree for the same search text. Headings and widths follow the same choice,
 * three columns with a search and four without, and must stay in step with the columns read.
 */
#include "savings/pilih_penabung.h"

#include "db/seleksi.h"

namespace savings {

namespace {

// Only an absent text skips the search; an empty one is still passed to `cari`.
db::Seleksi pilihan(const std::optional<QString>& cari) {
    db::Seleksi s(QStringLiteral("pemasok"));
    s.dan(QStringLiteral("status2 IN ('a', 'pa')"));
    if (cari) s.cari({QStringLiteral("kode"), QStringLiteral("nama")}, *cari);
    return s;
}

}  // namespace

int hitung_penabung(db::Connection& conn, const std::optional<QString>& cari) { return pilihan(cari).hitung(conn); }

std::vector<QVariantList> daftar_penabung(db::Connection& conn, const std::optional<QString>& cari, int dari, int banyak) {
    // Only the full list carries the balance.
    const QString kolom = cari ? QStringLiteral("jenis, kode, nama") : QStringLiteral("jenis, kode, nama, tabungan");
    return pilihan(cari).blok(conn, kolom, dari, banyak);
}
QStringList judul_penabung(bool cari) {
    QStringList j{QStringLiteral("jenis"), QStringLiteral("Kode"), QStringLiteral("Nama Penabung")};
    if (!cari) j << QStringLiteral("tabungan");
    return j;
}

std::vector<int> lebar_penabung(bool cari) {
    // The balance keeps the grid's default width.
    if (cari) return {0, 1800, 3180};
    return {0, 1800, 3180, 1500};
}

}  // namespace savings
