// The borrower list's prints: balances as at a day and as the list shows them
// on rPelanggan2, the instalment simulation on Skema_ang, and each user's
// scratch rows kept his own.
#include "ledger/report/common.h"
#include "loans/kategori.h"
#include "loans/laporan_pinjaman.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

namespace laporan_pinjaman_test {
namespace {

using namespace ledger::report;

// Shared ground for the print tests: user 01 logged in, a company name for the page heading, and
// helpers that read a print twice, once from the user's rows in temp_report and once from the
// recorded page. Checking both shows whether a wrong figure was stored wrongly or only laid out
// wrongly.
class LaporanPinjaman : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
        masuk("01", "KASIR1");
    }
    void TearDown() override {
        // The previews are modeless windows of their own.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        // The previews are closed before this, so pratinjau_terbuka in a later test cannot find a
        // window left over from this one.
        DbTest::TearDown();
    }

    void pinjaman(const char* kode, const char* nama, const char* status2 = "a", const char* perkiraan = "UMUM") {
        test::Pinjaman(conn(), kode).nama(nama).status2(status2).perkiraan(perkiraan).periode("b").simpan();
    }
    void kartu(const char* kode, const char* tanggal, double debet, double kredit, double pokok, double bunga,
               const char* status = "b") {
        test::kartu_pinjaman(conn(), kode, tanggal, debet, kredit, pokok, bunga, status);
    }
    // Another workstation's scratch rows, which no print of user 01 may touch.
    void baris_lain() {
        // The tests count this row again after printing, which shows that a print replaces only
        // its own user's rows.
        conn().execute("INSERT INTO temp_report (user_id, T1, n1) VALUES ('02', 'punya 02', 7)");
    }
    int baris_user(const char* user) {
        return conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = ?", {user}).toInt();
    }
    // The current user's rows as "n1 T1 T2 n2 n3 n4 | n5 c1..c5 T3..T5".
    QStringList temp_saldo() {
        QStringList out;
        auto q = conn().query("SELECT n1, T1, T2, n2, n3, n4, n5, c1, c2, c3, c4, c5, T3, T4, T5 FROM temp_report "
                              "WHERE user_id = '01' ORDER BY id");
        while (q.next()) {
            QString s = QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(q.value(0).toInt())
                            .arg(q.text("T1"), q.text("T2"))
                            .arg(q.number("n2"), 0, 'f', 2)
                            .arg(q.number("n3"), 0, 'f', 2)
                            .arg(q.number("n4"), 0, 'f', 2);
            double nol = 0;
            // Columns 6 to 11 are n5 and c1 to c5, which a balance print must leave at zero or
            // empty. Absolute values are summed so that a positive and a negative stray cannot
            // cancel out.
            for (int c = 6; c <= 11; ++c) nol += std::abs(q.value(c).toDouble());
            if (nol != 0 || !q.text("T3").isEmpty() || !q.text("T4").isEmpty() || !q.text("T5").isEmpty())
                s += QStringLiteral(" | stray cells");
            out << s;
        }
        return out;
    }
    // Gathers the texts of one named field over every page in page order, so a list that runs on
    // to a second page still reads as one column.
    static QStringList kolom(const Rekaman& r, const QString& nama) {
        QStringList out;
        for (const auto& page : r.halaman)
            for (const auto& b : page)
                if (b.nama == nama) out << b.teks;
        return out;
    }
    bool pratinjau_terbuka(const QString& judul) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == judul) return true;
        return false;
    }
};

// ---- balances as at a day

class SaldoPerTanggal : public LaporanPinjaman {
protected:
    // Five loans, each a different case for the day 31 March 2026: part repaid, fully repaid,
    // inactive but owing, owing interest only, and not yet lent. Codes run in list order, so a
    // loan's number is also its position when all are selected.
    void SetUp() override {
        LaporanPinjaman::SetUp();
        pinjaman("P1", "Siti");
        pinjaman("P2", "Budi");
        pinjaman("P3", "Dewi", "t");
        pinjaman("P4", "Agus", "a", "KHUSUS");
        pinjaman("P5", "Rina");
        // P1: 1,000,000 lent with 120,000 interest; one instalment of 100,000 +
        // 10,000 on the day itself, one after it.
        kartu("P1", "2026-01-10", 1120000, 0, 1000000, 120000);
        // Dated on the day and with status s, it still counts: P1 owes 1000000 - 100000 = 900000
        // principal and 120000 - 10000 = 110000 interest.
        kartu("P1", "2026-03-31", 0, 110000, 100000, 10000, "s");
        kartu("P1", "2026-04-01", 0, 110000, 100000, 10000);
        // P2 repaid in full before the day.
        kartu("P2", "2026-01-05", 500000, 0, 500000, 0);
        kartu("P2", "2026-02-05", 0, 500000, 500000, 0);
        // P3 inactive but owing 200,000.50 principal and 25,000.25 interest on the day.
        kartu("P3", "2026-01-05", 300000, 0, 250000.75, 50000.5);
        // The odd cents show that nothing is rounded to whole units: 250000.75 - 50000.25 =
        // 200000.50 and 50000.50 - 25000.25 = 25000.25.
        kartu("P3", "2026-02-06", 0, 75000.50, 50000.25, 25000.25);
        // P4 owes only interest.
        kartu("P4", "2026-03-01", 7500, 0, 0, 7500);
        // P5 has no line up to the day.
        kartu("P5", "2026-04-02", 100000, 0, 100000, 0);
    }
    // The default caption stands for whatever the list showed before; the tests expect the print
    // to take its caption from the category instead.
    Laporan cetak(const loans::KategoriPinjaman& k, const QString& judul = "Judul lama") {
        return loans::laporan_saldo_per_tanggal(conn(), k, judul, QDate(2026, 3, 31));
    }
};

TEST_F(SaldoPerTanggal, SemuaOfEveryLoanSkipsTheRepaidAndKeepsPositions) {
    baris_lain();
    loans::KategoriPinjaman semua;
    semua.per_periode = 'Y';
    Laporan lap = cetak(semua);
    // P2 owes nothing and P5 has no line yet, so neither is stored, but P2 leaves its gap at
    // position 2.
    EXPECT_EQ(temp_saldo(), QStringList({"1 P1 Siti 900000.00 110000.00 1010000.00",
                                         "3 P3 Dewi 200000.50 25000.25 225000.75",
                                         "4 P4 Agus 0.00 7500.00 7500.00"}));
    const Rekaman r = lap.rekam();
    EXPECT_EQ(kolom(r, "Text1"), QStringList({"1", "3", "4"}));
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label12"), "Semua");  // whatever caption the list held
    EXPECT_EQ(r.teks(0, "Label17"), "31/03/2026");
    // The principal total is 900000 + 200000.50 + 0; the interest below it is 110000 + 25000.25 +
    // 7500 = 142500.25.
    EXPECT_EQ(r.teks(0, "Function1"), "1.100.000,50");
    EXPECT_EQ(r.teks(0, "Function2"), "142.500,25");
    EXPECT_EQ(r.teks(0, "Function3"), "1.242.500,75");
    EXPECT_EQ(baris_user("02"), 1);

    // Active loans only: the inactive P3 is gone, P4 keeps its place.
    semua.per_periode = 'N';
    // Printing again must replace the user's earlier rows, not add to them: the check that follows
    // expects two rows, not five.
    cetak(semua);
    // Positions count the selected loans P1, P2, P4 and P5, so P4 moves from 4 to 3 while the
    // repaid P2 still leaves its gap.
    EXPECT_EQ(temp_saldo(), QStringList({"1 P1 Siti 900000.00 110000.00 1010000.00",
                                         "3 P4 Agus 0.00 7500.00 7500.00"}));
}

TEST_F(SaldoPerTanggal, ACategoryPrintsItsOwnCaptionAndAnEmptyOneZeroTotals) {
    loans::KategoriPinjaman k;
    k.semua = false;
    k.produk = "KHUSUS";
    const Rekaman r = cetak(k).rekam();
    EXPECT_EQ(temp_saldo(), QStringList({"1 P4 Agus 0.00 7500.00 7500.00"}));
    EXPECT_EQ(r.teks(0, "Label12"), "KHUSUS");

    // A category without loans is not a failure: the print still has one page, with no rows and
    // zero totals.
    k.produk = "TIDAK ADA";
    const Rekaman kosong = cetak(k).rekam();
    EXPECT_TRUE(temp_saldo().isEmpty());
    ASSERT_EQ(kosong.halaman.size(), 1u);
    EXPECT_EQ(kosong.teks(0, "Function3"), "0,00");
}

TEST_F(SaldoPerTanggal, PreviewOrTheFailureTextKeepingEarlierRows) {
    loans::KategoriPinjaman semua;
    // The cetak function opens the preview and reports success as a bool, while the laporan
    // function used above returns the print itself. The default scope takes active loans only, so
    // P1 and P4 make the two rows counted below.
    EXPECT_TRUE(loans::cetak_saldo_per_tanggal(semua, "", QDate(2026, 3, 31)));
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_TRUE(pratinjau_terbuka("Saldo Pinjaman"));
    EXPECT_EQ(baris_user("01"), 2);

    // No box ticked and "Semua" off selects nothing.
    loans::KategoriPinjaman tanpa;
    tanpa.semua = false;
    // A category that selects nothing is a failure, unlike one that merely finds no loans: the
    // user gets a message and the result is false.
    EXPECT_FALSE(loans::cetak_saldo_per_tanggal(tanpa, "", QDate(2026, 3, 31)));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Preview gagal, Kode : Temporary Report ");
    EXPECT_EQ(prompter_.last().title, "");
    // The two rows of the first print are still there, so the failed one must not clear them.
    EXPECT_EQ(baris_user("01"), 2);
}

// ---- current balances

TEST_F(LaporanPinjaman, CurrentPrintCopiesTheListRowsZerosIncluded) {
    baris_lain();
    // The interest comes before the principal in these rows: P1 has 75000 interest and 1250000.50
    // principal. The scratch table holds them the other way round, so swapping them would go
    // unnoticed in the sums but not in the cells.
    const std::vector<loans::BarisSaldo> baris{{"P1", "Siti", 75000, 1250000.5},
                                               {"P2", "Budi", 0, 0},
                                               {"P3", "Dewi O'Neil", 12500.25, 0}};
    Laporan lap = loans::laporan_saldo_sekarang(conn(), baris, loans::judul_cetak(false, "UMUM / Tagihan YA"));
    // Unlike the print as at a day, this one keeps P2 with nothing owed, so positions run without
    // gaps.
    EXPECT_EQ(temp_saldo(), QStringList({"1 P1 Siti 1250000.50 75000.00 1325000.50", "2 P2 Budi 0.00 0.00 0.00",
                                         "3 P3 Dewi O'Neil 0.00 12500.25 12500.25"}));
    const Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label12"), "UMUM / Tagihan YA");
    EXPECT_EQ(r.teks(0, "Label17"), "15/03/2024");  // today, by the layout's own token
    EXPECT_EQ(r.teks(0, "Function1"), "1.250.000,50");
    // 75000 + 0 + 12500.25.
    EXPECT_EQ(r.teks(0, "Function2"), "87.500,25");
    EXPECT_EQ(r.teks(0, "Function3"), "1.337.500,75");
    EXPECT_EQ(baris_user("02"), 1);

    // With the flag set the caption is "Semua", whatever text the list still holds.
    EXPECT_EQ(loans::judul_cetak(true, "UMUM / Tagihan YA"), "Semua");
}

TEST_F(LaporanPinjaman, CurrentPrintOfAnEmptyListShowsZeroTotals) {
    EXPECT_TRUE(loans::cetak_saldo_sekarang({}, true, "lama"));
    EXPECT_TRUE(pratinjau_terbuka("Saldo Pinjaman"));
    // The preview only reports success, so the same empty list is built again directly to read its
    // page.
    const Rekaman r = loans::laporan_saldo_sekarang(conn(), {}, "Semua").rekam();
    ASSERT_EQ(r.halaman.size(), 1u);
    EXPECT_EQ(r.teks(0, "Function1"), "0,00");
    EXPECT_EQ(r.teks(0, "Function3"), "0,00");
    EXPECT_EQ(r.teks(0, "labelsetuju"), "Disetujui Oleh");
}

TEST(LaporanPinjamanTanya, QuestionTextAndTitle) {
    ui::ScriptedPrompter p;
    // The answer must be queued before the question is asked, since the call returns at once with
    // whatever was scripted.
    p.answer(false);
    EXPECT_FALSE(loans::tanya_cetak_per_periode());
    p.answer(true);
    EXPECT_TRUE(loans::tanya_cetak_per_periode());
    EXPECT_EQ(p.last().text, "Yes (Y) : Anda ingin mencetak daftar per periode\n"
                             "No (N) : Anda ingin mencetak Saldo Akhir hingga akhir sekarang saja");
    EXPECT_EQ(p.last().title, "Konfirmasi Cetak Saldo");
    EXPECT_TRUE(p.last().question);
}

// ---- instalment simulation

class Simulasi : public LaporanPinjaman {
protected:
    // Stores a loan with only what the schedule needs: method, principal P, rate r in percent,
    // term n, period and realisation date. The term is a QVariant so that a test can store NULL,
    // which behaves differently from 0. The default date is a month end, the hard case for monthly
    // due dates.
    void loan(const char* kode, const char* metode, double P, double r, QVariant n, const char* periode,
              const char* realisasi = "2024-01-31") {
        test::Pinjaman(conn(), kode)
            .nama("Budi")
            .set("batas_kredit", P)
            .set("bunga", r)
            .set("waktu", n)
            .periode(periode)
            .set("keterangan", metode)
            .set("tgl_registrasi", realisasi)
            .status2("a")
            .simpan();
    }
    // Each detail line as the page shows it: "ke date principal interest instalment remaining".
    static QStringList baris(const Rekaman& r) {
        // Lines are put together by index, so the six fields must each appear once per detail
        // line; the number of Text1 entries sets the number of lines.
        const QStringList f[] = {kolom(r, "Text1"), kolom(r, "Text2"), kolom(r, "Text3"),
                                 kolom(r, "Text4"), kolom(r, "Text5"), kolom(r, "Text6")};
        QStringList out;
        for (int i = 0; i < f[0].size(); ++i)
            out << QStringList{f[0][i], f[1][i], f[2][i], f[3][i], f[4][i], f[5][i]}.join(' ');
        return out;
    }
};

TEST_F(Simulasi, EachMethodAndPeriodOnThePage) {
    // Flat interest is 2% of the full 600 each month: 12, six times, makes 72. Due dates are
    // counted from the realisation date and not from the previous due date, so after 29 February
    // comes 31 March, not 29 March.
    loan("F", "f", 600, 2, 6, "b");             // realised on 31 January of a leap year
    // Effective interest is 2% of what is still owed: 600 gives 12, 500 gives 10, down to 100
    // giving 2, together 42. The year is not a leap year, so the first due date falls on the 28th.
    loan("E", "mn", 600, 2, 6, "b", "2023-01-31");
    // Only interest is due until the last term, which brings the whole principal: 1000000 + 20000.
    loan("R", "rc", 1000000, 2, 3, "b", "2024-03-15");
    // 1000 / 3 does not come out even. The page shows 333 three times, while its total reads 1.000
    // and the last line leaves 0, so the whole units shown need not add up to the total.
    loan("T", "st", 1000, 0, 3, "m", "2024-12-20");  // weekly, across the year end
    loan("A", "an", 1000, 10, 2, "b", "2024-05-10");
    const struct {
        const char* kode;
        QStringList baris;
        const char *jenis, *pokok, *jasa;
    } kasus[] = {
        {"F",
         {"1 29-Feb-24 100 12 112 500", "2 31-Mar-24 100 12 112 400", "3 30-Apr-24 100 12 112 300",
          "4 31-Mei-24 100 12 112 200", "5 30-Jun-24 100 12 112 100", "6 31-Jul-24 100 12 112 0"},
         "FLAT", "600", "72"},
        {"E",
         {"1 28-Feb-23 100 12 112 500", "2 31-Mar-23 100 10 110 400", "3 30-Apr-23 100 8 108 300",
          "4 31-Mei-23 100 6 106 200", "5 30-Jun-23 100 4 104 100", "6 31-Jul-23 100 2 102 0"},
         "EFEKTIF", "600", "42"},
        {"R",
         {"1 15-Apr-24 0 20.000 20.000 1.000.000", "2 15-Mei-24 0 20.000 20.000 1.000.000",
          "3 15-Jun-24 1.000.000 20.000 1.020.000 0"},
         "RC", "1.000.000", "60.000"},
        {"T", {"1 27-Des-24 333 0 333 667", "2 03-Jan-25 333 0 333 333", "3 10-Jan-25 333 0 333 0"}, "TANPA BUNGA",
         "1.000", "0"},
        // A = 100 / (1 - 1/1.21) = 576.19; interest 100 then 52.38 on the 523.81 left.
        {"A", {"1 10-Jun-24 476 100 576 524", "2 10-Jul-24 524 52 576 0"}, "ANUITAS", "1.000", "152"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        const Rekaman r = loans::laporan_Skema_ang(conn(), k.kode).rekam();
        EXPECT_EQ(baris(r), k.baris);
        EXPECT_EQ(r.teks(0, "Label22"), k.jenis);
        EXPECT_EQ(r.teks(0, "Function1"), k.pokok);
        // For the annuity the total is 100 + 52.38 = 152.38, shown as 152.
        EXPECT_EQ(r.teks(0, "Function2"), k.jasa);
        EXPECT_EQ(r.teks(0, "Label24"), "% Per Bulan");  // weekly loans too
        EXPECT_EQ(r.teks(0, "Label25"), QString(k.kode) == "T" ? "Minggu" : "Bulan");
    }
}

TEST_F(Simulasi, HeaderOpeningLineAndStoredRows) {
    baris_lain();
    loan("A", "an", 1000, 10, 2, "b", "2024-05-10");
    const Rekaman r = loans::laporan_Skema_ang(conn(), "A").rekam();
    EXPECT_EQ(r.teks(0, "Label1"), "Simulasi Angsuran");
    EXPECT_EQ(r.teks(0, "Label2"), "A");
    EXPECT_EQ(r.teks(0, "Label3"), "Budi");
    EXPECT_EQ(r.teks(0, "Label18"), "1.000,00");
    EXPECT_EQ(r.teks(0, "Label19"), "10/05/2024");
    EXPECT_EQ(r.teks(0, "Label20"), "10,00000");
    EXPECT_EQ(r.teks(0, "Label21"), "2");
    // The opening line sits in labels of its own: the realisation date and the full principal
    // before any instalment. It is not among the stored rows, which start with the first due date.
    EXPECT_EQ(r.teks(0, "Label33"), "10/05/2024");
    EXPECT_EQ(r.teks(0, "Label34"), "1.000");

    // The annuity's principal and instalment are stored unrounded, the rest to the cent.
    auto q = conn().query("SELECT n1, T1, n2, n3, n4, n5, c1 FROM temp_report WHERE user_id = '01' ORDER BY id");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("T1"), "2024-06-10");
    // The instalment of 576.1904762 less 10% interest on 1000 leaves 476.1904762 as principal.
    EXPECT_NEAR(q.number("n2"), 476.1904762, 1e-6);
    EXPECT_NE(q.number("n2"), 476.19);
    EXPECT_DOUBLE_EQ(q.number("n3"), 100);
    EXPECT_NEAR(q.number("n4"), 576.1904762, 1e-6);
    // The remainder is stored in cents, 1000 - 476.1904762 giving 523.81; the next interest is
    // then 10% of it, 52.38.
    EXPECT_DOUBLE_EQ(q.number("n5"), 523.81);
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.number("n3"), 52.38);
    EXPECT_DOUBLE_EQ(q.number("n5"), 0);
    // Exactly two rows for a term of 2; an extra one would print as a further instalment.
    EXPECT_FALSE(q.next());
    EXPECT_EQ(baris_user("02"), 1);
}

TEST_F(Simulasi, TermZeroAndUnknownMethods) {
    loan("F0", "f", 600, 2, 0, "b");
    // A flat loan with term 0 still prints: the opening line shows the full 600, there are no
    // instalments and both totals are 0.
    const Rekaman r = loans::laporan_Skema_ang(conn(), "F0").rekam();
    ASSERT_EQ(r.halaman.size(), 1u);
    EXPECT_TRUE(kolom(r, "Text1").isEmpty());
    EXPECT_EQ(r.teks(0, "Label33"), "31/01/2024");
    EXPECT_EQ(r.teks(0, "Label34"), "600");
    EXPECT_EQ(r.teks(0, "Function1"), "0");
    EXPECT_EQ(r.teks(0, "Function2"), "0");

    // Another method code: no interest, and the method label keeps its design text.
    loan("X", "zz", 900, 3, 3, "b");
    const Rekaman x = loans::laporan_Skema_ang(conn(), "X").rekam();
    // The principal is still split evenly over the term, 900 / 3 = 300, with no interest in spite
    // of the rate of 3.
    EXPECT_EQ(baris(x), QStringList({"1 29-Feb-24 300 0 300 600", "2 31-Mar-24 300 0 300 300",
                                     "3 30-Apr-24 300 0 300 0"}));
    EXPECT_EQ(x.teks(0, "Label22"), "");
}

TEST_F(Simulasi, NoScheduleShowsTheFailureTextAndKeepsEarlierRows) {
    loan("F", "f", 600, 2, 6, "b");
    // The annuity divides by 1 - 1/(1 + r)^n. A rate of 0 makes that 1 - 1 = 0, and so does a term
    // of 0 in the next loan, so neither has an instalment.
    loan("A0", "an", 1000, 0, 12, "b");  // rate 0
    loan("AN", "an", 1000, 2, 0, "b");   // term 0
    // A missing term is refused even for the flat method, where a stored 0 prints an empty
    // schedule.
    loan("NUL", "f", 1000, 2, QVariant(), "b");
    // Without a realisation date there is nothing to count the due dates from.
    loan("TGL", "f", 1000, 2, 6, "b", "");
    // Must come first and succeed: its six rows are what each failure below has to leave in place.
    ASSERT_TRUE(loans::simulasi_angsuran("F"));
    EXPECT_TRUE(pratinjau_terbuka("Skema Angsuran"));
    EXPECT_TRUE(prompter_.shown.empty());
    for (const char* kode : {"A0", "AN", "NUL", "TGL", "TIDAK-ADA"}) {
        SCOPED_TRACE(kode);
        // Emptied on each round so that the size check finds exactly one message per failure.
        prompter_.clear();
        EXPECT_FALSE(loans::simulasi_angsuran(kode));
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.last().text, " Simulasi tidak bisa di tampilkan ... ");
        EXPECT_EQ(baris_user("01"), 6);  // loan F's rows
    }
}

}  // namespace
}  // namespace laporan_pinjaman_test
