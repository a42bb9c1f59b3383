// The journal posting and the running totals it keeps.
#include "ledger/jurnal.h"
#include "support/fixture.h"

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
        conn().execute("DELETE FROM coa");
        conn().execute("DELETE FROM penghubung");
        conn().execute("DELETE FROM hjurnal");
        conn().execute("DELETE FROM djurnal");
        akun("01.100", "AKTIVA", 1000);
        akun("02.100", "HUTANG", 0);
        akun("03.900", "MODAL", 0);  // the result account
        akun("04.100", "PENDAPATAN", 0);
        akun("06.100", "BIAYA", 0);
        akun("07.100", "PENDAPATAN LAIN", 500);
        akun("99.100", "LAINNYA", 0);
        conn().execute("INSERT INTO penghubung (kode, perkiraan) VALUES ('rl', '03.900')");
    }
    void akun(const QString& kode, const QString& grup, double saldo) {
        conn().execute("INSERT INTO coa (perkiraan, grup, tingkat, debet1, kredit1, saldo1) VALUES (?, ?, 'D', 0, 0, ?)",
                       {kode, grup, saldo});
    }
    struct Total {
        double debet1, kredit1, saldo1;
    };
    Total total(const QString& kode) {
        auto q = conn().query("SELECT debet1, kredit1, saldo1 FROM coa WHERE perkiraan = ?", {kode});
        EXPECT_TRUE(q.next());
        return {q.number("debet1"), q.number("kredit1"), q.number("saldo1")};
    }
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
    };
    int n = 0;
    for (const auto& c : cases) {
        siapkan_bagan();
        const QString nomor = QString("GL%1").arg(++n);
        ledger::catat_jurnal(conn(), header(nomor), {{c.akun, "x", c.debet, c.kredit}});
        const Total t = total(c.akun);
        EXPECT_EQ(t.debet1, c.debet) << c.akun;
        EXPECT_EQ(t.kredit1, c.kredit) << c.akun;
        EXPECT_EQ(t.saldo1, c.saldo1) << c.akun;
        EXPECT_EQ(saldo_baris(nomor, c.akun), c.saldo_baris) << c.akun;
        const Total laba = total("03.900");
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
    EXPECT_THROW(buku.catat_jurnal(header("GL1"), {{"01.100", "Kas", 100, 0}, {"09.999", "??", 0, 100}}), db::Error);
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
        EXPECT_THROW(buku.catat_jurnal(header("GL5"), {{"01.100", "Kas", 9, 0}, {"09.999", "??", 0, 9}}), db::Error);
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

}  // namespace
