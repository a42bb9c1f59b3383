/*
 * Builds the selections behind the borrower list and reads them back. Each search or quick list
 * starts from the active loans and adds its own condition. The resulting selection can then be
 * read as formatted grid rows in blocks, as plain rows with amounts to the cent, or as a count
 * with two totals. The grid, the plain rows and the SQL totals each apply the same null rule and
 * the same principal formula separately, so a change to one has to be made in the others.
 */
#include "loans/daftar_pinjaman.h"

#include "core/format.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/nilai_kolom.h"
#include "loans/angsuran.h"
#include "loans/produkp.h"
#include "ui/tanggal.h"

#include <cmath>

namespace loans {

namespace {

// Only sizes the reserve for a grid row; the cells appended in daftar_pinjaman, the headings and
// the widths must each come to this number, in the same order.
constexpr int kJumlahKolom = 8;

// A cell is empty when a column it is made of is null, as the list shows it;
// the totals add the shown cells, to the cent.
const char* const kBungaSen = "CASE WHEN totalbunga IS NULL THEN 0 ELSE ROUND(totalbunga * 100) END";
// Each row is rounded to whole cents before SUM adds it, so the total matches the cells shown.
// With pinjaman 1,250,000.50 and totalbunga 50,000.25 the row gives 120,000,025 cents.
const char* const kPokokSen =
    "CASE WHEN pinjaman IS NULL OR totalbunga IS NULL THEN 0 ELSE ROUND((pinjaman - totalbunga) * 100) END";

// The values are bound by position, so `nilai` needs one entry for each `?` in `syarat`, in the
// same order.
db::Seleksi aktif_dan(const QString& syarat, const QVariantList& nilai) {
    db::Seleksi s = saringan_aktif();
    s.dan(syarat, nilai);
    return s;
}

}  // namespace

// The result is dereferenced at once, so a default category must keep yielding a selection; the
// searches and quick lists here all start from it.
db::Seleksi saringan_aktif() { return *saring_kategori(KategoriPinjaman{}); }

db::Seleksi saringan_cari(CariPinjaman kolom, const QString& teks) {
    // An account officer is looked for in two columns, so a match on either the code or the name
    // is enough; the other searches use one column.
    const QStringList di = [kolom]() -> QStringList {
        switch (kolom) {
        case CariPinjaman::nama: return {QStringLiteral("nama")};
        case CariPinjaman::avalis: return {QStringLiteral("kode_sales"), QStringLiteral("nama_sales")};
        case CariPinjaman::anggota: return {QStringLiteral("kota")};
        case CariPinjaman::jaminan: return {QStringLiteral("fax")};
        case CariPinjaman::sektor: return {QStringLiteral("kontak")};
        case CariPinjaman::kode: break;
        }
        return {QStringLiteral("kode")};
    }();
    return saringan_aktif().cari(di, teks);
}

db::Seleksi saringan_cepat(DaftarCepat daftar, const QString& teks) {
    switch (daftar) {
    case DaftarCepat::jenis: {
        // Only the four short method names count; every other product text
        // (a product's own name, "TANPA BUNGA") stands for no interest.
        const Metode m = metode_dari_jenis(teks);
        // The long RC text is ruled out by its own comparison, so it lists the "st" loans whatever
        // method metode_dari_jenis reads from it.
        const bool bernama = m != Metode::Lain && m != Metode::TanpaBunga && teks != QLatin1String("REKENING KORAN (RC)");
        return aktif_dan(QStringLiteral("keterangan = ?"), {bernama ? kode_metode(m) : QStringLiteral("st")});
    }
    case DaftarCepat::sektor: return aktif_dan(QStringLiteral("kontak = ?"), {teks});
    case DaftarCepat::avalis: return aktif_dan(QStringLiteral("nama_sales = ?"), {teks});
    case DaftarCepat::periode: break;
    }
    return aktif_dan(QStringLiteral("periode = ?"), {teks});
}

// An aggregate over no rows still returns one row, with null sums that read as 0, so an empty
// selection gives 0 in all three figures. The sums arrive in cents and llround removes any
// fraction of the double before dari_sen turns them into rupiah.
RingkasanPinjaman ringkasan_pinjaman(db::Connection& conn, const db::Seleksi& s) {
    auto q = conn.query(s.sql_tanpa_urut(QStringLiteral("COUNT(*), SUM(%1), SUM(%2)")
                                             .arg(QLatin1String(kBungaSen), QLatin1String(kPokokSen))),
                        s.nilai());
    RingkasanPinjaman r;
    if (q.next()) {
        r.jumlah = q.value(0).toInt();
        r.bunga = core::dari_sen(std::llround(q.value(1).toDouble()));
        r.pokok = core::dari_sen(std::llround(q.value(2).toDouble()));
    }
    return r;
}

// The order of the two expressions is the contract with the overload below: sum 0 is the interest,
// sum 1 the principal.
db::JumlahBertahap ringkasan_pinjaman_bertahap(const db::Seleksi& s, int per_langkah) {
    return db::JumlahBertahap(s, {QLatin1String(kBungaSen), QLatin1String(kPokokSen)}, per_langkah);
}

RingkasanPinjaman ringkasan_pinjaman(const db::JumlahBertahap& j) {
    return {int(j.banyak()), core::dari_sen(j.jumlah(0)), core::dari_sen(j.jumlah(1))};
}

BarisGrid daftar_pinjaman(db::Connection& conn, const db::Seleksi& s, int banyak,
                          const std::optional<QString>& sesudah) {
    // Works on a copy, so the caller's selection stays free of the block condition and can be used
    // again for the next block or the totals.
    db::Seleksi blok = s;
    // The next block starts after the last code read: no offset to walk past.
    if (sesudah) blok.dan(QStringLiteral("kode > ?"), {*sesudah});
    auto q = blok.baca(conn, QStringLiteral("kode, nama, tgl_registrasi, nama_sales, totalbunga, pinjaman, keterangan"),
                       0, banyak);
    BarisGrid out;
    while (q.next()) {
        QVariantList b;
        b.reserve(kJumlahKolom);
        b << QVariant() << q.value(0).toString() << q.value(1).toString();
        const QVariant tgl = q.value(2);
        b << (tgl.isNull() ? QString() : ui::tanggal_tampil(tgl.toString())) << q.value(3).toString();
        const QVariant bunga = q.value(4), pinjaman = q.value(5);
        b << (bunga.isNull() ? QString() : core::format_angka(bunga.toDouble()));
        // The principal needs both columns: pinjaman 5,000,000 with totalbunga 125,000 shows
        // 4,875,000.00, while a null totalbunga empties this cell and the interest cell alike.
        b << (bunga.isNull() || pinjaman.isNull() ? QString()
                                                  : core::format_angka(pinjaman.toDouble() - bunga.toDouble()));
        b << nama_metode(q.value(6).toString());
        out.push_back(std::move(b));
    }
    return out;
}

// Reads the whole selection without a limit. A null column leaves the field at its initial 0, and
// the rounding to cents gives the amount the grid shows.
std::vector<BarisDaftarPinjaman> baris_pinjaman(db::Connection& conn, const db::Seleksi& s) {
    auto q = s.baca(conn, QStringLiteral("kode, nama, totalbunga, pinjaman"));
    std::vector<BarisDaftarPinjaman> out;
    while (q.next()) {
        BarisDaftarPinjaman b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        const QVariant bunga = q.value(2), pinjaman = q.value(3);
        if (!bunga.isNull()) b.bunga = core::bulat_sen(bunga.toDouble());
        if (!bunga.isNull() && !pinjaman.isNull()) b.pokok = core::bulat_sen(pinjaman.toDouble() - bunga.toDouble());
        out.push_back(std::move(b));
    }
    return out;
}

QStringList judul_daftar_pinjaman() {
    return {QString(),          QStringLiteral("Kode "),    QStringLiteral("Nama Peminjam"),
            QStringLiteral("Tgl Realisasi"), QStringLiteral("Avalis"), QStringLiteral("Jasa YMH"),
            QStringLiteral("Sisa Pokok"),    QStringLiteral("Jenis")};
}

// One width for each heading, in the same order; the 0 hides the empty first column.
std::vector<int> lebar_daftar_pinjaman() { return {0, 1300, 2500, 1000, 1200, 1300, 1500, 700}; }

QString nama_metode(const QString& keterangan) {
    switch (metode_dari_kode(keterangan)) {
    case Metode::Flat: return QStringLiteral("FLAT");
    case Metode::RC: return QStringLiteral("RC");
    case Metode::Efektif: return QStringLiteral("EFEK");
    case Metode::Anuitas: return QStringLiteral("ANUI");
    case Metode::TanpaBunga: return QStringLiteral("ST");
    case Metode::Lain: break;
    }
    // Reached for a code that names no known method, so the user sees the stored code rather than
    // a blank.
    return keterangan;
}

PilihanKategori pilihan_kategori(db::Connection& conn) {
    PilihanKategori p;
    for (const savings::Produk& pr : daftar_produk_pinjaman(conn)) p.produk << pr.nama;
    // Sector and sub-sector compare without regard to case, as their columns
    // do: one spelling stands for the others.
    const auto daftar = [&](const char* kolom) {
        // The active test is written out here as text, apart from saringan_aktif, so a change to
        // what counts as an active loan has to be made in both places.
        return db::nilai_kolom(conn, {QStringLiteral("pelanggan"), QLatin1String(kolom), {}, QStringLiteral("status2 = 'a'")});
    };
    p.sektor = daftar("kontak");
    p.sub_sektor = daftar("deskripsi");
    p.avalis = daftar("nama_sales");
    return p;
}

}  // namespace loans
