// Collectibility: the class of a loan by its arrears, the run that classes
// every loan and stores the summary, its failures, the loans of one class, the
// window's figures and its charts.
#include "loans/npl.h"
#include "loans/npl_form.h"

#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "db/recordset.h"
#include "support/rekening.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QBarSeries>
#include <QBarSet>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace npl_test {
namespace {

using loans::Kelas;

// Upper bounds of the first four classes, each bound included; anything above 12 falls to Macet.
// SetUp stores the same four numbers as settings, so the figures of both halves can be compared.
const loans::BatasKelas kBatas{0, 3, 6, 12};

// ---- the class of one loan

TEST(NplKelas, ArrearsAndClassFromHandWorkedFigures) {
    // `tgl` is the registration date, `bulanan` picks months or weeks, `ke` is the instalment
    // number, `hari` the day of counting, and `x` the arrears expected from them.
    struct Kasus {
        const char* tgl;
        bool bulanan;
        double ke;
        const char* hari;
        double x;
        Kelas kelas;
    } kasus[] = {
        // Calendar months, the days ignored: 31 Jan to 1 Mar is two months.
        {"2024-01-31", true, 2, "2024-03-01", 1, Kelas::DalamPerhatian},
        {"2024-01-31", true, 1, "2024-02-29", 1, Kelas::DalamPerhatian},
        {"2023-12-31", true, 1, "2024-01-01", 1, Kelas::DalamPerhatian},
        // Each bound exactly and one above.
        {"2024-01-15", true, 1, "2024-01-20", 0, Kelas::Lancar},
        {"2024-01-15", true, 1, "2024-02-01", 1, Kelas::DalamPerhatian},
        {"2024-01-15", true, 1, "2024-04-01", 3, Kelas::DalamPerhatian},
        {"2024-01-15", true, 1, "2024-05-01", 4, Kelas::KurangLancar},
        {"2024-01-15", true, 1, "2024-07-01", 6, Kelas::KurangLancar},
        {"2024-01-15", true, 1, "2024-08-01", 7, Kelas::Diragukan},
        {"2024-01-15", true, 1, "2025-01-01", 12, Kelas::Diragukan},
        {"2024-01-15", true, 1, "2025-02-01", 13, Kelas::Macet},
        // Paid ahead: a negative x is current.
        {"2024-01-15", true, 6, "2024-03-01", -3, Kelas::Lancar},
        // Weekly: whole weeks, cut toward zero.
        {"2024-03-01", false, 0, "2024-03-21", 3, Kelas::DalamPerhatian},
        {"2024-03-01", false, 1, "2024-03-22", 3, Kelas::DalamPerhatian},
        {"2024-03-01", false, 0, "2024-03-29", 5, Kelas::KurangLancar},
        {"2024-03-21", false, 1, "2024-03-01", -2, Kelas::Lancar},
    };
    for (const Kasus& k : kasus) {
        const QDate tgl = QDate::fromString(k.tgl, Qt::ISODate), hari = QDate::fromString(k.hari, Qt::ISODate);
        // In every row x is the periods passed plus one, less `ke`. 15 Jan to 1 Mar with `ke` 6
        // gives 2 + 1 - 6 = -3; the 28 days from 1 to 29 March with `ke` 0 give 4 + 1 - 0 = 5.
        const double x = loans::tunggakan(tgl, k.bulanan, k.ke, hari);
        EXPECT_EQ(x, k.x) << k.tgl << " " << k.hari;
        // The class is worked out from the computed x, not the expected one, so a wrong count can
        // fail both checks of a row.
        EXPECT_EQ(loans::kelas_tunggakan(x, kBatas), k.kelas) << k.tgl << " " << k.hari;
    }
    // A weekly loan registered 20 days ago is two weeks along.
    EXPECT_EQ(loans::jumlah_periode(QDate(2024, 3, 1), false, QDate(2024, 3, 21)), 2);
}

// Dalam Perhatian and Kurang Lancar both carry the number 02, so only the whole text tells these
// classes apart; code that compares the number alone would mix them.
TEST(NplKelas, ClassTextsAndRanges) {
    EXPECT_STREQ(loans::info_kelas(Kelas::DalamPerhatian).status3, "02.Dalam Perhatian");
    EXPECT_STREQ(loans::info_kelas(Kelas::KurangLancar).status3, "02.Kurang Lancar");
    EXPECT_STREQ(loans::info_kelas(Kelas::Macet).status3, "04.Macet");
    const auto r = loans::teks_tunggakan(kBatas);
    // Each later range starts one above the bound before it: bounds 3 and 6 give "4 X - 6 X". The
    // first text names only 0, though loans paid ahead (x below 0) are in that class too.
    EXPECT_EQ(r[0], "= 0 X");
    EXPECT_EQ(r[1], "1 X - 3 X");
    EXPECT_EQ(r[2], "4 X - 6 X");
    EXPECT_EQ(r[3], "7 X - 12 X");
    EXPECT_EQ(r[4], "> 12 X");
    // "##.##"
    EXPECT_EQ(loans::format_persen_npl(99.8053), "99,81");
    EXPECT_EQ(loans::format_persen_npl(12.5), "12,5");
    // The decimal mark stays when no decimals follow it, and a leading zero is dropped, so 100
    // ends in a comma and 0.5 begins with one.
    EXPECT_EQ(loans::format_persen_npl(100), "100,");
    EXPECT_EQ(loans::format_persen_npl(0.5), ",5");
    // A class without loans reads 0, not a lone decimal mark.
    EXPECT_EQ(loans::format_persen_npl(0), "0");
    // 0.001 rounds to nothing at two decimals and must read like a true zero.
    EXPECT_EQ(loans::format_persen_npl(0.001), "0");
}

// ---- the run

class NplTest : public test::DbTest {
protected:
    // Seven loans around a pinned date. Nearly every figure in the tests below is worked out from
    // these rows, so changing an amount, a date or a bound here changes the expected totals,
    // shares and classes as well.
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // Arrears are counted up to this day, so the classes hold only while the clock is pinned.
        core::set_jam(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // The four bounds come first, then the allowance percentage of each class under the same
        // kind of key with a leading p. Macet has a percentage but no bound, being whatever lies
        // above "Ragu".
        const std::pair<const char*, double> setelan[] = {{"Lancar", 0},     {"perhatian", 3}, {"Kurang", 6},
                                                          {"Ragu", 12},      {"pLancar", 0.5}, {"pperhatian", 0.5},
                                                          {"pKurang", 10},   {"pRagu", 20},    {"pMacet", 100}};
        for (const auto& [k, v] : setelan) core::simpan_setelan(conn(), k, v, " ");
        // x = 0, 3, 4 (weekly), 11 and 29: one loan per class.
        pinjaman("L-A", "2024-06-01", "b", 1, 1000000000, 0);
        // Outstanding principal is `pinjaman` less `totalbunga`: 2,000,000.50 - 500,000.25 =
        // 1,500,000.25. January to June is 5 months, so x = 5 + 1 - 3 = 3, exactly on the bound.
        pinjaman("L-B", "2024-01-31", "b", 3, 2000000.50, 500000.25);
        // The weekly loan: 21 days are 3 whole weeks, so x = 3 + 1 - 0 = 4, one above the bound of
        // 3.
        pinjaman("L-C", "2024-05-25", "m", 0, 300000.10, 0);
        pinjaman("L-D", "2023-06-15", "b", 2, 100000, 0);
        // January 2022 to June 2024 is 29 months, so x = 29 + 1 - 1 = 29, far above the last
        // bound.
        pinjaman("L-E", "2022-01-10", "b", 1, 50000, 0);
        // Untouched: inactive, and active without principal.
        pinjaman("T-1", "2020-01-01", "b", 1, 900000, 0, "ta");
        // 25,000 - 25,000 leaves no principal, so the run passes over this loan although it is
        // active and years behind.
        pinjaman("T-2", "2020-01-01", "b", 1, 25000, 25000);
    }
    // The clock is set through a free function and would outlive the fixture, so the pinned date
    // is taken back here. Open windows are closed before the base class tears down.
    void TearDown() override {
        ui::forms().closeAll();
        core::set_jam({});
        DbTest::TearDown();
    }
    // Each loan starts as "01.Lancar", whatever its arrears, so any other class found later was
    // written by the run or by the test itself. `status2` is "a" for an active loan; "ta" keeps it
    // out of the run.
    void pinjaman(const QString& kode, const QString& tgl, const QString& periode, double ke, double pinjaman_,
                  double totalbunga, const QString& status2 = QStringLiteral("a")) {
        db::RecordSet(conn(), "pelanggan")
            .add({{"kode", kode},
                  {"nama", "Peminjam " + kode},
                  {"tgl_registrasi", tgl},
                  {"tanggal", tgl},
                  {"periode", periode},
                  {"ke", ke},
                  {"pinjaman", pinjaman_},
                  {"totalbunga", totalbunga},
                  {"batas_kredit", pinjaman_},
                  {"status2", status2},
                  {"status3", "01.Lancar"}});
    }
    QString status3(const QString& kode) {
        return conn().scalar("SELECT status3 FROM pelanggan WHERE kode = ?", {kode}).toString();
    }
    void cek_gagal();
    // The share as the window writes it. The divisor is the grand total of the five classed loans
    // in SetUp and has to follow any change of their amounts.
    static QString format_persen(double pokok) { return loans::format_persen_npl(pokok / 1001950000.35 * 100); }
    QVariant posting_npl() { return conn().scalar("SELECT tanggal FROM posting WHERE kode = 'npl'"); }
    // The stored summary as text, one line per class, so that two states can be compared whole.
    // `jumlah` is held in millions (1,000,000,000 reads 1000) while `jumlahp`, the allowance, is
    // the full amount. Twelve significant digits keep floating-point noise out of the comparison.
    QString ringkasan_tersimpan() {
        QStringList out;
        auto q = conn().query("SELECT status, jumlah, persen, PEMINJAM, jumlahp FROM kolektibilitas ORDER BY id");
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(q.text("status"))
                       .arg(q.number("jumlah"), 0, 'g', 12)
                       .arg(q.number("persen"), 0, 'g', 12)
                       .arg(q.number("PEMINJAM"))
                       .arg(q.number("jumlahp"), 0, 'f', 2);
        return out.join('\n');
    }
};

TEST_F(NplTest, UpdateClassesLoansAndStoresTheSummary) {
    // Collects the progress calls as pairs; the last one must read 5 of 5.
    std::vector<std::pair<qint64, qint64>> kemajuan;
    const loans::RingkasanNpl r =
        loans::update_kolektibilitas(conn(), [&](qint64 a, qint64 b) { kemajuan.emplace_back(a, b); });

    EXPECT_EQ(status3("L-A"), "01.Lancar");
    EXPECT_EQ(status3("L-B"), "02.Dalam Perhatian");
    EXPECT_EQ(status3("L-C"), "02.Kurang Lancar");
    EXPECT_EQ(status3("L-D"), "03.Diragukan");
    EXPECT_EQ(status3("L-E"), "04.Macet");
    // Counted by its dates T-1 would be 53 months behind and "04.Macet"; it keeps its starting
    // text because inactive loans are not classed.
    EXPECT_EQ(status3("T-1"), "01.Lancar");
    EXPECT_EQ(status3("T-2"), "01.Lancar");
    // One call per classed loan: T-1 and T-2 are not counted.
    ASSERT_EQ(kemajuan.size(), 5u);
    EXPECT_EQ(kemajuan.back(), std::make_pair(qint64(5), qint64(5)));

    // Grand total 1,001,950,000.35; allowances 5,000,000 + 7,500.00 + 30,000.01 + 20,000 + 50,000.
    const double g = 1001950000.35;
    EXPECT_EQ(r.kelas[1].pokok, 1500000.25);
    EXPECT_EQ(r.kelas[0].penyisihan, 5000000.0);
    // 0.5 % of 1,500,000.25 is 7,500.00125; allowances are rounded to two decimals, which is why
    // an exact comparison works here.
    EXPECT_EQ(r.kelas[1].penyisihan, 7500.0);
    EXPECT_EQ(r.kelas[2].penyisihan, 30000.01);
    EXPECT_EQ(r.total_pokok, g);
    EXPECT_EQ(r.total_penyisihan, 5107500.01);
    EXPECT_EQ(r.total_peminjam, 5);
    // The share is a quotient and is not rounded, so it is compared with a tolerance, unlike the
    // amounts.
    EXPECT_NEAR(r.kelas[0].persen, 1e9 / g * 100, 1e-9);
    EXPECT_EQ(r.tanggal, QDate(2024, 6, 15));

    EXPECT_EQ(ringkasan_tersimpan(), QStringLiteral("Lancar|1000|%1|1|5000000.00\n"
                                                    "Dalam Perhatian|1.50000025|%2|1|7500.00\n"
                                                    "Kurang Lancar|0.3000001|%3|1|30000.01\n"
                                                    "Diragukan|0.1|%4|1|20000.00\n"
                                                    "Macet|0.05|%5|1|50000.00")
                                         .arg(1e9 / g * 100, 0, 'g', 12)
                                         .arg(1500000.25 / g * 100, 0, 'g', 12)
                                         .arg(300000.10 / g * 100, 0, 'g', 12)
                                         .arg(100000 / g * 100, 0, 'g', 12)
                                         .arg(50000 / g * 100, 0, 'g', 12));
    EXPECT_EQ(posting_npl().toString(), "2024-06-15");
    // The save lock has to be free after a successful run too, not only after a failed one.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // Reading back gives the same totals the run showed.
    const loans::RingkasanNpl b = loans::baca_ringkasan(conn());
    // The table keeps principal in millions, yet the total read back must equal the run's to the
    // cent.
    EXPECT_EQ(b.total_pokok, g);
    EXPECT_EQ(b.total_penyisihan, 5107500.01);
    EXPECT_EQ(b.total_peminjam, 5);
    EXPECT_EQ(b.tanggal, QDate(2024, 6, 15));
}

// A revolving line's `ke` never moves: it is behind by the bills it has not
// paid. R-01, opened January 2023, and R-02, March 2024, paid every bill:
// "01.Lancar" (counted by months less `ke` they were 18 and 4 behind). R-03
// owes its last two bills of 20,000 (40,000 unpaid): 2, "02.Dalam Perhatian";
// R-04 owes 45,000, reaching into its third-last bill: 3.
TEST_F(NplTest, ARevolvingLineIsBehindByTheBillsItHasNotPaid) {
    // Only the four revolving lines should be classed here, so the loans of SetUp go first.
    conn().execute("DELETE FROM pelanggan");
    const struct {
        const char* kode;
        const char* tgl;
        double totalbunga;
    } rc[] = {{"R-01", "2023-01-10", 0}, {"R-02", "2024-03-10", 0}, {"R-03", "2023-01-10", 40000},
              {"R-04", "2023-01-10", 45000}};
    for (const auto& r : rc) {
        // The unpaid interest is added to `pinjaman` as well as to `totalbunga`, which leaves
        // every line with the same principal of 1,000,000.
        pinjaman(r.kode, r.tgl, "b", 0, 1000000 + r.totalbunga, r.totalbunga);
        // 'rc' marks a revolving line. It is set afterwards because pinjaman() does not fill
        // `keterangan`.
        conn().execute("UPDATE pelanggan SET keterangan = 'rc' WHERE kode = ?", {r.kode});
        // Every line gets the same three month-end bills, the fully paid ones too; the four differ
        // in how much of them is still unpaid, which is `totalbunga`.
        for (const char* hari : {"2024-03-31", "2024-04-30", "2024-05-31"})
            test::tulis_baris(conn(), "piutang",
                              {{"nomor", "RN"}, {"tanggal", hari}, {"kode_pelanggan", r.kode}, {"keterangan", "Jasa Pinjaman"},
                               {"debet", 20000}, {"kredit", 0}, {"pokok", 0}, {"bunga", 20000}, {"Status", "b"}});
    }
    loans::update_kolektibilitas(conn(), {});
    EXPECT_EQ(status3("R-01"), "01.Lancar");
    EXPECT_EQ(status3("R-02"), "01.Lancar");
    EXPECT_EQ(status3("R-03"), "02.Dalam Perhatian");
    EXPECT_EQ(status3("R-04"), "02.Dalam Perhatian");
    // Counts how many bills the unpaid sum reaches into: two bills cover 40,000, the remaining
    // 5,000 touches a third, so the answer is 3. A sum of exactly 40,000 stays at 2.
    EXPECT_EQ(loans::tunggakan_rc(45000, {20000, 20000, 20000}), 3);
    EXPECT_EQ(loans::tunggakan_rc(40000, {20000, 20000, 20000}), 2);
    // The count stops at the number of bills: 90,000 is more than the 60,000 billed, but there are
    // only three.
    EXPECT_EQ(loans::tunggakan_rc(90000, {20000, 20000, 20000}), 3) << "billed beyond its bills";
    EXPECT_EQ(loans::tunggakan_rc(-5000, {20000}), 0) << "paid ahead";
}

TEST_F(NplTest, MissingBoundsAndPercentagesCountAsZero) {
    conn().execute("DELETE FROM tambahan2 WHERE kode IN ('perhatian', 'Kurang', 'Ragu', 'pLancar')");
    const loans::RingkasanNpl r = loans::update_kolektibilitas(conn());
    // Every bound 0: x <= 0 is current, everything else past the last bound.
    EXPECT_EQ(status3("L-A"), "01.Lancar");
    // x is 3 for this loan. With all bounds at 0 the classes between have no room, so it goes
    // straight to the last one.
    EXPECT_EQ(status3("L-B"), "04.Macet");
    // The principal is still 1,000,000,000, but without `pLancar` the percentage is 0 and so is
    // the allowance.
    EXPECT_EQ(r.kelas[0].penyisihan, 0.0);
    // L-B, L-C, L-D and L-E, all with x above 0.
    EXPECT_EQ(r.kelas[4].peminjam, 4);
}

// The run failed as a whole: no class, no summary row and no run date changed,
// and the lock is free for the next save.
void NplTest::cek_gagal() {
    const QString sebelum = ringkasan_tersimpan();
    // L-A already has the class the run would give it, so a write to it could not be noticed.
    // Starting from a wrong class, it would turn to "01.Lancar" if any of the run were kept.
    conn().execute("UPDATE pelanggan SET status3 = '04.Macet' WHERE kode = 'L-A'");
    try {
        loans::update_kolektibilitas(conn());
        ADD_FAILURE() << "the run went through";
    } catch (const core::UserError& e) {
        // Only the general failure text may reach the user, whatever the cause was; any other
        // exception type escapes this catch and fails the test.
        EXPECT_EQ(e.text(), QString::fromLatin1(loans::kGagalUpdateNpl));
        EXPECT_TRUE(e.title().isEmpty());
    }
    EXPECT_EQ(status3("L-A"), "04.Macet");
    // A run that was kept would have made this "02.Dalam Perhatian".
    EXPECT_EQ(status3("L-B"), "01.Lancar");
    EXPECT_EQ(ringkasan_tersimpan(), sebelum);
    // Passes when the run date is missing or NULL. The helper therefore fits only tests in which
    // no run has succeeded before it is called.
    EXPECT_FALSE(posting_npl().isValid() && !posting_npl().isNull());
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(NplTest, AFailedWriteLeavesNothing) {
    // The write that fails is on the summary table, while cek_gagal() also looks at the loans:
    // both must be undone together.
    test::tahan(conn(), "kolektibilitas", "UPDATE");
    cek_gagal();
}

TEST_F(NplTest, ALoanWithoutRegistrationDateOrInstalmentNumberStopsTheRun) {
    conn().execute("UPDATE pelanggan SET tgl_registrasi = NULL WHERE kode = 'L-E'");
    cek_gagal();
    // The date is put back so that the missing instalment number is the only reason left for the
    // second failure. One bad loan stops the run for all the others.
    conn().execute("UPDATE pelanggan SET tgl_registrasi = '2022-01-10', ke = NULL WHERE kode = 'L-E'");
    cek_gagal();
}

TEST_F(NplTest, NoLoanToClassStopsTheRun) {
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode <> 'L-A'");
    // L-A is the last active loan, and now its principal is 0 as well. Nothing is left to class,
    // and a grand total of 0 would give no shares.
    conn().execute("UPDATE pelanggan SET totalbunga = pinjaman WHERE kode = 'L-A'");
    cek_gagal();
}

// ---- the loans of a class

TEST_F(NplTest, DetailFindsTheClassWhateverItsLetterCase) {
    // Classes are set by hand, without a run. T-1 and T-2 get the class too, so that their absence
    // from the list shows the filter on status and principal at work.
    conn().execute("UPDATE pelanggan SET status3 = '02.Kurang Lancar' WHERE kode IN ('L-C', 'L-A', 'T-1', 'T-2')");
    conn().execute("UPDATE pelanggan SET status3 = '02.KURANG LANCAR' WHERE kode = 'L-B'");
    ledger::report::Laporan lap = loans::laporan_Cetakkolek(conn(), Kelas::KurangLancar);
    const ledger::report::Data& d = lap.data();
    ASSERT_EQ(d.baris(), 3) << "active loans with principal only";
    EXPECT_EQ(d.nilai(0, d.indeks("kode")).toString(), "L-A");
    EXPECT_EQ(d.nilai(1, d.indeks("kode")).toString(), "L-B");
    EXPECT_EQ(d.nilai(1, d.indeks("pokok")).toDouble(), 1500000.25);
    const ledger::report::Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label12"), "Kurang lancar");
    EXPECT_EQ(r.teks(0, "Label13"), "15/06/2024");
    // The sum of the three listed loans: 1,000,000,000 + 1,500,000.25 + 300,000.10.
    EXPECT_EQ(r.teks(0, "Function1"), "1.001.800.000,35");

    try {
        // No loan was given this class, and an empty class raises an error instead of producing an
        // empty report.
        loans::laporan_Cetakkolek(conn(), Kelas::Macet);
        ADD_FAILURE() << "an empty class printed";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Tidak ada data !");
    }
}

// ---- the window

TEST_F(NplTest, WindowShowsRangesAndStoredSummaryAndUpdatesIt) {
    // The run comes before the window opens, because the window shows the stored summary as it
    // stands at opening.
    loans::update_kolektibilitas(conn());
    auto* f = ui::forms().open_as<loans::npl>("npl");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Kolektibilitas");
    EXPECT_EQ(f->tunggakan[0]->text(), "= 0 X");
    EXPECT_EQ(f->tunggakan[4]->text(), "> 12 X");
    // Not in the form of format_persen_npl(), which would drop the leading zero and give ",5".
    EXPECT_EQ(f->persen_sisih[0]->text(), "0,5");
    EXPECT_TRUE(f->persen_sisih[0]->isReadOnly());
    EXPECT_EQ(f->txttgl_update->text(), "15/06/2024");
    EXPECT_EQ(f->findChild<QLineEdit*>("Text1")->text(), "1.000.000.000,00");
    EXPECT_EQ(f->findChild<QLineEdit*>("Text27")->text(), "1.500.000,25");
    EXPECT_EQ(f->findChild<QLineEdit*>("Text29")->text(), format_persen(1500000.25));
    EXPECT_EQ(f->findChild<QLineEdit*>("Text28")->text(), "1");
    EXPECT_EQ(f->findChild<QLineEdit*>("Text19")->text(), "5.000.000,00");
    EXPECT_EQ(f->Text13->text(), "1.001.950.000,35");
    EXPECT_EQ(f->Text24->text(), "5.107.500,01");
    EXPECT_EQ(f->Text15->text(), "5");
    // The total share reads a plain 100, without the trailing comma format_persen_npl() would
    // leave.
    EXPECT_EQ(f->Text14->text(), "100");

    // Paid since the window opened: the next press classes it as it stands.
    conn().execute("UPDATE pelanggan SET ke = 6 WHERE kode = 'L-B'");
    // L-B now has x = 5 + 1 - 6 = 0. The later day leaves the other classes as they were: L-C, at
    // 26 days, is still in its fourth week.
    core::set_jam(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
    // Earlier prompts are dropped so that the question is at index 0 and the closing message at
    // index 1.
    prompter_.clear();
    f->Command5->click();
    ASSERT_GE(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[0].text, "Apakah Anda yakin ingin mengupdate data kolektibilitas semua Peminjam?");
    EXPECT_EQ(prompter_.shown[0].title, "Konfirmasi");
    EXPECT_EQ(prompter_.shown[1].text, "update selesai");
    EXPECT_EQ(status3("L-B"), "01.Lancar");
    // L-A and L-B are both current now, so the first class counts two borrowers and the second
    // none.
    EXPECT_EQ(f->findChild<QLineEdit*>("Text9")->text(), "2");
    EXPECT_EQ(f->findChild<QLineEdit*>("Text28")->text(), "0");
    EXPECT_EQ(f->findChild<QLineEdit*>("Text25")->text(), "0,00");
    EXPECT_EQ(f->txttgl_update->text(), "20/06/2024");
    EXPECT_TRUE(f->P1->isHidden());
    EXPECT_TRUE(f->Command5->isEnabled());

    // No: nothing runs.
    conn().execute("UPDATE pelanggan SET ke = 1 WHERE kode = 'L-B'");
    prompter_.answer(false);
    f->Command5->click();
    // With `ke` back at 1 a run would count x = 5 and write "02.Kurang Lancar"; the unchanged text
    // shows that the refusal stopped it.
    EXPECT_EQ(status3("L-B"), "01.Lancar");
}

TEST_F(NplTest, WindowShowsTheFailureAndDetailOfAnEmptyClass) {
    auto* f = ui::forms().open_as<loans::npl>("npl");
    ASSERT_NE(f, nullptr);
    test::tahan(conn(), "pelanggan", "UPDATE");
    f->Command5->click();
    EXPECT_EQ(prompter_.lastText(), QString::fromLatin1(loans::kGagalUpdateNpl));
    // No run has ever succeeded in this test, so there is no date to show.
    EXPECT_TRUE(f->txttgl_update->text().isEmpty());
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    // The button must come back after a failure, or the user could not try again without reopening
    // the window.
    EXPECT_TRUE(f->Command5->isEnabled());

    // Every loan still reads "01.Lancar" since the run failed, so the class behind this button is
    // empty.
    f->findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data !");
}

TEST_F(NplTest, ChartsFollowTheOptions) {
    loans::update_kolektibilitas(conn());
    auto* f = ui::forms().open_as<loans::npl>("npl");
    ASSERT_NE(f, nullptr);
    f->show();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->fraDimensi->isHidden());

    // Returns an empty list when the chart's first series is not a pie, so the size checks below
    // also prove the chart type.
    auto nilai_pie = [](loans::GrafikNpl* g) {
        std::vector<std::pair<QString, double>> out;
        auto* pie = qobject_cast<QPieSeries*>(g->chart()->series().value(0));
        if (!pie) return out;
        for (QPieSlice* s : pie->slices()) out.emplace_back(s->label(), s->value());
        return out;
    };
    const auto jumlah = nilai_pie(f->MSChart1);
    ASSERT_EQ(jumlah.size(), 5u);
    // The amount chart plots millions, like the `jumlah` column of the summary.
    EXPECT_EQ(jumlah[0], std::make_pair(QString("Lancar"), 1000.0));
    EXPECT_EQ(jumlah[1].first, "Dalam Perhatian");
    EXPECT_DOUBLE_EQ(jumlah[1].second, 1.50000025);
    EXPECT_EQ(nilai_pie(f->MSChart3), jumlah);
    // This chart counts borrowers instead of amounts: one per class here.
    const auto orang = nilai_pie(f->MSChart2);
    ASSERT_EQ(orang.size(), 5u);
    EXPECT_EQ(orang[4], std::make_pair(QString("Macet"), 1.0));

    // Null unless the first series is a bar series, so the result is checked before it is used.
    auto batang = [](loans::GrafikNpl* g) { return qobject_cast<QBarSeries*>(g->chart()->series().value(0)); };
    f->Option2->click();
    EXPECT_FALSE(f->fraDimensi->isHidden());
    ASSERT_NE(batang(f->MSChart1), nullptr);
    // All classes sit in one bar set, in class order: index 0 is Lancar, index 2 Kurang Lancar.
    EXPECT_EQ(batang(f->MSChart1)->barSets().value(0)->at(0), 1000.0);
    EXPECT_EQ(batang(f->MSChart2)->barSets().value(0)->at(2), 1.0);
    EXPECT_FALSE(f->MSChart1->tiga_dimensi());
    f->Option4->click();
    EXPECT_TRUE(f->MSChart1->tiga_dimensi());
    EXPECT_TRUE(f->MSChart2->tiga_dimensi());
    EXPECT_FALSE(f->MSChart1->grab().isNull());  // the depth is drawn without fault

    // A pie has no depth, whatever the dimension chosen.
    f->Option1->click();
    EXPECT_TRUE(f->fraDimensi->isHidden());
    EXPECT_EQ(nilai_pie(f->MSChart1).size(), 5u);
    // Option4 was the last dimension chosen, yet the chart reports no depth: the chart type
    // decides before the option does.
    EXPECT_FALSE(f->MSChart1->tiga_dimensi());

    EXPECT_TRUE(f->Frame6->isHidden());
    f->Command8->click();
    EXPECT_FALSE(f->Frame6->isHidden());
    // The caption names what the next press will do, not the present state.
    EXPECT_EQ(ui::teks_tombol(f->Command8), "Perkecil");
    f->Command8->click();
    EXPECT_TRUE(f->Frame6->isHidden());
    EXPECT_EQ(ui::teks_tombol(f->Command8), "Perbesar");
}

TEST_F(NplTest, SummaryPrintTakesTheWindowsFigures) {
    const loans::RingkasanNpl r = loans::update_kolektibilitas(conn());
    ledger::report::Laporan lap = loans::laporan_cetaknpl(conn(), r);
    const ledger::report::Rekaman rek = lap.rekam();
    EXPECT_EQ(rek.teks(0, "Label11"), "15/06/2024");
    EXPECT_EQ(rek.teks(0, "Label12"), "1.000.000.000,00");
    EXPECT_EQ(rek.teks(0, "Label53"), "1.500.000,25");
    EXPECT_EQ(rek.teks(0, "Label56"), "1");
    EXPECT_EQ(rek.teks(0, "Label32"), "1.001.950.000,35");
    EXPECT_EQ(rek.teks(0, "Label35"), "5");
    // 5,000,000.00 is the allowance of the first class; it is part of `r` but must not appear
    // anywhere in the print.
    EXPECT_FALSE(rek.daftar().contains("5.000.000,00")) << "the allowances are not printed";

    // Without a cooperative row the heading fields are empty.
    conn().execute("DELETE FROM perusahaan");
    // The same `r` is printed again: the figures come from it and survive, while the heading
    // depends on the deleted row.
    ledger::report::Laporan kosong = loans::laporan_cetaknpl(conn(), r);
    const ledger::report::Rekaman rk = kosong.rekam();
    // Stops the test before a field is read from a report without pages.
    ASSERT_FALSE(rk.halaman.empty());
    EXPECT_EQ(rk.teks(0, "Label46"), "");
    EXPECT_EQ(rk.teks(0, "Label12"), "1.000.000.000,00");
}

}  // namespace
}  // namespace npl_test
