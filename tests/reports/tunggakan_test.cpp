// The arrears lists: each loan's figures against the schedule its terms give,
// the thresholds, the numbering, each user's rows kept his own, the category
// form's ticks and the date form's one-date mode.
#include "core/error.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "reports/katalog_form.h"
#include "reports/laporan10_form.h"
#include "reports/laporan2_form.h"
#include "reports/laporan7.h"
#include "reports/tunggakan.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tunggakan_test {
namespace {

using namespace reports;
using ledger::report::Parameter;

TEST(AngkaTunggakan, FiguresFollowEachMethodsSchedule) {
    const QDate hari_ini(2024, 3, 15);
    const struct {
        const char* kasus;
        const char *metode, *periode;
        QDate daftar;
        double P, r, n;
        double e, pe, ie;
    } kasus[] = {
        // A month counts when its boundary is crossed, whatever the day.
        {"31 Jan seen 1 Feb", "f", "b", {2024, 1, 31}, 1200000, 2, 12, 1, 1100000, 24000},
        {"31 Jan seen 29 Feb", "f", "b", {2024, 1, 31}, 1200000, 2, 12, 1, 1100000, 24000},
        {"31 Jan seen 1 Mar", "f", "b", {2024, 1, 31}, 1200000, 2, 12, 2, 1000000, 48000},
        // Whole seven-day spans.
        {"13 days, weekly", "f", "m", {2024, 3, 2}, 700000, 1, 7, 1, 600000, 7000},
        {"14 days, weekly", "f", "m", {2024, 3, 1}, 700000, 1, 7, 2, 500000, 14000},
        // The first period: nothing due yet under any method.
        {"first period f", "f", "b", {2024, 3, 1}, 1200000, 2, 12, 0, 1200000, 0},
        {"first period rc", "rc", "b", {2024, 3, 1}, 1200000, 2, 12, 0, 1200000, 0},
        {"first period mn", "mn", "b", {2024, 3, 1}, 1200000, 2, 12, 0, 1200000, 0},
        {"first period an", "an", "b", {2024, 3, 1}, 1200000, 2, 12, 0, 1200000, 0},
        {"first period st", "st", "b", {2024, 3, 1}, 1200000, 2, 12, 0, 1200000, 0},
        // Past the term e stops at n.
        {"past term f", "f", "b", {2022, 1, 10}, 1200000, 2, 12, 12, 0, 288000},
        // A revolving line's terms make no interest due: its runs bill it.
        {"past term rc", "rc", "b", {2022, 1, 10}, 1200000, 2, 12, 12, 0, 0},
        {"past term st", "st", "b", {2022, 1, 10}, 1200000, 2, 12, 12, 0, 0},
        {"past term mn", "mn", "b", {2022, 1, 10}, 1200000, 1, 12, 12, 0, 78000},
        // 10 % on 1,000,000 over two periods: A = 576,190.48; 100,000 then 52,380.95.
        {"past term an", "an", "b", {2022, 1, 10}, 1000000, 10, 2, 2, 0, 152380.952381},
        {"an one period", "an", "b", {2024, 2, 10}, 1000000, 10, 2, 1, 523809.523810, 100000},
        // Inside the term.
        {"rc inside", "rc", "b", {2023, 10, 15}, 1200000, 2, 12, 5, 1200000, 0},
        // A no-interest loan is repaid by P / n a period: five months in,
        // 1,200,000 - 5 x 100,000 = 700,000 should be left.
        {"st inside", "st", "b", {2023, 10, 15}, 1200000, 2, 12, 5, 700000, 0},
        {"mn three", "mn", "b", {2023, 12, 1}, 1200000, 2, 12, 3, 900000, 66000},
        // An annuity without interest repays in equal parts.
        {"an at rate 0", "an", "b", {2023, 12, 1}, 1200000, 0, 12, 3, 900000, 0},
        // A term of 0 is past its term at once.
        {"term 0", "f", "b", {2023, 12, 1}, 1200000, 2, 0, 0, 0, 0},
        // Registered after today: negative periods, weeks toward zero.
        {"future month", "f", "b", {2024, 5, 10}, 1200000, 2, 12, -2, 1400000, -48000},
        {"future week", "f", "m", {2024, 3, 25}, 700000, 1, 7, -1, 800000, -7000},
    };
    // The first three cases are seen on these days, the others on the 15th of March.
    const QDate hari[] = {{2024, 2, 1}, {2024, 2, 29}, {2024, 3, 1}};
    int i = 0;
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        const QDate pada = i < 3 ? hari[i] : hari_ini;
        ++i;
        const AngkaTunggakan a =
            angka_tunggakan({QString::fromLatin1(k.metode), QString::fromLatin1(k.periode), k.daftar, k.P, k.r, k.n}, pada);
        EXPECT_DOUBLE_EQ(a.e, k.e);
        EXPECT_NEAR(a.pe, k.pe, 0.005);
        EXPECT_NEAR(a.ie, k.ie, 0.005);
    }
}

class Tunggakan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
    }
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    test::Pinjaman pinjaman(const QString& kode, const char* metode, const QString& daftar, double P, double r,
                            double n) {
        test::Pinjaman p(conn(), kode);
        p.nama("Nama " + kode).status2("a").periode("b").set("keterangan", metode).set("tgl_registrasi", daftar);
        p.set("batas_kredit", P).set("bunga", r).set("waktu", n);
        return p;
    }
    // A revolving line at no interest whose only arrears are `totalbunga`
    // billed: its term of two years outlasts every registration the tests
    // give it, so its principal is never due.
    void tagihan(const QString& kode, const QString& daftar, double totalbunga) {
        pinjaman(kode, "rc", daftar, 500000, 0, 24).pinjaman(500000 + totalbunga).set("totalbunga", totalbunga).simpan();
    }
    // The user's rows: T1 -> T5 of the listed rows of the last list.
    QStringList baris(const QString& user = "01") {
        QStringList out;
        db::Query q = conn().query("SELECT T1, T5 FROM temp_report WHERE user_id = ? ORDER BY id", {user});
        while (q.next()) out << q.text("T1") + "=" + q.text("T5");
        return out;
    }
    QStringList kode(const ledger::report::Data& d) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r) out << d.nilai(r, d.indeks("T1")).toString();
        return out;
    }
    reports::Laporan* browser() { return qobject_cast<reports::Laporan*>(ui::forms().open("Laporan")); }
};

TEST_F(Tunggakan, ARowCarriesTheLoansFiguresAndOnlyInterestAboveTheThresholdIsListed) {
    // Flat, three months in, one instalment paid: 72,000 interest due, 24,000
    // paid and 24,000 billed and unpaid; 72,000 - 24,000 = 48,000 in arrears;
    // 900,000 of principal should be left, 1,100,000 is.
    pinjaman("A-01", "f", "2023-12-10", 1200000, 2, 12)
        .pinjaman(1124000).set("totalbunga", 24000).set("bungaterbayar", 24000).set("ke", 1)
        .set("alamat", "Jl. Mawar 1").set("telepon", "0812").simpan();
    // Paid ahead: three instalments after one month.
    pinjaman("B-02", "f", "2024-02-10", 600000, 1, 6)
        .pinjaman(300000).set("bungaterbayar", 18000).set("ke", 3).set("alamat", "Jl. Melati").simpan();
    tagihan("C-03", "2024-01-05", 1);     // exactly 1: not above it
    tagihan("D-04", "2024-01-05", 1.01);  // just above
    pinjaman("E-05", "f", "2023-12-10", 1200000, 2, 12).status2("ta").pinjaman(1124000).simpan();  // closed
    pinjaman("F-06", "f", "2023-12-10", 1200000, 2, 12).pinjaman(0).simpan();                       // repaid

    db::Transaction tx(conn());
    const auto d = tulis_tunggakan(conn(), {}, QDate(2024, 3, 15));
    tx.commit();
    EXPECT_EQ(kode(d), (QStringList{"A-01", "D-04"}));
    EXPECT_EQ(baris(), (QStringList{"A-01=1", "B-02=2", "C-03=3", "D-04=2"}));
    const auto sel = [&](int r, const char* k) { return d.nilai(r, d.indeks(k)); };
    EXPECT_EQ(sel(0, "T8").toString(), "Jl. Mawar 1 / 0812");
    EXPECT_EQ(sel(0, "T4").toString(), "12");
    EXPECT_EQ(sel(0, "T7").toString(), "f");
    EXPECT_DOUBLE_EQ(sel(0, "n1").toDouble(), 1);
    EXPECT_DOUBLE_EQ(sel(0, "n2").toDouble(), 1200000);
    EXPECT_DOUBLE_EQ(sel(0, "n3").toDouble(), 1100000);
    EXPECT_DOUBLE_EQ(sel(0, "n4").toDouble(), 900000);
    EXPECT_DOUBLE_EQ(sel(0, "n5").toDouble(), 200000);
    EXPECT_DOUBLE_EQ(sel(0, "c1").toDouble(), 3);
    EXPECT_DOUBLE_EQ(sel(0, "c5").toDouble(), 48000);
    EXPECT_TRUE(sel(0, "T9").isNull());

    // The paid-ahead loan: c1 and n5 below zero; its 18,000 billed and paid
    // is ahead of the schedule's 6,000, so all that is due is paid: nothing
    // in arrears, not listed.
    db::Query b = conn().query("SELECT T8, c1, n5, c5 FROM temp_report WHERE T1 = 'B-02'");
    ASSERT_TRUE(b.next());
    EXPECT_TRUE(b.value(0).isNull()) << "no telephone, no address line";
    EXPECT_DOUBLE_EQ(b.number("c1"), -1);
    EXPECT_DOUBLE_EQ(b.number("n5"), -200000);
    EXPECT_DOUBLE_EQ(b.number("c5"), 0);
}

// Interest in arrears is the interest due to the date less the interest paid,
// on books that post interest when it is paid and on books that bill it;
// what is due is the larger of what the schedule and what the billing made
// due.
// Cash basis: weekly flat loans of 1,000,000 at 1 % a week over 10 weeks from
// 1 March, read on 5 April: five weeks, 50,000 due, 500,000 of principal left
// by the schedule. Each instalment (100,000 + 10,000) paid at the desk takes
// its total off `pinjaman`, its interest off `totalbunga` (never billed, so
// below zero) and onto `bungaterbayar`:
//   W-01 paid 2: pinjaman 780,000, totalbunga -20,000, paid 20,000:
//        800,000 left, 300,000 and 50,000 - 20,000 = 30,000 in arrears, listed;
//   W-02 paid 3: pinjaman 670,000, totalbunga -30,000, paid 30,000:
//        700,000 left, 200,000 and 50,000 - 30,000 = 20,000 in arrears, listed.
// Billed: M-03, monthly flat 1,200,000 at 2 % over 12 from 10 December, read
// on 15 March: three months, 72,000 due, all of it billed, 18,000 paid, so
// totalbunga 54,000: 72,000 - 18,000 = 54,000 in arrears (adding the billed
// 54,000 again read 108,000). A loan billed beyond its schedule keeps what it
// was billed and has not paid: Z-04, no term, 40,000 billed, 15,000 paid.
TEST_F(Tunggakan, InterestInArrearsIsTheInterestDueLessTheInterestPaidOnEitherBooks) {
    pinjaman("W-01", "f", "2024-03-01", 1000000, 1, 10).periode("m").pinjaman(780000)
        .set("totalbunga", -20000).set("bungaterbayar", 20000).set("ke", 2).simpan();
    pinjaman("W-02", "f", "2024-03-01", 1000000, 1, 10).periode("m").pinjaman(670000)
        .set("totalbunga", -30000).set("bungaterbayar", 30000).set("ke", 3).simpan();
    db::Transaction tx(conn());
    auto d = tulis_tunggakan(conn(), {}, QDate(2024, 4, 5));
    ASSERT_EQ(kode(d), (QStringList{"W-01", "W-02"}));
    const struct {
        double n3, n4, n5, c5;
    } harap[] = {{800000, 500000, 300000, 30000}, {700000, 500000, 200000, 20000}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const auto sel = [&](const char* k) { return d.nilai(r, d.indeks(k)).toDouble(); };
        EXPECT_DOUBLE_EQ(sel("n3"), harap[r].n3);
        EXPECT_DOUBLE_EQ(sel("n4"), harap[r].n4);
        EXPECT_DOUBLE_EQ(sel("n5"), harap[r].n5);
        EXPECT_DOUBLE_EQ(sel("c5"), harap[r].c5);
    }

    conn().execute("DELETE FROM pelanggan");
    pinjaman("M-03", "f", "2023-12-10", 1200000, 2, 12).pinjaman(1154000)
        .set("totalbunga", 54000).set("bungaterbayar", 18000).set("ke", 1).simpan();
    pinjaman("Z-04", "f", "2023-12-10", 1200000, 2, 0).pinjaman(1225000)
        .set("totalbunga", 25000).set("bungaterbayar", 15000).simpan();
    d = tulis_tunggakan(conn(), {}, QDate(2024, 3, 15));
    ASSERT_EQ(kode(d), (QStringList{"M-03", "Z-04"}));
    EXPECT_DOUBLE_EQ(d.nilai(0, d.indeks("n3")).toDouble(), 1100000);
    EXPECT_DOUBLE_EQ(d.nilai(0, d.indeks("c5")).toDouble(), 54000);
    EXPECT_DOUBLE_EQ(d.nilai(1, d.indeks("c5")).toDouble(), 25000);
}

// A loan is listed on what it owes: a revolving line on the interest its
// runs billed and it has not paid, any loan behind on its principal even with
// its interest paid.
// Revolving: lines of 5,000,000 at 2 % a month over 12 from 2 January with
// 1,000,000 drawn, billed 20,000 at the end of January, February and March,
// read 15 April (three months). R-01 paid none of the 60,000: it owes
// 1,060,000 of which 60,000 billed, 60,000 in arrears. R-02 paid all of it:
// it owes 1,000,000, nothing billed unpaid, 60,000 paid: nothing in arrears,
// and its principal (1,000,000 drawn against the line of 5,000,000 it may
// hold until its term) is not behind: not listed. (On the whole line the
// list read 3 x 100,000 = 300,000 and 300,000 - 60,000 = 240,000.)
// Flat: F-01, 1,200,000 at 2 % over 12 from 10 January, billed and paid the
// interest of its three months (3 x 24,000 = 72,000) and no principal: it owes
// 1,200,000 where 1,200,000 - 3 x 100,000 = 900,000 should be left, 300,000
// behind, periods in arrears 3 - 0 + 1 = 4, interest in arrears 72,000 -
// 72,000 = 0. F-02, 1,000,000 at 1 % over 3 from 10 February, paid both its
// instalments to the cent (333,333.33 + 10,000 each): 333,333.34 left
// against 1,000,000 - 2 x 333,333.33... = 333,333.33..., a hundredth of a
// rupiah "behind", never listed, not even on the billing day's list, which
// lists any arrears above 0.
TEST_F(Tunggakan, ALoanIsListedOnWhatItOwesBehindOnPrincipalOrInterest) {
    pinjaman("R-01", "rc", "2024-01-02", 5000000, 2, 12).pinjaman(1060000).set("totalbunga", 60000).simpan();
    pinjaman("R-02", "rc", "2024-01-02", 5000000, 2, 12).pinjaman(1000000).set("bungaterbayar", 60000).simpan();
    pinjaman("F-01", "f", "2024-01-10", 1200000, 2, 12).pinjaman(1200000).set("bungaterbayar", 72000).simpan();
    pinjaman("F-02", "f", "2024-02-10", 1000000, 1, 3)
        .pinjaman(333333.34).set("bungaterbayar", 20000).set("ke", 2).simpan();
    db::Transaction tx(conn());
    const QDate hari(2024, 4, 15);
    auto d = tulis_tunggakan(conn(), {}, hari);
    ASSERT_EQ(kode(d), (QStringList{"F-01", "R-01"}));
    const struct {
        double n3, n4, n5, c1, c5;
    } harap[] = {{1200000, 900000, 300000, 4, 0}, {1000000, 5000000, -4000000, 4, 60000}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const auto sel = [&](const char* k) { return d.nilai(r, d.indeks(k)).toDouble(); };
        EXPECT_DOUBLE_EQ(sel("n3"), harap[r].n3);
        EXPECT_DOUBLE_EQ(sel("n4"), harap[r].n4);
        EXPECT_DOUBLE_EQ(sel("n5"), harap[r].n5);
        EXPECT_DOUBLE_EQ(sel("c1"), harap[r].c1);
        EXPECT_DOUBLE_EQ(sel("c5"), harap[r].c5);
    }
    db::Query r2 = conn().query("SELECT c5 FROM temp_report WHERE T1 = 'R-02'");
    ASSERT_TRUE(r2.next());
    EXPECT_LE(r2.number("c5"), 0);

    // The billing day of the 10th: the flat loan behind on principal alone,
    // not the one paid to its schedule's cents.
    PilihanTunggakan p;
    p.kode = "d15";
    p.hari = 10;
    d = tulis_tunggakan(conn(), p, hari);
    EXPECT_EQ(kode(d), QStringList{"F-01"});
}

// ST-1: 1,200,000 at no interest over 12 months, registered 10 December,
// one instalment of 100,000 paid; on 15 April four months have run, so
// 1,200,000 - 4 x 100,000 = 800,000 should be left against 1,100,000 owed:
// 300,000 behind, listed before its term ends.
TEST_F(Tunggakan, ANoInterestLoanBehindOnItsInstalmentsIsListed) {
    pinjaman("ST-1", "st", "2023-12-10", 1200000, 0, 12).pinjaman(1100000).set("ke", 2).simpan();
    db::Transaction tx(conn());
    const auto d = tulis_tunggakan(conn(), {}, QDate(2024, 4, 15));
    ASSERT_EQ(kode(d), QStringList{"ST-1"});
    EXPECT_DOUBLE_EQ(d.nilai(0, d.indeks("n4")).toDouble(), 800000);
    EXPECT_DOUBLE_EQ(d.nilai(0, d.indeks("n5")).toDouble(), 300000);
}

TEST_F(Tunggakan, ListedRowsAreNumberedInTheListsOwnOrder) {
    // Codes in mixed case: the loans come in code order, the list in T1 order
    // as the engine sorts it, and the numbers follow the list.
    for (const char* k : {"b-1", "A-2", "a-3", "B-4"}) tagihan(k, "2024-01-05", 50);
    db::Transaction tx(conn());
    const auto d = tulis_tunggakan(conn(), {}, QDate(2024, 3, 15));
    QStringList urut;
    db::Query q = conn().query("SELECT T1, T5 FROM temp_report WHERE user_id = '01' ORDER BY T1");
    int n = 0;
    while (q.next()) {
        EXPECT_EQ(q.text("T5"), QString::number(++n)) << q.text("T1").toStdString();
        urut << q.text("T1");
    }
    EXPECT_EQ(kode(d), urut);
}

TEST_F(Tunggakan, TheBillingDayKeepsTheLoansOfThatDayWithAnyInterestAbove0) {
    tagihan("H-01", "2023-01-10", 0.01);
    tagihan("H-02", "2023-12-10", 0);      // nothing owed
    tagihan("H-03", "2023-12-11", 5000);   // another day
    tagihan("H-04", "2022-07-10", 2);
    db::Transaction tx(conn());
    // The picked date's month and year play no part.
    PilihanTunggakan p;
    p.kode = "d15";
    p.hari = 10;
    const auto d = tulis_tunggakan(conn(), p, QDate(2024, 3, 15));
    EXPECT_EQ(kode(d), (QStringList{"H-01", "H-04"}));
    EXPECT_EQ(d.nilai(1, d.indeks("T5")).toString(), "2");
    EXPECT_EQ(d.nilai(0, d.indeks("T9")).toString(), "10");
    // A day with no registration: an empty list, no refusal.
    p.hari = 31;
    EXPECT_EQ(tulis_tunggakan(conn(), p, QDate(2024, 3, 15)).baris(), 0);
}

TEST_F(Tunggakan, EachUsersListsLeaveTheOthersRowsAlone) {
    tagihan("U-01", "2023-01-10", 100);
    tagihan("U-02", "2023-01-10", 200);
    const Parameter d15{{"kode", "d15"}, {"dari", "2024-05-10"}};
    ASSERT_TRUE(ledger::report::jalankan_laporan("x", [&](db::Connection& c) { laporan_tunggakan(c, d15); }));
    const QStringList punya_01 = baris("01");
    masuk("02", "SITI");
    for (const Parameter& p : {d15, Parameter{{"kode", "d14"}}}) {
        ledger::report::Laporan lap = laporan_tunggakan(conn(), p);
        EXPECT_EQ(lap.data().baris(), 2) << "only the user's own rows";
        EXPECT_EQ(baris("01"), punya_01);
        EXPECT_EQ(baris("02").size(), 2);
    }
}

TEST_F(Tunggakan, NoLoanSaysSoAndAFailureLeavesTheEarlierListAsItWas) {
    conn().execute("INSERT INTO temp_report (user_id, T1, c5) VALUES ('01', 'LAMA', 9)");
    reports::Laporan* f = browser();
    f->jalankan("d14");
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Tidak ada data");
    EXPECT_EQ(baris(), QStringList{"LAMA="});
    EXPECT_EQ(test::tutup_pratinjau(), 0);

    tagihan("Z-01", "2023-01-10", 100);
    prompter_.clear();
    test::tahan(conn(), "temp_report", "INSERT");
    f->jalankan("d14");
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, ledger::report::kGagal1);
    EXPECT_EQ(baris(), QStringList{"LAMA="});
}

TEST_F(Tunggakan, OfficerAndSectorAreBoundValues) {
    tagihan("S-01", "2023-01-10", 100);
    conn().execute("UPDATE pelanggan SET kontak = 'Pasar O''Neil', nama_sales = 'D''Souza'");
    tagihan("S-02", "2023-01-10", 100);
    const auto lap = [&](const Parameter& p) { return kode(laporan_tunggakan(conn(), p).data()); };
    EXPECT_EQ(lap({{"kode", "d19"}, {kPilihan, "Pasar O'Neil"}}), QStringList{"S-01"});
    EXPECT_EQ(lap({{"kode", "d20"}, {kPilihan, "D'Souza"}, {"dari", "2024-03-10"}}), QStringList{"S-01"});
    EXPECT_EQ(lap({{"kode", "d16"}, {kAvalisTunggakan, "D'Souza"}, {kSektorTunggakan, "Pasar O'Neil"}}),
              QStringList{"S-01"});
    // A sector with no active loan.
    EXPECT_THROW(laporan_tunggakan(conn(), {{"kode", "d19"}, {kPilihan, "Kosong"}}), core::UserError);
}

TEST_F(Tunggakan, TheHeaderNamesTheCategoryOfEachList) {
    tagihan("K-01", "2023-01-10", 100);
    conn().execute("UPDATE pelanggan SET kontak = 'PASAR', nama_sales = 'Budi'");
    const struct {
        Parameter p;
        const char *label4, *label16, *label43, *label44;  // nullptr: hidden
    } kasus[] = {
        {{{"kode", "d14"}}, "Laporan Tunggakan", nullptr, nullptr, nullptr},
        {{{"kode", "d15"}, {"dari", "2024-02-10"}}, "Laporan Tunggakan Per Tanggal", "10", nullptr, nullptr},
        {{{"kode", "d20"}, {"dari", "2024-02-10"}, {kPilihan, "Budi"}}, "Laporan Tunggakan Per Tanggal", "10",
         "Kategori :", "Budi"},
        {{{"kode", "d19"}, {kPilihan, "PASAR"}}, "Laporan Tunggakan", nullptr, "Sektor : ", "PASAR"},
        {{{"kode", "d16"}, {kAvalisTunggakan, "Budi"}, {kSektorTunggakan, "PASAR"}}, "Laporan Tunggakan", nullptr,
         "Kategori : ", "Budi - PASAR"},
        {{{"kode", "d16"}, {kSektorTunggakan, "PASAR"}}, "Laporan Tunggakan", nullptr, "Kategori : ", "PASAR"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.p.value("kode").toString().toStdString());
        const auto r = laporan_tunggakan(conn(), k.p).rekam();
        EXPECT_EQ(r.teks(0, "Label4"), k.label4);
        EXPECT_EQ(r.teks(0, "Label14").isNull(), k.label16 == nullptr);
        EXPECT_EQ(r.teks(0, "Label16"), k.label16 ? QString(k.label16) : QString());
        EXPECT_EQ(r.teks(0, "Label43"), k.label43 ? QString(k.label43) : QString());
        EXPECT_EQ(r.teks(0, "Label44"), k.label44 ? QString(k.label44) : QString());
    }
}

TEST_F(Tunggakan, TheBillingDayListOfAnOfficerMatchesItsGoldenFile) {
    pinjaman("G-01", "f", "2023-12-10", 1200000, 2, 12)
        .pinjaman(1124000).set("totalbunga", 24000).set("bungaterbayar", 24000).set("ke", 1)
        .set("alamat", "Jl. Mawar 1").set("telepon", "0812").set("nama_sales", "Budi").simpan();
    pinjaman("G-02", "an", "2023-05-10", 1000000, 10, 2)
        .pinjaman(600000).set("totalbunga", 76190.48).set("ke", 1).set("nama_sales", "Budi").simpan();
    pinjaman("G-03", "mn", "2024-01-10", 900000, 1.5, 9).set("periode", "m").pinjaman(900000)
        .set("alamat", "Gg. Kenari").set("nama_sales", "Budi").simpan();
    tagihan("G-04", "2023-01-11", 100);  // another day
    conn().execute("UPDATE pelanggan SET nama_sales = 'Budi'");
    auto lap = laporan_tunggakan(conn(), {{"kode", "d20"}, {kPilihan, "Budi"}, {"dari", "2024-03-10"}});
    EXPECT_EQ(lap.data().baris(), 3);
    EXPECT_TRUE(lap.teks_terpotong().isEmpty()) << lap.teks_terpotong().join('\n').toStdString();
    test::cocok_golden("reports/tungflat_d20.txt", lap.rekam().daftar());
}

TEST_F(Tunggakan, TheCategoryFormTakesTheTickedChoices) {
    tagihan("K-01", "2023-01-10", 100);
    conn().execute("UPDATE pelanggan SET kontak = 'PASAR', nama_sales = 'Budi'");
    tagihan("K-02", "2023-01-10", 100);
    conn().execute("UPDATE pelanggan SET kontak = 'PASAR', nama_sales = 'Ani' WHERE kode = 'K-02'");
    tagihan("K-03", "2023-01-10", 100);
    conn().execute("UPDATE pelanggan SET kontak = 'KANTOR', nama_sales = 'Budi' WHERE kode = 'K-03'");

    browser()->jalankan("d16");
    auto* f = qobject_cast<FLaporan10*>(ui::forms().existing("FLaporan10"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Tunggakan Per Kategori");
    EXPECT_FALSE(f->Command1->isHidden());
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_FALSE(f->Combo2->isEnabled());
    const auto pilih = [](QComboBox* c, const char* t) { c->setCurrentIndex(c->findText(t)); };

    // None ticked.
    f->Command1->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Pilih dahulu data yang akan ditampilkan");
    EXPECT_TRUE(baris().isEmpty());

    const struct {
        bool avalis, sektor;
        QStringList diambil;
    } kasus[] = {
        {true, true, {"K-01=1"}},
        {true, false, {"K-01=1", "K-03=2"}},
        {false, true, {"K-01=1", "K-02=2"}},
    };
    for (const auto& k : kasus) {
        f->Check1->setChecked(k.avalis);
        f->Check2->setChecked(k.sektor);
        EXPECT_EQ(f->Combo1->isEnabled(), k.avalis);
        EXPECT_EQ(f->Combo2->isEnabled(), k.sektor);
        pilih(f->Combo1, "Budi");
        pilih(f->Combo2, "PASAR");
        f->Command1->click();
        EXPECT_EQ(baris(), k.diambil);
        EXPECT_EQ(test::tutup_pratinjau(), 1);
    }
    // Unticked after choosing: the list keeps its entry, its condition goes.
    EXPECT_EQ(f->Combo1->currentText(), "Budi");
    // A sector with loans but none in arrears above 1: headings and zero totals.
    conn().execute("UPDATE pelanggan SET totalbunga = 1 WHERE kontak = 'KANTOR'");
    f->Check1->setChecked(false);
    f->Check2->setChecked(true);
    pilih(f->Combo2, "KANTOR");
    prompter_.clear();
    f->Command1->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(baris(), QStringList{"K-03=1"});
}

TEST_F(Tunggakan, TheCategoryFormSaysWhenThereIsNoOfficer) {
    browser()->jalankan("d16");
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Belum ada data avalis !");
    auto* f = qobject_cast<FLaporan10*>(ui::forms().existing("FLaporan10"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo2->count(), 0);
}

TEST_F(Tunggakan, TheDateFormInOneDateModeListsTheBillingDay) {
    tagihan("P-01", "2023-01-10", 100);
    tagihan("P-02", "2023-01-11", 100);
    conn().execute("UPDATE pelanggan SET nama_sales = 'Budi'");
    reports::Laporan* b = browser();
    b->jalankan("a4");
    b->jalankan("d20");
    auto* f = qobject_cast<Flaporan2*>(ui::forms().existing("Flaporan2"));
    ASSERT_NE(f, nullptr);
    f->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->windowTitle(), "Pilih Tanggal Penagihan");
    EXPECT_EQ(f->label1->text(), "Tanggal");
    EXPECT_TRUE(f->Label2->isHidden());
    EXPECT_TRUE(f->Text2->isHidden());
    EXPECT_FALSE(f->Label6->isHidden());
    EXPECT_FALSE(f->Combo3->isHidden());
    EXPECT_EQ(f->Combo3->currentText(), "Budi");
    // The earlier code's button stays, the one shown last on top.
    QPushButton* ok = f->tombol.at("Command12");
    EXPECT_FALSE(f->tombol.at("jurnal")->isHidden());
    EXPECT_FALSE(ok->isHidden());
    EXPECT_EQ(ok->parentWidget()->childAt(ok->geometry().center()), ok);

    f->Text1->setDate({2024, 7, 10});
    ok->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Laporan Tunggakkan Flat (Cash Basis)"});
    EXPECT_EQ(baris(), (QStringList{"P-01=1", "P-02=2"}));
    EXPECT_TRUE(prompter_.shown.empty());

    // d15 on top now; a failure says the billing lists' own words.
    b->jalankan("d15");
    ok = f->tombol.at("Command11");
    EXPECT_EQ(ok->parentWidget()->childAt(ok->geometry().center()), ok);
    test::tahan(conn(), "temp_report", "INSERT");
    ok->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, ledger::report::kGagal2);
    EXPECT_EQ(baris(), (QStringList{"P-01=1", "P-02=2"}));
}

}  // namespace
}  // namespace tunggakan_test
