/*
 * Lays out and registers the printed list of interest on time deposits. layout_postingd() draws
 * the page with the tax column hidden, and pasang() then fills in the date and shows or hides that
 * column. Two routes lead there: laporan_postingd() joins the layout to the rows of a
 * recapitulation, while the registered entry gets rows and settings as parameters and builds its
 * data in data_parameter(). Both need the same column names, since the detail fields find their
 * values by them.
 */
#include "posting/postingd.h"

#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "posting/bunga_berjangka.h"

#include <QLocale>

namespace posting {

using namespace ledger::report;

namespace {

// The tax column: two headings, the field and its total.
const char* const kKolomPajak[] = {"Label24", "Label25", "Text9", "Function3"};

// Visibility is set in both directions, so the result does not depend on the layout's earlier
// state. Without tax the name is left alone, as Label25 is hidden then.
void pasang(Layout& l, bool pajak, const QString& nama_pajak, const QDate& hari_ini) {
    l.set_teks(QStringLiteral("Label11"), QLocale().toString(hari_ini, QStringLiteral("dd-MMM-yyyy")));
    for (const char* n : kKolomPajak) l.set_tampil(QString::fromLatin1(n), pajak);
    if (pajak) l.set_teks(QStringLiteral("Label25"), nama_pajak);
}

// The registered entry prints the rows it is handed ("baris": kode, nama,
// tgl_registrasi, batas_kredit, bunga, bunga2, email, pajak) with the switch
// "pajak" and the tax's name "namapajak".
Data data_parameter(db::Connection&, const Parameter& p) {
    // Rows are taken by position: the eight values of a "baris" row must come in this order, or
    // amounts land under the wrong heading.
    Data d({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("tgl_registrasi"),
            QStringLiteral("batas_kredit"), QStringLiteral("bunga"), QStringLiteral("bunga2"), QStringLiteral("email"),
            QStringLiteral("pajak")});
    for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
    return d;
}

}  // namespace

Layout layout_postingd() {
    Layout l(QStringLiteral("Posting Bunga Simpanan Berjangka"));
    l.kepala_laporan().setTinggi(480).label("Label9H", {72, 72, 7000, 360}, QStringLiteral("POSTING JASA SIMPANAN BERJANGKA"))
        .font(15.75)
        .bold();

    // Rectangles are x, y, width, height. The page counter is packed edge to edge: 7900 + 870 =
    // 8770, + 375 = 9145, + 360 = 9505, + 375 = 9880, just inside the line of width 9900.
    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(900);
    ph.label("Label10", {72, 96, 900, 225}, QStringLiteral("Tanggal :"));
    ph.label("Label11", {1000, 96, 2400, 225});
    ph.label("Label22", {7900, 96, 870, 225}, QStringLiteral("Halaman :"));
    ph.label("Label20", {8770, 96, 375, 225}, QStringLiteral("%p"), Rata::Tengah);
    ph.label("Label23", {9145, 96, 360, 225}, QStringLiteral("dari"), Rata::Kanan);
    ph.label("Label21", {9505, 96, 375, 225}, QStringLiteral("%P"), Rata::Tengah);
    ph.garis("Line1", {0, 380, 9900, 0});
    // The tax heading stands over its name.
    ph.label("Label24", {8900, 420, 1000, 225}, QStringLiteral("Potongan"), Rata::Kanan).bold();
    // The x and width given here are repeated by the column's field in the detail section, and by
    // its total where it has one. Plafond is at 4360 with width 1400 in all three places, so
    // moving a column means changing them together.
    const struct {
        const char *label, *judul;
        int x, lebar;
        Rata rata;
    } judul[] = {{"Label1H", "No. Rekening", 72, 1100, Rata::Kiri},  {"Label2", "Nama", 1240, 2000, Rata::Kiri},
                 {"Label3", "Tgl. Realisasi", 3300, 1000, Rata::Tengah}, {"Label4", "Plafond", 4360, 1400, Rata::Kanan},
                 {"Label5", "Suku Jasa", 5820, 700, Rata::Tengah},   {"Label7", "Jasa", 6580, 1100, Rata::Kanan},
                 {"Label6", "Rekening Jasa", 7740, 1100, Rata::Kiri}};
    for (const auto& j : judul)
        ph.label(QString::fromLatin1(j.label), {j.x, 660, j.lebar, 225}, QString::fromLatin1(j.judul), j.rata).bold();
    ph.label("Label25", {8900, 660, 1000, 225}, QStringLiteral("Potongan"), Rata::Kanan).bold();
    ph.garis("Line2", {0, 890, 9900, 0});

    Bagian& d = l.detail();
    d.setTinggi(240);
    d.field("Text1", "kode", {72, 0, 1100, 225});
    d.field("Text2", "nama", {1240, 0, 2000, 225});
    d.field("Text3", "tgl_registrasi", {3300, 0, 1000, 225}, {}, Rata::Tengah);
    d.field("Text4", "batas_kredit", {4360, 0, 1400, 225}, kFormatUang, Rata::Kanan);
    // The rate, as against the amount in bunga2: in the second sample row 1000000 at 6 percent is
    // 60000 a year, and a twelfth of that is its 5000.
    d.field("Text5", "bunga", {5820, 0, 700, 225}, kFormatUang, Rata::Tengah);
    d.field("Text7", "bunga2", {6580, 0, 1100, 225}, kFormatUang, Rata::Kanan);
    // Despite its name this column stands under "Rekening Jasa", and the samples carry account
    // numbers such as S-0007 in it.
    d.field("Text6", "email", {7740, 0, 1100, 225});
    d.field("Text9", "pajak", {8900, 0, 1000, 225}, kFormatUang, Rata::Kanan);

    l.kaki_halaman().setTinggi(25);

    Bagian& rf = l.kaki_laporan();
    rf.setTinggi(2205);
    rf.garis("Line3", {0, 0, 9900, 0});
    rf.label("Label8", {3300, 72, 1000, 225}, QStringLiteral("Total :"));
    rf.jumlah("Function2", "batas_kredit", {4360, 72, 1400, 225});
    rf.jumlah("Function1", "bunga2", {6580, 72, 1100, 225});
    rf.jumlah("Function3", "pajak", {8900, 72, 1000, 225});
    tambah_tanda_tangan(rf, {{72, 3300, 6528}, {3000, 3000, 3000}, {3000, 3000, 3000}, 1056, 1920, 225,
                             QStringLiteral("( )")});
    // Runs after Function3 is added in the report footer, as the four items are looked up by name.
    // A layout that does not pass through pasang() keeps the tax column hidden.
    for (const char* n : kKolomPajak) l.set_tampil(QString::fromLatin1(n), false);
    return l;
}

Laporan laporan_postingd(const RekapBerjangka& rekap, const QDate& hari_ini) {
    Laporan lap(layout_postingd(), rekap.baris);
    pasang(lap.layout(), rekap.setelan.pajak, rekap.setelan.namapajak, hari_ini);
    return lap;
}

void daftar_laporan_postingd() {
    // Sample rows in the column order of data_parameter(). The first carries a tax of 11666.6,
    // which is 20 percent of 58333; the second has none.
    QVariantList contoh{
        QVariantList{"D-0003", "Siti Aminah", "31-Jan-24", 10000000.0, 7.0, 58333.0, "S-0007", 11666.6},
        QVariantList{"D-0010", "Budi O'Neil", "01-Feb-24", 1000000.0, 6.0, 5000.0, "S-0012", 0.0}};
    daftar_laporan({QStringLiteral("POSTINGD"), layout_postingd, data_parameter,
                    [](Layout& l, db::Connection&, const Parameter& p) {
                        pasang(l, p.value(QStringLiteral("pajak")).toBool(),
                               p.value(QStringLiteral("namapajak")).toString(),
                               p.value(QStringLiteral("tanggal")).toDate());
                    },
                    {{QStringLiteral("baris"), contoh},
                     {QStringLiteral("pajak"), true},
                     {QStringLiteral("namapajak"), QStringLiteral("PPh Final")},
                     {QStringLiteral("tanggal"), QDate(2024, 5, 1)}}});
}

}  // namespace posting
