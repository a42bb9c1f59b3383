/*
 * Lays out and fills the report of interest posted on term deposits, one row per deposit with
 * totals for principal, interest and tax. layout_postingd() builds the page with the tax column
 * hidden; pasang_posting_pajak() then writes the date and shows or hides that column. Both ways to
 * the report take this path: laporan_postingd() with the rows and settings of a recap, and the
 * registry entry with rows and switches passed as parameters.
 */
#include "savings/postingd.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/bunga_berjangka.h"
#include "ui/tanggal.h"

namespace savings {

namespace {

// The tax column: two headings, the field and its total.
const char* const kKolomPajakPostingd[] = {"Label24", "Label25", "Text9", "Function3"};

// Works by control name, so the names in kKolomPajakPostingd must match those given in
// layout_postingd(). Visibility is set either way, not only switched on; without tax Label25 keeps
// its default heading, which is hidden anyway.
void pasang_posting_pajak(ledger::report::Layout& l, bool pajak, const QString& nama_pajak, const QDate& hari_ini) {
    l.set_teks(QStringLiteral("Label11"), ui::tanggal_panjang(hari_ini));
    for (const char* n : kKolomPajakPostingd) l.set_tampil(QString::fromLatin1(n), pajak);
    if (pajak) l.set_teks(QStringLiteral("Label25"), nama_pajak);
}

}  // namespace

ledger::report::Layout layout_postingd() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Posting Bunga Simpanan Berjangka"));
    l.kepala_laporan().setTinggi(480).label("Label9H", {72, 72, 7000, 360}, QStringLiteral("POSTING JASA SIMPANAN BERJANGKA"))
        .font(15.75)
        .bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(900);
    ph.label("Label10", {72, 96, 900, 225}, QStringLiteral("Tanggal :"));
    ph.label("Label11", {1000, 96, 2400, 225});
    // Each of the four parts starts where the one before ends: 7900 + 870 = 8770, + 375 = 9145, +
    // 360 = 9505. Changing one width means moving the starts after it.
    tambah_halaman(ph, {{7900, 8770, 9145, 9505}, {870, 375, 360, 375}, 96});
    ph.garis("Line1", {0, 380, 9900, 0});
    // The tax heading stands over its name.
    ph.label("Label24", {8900, 420, 1000, 225}, QStringLiteral("Potongan"), Rata::Kanan).bold();
    Bagian& rf =
        tambah_kaki_rekap(l, {240, 25, 2205, "Line3", {0, 0, 9900, 0}, "Label8", {3300, 72, 1000, 225}, "Total :"});

    const QString uang = QString::fromLatin1(kFormatUang);
    // The column headings start at 660, just below Label24, which ends at 420 + 225 = 645. The
    // totals sit at 72 in the footer, level with the "Total :" label.
    Tabel t{.y_judul = 660, .y_jumlah = 72};
    // The field names are those of the row data and don't always say what is printed:
    // `batas_kredit` holds the principal, `bunga` the rate, `bunga2` the interest amount and
    // `email` the account the interest goes to. The columns after the first leave 60 between them,
    // as in 3300 + 1000 + 60 = 4360, and the last ends at 8900 + 1000 = 9900, the width of the
    // lines. With tax last, hiding it leaves no gap inside the table.
    t.kolom = {{.judul = QStringLiteral("No. Rekening"), .field = QStringLiteral("kode"), .lebar = 1100,
                .nama_judul = QStringLiteral("Label1H"), .nama_field = QStringLiteral("Text1"), .x = 72},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("nama"), .lebar = 2000,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text2"), .x = 1240},
               {.judul = QStringLiteral("Tgl. Realisasi"), .field = QStringLiteral("tgl_registrasi"), .lebar = 1000,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text3"),
                .x = 3300},
               {.judul = QStringLiteral("Plafond"), .field = QStringLiteral("batas_kredit"), .format = uang,
                .lebar = 1400, .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label4"),
                .nama_field = QStringLiteral("Text4"), .nama_jumlah = QStringLiteral("Function2"), .x = 4360},
               {.judul = QStringLiteral("Suku Jasa"), .field = QStringLiteral("bunga"), .format = uang, .lebar = 700,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label5"), .nama_field = QStringLiteral("Text5"),
                .x = 5820},
               {.judul = QStringLiteral("Jasa"), .field = QStringLiteral("bunga2"), .format = uang, .lebar = 1100,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text7"), .nama_jumlah = QStringLiteral("Function1"), .x = 6580},
               {.judul = QStringLiteral("Rekening Jasa"), .field = QStringLiteral("email"), .lebar = 1100,
                .nama_judul = QStringLiteral("Label6"), .nama_field = QStringLiteral("Text6"), .x = 7740},
               {.judul = QStringLiteral("Potongan"), .field = QStringLiteral("pajak"), .format = uang, .lebar = 1000,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label25"),
                .nama_field = QStringLiteral("Text9"), .nama_jumlah = QStringLiteral("Function3"), .x = 8900}};
    tambah_tabel(l, t);
    ph.garis("Line2", {0, 890, 9900, 0});
    tambah_tanda_tangan(rf, {{72, 3300, 6528}, {3000, 3000, 3000}, {3000, 3000, 3000}, 1056, 1920, 225,
                             QStringLiteral("( )")});
    // Comes after tambah_tabel because three of the four names belong to the table's tax column.
    // Hidden is the starting state until pasang_posting_pajak() decides.
    for (const char* n : kKolomPajakPostingd) l.set_tampil(QString::fromLatin1(n), false);
    return l;
}

ledger::report::Laporan laporan_postingd(const RekapBerjangka& rekap, const QDate& hari_ini) {
    using namespace ledger::report;
    Laporan lap(layout_postingd(), rekap.baris);
    pasang_posting_pajak(lap.layout(), rekap.setelan.pajak, rekap.setelan.namapajak, hari_ini);
    return lap;
}

void daftar_laporan_postingd() {
    using namespace ledger::report;
    // The values are matched to the field names below by position, so both lists must keep the
    // same order. In the first row a year's 7% on 10,000,000 is 700,000, a twelfth of it 58,333,
    // and the tax a fifth of that, 11,666.6. The second row has no tax although the column is
    // shown.
    QVariantList contoh{
        QVariantList{"D-0003", "Siti Aminah", "31-Jan-24", 10000000.0, 7.0, 58333.0, "S-0007", 11666.6},
        QVariantList{"D-0010", "Budi O'Neil", "01-Feb-24", 1000000.0, 6.0, 5000.0, "S-0012", 0.0}};
    // The rows it is handed ("baris") with the switch "pajak" and the tax's name "namapajak".
    daftar_laporan({QStringLiteral("POSTINGD"), layout_postingd,
                    data_baris({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tgl_registrasi"),
                                QStringLiteral("batas_kredit"), QStringLiteral("bunga"), QStringLiteral("bunga2"),
                                QStringLiteral("email"), QStringLiteral("pajak")}),
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang_posting_pajak(l, p.value(QStringLiteral("pajak")).toBool(),
                               p.value(QStringLiteral("namapajak")).toString(),
                               p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("pajak"), true},
                     {QStringLiteral("namapajak"), QStringLiteral("PPh Final")},
                     {QStringLiteral("tanggal"), QDate(2024, 5, 1)}}});
}

}  // namespace savings
