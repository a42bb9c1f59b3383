// The four-level statements against figures worked by hand on a small chart
// with group and sub-group accounts, one detail without a sub-group and one
// whose group account does not exist.
#include "core/clock.h"
#include "core/error.h"
#include "core/shell/menu.h"
#include "ledger/report/registry.h"
#include "reports/katalog_form.h"
#include "reports/laporan_form.h"
#include "reports/neraca.h"
#include "savings/pratinjau.h"
#include "reports/bagan_laporan.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QPushButton>

namespace neraca_grup_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

// Checks the four-level statements (section, group, sub-group, account) from the rows they are
// built on through to the footers they print. SetUp makes one small chart and journal, and each
// test then reads the rows with `baris` and the drawn footers with `kaki`, so a wrong figure can
// be placed in the data or in the print. The monthly statements work from the journal up to the
// chosen month, while DataReport14 works from the running totals in the chart, which its test sets
// by hand. Some tests delete accounts or journal lines, and what follows within the same test runs
// on what is left.
class GroupStatement : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The prints carry this name in `labelsiapttd`, checked below as "( BUDI )".
        masuk("01", "BUDI");
        test::Bagan(conn())
            .kosong()
            .induk("01.010", "AKTIVA", "G", "Aset Lancar")
            .induk("01.011", "AKTIVA", "SG", "Kas dan Bank")
            .induk("01.012", "AKTIVA", "SG", "Piutang")
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("01.110", "AKTIVA", 0, "Bank")
            .detail("01.200", "AKTIVA", 0, "Piutang Anggota")
            .detail("01.300", "AKTIVA", 0, "Uang Muka")
            .induk("02.010", "HUTANG", "G", "Kewajiban Lancar")
            .induk("02.011", "HUTANG", "SG", "Simpanan")
            .detail("02.100", "HUTANG", 0, "Simpanan Sukarela")
            .detail("02.200", "HUTANG", 0, "Hutang Lain")
            .detail("03.900", "MODAL", 0, "SHU Berjalan")
            .detail("04.100", "PENDAPATAN", 0, "Jasa")
            .detail("06.100", "BIAYA", 0, "Biaya Umum")
            .laba("03.900");
        test::bagian_laporan(conn());
        // An account names its group by the heading's text, not by its number: 'Aset Lancar' is
        // the text of 01.010. The sub-group headings 01.011 and 01.012 name their group in the
        // same way.
        conn().execute("UPDATE coa SET grup2 = 'Aset Lancar' WHERE perkiraan IN ('01.011', '01.012', '01.100', '01.110', "
                       "'01.200', '01.300')");
        // 01.300 is given no `grup3` here or below, so it has a group but an empty sub-group.
        conn().execute("UPDATE coa SET grup3 = 'Kas dan Bank' WHERE perkiraan IN ('01.100', '01.110')");
        conn().execute("UPDATE coa SET grup3 = 'Piutang' WHERE perkiraan = '01.200'");
        conn().execute("UPDATE coa SET grup2 = 'Kewajiban Lancar', grup3 = 'Simpanan' WHERE perkiraan = '02.100'");
        // No heading has the text 'Tidak Ada', so 02.200 comes out with an empty group while its
        // sub-group still reads Simpanan.
        conn().execute("UPDATE coa SET grup2 = 'Tidak Ada', grup3 = 'Simpanan' WHERE perkiraan = '02.200'");
        // The first account is debited and the second credited with the same amount, so the
        // journal balances and both total columns must agree.
        const auto j = [&](const char* nomor, QDate t, const char* d, const char* k, double x) {
            test::jurnal_dua(conn(), nomor, t, d, k, x);
        };
        j("J1", {2024, 1, 10}, "01.100", "02.100", 1000000);
        // Leaves 01.100 at 1,000,000 - 300,000 = 700,000 at the end of February.
        j("J2", {2024, 1, 12}, "01.200", "01.100", 300000);
        j("J3", {2024, 1, 15}, "01.110", "04.100", 50000);
        j("J4", {2024, 2, 1}, "06.100", "01.110", 80000);  // the bank overdrawn: a credit balance
        // Dated on the leap day, the last day of the chosen month, which must still count.
        j("J5", {2024, 2, 29}, "01.300", "02.200", 20000);
        // If this line were taken, 01.100 would read 700,007 instead of 700,000.
        j("J6", {2024, 3, 1}, "01.100", "04.100", 7);       // after the month
    }

    // The month has a leading blank, as the entries of the form's month box do, and the print
    // repeats it unchanged: Label12 is expected as " 2".
    static Parameter feb() { return {{QStringLiteral("bulan"), QStringLiteral(" 2")}, {QStringLiteral("tahun"), QStringLiteral("2024")}}; }

    // The rows as "perkiraan sak|group|sub-group debet/kredit[/saldo3]", in order.
    static QStringList baris(const Data& d) {
        QStringList out;
        // A negative index means the data has no such column; the third figure is then left off
        // the row.
        const int s3 = d.indeks("saldo3");
        for (int r = 0; r < d.baris(); ++r) {
            const auto teks = [&](const char* k) { return d.nilai(r, d.indeks(k)).toString(); };
            const auto uang = [&](int c) { return QString::number(d.nilai(r, c).toDouble(), 'f', 2); };
            out << teks("perkiraan") + " " + teks("sak") + "|" + teks("induk") + "|" + teks("sub") + " " +
                       uang(d.indeks("debet")) + "/" + uang(d.indeks("kredit")) + (s3 >= 0 ? "/" + uang(s3) : "");
        }
        return out;
    }

    // The footers of the first page as drawn: each heading it closes with its sums.
    static QStringList kaki(const ledger::report::Rekaman& r) {
        // Relies on the drawing order: a heading opens an entry and the sums drawn after it are
        // appended to that entry. Sums drawn before the first heading are dropped. A footer with
        // an empty heading gives an entry that starts with a blank, such as " 20.000,00 0,00".
        QStringList out;
        for (const auto& b : r.halaman.at(0)) {
            if (b.nama == "Text3" || b.nama == "Text4" || b.nama == "Text5" || b.nama == "Label8")
                out << b.teks;
            else if (b.nama.startsWith("Function") && !out.isEmpty())
                out.last() += " " + b.teks;
        }
        return out;
    }
};

TEST_F(GroupStatement, BalanceSheetByGroupNestsFourLevelsAndItsTotalsAddUp) {
    // The last argument chooses the statement: false for the balance sheet, true for the trial
    // balance.
    const Data d = data_grup(conn(), feb(), false);
    // Under the group order, then the group and sub-group numbers: an account
    // without one stands under an empty heading, before the named ones.
    EXPECT_EQ(baris(d), (QStringList{
                            "01.300 ASET|Aset Lancar| 20000.00/0.00/20000.00",
                            "01.100 ASET|Aset Lancar|Kas dan Bank 700000.00/0.00/700000.00",
                            "01.110 ASET|Aset Lancar|Kas dan Bank 0.00/30000.00/-30000.00",
                            "01.200 ASET|Aset Lancar|Piutang 300000.00/0.00/300000.00",
                            "02.200 KEWAJIBAN||Simpanan 0.00/20000.00/-20000.00",
                            "02.100 KEWAJIBAN|Kewajiban Lancar|Simpanan 0.00/1000000.00/-1000000.00",
                            // revenue 50,000 less expenses 80,000
                            "03.900 EKUITAS|| 0.00/-30000.00/30000.00",
                        }));

    auto lap = ledger::report::buat_laporan("grupneraca", conn(), feb());
    const auto r = lap.rekam();
    // Footers close from the inside out: sub-group, group, section. Aset Lancar is 20,000 +
    // 700,000 + 300,000 = 1,020,000 debit. Simpanan closes twice because it stands under two
    // different groups. The loss stays in the credit column as -30,000, so the credits come to
    // 30,000 + 1,020,000 - 30,000 = 1,020,000 and match the debits.
    EXPECT_EQ(kaki(r), (QStringList{
                           " 20.000,00 0,00",
                           "Kas dan Bank 700.000,00 30.000,00",
                           "Piutang 300.000,00 0,00",
                           "Aset Lancar 1.020.000,00 30.000,00",
                           "ASET 1.020.000,00 30.000,00",
                           "Simpanan 0,00 20.000,00",
                           " 0,00 20.000,00",
                           "Simpanan 0,00 1.000.000,00",
                           "Kewajiban Lancar 0,00 1.000.000,00",
                           "KEWAJIBAN 0,00 1.020.000,00",
                           " 0,00 -30.000,00",
                           " 0,00 -30.000,00",
                           "EKUITAS 0,00 -30.000,00",
                           "Total : 1.020.000,00 1.020.000,00",
                       }));
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Posisi Keuangan");
    EXPECT_EQ(r.teks(0, "Label12"), " 2");
    EXPECT_EQ(r.teks(0, "Label14"), "2024");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
}

TEST_F(GroupStatement, TrialBalanceByGroupHasTheSameFiguresAndTheBalance) {
    const QStringList neraca = baris(data_grup(conn(), feb(), false));
    const QStringList tb = baris(data_grup(conn(), feb(), true));
    // Every balance-sheet row again, the result account aside, and the
    // profit-and-loss accounts under their own sections.
    for (const QString& b : neraca)
        if (!b.startsWith("03.900")) EXPECT_TRUE(tb.contains(b)) << b.toStdString();
    // Only January's 50,000 is in; the 7 of 1 March is not. The third figure is debit less credit,
    // hence negative for revenue.
    EXPECT_TRUE(tb.contains("04.100 PENDAPATAN|| 0.00/50000.00/-50000.00"));
    EXPECT_TRUE(tb.contains("06.100 BIAYA|| 80000.00/0.00/80000.00"));
    // The balance sheet has seven rows. Six of them return and two profit-and-loss accounts join,
    // which makes eight and leaves no room for 03.900.
    EXPECT_EQ(tb.size(), neraca.size() + 1);

    auto lap = ledger::report::buat_laporan("grupNeracaP", conn(), feb());
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label6"), "Laporan Posisi Keuangan Percobaan");
    EXPECT_EQ(r.teks(0, "Label16"), "Saldo");
    // The balance of 01.300, the first row.
    EXPECT_EQ(r.teks(0, "Text6"), "20.000,00");
    const QStringList k = kaki(r);
    // The trial balance footers have a third sum, debit less credit: 700,000 - 30,000 = 670,000.
    EXPECT_TRUE(k.contains("Kas dan Bank 700.000,00 30.000,00 670.000,00")) << k.join('\n').toStdString();
    // A credit balance prints in brackets instead of with a minus sign.
    EXPECT_TRUE(k.contains("KEWAJIBAN 0,00 1.020.000,00 (1.020.000,00)")) << k.join('\n').toStdString();
    // The expenses add 80,000 to the debits and the revenue 50,000 to the credits: 1,020,000 +
    // 80,000 = 30,000 + 1,020,000 + 50,000. The total line has no balance sum.
    EXPECT_EQ(k.last(), "Total : 1.100.000,00 1.100.000,00");
}

TEST_F(GroupStatement, ChartWithoutHeadingsOrDetailsStillAddsUp) {
    // The details keep their `grup2` and `grup3` texts, which now match no heading; the total must
    // not lose any of them.
    conn().execute("DELETE FROM coa WHERE tingkat <> 'D'");
    auto lap = ledger::report::buat_laporan("grupneraca", conn(), feb());
    EXPECT_EQ(kaki(lap.rekam()).last(), "Total : 1.020.000,00 1.020.000,00");

    // The journal goes along with the accounts, so that no line is left on an account deleted
    // next.
    conn().execute("DELETE FROM djurnal");
    conn().execute("DELETE FROM coa WHERE perkiraan <> '03.900'");
    conn().execute("UPDATE coa SET kode = 'r'");
    auto kosong = ledger::report::buat_laporan("grupNeracaP", conn(), feb());
    // With no rows there is no section, group or sub-group footer, but the total line is still
    // drawn, with zeros.
    EXPECT_EQ(kaki(kosong.rekam()), QStringList{"Total : 0,00 0,00"});

    // Month 13 does not exist and must be refused with a user message instead of giving an empty
    // statement.
    const Parameter salah{{QStringLiteral("bulan"), QStringLiteral("13")}, {QStringLiteral("tahun"), QStringLiteral("2024")}};
    EXPECT_THROW(data_grup(conn(), salah, false), core::UserError);
}

TEST_F(GroupStatement, RunningTotalsBalanceSheetNetsEachAccountWithoutAResult) {
    // Running totals set by hand: no journal line is read.
    conn().execute("DELETE FROM djurnal");
    // Accounts not set below stay at zero; 01.300 is one of them and is still listed.
    conn().execute("UPDATE coa SET debet1 = 0, kredit1 = 0");
    const auto total = [&](const char* p, double d, double k) {
        conn().execute("UPDATE coa SET debet1 = ?, kredit1 = ? WHERE perkiraan = ?", {d, k, p});
    };
    // Netted to one side: 500 - 200 = 300 debit.
    total("01.100", 500, 200);   // more debits
    // 150 - 100 = 50, shown as a credit although this is an asset account.
    total("01.110", 100, 150);   // more credits
    total("01.200", 70, 70);     // equal
    total("02.100", 0, 300);
    total("02.200", 0, 10);
    total("03.900", 0, 40);      // its own running totals, no result computed
    total("04.100", 0, 999);     // profit and loss: not on the balance sheet

    const QStringList harap{
        "01.300 ASET|Aset Lancar| 0.00/0.00/0.00",
        "01.100 ASET|Aset Lancar|Kas dan Bank 300.00/0.00/300.00",
        "01.110 ASET|Aset Lancar|Kas dan Bank 0.00/50.00/-50.00",
        "01.200 ASET|Aset Lancar|Piutang 0.00/0.00/0.00",
        "02.200 KEWAJIBAN||Simpanan 0.00/10.00/-10.00",
        "02.100 KEWAJIBAN|Kewajiban Lancar|Simpanan 0.00/300.00/-300.00",
        "03.900 EKUITAS|| 0.00/40.00/-40.00",
    };
    // Takes no period, since the running totals have none.
    EXPECT_EQ(baris(data_DataReport14(conn())), harap);
    EXPECT_EQ(baris(data_DataReport14(conn())), harap);  // the same when run again

    auto lap = ledger::report::buat_laporan("DataReport14", conn(), {});
    const auto r = lap.rekam();
    EXPECT_FALSE(r.teks(0).contains("Kas"));  // one line per sub-group, no detail account
    // The amounts set above do not balance, and the print shows that as it is: 300 debit against
    // 50 + 310 + 40 = 400 credit.
    EXPECT_EQ(kaki(r), (QStringList{
                           " 0,00 0,00",
                           "Kas dan Bank 300,00 50,00",
                           "Piutang 0,00 0,00",
                           "Aset Lancar 300,00 50,00",
                           "ASET 300,00 50,00",
                           "Simpanan 0,00 10,00",
                           " 0,00 10,00",
                           "Simpanan 0,00 300,00",
                           "Kewajiban Lancar 0,00 300,00",
                           "KEWAJIBAN 0,00 310,00",
                           " 0,00 40,00",
                           " 0,00 40,00",
                           "EKUITAS 0,00 40,00",
                           "Total : 300,00 400,00",
                       }));
    // Without a period passed in, the print shows today's month and year, here without a leading
    // blank.
    const QDate hari = core::hari_ini();
    EXPECT_EQ(r.teks(0, "Label12"), QString::number(hari.month()));
    EXPECT_EQ(r.teks(0, "Label14"), QString::number(hari.year()));
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
}

TEST_F(GroupStatement, FormButtonsShowTheGroupStatements) {
    // The mode is the name of a button: that one is shown and the other group statement's button
    // stays hidden.
    auto* f = qobject_cast<Flaporan*>(core::buka_form_mode("Flaporan", "btnneracasubgrup"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->tombol.at("btnneracasubgrup")->isHidden());
    EXPECT_TRUE(f->tombol.at("btnneracapbgsb")->isHidden());
    // Closes the open previews and returns their titles, so an empty string means that none was
    // shown.
    const auto pratinjau = [] {
        QStringList judul;
        test::tutup_pratinjau(&judul);
        return judul.join(',');
    };
    f->Combo1->setCurrentText(" 2");
    f->tombol.at("btnneracasubgrup")->click();
    EXPECT_EQ(pratinjau(), "Neraca per Group");
    // The button is hidden in this mode, but Qt's click() still fires on a hidden button; only a
    // disabled one ignores it.
    f->tombol.at("btnneracapbgsb")->click();
    EXPECT_EQ(pratinjau(), "Neraca Percobaan per Group");

    // The running totals' balance sheet comes from the report browser (a7).
    auto* browser = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(browser, nullptr);
    browser->jalankan("a7");
    EXPECT_EQ(pratinjau(), "Neraca");
    // Without the 'rl' link this sheet stops too, although it computes no result: no preview, just
    // a message.
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    browser->jalankan("a7");
    EXPECT_EQ(pratinjau(), "");
    // Counts the messages of the whole test, so the earlier previews must have raised none.
    EXPECT_EQ(prompter_.shown.size(), 1u);
    // This fixture has no TearDown of its own to close the forms opened here.
    ui::forms().closeAll();
}

}  // namespace
}  // namespace neraca_grup_test
