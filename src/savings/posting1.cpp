/*
 * Draws the savings interest recap in two steps. `layout_posting1` builds the fixed page with the
 * tax column hidden, then `pasang_posting_bunga` fits captions and visibility to one run's
 * settings. That order matters, as the second step finds the controls by the names the first gave
 * them. The direct report `laporan_posting1` and the registered `POSTING1` entry both take this
 * path and differ only in where rows and settings come from.
 */
#include "savings/posting1.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/bunga_simpanan.h"
#include "ui/tanggal.h"

namespace savings {

namespace {

// The tax column: two headings, the field and its total.
const char* const kKolomPajakPosting1[] = {"Label13", "Label14", "Text8", "Function3"};

// Expects a layout fresh from `layout_posting1`. The average mode overwrites captions and hides
// the "Dari tanggal" line, and the other branch does not put these back, so a layout once fitted
// for the average must not be fitted again for the minimum balance.
void pasang_posting_bunga(ledger::report::Layout& l, const SetelanBunga& s, const QDate& hari_ini,
                          const std::optional<QDate>& reset) {
    l.set_teks(QStringLiteral("Label11"), ui::tanggal_panjang(hari_ini));
    if (s.rata) {
        l.set_teks(QStringLiteral("Label9"), QStringLiteral("Saldo rata - rata"));
        l.set_teks(QStringLiteral("Label4"), QStringLiteral("Jasa sebelumnya"));
        for (const char* n : {"Label17", "Label18", "Label19"}) l.set_tampil(QString::fromLatin1(n), false);
    } else {
        // Both tests are needed: the registered entry wraps whatever `toDate` returns in the
        // optional, so the date can be present and still invalid. Either way the caption is left
        // blank.
        l.set_teks(QStringLiteral("Label19"), reset && reset->isValid() ? ui::tanggal_panjang(*reset) : QString());
    }
    // Headings, field and total are separate controls, so all four are switched together, and set
    // to shown as well as hidden because the layout starts with them hidden.
    for (const char* n : kKolomPajakPosting1) l.set_tampil(QString::fromLatin1(n), s.pajak);
    l.set_teks(QStringLiteral("Label14"), s.namapajak);
}

// The registered entry's switches "rata" and "pajak" and the tax's name.
SetelanBunga setelan_parameter(const ledger::report::Parameter& p) {
    // Only the three settings that the layout uses are filled. The tax account's number and name
    // keep their defaults, so this value serves for captions and not for a posting.
    SetelanBunga s;
    s.rata = p.value(QStringLiteral("rata")).toBool();
    s.pajak = p.value(QStringLiteral("pajak")).toBool();
    s.namapajak = p.value(QStringLiteral("namapajak")).toString();
    return s;
}

}  // namespace

// Field names, such as `kode` or `bunga2`, tie each column to the rows, while control names, such
// as `Label19` or `Text8`, are what `pasang_posting_bunga` looks up. Renaming either kind here
// means changing its counterpart too.
ledger::report::Layout layout_posting1() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Perhitungan Bunga Simpanan"));
    l.kepala_laporan().setTinggi(480).label("Label1", {72, 72, 6000, 360}, QStringLiteral("Perhitungan Jasa Simpanan"))
        .font(15.75)
        .bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(1300);
    ph.garis("Line1", {0, 0, 9900, 0});
    tambah_judul_titik(ph, {{72, 1400, 1560}, {1300, 120, 2400}},
                       {{"Label5", "Metode ", "Label6", "Label9", 96, "Saldo Minimum"},
                        {"Label10", "Tanggal  Posting", "Label12", "Label11", 336},
                        {"Label17", "Dari tanggal", "Label18", "Label19", 576}});
    tambah_halaman(ph, {{7900, 8770, 9145, 9505}, {870, 375, 360, 375}, 96});
    // The tax heading stands over its name.
    ph.label("Label13", {7830, 800, 900, 225}, QStringLiteral("Potongan"), Rata::Kanan).bold();
    // The footer caption `Label25` stands at 72, level with the totals (`y_jumlah`), and ends at
    // 5900 + 800 = 6700, just before the first total at 6760.
    Bagian& rf = tambah_kaki_rekap(l, {240, 25, 2205, "Line3", {0, 0, 9900, 0}, "Label25", {5900, 72, 800, 225}});

    const QString uang = QString::fromLatin1(kFormatUang);
    // A heading of two words over a narrow column takes two lines, ending where the others stand.
    const Tempat dua_baris{.y = 810, .tinggi = 455};
    // `Label14` below starts at 1040 and is 225 high, so it ends at 1265. The two-line headings
    // end there as well, 810 + 455 = 1265, which keeps them above the rule at 1290.
    Tabel t{.y_judul = 1040, .y_jumlah = 72};
    // Each `x` must leave room for the column before it: the first ends at 72 + 1100 = 1172 and
    // the second starts at 1240. The tax column ends at 7830 + 900 = 8730, ten short of the last
    // one, which itself ends at 8740 + 1150 = 9890, inside the 9900 wide rules. Widening a column
    // therefore means moving all those to its right.
    t.kolom = {{.judul = QStringLiteral("No. Rekening"), .field = QStringLiteral("kode"), .lebar = 1100,
                .nama_judul = QStringLiteral("Label2"), .nama_field = QStringLiteral("Text1"), .x = 72},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("nama"), .lebar = 1860,
                .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text2"), .x = 1240},
               {.judul = QStringLiteral("Saldo Awal"), .field = QStringLiteral("tabungan"), .format = uang,
                .lebar = 1150, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text3"), .x = 3170},
               {.judul = QStringLiteral("Saldo Minimum"), .field = QStringLiteral("batas_kredit"),
                .format = QString::fromLatin1(kFormatBulat), .lebar = 1100, .rata = Rata::Kanan,
                .nama_judul = QStringLiteral("Label4"), .nama_field = QStringLiteral("Text4"), .x = 4390},
               {.judul = QStringLiteral("Suku Jasa"), .field = QStringLiteral("bunga"), .lebar = 560,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label8"), .nama_field = QStringLiteral("Text5"),
                .x = 5560, .di_judul = dua_baris},
               {.judul = QStringLiteral("Jml Hari"), .field = QStringLiteral("jhari"), .lebar = 500,
                .rata = Rata::Tengah, .nama_judul = QStringLiteral("Label15"), .nama_field = QStringLiteral("Text6"),
                .x = 6190, .di_judul = dua_baris},
               {.judul = QStringLiteral("Jasa"), .field = QStringLiteral("bunga2"), .format = uang, .lebar = 1000,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label16"),
                .nama_field = QStringLiteral("Text7"), .nama_jumlah = QStringLiteral("Function1"), .x = 6760},
               {.field = QStringLiteral("pajak"), .format = uang, .lebar = 900, .jumlah = true, .rata = Rata::Kanan,
                .nama_field = QStringLiteral("Text8"), .nama_jumlah = QStringLiteral("Function3"), .x = 7830},
               {.judul = QStringLiteral("Saldo Akhir"), .field = QStringLiteral("Saldo"), .format = uang, .lebar = 1150,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label24"),
                .nama_field = QStringLiteral("Text9"), .nama_jumlah = QStringLiteral("Function2"), .x = 8740}};
    tambah_tabel(l, t);
    // The tax column has no heading in the table above, so its caption is placed by hand over the
    // same x and width. It stays empty until `pasang_posting_bunga` writes the tax's name.
    ph.label("Label14", {7830, 1040, 900, 225}, {}, Rata::Kanan).bold();
    ph.garis("Line2", {0, 1290, 9900, 0});
    tambah_tanda_tangan(rf, {{72, 3300, 6528}, {3000, 3000, 3000}, {3000, 3000, 3000}, 1056, 1920, 225, ttd_rekap()});
    // Hidden by default, so the tax column appears only once settings with tax have been applied.
    for (const char* n : kKolomPajakPosting1) l.set_tampil(QString::fromLatin1(n), false);
    return l;
}

// The settings come from the recap itself and are not read again, so the captions describe the
// method and tax under which these rows were computed.
ledger::report::Laporan laporan_posting1(const RekapBunga& rekap, const QDate& hari_ini,
                                         const std::optional<QDate>& tanggal_reset) {
    using namespace ledger::report;
    Laporan lap(layout_posting1(), rekap.baris);
    // Applied to the report's own layout, after the report has been built around it.
    pasang_posting_bunga(lap.layout(), rekap.setelan, hari_ini, tanggal_reset);
    return lap;
}

void daftar_laporan_posting1() {
    using namespace ledger::report;
    // The values are matched by position with the field list below, so both must keep the same
    // order. The sample balances add up: 1250000.5 + 15000 interest - 2250 tax = 1262750.5, and
    // 300000 + 2083 - 0 = 302083.
    QVariantList contoh{QVariantList{"S-0007", "Siti Aminah", 1250000.5, 1000000.0, "1,5", 30, 15000.0, 2250.0, 1262750.5},
                        QVariantList{"S-0012", "Budi O'Neil", 300000.0, 250000.0, "1,25", 20, 2083.0, 0.0, 302083.0}};
    // The rows it is handed ("baris"), as the run has made its own selection.
    daftar_laporan({QStringLiteral("POSTING1"), layout_posting1,
                    data_baris({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tabungan"),
                                QStringLiteral("batas_kredit"), QStringLiteral("bunga"), QStringLiteral("jhari"),
                                QStringLiteral("bunga2"), QStringLiteral("pajak"), QStringLiteral("Saldo")}),
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang_posting_bunga(l, setelan_parameter(p), p.value(QStringLiteral("tanggal")).toDate(),
                               p.value(QStringLiteral("reset")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("rata"), false},
                     {QStringLiteral("pajak"), true},
                     {QStringLiteral("namapajak"), QStringLiteral("PPh Pasal 4")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 30)},
                     {QStringLiteral("reset"), QDate(2024, 3, 1)}}});
}

}  // namespace savings
