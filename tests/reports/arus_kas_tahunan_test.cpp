// The cash flow of two whole years side by side against figures worked by
// hand on a chart with an account of every class and a journal over 2022 to
// 2024 (and one line in 2025); the scratch rows and the date-range form.
#include "core/shell/menu.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/arus_kas.h"
#include "reports/laporan2_form.h"
#include "savings/pratinjau.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

using namespace reports;

// Checks the two-year cash flow from the journal to the printed page. SetUp builds a chart in
// which each account has a cash flow class, then books a journal whose effect on every line can be
// worked out by hand. The report is written as rows of temp_report for the signed-in user, and the
// tests read them back in order to compare text and amounts. Later tests cover failures, an
// unclassed chart, the date form and the page layout, all on the same journal.
class ArusKasTahunan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The user signed in here owns the scratch rows: tertulis reads only those of '01'.
        masuk("01", "BUDI");
        // The class decides where an account counts. Those with 's' are the cash accounts behind
        // the balances, 'o', 'i' and 'd' with a number feed the lines of operations, investment
        // and funding, and 'b' feeds none.
        const struct {
            const char *kode, *grup, *arus;
        } akun[] = {
            {"01.100", "AKTIVA", "s"},   {"01.110", "AKTIVA", "s"},      {"01.300", "AKTIVA", "o02"},
            {"01.400", "AKTIVA", "i01"}, {"01.500", "AKTIVA", "i02"},    {"01.900", "AKTIVA", "b"},
            {"02.100", "HUTANG", "o01"}, {"02.300", "HUTANG", "o05"},    {"03.100", "MODAL", "d01"},
            {"03.200", "MODAL", "d02"},  {"03.300", "MODAL", "d03"},     {"03.900", "MODAL", "b"},
            {"04.100", "PENDAPATAN", "o03"}, {"05.100", "HPP", "o04"},   {"05.200", "HPP", "o06"},
            {"06.100", "BIAYA", "o07"},  {"06.200", "BIAYA", "o08"},
        };
        test::Bagan b(conn());
        b.kosong();
        for (const auto& a : akun) b.detail(a.kode, a.grup);
        b.laba("03.900");
        // The classes are set in a second pass, once every account exists, because an update of a
        // missing row would change nothing and raise no error.
        for (const auto& a : akun)
            conn().execute("UPDATE coa SET arus = ? WHERE perkiraan = ?", {QString::fromLatin1(a.arus), a.kode});

        // Before both years: only the cash accounts' lines count, as the opening.
        j({2022, 6, 1}, "01.100", "03.100", 5000);
        // Booked to the second cash account, so the opening of 2023 must add up both: 5,000 +
        // 1,000 = 6,000.
        j({2022, 12, 31}, "01.110", "02.100", 1000);
        // 2023.
        j({2023, 1, 1}, "01.100", "02.100", 2000);
        // A class can feed two lines. The debit of 1,000 is shown as loans paid out, -1000.00, and
        // the credit of 400 that follows as loans repaid, 400.00; the two are not netted.
        j({2023, 2, 1}, "01.300", "01.100", 1000);
        j({2023, 3, 1}, "01.100", "01.300", 400);
        j({2023, 4, 1}, "01.100", "04.100", 300);
        j({2023, 5, 1}, "05.100", "01.100", 80);
        j({2023, 6, 1}, "01.100", "02.300", 1000);
        j({2023, 7, 1}, "02.300", "01.100", 400);
        j({2023, 8, 1}, "05.200", "01.100", 40);
        j({2023, 9, 1}, "06.100", "01.100", 600);
        j({2023, 10, 1}, "06.200", "01.100", 300);
        // Debits of a fixed asset account count as purchases and credits as disposals, so 2023
        // shows -2,000 and 700 on separate lines.
        j({2023, 11, 1}, "01.400", "01.100", 2000);
        j({2023, 11, 2}, "01.100", "01.400", 700);
        j({2023, 11, 3}, "01.500", "01.100", 90);
        j({2023, 12, 1}, "01.100", "03.200", 250);
        j({2023, 12, 2}, "03.100", "01.100", 30);
        j({2023, 12, 3}, "03.300", "01.100", 60);
        j({2023, 12, 4}, "01.110", "01.100", 500);  // cash to bank: no activity
        // Cash falls by 7 but no line takes it up. The year 2023 therefore closes at 6,000 + 50 =
        // 6,050, while 2024 opens from the cash accounts themselves at 6,043.
        j({2023, 12, 31}, "01.900", "01.100", 7);   // outside the cash flow
        // 2024.
        j({2024, 1, 1}, "01.100", "03.100", 100);
        j({2024, 2, 1}, "03.300", "01.100", 20);
        // Unlike the loans, the profit share is netted on one line: 20 paid less 5 returned gives
        // -15.00 for 2024.
        j({2024, 2, 2}, "01.100", "03.300", 5);
        j({2024, 2, 15}, "01.300", "01.100", 1000);  // a loan paid out
        j({2024, 2, 16}, "01.100", "01.300", 400);   // and partly repaid
        j({2024, 2, 17}, "02.300", "01.100", 1000);  // a borrowing repaid
        j({2024, 2, 18}, "01.100", "02.300", 400);   // and a new one
        j({2024, 3, 1}, "01.100", "02.100", 500);
        // Savings are netted too, and the line may turn negative: 500 - 800 = -300.00.
        j({2024, 3, 2}, "02.100", "01.100", 800);    // more withdrawn than saved
        j({2024, 3, 3}, "01.110", "01.100", 3000);  // cash to bank: no activity
        j({2025, 1, 1}, "01.100", "04.100", 9);      // after both years
    }

    // Books one balanced entry, with the same amount on both sides. The running number gives each
    // entry a number of its own.
    void j(const QDate& tgl, const char* debet, const char* kredit, double x) {
        test::Jurnal(conn(), QStringLiteral("J%1").arg(++nomor_), tgl).debet(debet, x).kredit(kredit, x).catat();
    }

    // Each row as "text|T2|T3", as written into the user's scratch rows.
    QStringList tertulis() {
        // Sorted by id, so the order in which the rows were written is part of what the tests
        // compare.
        QStringList out;
        auto q = conn().query("SELECT T1, T2, T3 FROM temp_report WHERE user_id = '01' ORDER BY id");
        while (q.next())
            out << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), angka(q.value(1)), angka(q.value(2)));
        return out;
    }
    // An empty cell stays empty and is not turned into 0.00, which keeps headings and blank rows
    // apart from lines that came to zero.
    static QString angka(const QVariant& v) {
        return v.toString().isEmpty() ? QString() : QString::number(v.toString().toDouble(), 'f', 2);
    }

    int nomor_ = 0;
};

// T2 is 2024 (the to-date's year), T3 2023.
TEST_F(ArusKasTahunan, TwoYearsLineByLine) {
    // The arguments run from the earlier year to the later, while the columns run the other way:
    // T2 holds the second argument.
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    const QStringList harap = {
        "KEGIATAN OPERASI||",
        "    Penerimaan Simpanan Anggota dan Pihak Lain|-300.00|2000.00",
        "    Penyaluran Pinjaman Kepada Anggota dan Pihak Lain|-1000.00|-1000.00",
        "    Penerimaan Dari Pinjaman Anggota dan Pihak Lain|400.00|400.00",
        "    Penerimaan Bunga Dari Pinjaman Anggota dan Pihak Lain|0.00|300.00",
        "    Pembayaran Bunga dari Simpanan Anggota dan Pihak Lain|0.00|-80.00",
        "    Penerimaan Utang Pinjaman Kepada Pihak Lain|400.00|1000.00",
        "    Pembayaran Utang Pinjaman Kepada Pihak Lain|-1000.00|-400.00",
        "    Pembayaran Bunga Utang Pinjaman Kepada Pihak Lain|0.00|-40.00",
        "    Biaya Imbalan Kerja|0.00|-600.00",
        "    Biaya Operasional|0.00|-300.00",
        "JUMLAH ARUS KAS OPERASI|-1500.00|1280.00",
        "||",
        "KEGIATAN INVESTASI||",
        "    Perolehan Aset Tetap|0.00|-2000.00",
        "    Pelepasan Aset Tetap|0.00|700.00",
        "    Perolehan Aset Tak Berwujud|0.00|-90.00",
        "    Pelepasan Aset Tak Berwujud|0.00|0.00",
        "JUMLAH ARUS KAS INVESTASI|0.00|-1390.00",
        "||",
        "KEGIATAN PENDANAAN||",
        "    Penambahan Modal (Simpanan Pokok)|100.00|0.00",
        "    Penambahan Modal (Simpanan Wajib)|0.00|250.00",
        "    Pengurangan Modal (Simpanan Pokok)|0.00|-30.00",
        "    Pengurangan Modal (Simpanan Wajib)|0.00|0.00",
        // The negated debits less credits of the 'd03' accounts.
        "    Pembagian Sisa Hasil Usaha|-15.00|-60.00",
        "JUMLAH ARUS KAS PENDANAAN|85.00|160.00",
        "||",
        "KENAIKAN (PENURUNAN)|-1415.00|50.00",
        // The cash accounts' lines before 1 January: 6,000 for 2023; 2023
        // moved Kas by -457 and the bank by +500.
        "SALDO AWAL|6043.00|6000.00",
        "SALDO AKHIR|4628.00|6050.00",
    };
    // The whole list is compared, so a missing blank row or a changed order fails as much as a
    // wrong amount.
    EXPECT_EQ(tertulis(), harap);
}

TEST_F(ArusKasTahunan, OneYearTwiceAndAYearWithoutLines) {
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2024, 2024));
    const QStringList sama = tertulis();
    // Stops the test if rows are missing, as the loop below would pass on an empty list.
    ASSERT_EQ(sama.size(), 31);
    for (const QString& r : sama) {
        const QStringList c = r.split('|');
        EXPECT_EQ(c[1], c[2]) << r.toStdString();
    }
    // No journal line is older than June 2022, so for 2021 even the opening balance is zero. The
    // run must also replace the rows of 2024 written above, or their amounts would fail the loop.
    ASSERT_TRUE(tulis_arus_kas_tahunan(conn(), 2021, 2021));
    for (const QString& r : tertulis()) {
        const QStringList c = r.split('|');
        EXPECT_TRUE(c[1].isEmpty() || c[1] == "0.00") << r.toStdString();
    }
}

TEST_F(ArusKasTahunan, OnlyTheUsersRowsAndNothingOnAFailure) {
    // Seeded before inserts are blocked. One row belongs to another user and one is an earlier
    // result of this user, so the test can tell both apart from new rows.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");
    // The database refusing a row: the user's earlier row stays, no new row.
    test::tahan(conn(), "temp_report", "INSERT");
    EXPECT_ANY_THROW(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    // The old row must survive the failed run, so clearing the old rows and writing the new ones
    // have to succeed or fail together.
    EXPECT_EQ(tertulis(), QStringList{"lama||"});
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '02'").toString(), "lain");
}

TEST_F(ArusKasTahunan, WithoutClassedAccountsNothingIsWrittenOrShown) {
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain'), ('01', 'lama')");
    // With every account in 'b' there is neither a cash account nor an activity left to report.
    conn().execute("UPDATE coa SET arus = 'b'");
    EXPECT_FALSE(tulis_arus_kas_tahunan(conn(), 2023, 2024));
    // Here the user's earlier row does go, unlike after a failure: the run ends normally and
    // returns false with nothing written. The row of user '02' stays, as the count at the end
    // shows.
    EXPECT_TRUE(tertulis().isEmpty());
    EXPECT_FALSE(laporan_arus_kas_tahunan(conn(), {{"dari", "2023-01-01"}, {"sampai", "2024-01-01"}}).has_value());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);
}

// a26: the from-date's year in the right column, the to-date's in the left.
TEST_F(ArusKasTahunan, TheFormPreviewsTheYearsOfItsDates) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto* f = qobject_cast<Flaporan2*>(core::buka_form_mode("Flaporan2", "cmdaruskastahun"));
    ASSERT_NE(f, nullptr);
    QPushButton* ok = f->tombol.at("cmdaruskastahun");
    EXPECT_FALSE(ok->isHidden());
    // Dates in the middle of the year, to show that only their years matter: the amounts must
    // equal those of the two full years.
    f->Text1->setDate({2023, 7, 31});
    f->Text2->setDate({2024, 2, 29});
    ok->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Laporan Arus Kas"});
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(tertulis().last(), "SALDO AKHIR|4628.00|6050.00");

    // The database refusing the rows: the failure text, nothing shown, the
    // rows of the last statement still there.
    test::tahan(conn(), "temp_report", "INSERT");
    // The second click meets blocked inserts. The 31 rows counted below are those of the first
    // click, kept because the failed run changed nothing.
    ok->click();
    EXPECT_EQ(prompter_.lastText(), ledger::report::kGagal4);
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_EQ(tertulis().size(), 31);
    EXPECT_TRUE(ok->isEnabled());
    // Closes the form opened by this test, so that it is not carried over into the next one.
    ui::forms().closeAll();
}

TEST_F(ArusKasTahunan, PagesCarryTheYearsAndBrackets) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto lap = laporan_arus_kas_tahunan(conn(), {{"dari", "2023-07-31"}, {"sampai", "2024-02-29"}});
    ASSERT_TRUE(lap.has_value());
    const auto r = lap->rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Arus Kas");
    EXPECT_EQ(r.teks(0, "Label11"), "Periode Tahun ");
    EXPECT_EQ(r.teks(0, "Label14"), "2023 dan 2024");
    // The heading of the left column must name the same year as its amounts, 2024 from the
    // to-date.
    EXPECT_EQ(r.teks(0, "Label9"), "2024");
    EXPECT_EQ(r.teks(0, "Label1"), "2023");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
    QStringList kiri, kanan;
    // Empty cells of headings and blank rows are skipped, so the first entry of each list is the
    // first line that has an amount.
    for (const auto& b : r.halaman[0]) {
        if (b.nama == "Text2" && !b.teks.isEmpty()) kiri << b.teks;
        if (b.nama == "Text3" && !b.teks.isEmpty()) kanan << b.teks;
    }
    // Negative amounts are printed in brackets without a minus sign, with a point for thousands
    // and a comma for decimals: -1000 becomes "(1.000,00)".
    EXPECT_EQ(kiri.mid(0, 3), QStringList({"(300,00)", "(1.000,00)", "400,00"}));
    EXPECT_EQ(kanan.first(), "2.000,00");
    // The closing balance is the last amount on the first page, so the report has to reach its
    // final row there.
    EXPECT_EQ(kiri.last(), "4.628,00");
}

}  // namespace
