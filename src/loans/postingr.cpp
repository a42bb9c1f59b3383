/*
 * Builds the printed recap of the RC interest posting: the column set, the page layout and the two
 * ways to get a filled report. laporan_postingr takes ready rows from a caller, while
 * daftar_laporan_postingr registers the same layout under a name, with rows and dates passed as
 * parameters. Both routes end in pasang_tanggal, so the date labels behave alike on either. The
 * parts are tied together by plain strings: a table column finds its data by `field`, and the
 * dates find their labels by name. A rename therefore has to be made on both sides.
 */
#include "loans/postingr.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/tanggal.h"

namespace loans {

namespace {

// Label11 is the value and Label10 its caption, so they are shown or hidden together. Without a
// last posting date Label11 keeps its placeholder text, which is harmless only because the label
// is hidden in the same call.
void pasang_tanggal(ledger::report::Layout& l, const QDate& tanggal, const std::optional<QDate>& posting_terakhir) {
    l.set_teks(QStringLiteral("Label14"), ui::tanggal_panjang(tanggal));
    l.set_tampil(QStringLiteral("Label10"), posting_terakhir.has_value());
    l.set_tampil(QStringLiteral("Label11"), posting_terakhir.has_value());
    if (posting_terakhir) l.set_teks(QStringLiteral("Label11"), ui::tanggal_panjang(*posting_terakhir));
}

}  // namespace

// The order counts as well as the names: the registered report takes each row as a plain list in
// this order. A column added or moved here needs the same change in the callers' rows and in the
// sample rows below.
ledger::report::Data data_postingr() {
    using namespace ledger::report;
    return Data({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("pinjaman"), QStringLiteral("tanggal"),
                 QStringLiteral("bunga"), QStringLiteral("jhari"), QStringLiteral("tbunga"), QStringLiteral("bunga2"),
                 QStringLiteral("saldo")});
}

ledger::report::Layout layout_postingr() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Posting Pinjaman Bunga Menurun (RC)"));
    l.kepala_laporan().setTinggi(495).label("Label12", {0, 96, 5610, 360}, QStringLiteral("POSTING JASA PINJAMAN RC"))
        .font(15.75)
        .bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(1008);
    ph.label("Label13", {72, 96, 930, 225}, QStringLiteral("Tanggal   :"));
    // The text is only a placeholder that pasang_tanggal replaces; a layout used without that call
    // would print the caption twice.
    ph.label("Label14", {1080, 96, 1800, 225}, QStringLiteral("Tanggal   :"));
    ph.label("Label10", {3096, 96, 1935, 285}, QStringLiteral("Tgl. Posting Terakhir :"));
    ph.label("Label11", {5112, 96, 1440, 285}, QStringLiteral("Label11"));
    tambah_halaman(ph, {{7056, 7776, 8064, 8496}, {795, 375, 360, 375}, 96, 240});
    ph.garis("Line1", {0, 432, 9000, 0});
    // Kept by reference because the signatures go into this same footer once the table has been
    // added.
    Bagian& rf = tambah_kaki_rekap(l, {237, 105, 2205, "Line3", {0, 0, 9000, 0}, "Label8", {5544, 72, 570, 285}});

    const QString bulat = QString::fromLatin1(kFormatBulat);
    // Headings of two words over narrow columns take two lines.
    const Tempat dua_baris{.tinggi = 435};
    // Headings start at 528, under Line1 at 432. The two-line ones are 435 high instead of 285 and
    // end at 963, still above Line2 at 1008; a taller heading needs a taller page header and a
    // lower Line2.
    Tabel t{.y_judul = 528, .y_jumlah = 72, .tinggi = 230, .tinggi_judul = 285, .tinggi_jumlah = 285};
    // Each x leaves a gap after the column before it: Nama starts at 1296 and is 1224 wide, so it
    // ends at 2520, and Saldo Akhir starts at 2592. The last column ends at 7632 + 1293 = 8925,
    // inside the 9000 of the lines. Only the two columns with `jumlah` are totalled. Function1 is
    // wider than its column, so it starts further left, at 6264, clear of Label8, which ends at
    // 6114, and ends at 7557, before Function2's column.
    t.kolom = {{.judul = QStringLiteral("No. Rekening"), .field = QStringLiteral("kode"), .lebar = 1215,
                .nama_judul = QStringLiteral("Label1"), .nama_field = QStringLiteral("Text1"), .x = 0,
                .di_judul = {.lebar = 1155}},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("nama"), .lebar = 1224,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text2"), .x = 1296,
                .di_judul = {.lebar = 1005}},
               {.judul = QStringLiteral("Saldo Akhir"), .field = QStringLiteral("pinjaman"), .format = bulat,
                .lebar = 1224, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label3"),
                .nama_field = QStringLiteral("Text3"), .x = 2592, .di_judul = {.lebar = 1215}},
               {.judul = QStringLiteral("Tgl. Bayar Terakhir"), .field = QStringLiteral("tanggal"), .lebar = 945,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label4"), .nama_field = QStringLiteral("Text4"),
                .x = 3888, .di_judul = dua_baris},
               {.judul = QStringLiteral("%"), .field = QStringLiteral("bunga"), .lebar = 285, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label5"), .nama_field = QStringLiteral("Text5"), .x = 4896,
                .di_judul = dua_baris, .rata_judul = Rata::Tengah},
               {.judul = QStringLiteral("Jml Hari"), .field = QStringLiteral("jhari"), .lebar = 360, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label6"), .nama_field = QStringLiteral("Text6"), .x = 5256,
                .di_judul = dua_baris, .rata_judul = Rata::Tengah},
               {.judul = QStringLiteral("Jasa Seblm"), .field = QStringLiteral("tbunga"), .format = bulat, .lebar = 720,
                .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label9"), .nama_field = QStringLiteral("Text7"),
                .x = 5760, .di_judul = {.lebar = 645, .tinggi = 435}},
               {.judul = QStringLiteral("Total Jasa"), .field = QStringLiteral("bunga2"), .format = bulat, .lebar = 1008,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text8"), .nama_jumlah = QStringLiteral("Function1"), .x = 6552,
                .di_judul = {.lebar = 1005}, .di_jumlah = {.x = 6264, .lebar = 1293}},
               {.judul = QStringLiteral("Saldo + Jasa"), .field = QStringLiteral("saldo"), .format = bulat, .lebar = 1293,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label15"),
                .nama_field = QStringLiteral("Text9"), .nama_jumlah = QStringLiteral("Function2"), .x = 7632,
                .di_judul = {.lebar = 1290}}};
    tambah_tabel(l, t);
    ph.garis("Line2", {0, 1008, 9000, 0});
    tambah_tanda_tangan(rf, {{360, 3384, 6408}, {2295, 2310, 2310}, {2310, 2295, 2295}, 1056, 1920, 285, ttd_rekap()});
    return l;
}

ledger::report::Laporan laporan_postingr(ledger::report::Data baris, const QDate& tanggal,
                                         const std::optional<QDate>& posting_terakhir) {
    using namespace ledger::report;
    Laporan lap(layout_postingr(), std::move(baris));
    // The layout is built anew for each report, so the dates set here cannot carry over into the
    // next one.
    pasang_tanggal(lap.layout(), tanggal, posting_terakhir);
    return lap;
}

void daftar_laporan_postingr() {
    using namespace ledger::report;
    // The rows its caller hands over ("baris": one list per row, in the
    // columns' order); with "terakhir" the last posting date shows.
    const auto data = data_baris(data_postingr().kolom());
    const auto pasang = [](Layout& l, db::Connection&, const Parameter& p) {
        // A missing "terakhir" gives an invalid QVariant and hides the pair. Validity of the
        // variant is the whole test, so a caller with no last posting must leave the key out
        // rather than pass an empty date.
        const QVariant terakhir = p.value(QStringLiteral("terakhir"));
        pasang_tanggal(l, p.value(QStringLiteral("tanggal")).toDate(),
                       terakhir.isValid() ? std::optional<QDate>(terakhir.toDate()) : std::nullopt);
    };
    // In both rows saldo is pinjaman plus bunga2: 10000000 + 72500 = 10072500. The day counts run
    // from the row's date to the sample's 15 March 2024, 29 from 15 February in a leap year.
    QVariantList contoh{
        QVariantList{"RC-0003", "Budi O'Neil", 10000000.0, "01/03/2024", "1,5", 14, 2500.0, 72500.0, 10072500.0},
        QVariantList{"RC-0009", "Siti Aminah", 2500000.5, "15/02/2024", "2", 29, 0.0, 48333.68, 2548334.18}};
    // The sample has no "terakhir", so it shows the layout with the last posting date hidden.
    daftar_laporan({QStringLiteral("POSTINGR"), layout_postingr, data, pasang,
                    {{QStringLiteral("baris"), contoh}, {QStringLiteral("tanggal"), QDate(2024, 3, 15)}}});
}

}  // namespace loans
