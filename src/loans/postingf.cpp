/*
 * Lays out and titles the recap report of the flat, annuity and effective postings. One layout
 * serves all three methods, and `pasang_judul` writes in the heading, the date and the selection
 * description. There are two ways in: `laporan_postingf` takes the recap rows directly, while the
 * registry entry made by `daftar_laporan_postingf` gets rows and titles as named parameters. Both
 * end in the same layout and titles, so a change to a label or a field name has to fit both.
 */
#include "loans/postingf.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/posting_jasa.h"
#include "ui/tanggal.h"

namespace loans {

namespace {

// Serves both as the layout's initial heading and as the title for the flat method.
const QString kJudulFlat = QStringLiteral("Posting Pendapatan Jasa Flat");

// Flat leaves the switch for the shared return, which also gives a value outside the enum a title.
// With no default case, a compiler can warn when a new method is added but not handled.
QString judul_postingf(MetodeJasa m) {
    switch (m) {
    case MetodeJasa::Flat: break;
    case MetodeJasa::Anuitas: return QStringLiteral("Posting Pendapatan Bunga ANUITAS");
    case MetodeJasa::Efektif: return QStringLiteral("Posting Pendapatan Bunga Efektif");
    }
    return kJudulFlat;
}

// The labels are found by the names given in `layout_postingf`, so renaming one there means
// renaming it here. Until this runs, `Label9` and `Label11` hold placeholder text.
void pasang_judul(ledger::report::Layout& l, MetodeJasa m, const QString& uraian, const QDate& tanggal) {
    // The window is titled as the run it shows, like the heading.
    l.caption = judul_postingf(m);
    l.set_teks(QStringLiteral("Label4"), l.caption);
    l.set_teks(QStringLiteral("Label9"), ui::tanggal_panjang(tanggal));
    l.set_teks(QStringLiteral("Label11"), uraian);
}

// Turns the stored method code back into the enum by comparing it with each form's row: 'an' fails
// against flat's 'f' and matches annuity. An unknown code counts as flat.
MetodeJasa metode_parameter(const ledger::report::Parameter& p) {
    const QString kode = p.value(QStringLiteral("metode")).toString();
    for (MetodeJasa m : {MetodeJasa::Flat, MetodeJasa::Anuitas, MetodeJasa::Efektif})
        if (bentuk_jasa(m).kode_metode == kode) return m;
    return MetodeJasa::Flat;
}

}  // namespace

// Builds a new layout at each call, so titles set on one report do not show up in another.
ledger::report::Layout layout_postingf() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Posting Bunga Pinjaman Flat"));
    l.kepala_laporan().setTinggi(480).label("Label4", {72, 72, 5610, 360}, kJudulFlat).font(15.75).bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(843);
    ph.garis("Line1", {0, 0, 8064, 0});
    ph.label("Label6", {72, 96, 930, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label9", {1080, 96, 1440, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label10", {2592, 96, 1590, 225}, QStringLiteral("Pengelompokan :"));
    ph.label("Label11", {4248, 96, 1584, 225}, QStringLiteral("Tanggal   :"));
    tambah_halaman(ph, {{6120, 6840, 7128, 7560}, {870, 450, 435, 450}, 96, 240});
    Bagian& rf = tambah_kaki_rekap(l, {240, 127, 2205, "Line3", {0, 0, 8064, 0}, "Label8", {5760, 72, 570, 285}});

    const QString uang = QString::fromLatin1(kFormatUang);
    // The `field` names tie the columns to the recap's data and must match the names listed in
    // `daftar_laporan_postingf`. The rate `t3` has no number format because it arrives as finished
    // text.
    Tabel t{.y_judul = 408, .y_jumlah = 72, .tinggi = 240, .tinggi_judul = 285, .tinggi_jumlah = 285};
    // Each column has to end before the next begins: the code runs from 144 to 1728 and the name
    // starts at 1800; the interest ends at 8001, inside the 8064 of the ruled lines. The total's
    // box is wider than its column, 1509 against 1305, to hold larger sums, and starts further
    // left, at 6480.
    t.kolom = {{.judul = QStringLiteral("No. Pinjaman"), .field = QStringLiteral("t1"), .lebar = 1584,
                .nama_judul = QStringLiteral("Label1"), .nama_field = QStringLiteral("Text1"), .x = 144,
                .di_judul = {.lebar = 1155}, .tinggi = 230, .ukuran_judul = 9},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("t2"), .lebar = 2664,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text2"), .x = 1800,
                .di_judul = {.y = 432, .lebar = 1005}, .ukuran_judul = 9},
               {.judul = QStringLiteral("Sisa Pinjaman"), .field = QStringLiteral("n1"), .format = uang, .lebar = 1380,
                .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text4"),
                .x = 4536, .di_judul = {.lebar = 1365}, .ukuran_judul = 9},
               {.judul = QStringLiteral("Suku Jasa"), .field = QStringLiteral("t3"), .lebar = 435, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label5"), .nama_field = QStringLiteral("Text5"), .x = 6048,
                .di_judul = {.lebar = 585, .tinggi = 435}, .rata_judul = Rata::Tengah},
               {.judul = QStringLiteral("Jasa"), .field = QStringLiteral("n2"), .format = uang, .lebar = 1305,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text7"), .nama_jumlah = QStringLiteral("Function1"), .x = 6696,
                .di_jumlah = {.x = 6480, .lebar = 1509}, .ukuran_judul = 9}};
    tambah_tabel(l, t);
    ph.garis("Line2", {72, 816, 7992, 0});
    tambah_tanda_tangan(rf, {{144, 2880, 5688}, {2310, 2295, 2310}, {2310, 2295, 2295}, 1056, 1920, 285, ttd_rekap()});
    return l;
}

// Takes over the rows; the caller's copy is moved from and must not be read afterwards. The titles
// go on the report's own layout, once it has been built.
ledger::report::Laporan laporan_postingf(ledger::report::Data rekap, const BentukJasa& b, const QString& uraian,
                                         const QDate& tanggal) {
    using namespace ledger::report;
    Laporan lap(layout_postingf(), std::move(rekap));
    pasang_judul(lap.layout(), b.metode, uraian, tanggal);
    return lap;
}

void daftar_laporan_postingf() {
    using namespace ledger::report;
    // Sample rows in the field order t1, t2, t3, n1, n2, the order named in `data_baris` below.
    // The figures agree with each other: 1.50 percent of 12,500,000 is 187,500, and 2.25 percent
    // of 3,000,000.50 rounds to 67,500.
    QVariantList contoh{QVariantList{"P-0007", "Siti Aminah", "1,50", 12500000.0, 187500.0},
                        QVariantList{"P-0012", "Budi O'Neil", "2,25", 3000000.5, 67500.0}};
    // The rows its caller hands over ("baris"), as each recap has its own.
    daftar_laporan({QStringLiteral("POSTINGF"), layout_postingf,
                    data_baris({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("n1"),
                                QStringLiteral("n2")}),
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        // Does for a registered report what `laporan_postingf` does from its
                        // arguments. With the sample parameters, 'an' gives the annuity title.
                        pasang_judul(l, metode_parameter(p), p.value(QStringLiteral("uraian")).toString(),
                                     p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("metode"), QStringLiteral("an")},
                     {QStringLiteral("uraian"), QStringLiteral("KMK - DAGANG")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace loans
