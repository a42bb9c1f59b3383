// The payment list of the instalment windows: the work rows after the
// computation, the rounded instalment and its words, the totals, the search
// box and the posting set, against hand-worked figures.
#include "core/error.h"
#include "core/format.h"
#include "db/connection.h"
#include "loans/angsuran_test.h"
#include "loans/daftar_angsuran.h"
#include "loans/bayar_angsuran_form.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace daftar_angsuran_test {
namespace {

using namespace loans;

// Checks the instalment list from its arithmetic up to the window. Plain tests cover rounding,
// amounts in words, totals and the search on lists built in memory; the fixture tests then store
// loans, run the computation and read back the list, the scratch rows and the loan columns.
// Listing comes first and leaves its amounts and marks in the loans; the posting set is then
// chosen from the ticked rows and accepted only if the criteria still match those of the list. The
// rounding and interest choices are kept per method outside the windows, so tests that depend on
// them must set or reset them.
TEST(DibulatkanAngsuran, RoundsUpToHundredsAndSpellsWholeRupiah) {
    // The expected values fit one rule: the amount is first taken to whole rupiah, and if that is
    // a multiple of 100 the original is kept with its fraction, otherwise it goes up to the next
    // hundred. So 1,150.40 becomes 1,150 and then 1,200, while 1,199.60 becomes 1,200 and stays
    // 1,199.60. An amount of exactly 1 is kept as it is.
    struct {
        double jumlah, bulat;
    } kasus[] = {
        {1150.40, 1200},        {1100.40, 1100.40},       {1199.60, 1199.60},      {1, 1},
        {1150.50, 1200},        {1050.50, 1100},          {1249.50, 1300},         {1000, 1000},
        {0, 0},                 {16777217.3, 16777300},   {20000050, 20000100},    {123456789012.4, 123456789100},
        // Single precision would read these as 16,777,300 and keep it; a 32-bit whole would overflow.
        {16777301, 16777400},   {2147483701, 2147483800},
    };
    for (const auto& k : kasus) EXPECT_DOUBLE_EQ(dibulatkan_angsuran(k.jumlah), k.bulat) << k.jumlah;

    // The fraction is rounded before spelling, so 1,199.60 reads as 1,200. Zero has no number
    // words at all, and from the limit on a message takes the place of the words.
    struct {
        double jumlah;
        const char* kata;
    } kata[] = {
        {1250000, "# Satu Juta Dua Ratus Lima Puluh Ribu Rupiah #"},
        {1000, "# Seribu Rupiah #"},  // "Se" and "Ribu " make one word
        {10000, "# Sepuluh Ribu Rupiah #"},
        {111, "# Seratus Sebelas Rupiah #"},
        {0, "# Rupiah #"},
        {1199.60, "# Seribu Dua Ratus Rupiah #"},
        // Eleven digits and a fraction: a decimal text of 14 characters, still words.
        {99999999999.40, "# Sembilan Puluh Sembilan Milyar Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan "
                         "Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah #"},
        {1e12, "# Melebihi batas maksimum !Rupiah #"},
    };
    for (const auto& k : kata) EXPECT_EQ(terbilang_angsuran(k.jumlah), QString::fromUtf8(k.kata)) << k.jumlah;
}

// The instalment is the sum of principal and interest, but the rounded amount is given by the
// caller and not computed. No tick is set here: a new row starts ticked, as the first count of 3
// in the totals test shows.
BarisAngsuran baris(const char* kode, const char* nama, double pokok = 0, double jasa = 0, double bulat = 0) {
    BarisAngsuran b;
    b.kode = QString::fromUtf8(kode);
    b.nama = QString::fromUtf8(nama);
    b.pokok = pokok;
    b.jasa = jasa;
    b.angsuran = pokok + jasa;
    b.dibulatkan = bulat;
    return b;
}

TEST(TotalAngsuran, FollowTicksAndPilihSemua) {
    DaftarAngsuran d;
    d.tambah(baris("A", "a", 83333.33, 15000.00, 98400));
    d.tambah(baris("B", "b", 80000, 0, 80000));
    d.tambah(baris("C", "c", 100000.10, 0.05, 100100));
    // Expected sums pass through the program's own formatter, since the totals are texts ready for
    // display.
    auto f = [](double x) { return core::format_angka(x); };

    TotalAngsuran t = total_angsuran(d, QStringLiteral("genap"));
    EXPECT_EQ(t.pokok, f(263333.43));
    EXPECT_EQ(t.jasa, f(15000.05));
    EXPECT_EQ(t.angsuran, f(278333.48));
    // 98,400 + 80,000 + 100,100 = 278,500; less the exact 278,333.48 this leaves the difference of
    // 166.52 checked next.
    EXPECT_EQ(t.dibulatkan, f(278500));
    EXPECT_EQ(t.selisih, f(166.52));
    EXPECT_EQ(t.dipilih, "3");

    // Without row A the exact sum is 180,000.15 and the rounded one 180,100, so the difference
    // falls to 99.85.
    d.centang(0, false);
    t = total_angsuran(d, QStringLiteral("genap"));
    EXPECT_EQ(t.angsuran, f(180000.15));
    EXPECT_EQ(t.selisih, f(99.85));
    EXPECT_EQ(t.dipilih, "2");
    // With the other rounding choice the sums stay the same but the difference is a literal "0",
    // not a formatted amount.
    t = total_angsuran(d, QStringLiteral("ganjil"));
    EXPECT_EQ(t.angsuran, f(180000.15));
    EXPECT_EQ(t.selisih, "0");

    d.pilih_semua(false);
    t = total_angsuran(d, QStringLiteral("genap"));
    EXPECT_EQ(t.pokok, f(0));
    EXPECT_EQ(t.dibulatkan, f(0));
    EXPECT_EQ(t.selisih, f(0));
    EXPECT_EQ(t.dipilih, "0");
    d.pilih_semua(true);
    EXPECT_EQ(total_angsuran(d, QStringLiteral("genap")).selisih, f(166.52));
}

TEST(CariAngsuran, PartSequences) {
    // Matches for X sit at rows 1 and 4 with a plain row after them; the second list ends on a
    // match instead, which changes what the next press gives.
    DaftarAngsuran d;
    for (const char* k : {"P01", "X02", "P03", "P04", "X05", "P06"}) d.tambah(baris(k, "NAMA"));
    DaftarAngsuran d2;
    for (const char* k : {"P01", "X02", "P03", "P04", "P05", "X06"}) d2.tambah(baris(k, "NAMA"));
    // One press of the search: the text, the row it should land on, and whether "not found" should
    // be reported.
    struct Langkah {
        const char* teks;
        int baris;
        bool tidak;
    };
    struct {
        const DaftarAngsuran* d;
        std::vector<Langkah> langkah;
    } kasus[] = {
        {&d, {{"X", 1, false}, {"X", 4, false}, {"X", -1, true}, {"X", 1, false}}},
        {&d2, {{"X", 1, false}, {"X", 5, false}, {"X", 5, false}}},
        {&d, {{"nama", 5, false}, {"nama", 5, false}}},   // case-sensitive: nothing, the last row
        {&d, {{"", 0, false}}},                           // an empty box: the first row
        {&d, {{"X", 1, false}, {"AM", 0, false}, {"AM", 1, false}}},  // a new text starts at the top; names too
    };
    for (const auto& k : kasus) {
        // The searcher remembers the last text and position between presses, so each case needs a
        // fresh one.
        ledger::report::CariKerja c(kCariAngsuran);
        int n = 0;
        for (const Langkah& l : k.langkah) {
            const ledger::report::HasilCari h = c.cari(*k.d, QString::fromUtf8(l.teks));
            EXPECT_EQ(h.baris, l.baris) << l.teks << " press " << ++n;
            EXPECT_EQ(h.tidak_ditemukan, l.tidak) << l.teks << " press " << n;
        }
    }
}

class DaftarAngsuranTest : public test::AngsuranTest {
protected:
    // Stores an active loan of the given method with instalment counter 3. The billed interest is
    // passed separately from the rate, so a case can make it zero or negative. The posting mark
    // starts at "y", which lets later checks tell loans the computation has reset from those it
    // never touched.
    void pin(const char* kode, const char* metode, double P, double bunga, double waktu, double pinjaman,
             double tbunga, const char* produk = "KMK") {
        test::Pinjaman(conn(), kode)
            .status2("a")
            .nama(QStringLiteral("Nama ") + kode)
            .set("keterangan", metode)
            .set("batas_kredit", P)
            .set("bunga", bunga)
            .set("waktu", waktu)
            .set("pinjaman", pinjaman)
            .set("totalbunga", 0.0)
            .set("tbunga", tbunga)
            .set("ke", 3)
            .set("perkiraan", produk)
            .set("status4", "y")
            .simpan();
    }
    // Only the date is filled in; the other criteria keep their defaults and so do not narrow the
    // selection.
    loans::KriteriaBatch semua() {
        loans::KriteriaBatch k;
        k.tanggal = kTanggal;
        return k;
    }
    // The interest reference is fixed to the interest as billed, so the stored figure reaches the
    // list unchanged.
    TampilAngsuran tampil(MetodeAngsuran m, loans::KriteriaBatch k) {
        return tampilkan_angsuran(conn(), bentuk_angsuran(m), k, QStringLiteral("bunga"));
    }
    // The column text is placed into the statement, so one call can read several columns; the loan
    // code is bound as a parameter.
    QVariantList kolom(const char* kode, const char* sql) {
        db::Query q = conn().query(QStringLiteral("SELECT %1 FROM pelanggan WHERE kode = ?").arg(sql), {kode});
        EXPECT_TRUE(q.next());
        QVariantList v;
        for (int i = 0; i < q.columnCount(); ++i) v << q.value(i);
        return v;
    }
};

TEST_F(DaftarAngsuranTest, FlatWorkRowsRegularClosingNegativeAndOne) {
    // 1,000,000 / 12 = 83,333.33 principal plus 15,000 interest gives 98,333.33, rounded up to
    // 98,400.
    pin("F1", "f", 1000000, 1.5, 12, 1000000, 15000);
    pin("F2", "f", 1200000, 1.5, 12, 80000, 0);   // closing: no interest, 80,000 <= 100,000
    pin("F3", "f", 1200000, 1.5, 12, 900000, -500);  // negative interest: not listed
    pin("F4", "f", 12, 0, 12, 1, 0);                 // closing at exactly 1
    // One row of another user and one stale row of this user are planted: the run must leave the
    // first and remove the second.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");

    const TampilAngsuran t = tampil(MetodeAngsuran::Flat, semua());
    const DaftarAngsuran& d = t.daftar;
    ASSERT_EQ(d.size(), 3);
    struct {
        const char* kode;
        double pokok, jasa, angsuran, bulat;
    } harap[] = {{"F1", 1000000.0 / 12, 15000, 1000000.0 / 12 + 15000, 98400},
                 {"F2", 80000, 0, 80000, 80000},
                 {"F4", 1, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        const BarisAngsuran& b = d.baris(i);
        EXPECT_EQ(b.kode, harap[i].kode);
        EXPECT_EQ(b.nama, QStringLiteral("Nama ") + harap[i].kode);
        // The principal is not cut to cents, so a quotient such as 83,333.333... is compared with
        // a small tolerance.
        EXPECT_NEAR(b.pokok.toDouble(), harap[i].pokok, 1e-6) << b.kode.toStdString();
        EXPECT_DOUBLE_EQ(b.jasa.toDouble(), harap[i].jasa) << b.kode.toStdString();
        EXPECT_NEAR(b.angsuran.toDouble(), harap[i].angsuran, 1e-6) << b.kode.toStdString();
        EXPECT_DOUBLE_EQ(b.dibulatkan.toDouble(), harap[i].bulat) << b.kode.toStdString();
        EXPECT_DOUBLE_EQ(b.ke.toDouble(), 3);
        EXPECT_TRUE(b.centang);
    }
    EXPECT_EQ(d.dipilih(), 3);

    // Ordered by code, the rows come as F1, F2 and F4; F3 has none because of its negative
    // interest.
    db::Query q = conn().query("SELECT T1, T7, T9, n1, n3, n4, n5 FROM temp_report WHERE user_id = '01' ORDER BY T1");
    ASSERT_TRUE(q.next());
    // The words spell the rounded instalment of 98,400, not the exact 98,333.33.
    EXPECT_EQ(q.value(1).toString(), "# Sembilan Puluh Delapan Ribu Empat Ratus Rupiah #");
    // 1,000,000 divided by the exact instalment, about 10.17; dividing by the rounded 98,400 would
    // give a different figure.
    EXPECT_NEAR(q.value(2).toDouble(), 1000000 / (1000000.0 / 12 + 15000), 1e-9);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "# Delapan Puluh Ribu Rupiah #");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "F4");
    EXPECT_EQ(q.value(1).toString(), "# Satu Rupiah #");
    EXPECT_FALSE(q.next());  // the user's old row went
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM temp_report WHERE user_id = '02' AND T1 = 'lain'").toInt(), 1);
}

TEST_F(DaftarAngsuranTest, AnnuityClosingStoresTheOutstandingInTheLoan) {
    pin("A1", "an", 1e7, 1, 12, 100000, 0);  // principal part A = 888,487.89 > 100,000
    const TampilAngsuran t = tampil(MetodeAngsuran::Anuitas, semua());
    ASSERT_EQ(t.daftar.size(), 1);
    EXPECT_DOUBLE_EQ(t.daftar.baris(0).pokok.toDouble(), 100000);
    EXPECT_DOUBLE_EQ(t.daftar.baris(0).angsuran.toDouble(), 100000);
    // The computation also writes to the loan itself: the closing amount of 100,000 replaces the
    // regular instalment there, and the interest stays 0.
    const QVariantList v = kolom("A1", "bunga2, angsuran, tbunga");
    EXPECT_DOUBLE_EQ(v[0].toDouble(), 100000);
    EXPECT_DOUBLE_EQ(v[1].toDouble(), 100000);
    EXPECT_DOUBLE_EQ(v[2].toDouble(), 0);
}

TEST_F(DaftarAngsuranTest, OnlyNegativeInterestGivesAnEmptyListAndEmptySelectionWritesNothing) {
    pin("F3", "f", 1200000, 1.5, 12, 900000, -500);
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('01', 'lama')");
    // Loans were selected but none can be listed, which gives an empty list and not an error.
    EXPECT_EQ(tampil(MetodeAngsuran::Flat, semua()).daftar.size(), 0);

    loans::KriteriaBatch k = semua();
    k.produk = QStringLiteral("TIDAK ADA");
    // Planted a second time because the run above cleared the first one. The count of exactly 1 at
    // the end shows both: that run removed its old row, and the refused one removed nothing.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('01', 'lama')");
    // No loan meets these criteria at all, and the refusal comes before the scratch rows are
    // cleared.
    EXPECT_THROW(tampil(MetodeAngsuran::Flat, k), core::UserError);
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM temp_report WHERE user_id = '01' AND T1 = 'lama'").toInt(), 1);
}

TEST_F(DaftarAngsuranTest, PostingSetIsTheListedTickedLoansAndRefusesAStaleList) {
    pin("F1", "f", 1000000, 1.5, 12, 1000000, 15000);
    pin("F2", "f", 1200000, 1.5, 12, 600000, 18000);
    pin("F3", "f", 1200000, 1.5, 12, 600000, 18000);
    pin("F9", "f", 1200000, 1.5, 12, 600000, 18000, "LAIN");  // outside the criteria
    loans::KriteriaBatch k = semua();
    k.produk = QStringLiteral("KMK");
    TampilAngsuran t = tampil(MetodeAngsuran::Flat, k);
    ASSERT_EQ(t.daftar.size(), 3);
    // Ticks are set by the row as displayed, so after this sort index 1 still means F2, but index
    // 0 is now F3.
    t.daftar.urut(2, false);  // sorted by name, descending: F3, F2, F1
    t.daftar.centang(1, false);  // F2
    const BentukAngsuran& b = bentuk_angsuran(MetodeAngsuran::Flat);

    // Refused: no list, other criteria, another payroll date; nothing written.
    EXPECT_THROW(pilih_angsuran(conn(), b, t.daftar, std::nullopt, k), core::UserError);
    loans::KriteriaBatch lain = k;
    lain.produk.reset();
    EXPECT_THROW(pilih_angsuran(conn(), b, t.daftar, k, lain), core::UserError);
    // For payroll the date belongs to the criteria, so a list made for one day is refused on the
    // next.
    loans::KriteriaBatch gaji = k, gaji2 = k;
    gaji.payroll = gaji2.payroll = true;
    gaji2.tanggal = kTanggal.addDays(1);
    EXPECT_THROW(pilih_angsuran(conn(), b, t.daftar, gaji, gaji2), core::UserError);
    // Stored as "y" and set to "n" by the listing; the three refusals above must not have marked
    // it again.
    EXPECT_EQ(kolom("F2", "status4")[0].toString(), "n");  // as the computation left it

    const SetAngsuran s = pilih_angsuran(conn(), b, t.daftar, k, k);
    ASSERT_EQ(s.baris.size(), 2u);
    // The set comes back in code order, although the list is sorted by name downwards.
    EXPECT_EQ(s.baris[0].kode, "F1");
    EXPECT_EQ(s.baris[1].kode, "F3");
    // 1,200,000 / 12 + 18,000 = 118,000, already a full hundred, so the rounded amount is the
    // same.
    EXPECT_DOUBLE_EQ(s.baris[1].angsuran.toDouble(), 118000);
    EXPECT_DOUBLE_EQ(s.baris[1].dibulatkan.toDouble(), 118000);
    EXPECT_EQ(s.uraian, "KMK");
    // The ticked F1 and F3 are marked and the unticked F2 is not. F9 keeps the "y" it was stored
    // with, since neither the listing nor the choice reaches loans outside the criteria.
    for (const auto& [kode, tanda] : {std::pair{"F1", "y"}, {"F2", "n"}, {"F3", "y"}, {"F9", "y"}})
        EXPECT_EQ(kolom(kode, "status4")[0].toString(), tanda) << kode;
    EXPECT_DOUBLE_EQ(kolom("F2", "angsuran")[0].toDouble(), 118000);  // unticked keeps its amounts

    // A listed loan no longer active: refused in one piece.
    t.daftar.pilih_semua(true);
    // The loan changes after it was listed, as if another user had settled it in the meantime.
    conn().execute("UPDATE pelanggan SET status2 = 'l' WHERE kode = 'F1'");
    EXPECT_THROW(pilih_angsuran(conn(), b, t.daftar, k, k), core::UserError);
    // F2 is ticked by now and would read "y" had the loans been marked before the refusal.
    EXPECT_EQ(kolom("F2", "status4")[0].toString(), "n");
}

TEST_F(DaftarAngsuranTest, WindowListsTotalsSearchesAndGuardsThePostingSet) {
    pin("F1", "f", 1000000, 1.5, 12, 1000000, 15000);  // 98,333.33 -> 98,400
    pin("F2", "f", 1200000, 1.5, 12, 600000, 18000);   // 118,000
    auto* form = dynamic_cast<FormAngsuran*>(ui::forms().open("POFlat"));
    ASSERT_TRUE(form);
    form->DTPicker1->setDate(kTanggal);
    auto f = [](double x) { return core::format_angka(x); };

    // No to rounding, Yes to the interest reference.
    prompter_.answer(false);
    // Answers are used in the order queued, so this one goes to the question about the interest
    // reference.
    prompter_.answer(true);
    QTest::mouseClick(form->btntampil, Qt::LeftButton);
    // The choice is kept per method outside the window and can be read without the form.
    EXPECT_EQ(pilihan_angsuran(MetodeAngsuran::Flat).pembulatan, "ganjil");
    EXPECT_EQ(pilihan_angsuran(MetodeAngsuran::Flat).acuan_bunga, "bunga");
    ASSERT_EQ(form->daftar().size(), 2);
    EXPECT_EQ(form->Text9->text(), "2");
    EXPECT_EQ(form->Text3->text(), f(216333.33));
    // 98,400 + 118,000 = 216,400. The rounded total is shown even when rounding was declined; only
    // the difference stays at 0.
    EXPECT_EQ(form->Text5->text(), f(216400));
    EXPECT_EQ(form->Text6->text(), "0");
    EXPECT_FALSE(form->Command6->isEnabled());

    // Yes to rounding: the difference shows and follows a tick.
    QTest::mouseClick(form->btntampil, Qt::LeftButton);
    // 216,400 - 216,333.33 = 66.67, now that rounding is in use.
    EXPECT_EQ(form->Text6->text(), f(66.67));
    EXPECT_TRUE(form->Command6->isEnabled());
    auto* m = form->ListView1->model();
    // Set through the model, as a click on the check box would do. Only F2 remains, and its
    // 118,000 needs no rounding, so the difference becomes zero.
    m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(form->Text9->text(), "1");
    EXPECT_EQ(form->Text6->text(), f(0));
    form->Check1->click();  // clears every tick
    EXPECT_EQ(form->Text9->text(), "0");
    form->Check1->click();
    EXPECT_EQ(form->Text9->text(), "2");

    // The search box: Enter finds F2.
    form->Text7->setText(QStringLiteral("F2"));
    QTest::keyClick(form->Text7, Qt::Key_Return);
    EXPECT_EQ(form->ListView1->currentIndex().row(), 1);

    // The window passes its own list together with the criteria of that listing and those now on
    // screen, and shows the description of the resulting set.
    const SetAngsuran s = form->pilih_angsuran();
    EXPECT_EQ(s.baris.size(), 2u);
    EXPECT_EQ(form->Text4->text(), s.uraian);
    // Criteria changed since the list: refused.
    form->chkProduk->setChecked(true);
    // The product box was ticked after the list was made, so the criteria on screen no longer
    // match it.
    EXPECT_THROW(form->pilih_angsuran(), core::UserError);
    form->close();
}

// What the four windows' lists differ in, over one fixture per method: a
// regular loan, one with interest below 0 and one owing exactly 1; and what
// "Tampilkan" asks and keeps.
TEST_F(DaftarAngsuranTest, FourProfilesListNegativeInterestOneT9ColumnsAndQuestions) {
    // One row per window. The loan owing 1 keeps its 1 in three of them, while the interest-free
    // list rounds it up to 100. Negative interest drops a loan from the flat and annuity lists but
    // not from the other two.
    const struct {
        MetodeAngsuran m;
        const char *nama, *kode;
        QStringList daftar;  // listed codes
        double satu;         // "Dibulatkan" of the loan owing 1
        bool t9;
        int kolom;
        const char* judul5;  // heading of the instalment column
        bool rincian;        // "Pokok" and "Jasa" show
        int tanya;           // questions of "Tampilkan"
    } kasus[] = {
        {MetodeAngsuran::Flat, "POFlat", "f", {"X1", "XS"}, 1, true, 11, "Total  Angsuran", true, 2},
        {MetodeAngsuran::Anuitas, "POAnui", "an", {"X1", "XS"}, 1, true, 12, "Total  Angsuran", true, 2},
        {MetodeAngsuran::Efektif, "POEfek", "mn", {"X1", "XN", "XS"}, 1, true, 12, "Total  Angsuran", true, 2},
        {MetodeAngsuran::TanpaBunga, "POST", "st", {"X1", "XN", "XS"}, 100, false, 11, "Angsuran", false, 1},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        // The same three codes are stored again for each method, so the loans of the round before
        // have to go first.
        conn().execute("DELETE FROM pelanggan");
        pin("X1", c.kode, 1200000, 1.5, 12, 1000000, 15000);
        pin("XN", c.kode, 1200000, 1.5, 12, 900000, -500);
        pin("XS", c.kode, 1200000, 1.5, 12, 1, 0);

        auto* form = dynamic_cast<FormAngsuran*>(ui::forms().open(c.nama));
        ASSERT_TRUE(form);
        form->DTPicker1->setDate(kTanggal);
        // The choices outlive the window, so they are reset; otherwise an interest reference left
        // from before could hide that none was asked.
        pilihan_angsuran(c.m) = {};
        prompter_.clear();
        prompter_.answer(true);
        prompter_.answer(true);  // the interest as billed: the negative one stays negative
        QTest::mouseClick(form->btntampil, Qt::LeftButton);
        // Stops here on a wrong count, because the first question is read by index right after.
        ASSERT_EQ(int(prompter_.shown.size()), c.tanya);
        EXPECT_EQ(prompter_.shown[0].title, "Konfirmasi Pembulatan Angusran");
        EXPECT_EQ(prompter_.shown[0].text, c.tanya == 1 ? "Apakah Anda ingin memakai pembulatan angsuran..??"
                                                        : "Yes (Y) : Memakai pembulatan angsuran\n"
                                                          "No (N) : Tidak memakai pembulatan angsuran");
        EXPECT_EQ(pilihan_angsuran(c.m).pembulatan, "genap");
        EXPECT_EQ(pilihan_angsuran(c.m).acuan_bunga, c.tanya == 2 ? "bunga" : "") << "no interest keeps no choice";
        // The interest-free window asks only one question, so the second answer would be left over
        // for the next round.
        prompter_.answers.clear();

        const DaftarAngsuran& d = form->daftar();
        QStringList kode;
        for (int i = 0; i < d.size(); ++i) kode << d.baris(i).kode;
        EXPECT_EQ(kode, c.daftar);
        // The list is in code order and XS is in each of the four, so the last row is the loan
        // owing 1.
        const BarisAngsuran& satu = d.baris(d.size() - 1);
        EXPECT_DOUBLE_EQ(satu.angsuran.toDouble(), 1);
        EXPECT_DOUBLE_EQ(satu.dibulatkan.toDouble(), c.satu);
        EXPECT_EQ(!conn().scalar("SELECT T9 FROM temp_report WHERE user_id = '01' AND T1 = 'X1'").isNull(), c.t9);

        QAbstractItemModel* m = form->ListView1->model();
        EXPECT_EQ(m->columnCount(), c.kolom);
        EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), c.judul5);
        for (int k : {3, 4}) EXPECT_EQ(form->ListView1->isColumnHidden(k), !c.rincian) << k;
        if (!c.rincian) {
            EXPECT_GT(form->ListView1->columnWidth(2), form->ListView1->columnWidth(1) * 2) << "Nama takes their room";
            // Hidden, the interest and principal are still summed in Text1 and Text2.
            EXPECT_EQ(form->Text1->text(), core::format_angka(200001));
            EXPECT_EQ(form->Text2->text(), core::format_angka(0));
        }
        form->close();
    }
}

}  // namespace
}  // namespace daftar_angsuran_test
