// The statement engine, the balance sheet and the trial balance against
// figures worked by hand on a small chart; the period and its caption; the
// refusals; the report form.
#include "core/error.h"
#include "core/shell/menu.h"
#include "ledger/report/registry.h"
#include "reports/laporan_form.h"
#include "reports/neraca.h"
#include "reports/saldo.h"
#include "reports/bagan_laporan.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPushButton>

namespace neraca_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

// Fixture for the statement tests: a chart with postings in each of its sections, and journals
// from January to April 2024 around a clock standing at 15 March. The expected figures below are
// sums of these journals, so changing an amount, a date or an account here shifts totals in
// several tests at once.
class Statement : public test::DbTest {
protected:
    // The base set-up comes first because what follows needs conn(). The login matters later: the
    // signature line of the pages is expected to read "( BUDI )".
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("01.200", "AKTIVA", 0, "Piutang")
            .detail("01.300", "AKTIVA", 0, "Bank")
            .induk("01.000", "AKTIVA")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.100", "MODAL", 0, "Modal")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("05.100", "HPP", 0, "Bunga Simpanan")
            .detail("06.100", "BIAYA", 0, "Alat Tulis")
            .detail("07.100", "PENDAPATAN LAIN", 0, "Lain")
            .detail("09.100", "PAJAK", 0, "Pajak")
            .laba("03.900");
        // Runs once the chart is complete. An account added after this point, as 06.200 in the
        // budget test, has to be given its kode, kode2 and sak by hand.
        test::bagian_laporan(conn());
        // Debit account first, then credit account. Both take the same amount, which is why the
        // debit and credit totals of any period can be expected to agree.
        const auto j = [&](const char* nomor, QDate t, const char* d, const char* k, double x) {
            test::jurnal_dua(conn(), nomor, t, d, k, x);
        };
        // The three January journals leave Kas at 1,000,000 - 300,000 + 40,000 = 740,000, the
        // figure the January tests expect.
        j("J1", {2024, 1, 10}, "01.100", "03.100", 1000000);
        j("J2", {2024, 1, 20}, "01.200", "01.100", 300000);
        j("J10", {2024, 1, 25}, "01.100", "02.100", 40000);
        j("J3", {2024, 2, 5}, "01.100", "04.100", 500000.50);
        j("J4", {2024, 2, 10}, "05.100", "01.100", 100000);
        j("J5", {2024, 2, 15}, "06.100", "01.100", 50000.25);
        j("J9", {2024, 2, 20}, "01.100", "01.300", 70000);     // the bank overdrawn: a credit balance
        j("J11", {2024, 2, 25}, "02.100", "01.100", 40000);    // the savings back to nothing
        j("J12", {2024, 2, 27}, "03.900", "03.100", 10000);    // a transfer off the result account
        j("J6", {2024, 2, 29}, "01.100", "07.100", 20000);     // leap day
        j("J7", {2024, 2, 29}, "09.100", "01.100", 5000);
        // One day after the leap day: a February closing that ran a day too far would show 999
        // more in Kas and in revenue.
        j("J8", {2024, 3, 1}, "01.100", "04.100", 999);
        j("J13", {2024, 3, 25}, "01.100", "04.100", 7);  // after today (15 March)
        j("J14", {2024, 4, 2}, "01.100", "04.100", 3);   // a later month
    }

    // Both values stay text, as typed into the form. The leading blank of the month is
    // significant: " 2" and "2" give the same balances, but only the first finds a budget column
    // or a new caption.
    static Parameter periode(const QString& bulan, const QString& tahun) {
        return {{QStringLiteral("bulan"), bulan}, {QStringLiteral("tahun"), tahun}};
    }

    // account -> "debet/kredit" (and "/saldo3" when the layout has it) as shown.
    static std::map<QString, QString> baris(const Data& d) {
        // Keyed by account, so the order of the rows is lost and a repeated account would
        // overwrite its earlier row. Tests that care about order use kolom instead.
        std::map<QString, QString> out;
        const int p = d.indeks("perkiraan"), db = d.indeks("debet"), kr = d.indeks("kredit"), s3 = d.indeks("saldo3");
        for (int r = 0; r < d.baris(); ++r) {
            QString v = QString::number(d.nilai(r, db).toDouble(), 'f', 2) + "/" +
                        QString::number(d.nilai(r, kr).toDouble(), 'f', 2);
            // A negative index means that the layout lacks the column. Balance sheet rows
            // therefore have two parts, while trial balance and budget rows have three.
            if (s3 >= 0) v += "/" + QString::number(d.nilai(r, s3).toDouble(), 'f', 2);
            out[d.nilai(r, p).toString()] = v;
        }
        return out;
    }
    // Keeps the rows in report order, duplicates included, so it can check how sections are sorted
    // and grouped.
    static QStringList kolom(const Data& d, const char* nama) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r) out << d.nilai(r, d.indeks(nama)).toString();
        return out;
    }
};

TEST_F(Statement, BalanceSheetNetsEachAccountAndCarriesTheResultOfAllYears) {
    const Data d = data_DataReport6(conn(), periode(" 2", "2024"));
    // Kas: debits 1,000,000 + 40,000 + 500,000.50 + 70,000 + 20,000 = 1,630,000.50,
    // credits 300,000 + 100,000 + 50,000.25 + 40,000 + 5,000 = 495,000.25.
    // Result: revenue 500,000.50 + 20,000, less cost 100,000, less expenses
    // 50,000.25 + 5,000 = 365,000.25 on the result account's credit, beside
    // its own debit of 10,000. Profit-and-loss accounts are not listed.
    const std::map<QString, QString> harap = {
        {"01.100", "1135000.25/0.00"}, {"01.200", "300000.00/0.00"},  {"01.300", "0.00/70000.00"},
        {"02.100", "0.00/0.00"},       {"03.100", "0.00/1010000.00"}, {"03.900", "10000.00/365000.25"}};
    // Comparing whole maps also fails on an extra row, so this proves that the group account
    // 01.000 and the profit-and-loss accounts are absent.
    EXPECT_EQ(baris(d), harap);
    // Both sides: 1,445,000.25.
    double debet = 0, kredit = 0;
    // Debit is 1,135,000.25 + 300,000 + 10,000; credit is 70,000 + 1,010,000 + 365,000.25. The
    // sides agree only because the computed result is added to the result account's credit.
    for (int r = 0; r < d.baris(); ++r) {
        debet += d.nilai(r, d.indeks("debet")).toDouble();
        kredit += d.nilai(r, d.indeks("kredit")).toDouble();
    }
    EXPECT_DOUBLE_EQ(debet, 1445000.25);
    EXPECT_DOUBLE_EQ(kredit, 1445000.25);
    EXPECT_EQ(kolom(d, "sak"), (QStringList{"ASET", "ASET", "ASET", "KEWAJIBAN", "EKUITAS", "EKUITAS"}));
}

TEST_F(Statement, BalanceSheetPeriods) {
    // Before the first journal: zeros, and no result on 'rl'.
    for (const auto& [v, k] : baris(data_DataReport6(conn(), periode(" 12", "2023"))))
        EXPECT_EQ(k, "0.00/0.00") << v.toStdString();
    // January: the result is 0 but the sums have rows.
    const auto jan = baris(data_DataReport6(conn(), periode(" 1", "2024")));
    EXPECT_EQ(jan.at("01.100"), "740000.00/0.00");
    // The savings are cleared by J11 on 25 February, so at the end of January the 40,000 is still
    // owed.
    EXPECT_EQ(jan.at("02.100"), "0.00/40000.00");
    EXPECT_EQ(jan.at("03.900"), "0.00/0.00");
    // A month typed without its blank is the same month; a later year runs
    // every line up to its month end.
    EXPECT_EQ(baris(data_DataReport6(conn(), periode("2", "2024"))).at("03.900"), "10000.00/365000.25");
    const auto nanti = baris(data_DataReport6(conn(), periode(" 6", "2030")));
    // February's 1,135,000.25 plus the later receipts 999 + 7 + 3. All three are revenue, so the
    // result below grows by the same 1,009.
    EXPECT_EQ(nanti.at("01.100"), "1136009.25/0.00");
    EXPECT_EQ(nanti.at("03.900"), "10000.00/366009.25");
}

TEST_F(Statement, TrialBalanceOfAPastMonthSumsToItsEndAndTakesOnlyTheResultAccountsOwnLines) {
    const Data d = data_DataReport21(conn(), periode(" 2", "2024"));
    const auto b = baris(d);
    // The sides are gross here, not netted as on the balance sheet, and the third figure is debit
    // less credit: 1,630,000.50 - 495,000.25 = 1,135,000.25. Accounts with a credit balance
    // therefore come out negative, and 02.100 shows 40,000 on both sides with a balance of 0.
    EXPECT_EQ(b.at("01.100"), "1630000.50/495000.25/1135000.25");
    EXPECT_EQ(b.at("01.300"), "0.00/70000.00/-70000.00");
    EXPECT_EQ(b.at("02.100"), "40000.00/40000.00/0.00");
    EXPECT_EQ(b.at("04.100"), "0.00/500000.50/-500000.50");
    // The result account shows its own lines only (J12), not the result.
    EXPECT_EQ(b.at("03.900"), "10000.00/0.00/10000.00");
    EXPECT_EQ(conn().scalar("SELECT kode2 FROM coa WHERE perkiraan = '03.900'").toString(), "d");
    // Every journal up to February moves 2,135,000.75 each way.
    double debet = 0, kredit = 0;
    // By account the debits are 1,630,000.50 Kas, 300,000 Piutang, 40,000 Simpanan, 10,000 result
    // account, 100,000 interest, 50,000.25 stationery and 5,000 tax.
    for (int r = 0; r < d.baris(); ++r) {
        debet += d.nilai(r, d.indeks("debet")).toDouble();
        kredit += d.nilai(r, d.indeks("kredit")).toDouble();
    }
    EXPECT_NEAR(debet, 2135000.75, 1e-6);
    EXPECT_NEAR(kredit, 2135000.75, 1e-6);
    // Without a line of its own the result account stays out.
    conn().execute("DELETE FROM djurnal WHERE nomor = 'J12'");
    // The balance sheet differs: it lists the result account even at zero, as its January figures
    // show.
    EXPECT_EQ(baris(data_DataReport21(conn(), periode(" 2", "2024"))).count("03.900"), 0u);
    // Sections by their code, then by number.
    EXPECT_EQ(kolom(d, "kode2").first(), "1");
    // d was read before J12 was deleted, so 03.900 is still among its rows. The chart holds 'd'
    // for that account, yet the code of the last row is 'a'.
    EXPECT_EQ(kolom(d, "kode2").last(), "a");
}

TEST_F(Statement, TrialBalanceOfTheCurrentMonthReadsTheRunningTotals) {
    // Today is 15 March 2024: lines dated later, even in April, are counted.
    EXPECT_EQ(baris(data_DataReport21(conn(), periode(" 3", "2024"))).at("01.100"), "1631009.50/495000.25/1136009.25");
    // The result account's own lines, not its running totals, which carry the result.
    EXPECT_EQ(baris(data_DataReport21(conn(), periode(" 3", "2024"))).at("03.900"), "10000.00/0.00/10000.00");
    // Moving the clock into April turns March into a past month, so the sums now stop at 31 March.
    // J8 and J13 stay in, J14 of 2 April drops out, and the debit falls by 3 from 1,631,009.50 to
    // 1,631,006.50.
    core::set_jam(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    EXPECT_EQ(baris(data_DataReport21(conn(), periode(" 3", "2024"))).at("01.100"), "1631006.50/495000.25/1136006.25");
}

// Both statements are computed before either is checked, so a working area shared between the
// connections would let January's figures disturb February's.
TEST_F(Statement, TwoConnectionsComputeTheirOwnMonths) {
    auto lain = test::buka_lagi(conn());
    const Data feb = data_DataReport6(conn(), periode(" 2", "2024"));
    const Data jan = data_DataReport6(*lain, periode(" 1", "2024"));
    EXPECT_EQ(baris(feb).at("01.100"), "1135000.25/0.00");
    EXPECT_EQ(baris(jan).at("01.100"), "740000.00/0.00");
    // Nothing of either is left in the chart's scratch columns.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM coa WHERE debet <> 0 OR kredit <> 0").toInt(), 0);
}

TEST_F(Statement, RefusalsNameWhatIsWrong) {
    // In turn: a month out of range, a month that is no number, a year with a letter in it, and an
    // empty month. Both statements must refuse each of them.
    const struct {
        const char *bulan, *tahun;
    } salah[] = {{" 13", "2024"}, {"abc", "2024"}, {" 2", "20x4"}, {"", "2024"}};
    for (const auto& s : salah) {
        EXPECT_THROW(data_DataReport6(conn(), periode(s.bulan, s.tahun)), core::UserError) << s.bulan << s.tahun;
        EXPECT_THROW(data_DataReport21(conn(), periode(s.bulan, s.tahun)), core::UserError) << s.bulan << s.tahun;
    }
    // Returns the text of the refusal, or a null string when the statement succeeds, which then
    // fails the contains checks below. Any exception other than UserError escapes and fails the
    // test.
    const auto pesan = [&] {
        try {
            data_DataReport6(conn(), periode(" 2", "2024"));
        } catch (const core::UserError& e) {
            return e.text();
        }
        return QString();
    };
    // A line posted to the group account 01.000 must stop the balance sheet, with the account
    // named in the message.
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('X', '2024-02-01', '01.000', 5, 0)");
    EXPECT_TRUE(pesan().contains("01.000")) << pesan().toStdString();
    // The bad line has to go before the next case, or the refusal could still be about 01.000
    // instead of the result account.
    conn().execute("DELETE FROM djurnal WHERE nomor = 'X'");
    // The link for the result account now points to a number that the chart does not hold; the
    // message must name that number.
    conn().execute("UPDATE penghubung SET perkiraan = '03.999' WHERE kode = 'rl'");
    EXPECT_TRUE(pesan().contains("03.999")) << pesan().toStdString();
    // With the link itself gone there is no account number to report, so the message names the
    // code 'rl'.
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    EXPECT_TRUE(pesan().contains("'rl'")) << pesan().toStdString();
}

// Needs no database: today's date and the previous caption are passed in as arguments. The last
// case, "8" without its blank, matches no caption and gives the previous one back.
TEST(PeriodCaption, MonthEndsAndTheCurrentMonth) {
    const QDate hari_ini(2024, 3, 15);
    const struct {
        const char *bulan, *tahun, *harap;
    } kasus[] = {{" 1", "2023", "31 Jan"}, {" 2", "2023", "28 Feb"}, {" 2", "2024", "29 Feb"},
                 {" 8", "2023", "31 Ags"}, {" 12", "2023", "31 Des"}, {"8", "2023", "sebelumnya"}};
    for (const auto& k : kasus)
        EXPECT_EQ(label_akhir_bulan(k.bulan, baca_periode_laporan(k.bulan, k.tahun), hari_ini, "sebelumnya"), k.harap)
            << k.bulan;
    // For the current month the caption starts from today's day instead of the month end. Only its
    // start, its final dash and a minimum length are checked.
    const QString kini = label_akhir_bulan(" 3", {3, 2024}, hari_ini, "x");
    EXPECT_TRUE(kini.startsWith("15/") && kini.endsWith("-") && kini.size() > 5) << kini.toStdString();
    EXPECT_EQ(akhir_bulan({2, 2024}), QDate(2024, 2, 29));
    EXPECT_EQ(akhir_bulan({2, 2023}), QDate(2023, 2, 28));
    EXPECT_EQ(akhir_bulan({12, 2023}), QDate(2023, 12, 31));
}

TEST_F(Statement, NormalSideByGroupOrByNumber) {
    SaldoLaporan s = hitung_saldo_laporan(conn(), {2024, 2, 29});
    // The lookup accepts a number with a leading blank. The pointer is tested with ASSERT because
    // the next line dereferences it.
    const AkunLaporan* bank = s.cari(" 01.300");
    ASSERT_NE(bank, nullptr);
    // Amounts are whole cents: the bank is debit-normal and overdrawn by 70,000.00, hence
    // -7,000,000.
    EXPECT_EQ(bank->saldo_normal(Sisi::Grup), -7000000);
    EXPECT_EQ(s.cari("07.100")->saldo_normal(Sisi::Grup), 2000000);   // other revenue: credit-normal
    EXPECT_EQ(s.cari("07.100")->saldo_normal(Sisi::Awalan), 2000000); // "07" is not among the debit prefixes
    EXPECT_EQ(s.cari("09.100")->saldo_normal(Sisi::Awalan), 500000);
    EXPECT_EQ(s.hasil, 36500025);
    // The lines of a range, by date.
    const auto lines = baris_jurnal(conn(), {{2024, 2, 29}, {2024, 3, 1}}, "01.100");
    // Both ends of the range count: J6 and J7 on 29 February, J8 on 1 March. ASSERT stops the test
    // before an index could run past a shorter list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].nomor, "J6");
    EXPECT_EQ(lines[2].nomor, "J8");
}

// Budget comparisons to the end of February 2024. Actuals from the first
// journal on by number: 01.100 = 1,630,000.50 - 496,000.25 (the line of 2023
// included); the surplus account's actual is its own balance, 10,000 out,
// and the result 520,000.50 - 100,000 - 56,000.25 = 364,000.25.
TEST_F(Statement, BudgetComparisonsSetActualBesideTheMonthsBudget) {
    // Lies in the year before the budget, to show that actuals accumulate across years: 06.100
    // becomes 50,000.25 + 1,000 = 51,000.25.
    test::Jurnal(conn(), "J0", {2023, 12, 31}).debet("06.100", 1000).kredit("01.100", 1000).catat();
    test::Bagan(conn()).detail("06.200", "BIAYA", 0, "Listrik");
    conn().execute("UPDATE coa SET kode = 'r', kode2 = 'a', sak = grup WHERE perkiraan = '06.200'");
    // Budgets of February; the year the rows hold does not matter.
    conn().execute("UPDATE coa SET b2 = 1000000, tahun = '2019' WHERE perkiraan = '01.100'");
    // The column number is the month. The 7 in b3 is for the March check at the end, where
    // 501,006.50 - 7 = 500,999.50.
    conn().execute("UPDATE coa SET b2 = 400000, b3 = 7 WHERE perkiraan = '04.100'");
    conn().execute("UPDATE coa SET b2 = 60000 WHERE perkiraan = '06.100'");
    conn().execute("UPDATE coa SET b2 = 25000 WHERE perkiraan = '06.200'");  // no lines: no budget either

    // The last argument chooses the half of the chart: true gives the balance sheet accounts,
    // false the profit-and-loss accounts. In both, debet holds the actual, kredit the budget and
    // saldo3 actual less budget.
    const Data n = data_anggaran(conn(), periode(" 2", "2024"), true);
    EXPECT_EQ(baris(n), (std::map<QString, QString>{{"01.100", "1134000.25/1000000.00/134000.25"},
                                                    {"01.200", "300000.00/0.00/300000.00"},
                                                    {"01.300", "-70000.00/0.00/-70000.00"},
                                                    {"02.100", "0.00/0.00/0.00"},
                                                    {"03.100", "1010000.00/0.00/1010000.00"},
                                                    {"03.900", "354000.25/0.00/354000.25"}}));
    EXPECT_EQ(kolom(n, "sak"), QStringList({"ASET", "ASET", "ASET", "KEWAJIBAN", "EKUITAS", "EKUITAS"}));
    EXPECT_EQ(kolom(n, "kode2"), QStringList(6, ""));

    const Data r = data_anggaran(conn(), periode(" 2", "2024"), false);
    // Actuals are in the normal sense of each account, so revenue is positive here. The difference
    // is not turned round for expenses: 51,000.25 - 60,000 = -8,999.75 means less was spent than
    // budgeted.
    EXPECT_EQ(baris(r), (std::map<QString, QString>{{"04.100", "500000.50/400000.00/100000.50"},
                                                    {"05.100", "100000.00/0.00/100000.00"},
                                                    {"06.100", "51000.25/60000.00/-8999.75"},
                                                    {"06.200", "0.00/0.00/0.00"},
                                                    {"07.100", "20000.00/0.00/20000.00"},
                                                    {"09.100", "5000.00/0.00/5000.00"}}));

    // A month typed without its leading blank names no budget column.
    const Data tanpa = data_anggaran(conn(), periode("2", "2024"), false);
    EXPECT_EQ(baris(tanpa).at("04.100"), "500000.50/0.00/500000.50");
    // March reads b3 and counts every line to its end, after today too.
    EXPECT_EQ(baris(data_anggaran(conn(), periode(" 3", "2024"), false)).at("04.100"), "501006.50/7.00/500999.50");
}

TEST_F(Statement, BudgetComparisonPagesAndTheTrialBalanceAfterThem) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    const auto rekam = [&](const char* nama) { return ledger::report::buat_laporan(nama, conn(), periode(" 2", "2024")).rekam(); };
    const auto n = rekam("AnggaranNeraca");
    EXPECT_EQ(n.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(n.teks(0, "Label6"), "Laporan Anggaran Posisi Keuangan");
    EXPECT_EQ(n.teks(0, "Label9"), "Saldo Sebenarnya");
    EXPECT_EQ(n.teks(0, "Label10"), "Anggaran");
    EXPECT_EQ(n.teks(0, "Label7"), "Selisih");
    EXPECT_EQ(n.teks(0, "Label12"), " 2");
    EXPECT_EQ(n.teks(0, "Label14"), "2024");
    EXPECT_EQ(n.teks(0, "labelsiapttd"), "( BUDI )");
    // Null, not merely empty, is what is expected for a total that the budget page does not carry.
    EXPECT_TRUE(n.teks(0, "Function1").isNull());
    EXPECT_TRUE(n.teks(0, "Label3").isNull());

    const auto r = rekam("AnggaranRL");
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Anggaran Perhitungan Hasil Usaha");
    EXPECT_NE(r.teks(0, "labelsiapttd"), "( BUDI )");  // profit and loss keeps the layout's captions
    EXPECT_TRUE(r.teks(0, "Function2").isNull());

    // Printed after the budget pages on purpose: their captions, such as "Saldo Sebenarnya" in
    // Label9, must not carry over, and the totals must be back.
    const auto tb = rekam("DataReport21");
    EXPECT_EQ(tb.teks(0, "Label6"), "Laporan Posisi Keuangan Percobaan");
    EXPECT_EQ(tb.teks(0, "Label9"), "DEBET");
    EXPECT_EQ(tb.teks(0, "Function1"), "2.135.000,75");
}

TEST_F(Statement, TheFormShowsTheStatementOfItsButton) {
    auto* f = qobject_cast<Flaporan*>(core::buka_form_mode("Flaporan", "Command3"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Laporan");
    EXPECT_FALSE(f->tombol.at("Command3")->isHidden());
    EXPECT_TRUE(f->tombol.at("Command5")->isHidden());
    EXPECT_TRUE(f->Command1->isHidden());
    EXPECT_EQ(f->Combo1->currentText(), " 3");
    EXPECT_EQ(f->Combo2->currentText(), "2024");
    EXPECT_EQ(f->Combo2->itemText(0), " 2015");
    EXPECT_EQ(f->Combo2->count(), 10);

    // Closes each visible preview and returns the title of the last one found, or a null string,
    // which compares equal to "". The visibility test passes over dialogs already closed but still
    // waiting for deleteLater.
    const auto pratinjau = [] {
        QString judul;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) {
                judul = d->windowTitle();
                d->close();
                d->deleteLater();
            }
        return judul;
    };
    // A refused month gives one message and no preview. The count is still 1 at the end of the
    // test, so none of the later prints prompted.
    f->Combo1->setCurrentText("abc");
    f->tombol.at("Command3")->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(pratinjau(), "");

    f->Combo1->setCurrentText(" 2");
    f->tombol.at("Command3")->click();
    EXPECT_EQ(pratinjau(), "Neraca");
    EXPECT_EQ(f->label(), "29 Feb");
    f->Combo1->setCurrentText("2");  // no caption row: the caption stays
    f->tombol.at("Command3")->click();
    EXPECT_EQ(pratinjau(), "Neraca");
    EXPECT_EQ(f->label(), "29 Feb");

    // The form is already open, and f goes on being used after this call: the second mode adds its
    // button to the same form.
    core::buka_form_mode("Flaporan", "Command5");
    EXPECT_FALSE(f->tombol.at("Command3")->isHidden());  // shown once, shown for good
    f->tombol.at("Command5")->click();
    EXPECT_EQ(pratinjau(), "Neraca Percobaan");
    EXPECT_EQ(prompter_.shown.size(), 1u);
    // Leaves no form open for the next test; f must not be used after this.
    ui::forms().closeAll();
}

TEST_F(Statement, PagesCarryTheNameThePeriodAndTheSignatures) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    auto lap = ledger::report::buat_laporan("DataReport6", conn(), periode(" 2", "2024"));
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label4"), "KSP Maju");
    EXPECT_EQ(r.teks(0, "Label12"), "29 Feb");
    EXPECT_EQ(r.teks(0, "Label14"), "2024");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
    EXPECT_EQ(r.teks(0, "Function1"), "1.445.000,25");
    EXPECT_EQ(r.teks(0, "Function2"), "1.445.000,25");

    // A missing company row must leave the name blank and still let the statement print.
    conn().execute("DELETE FROM perusahaan");
    auto tb = ledger::report::buat_laporan("DataReport21", conn(), periode(" 2", "2024"));
    const auto t = tb.rekam();
    EXPECT_EQ(t.teks(0, "Label4"), "");
    // The trial balance prints the month as it was typed, where the balance sheet above prints the
    // month-end caption "29 Feb".
    EXPECT_EQ(t.teks(0, "Label12"), " 2");
    EXPECT_EQ(t.teks(0, "Function1"), "2.135.000,75");
    EXPECT_EQ(t.teks(0, "Function2"), "2.135.000,75");
}

}  // namespace
}  // namespace neraca_test
