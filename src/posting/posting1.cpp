/*
 * Builds the printed recap of savings interest. layout_posting1 draws the fixed page, and pasang
 * then fits it to one run: the dates, the balance method and the tax column. laporan_posting1 does
 * this for a recap already computed, while the registered entry POSTING1 takes its rows and
 * switches from report parameters. Both routes pass through pasang, so a change there shows in the
 * two of them.
 */
#include "posting/posting1.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "posting/bunga_simpanan.h"

#include <QLocale>

namespace posting {

using namespace ledger::report;

namespace {

// The month name follows the default QLocale: 30 March 2024 gives 30-Mar-2024 under an English
// locale.
QString tanggal_panjang(const QDate& d) { return QLocale().toString(d, QStringLiteral("dd-MMM-yyyy")); }

// The tax column: two headings, the field and its total.
const char* const kKolomPajak[] = {"Label13", "Label14", "Text8", "Function3"};

// Finds its items by name, so the names used here must match those given in layout_posting1. It
// expects a freshly built layout: the average branch hides the start date line and no branch shows
// it again.
void pasang(Layout& l, const SetelanBunga& s, const QDate& hari_ini, const std::optional<QDate>& reset) {
    l.set_teks(QStringLiteral("Label11"), tanggal_panjang(hari_ini));
    // For the average method the recap has no start date to show, so the whole "Dari tanggal" line
    // goes, and the column headed "Saldo Minimum" is renamed.
    if (s.rata) {
        l.set_teks(QStringLiteral("Label9"), QStringLiteral("Saldo rata - rata"));
        l.set_teks(QStringLiteral("Label4"), QStringLiteral("Jasa sebelumnya"));
        for (const char* n : {"Label17", "Label18", "Label19"}) l.set_tampil(QString::fromLatin1(n), false);
    } else {
        // A missing or invalid reset date prints as blank, while its caption stays on the page.
        l.set_teks(QStringLiteral("Label19"), reset && reset->isValid() ? tanggal_panjang(*reset) : QString());
    }
    // Sets the heading, the field and the total together, so the tax column cannot appear without
    // its sum.
    for (const char* n : kKolomPajak) l.set_tampil(QString::fromLatin1(n), s.pajak);
    l.set_teks(QStringLiteral("Label14"), s.namapajak);
}

// The registered entry prints the rows it is handed ("baris": kode, nama,
// tabungan, batas_kredit, bunga, jhari, bunga2, pajak, Saldo) with the
// switches "rata" and "pajak".
Data data_parameter(db::Connection&, const Parameter& p) {
    // These names are what the detail fields of the layout bind to, and their order is the order
    // of the values in a row. Renaming or moving one means changing the layout or the callers'
    // rows as well.
    Data d({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tabungan"), QStringLiteral("batas_kredit"),
            QStringLiteral("bunga"), QStringLiteral("jhari"), QStringLiteral("bunga2"), QStringLiteral("pajak"),
            QStringLiteral("Saldo")});
    // Values are taken by position. Without "baris" the list is empty and the report has no rows.
    for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
    return d;
}

// An absent switch reads as false and an absent name as empty text, which gives the
// minimum-balance page without a tax column.
SetelanBunga setelan_parameter(const Parameter& p) {
    SetelanBunga s;
    s.rata = p.value(QStringLiteral("rata")).toBool();
    s.pajak = p.value(QStringLiteral("pajak")).toBool();
    s.namapajak = p.value(QStringLiteral("namapajak")).toString();
    return s;
}

}  // namespace

// Items are placed by left edge, top, width and height on a page 9900 wide. The columns run from
// 72 to 9890, each starting just after the last: "Jasa" ends at 6760 + 1000 = 7760 and the tax
// column starts at 7830. Widening one means shifting those to its right in the heading, detail and
// total bands.
Layout layout_posting1() {
    Layout l(QStringLiteral("Perhitungan Bunga Simpanan"));
    l.kepala_laporan().setTinggi(480).label("Label1", {72, 72, 6000, 360}, QStringLiteral("Perhitungan Jasa Simpanan"))
        .font(15.75)
        .bold();

    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(1300);
    ph.garis("Line1", {0, 0, 9900, 0});
    ph.label("Label5", {72, 96, 1300, 225}, QStringLiteral("Metode "));
    ph.label("Label6", {1400, 96, 120, 225}, QStringLiteral(":"));
    ph.label("Label9", {1560, 96, 2400, 225}, QStringLiteral("Saldo Minimum"));
    ph.label("Label10", {72, 336, 1300, 225}, QStringLiteral("Tanggal  Posting"));
    ph.label("Label12", {1400, 336, 120, 225}, QStringLiteral(":"));
    ph.label("Label11", {1560, 336, 2400, 225});
    ph.label("Label17", {72, 576, 1300, 225}, QStringLiteral("Dari tanggal"));
    ph.label("Label18", {1400, 576, 120, 225}, QStringLiteral(":"));
    ph.label("Label19", {1560, 576, 2400, 225});
    ph.label("Label22", {7900, 96, 870, 225}, QStringLiteral("Halaman :"));
    ph.label("Label20", {8770, 96, 375, 225}, QStringLiteral("%p"), Rata::Tengah);
    ph.label("Label23", {9145, 96, 360, 225}, QStringLiteral("dari"), Rata::Kanan);
    ph.label("Label21", {9505, 96, 375, 225}, QStringLiteral("%P"), Rata::Tengah);
    // The tax heading stands over its name.
    ph.label("Label13", {7830, 800, 900, 225}, QStringLiteral("Potongan"), Rata::Kanan).bold();
    const struct {
        const char *label, *judul;
        int x, lebar;
        Rata rata;
    } judul[] = {{"Label2", "No. Rekening", 72, 1100, Rata::Kiri},     {"Label3", "Nama", 1240, 1860, Rata::Kiri},
                 {"Label7", "Saldo Awal", 3170, 1150, Rata::Kanan},     {"Label4", "Saldo Minimum", 4390, 1100, Rata::Kanan},
                 {"Label8", "Suku Jasa", 5560, 560, Rata::Tengah},      {"Label15", "Jml Hari", 6190, 500, Rata::Tengah},
                 {"Label16", "Jasa", 6760, 1000, Rata::Kanan},          {"Label24", "Saldo Akhir", 8740, 1150, Rata::Kanan}};
    // A heading of two words over a narrow column takes two lines, ending where the others stand.
    for (const auto& j : judul) {
        // Of these widths just 560 ("Suku Jasa") and 500 ("Jml Hari") fall under 600. Their taller
        // box ends at 810 + 455 = 1265, the same foot as 1040 + 225 for the one-line headings.
        const bool dua_baris = j.lebar < 600;
        ph.label(QString::fromLatin1(j.label), {j.x, dua_baris ? 810 : 1040, j.lebar, dua_baris ? 455 : 225},
                 QString::fromLatin1(j.judul), j.rata)
            .bold();
    }
    // Left without text because pasang writes the name of the tax here.
    ph.label("Label14", {7830, 1040, 900, 225}, {}, Rata::Kanan).bold();
    ph.garis("Line2", {0, 1290, 9900, 0});

    // The left edges and widths repeat those of the headings above, which keeps the figures under
    // their titles.
    Bagian& d = l.detail();
    d.setTinggi(240);
    d.field("Text1", "kode", {72, 0, 1100, 225});
    d.field("Text2", "nama", {1240, 0, 1860, 225});
    d.field("Text3", "tabungan", {3170, 0, 1150, 225}, kFormatUang, Rata::Kanan);
    d.field("Text4", "batas_kredit", {4390, 0, 1100, 225}, kFormatBulat, Rata::Kanan);
    d.field("Text5", "bunga", {5560, 0, 560, 225}, {}, Rata::Tengah);
    d.field("Text6", "jhari", {6190, 0, 500, 225}, {}, Rata::Tengah);
    d.field("Text7", "bunga2", {6760, 0, 1000, 225}, kFormatUang, Rata::Kanan);
    d.field("Text8", "pajak", {7830, 0, 900, 225}, kFormatUang, Rata::Kanan);
    d.field("Text9", "Saldo", {8740, 0, 1150, 225}, kFormatUang, Rata::Kanan);

    l.kaki_halaman().setTinggi(25);

    Bagian& rf = l.kaki_laporan();
    rf.setTinggi(2205);
    rf.garis("Line3", {0, 0, 9900, 0});
    rf.label("Label25", {5900, 72, 800, 225}, QStringLiteral("Total  :"));
    // The totals reuse the position of their columns, so the sums stand right below the figures
    // they add.
    rf.jumlah("Function1", "bunga2", {6760, 72, 1000, 225});
    rf.jumlah("Function3", "pajak", {7830, 72, 900, 225});
    rf.jumlah("Function2", "Saldo", {8740, 72, 1150, 225});
    tambah_tanda_tangan(rf, {{72, 3300, 6528}, {3000, 3000, 3000}, {3000, 3000, 3000}, 1056, 1920, 225, ttd_rekap()});
    // The tax column starts hidden and pasang decides whether it shows. This has to follow the
    // code that creates the four items, as they are looked up by name.
    for (const char* n : kKolomPajak) l.set_tampil(QString::fromLatin1(n), false);
    return l;
}

Laporan laporan_posting1(const RekapBunga& rekap, const QDate& hari_ini, const std::optional<QDate>& tanggal_reset) {
    Laporan lap(layout_posting1(), rekap.baris);
    pasang(lap.layout(), rekap.setelan, hari_ini, tanggal_reset);
    return lap;
}

void daftar_laporan_posting1() {
    // Default rows for the entry, whose figures agree: 1250000.5 + 15000 - 2250 = 1262750.5, and
    // 300000 + 2083 - 0 = 302083. The rate is text with a decimal comma, so it prints as written.
    QVariantList contoh{QVariantList{"S-0007", "Siti Aminah", 1250000.5, 1000000.0, "1,5", 30, 15000.0, 2250.0, 1262750.5},
                        QVariantList{"S-0012", "Budi O'Neil", 300000.0, 250000.0, "1,25", 20, 2083.0, 0.0, 302083.0}};
    daftar_laporan({QStringLiteral("POSTING1"), layout_posting1, data_parameter,
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        // The reset parameter arrives as a filled optional even when it is absent,
                        // holding an invalid date, which is why pasang tests isValid() too.
                        pasang(l, setelan_parameter(p), p.value(QStringLiteral("tanggal")).toDate(),
                               p.value(QStringLiteral("reset")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("rata"), false},
                     {QStringLiteral("pajak"), true},
                     {QStringLiteral("namapajak"), QStringLiteral("PPh Pasal 4")},
                     {QStringLiteral("tanggal"), QDate(2024, 3, 30)},
                     {QStringLiteral("reset"), QDate(2024, 3, 1)}}});
}

}  // namespace posting
