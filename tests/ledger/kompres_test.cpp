// The roll-up of old rows: hand-worked opening lines per account, the
// savings, loan and cash steps, and a failure half-way through any step.
#include "core/clock.h"
#include "core/error.h"
#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/kompres.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <map>

namespace kompres_test {
namespace {

using namespace ledger;

// March rows and older ones fall under this cut-off and April rows lie beyond it. The opening and
// balance lines that replace old rows are dated on this very day.
const QDate kBatas(2024, 3, 31);

// Fixture for the roll-up tests. Rows are written straight into the tables, so a test controls
// each column, and the helpers read back what a step left behind.
class KompresTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        // The counter row for user 01 has to exist because gl() reads it and the journal step
        // raises it. The NOT EXISTS guard keeps a row that is already there from being doubled.
        conn().execute("INSERT INTO hitung (user_id) SELECT '01' WHERE NOT EXISTS "
                       "(SELECT 1 FROM hitung WHERE user_id = '01')");
        // One account for each case of the balance rule, with 09.100 in a group that gets no line
        // balance. The 1000 on 01.100 lives in the chart alone: the opening lines for that account
        // start from 0 and come to 150, not 1150.
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 1000)
            .detail("01.200", "AKTIVA")
            .detail("02.100", "HUTANG")
            .detail("04.100", "PENDAPATAN")
            .detail("05.100", "BIAYA")
            .detail("09.100", "LAIN")
            .detail("03.900", "MODAL")
            .laba("03.900");
    }
    // Writes a journal line without posting it, so the chart totals do not move and need not agree
    // with the lines. The amounts are QVariant so that a test can leave one null.
    void baris(const char* nomor, const char* tanggal, const char* akun, QVariant debet, QVariant kredit,
               const char* valid = "Belum") {
        test::tulis_baris(conn(), "djurnal",
                          {{"nomor", nomor}, {"tanggal", tanggal}, {"perkiraan", akun},
                           {"deskripsi", QStringLiteral("ket %1 %2").arg(akun, nomor)}, {"debet", debet},
                           {"kredit", kredit}, {"valid", valid}});
    }
    void header(const char* nomor, const char* tanggal) {
        test::tulis_baris(conn(), "hjurnal", {{"nomor", nomor}, {"tanggal", tanggal}, {"keterangan", "x"}});
    }
    // One opening line as read back. The balance is a QVariant because null (no balance kept for
    // the group) must stay distinct from a balance of 0.
    struct Buka {
        double debet, kredit;
        QVariant saldo;
        bool operator==(const Buka&) const = default;
    };
    // Tells opening lines from ordinary ones by valid = 'Valid', the mark the roll-up puts on
    // them. Ordering by id returns them in the order written, which the running balances depend
    // on.
    std::vector<Buka> pembuka(const char* akun) {
        std::vector<Buka> out;
        db::Query q = conn().query("SELECT debet, kredit, saldo FROM djurnal WHERE perkiraan = ? AND valid = 'Valid' "
                                   "ORDER BY id",
                                   {akun});
        while (q.next())
            out.push_back({q.value(0).toDouble(), q.value(1).toDouble(),
                           q.value(2).isNull() ? QVariant() : QVariant(q.value(2).toDouble())});
        return out;
    }
    // Per account the sums of both sides over every line.
    std::map<QString, std::pair<qint64, qint64>> jumlah_per_akun() {
        // The sums pass through core::sen into integers, so two of these maps can be compared with
        // == without floating-point residue. SUM skips nulls, so an empty amount adds nothing.
        std::map<QString, std::pair<qint64, qint64>> out;
        db::Query q = conn().query("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal GROUP BY perkiraan");
        while (q.next()) out[q.value(0).toString()] = {core::sen(q.value(1).toDouble()), core::sen(q.value(2).toDouble())};
        return out;
    }
    // The journal counter of user 01, which goes up by one with each journal roll-up, even one
    // that finds no rows.
    qint64 gl() { return conn().scalar("SELECT GL FROM hitung WHERE user_id = '01'").toLongLong(); }
    int hitung(const char* sql) { return conn().scalar(sql).toInt(); }
};

// Fourteen lines over six accounts are rolled up by hand. An account's first line decides the
// shape of its opening line: a side it carries collects all amounts of that side, and a side it
// lacks gets a line of its own. On 01.100 the first line is a debit, so 100 + 50 gives {150, 0}
// with balance 150, then the credit gives {0, 30} with balance 150 - 30 = 120.
TEST_F(KompresTest, JournalOpeningLinesPerAccountKeepEverySumAndTheChart) {
    // In the order written: the first line of each account decides its lines.
    baris("GL1", "2024-03-01", "01.100", 100, 0);
    baris("GL1", "2024-03-01", "02.100", 0, 200);
    baris("GL2", "2024-03-02", "01.100", 0, 30);
    baris("GL2", "2024-03-02", "04.100", 0, 10);
    baris("GL3", "2024-03-03", "01.100", 50, 0);
    baris("GL3", "2024-03-03", "02.100", 70, 0);
    baris("GL3", "2024-03-03", "04.100", 0, 15);
    // A first line with neither side filled fixes an opening line of 0 and 0. The credit of 5
    // comes next and the debit of 20 last, so the balance runs 0, -5, 15.
    baris("GL4", "2024-03-04", "05.100", 0, 0);
    baris("GL4", "2024-03-05", "05.100", 0, 5);
    baris("GL4", "2024-03-05", "05.100", 20, QVariant());  // an empty credit counts as 0
    // With both sides on the first line, later amounts join the same opening line: debit 10 + 6 =
    // 16, credit 4 + 1 = 5, balance 11.
    baris("GL5", "2024-03-06", "01.200", 10, 4);
    baris("GL5", "2024-03-06", "01.200", 6, 0);
    baris("GL5", "2024-03-06", "01.200", 0, 1);
    baris("GL5", "2024-03-06", "09.100", 3, 0);
    // This line starts out as 'Valid' and the next with an empty mark. Both must end as 'Belum',
    // or a line after the cut-off would pass for an opening line in pembuka().
    baris("GL6", "2024-04-05", "01.100", 999, 0, "Valid");  // after the cut-off
    baris("GL7", "2024-04-06", "01.100", 1, 0, "");
    // GL1's header falls under the cut-off and must go, while GL6's must stay. With the new
    // opening header that makes the two headers counted below.
    header("GL1", "2024-03-01");
    header("GL6", "2024-04-05");
    const auto sebelum = jumlah_per_akun();
    const auto chart = test::total_semua(conn());
    const qint64 counter = gl();

    const HasilRekapJurnal h = rekap_jurnal(conn(), kBatas);
    // The total is the debit side alone. The lines here do not balance, with debits of 259 against
    // credits of 265, so taking the credit side would show.
    EXPECT_EQ(h.jumlah, 100 + 50 + 70 + 20 + 16 + 3);
    EXPECT_EQ(h.akun, 6);
    EXPECT_EQ(h.baris, 14);
    EXPECT_EQ(gl(), counter + 1);
    EXPECT_EQ(pembuka("01.100"), (std::vector<Buka>{{150, 0, 150.0}, {0, 30, 120.0}}));
    EXPECT_EQ(pembuka("02.100"), (std::vector<Buka>{{0, 200, -200.0}, {70, 0, -130.0}}));
    EXPECT_EQ(pembuka("04.100"), (std::vector<Buka>{{0, 25, -25.0}})) << "one side: one line";
    EXPECT_EQ(pembuka("05.100"), (std::vector<Buka>{{0, 0, 0.0}, {0, 5, -5.0}, {20, 0, 15.0}}))
        << "a first line of zeros stays, the sides follow in the order met";
    EXPECT_EQ(pembuka("01.200"), (std::vector<Buka>{{16, 5, 11.0}})) << "a first line with both sides takes both";
    EXPECT_EQ(pembuka("09.100"), (std::vector<Buka>{{3, 0, QVariant()}})) << "no balance outside the nine groups";
    // All opening lines of one run share a single journal number, the one returned in h.nomor.
    EXPECT_EQ(hitung("SELECT COUNT(DISTINCT nomor) FROM djurnal WHERE valid = 'Valid'"), 1);
    EXPECT_EQ(conn().scalar("SELECT MIN(tanggal) FROM djurnal WHERE valid = 'Valid'").toString(), "2024-03-31");
    // scalar() reads the first row, so this is the earlier of the two opening lines. Its
    // description comes from the account's first old line, in GL1, not from the later one in GL3.
    EXPECT_EQ(conn().scalar("SELECT deskripsi FROM djurnal WHERE valid = 'Valid' AND perkiraan = '02.100' ORDER BY id")
                  .toString(),
              "ket 02.100 GL1");
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM djurnal WHERE nomor IN ('GL6', 'GL7') AND valid = 'Belum' AND "
                     "tanggal > '2024-03-31'"),
              2);
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hjurnal"), 2);
    EXPECT_EQ(conn().scalar("SELECT jumlah FROM hjurnal WHERE keterangan = 'Saldo Awal' AND no_ref = '-' AND "
                            "nomor = ? AND tanggal = '2024-03-31'",
                            {h.nomor})
                  .toDouble(),
              259);
    // The rule behind the whole step: rows are merged, but each account keeps its debit sum and
    // its credit sum separately, not just their difference, and the chart is not touched.
    EXPECT_EQ(jumlah_per_akun(), sebelum);
    EXPECT_EQ(test::total_semua(conn()), chart);

    // A second roll-up with a later cut-off takes the opening lines in again.
    const HasilRekapJurnal h2 = rekap_jurnal(conn(), QDate(2024, 4, 30));
    EXPECT_NE(h2.nomor, h.nomor);
    // The earlier opening lines still hold debits of 259, and GL6 and GL7 add 999 and 1. For
    // 01.100 that makes 150 + 999 + 1 = 1150 on the debit side, with the credit still 30.
    EXPECT_EQ(h2.jumlah, 259 + 999 + 1);
    EXPECT_EQ(pembuka("01.100"), (std::vector<Buka>{{1150, 0, 1150.0}, {0, 30, 1120.0}}));
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM djurnal WHERE valid <> 'Valid'"), 0);
    // The first run's opening header and GL6's now fall under the later cut-off as well, which
    // leaves the new header alone.
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hjurnal"), 1);
    EXPECT_EQ(jumlah_per_akun(), sebelum);
    EXPECT_EQ(test::total_semua(conn()), chart);
}

// An empty range is not an error: the run uses up a number and writes a header of 0, while the
// lone journal line stays and no opening line joins it.
TEST_F(KompresTest, JournalBeforeEveryRowStillWritesItsHeaderAndRaisesTheCounter) {
    baris("GL1", "2024-03-01", "01.100", 100, 0);
    const qint64 counter = gl();
    const HasilRekapJurnal h = rekap_jurnal(conn(), QDate(2024, 1, 1));
    EXPECT_EQ(h.jumlah, 0);
    EXPECT_EQ(gl(), counter + 1);
    EXPECT_EQ(conn().scalar("SELECT jumlah FROM hjurnal WHERE nomor = ?", {h.nomor}).toDouble(), 0);
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM djurnal"), 1);
}

// Each step is made to fail twice, first because the save lock is already held and then because
// its last write is refused. The rows below give each step something to work on, since a step with
// nothing to delete might never reach the refused write.
TEST_F(KompresTest, ARefusedOrFailedStepLeavesTheDatabaseAsItWasAndTheLockFree) {
    baris("GL1", "2024-03-01", "01.100", 100, 0);
    test::tulis_baris(conn(), "hutang", {{"kode_pemasok", "S1"}, {"tanggal", "2024-03-01"}, {"kredit", 10}, {"sisa", 10}, {"cetak", "s"}});
    test::tulis_baris(conn(), "hutang", {{"kode_pemasok", "S1"}, {"tanggal", "2024-03-02"}, {"kredit", 5}, {"sisa", 15}, {"cetak", "s"}});
    test::tulis_baris(conn(), "dtrhutang", {{"nomor", "x"}});
    test::tulis_baris(conn(), "hkasbank", {{"nomor", "KK1"}, {"tanggal", "2024-03-01"}});
    test::tulis_baris(conn(), "dkasbank", {{"nomor", "KK1"}, {"tanggal", "2024-03-01"}, {"debet", 5}});
    // A settled loan whose card nets to zero, 10 against 10, is what the loan step needs before it
    // deletes card lines.
    test::Pinjaman(conn(), "P1").status("p").pinjaman(0).simpan();
    test::KartuPinjaman(conn(), "P1").tanggal("2024-03-01").debet(10).simpan();
    test::KartuPinjaman(conn(), "P1").tanggal("2024-03-02").kredit(10).simpan();
    // A fingerprint of the row counts and the journal counter. The counter is included so that a
    // number used up by a failed run shows too.
    const auto isi = [&] {
        QStringList out;
        for (const char* t : {"djurnal", "hjurnal", "hutang", "dtrhutang", "hkasbank", "dkasbank", "piutang"})
            out << QString::number(conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(t)).toInt());
        return out.join(',') + "," + QString::number(gl());
    };
    const QString semula = isi();
    // The table and event name the last write of each step, so by the time it is refused the
    // earlier writes have already been made and must be rolled back.
    const struct {
        const char* tabel;
        const char* kejadian;
        std::function<void()> langkah;
    } kasus[] = {{"hjurnal", "INSERT", [&] { rekap_jurnal(conn(), kBatas); }},
                 {"dtrhutang", "DELETE", [&] { rekap_simpanan(conn(), kBatas, true); }},
                 {"piutang", "DELETE", [&] { rekap_pinjaman(conn(), kBatas); }},
                 {"hkasbank", "DELETE", [&] { rekap_kasbank(conn(), kBatas); }}};
    for (const auto& k : kasus) {
        // The test holds the lock itself, so the step must refuse with the lock message before
        // changing anything.
        core::ambil_kunci_simpan(conn());
        try {
            k.langkah();
            ADD_FAILURE() << k.tabel;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), core::pesan_kunci_simpan()) << k.tabel;
        }
        // Freed before the next case, and before the second loop, where the steps must be able to
        // take the lock themselves.
        core::lepas_kunci_simpan(conn());
        EXPECT_EQ(isi(), semula) << k.tabel;
    }
    // The last write of each step fails.
    for (const auto& k : kasus) {
        test::tahan(conn(), k.tabel, k.kejadian);
        EXPECT_THROW(k.langkah(), core::UserError) << k.tabel;
        EXPECT_EQ(isi(), semula) << k.tabel;
        // A lock left behind by a failed step would block each later save, so failing must release
        // it as surely as finishing does.
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << k.tabel;
        // The block has to be lifted before the next case installs its own under the same name.
        // The server engine drops a trigger by table and keeps a separate function; the other
        // engine has the trigger alone.
        if (test::server_engine()) {
            conn().exec(QString("DROP TRIGGER tahan ON %1").arg(k.tabel));
            conn().exec("DROP FUNCTION tahan()");
        } else {
            conn().exec("DROP TRIGGER tahan");
        }
    }
    // A cut-off outside the transaction dates is refused.
    EXPECT_THROW(rekap_jurnal(conn(), QDate(1990, 1, 1)), core::UserError);
    EXPECT_EQ(isi(), semula);
}

// Old savings lines are replaced by one balance line per account. The flag decides whether lines
// not yet printed, marked "b" in cetak, are taken in along with the printed ones marked "s".
TEST_F(KompresTest, SavingsKeepOneBalanceLinePerAccount) {
    struct Baris {
        const char* rek;
        const char* tanggal;
        double debet, kredit, sisa;
        const char* cetak;
    };
    // S1 mixes printed and unprinted lines and has one after the cut-off, S2 has only an unprinted
    // line, and S3 only a printed one.
    const Baris data[] = {{"S1", "2024-03-01", 0, 100, 100, "s"},  {"S1", "2024-03-05", 30, 0, 70, "s"},
                          {"S1", "2024-03-20", 0, 50, 120, "b"},   {"S1", "2024-04-02", 0, 5, 125, "b"},
                          {"S2", "2024-03-01", 0, 40, 40, "b"},    {"S3", "2024-02-01", 0, 10, 10, "s"}};
    // Refills the card before each run, because the first roll-up has already replaced the lines
    // the second one needs.
    const auto isi = [&] {
        conn().execute("DELETE FROM hutang");
        for (const Baris& b : data)
            test::tulis_baris(conn(), "hutang",
                              {{"kode_pemasok", b.rek}, {"nomor", QString("N-%1-%2").arg(b.rek, b.tanggal)},
                               {"tanggal", b.tanggal}, {"debet", b.debet}, {"kredit", b.kredit}, {"sisa", b.sisa},
                               {"cetak", b.cetak}, {"keterangan", "Setor"}});
        test::tulis_baris(conn(), "dtrhutang", {{"nomor", "x"}});
    };
    const auto kartu = [&](const char* rek) {
        QStringList out;
        db::Query q = conn().query("SELECT tanggal, keterangan, debet, kredit, cetak FROM hutang WHERE kode_pemasok = ? "
                                   "ORDER BY id",
                                   {rek});
        while (q.next())
            out << QString("%1 %2 %3 %4 %5")
                       .arg(q.value(0).toString(), q.value(1).toString())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble())
                       .arg(q.value(4).toString());
        return out;
    };
    // Checked once against a literal, with its Indonesian month abbreviation and two-digit year,
    // because the expectations below take the text from the same function and would not notice a
    // change in it.
    EXPECT_EQ(teks_saldo_per(QDate(2024, 8, 5)), "Saldo Per 05 Agu 24");
    const QString saldo = teks_saldo_per(kBatas);

    isi();  // Yes: every line up to the cut-off
    EXPECT_EQ(rekap_simpanan(conn(), kBatas, true), 3);
    // The balance is 100 - 30 + 50 = 120, written on the credit side. It carries "b" as lines not
    // yet printed went into it, whereas S3's balance line stays "s".
    EXPECT_EQ(kartu("S1"), (QStringList{"2024-03-31 " + saldo + " 0 120 b", "2024-04-02 Setor 0 5 b"}));
    EXPECT_EQ(kartu("S2"), (QStringList{"2024-03-31 " + saldo + " 0 40 b"}));
    EXPECT_EQ(kartu("S3"), (QStringList{"2024-03-31 " + saldo + " 0 10 s"}));
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM dtrhutang"), 0);

    isi();  // No: printed lines only
    EXPECT_EQ(rekap_simpanan(conn(), kBatas, false), 2);
    // Only the two printed lines are merged, 100 - 30 = 70. The card is read by id, so the balance
    // line must come ahead of the kept lines even though the one of 20 March has an earlier date.
    EXPECT_EQ(kartu("S1"), (QStringList{"2024-03-31 " + saldo + " 0 70 s", "2024-03-20 Setor 0 50 b",
                                        "2024-04-02 Setor 0 5 b"}));
    EXPECT_EQ(kartu("S2"), (QStringList{"2024-03-01 Setor 0 40 b"})) << "nothing printed: kept";
}

TEST_F(KompresTest, LoansThatNetToZeroInCentsLoseTheirCardLinesOnly) {
    // P1 meets all the conditions: status "p", nothing left in pinjaman, and a card that nets to
    // zero. Each of the others breaks exactly one: P2 is a cent off, P3 has another status, and P4
    // still has 5 outstanding.
    const struct {
        const char* kode;
        const char* status;
        double pinjaman, debet, kredit;
        bool dihapus;
    } kasus[] = {{"P1", "p", 0, 1000000.10, 1000000.10, true},
                 {"P2", "p", 0, 1000000.10, 1000000.09, false},  // 0.01 off
                 {"P3", "a", 0, 500, 500, false},
                 {"P4", "p", 5, 500, 500, false}};
    for (const auto& k : kasus) {
        test::Pinjaman(conn(), k.kode).status(k.status).pinjaman(k.pinjaman).simpan();
        // Split so that the sums are not the amounts written.
        test::KartuPinjaman(conn(), k.kode).tanggal("2024-01-01").debet(k.debet - 0.3).simpan();
        test::KartuPinjaman(conn(), k.kode).tanggal("2024-01-02").debet(0.1).simpan();
        test::KartuPinjaman(conn(), k.kode).tanggal("2024-01-03").debet(0.2).simpan();
        test::KartuPinjaman(conn(), k.kode).tanggal("2024-02-01").kredit(k.kredit).simpan();
        // Dated after the cut-off. It stays with a loan that is kept, but goes with P1, whose
        // count must drop from 5 to 0 and not to 1.
        test::KartuPinjaman(conn(), k.kode).tanggal("2024-05-01").set("nomor", "sesudah").simpan();
    }
    EXPECT_EQ(rekap_pinjaman(conn(), kBatas), 1);
    for (const auto& k : kasus) {
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM piutang WHERE kode_pelanggan = ?", {k.kode}).toInt(),
                  k.dihapus ? 0 : 5)
            << k.kode;
        // Clearing the card must not remove the loan's own record in pelanggan.
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pelanggan WHERE kode = ?", {k.kode}).toInt(), 1);
    }
}

// Cash and bank vouchers keep their lines in the same table, dkasbank, but their headers in
// hkasbank and hbank. The step must therefore pick lines by their cash header.
TEST_F(KompresTest, CashStepLeavesEveryBankVoucher) {
    for (const char* n : {"KK1", "KM2"}) {
        test::tulis_baris(conn(), "hkasbank", {{"nomor", n}, {"tanggal", "2024-03-01"}});
        test::tulis_baris(conn(), "dkasbank", {{"nomor", n}, {"tanggal", "2024-03-01"}, {"debet", 5}});
    }
    test::tulis_baris(conn(), "hkasbank", {{"nomor", "KK3"}, {"tanggal", "2024-04-01"}});
    test::tulis_baris(conn(), "dkasbank", {{"nomor", "KK3"}, {"tanggal", "2024-04-01"}});
    test::tulis_baris(conn(), "hbank", {{"nomor", "BK1"}, {"tanggal", "2024-01-01"}});
    // Older than both cash vouchers that go, so deleting from dkasbank by date alone would take
    // this bank line too.
    test::tulis_baris(conn(), "dkasbank", {{"nomor", "BK1"}, {"tanggal", "2024-01-01"}});
    EXPECT_EQ(rekap_kasbank(conn(), kBatas), 2);
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hkasbank"), 1);
    QStringList baris;
    db::Query q = conn().query("SELECT nomor FROM dkasbank ORDER BY nomor");
    while (q.next()) baris << q.value(0).toString();
    EXPECT_EQ(baris, (QStringList{"BK1", "KK3"}));
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hbank"), 1);
    // The remaining cash voucher is from April, so nothing is counted, and the bank voucher dated
    // on this very day does not count either.
    EXPECT_EQ(rekap_kasbank(conn(), QDate(2024, 1, 1)), 0);
}

}  // namespace
}  // namespace kompres_test

#include "ledger/optimasi3_form.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kompres_test {
namespace {

// Drives the steps through the form's buttons: a step that succeeds disables its button, and one
// that is refused leaves it enabled for another try.
TEST_F(KompresTest, TheFormsRunEachStepOnceAndKeepAFailedOne) {
    auto* intro = dynamic_cast<ledger::Optimasi*>(ui::forms().open("Optimasi"));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->windowTitle(), "BackUp / Compress Database");
    QTest::keyClick(intro->Command2, Qt::Key_Space);
    // Looked up rather than opened, so finding it shows that the key press above is what opened
    // it.
    auto* f = dynamic_cast<ledger::Optimasi3*>(ui::forms().existing("Optimasi3"));
    ASSERT_NE(f, nullptr) << "a blank on Batal opens the roll-up without a copy";
    EXPECT_EQ(f->windowTitle(), "Kompress Data");
    // Command14, which closes the form, stays disabled until a step has gone through. The refused
    // first click on Command1 does not enable it, the successful second one does.
    EXPECT_FALSE(f->Command14->isEnabled());
    EXPECT_FALSE(f->txtnomor->text().isEmpty());

    f->DTPicker1->setDate(kBatas);
    baris("GL1", "2024-03-01", "01.100", 100, 0);
    // Holding the lock makes the first click fail in a way that can be undone, so the same button
    // can then be tried again with the same data.
    core::ambil_kunci_simpan(conn());
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, core::pesan_kunci_simpan());
    EXPECT_TRUE(f->Command1->isEnabled()) << "a refused step can run again";
    EXPECT_FALSE(f->Command14->isEnabled());
    core::lepas_kunci_simpan(conn());
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, "Proses rekap jurnal selesai !");
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command14->isEnabled());

    // Answers No to the question about unprinted lines. The answer has to be set before the click,
    // because the question comes up while the click is being handled.
    prompter_.answer(false);
    f->Command4->click();
    // The question is the last message but one, as the completion message follows it.
    EXPECT_EQ(prompter_.shown[prompter_.shown.size() - 2].text,
              "Apakah proses kompress kartu simpanan termasuk yang belum dicetak ?");
    EXPECT_EQ(prompter_.last().text, "Proses rekap selesai !");
    EXPECT_FALSE(f->Command4->isEnabled());
    f->Command3->click();
    EXPECT_EQ(prompter_.last().text, "Data dibawah tanggal tersebut sudah dihapus!");
    f->Command2->click();
    EXPECT_EQ(prompter_.last().text, "Proses rekap selesai !");
    f->Command14->click();
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace kompres_test
