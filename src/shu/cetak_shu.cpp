/*
 * Copies loans, savings accounts or members that have a share into the scratch cells of
 * `TempReport`, and builds the two layouts that print them. `isi_cetak_shu` has to run first:
 * `laporan_cetak_shu` writes no rows, and `baris_cetak` reads back whatever the scratch cells
 * hold. The cell names tie the two halves together, so what is written to `n2` must be what the
 * layout's `n2` column is titled for. Both layouts are registered under their names by
 * `daftar_laporan_shu`, and captions that depend on the kind or the sector are changed after the
 * layout is built.
 */
#include "shu/cetak_shu.h"

#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"

#include <stdexcept>

namespace shu {

namespace {

// The same constant serves registration and `buat_laporan`, so the two names cannot drift apart.
const QString kSHUPinjam = QStringLiteral("SHUPinjam");
const QString kBagiSHU = QStringLiteral("BagiSHU");

// The sources, each in its print's order; ties keep the order the rows were
// added in.
const QString kSumberPinjaman =
    QStringLiteral("SELECT kode, kota, nama, shu, totalangsur FROM pelanggan WHERE shu <> 0 ORDER BY kota, id");
// Column positions match the loans' source: member number second, share fourth, amount fifth.
// `isi_cetak_shu` reads both by index in one branch.
const QString kSumberSimpanan =
    QStringLiteral("SELECT kode, fax, nama, shu, tabungan FROM pemasok WHERE shu <> 0 ORDER BY fax, id");
// Read by index in `isi_cetak_shu`: 4 is `shupin`, 8 is `shusim`. Reordering the columns here
// means changing the indexes there.
const QString kSumberAnggota =
    QStringLiteral("SELECT NoAng, nama, sektor, status2, shupin, totalangsur, simWajib, SimPokok, shusim "
                   "FROM anggota WHERE shupin + shusim > 0 ORDER BY NoAng, id");
// The sector variants carry one placeholder, filled by the single value `isi_cetak_shu` puts in
// `arg`; the variants without a sector take none.
const QString kSumberSimpananSektor =
    QStringLiteral("SELECT kode, fax, nama, shu, tabungan FROM pemasok WHERE shu <> 0 AND kodepos = ? ORDER BY fax, id");
const QString kSumberAnggotaSektor =
    QStringLiteral("SELECT NoAng, nama, sektor, status2, shupin, totalangsur, simWajib, SimPokok, shusim "
                   "FROM anggota WHERE shupin + shusim > 0 AND sektor = ? ORDER BY NoAng, id");

// The page header both layouts share: the cooperative (`Label2`), the
// report's name (`Label1`) with the page count on its line, the print date.
void kepala(ledger::report::Layout& l, const QString& nama_laporan, int kanan) {
    using namespace ledger::report;
    Bagian& ph = l.kepala_halaman();
    const struct {
        const char *judul, *isi;
        const QString teks;
    } baris[] = {{"Label4", "Label2", QStringLiteral("SHU")},
                 {"Label5", "Label1", nama_laporan},
                 {"Label7", "Label11", QStringLiteral("%d")}};
    const QString judul[] = {QStringLiteral("Nama                     :"), QStringLiteral("Nama Laporan       :"),
                             QStringLiteral("Cetak Per tanggal  :")};
    for (int i = 0; i < 3; ++i) {
        // The rows land at 144, 384 and 624. The second, the report's name, is the 384 that the
        // page count is given below.
        const int y = 144 + 240 * i;
        ph.label(QString::fromLatin1(baris[i].judul), {72, y, 2100, 225}, judul[i]);
        ph.label(QString::fromLatin1(baris[i].isi), {2200, y, 4800, 225}, baris[i].teks);
    }
    tambah_halaman_kanan(ph, kanan, {{"Label14", "Label15", "Label16", "Label17"}, 384, 2313, 1000});
    ph.garis(QStringLiteral("Line1"), {0, 900, kanan, 0});
}

// Below the columns' sums: the signature row, then the band's height.
void kaki(ledger::report::Layout& l, int kanan) {
    using namespace ledger::report;
    Bagian& rf = l.kaki_laporan();
    tambah_tanda_tangan(rf, 600, kanan);
    rf.setTinggi(1900);
    // Room for fields 225 high, and for the signing line that the members' form draws at 230.
    l.detail().setTinggi(240);
}

// Builds one table column and derives its look from the cell name, so a layout states just cell,
// place and control names. `field` must not be empty, as its first letter is read.
ledger::report::Kolom kolom(const char* judul, const char* field, int x, int lebar, const char* nama_judul,
                            const char* nama_field, const char* nama_jumlah = nullptr) {
    using namespace ledger::report;
    // `T` cells are text, set left without a format; `n` and `c` cells are numbers, set right.
    const bool angka = field[0] != 'T';
    Kolom k;
    k.judul = QString::fromLatin1(judul);
    k.field = QString::fromLatin1(field);
    // `n1` holds the running number, not an amount, so it goes without the amount format.
    k.format = angka && QLatin1String(field) != QLatin1String("n1") ? QString::fromLatin1(kFormatBulat) : QString();
    k.lebar = lebar;
    k.rata = angka ? Rata::Kanan : Rata::Kiri;
    k.nama_judul = QString::fromLatin1(nama_judul);
    k.nama_field = QString::fromLatin1(nama_field);
    // A column without a sum name gets no total. With `Function1` the rule belonging to the sum is
    // named `Function1Garis`.
    if (nama_jumlah) {
        k.jumlah = true;
        k.nama_jumlah = QString::fromLatin1(nama_jumlah);
        k.nama_garis = k.nama_jumlah + QStringLiteral("Garis");
    }
    k.x = x;
    return k;
}

ledger::report::Data baris_cetak(db::Connection& conn, const ledger::report::Parameter&) {
    return ledger::report::TempReport(conn, kolom_cetak_shu()).baca();
}

void pasang_shupinjam(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn);
    // Loans, or a missing `jenis`, keep the captions `layout_SHUPinjam` gave; the savings replace
    // three of them.
    if (p.value(QStringLiteral("jenis")).toString() != QLatin1String("simpanan")) return;
    l.set_teks(QStringLiteral("Label1"), QStringLiteral("SHU Per Simpanan"));
    l.set_teks(QStringLiteral("Label6"), QStringLiteral("Simpanan"));
    l.set_teks(QStringLiteral("Label10"), QStringLiteral("Kode Simpanan"));
}

void pasang_bagishu(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_nama_koperasi(l, conn);
}

}  // namespace

// The order is a contract: `isi_cetak_shu` passes 15 values by position, 0 to 4 for `T1` to `T5`,
// 5 to 9 for `n1` to `n5`, 10 to 14 for `c1` to `c5`. The list is built once and shared by
// reference.
const QStringList& kolom_cetak_shu() {
    static const QStringList k = [] {
        QStringList s;
        for (const char* awal : {"T", "n", "c"})
            for (int i = 1; i <= 5; ++i) s << QString::fromLatin1(awal) + QString::number(i);
        return s;
    }();
    return k;
}

int isi_cetak_shu(db::Connection& conn, CetakSHU jenis, const Kemajuan& kemajuan, const QString& sektor) {
    using namespace ledger::report;
    // Null means no sector was asked for; an empty string that is not null still filters.
    const bool per_sektor = !sektor.isNull();
    // Thrown before the scratch rows are cleared, so a wrong call leaves the previous print's rows
    // in place.
    if (per_sektor && jenis == CetakSHU::Pinjaman) throw std::logic_error("the loans' SHU print takes no sector");
    TempReport t(conn, kolom_cetak_shu());
    t.kosongkan();
    const QString& sumber = jenis == CetakSHU::Pinjaman   ? kSumberPinjaman
                            : jenis == CetakSHU::Simpanan ? (per_sektor ? kSumberSimpananSektor : kSumberSimpanan)
                            : per_sektor                  ? kSumberAnggotaSektor
                                                          : kSumberAnggota;
    QVariantList arg;
    if (per_sektor) arg << sektor;
    // Wrapping the source itself keeps the progress total under the same condition as the rows,
    // and lets both queries take the same `arg`.
    const QString ukuran = QStringLiteral("SELECT COUNT(*) FROM (%1) x").arg(sumber);
    const int jumlah = conn.scalar(ukuran, arg).toInt();
    const QString kosong;
    db::Query q = conn.query(sumber, arg);
    int n = 0;
    while (q.next()) {
        ++n;
        if (jenis == CetakSHU::Anggota) {
            // A missing amount counts as 0. The sector's form is one sector's
            // and is signed on paper: neither the sector nor the status shows.
            const double shupin = q.value(4).toDouble(), shusim = q.value(8).toDouble();
            // `n4` is the two savings together: `simWajib` 300 and `SimPokok` 100 print as 400.
            // `c1` is the sum of `n2` and `n5`. The unused cells are filled too, to keep the
            // positions.
            t.tambah({q.value(0), q.value(1), per_sektor ? QVariant(kosong) : q.value(2),
                      per_sektor ? QVariant(kosong) : q.value(3), kosong, n, shupin, q.value(5).toDouble(),
                      q.value(6).toDouble() + q.value(7).toDouble(), shusim, shupin + shusim, 0, 0, 0, 0});
        } else {
            // `n2` is the share and `n3` the amount behind it, `totalangsur` for loans and
            // `tabungan` for savings.
            t.tambah({q.value(0), q.value(1), q.value(2), kosong, kosong, n, q.value(3).toDouble(), q.value(4).toDouble(),
                      0, 0, 0, 0, 0, 0, 0});
        }
        if (kemajuan) kemajuan(n, jumlah);
    }
    return n;
}

ledger::report::Laporan laporan_cetak_shu(db::Connection& conn, CetakSHU jenis, const QString& sektor) {
    using namespace ledger::report;
    if (jenis == CetakSHU::Anggota) {
        Laporan lap = buat_laporan(kBagiSHU, conn, {});
        if (!sektor.isNull()) {
            // Changed on the finished report, after `pasang_bagishu` has had its turn. The cells
            // under "Sektor" are already blank, because `isi_cetak_shu` was given the same sector.
            Layout& l = lap.layout();
            l.set_teks(QStringLiteral("Label1"), QStringLiteral("Form Pembagian SHU Sektor ") + sektor);
            l.set_tampil(QStringLiteral("Label10"), false);  // "Sektor"
            l.set_tampil(QStringLiteral("Label23"), false);  // "TTD"
        }
        return lap;
    }
    // `pasang_shupinjam` compares this text, so "simpanan" must be spelled the same in both
    // places.
    return buat_laporan(kSHUPinjam, conn,
                        {{QStringLiteral("jenis"), jenis == CetakSHU::Simpanan ? QStringLiteral("simpanan")
                                                                                : QStringLiteral("pinjaman")}});
}

ledger::report::Layout layout_SHUPinjam() {
    using namespace ledger::report;
    Layout l(QStringLiteral("SHU Jasa Usaha"));
    const int kanan = l.lebar_isi();
    kepala(l, QStringLiteral("SHU per pinjaman"), kanan);
    Tabel t;
    t.y_judul = 960;
    // Columns stand 100 apart: the first ends at 500 and the next starts at 600. Widening one
    // means moving those to its right.
    t.kolom = {kolom("No", "n1", 0, 500, "Label9", "Text1"),
               kolom("NO Anggota", "T2", 600, 1300, "Label8", "Text2"),
               kolom("Kode Pinjaman", "T1", 2000, 1600, "Label10", "Text3"),
               kolom("Nama", "T3", 3700, 2700, "Label13", "Text4"),
               kolom("Angsuran Jasa", "n3", 6500, 1600, "Label6", "Text5", "Function1"),
               kolom("SHU", "n2", 8200, 1600, "Label3", "Text6", "Function2")};
    tambah_tabel(l, t);
    Bagian& ph = l.kepala_halaman();
    ph.garis(QStringLiteral("Line2"), {0, 1260, kanan, 0});
    ph.setTinggi(1320);
    kaki(l, kanan);
    return l;
}

ledger::report::Layout layout_BagiSHU() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Form Pembagian SHU"));
    // Must come before `lebar_isi`, or `kanan` would be the upright page's width.
    std::swap(l.lebar_kertas, l.tinggi_kertas);  // A4 across: ten columns
    const int kanan = l.lebar_isi();
    kepala(l, QStringLiteral("Form Pembagian SHU"), kanan);
    Bagian& ph = l.kepala_halaman();
    // Each group heading spans its two columns: 6200 to 9000 covers "Total Angsuran" and its SHU,
    // 9100 to 11900 covers "Saldo" and its SHU.
    ph.label(QStringLiteral("Label20"), {6200, 960, 2800, 225}, QStringLiteral("Dari Pinjaman"), Rata::Tengah).bold();
    ph.label(QStringLiteral("Label21"), {9100, 960, 2800, 225}, QStringLiteral("Dari Simpanan"), Rata::Tengah).bold();
    ph.garis(QStringLiteral("Line3"), {6200, 1200, 2800, 0});
    ph.garis(QStringLiteral("Line4"), {9100, 1200, 2800, 0});
    Tabel t;
    // Lower than in `layout_SHUPinjam`, to clear the group headings and their lines at 1200.
    t.y_judul = 1230;
    t.kolom = {kolom("", "n1", 0, 500, "", "Text1"),
               kolom("Nomor Anggota", "T1", 600, 1500, "Label8", "Text2"),
               kolom("Nama Peminjam", "T2", 2200, 2600, "Label9", "Text3"),
               kolom("Sektor", "T3", 4900, 1200, "Label10", "Text4"),
               kolom("Total Angsuran", "n3", 6200, 1400, "Label12", "Text5", "Function1"),
               kolom("SHU ", "n2", 7700, 1300, "Label13", "Text6", "Function2"),
               kolom("Saldo", "n4", 9100, 1400, "Label18", "Text7", "Function3"),
               kolom("SHU ", "n5", 10600, 1300, "Label19", "Text8", "Function4"),
               kolom("Total SHU", "c1", 12000, 1400, "Label22", "Text9", "Function5")};
    tambah_tabel(l, t);
    // The member signs in the last column; the narrow field shows the status.
    ph.label(QStringLiteral("Label23"), {13500, 1230, 1300, 225}, QStringLiteral("TTD"), Rata::Tengah).bold();
    l.detail().field(QStringLiteral("Text10"), QStringLiteral("T4"), {13500, 0, 300, 225});
    l.detail().garis(QStringLiteral("Line6"), {13500, 230, 1300, 0});
    ph.garis(QStringLiteral("Line5"), {0, 1500, kanan, 0});
    ph.setTinggi(1560);
    kaki(l, kanan);
    return l;
}

void daftar_laporan_shu() {
    using namespace ledger::report;
    // Both layouts share `baris_cetak`, since their rows come from the same scratch cells; they
    // differ in layout and captions.
    daftar_laporan({kSHUPinjam, layout_SHUPinjam, baris_cetak, pasang_shupinjam, {{QStringLiteral("jenis"), QStringLiteral("pinjaman")}}});
    daftar_laporan({kBagiSHU, layout_BagiSHU, baris_cetak, pasang_bagishu, {}});
}

}  // namespace shu
