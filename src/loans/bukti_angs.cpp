/*
 * Defines the report Bukti_angs in three parts: the layout with its fixed controls and bound
 * columns, the reading of the rows, and the step that fills in the captions known only at run
 * time. A caller's choices travel between them as a Parameter map whose keys are mostly control
 * names. Without rows, laporan_bukti_angs asks for the report by its registered name, so
 * daftar_laporan_bukti_angs has to run first. With rows given, it joins layout and rows itself and
 * needs no registration.
 */
#include "loans/bukti_angs.h"

#include "core/clock.h"
#include "core/setelan.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/slip_pinjaman.h"
#include "ui/tanggal.h"

#include <vector>

namespace loans {

namespace {

// Caption, colon and amount of one printed line. They are switched together, or a lone colon or
// figure would be left on the receipt.
const QString kKontrolDibulatkan[] = {QStringLiteral("Label31"), QStringLiteral("Label32"), QStringLiteral("Text10")};

// logo, name, "Badan Hukum" and address
const ledger::report::Kop kKop{
    QStringLiteral("Image2"), QStringLiteral("Label22"), QStringLiteral("Label23"), QStringLiteral("Label24"), {}, {}};

// The parameters play no part: what prints depends on the rows written beforehand. Writer and
// reader share kolom_bukti_angs, which keeps the cells matched.
ledger::report::Data baris_bukti(db::Connection& conn, const ledger::report::Parameter&) {
    return ledger::report::TempReport(conn, kolom_bukti_angs()).baca();
}

void pasang_bukti(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    // Must come before the logo switch below, which narrows the visibility this call leaves
    // behind.
    pasang_kop(l, conn, kKop);
    // The logo shows only where the cooperative wants it, and has one.
    Kontrol& logo = l.kontrol(QStringLiteral("Image2"));
    const QVariant saklar = p.value(QStringLiteral("logo"));
    // The switch can hide the logo but never force it to show: if tampil is already false, the
    // setting is not even read. A logo value from the caller wins over the stored setting, which
    // is read only when the key is absent.
    logo.tampil = logo.tampil && (saklar.isValid() ? saklar.toBool() : core::saklar(conn, QStringLiteral("logo")));
    l.set_teks("Label21", ui::tanggal_panjang(core::hari_ini()));
    l.set_teks("Label27", ttd_pengurus(conn, QStringLiteral("Bendahara")));
    // Each key is also the name of the control it changes. An absent key keeps the layout's own
    // caption, while an empty string counts as given and blanks it.
    for (const char* nama : {"Label25", "Label7", "Label9"})
        if (const QVariant v = p.value(QString::fromLatin1(nama)); v.isValid()) l.set_teks(QString::fromLatin1(nama), v.toString());
    const bool bulat = p.value(QStringLiteral("dibulatkan"), true).toBool();
    for (const QString& nama : kKontrolDibulatkan) l.set_tampil(nama, bulat);
}

// An unset optional is left out of the map, not stored as false, so pasang_bukti can tell the
// cases apart: logo = false hides the logo, no logo key means the setting decides.
ledger::report::Parameter parameter_bukti(const TeksBuktiAngs& t) {
    using namespace ledger::report;
    Parameter p{{QStringLiteral("dibulatkan"), t.dibulatkan}};
    if (t.Label25) p.insert(QStringLiteral("Label25"), *t.Label25);
    if (t.Label7) p.insert(QStringLiteral("Label7"), *t.Label7);
    if (t.Label9) p.insert(QStringLiteral("Label9"), *t.Label9);
    if (t.logo) p.insert(QStringLiteral("logo"), *t.logo);
    return p;
}

}  // namespace

// Built on the first call and shared afterwards. Callers fill rows by position, so a change of
// order here moves their values to other cells. There is no n2: the ninth cell is n1 and the tenth
// is n3.
const QStringList& kolom_bukti_angs() {
    static const QStringList k{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
                               QStringLiteral("T5"), QStringLiteral("T6"), QStringLiteral("T7"), QStringLiteral("T8"),
                               QStringLiteral("n1"), QStringLiteral("n3"), QStringLiteral("n4"), QStringLiteral("n5")};
    return k;
}

// Everything that differs per receipt sits in the detail section, which repeats for each row. Its
// height of 5250 leaves 1218 below the closing line at 4032 as a gap before the next receipt.
ledger::report::Layout layout_Bukti_angs() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Bukti Angsuran"));
    l.kepala_laporan().garis("Line1", {144, 0, 8205, 0});
    l.kepala_halaman().garis("Line5", {144, 0, 8205, 0});
    Bagian& d = l.detail();
    d.setTinggi(5250);
    // Starts hidden, so a layout that has not gone through pasang_bukti shows no empty picture
    // frame.
    d.gambar("Image2", {144, 0, 1155, 1155}, {}).tampil = false;
    d.label("Label22", {1440, 0, 6765, 285}, QStringLiteral("Label22")).bold().font(11.25);
    d.label("Label23", {1440, 288, 6765, 225}, QStringLiteral("Label23"));
    d.label("Label24", {1440, 518, 6780, 225}, QStringLiteral("Label24"));
    d.label("Label25", {1440, 748, 6765, 405}, QStringLiteral("Tanda Terima Angsuran"), Rata::Tengah).bold().font(14.25);
    d.garis("Line3", {144, 1152, 8205, 0});
    // The receipt's six lines of two halves, the loan's on the left and the
    // instalment's on the right: each line a table of tambah_tabel, first the
    // captions with their colons, then what they show.
    constexpr int kY = 1152, kBaris = 288;
    const auto baris = [&l](int b, std::vector<Kolom> kolom) {
        tambah_tabel(l, {.kolom = std::move(kolom), .y_detail = kY + b * kBaris});
    };
    // A column with a label and no field is plain text. The name still matters: pasang_bukti finds
    // Label7, Label9, Label21, Label31 and Label32 by it.
    const auto teks = [](const char* nama, const QString& isi, int x, int lebar, Rata rata = Rata::Kiri,
                         int tinggi = 300) {
        return Kolom{.lebar = lebar, .rata = rata, .nama_field = QString::fromLatin1(nama), .x = x, .tinggi = tinggi,
                     .label = isi};
    };
    // One entry per printed line, left half then right half: name and text of the caption, name of
    // its colon, and the widths of the two. The position in the table is the line number, and the
    // values bound further down rely on it.
    const struct {
        const char *judul, *teks, *titik;
        int lebar_judul, lebar_titik;
    } judul[][2] = {
        {{"Label1", "Tanggal", "Label11", 720, 135}, {"Label28", "Jangka Waktu", "Label29", 1290, 135}},
        {{"Label2", "Kode Pinjaman", "Label12", 1305, 135}, {"Label7", "Angsuran Ke", "Label15", 1290, 135}},
        {{"Label3", "Nama", "Label13", 1305, 135}, {"Label4", "Pokok", "Label18", 1290, 135}},
        {{"Label10", "Sektor", "Label14", 1290, 135}, {"Label5", "Jasa", "Label19", 1290, 135}},
        {{"Label9", "Tgl Realisasi", "Label16", 1290, 135}, {"Label6", "Total Angsuran", "Label20", 1290, 150}},
        {{"Label8", "Realisasi", "Label17", 1290, 135}, {"Label31", "Dibulatkan", "Label32", 1290, 150}},
    };
    // The count is written apart from the table. A seventh line would need it raised, and Line4 at
    // 2880, which is 1152 + 6 * 288, moved down with all that follows.
    for (int b = 0; b < 6; ++b) {
        const auto &kiri = judul[b][0], &kanan = judul[b][1];
        baris(b, {teks(kiri.judul, QString::fromLatin1(kiri.teks), 288, kiri.lebar_judul),
                  teks(kiri.titik, QStringLiteral(":"), 1584, kiri.lebar_titik, Rata::Tengah),
                  teks(kanan.judul, QString::fromLatin1(kanan.teks), 5472, kanan.lebar_judul),
                  teks(kanan.titik, QStringLiteral(":"), 6768, kanan.lebar_titik, Rata::Tengah)});
    }
    // The text of Label21 holds the place until pasang_bukti writes the print date over it.
    // Label30 is not changed later and prints as it stands, to the right of the term.
    baris(0, {teks("Label21", QStringLiteral("Tanggal   :"), 1728, 1800, Rata::Kiri, 225),
              teks("Label30", QStringLiteral("X"), 7488, 285)});
    // The texts on the left; the amounts (right-aligned, with cents) on the
    // right, the term and the instalment's number centred.
    const QString uang = QString::fromLatin1(kFormatUang);
    // Right alignment also selects the money format. T5 gets it although it is a T column, and
    // realigning a field would change how its value is printed.
    const auto isi = [&uang](const char* nama, const char* kolom, int x, int lebar, Rata rata) {
        return Kolom{.field = QString::fromLatin1(kolom), .format = rata == Rata::Kanan ? uang : QString(),
                     .lebar = lebar, .rata = rata, .nama_field = QString::fromLatin1(nama), .x = x};
    };
    // Control and column numbers do not run together: Text2 shows T6 and Text3 shows n5. Match
    // them by the caption on the same line, not by number.
    baris(0, {isi("Text2", "T6", 7056, 285, Rata::Tengah)});
    baris(1, {isi("Text1", "T1", 1728, 3456, Rata::Kiri), isi("Text12", "T8", 7056, 285, Rata::Tengah)});
    baris(2, {isi("Text9", "T2", 1728, 3456, Rata::Kiri), isi("Text6", "n3", 6912, 1440, Rata::Kanan)});
    baris(3, {isi("Text5", "T3", 1728, 3456, Rata::Kiri), isi("Text7", "n4", 6912, 1440, Rata::Kanan)});
    baris(4, {isi("Text8", "T4", 1728, 1575, Rata::Kiri), isi("Text3", "n5", 6912, 1440, Rata::Kanan)});
    baris(5, {isi("Text4", "T5", 1728, 1590, Rata::Kanan), isi("Text10", "n1", 6912, 1440, Rata::Kanan)});
    d.garis("Line4", {144, 2880, 8205, 0});
    d.label("Label33", {288, 2950, 1290, 300}, QStringLiteral("Terbilang "));
    d.label("Label34", {1584, 3024, 150, 300}, QStringLiteral(":"), Rata::Tengah);
    d.field("Text11", "T7", {1728, 2950, 6630, 225});
    d.label("Label26", {5760, 3168, 2595, 285}, QStringLiteral("Bendahara,"), Rata::Tengah);
    // Blank brackets as a placeholder, replaced by the treasurer's entry in pasang_bukti.
    d.label("Label27", {5760, 3744, 2595, 285}, QLatin1Char('(') + QString(43, QLatin1Char(' ')) + QLatin1Char(')'),
            Rata::Tengah);
    d.garis("Line2", {144, 4032, 8205, 0});
    return l;
}

ledger::report::Laporan laporan_bukti_angs(db::Connection& conn, const TeksBuktiAngs& teks) {
    using namespace ledger::report;
    return buat_laporan(QStringLiteral("Bukti_angs"), conn, parameter_bukti(teks));
}

// Does not read temp_report: baris is moved into the report. The captions are set on lap.layout(),
// the report's own layout, so this must follow its construction.
ledger::report::Laporan laporan_bukti_angs(db::Connection& conn, ledger::report::Data baris,
                                           const TeksBuktiAngs& teks) {
    using namespace ledger::report;
    Laporan lap(layout_Bukti_angs(), std::move(baris));
    pasang_bukti(lap.layout(), conn, parameter_bukti(teks));
    return lap;
}

void daftar_laporan_bukti_angs() {
    using namespace ledger::report;
    // An empty TeksBuktiAngs gives a map with dibulatkan = true alone, so the registered defaults
    // keep the standard captions and let the setting decide on the logo.
    daftar_laporan({QStringLiteral("Bukti_angs"), layout_Bukti_angs, baris_bukti, pasang_bukti, parameter_bukti({})});
}

}  // namespace loans
