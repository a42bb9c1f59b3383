// What the instalment windows print and export before the run: the recap
// POSTANG over its two-decimal lines, the receipts, the workbook, and the
// posting stage a recap opens.
#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "loans/angsuran_test.h"
#include "loans/bayar_angsuran_form.h"
#include "loans/rekap_angsuran.h"
#include "savings/pratinjau.h"
#include "support/rekening.h"
#include "support/xlsx.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace rekap_angsuran_test {
namespace {

using namespace loans;
using ledger::report::Rekaman;

// Returns the texts of the elements called nama, page by page in recorded order. A name that
// appears nowhere gives an empty list, which is how the tests below check that something is not
// printed; a repeated name gives one entry per occurrence, so the size counts lines or receipts.
QStringList semua(const Rekaman& r, const QString& nama) {
    QStringList out;
    for (const auto& h : r.halaman)
        for (const auto& b : h)
            if (b.nama == nama) out << b.teks;
    return out;
}

// Builds a list line the way the tests need it: angsuran is the plain sum, and dibulatkan comes
// from dibulatkan_angsuran rather than a typed figure. Both are worked out once here, so changing
// pokok or jasa on the result afterwards leaves them as they were.
BarisAngsuran baris(const QString& kode, double pokok, double jasa, double realisasi = 100000, double waktu = 3,
                    double ke = 1, double persen = 1.5) {
    BarisAngsuran b;
    b.kode = kode;
    b.nama = QStringLiteral("Nama ") + kode;
    b.pokok = pokok;
    b.jasa = jasa;
    b.angsuran = pokok + jasa;
    b.dibulatkan = dibulatkan_angsuran(pokok + jasa);
    b.realisasi = realisasi;
    b.waktu = waktu;
    b.ke = ke;
    b.persen = persen;
    return b;
}

// Fixture for the printed output: it fixes the cooperative and officer rows that the headings and
// signatures are compared with, and adds helpers to store loans and count the print rows in
// temp_report.
class RekapAngsuranTest : public test::AngsuranTest {
protected:
    // The base set-up runs first, then both tables are emptied so that exactly one cooperative and
    // two officers exist. Ketua is there beside Bendahara so that a receipt picking the wrong
    // officer would print Ani instead of Dewi Lestari.
    void SetUp() override {
        AngsuranTest::SetUp();
        conn().execute("DELETE FROM perusahaan");
        conn().execute("DELETE FROM pengurus");
        conn().execute("INSERT INTO perusahaan (kode, nama, alamat, email) VALUES "
                       "('01', 'KSP Maju Bersama', 'Jl. Kenanga 7', 'BH 12/2001')");
        conn().execute("INSERT INTO pengurus (Jabatan, nama) VALUES ('Ketua', 'Ani'), ('Bendahara', 'Dewi Lestari')");
    }
    const BentukAngsuran& flat() { return bentuk_angsuran(MetodeAngsuran::Flat); }
    const BentukAngsuran& anuitas() { return bentuk_angsuran(MetodeAngsuran::Anuitas); }
    // Stores a loan under kode for the receipts and the window to read. P goes to batas_kredit and
    // tbunga is the interest as billed; ke 4, DAGANG and 2023-11-20 are fixed because the expected
    // texts rely on them. status4 starts as "y", so a stored untick shows up as a change to "n".
    void pin(const char* kode, const char* metode, double P, double waktu, double pinjaman, double tbunga) {
        test::Pinjaman(conn(), kode)
            .status2("a")
            .nama(QStringLiteral("Nama ") + kode)
            .set("keterangan", metode)
            .set("batas_kredit", P)
            .set("bunga", 1.5)
            .set("waktu", waktu)
            .set("pinjaman", pinjaman)
            .set("totalbunga", 0.0)
            .set("tbunga", tbunga)
            .set("ke", 4)
            .set("kontak", "DAGANG")
            .set("tgl_registrasi", "2023-11-20")
            .set("status4", "y")
            .simpan();
    }
    // Counts the print rows of user 01 that carry the window's tag in T15; rows of another user or
    // another window are left out.
    int baris_user(const char* tanda) {
        return conn()
            .scalar("SELECT count(*) FROM temp_report WHERE user_id = '01' AND T15 = ?", {QString::fromLatin1(tanda)})
            .toInt();
    }
};

// Seventy loans of 100,000 over three instalments: each line shows its
// principal to the cent and the total sums the lines as printed.
TEST_F(RekapAngsuranTest, PostangGoldenGenapAndGanjilOverTwoPages) {
    SetAngsuran s;
    s.uraian = QStringLiteral("KMK - DAGANG");
    // Amounts that do not end at the cent: 33,333.333... principal and 333.333... interest. i % 3
    // + 1 makes the instalment number run 1, 2, 3 and start again, and seventy lines are enough to
    // force a second page.
    for (int i = 0; i < 70; ++i) s.baris.push_back(baris(QStringLiteral("F%1").arg(i, 3, 10, QChar('0')), 100000.0 / 3,
                                                         1000.0 / 3, 100000, 3, i % 3 + 1));
    struct {
        const char* pembulatan;
        const char *jendela, *judul, *baris, *total, *golden;
    } kasus[] = {{"genap", "Posting Angsuran Dengan Pembulatan", "Total Angsuran Pembulatan", "33.700,00",
                  "2.359.000,00", "posting/POSTANG_genap.txt"},
                 {"ganjil", "Posting Angsuran", "Total Angsuran", "33.666,67", "2.356.666,90",
                  "posting/POSTANG_ganjil.txt"}};
    // The same set is printed under both rounding choices. The choice changes the window caption,
    // the title, the last column and its total, while principal and interest must come out the
    // same.
    for (const auto& k : kasus) {
        auto lap = rekap_angsuran(conn(), flat(), s, QString::fromLatin1(k.pembulatan), kTanggal);
        ASSERT_TRUE(lap);
        EXPECT_EQ(lap->layout().caption, k.jendela);
        const Rekaman r = lap->rekam();
        // An assertion that stops the test, because page index 1 is read below and must exist.
        ASSERT_EQ(r.halaman.size(), 2u) << k.pembulatan;
        EXPECT_EQ(r.teks(1, "Label12"), k.judul);
        EXPECT_EQ(r.teks(0, "labeljudul"), "Angsuran Pinjaman FLAT");
        EXPECT_EQ(r.teks(0, "labelkoperasi"), "KSP Maju Bersama");
        EXPECT_EQ(r.teks(0, "Label9"), "15-Mar-2024");
        EXPECT_EQ(r.teks(0, "Label14"), "KMK - DAGANG");
        EXPECT_EQ(r.teks(1, "Label21"), "2");
        EXPECT_EQ(semua(r, "Text6").first(), "33.333,33");
        EXPECT_EQ(semua(r, "Text8").first(), k.baris);
        EXPECT_EQ(semua(r, "Text9").mid(0, 3), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(semua(r, "Text3").first(), "3");
        EXPECT_EQ(r.teks(1, "Function2"), "2.333.333,10");  // 70 x 33,333.33, not 2,333,333.33
        // 70 x 333.33 = 23,333.10, again the sum of the printed cents.
        EXPECT_EQ(r.teks(1, "Function1"), "23.333,10");
        // The third total sums its own column: 70 x 33,700 = 2,359,000 rounded, or 70 x 33,666.67
        // = 2,356,666.90 unrounded. It is not the other two totals added up, which would give
        // 2,356,666.20, because a line's total is brought to the cent from the full sum and not
        // from its two printed parts.
        EXPECT_EQ(r.teks(1, "Function3"), k.total);
        // A list of exactly one entry: the signature label is printed once over the two pages, not
        // once per page.
        EXPECT_EQ(semua(r, "labelsiapttd"), QStringList{ledger::report::ttd_rekap()});
        // Compares the whole recording with the stored listing, so a change to an element not
        // checked above also fails here.
        test::cocok_golden(QString::fromLatin1(k.golden), r.daftar());
    }
}

// Checks the boundary of what a recap may delete in temp_report, a table shared between users and
// windows: rows of the same user and the same tag go, the others stay.
TEST_F(RekapAngsuranTest, RecapRowsReplaceOnlyThisWindowsPrint) {
    // Two rows that must survive: one of the same user without a tag, and one of another user. The
    // next insert adds a third, of the same user but tagged for the annuity window.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('01', 'kerja'), ('02', 'lain')");
    conn().execute("INSERT INTO temp_report (user_id, T1, T15) VALUES ('01', 'anuitas', 'POAnui')");
    SetAngsuran s;
    s.baris = {baris("A", 149950.0, 0.40), baris("B", 1, 0), baris("C", 1199.60, 0)};
    // Printed twice on purpose. If the second call added to the first, the count for POFlat below
    // would be 6 instead of 3.
    tulis_rekap_angsuran(conn(), flat(), s, QStringLiteral("ganjil"));
    const ledger::report::Data d = tulis_rekap_angsuran(conn(), flat(), s, QStringLiteral("genap"));
    ASSERT_EQ(d.baris(), 3);
    const int n1 = d.indeks("n1");
    // 149,950.40 up to 150,000; 1 rounded too; 1,199.60 rounds to a whole hundred and stays.
    EXPECT_DOUBLE_EQ(d.nilai(0, n1).toDouble(), 150000);
    EXPECT_DOUBLE_EQ(d.nilai(1, n1).toDouble(), 100);
    EXPECT_DOUBLE_EQ(d.nilai(2, n1).toDouble(), 1199.60);
    EXPECT_EQ(d.nilai(0, d.indeks("T3")).toString(), "3");
    EXPECT_EQ(baris_user("POFlat"), 3);
    EXPECT_EQ(baris_user("POAnui"), 1);
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM temp_report WHERE T1 IN ('kerja', 'lain')").toInt(), 2);
    // Comparing with 0 and '' also proves that c1 and T4 are filled in, since a NULL would match
    // neither and the count would fall below 3.
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM temp_report WHERE T15 = 'POFlat' AND c1 = 0 AND T4 = ''").toInt(), 3);

    // Nothing ticked: the previous print goes, no report.
    EXPECT_FALSE(rekap_angsuran(conn(), flat(), SetAngsuran{}, QStringLiteral("genap"), kTanggal));
    // The empty set still reaches the delete: the three rows written above are gone although no
    // report was returned.
    EXPECT_EQ(baris_user("POFlat"), 0);
    // No cooperative row: the recap fails.
    conn().execute("DELETE FROM perusahaan");
    EXPECT_THROW(rekap_angsuran(conn(), flat(), s, QStringLiteral("genap"), kTanggal), std::runtime_error);
}

// Receipts combine the list line with the stored loan, the cooperative row and the treasurer. The
// test first checks them complete, then takes away the logo, the treasurer and the rounded line,
// and ends with the empty set and the missing cooperative.
TEST_F(RekapAngsuranTest, ReceiptsLabelsLogoTreasurerAndRoundedLine) {
    pin("F1", "f", 1800000, 12, 1800000, 0);
    pin("F2", "f", 12, 12, 1, 0);
    pin("N1", "an", 12, 12, 1, 0);
    // Writes a real image where the program looks for its logo, so that a missing Image2 later can
    // only come from the flag passed in and not from a missing file.
    QImage gambar(16, 16, QImage::Format_RGB32);
    gambar.fill(Qt::darkGreen);
    ASSERT_TRUE(gambar.save(QDir(core::folder_program()).filePath("logo.png")));
    core::simpan_saklar(conn(), "logo", false);  // the window's reading decides, not the switch now

    SetAngsuran s;
    s.baris = {baris("F1", 149950.0, 0.40, 1800000, 12, 4), baris("F2", 1, 0, 12, 12, 4)};
    const Rekaman r = bukti_angsuran(conn(), flat(), s, true, QStringLiteral("genap")).rekam();
    EXPECT_EQ(semua(r, "Text1"), (QStringList{"F1", "F2"}));
    // The contact and the registration date are not set on the list lines; they match what pin
    // stored, so the loans must exist before the receipts are built.
    EXPECT_EQ(semua(r, "Text5"), (QStringList{"DAGANG", "DAGANG"}));
    EXPECT_EQ(semua(r, "Text8"), (QStringList{"20/11/2023", "20/11/2023"}));
    EXPECT_EQ(semua(r, "Text4").first(), "1.800.000,00");
    EXPECT_EQ(semua(r, "Text12").first(), "4");
    EXPECT_EQ(semua(r, "Text3").first(), "149.950,40");
    // Flat: an instalment of exactly 1 stays 1 and reads one rupiah.
    EXPECT_EQ(semua(r, "Text10"), (QStringList{"150.000,00", "1,00"}));
    EXPECT_EQ(semua(r, "Text11"), (QStringList{"# Seratus Lima Puluh Ribu Rupiah #", "# Satu Rupiah #"}));
    EXPECT_EQ(semua(r, "Label21"), QStringList(2, "15-Mar-2024"));
    EXPECT_EQ(semua(r, "Label22"), QStringList(2, "KSP Maju Bersama"));
    EXPECT_EQ(semua(r, "Label23"), QStringList(2, "BH 12/2001"));
    EXPECT_EQ(semua(r, "Label24"), QStringList(2, "Jl. Kenanga 7"));
    EXPECT_EQ(semua(r, "Label27"), QStringList(2, "( Dewi Lestari )"));
    EXPECT_EQ(semua(r, "Image2").size(), 2);

    // "ganjil", logo off, no treasurer: the rounded line hidden, the words still the rounded amount.
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Bendahara'");
    const Rekaman g = bukti_angsuran(conn(), flat(), s, false, QStringLiteral("ganjil")).rekam();
    // The two labels and the amount of the rounded line disappear together, and with the flag
    // false the logo does too, although logo.png is still on disk.
    for (const char* nama : {"Label31", "Label32", "Text10", "Image2"}) EXPECT_TRUE(semua(g, nama).isEmpty()) << nama;
    EXPECT_EQ(semua(g, "Text11").first(), "# Seratus Lima Puluh Ribu Rupiah #");
    // Without a treasurer the label is an empty text on both receipts, not a pair of empty
    // brackets.
    EXPECT_EQ(semua(g, "Label27"), QStringList(2, ""));
    // Not yet chosen: the line shows.
    EXPECT_EQ(semua(bukti_angsuran(conn(), flat(), s, false, QString()).rekam(), "Text10").size(), 2);

    // Annuity: 1 is rounded like every instalment.
    SetAngsuran a;
    a.baris = {baris("N1", 1, 0, 12, 12, 4)};
    const Rekaman ra = bukti_angsuran(conn(), anuitas(), a, false, QStringLiteral("genap")).rekam();
    EXPECT_EQ(semua(ra, "Text10"), QStringList{"100,00"});
    EXPECT_EQ(semua(ra, "Text11"), QStringList{"# Seratus Rupiah #"});

    // An empty set: no receipt; no cooperative row: a failure.
    EXPECT_EQ(bukti_angsuran(conn(), flat(), SetAngsuran{}, false, QStringLiteral("genap")).data().baris(), 0);
    conn().execute("DELETE FROM perusahaan");
    EXPECT_THROW(bukti_angsuran(conn(), flat(), s, false, QStringLiteral("genap")), std::runtime_error);
}

// Follows a list through sorting and ticking into the workbook: rows come in the list's current
// order, unticked ones are skipped, and a total row follows the last one written.
TEST_F(RekapAngsuranTest, WorkbookTickedRowsInListOrderWithTotals) {
    DaftarAngsuran d(flat());
    d.tambah(baris("009", 1000, 150.5, 12000, 12, 3));  // 1,150.50 -> 1,200
    d.tambah(baris("007", 2000, 350.25, 24000, 12, 3, 2.25));  // 2,350.25 -> 2,400
    d.tambah(baris("008", 500, 0, 6000, 12, 11));
    d.urut(1, false);  // by code, descending: 009, 008, 007
    // The index is the position after sorting, not the order of adding. Position 1 is now 008, so
    // the sort has to come before this call.
    d.centang(1, false);  // 008
    const QString path = QDir(dir_.path()).filePath("angsuran.xlsx");
    ledger::report::tulis_workbook(path, lembar_angsuran(d, total_ekspor(flat(), d)));
    const test::LembarXlsx x = test::baca_xlsx(path);
    const QStringList judul{"No. Pinjaman", "Nama", "Realisasi", "Jangka Waktu", "Suku Jasa", "Angsuran Pokok",
                            "Angsuran Jasa", "Total Angsuran", "Total Angsuran (Pembulatan)"};
    // Expected column widths in the order of the headings; they are compared with a tolerance of 1
    // because the stored width need not be exactly the one asked for.
    const double lebar[] = {15, 30, 15, 12.57, 8.57, 15, 15, 26.57, 26.57};
    for (int c = 0; c < 9; ++c) {
        const QString kol(QChar('A' + c));
        EXPECT_EQ(x.sel.at(kol + "1").isi, judul[c]);
        EXPECT_NEAR(x.lebar.at(c + 1), lebar[c], 1) << c;
    }
    EXPECT_EQ(x.sel.at("A2").isi, "009");
    EXPECT_EQ(x.sel.at("A3").isi, "007");
    // The code must be a text cell, otherwise 009 and 007 would lose their leading zeros.
    EXPECT_FALSE(x.sel.at("A3").angka);
    // Instalment number and term share one cell, so it is text, while the rate, amounts and totals
    // stay numeric and can be calculated with.
    EXPECT_EQ(x.sel.at("D2").isi, "3 / 12");
    EXPECT_FALSE(x.sel.at("D2").angka);
    EXPECT_TRUE(x.sel.at("E3").angka);
    EXPECT_EQ(x.sel.at("E3").isi.toDouble(), 2.25);
    EXPECT_TRUE(x.sel.at("C2").angka);
    EXPECT_EQ(x.sel.at("G2").isi.toDouble(), 150.5);
    // Totals under the last row, of the ticked rows only; nothing in A to E.
    EXPECT_EQ(x.sel.count("A4"), 0u);
    // 1,000 + 2,000. Had the unticked 008 been counted, this would be 3,500.
    EXPECT_EQ(x.sel.at("F4").isi.toDouble(), 3000);
    EXPECT_EQ(x.sel.at("G4").isi.toDouble(), 500.75);
    EXPECT_EQ(x.sel.at("H4").isi.toDouble(), 3500.75);
    // The sum of the rounded lines, 1,200 + 2,400; rounding the total 3,500.75 instead would be a
    // different calculation.
    EXPECT_EQ(x.sel.at("I4").isi.toDouble(), 3600);
    EXPECT_EQ(x.sel.count("A5") + x.sel.count("F5"), 0u);

    // With nothing ticked the total row moves up directly under the headings, to row 2, and holds
    // numeric zeros instead of being left out.
    d.pilih_semua(false);
    ledger::report::tulis_workbook(path, lembar_angsuran(d, total_ekspor(flat(), d)));
    const test::LembarXlsx kosong = test::baca_xlsx(path);
    EXPECT_EQ(kosong.sel.at("F2").isi.toDouble(), 0);
    EXPECT_TRUE(kosong.sel.at("F2").angka);
    EXPECT_EQ(kosong.sel.count("A2") + kosong.sel.count("F3"), 0u);
}

// The effective and no-interest prints: the no-interest recap leaves out the
// rate and interest while its rows keep them; both round an instalment of 1
// on the receipts; only the effective receipts show the rounded line under
// "ganjil"; the no-interest workbook writes 0 as the interest total.
TEST_F(RekapAngsuranTest, EffectiveAndNoInterestRecapReceiptsAndWorkbook) {
    const BentukAngsuran& efektif = bentuk_angsuran(MetodeAngsuran::Efektif);
    const BentukAngsuran& tanpa = bentuk_angsuran(MetodeAngsuran::TanpaBunga);
    SetAngsuran s;
    s.uraian = QStringLiteral("Semua");
    // angsuran and dibulatkan are fixed here with no interest: 83,333.33 becomes 83,400 and 1
    // becomes 100. The interest put on the first line below therefore reaches jasa alone, and the
    // printed totals do not move.
    s.baris = {baris("S1", 83333.33, 0, 1000000, 12, 5, 0), baris("S2", 1, 0, 1200000, 12, 11, 0)};
    s.baris[0].jasa = 12.5;  // a stale interest part the print must not show
    auto lap = rekap_angsuran(conn(), tanpa, s, QStringLiteral("genap"), kTanggal);
    ASSERT_TRUE(lap);
    const Rekaman r = lap->rekam();
    EXPECT_EQ(r.teks(0, "labeljudul"), "Angsuran Pinjaman TANPA BUNGA");
    // Two headings, two line fields and the interest total must be absent altogether, not merely
    // blank.
    for (const char* nama : {"Label5", "Label7", "Text5", "Text7", "Function1"})
        EXPECT_TRUE(semua(r, nama).isEmpty()) << nama;
    EXPECT_EQ(r.teks(0, "Label8"), "Total  :");
    EXPECT_EQ(semua(r, "Text8"), (QStringList{"83.400,00", "100,00"}));
    EXPECT_EQ(lap->data().nilai(0, lap->data().indeks(QStringLiteral("n4"))).toDouble(), 12.5) << "the row still carries the interest";
    test::cocok_golden(QStringLiteral("posting/POSTANG_tanpa_bunga.txt"), r.daftar());
    // The effective recap prints every column.
    const Rekaman re = rekap_angsuran(conn(), efektif, s, QStringLiteral("genap"), kTanggal)->rekam();
    EXPECT_EQ(re.teks(0, "labeljudul"), "Angsuran Pinjaman EFEKTIF");
    EXPECT_EQ(semua(re, "Text7").size(), 2);

    // Receipts under "ganjil": 1 shows as 100 in both; the rounded line only in the effective ones.
    const struct {
        const BentukAngsuran& b;
        bool garis;
    } bukti[] = {{efektif, true}, {tanpa, false}};
    // Both forms print the same two lines, so a difference between the receipts comes from the
    // form alone.
    for (const auto& k : bukti) {
        SCOPED_TRACE(k.b.nama_form.toStdString());
        // The loans are stored anew for each form under the same codes, with that form's method;
        // the earlier ones have to go first.
        conn().execute("DELETE FROM pelanggan");
        for (const char* kode : {"S1", "S2"}) pin(kode, k.b.kode_metode.toLatin1().constData(), 1200000, 12, 1000, 0);
        const Rekaman g = bukti_angsuran(conn(), k.b, s, false, QStringLiteral("ganjil")).rekam();
        // The words use the rounded amount even on the no-interest receipts, where the rounded
        // line itself is hidden.
        EXPECT_EQ(semua(g, "Text11").last(), "# Seratus Rupiah #");
        for (const char* nama : {"Label31", "Label32", "Text10"}) EXPECT_EQ(semua(g, nama).isEmpty(), !k.garis) << nama;
        if (k.garis) EXPECT_EQ(semua(g, "Text10"), (QStringList{"83.400,00", "100,00"}));
    }

    DaftarAngsuran d(tanpa);
    for (const BarisAngsuran& b : s.baris) d.tambah(b);
    const QString path = QDir(dir_.path()).filePath("tanpa.xlsx");
    ledger::report::tulis_workbook(path, lembar_angsuran(d, total_ekspor(tanpa, d)));
    const test::LembarXlsx x = test::baca_xlsx(path);
    EXPECT_EQ(x.sel.at("G1").isi, "Angsuran Jasa");
    EXPECT_EQ(x.sel.at("G2").isi.toDouble(), 12.5) << "a row keeps the list's interest";
    // The zero has to be a written number; a missing cell would make at() throw, and a text 0
    // would fail this check.
    EXPECT_TRUE(x.sel.at("G4").angka);
    EXPECT_EQ(x.sel.at("G4").isi.toDouble(), 0);
    EXPECT_NEAR(x.sel.at("F4").isi.toDouble(), 83334.33, 1e-6);
    // The same list again, still built for the no-interest form. The form handed to total_ekspor
    // decides whether interest is totalled, not the form of the list.
    ledger::report::tulis_workbook(path, lembar_angsuran(d, total_ekspor(efektif, d)));
    EXPECT_EQ(test::baca_xlsx(path).sel.at("G4").isi.toDouble(), 12.5) << "the effective totals carry it";
}

// Adds the instalment window itself to the fixture, driven by clicks and queued prompt answers.
class RekapFormTest : public RekapAngsuranTest {
protected:
    // Previews and windows are closed before the base tears down. The Excel opener is reset as
    // well, because a test may install one that refers to its own local variables, which no longer
    // exist by now.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        ledger::report::set_pembuka_excel(nullptr);
        RekapAngsuranTest::TearDown();
    }
    // Opens the flat window with two listed loans, or returns null if it is not a FormAngsuran.
    // The answers must be queued before the click, in the order the window asks. The lines come to
    // 1,200,000 / 12 + 15,000 = 115,000 for F1 and 100,000 + 18,000 = 118,000 for F2.
    FormAngsuran* tampil() {
        pin("F1", "f", 1200000, 12, 1000000, 15000);
        pin("F2", "f", 1200000, 12, 600000, 18000);
        auto* f = dynamic_cast<FormAngsuran*>(ui::forms().open("POFlat"));
        if (!f) return nullptr;
        f->DTPicker1->setDate(kTanggal);
        prompter_.answer(true);  // rounding
        prompter_.answer(true);  // the interest as billed
        QTest::mouseClick(f->btntampil, Qt::LeftButton);
        return f;
    }
    // True when the window is in the posting stage: Command1, Excel and Command4 are available,
    // while the list and the selection controls are locked so that the set cannot change after its
    // recap.
    static bool tahap_posting(FormAngsuran* f) {
        return f->Command1->isEnabled() && f->btnexcel->isEnabled() && f->Command4->isEnabled() &&
               !f->ListView1->isEnabled() && !f->Frame4->isEnabled() && !f->Check1->isEnabled() &&
               !f->chsektor->isEnabled() && !f->chavalis->isEnabled() && !f->chperiode->isEnabled();
    }
};

// A failed recap must leave the window as it was, ticks in the database included; a recap with
// nothing ticked is not a failure and moves on without a preview or a message.
TEST_F(RekapFormTest, FailedRecapKeepsTheWindowAndStoresNothingThenNothingTickedOpensThePostingStage) {
    FormAngsuran* f = tampil();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->daftar().size(), 2);
    auto* m = f->ListView1->model();
    // Unticks F1 through the model, as a click in the list would. This is the change that a failed
    // recap must not store.
    m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);

    conn().execute("DELETE FROM perusahaan");
    // Both loans are set back to "y", so that an "n" found after the click could only have been
    // written by the recap.
    conn().execute("UPDATE pelanggan SET status4 = 'y'");
    prompter_.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(prompter_.lastText(), QString::fromLatin1(ledger::report::kGagalRekap));
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->ListView1->isEnabled());
    EXPECT_TRUE(f->Frame4->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT status4 FROM pelanggan WHERE kode = 'F1'").toString(), "y") << "tick not stored";
    EXPECT_EQ(baris_user("POFlat"), 0);

    // Receipts fail the same way, with their own text.
    QTest::mouseClick(f->ctk_bukti, Qt::LeftButton);
    EXPECT_EQ(prompter_.lastText(), QString::fromLatin1(ledger::report::kGagal4));
    EXPECT_TRUE(f->ListView1->isEnabled());

    conn().execute("INSERT INTO perusahaan (kode, nama) VALUES ('01', 'KSP Maju Bersama')");
    // F1 is already unticked, and this click clears F2 as well, leaving an empty set.
    f->Check1->click();  // nothing ticked
    prompter_.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_TRUE(tahap_posting(f));
    EXPECT_EQ(f->tahap(), Tahap::Direkap);
    EXPECT_TRUE(f->P1->isHidden());
    // Now that the recap has gone through, the ticks are stored: both loans read "n", where F1
    // still read "y" after the failure.
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM pelanggan WHERE status4 = 'n'").toInt(), 2);
}

// Runs the window in its working order: receipts, recap, a second recap, then the workbook.
// Receipts leave the stage alone and Excel stays disabled until the recap has opened the posting
// stage.
TEST_F(RekapFormTest, RecapPreviewsReceiptsKeepTheStateAndExcelWritesTheTickedRows) {
    FormAngsuran* f = tampil();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->ctk_bukti, Qt::LeftButton);
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Bukti Angsuran"});
    EXPECT_EQ(f->tahap(), Tahap::Didaftar);
    EXPECT_FALSE(f->btnexcel->isEnabled());
    EXPECT_EQ(baris_user("POFlat"), 2);

    QTest::mouseClick(f->Command2, Qt::LeftButton);
    judul.clear();
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Posting Angsuran Dengan Pembulatan"});
    EXPECT_TRUE(tahap_posting(f));
    // Two rows were there before the recap and there are still two after it, so it replaced the
    // earlier print.
    EXPECT_EQ(baris_user("POFlat"), 2);
    // The smaller line is F1 with 115,000, a whole hundred that rounding leaves alone.
    EXPECT_EQ(conn().scalar("SELECT min(n1) FROM temp_report WHERE T15 = 'POFlat'").toDouble(), 115000);

    // Backup once per recap; the next recap gives it back.
    f->Command4->setEnabled(false);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    test::tutup_pratinjau();
    EXPECT_TRUE(f->Command4->isEnabled());

    QStringList dibuka;
    // Catches the path of the workbook instead of opening it, and reports success. It must be
    // installed before the click on btnexcel.
    ledger::report::set_pembuka_excel([&](const QString& p) {
        dibuka << p;
        return true;
    });
    QTest::mouseClick(f->btnexcel, Qt::LeftButton);
    // Stops the test unless exactly one file was handed over, since dibuka[0] is read next.
    ASSERT_EQ(dibuka.size(), 1);
    const test::LembarXlsx x = test::baca_xlsx(dibuka[0]);
    EXPECT_EQ(x.sel.at("A2").isi, "F1");
    EXPECT_EQ(x.sel.at("A3").isi, "F2");
    EXPECT_EQ(x.sel.at("D2").isi, "4 / 12");
    // 115,000 + 118,000, in row 4 because the two loans fill rows 2 and 3.
    EXPECT_EQ(x.sel.at("H4").isi.toDouble(), 233000);
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_TRUE(tahap_posting(f));
}

}  // namespace
}  // namespace rekap_angsuran_test
