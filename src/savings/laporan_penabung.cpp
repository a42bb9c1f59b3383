/*
 * Prints three lists of savers: balances, time deposits and passive accounts. The balance list
 * goes through a scratch table, which the isi_saldo functions empty, fill with a numbered row per
 * account and read back for layout_rPemasok4(). The other two read `pemasok` directly and share
 * one layout builder that works from a table of columns. The cetak functions compute and preview a
 * balance list at once, while the registry entries let the report browser build the lists from
 * parameters. Cell, field and label names link the data to the layouts, so they have to change
 * together.
 */
#include "savings/laporan_penabung.h"

#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/tanggal.h"

#include <stdexcept>

namespace savings {

namespace {

// The names the lists are registered under; the digit is that of the layout function that goes
// with each.
const QString kSaldo = QStringLiteral("rPemasok4");
const QString kBerjangka = QStringLiteral("rPemasok2");
const QString kNamaPasif = QStringLiteral("rPemasok3");

// The scratch cells both balance prints write, as the report browser's
// balance lists read them too.
const QStringList& sel_saldo() {
    // The order counts: baris_saldo() supplies its 15 values by position, five for the T cells,
    // five for the n cells and five for the c cells.
    static const QStringList s = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
                                  QStringLiteral("T5"), QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"),
                                  QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("c1"), QStringLiteral("c2"),
                                  QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};
    return s;
}

// The code lands in T1, the name in T2, the running number in n1 and the balance in n2, the four
// cells the balance layout prints. The rest is filler that keeps the row as long as sel_saldo().
QVariantList baris_saldo(const QVariant& kode, const QVariant& nama, int no, const QVariant& saldo) {
    const QString kosong;
    return {kode, nama, kosong, kosong, kosong, no, saldo, 0, 0, 0, 0, 0, 0, 0, 0};
}

// The page header the three lists share; `geser` moves the page count right
// on a wider list.
void kepala(ledger::report::Layout& l, const QString& judul, int geser) {
    using namespace ledger::report;
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("Label1"), {192, 96, 1575, 225}, QStringLiteral("Nama                     :"));
    ph.label(QStringLiteral("Label2"), {1776, 96, 4272, 225}, QStringLiteral("Label2"));
    ph.label(QStringLiteral("Label3"), {192, 336, 1575, 225}, QStringLiteral("Nama Laporan       :"));
    ph.label(QStringLiteral("Label4"), {1776, 336, 2340 + geser, 225}, judul);
    ph.label(QStringLiteral("Label22"), {4824 + geser, 360, 795, 225}, QStringLiteral("Halaman :"));
    ph.label(QStringLiteral("Label20"), {5544 + geser, 360, 375, 225}, QStringLiteral("%p"), Rata::Tengah);
    ph.label(QStringLiteral("Label23"), {5832 + geser, 360, 360, 225}, QStringLiteral("dari"), Rata::Kanan);
    ph.label(QStringLiteral("Label21"), {6264 + geser, 360, 375, 225}, QStringLiteral("%P"), Rata::Tengah);
    ph.label(QStringLiteral("Label16"), {192, 576, 1575, 225}, QStringLiteral("Cetak Per tanggal  :"));
    // The placeholder stays unless pasang_saldo() puts a date text over it.
    ph.label(QStringLiteral("Label17"), {1800, 576, 1440, 225}, QStringLiteral("%d"));
}

// The signature row as these lists design it: brackets 46 blanks wide.
void tanda_tangan(ledger::report::Bagian& band, int y, const int (&x)[3], const int (&lebar)[3],
                  const int (&lebar_ttd)[3]) {
    using namespace ledger::report;
    // This creates the labels at its own positions; the loop below then moves them, so it has to
    // come first.
    tambah_tanda_tangan(band, y, 3 * lebar[0]);
    const char* const nama[] = {"labelsiap", "labelperiksa", "labelsetuju"};
    const QString desain = QStringLiteral("(") + QString(46, QLatin1Char(' ')) + QStringLiteral(")");
    // The labels are picked out by name because the band may already hold rules and totals, which
    // must stay where they are. The brackets go 864 below the headings: with `y` = 288 they stand
    // at 1152 and end at 1377, and the band must be made high enough for that.
    for (Kontrol& k : band.kontrol) {
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::fromLatin1(nama[i]);
            if (k.nama == n) k.kotak = {x[i], y, lebar[i], 225};
            if (k.nama == n + QStringLiteral("ttd")) {
                k.kotak = {x[i], y + 864, lebar_ttd[i], 225};
                k.teks = desain;
            }
        }
    }
}

// The time-deposit lists: headings centred but the number's, no formats.
struct KolomBerjangka {
    // A column of the two `pemasok` lists. `tengah` centres the texts only; the alignment of the
    // heading follows from the field name.
    const char* judul;
    const char* field;
    int x, lebar;
    bool tengah;
};

ledger::report::Layout layout_berjangka(const QString& caption, const QString& judul,
                                        const std::vector<KolomBerjangka>& kolom) {
    using namespace ledger::report;
    constexpr int kLebar = 9150;
    Layout l(caption);
    // The shift is 9150 - 7335 = 1815, which takes the "Halaman :" label from 4824 to 6639 and
    // widens the title from 2340 to 4155.
    kepala(l, judul, kLebar - 7335);
    Bagian& ph = l.kepala_halaman();
    ph.garis(QStringLiteral("Line5"), {0, 864, kLebar, 0});
    // One counter numbers headings and fields alike: the first column gets Label30 and Text31, the
    // second Label32 and Text33. Starting at 30 keeps clear of the labels from kepala(), which go
    // up to Label23.
    int n = 30;
    for (const KolomBerjangka& k : kolom) {
        // QLatin1String compares the characters; a bare == on the two char pointers would compare
        // addresses.
        const bool nomor = QLatin1String(k.field) == QLatin1String("kode");
        ph.label(QStringLiteral("Label%1").arg(n++), {k.x, 936, k.lebar, 225}, QString::fromLatin1(k.judul),
                 nomor ? Rata::Kiri : Rata::Tengah);
        // A date column shows day/month/year, as every list does.
        const QString format = QLatin1String(k.field) == QLatin1String("tgl_registrasi")
                                   ? QString::fromLatin1(ledger::report::kFormatTanggal)
                                   : QString();
        l.detail().field(QStringLiteral("Text%1").arg(n++), QString::fromLatin1(k.field), {k.x, 0, k.lebar, 225}, format,
                         k.tengah ? Rata::Tengah : Rata::Kiri);
    }
    ph.garis(QStringLiteral("Line2"), {0, 1296, kLebar, 0});
    ph.setTinggi(1368);
    l.detail().setTinggi(225);
    l.kaki_halaman().setTinggi(115);
    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("Line3"), {0, 0, kLebar, 0});
    tanda_tangan(rf, 288, {72, 3096, 6120}, {2952, 2952, 2952}, {2952, 2952, 2952});
    rf.setTinggi(1600);
    return l;
}

void pasang_saldo(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn);
    // Without a `kategori` the label becomes empty, so the design text "Label12" is not printed.
    l.set_teks(QStringLiteral("Label12"), p.value(QStringLiteral("kategori")).toString());
    const QString tanggal = p.value(QStringLiteral("teks_tanggal")).toString();
    // An empty date text leaves the %d from kepala() in place.
    if (!tanggal.isEmpty()) l.set_teks(QStringLiteral("Label17"), tanggal);
}

// The parameters go unused, but the registry entry calls for the same signature as pasang_saldo().
void pasang_berjangka(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_nama_koperasi(l, conn);
}

// From the registry: every account's balance as of the day in "tanggal"
// (ISO), or the current balances of the active and passive accounts.
ledger::report::Data data_saldo(db::Connection& conn, const ledger::report::Parameter& p) {
    KategoriPenabung semua;
    // "2024-03-14" gives a valid day and so the balances of that day. A missing or unreadable text
    // gives an invalid one, and the current balances are listed instead.
    const QDate hari = QDate::fromString(p.value(QStringLiteral("tanggal")).toString(), Qt::ISODate);
    semua.per_tanggal = hari.isValid() ? 'Y' : 'N';
    const db::Seleksi s = *buka_kategori(semua);
    return hari.isValid() ? isi_saldo_per_tanggal(conn, s, hari) : isi_saldo_daftar(conn, s);
}

ledger::report::EntriLaporan entri_saldo() {
    // `tanggal` decides the balances and `teks_tanggal` only what the header says, so the two must
    // name the same day.
    return {kSaldo, layout_rPemasok4, data_saldo, pasang_saldo,
            {{QStringLiteral("tanggal"), QStringLiteral("2024-03-14")},
             {QStringLiteral("teks_tanggal"), QStringLiteral("14/03/2024")},
             {QStringLiteral("kategori"), QStringLiteral("Semua")}}};
}

ledger::report::EntriLaporan entri_berjangka(const QString& nama, ledger::report::Layout (*layout)(), bool aktif) {
    using namespace ledger::report;
    // `aktif` is captured by value because the entry, with the lambda in it, outlives this call.
    return {nama, layout, [aktif](db::Connection& conn, const Parameter&) { return data_berjangka(conn, aktif); },
            pasang_berjangka, {}};
}

}  // namespace

ledger::report::Layout layout_rPemasok4() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Saldo Simpanan"));
    kepala(l, QStringLiteral("Daftar Saldo Simpanan"), 0);
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("Label11"), {3384, 576, 795, 225}, QStringLiteral("Kategori  :"));
    ph.label(QStringLiteral("Label12"), {4176, 576, 2952, 225}, QStringLiteral("Label12"));
    ph.garis(QStringLiteral("Line5"), {0, 864, 6690, 0});
    ph.label(QStringLiteral("Label6"), {72, 936, 570, 225}, QStringLiteral("No"), Rata::Tengah);
    ph.label(QStringLiteral("Label9"), {720, 936, 1005, 225}, QStringLiteral("No. Rekening"));
    ph.label(QStringLiteral("Label10"), {1728, 936, 3075, 225}, QStringLiteral("Nama Penabung"), Rata::Tengah);
    ph.label(QStringLiteral("Label13"), {4896, 936, 1800, 225}, QStringLiteral("Saldo Akhir"), Rata::Tengah);
    ph.garis(QStringLiteral("Line2"), {0, 1368, 6690, 0});
    ph.setTinggi(1368);

    Bagian& d = l.detail();
    // The fields name the scratch cells filled by baris_saldo(); the running number comes from n1
    // and is not counted by the layout.
    d.field(QStringLiteral("Text4"), QStringLiteral("n1"), {72, 0, 504, 225}, {}, Rata::Kanan);
    d.field(QStringLiteral("Text1"), QStringLiteral("t1"), {720, 0, 1095, 225});
    d.field(QStringLiteral("Text2"), QStringLiteral("t2"), {1944, 0, 2925, 225});
    d.field(QStringLiteral("Text3"), QStringLiteral("n2"), {4896, 0, 1800, 225}, QString::fromLatin1(kFormatUang),
            Rata::Kanan);
    d.setTinggi(225);
    l.kaki_halaman().setTinggi(115);

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("Line3"), {0, 0, 6768, 0});
    rf.label(QStringLiteral("Label5"), {3672, 0, 1155, 225}, QStringLiteral("Total Saldo  :"), Rata::Tengah);
    // The total uses the same left edge and width as the n2 field above, so that it stands right
    // under the balances.
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("n2"), {4896, 0, 1800, 225});
    rf.garis(QStringLiteral("Line4"), {3240, 360, 3456, 0});
    tanda_tangan(rf, 648, {72, 2448, 4824}, {2295, 2310, 2310}, {2310, 2295, 2295});
    // The signature brackets end at 648 + 864 + 225 = 1737, which leaves 200 free below them.
    rf.setTinggi(1937);
    return l;
}

// The fields must all occur in the SELECT that data_berjangka() runs for active accounts;
// "Rekening Jasa" is printed from the column `email`.
ledger::report::Layout layout_rPemasok2() {
    return layout_berjangka(QStringLiteral("Daftar Simpanan Berjangka"), QStringLiteral("Daftar Penabung Simpanan Berjangka"),
                            {{"No. Rekening", "kode", 192, 1095, false},
                             {"Nama Penabung", "nama", 1440, 2157, false},
                             {"Alamat", "alamat", 3672, 2448, false},
                             {"Tgl. Realisasi", "tgl_registrasi", 6192, 1368, true},
                             {"Rekening Jasa", "email", 7632, 1239, true}});
}

// Its fields come from the other SELECT of data_berjangka(), which has `kota` and `produk` in
// place of the date and `email`.
ledger::report::Layout layout_rPemasok3() {
    return layout_berjangka(QStringLiteral("Daftar Penabung Pasif"), QStringLiteral("Daftar Penabung pasif"),
                            {{"No. Rekening", "kode", 192, 1095, false},
                             {"Nama Penabung", "nama", 1392, 2205, false},
                             {"Alamat", "alamat", 3648, 2685, false},
                             {"Kota", "kota", 6384, 1305, false},
                             {"Produk", "produk", 7680, 1230, false}});
}

ledger::report::Data isi_saldo_daftar(db::Connection& conn, const db::Seleksi& daftar) {
    using namespace ledger::report;
    TempReport temp(conn, sel_saldo());
    // The table is emptied before it is filled, or rows of an earlier list would be printed along
    // with the new ones.
    temp.kosongkan();
    auto q = daftar.baca(conn, QStringLiteral("kode, nama, tabungan"));
    int no = 0;
    // The balance as the list shows it, to the cent.
    while (q.next()) temp.tambah(baris_saldo(q.value(0), q.value(1), ++no, core::bulat_sen(q.value(2).toDouble())));
    return temp.baca();
}

// Prints rows the caller already holds, in their order and without reading the accounts again. A
// row without a balance gets an empty cell and not a 0, so it keeps its number but claims no
// amount.
ledger::report::Data isi_saldo_tampil(db::Connection& conn, const std::vector<BarisTampil>& baris) {
    using namespace ledger::report;
    TempReport temp(conn, sel_saldo());
    temp.kosongkan();
    int no = 0;
    for (const BarisTampil& b : baris)
        temp.tambah(baris_saldo(b.kode, b.nama, ++no, b.saldo ? QVariant(core::bulat_sen(*b.saldo)) : QVariant()));
    return temp.baca();
}

ledger::report::Data isi_saldo_per_tanggal(db::Connection& conn, const db::Seleksi& s, const QDate& tanggal) {
    using namespace ledger::report;
    // The day is tested before the scratch table is touched, so a bad date leaves its contents as
    // they were.
    if (!tanggal.isValid()) throw std::invalid_argument("no day to take the balances at");
    TempReport temp(conn, sel_saldo());
    temp.kosongkan();
    // The two columns asked for here are read back as q.value(0) and q.value(1), so their order
    // must match. The running number is the position passed to the callback, not a counter kept
    // here.
    saldo_per_tanggal(conn, s, tanggal, QStringLiteral("p.kode, p.nama"),
                      [&](const db::Query& q, const SaldoPerTanggal& b) {
                          temp.tambah(baris_saldo(q.value(0), q.value(1), b.posisi, b.saldo));
                      });
    return temp.baca();
}

ledger::report::Laporan laporan_rPemasok4(db::Connection& conn, ledger::report::Data rows, const QString& kategori,
                                          const QString& teks_tanggal) {
    using namespace ledger::report;
    // The header is filled in through lap.layout(), after the layout has gone into the report, so
    // that the texts reach the layout that is printed.
    Laporan lap(layout_rPemasok4(), std::move(rows));
    pasang_saldo(lap.layout(), conn,
                 {{QStringLiteral("kategori"), kategori}, {QStringLiteral("teks_tanggal"), teks_tanggal}});
    return lap;
}

// Blanks around the text do no harm. A text that does not fit the format gives an invalid date,
// which isi_saldo_per_tanggal() turns into an exception.
QDate baca_tanggal_panel(const QString& teks) { return QDate::fromString(teks.trimmed(), ui::kFormatTanggal); }

bool cetak_daftar(const std::vector<BarisTampil>& baris, const QString& kategori) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal5), [&](db::Connection& conn) {
        // No date text is passed, so the header keeps its %d.
        pratinjau(laporan_rPemasok4(conn, isi_saldo_tampil(conn, baris), kategori));
    });
}

bool cetak_per_tanggal(const db::Seleksi& s, const QString& kategori, const QString& teks_tanggal) {
    using namespace ledger::report;
    return jalankan_laporan(QString::fromLatin1(kGagal5), [&](db::Connection& conn) {
        // The text that is parsed for the balances is also the one printed in the header, so both
        // speak of the same day. The rows are complete before the preview opens; a failure while
        // reading them shows no half-filled list.
        Data rows = isi_saldo_per_tanggal(conn, s, baca_tanggal_panel(teks_tanggal));
        pratinjau(laporan_rPemasok4(conn, std::move(rows), kategori, teks_tanggal));
    });
}

ledger::report::Data data_berjangka(db::Connection& conn, bool aktif) {
    using namespace ledger::report;
    // Both lists are limited to `jenis` "d" and part by `status2`, "a" or "ta". The flag also
    // decides the columns, so it has to go with the layout: true with layout_rPemasok2(), false
    // with layout_rPemasok3().
    return aktif ? Data::dari_sql(conn, QStringLiteral("SELECT kode, nama, alamat, tgl_registrasi, email FROM pemasok "
                                                       "WHERE jenis = ? AND status2 = ? ORDER BY kode"),
                                  {QStringLiteral("d"), QStringLiteral("a")})
                 : Data::dari_sql(conn, QStringLiteral("SELECT kode, nama, alamat, kota, produk FROM pemasok "
                                                       "WHERE jenis = ? AND status2 = ? ORDER BY kode"),
                                  {QStringLiteral("d"), QStringLiteral("ta")});
}

void daftar_laporan_daftar_penabung() {
    using namespace ledger::report;
    // Each name is paired with its layout and flag here; exchanging the flags would leave fields
    // such as `kota` or `email` without a column in the data.
    daftar_laporan(entri_saldo());
    daftar_laporan(entri_berjangka(kBerjangka, layout_rPemasok2, true));
    daftar_laporan(entri_berjangka(kNamaPasif, layout_rPemasok3, false));
}

}  // namespace savings
