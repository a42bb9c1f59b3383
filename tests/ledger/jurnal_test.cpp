// The journal posting and the running totals it keeps.
#include "ledger/jurnal.h"
#include "support/builders.h"
#include "support/fixture.h"

namespace jurnal_test {
namespace {

using ledger::BarisJurnal;
using ledger::HeaderJurnal;

class JurnalTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        siapkan_bagan();
    }
    void siapkan_bagan() {
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 1000)
            .detail("02.100", "HUTANG")
            .detail("03.900", "MODAL")
            .detail("04.100", "PENDAPATAN")
            .detail("06.100", "BIAYA")
            .detail("07.100", "PENDAPATAN LAIN", 500)
            .detail("99.100", "LAINNYA")
            .laba("03.900");
    }
    test::TotalAkun total(const QString& kode) { return test::total_akun(conn(), kode); }
    QVariant saldo_baris(const QString& nomor, const QString& kode) {
        return conn().scalar("SELECT saldo FROM djurnal WHERE nomor = ? AND perkiraan = ? ORDER BY id DESC", {nomor, kode});
    }
    HeaderJurnal header(const QString& nomor) { return {nomor, QDate(2024, 3, 15), "-", "uji", 0, {}, "e"}; }
    int rows(const char* table) { return conn().scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt(); }
};

TEST_F(JurnalTest, BalanceRuleByGroup) {
    const struct {
        const char* akun;
        double debet, kredit;
        double saldo1;         // the account's balance afterwards, normal sense
        QVariant saldo_baris;  // the line's debit-positive balance
        double laba_saldo1;    // the result account afterwards
    } cases[] = {
        {"07.100", 100, 0, 400, -400.0, -100},  // debit on PENDAPATAN LAIN
        {"01.100", 0, 250, 750, 750.0, 0},      // credit on AKTIVA
        {"04.100", 0, 300, 300, -300.0, 300},   // revenue raises the result
        {"06.100", 120, 0, 120, 120.0, -120},   // expense lowers it
        {"03.900", 0, 50, 50, -50.0, 50},       // the result account itself, by its own group (MODAL)
        {"02.100", 0, 80, 80, -80.0, 0},
        {"99.100", 70, 0, 0, QVariant(), 0},    // outside the nine groups: totals only
        {"01.100", -30, 0, 970, 970.0, 0},      // a reversal negates on the same side
    };
    int n = 0;
    for (const auto& c : cases) {
        siapkan_bagan();
        const QString nomor = QString("GL%1").arg(++n);
        // The other side on an account that moves no result and is not under test.
        const QString lawan = QString(c.akun) == "02.100" ? "99.100" : "02.100";
        ledger::catat_jurnal(conn(), header(nomor), {{c.akun, "x", c.debet, c.kredit}, {lawan, "y", c.kredit, c.debet}});
        const test::TotalAkun t = total(c.akun);
        EXPECT_EQ(t.debet1, c.debet) << c.akun;
        EXPECT_EQ(t.kredit1, c.kredit) << c.akun;
        EXPECT_EQ(t.saldo1, c.saldo1) << c.akun;
        EXPECT_EQ(saldo_baris(nomor, c.akun), c.saldo_baris) << c.akun;
        const test::TotalAkun laba = total("03.900");
        EXPECT_EQ(laba.saldo1, c.laba_saldo1) << c.akun;
        if (QString(c.akun) != "03.900" && c.laba_saldo1 != 0) {
            EXPECT_EQ(laba.kredit1, laba.saldo1) << "the result account carries the result in its credit total";
            EXPECT_EQ(laba.debet1, 0);
        }
        EXPECT_EQ(conn().scalar("SELECT valid FROM djurnal WHERE nomor = ?", {nomor}).toString(), "Belum");
    }
}

TEST_F(JurnalTest, SecondLineOnOneAccountSeesTheFirst) {
    ledger::catat_jurnal(conn(), header("GL1"),
                         {{"01.100", "Kas", 200, 0}, {"01.100", "Kas", 0, 50}, {"04.100", "Bunga", 0, 150}});
    auto q = conn().query("SELECT saldo FROM djurnal WHERE perkiraan = '01.100' ORDER BY id");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.number("saldo"), 1200);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.number("saldo"), 1150);
    EXPECT_EQ(total("01.100").saldo1, 1150);
}

TEST_F(JurnalTest, HeaderAndLinesAreWrittenInOrder) {
    ledger::catat_jurnal(conn(), {"GL0324010001", QDate(2024, 3, 1), "BKM-7", "Setoran", 150000, "kas", {}},
                         {{"01.100", "Kas", 150000, 0}, {"04.100", "Bunga", 0, 100000}, {"07.100", "Lain", 0, 50000}});
    auto h = conn().query("SELECT tanggal, no_ref, keterangan, jumlah, kode, status FROM hjurnal WHERE nomor = 'GL0324010001'");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.text("tanggal"), "2024-03-01");
    EXPECT_EQ(h.text("no_ref"), "BKM-7");
    EXPECT_EQ(h.number("jumlah"), 150000);
    EXPECT_EQ(h.text("kode"), "kas");
    EXPECT_TRUE(h.value("status").isNull());
    QStringList order;
    auto l = conn().query("SELECT perkiraan, tanggal FROM djurnal WHERE nomor = 'GL0324010001' ORDER BY id");
    while (l.next()) order << l.text("perkiraan") + "@" + l.text("tanggal");
    EXPECT_EQ(order, QStringList({"01.100@2024-03-01", "04.100@2024-03-01", "07.100@2024-03-01"}));
    EXPECT_EQ(total("03.900").saldo1, 150000);
}

TEST_F(JurnalTest, FailureHalfWayLeavesNothing) {
    auto jumlah = [&] { return conn().scalar("SELECT sum(debet1) + sum(kredit1) + sum(saldo1) FROM coa").toDouble(); };
    const double before = jumlah();
    ledger::Pembukuan buku(conn());
    EXPECT_THROW(buku.catat_jurnal(header("GL1"), {{"01.100", "Kas", 100, 0}, {"09.999", "??", 0, 100}}),
                 ledger::JurnalDitolak);
    EXPECT_EQ(rows("hjurnal"), 0);
    EXPECT_EQ(rows("djurnal"), 0);
    EXPECT_EQ(jumlah(), before);

    // The same poster goes on from the database's values, not from its memory of the failed journal.
    buku.catat_jurnal(header("GL2"), {{"01.100", "Kas", 100, 0}, {"04.100", "Bunga", 0, 100}});
    EXPECT_EQ(total("01.100").saldo1, 1100);

    // Inside the caller's transaction (a desk save, a batch run) the caller's
    // rollback takes back the journals before the failing one as well.
    {
        db::Transaction run(conn());
        buku.catat_jurnal(header("GL4"), {{"01.100", "Kas", 40, 0}, {"04.100", "Bunga", 0, 40}});
        EXPECT_THROW(buku.catat_jurnal(header("GL5"), {{"01.100", "Kas", 9, 0}, {"09.999", "??", 0, 9}}),
                     ledger::JurnalDitolak);
    }
    EXPECT_EQ(rows("hjurnal"), 1);
    EXPECT_EQ(rows("djurnal"), 2);
    buku.catat_jurnal(header("GL6"), {{"01.100", "Kas", 1, 0}, {"04.100", "Bunga", 0, 1}});
    EXPECT_EQ(total("01.100").saldo1, 1101) << "the poster forgets what the rollback took back";

    conn().execute("DELETE FROM penghubung");  // no result account
    EXPECT_THROW(ledger::catat_jurnal(conn(), header("GL3"), {{"01.100", "Kas", 5, 0}, {"04.100", "B", 0, 5}}),
                 db::Error);
    EXPECT_EQ(total("01.100").saldo1, 1101);
    EXPECT_EQ(rows("hjurnal"), 2);
}

TEST_F(JurnalTest, TotalsEqualTheSumsOfTheLinesAfterAnySequence) {
    conn().execute("UPDATE coa SET saldo1 = 0");
    ledger::Pembukuan buku(conn());
    const char* accounts[] = {"01.100", "02.100", "04.100", "06.100", "07.100", "03.900"};
    for (int i = 0; i < 60; ++i) {
        const double amount = 1000 + 37.5 * i;
        buku.catat_jurnal(header(QString("GL%1").arg(i)),
                          {{accounts[i % 6], "a", amount, 0}, {accounts[(i * 5 + 1) % 6], "b", 0, amount}});
    }
    ledger::catat_jurnal(conn(), header("GLx"), {{"06.100", "a", 10, 0}, {"01.100", "b", 0, 10}});
    auto sum = [&](const char* col, const char* a) {
        return conn().scalar(QString("SELECT coalesce(sum(%1), 0) FROM djurnal WHERE perkiraan = ?").arg(col), {QString(a)}).toDouble();
    };
    for (const char* a : accounts) {
        if (QString(a) == "03.900") continue;  // its credit total carries the result instead
        EXPECT_DOUBLE_EQ(total(a).debet1, sum("debet", a)) << a;
        EXPECT_DOUBLE_EQ(total(a).kredit1, sum("kredit", a)) << a;
    }
    // The result account: its own lines plus revenue minus expense.
    EXPECT_DOUBLE_EQ(total("03.900").saldo1,
                     sum("kredit", "03.900") - sum("debet", "03.900") + total("04.100").saldo1 +
                         total("07.100").saldo1 - total("06.100").saldo1);
}

TEST_F(JurnalTest, MovingByDifferencesSupportsEditsAndDeletions) {
    ledger::catat_jurnal(conn(), header("GL1"), {{"06.100", "Biaya", 500, 0}, {"01.100", "Kas", 0, 500}});
    ledger::Pembukuan buku(conn());
    buku.gerakkan("06.100", -500, 0);  // the lines taken back
    buku.gerakkan("01.100", 0, -500);
    buku.simpan();
    EXPECT_EQ(total("06.100").saldo1, 0);
    EXPECT_EQ(total("06.100").debet1, 0);
    EXPECT_EQ(total("01.100").saldo1, 1000);
    EXPECT_EQ(total("03.900").saldo1, 0);
}

TEST_F(JurnalTest, RefusesUnbalancedOrNonDetailJournalsWritingNothing) {
    test::Bagan(conn()).induk("01.000", "AKTIVA").induk("06.000", "BIAYA", "SG");
    auto jumlah = [&] { return conn().scalar("SELECT sum(debet1) + sum(kredit1) + sum(saldo1) FROM coa").toDouble(); };
    const double before = jumlah();
    const struct {
        const char* why;
        std::vector<BarisJurnal> lines;
        QString text;
    } cases[] = {
        {"a cent short", {{"01.100", "a", 100.01, 0}, {"04.100", "b", 0, 100}}, "Jumlah debet dan kredit harus sama !"},
        {"one side only", {{"06.100", "a", 50, 0}}, "Jumlah debet dan kredit harus sama !"},
        {"a reversal on one side only", {{"01.100", "a", -50, 0}, {"04.100", "b", 0, 50}},
         "Jumlah debet dan kredit harus sama !"},
        {"a group account", {{"01.000", "a", 10, 0}, {"04.100", "b", 0, 10}},
         "Perkiraan 01.000 bukan perkiraan detail, tidak dapat dijurnal !"},
        {"a sub-group account after a good line", {{"01.100", "a", 10, 0}, {"06.000", "b", 0, 10}},
         "Perkiraan 06.000 bukan perkiraan detail, tidak dapat dijurnal !"},
        {"an account not in the chart", {{"01.100", "a", 10, 0}, {" 09.999", "b", 0, 10}},
         "Data tidak ditemukan : 09.999"},
    };
    for (const auto& c : cases) {
        for (bool ulang : {false, true}) {
            ledger::Pembukuan buku(conn());
            try {
                if (ulang)
                    buku.catat_baris("GL1", QDate(2024, 3, 15), c.lines);
                else
                    buku.catat_jurnal(header("GL1"), c.lines);
                ADD_FAILURE() << c.why << " was posted";
            } catch (const ledger::JurnalDitolak& e) {
                EXPECT_EQ(e.text(), c.text) << c.why;
            }
            EXPECT_EQ(rows("hjurnal"), 0) << c.why;
            EXPECT_EQ(rows("djurnal"), 0) << c.why;
            EXPECT_EQ(jumlah(), before) << c.why;
        }
    }
}

TEST_F(JurnalTest, BalanceIsJudgedInWholeCents) {
    // 0,10 + 0,20 is not 0,30 in floating point; in cents it is.
    ledger::catat_jurnal(conn(), header("GL1"), {{"01.100", "a", 0.1, 0}, {"01.100", "b", 0.2, 0}, {"04.100", "c", 0, 0.3}});
    EXPECT_EQ(rows("djurnal"), 3);
    // A posting that is one-sided on purpose says so.
    ledger::catat_jurnal(conn(), header("GL2"), {{"99.100", "pembukaan", 250, 0}}, ledger::Keseimbangan::SatuSisi);
    EXPECT_EQ(total("99.100").debet1, 250);
    // Even then every account must be a detail account.
    conn().execute("UPDATE coa SET tingkat = 'G' WHERE perkiraan = '99.100'");
    EXPECT_THROW(ledger::catat_jurnal(conn(), header("GL3"), {{"99.100", "x", 1, 0}}, ledger::Keseimbangan::SatuSisi),
                 ledger::JurnalDitolak);
}

// The accounts a poster has read are kept while it reads more, among them the
// result account on the first profit-and-loss line; whatever number of
// accounts it holds by then, the line and the result land where they belong.
TEST_F(JurnalTest, ResultAccountReadAfterManyAccountsMovesNothingElse) {
    db::Transaction tx(conn());
    test::Bagan bagan(conn());
    for (int i = 0; i < 300; ++i) bagan.detail(QString("01.5%1").arg(i, 3, 10, QChar('0')), "AKTIVA");
    for (int n = 1; n <= 300; ++n) {
        ledger::Pembukuan buku(conn());
        for (int i = 0; i < n; ++i) buku.gerakkan(QString("01.5%1").arg(i, 3, 10, QChar('0')), 0, 0);
        buku.gerakkan("06.100", 10, 0);
        buku.gerakkan("01.100", 0, 10);
        buku.simpan();
    }
    // 300 runs of 10.
    EXPECT_EQ(total("06.100").debet1, 3000);
    EXPECT_EQ(total("06.100").saldo1, 3000);
    EXPECT_EQ(total("03.900").saldo1, -3000);
    EXPECT_EQ(total("01.100").saldo1, -2000);
}

// A line below half a rupiah is a move, not nothing: it reaches every total
// it moves, the result account's included, however a whole rupiah would
// round it.
TEST_F(JurnalTest, ALineBelowHalfARupiahMovesItsTotals) {
    // An expense of x paid in cash: 06.100 (BIAYA) debit x, 01.100 (AKTIVA,
    // opened at 1000) credit x. Expense 06.100 {debet1 x, kredit1 0, saldo1 x};
    // cash {0, x, 1000 - x}; the result 03.900 falls by x and carries it on
    // its credit side: kredit1 = saldo1 = -x.
    int n = 0;
    for (const double x : {0.01, 0.40, 0.49, -0.30}) {
        SCOPED_TRACE(x);
        siapkan_bagan();
        ledger::catat_jurnal(conn(), header(QString("GL%1").arg(++n)), {{"06.100", "Biaya", x, 0}, {"01.100", "Kas", 0, x}});
        EXPECT_EQ(total("06.100"), (test::TotalAkun{x, 0, x}));
        EXPECT_EQ(total("01.100"), (test::TotalAkun{0, x, 1000 - x}));
        EXPECT_EQ(total("03.900"), (test::TotalAkun{0, -x, -x}));
    }
}

// A move of nothing writes no account row, a profit-and-loss account's
// result included: with every write of the chart refused, a save of such
// moves goes through, and one that moved an account does not.
TEST_F(JurnalTest, AMoveOfNothingWritesNoAccountRow) {
    test::tahan(conn(), "coa", "UPDATE");
    db::Transaction tx(conn());
    ledger::Pembukuan buku(conn());
    for (const char* kode : {"01.100", "06.100", "99.100"}) buku.gerakkan(kode, 0, 0);
    EXPECT_NO_THROW({
        buku.simpan();
        conn().scalar("SELECT 1");
    });
    buku.gerakkan("06.100", 10, 0);
    buku.gerakkan("01.100", 0, 10);
    EXPECT_ANY_THROW({
        buku.simpan();
        tx.commit();
    });
}

}  // namespace
}  // namespace jurnal_test
