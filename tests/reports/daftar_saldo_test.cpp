// The balances list's month-end balances and rows, and both balance
// recomputes, against figures worked by hand from the rules: normal side of a
// line by its number, of an account's balance by its group, the profit on the
// surplus account.
#include "core/error.h"
#include "core/simpan.h"
#include "db/connection.h"
#include "ledger/report/registry.h"
#include "reports/daftar_saldo.h"
#include "support/builders.h"
#include "support/fixture.h"

namespace daftar_saldo_test {
namespace {

using namespace reports;

class SaldoTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .induk("01.000", "AKTIVA")
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("06.100", "BIAYA", 0, "Alat Tulis")
            .laba("03.900");
        conn().execute("UPDATE coa SET debet1 = 5, kredit1 = 6, saldo1 = 7 WHERE perkiraan = '01.000'");
    }
    void jurnal(const char* nomor, QDate t, const char* d, const char* k, double x) {
        test::Jurnal(conn(), nomor, t).debet(d, x).kredit(k, x).catat();
    }
    // The Part's example: income 1,000.00 and expenses 400.00 through cash.
    void contoh() {
        jurnal("J1", {2024, 3, 1}, "01.100", "04.100", 1000);
        jurnal("J2", {2024, 3, 1}, "06.100", "01.100", 400);
    }
    // Spoils what the postings kept, so that a recompute has to rebuild it.
    void rusak() {
        conn().execute("UPDATE coa SET debet1 = 11, kredit1 = 22, saldo1 = 33 WHERE tingkat = 'D'");
        conn().execute("UPDATE djurnal SET saldo = 44");
    }
    std::vector<double> saldo_baris(const char* akun) {
        std::vector<double> out;
        auto q = conn().query("SELECT saldo FROM djurnal WHERE perkiraan = ? ORDER BY tanggal, id", {akun});
        while (q.next()) out.push_back(q.value(0).toDouble());
        return out;
    }
};

TEST_F(SaldoTest, BothRecomputesRebuildTheExampleAlike) {
    contoh();
    const std::map<QString, test::TotalAkun> harap = {
        {"01.000", {5, 6, 7}},          {"01.100", {1000, 400, 600}}, {"02.100", {0, 0, 0}},
        {"03.900", {0, 600, 600}},      {"04.100", {0, 1000, 1000}},  {"06.100", {400, 0, 400}}};
    rusak();
    hitung_ulang_transaksi(conn());
    EXPECT_EQ(test::total_semua(conn()), harap);
    EXPECT_EQ(saldo_baris("04.100"), std::vector<double>{1000});
    EXPECT_EQ(saldo_baris("06.100"), std::vector<double>{400});
    // Two lines of cash on one date, in the order written.
    EXPECT_EQ(saldo_baris("01.100"), (std::vector<double>{1000, 600}));

    rusak();
    hitung_ulang_saldo_akhir(conn());
    EXPECT_EQ(test::total_semua(conn()), harap);
    EXPECT_EQ(saldo_baris("01.100"), (std::vector<double>{44, 44}));  // lines untouched
}

TEST_F(SaldoTest, SurplusWithItsOwnDebitAgreesInBothModes) {
    contoh();
    jurnal("J3", {2023, 12, 31}, "03.900", "01.100", 600);  // a past year
    jurnal("J4", {2024, 6, 30}, "02.100", "01.100", 0.5);   // after today
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                   "VALUES ('J4', '2024-06-30', '02.100', '-', 0, 10.75)");
    // Savings: debit 0.50, credit 10.75: credit-normal 10.25, the line's
    // saldo -0.50 and then 10.25. Cash 1,000 - 400 - 600 - 0.50 = -0.50.
    const std::map<QString, test::TotalAkun> harap = {
        {"01.000", {5, 6, 7}},        {"01.100", {1000, 1000.5, -0.5}}, {"02.100", {0.5, 10.75, 10.25}},
        {"03.900", {600, 600, 0}},    {"04.100", {0, 1000, 1000}},      {"06.100", {400, 0, 400}}};
    rusak();
    hitung_ulang_transaksi(conn());
    EXPECT_EQ(test::total_semua(conn()), harap);
    EXPECT_EQ(saldo_baris("02.100"), (std::vector<double>{-0.5, 10.25}));
    EXPECT_EQ(saldo_baris("03.900"), std::vector<double>{-600});
    rusak();
    hitung_ulang_saldo_akhir(conn());
    EXPECT_EQ(test::total_semua(conn()), harap);
}

TEST_F(SaldoTest, RecomputeGivesTheBalancesThePostingsKept) {
    contoh();
    jurnal("J3", {2024, 2, 1}, "01.100", "02.100", 2500.25);
    jurnal("J4", {2024, 3, 10}, "03.900", "01.100", 100);
    jurnal("J5", {2024, 4, 10}, "06.100", "02.100", 33.33);
    std::map<QString, double> dijaga;
    for (const auto& [k, t] : test::total_semua(conn())) dijaga[k] = t.saldo1;
    rusak();
    hitung_ulang_transaksi(conn());
    for (const auto& [k, t] : test::total_semua(conn())) EXPECT_DOUBLE_EQ(t.saldo1, dijaga[k]) << k.toStdString();
    rusak();
    hitung_ulang_saldo_akhir(conn());
    for (const auto& [k, t] : test::total_semua(conn())) EXPECT_DOUBLE_EQ(t.saldo1, dijaga[k]) << k.toStdString();
}

TEST_F(SaldoTest, ARecomputeChangesNoStatementOfTheCurrentPeriod) {
    // Today is 15 March 2024. The surplus account is debited (a share put
    // into savings) before the year's income and expenses are posted.
    jurnal("J1", {2024, 1, 15}, "03.900", "02.100", 100000);
    jurnal("J2", {2024, 2, 10}, "01.100", "04.100", 295009);
    jurnal("J3", {2024, 3, 1}, "06.100", "01.100", 9);
    // Its own debit 100,000; its credit the result 295,009 - 9 = 295,000;
    // its balance 195,000.
    const test::TotalAkun rl = test::total_akun(conn(), "03.900");
    EXPECT_EQ(rl.debet1, 100000);
    EXPECT_EQ(rl.kredit1, 295000);
    EXPECT_EQ(rl.saldo1, 195000);

    // The statements that read the running totals.
    const ledger::report::Parameter maret{{"bulan", " 3"}, {"tahun", "2024"}};
    const std::pair<const char*, ledger::report::Parameter> laporan[] = {
        {"DataReport14", {}}, {"DataReport21", maret}, {"PerubahanModal", maret}, {"MutasiTahunan", maret}};
    const auto semua = [&] {
        QStringList out;
        for (const auto& [nama, p] : laporan) out << ledger::report::buat_laporan(nama, conn(), p).rekam().daftar();
        return out;
    };
    const QStringList sebelum = semua();
    EXPECT_TRUE(sebelum.join("\n").contains("195.000,00")) << "the surplus account's net credit is shown";
    hitung_ulang_transaksi(conn());
    EXPECT_EQ(semua(), sebelum) << "per transaction";
    hitung_ulang_saldo_akhir(conn());
    EXPECT_EQ(semua(), sebelum) << "final balances";
}

TEST_F(SaldoTest, FinalBalancesRoundTheNetOnly) {
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                   "VALUES ('X', '2024-01-01', '06.100', '-', 1234.567, 0)");
    hitung_ulang_saldo_akhir(conn());
    const test::TotalAkun b = test::total_akun(conn(), "06.100");
    EXPECT_DOUBLE_EQ(b.debet1, 1234.567);
    EXPECT_DOUBLE_EQ(b.saldo1, 1234.57);
    EXPECT_DOUBLE_EQ(test::total_akun(conn(), "03.900").saldo1, -1234.57);
}

TEST_F(SaldoTest, RefusalsChangeNothing) {
    contoh();
    rusak();
    const auto sebelum = test::total_semua(conn());
    const auto coba = [&](const std::function<void()>& f, const QString& pesan) {
        try {
            f();
            ADD_FAILURE() << "not refused: " << pesan.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_TRUE(e.text().contains(pesan)) << e.what();
        } catch (const std::exception& e) {
            EXPECT_TRUE(pesan.isEmpty()) << e.what();
        }
        EXPECT_EQ(test::total_semua(conn()), sebelum);
        EXPECT_EQ(saldo_baris("01.100"), (std::vector<double>{44, 44}));
    };
    // A line on a group account.
    conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                   "VALUES ('X', '2024-01-01', '01.000', '-', 1, 0)");
    coba([&] { hitung_ulang_transaksi(conn()); }, "01.000");
    coba([&] { hitung_ulang_saldo_akhir(conn()); }, "01.000");
    conn().execute("DELETE FROM djurnal WHERE nomor = 'X'");
    // A failure half-way: the accounts cannot be written after the lines were.
    test::tahan(conn(), "coa", "UPDATE");
    coba([&] { hitung_ulang_transaksi(conn()); }, {});
    coba([&] { hitung_ulang_saldo_akhir(conn()); }, {});
}

TEST_F(SaldoTest, EmptyJournalAndHeldLock) {
    rusak();
    EXPECT_THROW(
        {
            try {
                hitung_ulang_saldo_akhir(conn());
            } catch (const core::UserError& e) {
                EXPECT_EQ(e.text(), "Belum ada data, data masih kosong");
                throw;
            }
        },
        core::UserError);
    EXPECT_DOUBLE_EQ(test::total_akun(conn(), "01.100").saldo1, 33);
    hitung_ulang_transaksi(conn());
    EXPECT_EQ(test::total_akun(conn(), "03.900"), (test::TotalAkun{0, 0, 0}));
    EXPECT_EQ(test::total_akun(conn(), "01.000"), (test::TotalAkun{5, 6, 7}));

    core::ambil_kunci_simpan(conn());
    EXPECT_THROW(hitung_ulang_transaksi(conn()), core::UserError);
}

TEST_F(SaldoTest, MonthEndBalancesByGroupAndTheRows) {
    jurnal("J0", {2023, 12, 1}, "03.900", "01.100", 100);  // the surplus account's own line, a past year
    jurnal("J1", {2024, 1, 10}, "01.100", "04.100", 1000);
    jurnal("J2", {2024, 2, 10}, "06.100", "01.100", 400);
    jurnal("J3", {2024, 3, 20}, "01.100", "02.100", 50);  // after today (15 March)
    conn().execute("UPDATE coa SET b2 = 300, b3 = 900 WHERE perkiraan = '01.100'");
    conn().execute("UPDATE coa SET b2 = NULL WHERE perkiraan = '04.100'");

    // February: cash 1,000 - 400 - 100; income 1,000 (credit-normal); the
    // surplus account its own debit only, no profit: -100.
    const SaldoBulan feb = hitung_saldo_bulan(conn(), {2024, 2, 29});
    EXPECT_TRUE(feb.ada_baris);
    const auto baris = isi_daftar_saldo(conn(), 2, false, feb);
    std::map<QString, QVariantList> per;
    for (const auto& b : baris) per[b[0].toString()] = b;
    ASSERT_EQ(per.size(), 5u);  // detail accounts only
    EXPECT_EQ(per["01.100"], (QVariantList{"01.100", "Kas", "D", 500.0, 300.0, 200.0}));
    EXPECT_EQ(per["04.100"][3].toDouble(), 1000.0);
    EXPECT_TRUE(per["04.100"][4].isNull());
    EXPECT_TRUE(per["04.100"][5].isNull());
    EXPECT_EQ(per["03.900"][3].toDouble(), -100.0);
    EXPECT_EQ(per["06.100"][3].toDouble(), 400.0);
    EXPECT_EQ(per["02.100"][3].toDouble(), 0.0);

    // The group filter on the balances just computed.
    const auto aktiva = isi_daftar_saldo(conn(), 2, false, feb, grup_dari_pilihan("Aktiva"));
    ASSERT_EQ(aktiva.size(), 1u);
    EXPECT_EQ(aktiva[0][3].toDouble(), 500.0);
    EXPECT_EQ(grup_dari_pilihan("Semua"), "");
    EXPECT_EQ(grup_dari_pilihan("Pendapatan Lain"), "PENDAPATAN LAIN");

    // March as a past month leaves out nothing up to its end: J3 counts.
    EXPECT_EQ(hitung_saldo_bulan(conn(), {2024, 3, 31}).saldo.value("01.100"), 55000);
    // February 2024's view of J3 (20 March): not counted.
    EXPECT_EQ(feb.saldo.value("02.100"), 0);

    // The current month: the running totals, the line after today included,
    // the surplus account with the profit (1,000 - 400) on its own -100.
    const auto kini = isi_daftar_saldo(conn(), 3, true, {});
    for (const auto& b : kini) per[b[0].toString()] = b;
    EXPECT_EQ(per["01.100"], (QVariantList{"01.100", "Kas", "D", 550.0, 900.0, -350.0}));
    EXPECT_EQ(per["02.100"][3].toDouble(), 50.0);
    EXPECT_EQ(per["03.900"][3].toDouble(), 500.0);

    // Before the first journal: no lines, every balance 0.
    const SaldoBulan awal = hitung_saldo_bulan(conn(), {2023, 11, 30});
    EXPECT_FALSE(awal.ada_baris);
    for (const auto& b : isi_daftar_saldo(conn(), 11, false, awal)) EXPECT_EQ(b[3].toDouble(), 0.0);
    EXPECT_THROW(isi_daftar_saldo(conn(), 13, true, {}), core::UserError);
}

}  // namespace
}  // namespace daftar_saldo_test
