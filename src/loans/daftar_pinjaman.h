// The borrower list's queries: the rows of `Dpelanggan` read in blocks, their
// count and two totals from one query, the six searches, the quick lists and
// the value lists of the frame "Tampilkan". Every list here is a selection
// over `pelanggan` (a db::Seleksi, the same kind the category rule gives), so
// the list, its totals and the outputs that read "the rows as shown" always
// agree.
//
// Rows come back as the grid shows them: 8 columns, column 0 hidden and empty,
// 1 the code, 2 the name, 3 the realisation day (day/month/year), 4 the
// account officer, 5 the billed unpaid interest and 6 the remaining principal
// (both "#,##0.00"), 7 the method's short name. A null column shows empty and
// counts as 0.
#pragma once

#include "db/jumlah_bertahap.h"
#include "loans/kategori.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

// A row as the list shows it, its amounts as read back from the shown text
// (two decimals; 0 for an empty cell).
struct BarisDaftarPinjaman {
    QString kode, nama;
    double bunga = 0;  // "Jasa YMH"
    double pokok = 0;  // "Sisa Pokok"
};

using BarisGrid = std::vector<QVariantList>;

struct RingkasanPinjaman {
    int jumlah = 0;
    double bunga = 0, pokok = 0;  // the shown cells summed in whole cents
};

// The field a search looks in: code, name, account officer (code or name),
// member number (`kota`), collateral number (`fax`), sector (`kontak`).
enum class CariPinjaman { kode, nama, avalis, anggota, jaminan, sektor };

// The quick lists of the frame "Tampilkan".
enum class DaftarCepat { jenis, sektor, avalis, periode };

// Every active loan.
db::Seleksi saringan_aktif();
// The active loans whose field holds the trimmed text anywhere, whatever the
// letter case; `%` and `_` keep their search meaning, quotes are plain. A
// loan whose field is null is never found.
db::Seleksi saringan_cari(CariPinjaman kolom, const QString& teks);
// The active loans of a quick list. `teks`: the product list's text for
// "Jenis" (a text that names no method lists the no-interest loans), the
// sector or the account officer, or the period code ('b', 'm').
db::Seleksi saringan_cepat(DaftarCepat daftar, const QString& teks);

RingkasanPinjaman ringkasan_pinjaman(db::Connection& conn, const db::Seleksi& s);
// The same figures read a range of loans at a time, for a list that shows its
// rows first; the figures once the last step is read.
db::JumlahBertahap ringkasan_pinjaman_bertahap(const db::Seleksi& s, int per_langkah = db::kLangkahJumlah);
RingkasanPinjaman ringkasan_pinjaman(const db::JumlahBertahap& j);
// Up to `banyak` rows (all when negative) in code order, after the code
// `sesudah` when given (the next block of a list being read).
BarisGrid daftar_pinjaman(db::Connection& conn, const db::Seleksi& s, int banyak = -1,
                          const std::optional<QString>& sesudah = std::nullopt);
// Every row of the selection as the outputs take them.
std::vector<BarisDaftarPinjaman> baris_pinjaman(db::Connection& conn, const db::Seleksi& s);

QStringList judul_daftar_pinjaman();
std::vector<int> lebar_daftar_pinjaman();  // twips; the hidden column 0
// "FLAT", "RC", "EFEK", "ANUI", "ST"; any other code as stored.
QString nama_metode(const QString& keterangan);

// The entries of the value lists, read when the list opens: the loan
// products' names, and the distinct sectors, sub-sectors and account officers
// of the active loans (sorted; null is no entry).
struct PilihanKategori {
    QStringList produk, sektor, sub_sektor, avalis;
};
PilihanKategori pilihan_kategori(db::Connection& conn);

}  // namespace loans
