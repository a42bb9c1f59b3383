// The ledger reports of one account: the general ledger's day rows and its
// balances from the stored line balances, the subsidiary ledger's balances
// in the normal sense, and the cash movement's allocations, against figures
// worked by hand from the rules.
#include "core/shell/menu.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/buku_besar.h"
#include "reports/laporan5_form.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace buku_besar_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

class BukuBesar : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("01.200", "AKTIVA", 0, "Bank")
            .detail("01.300", "AKTIVA", 0, "Piutang")
            .detail("02.100", "HUTANG", 0, "Simpanan")
            .detail("03.900", "MODAL", 0, "SHU")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("04.200", "PENDAPATAN", 0, "Bunga")
            .detail("06.100", "BIAYA", 0, "Biaya")
            .laba("03.900");
        using J = test::Jurnal;
        J(conn(), "J0", {2024, 2, 28}).debet("01.100", 1000).kredit("02.100", 1000).catat();
        J(conn(), "J1", {2024, 3, 1}).debet("01.100", 150).kredit("01.300", 100, "Angsuran").kredit("04.200", 50, "Bunga").catat();
        J(conn(), "J2", {2024, 3, 1}).debet("01.100", 100).debet("01.200", 50).kredit("04.100", 150, "Jasa").catat();
        J(conn(), "J3", {2024, 3, 1}).debet("06.100", 75, "ATK").kredit("01.100", 75).catat();
        J(conn(), "J4", {2024, 3, 2}).debet("01.100", 100.40).kredit("01.300", 100, "Angsuran").kredit("04.200", 0.40, "Bunga").catat();
        J(conn(), "J5", {2024, 3, 2}).debet("01.100", 500).kredit("02.100", 200, "Setoran").satu_sisi().catat();
        J(conn(), "J6", {2024, 3, 3}).debet("01.100", 30).debet("01.100", 20).kredit("04.100", 50, "Jasa").catat();
        J(conn(), "J7", {2024, 3, 3}).debet("01.200", 10).kredit("04.100", 10, "Jasa").catat();
    }
    static Parameter periode(const QString& akun, QDate dari, QDate sampai) {
        return {{"perkiraan", akun}, {"dari", dari.toString(Qt::ISODate)}, {"sampai", sampai.toString(Qt::ISODate)}};
    }
    // Each allocation as "journal counter-account in/out/net".
    static QStringList alokasi(const Data& d) {
        QStringList out;
        for (int r = 0; r < d.baris(); ++r)
            out << QStringLiteral("%1 %2 %3/%4/%5")
                       .arg(d.nilai(r, 1).toString(), d.nilai(r, 2).toString())
                       .arg(d.nilai(r, 5).toDouble(), 0, 'f', 2)
                       .arg(d.nilai(r, 6).toDouble(), 0, 'f', 2)
                       .arg(d.nilai(r, 7).toDouble(), 0, 'f', 2);
        return out;
    }
};

TEST_F(BukuBesar, GeneralLedgerRowsPerDayAndItsStoredBalances) {
    const QDate dari(2024, 3, 1), sampai(2024, 3, 3);
    SaldoPeriode s = saldo_buku_besar(conn(), "01.100", dari, sampai);
    EXPECT_EQ(s.awal, 100000);
    EXPECT_EQ(s.akhir, 182540);

    auto lap = ledger::report::buat_laporan("rdbesar", conn(), periode("01.100", dari, sampai));
    const auto r = lap.rekam();
    QStringList hari;
    for (const auto& b : r.halaman[0])
        if (b.nama == "txttanggal" || b.nama == "Function4" || b.nama == "Function5" || b.nama == "Function6") hari << b.teks;
    EXPECT_EQ(hari, QStringList({"01/03/2024", "250,00", "75,00", "175,00", "02/03/2024", "600,40", "0,00", "600,40",
                                 "03/03/2024", "50,00", "0,00", "50,00"}));
    EXPECT_EQ(r.teks(0, "Function3"), "825,40");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");

    // The first line's stored balance as set by hand.
    conn().execute("UPDATE djurnal SET saldo = 1000 WHERE nomor = 'J1' AND perkiraan = '01.100'");
    EXPECT_EQ(saldo_buku_besar(conn(), "01.100", dari, sampai).awal, 85000);
    // No line in the period: the balance before it, or nothing.
    s = saldo_buku_besar(conn(), "01.100", {2024, 4, 1}, {2024, 4, 30});
    EXPECT_EQ(s.awal, 182540);
    EXPECT_EQ(s.akhir, 182540);
    s = saldo_buku_besar(conn(), "03.900", dari, sampai);
    EXPECT_EQ(s.awal, 0);
    EXPECT_EQ(s.akhir, 0);
    // A start after the end: no lines.
    EXPECT_EQ(ledger::report::buat_laporan("rdbesar", conn(), periode("01.100", sampai, dari)).data().baris(), 0);
}

TEST_F(BukuBesar, ACreditNormalAccountsMovementInBothLedgers) {
    const QDate dari(2024, 3, 1), sampai(2024, 3, 3);
    const auto besar = ledger::report::buat_laporan("rdbesar", conn(), periode("04.100", dari, sampai)).rekam();
    EXPECT_EQ(besar.teks(0, "Function3"), "(210,00)");

    Parameter p = periode("04.100", dari, sampai);
    p.insert("normal", true);
    const Data bantu = ledger::report::laporan_terdaftar("rdbbantu").data(conn(), p);
    double mutasi = 0;
    for (int r = 0; r < bantu.baris(); ++r) mutasi += bantu.nilai(r, bantu.indeks("mutasi")).toDouble();
    EXPECT_DOUBLE_EQ(mutasi, 210);

    const SaldoPeriode kas = saldo_buku_bantu(conn(), "01.100", dari, sampai);
    EXPECT_EQ(kas.awal, 100000);
    EXPECT_EQ(kas.akhir, 100000 + 82540);
    const SaldoPeriode jasa = saldo_buku_bantu(conn(), "04.100", {2024, 3, 2}, sampai);
    EXPECT_EQ(jasa.awal, 15000);
    EXPECT_EQ(jasa.akhir, 21000);
}

// Numbers repeat (the counter runs from 00001 again after 99999): JX of
// 10 March takes 100 of fees into cash, JX of 12 March a deposit of 40. Each
// report takes each line once, under the journal of its day: two general
// ledger days of 100 and 40; the subsidiary ledger from 1,825.40 to
// 1,965.40; each cash line allocated to its own journal's counter-line.
TEST_F(BukuBesar, EachJournalIsItsNumberOnItsDay) {
    test::Jurnal(conn(), "JX", {2024, 3, 10}).debet("01.100", 100).kredit("04.100", 100, "Jasa").catat();
    test::Jurnal(conn(), "JX", {2024, 3, 12}).debet("01.100", 40).kredit("02.100", 40, "Setoran").catat();
    const QDate dari(2024, 3, 10), sampai(2024, 3, 12);
    const auto besar = ledger::report::buat_laporan("rdbesar", conn(), periode("01.100", dari, sampai)).rekam();
    EXPECT_EQ(besar.teks(0, "Function3"), "140,00");
    const SaldoPeriode bantu = saldo_buku_bantu(conn(), "01.100", dari, sampai);
    EXPECT_EQ(bantu.awal, 182540);
    EXPECT_EQ(bantu.akhir, 196540);
    const Data d = ledger::report::laporan_terdaftar("ArusKas").data(conn(), periode("01.100", dari, sampai));
    EXPECT_EQ(alokasi(d), QStringList({"JX 02.100 40.00/0.00/40.00", "JX 04.100 100.00/0.00/100.00"}));
}

TEST_F(BukuBesar, CashMovementAllocatesEachLineToItsCounterLines) {
    // Another user's rows are never touched.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'lain')");
    const Data d = ledger::report::laporan_terdaftar("ArusKas").data(conn(), periode("01.100", {2024, 3, 1}, {2024, 3, 3}));
    EXPECT_EQ(alokasi(d), QStringList({
                              "J1 01.300 100.00/0.00/100.00",  // a debit against two credits that fill it
                              "J4 01.300 100.00/0.00/100.00",  // 0.40 of 100.40 left unallocated
                              "J5 02.100 200.00/0.00/200.00",  // one counter-line smaller than the amount
                              "J2 04.100 100.00/0.00/100.00",  // beside a bank debit, against one credit
                              "J6 04.100 30.00/0.00/30.00",    // two lines of the account in one journal
                              "J6 04.100 20.00/0.00/20.00",
                              "J1 04.200 50.00/0.00/50.00",
                              "J3 06.100 0.00/75.00/-75.00",  // money out
                          }));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);

    auto lap = ledger::report::buat_laporan("ArusKas", conn(),
                                            {{"perkiraan", "01.100"}, {"dari", "2024-03-01"}, {"sampai", "2024-03-03"},
                                             {"saldo_awal", "1.000,00"}, {"saldo_akhir", "1.825,40"}});
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Function3"), "525,00");
    EXPECT_EQ(r.teks(0, "Label14"), "1.000,00");
    EXPECT_EQ(r.teks(0, "Label26"), "1.825,40");

    // No account: no rows.
    EXPECT_EQ(ledger::report::laporan_terdaftar("ArusKas").data(conn(), periode("", {2024, 3, 1}, {2024, 3, 3})).baris(), 0);
}

TEST_F(BukuBesar, TheFormAsksForAnAccountAndShowsItsButton) {
    auto* f = qobject_cast<Flaporan5*>(core::buka_form_mode("Flaporan5", "bbesar"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->tombol.at("bbesar")->isHidden());
    EXPECT_TRUE(f->tombol.at("Bbantu")->isHidden());
    EXPECT_TRUE(f->tombol.at("aKas")->isHidden());
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 15));

    f->tombol.at("bbesar")->click();
    EXPECT_EQ(prompter_.lastText(), "Pilih perkiraan dulu !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    prompter_.clear();
    prompter_.answer(true);
    f->tombol.at("Bbantu")->click();  // the question comes first
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_TRUE(prompter_.shown[0].question);
    EXPECT_EQ(prompter_.shown[0].title, "Konfirmasi");
    EXPECT_EQ(prompter_.shown[1].text, "Pilih perkiraan dulu !");
    ui::forms().closeAll();
}

}  // namespace
}  // namespace buku_besar_test
