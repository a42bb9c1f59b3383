// The minimum-balance reset and the collectibility bonus list: which accounts
// each touches, the run date and the guard, a failure half-way, the bonus
// against hand-worked figures with the clock set, and the bonus layout.
#include "pratinjau.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "savings/bonus_kolektibilitas.h"
#include "savings/posting_saldo_minimum.h"
#include "savings/saldo_minimum.h"
#include "support/batas.h"
#include "support/tolak.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <stdexcept>

namespace saldo_minimum_test {
namespace {

using namespace savings;
using ledger::report::Laporan;
using test::teks_tolak;

TEST(HariSaldoMinimum, CountsAsTheInterestRecapDoes) {
    // An account opened in the month and year of this date gets the difference in days, 21 - 11 =
    // 10, with the opening day itself not counted. A stored 30 overrides that, a stored 4 does
    // not. Every other row gives 30, so the year must be compared along with the month.
    const QDate hari(2024, 3, 21);
    const struct {
        const char* kasus;
        std::optional<int> jhari;
        QDate buka;
        int harap;
    } kasus[] = {
        {"opened in an earlier month", std::nullopt, QDate(2024, 2, 11), 30},
        {"opened on the 11th of this month", std::nullopt, QDate(2024, 3, 11), 10},
        {"opened this month, an earlier count stored", 4, QDate(2024, 3, 11), 10},
        {"opened this month, 30 stored stays", 30, QDate(2024, 3, 11), 30},
        {"the same month a year before", 12, QDate(2023, 3, 11), 30},
        {"no opening date", std::nullopt, QDate(), 30},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        EXPECT_EQ(savings::hari_saldo_minimum(k.jhari, k.buka, hari), k.harap);
    }
}

// Holds the clock at 21 March 2024, so day counts worked out by hand stay true whenever the tests
// run. The accounts saved by rek carry marker values in the columns a run may or may not write,
// and kolom and tanggal_psm read them back straight from the database.
class SaldoMinimumTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        hari(QDate(2024, 3, 21));
        masuk("01");
        // These rates must differ from the percentage passed to the bonus list. On a base of
        // 5,000,000, 0.40% gives 20,000 but 1.5% would give 75,000, so a bonus taken from the
        // product's rate would show up.
        test::Produk(conn(), "T1", "Tab A").jenis("Tabungan").bunga(1.5).simpan();
        test::Produk(conn(), "D1", "Dep A").jenis("Deposito").bunga(0.5).simpan();
        // The bonus list compares the base with this figure, not the balance: account 003 in the
        // list test has a balance of 700,000 but a base of 99,999 and is left out.
        core::simpan_setelan(conn(), "sm", 100000, {});
    }
    void TearDown() override {
        // The clock is set through a free function and not held by the fixture, so it has to be
        // given back here, or the fixed time could reach tests that run later.
        core::set_jam({});
        DbTest::TearDown();
    }
    void hari(const QDate& d) { core::set_jam(QDateTime(d, QTime(9, 0))); }

    void rek(const char* kode, const char* jenis, const char* status2, double tabungan, double batas,
             const char* kontak = "Hendra", const char* buka = "2023-06-01", QVariant jhari = QVariant(),
             const char* status5 = "n") {
        // The product follows the kind: "d" takes Dep A, anything else Tab A. The default jhari is
        // an empty QVariant, stored as NULL, meaning no day count yet. The 777 in bunga is a
        // marker that lets a test see whether a run wrote to that column.
        test::Penabung(conn(), kode)
            .nama(QStringLiteral("Nama %1").arg(kode))
            .jenis(jenis)
            .status2(status2)
            .set("status5", status5)
            .produk(QString::fromLatin1(jenis) == "d" ? "Dep A" : "Tab A")
            .tabungan(tabungan)
            .set("batas_kredit", batas)
            .set("kontak", kontak)
            .set("tgl_registrasi", buka)
            .set("jhari", jhari)
            .set("bunga", 777)
            .simpan();
    }
    // A column name cannot be bound as a parameter, so it is pasted into the statement; pass only
    // literals. NULL comes back as 0 here, which is why tests that must tell "never written" from
    // 0 query the column with isNull instead.
    double kolom(const char* kode, const char* k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ?").arg(k), {kode}).toDouble();
    }
    // Gives an empty string when no run has been recorded, which the failure test relies on.
    QString tanggal_psm() { return conn().scalar("SELECT tanggal FROM posting WHERE kode = 'psm'").toString(); }
};

TEST_F(SaldoMinimumTest, ResetCopiesActiveVoluntaryBalancesAndAsksInTheSameMonth) {
    // Each base starts at 10, so a copied balance of 0, as for 004, can be told from a base that
    // was never touched.
    rek("001", "t", "a", 1500000, 10);
    rek("002", "t", "a", 400000, 10, "Hendra", "2023-06-01", {}, "y");  // blocked: reset too
    rek("003", "t", "a", -2500.5, 10);
    rek("004", "t", "a", 0, 10);
    rek("005", "t", "pa", 900000, 10);  // passive: not
    rek("006", "d", "a", 900000, 10);   // a time deposit: not
    // The date passed lies in February while the clock says 21 March, so a run that recorded the
    // clock's date would be caught below.
    EXPECT_TRUE(posting_saldo_minimum(conn(), QDate(2024, 2, 28)));
    for (const auto& [kode, batas] : std::vector<std::pair<const char*, double>>{
             {"001", 1500000}, {"002", 400000}, {"003", -2500.5}, {"004", 0}, {"005", 10}, {"006", 10}})
        EXPECT_EQ(kolom(kode, "batas_kredit"), batas) << kode;
    EXPECT_EQ(tanggal_psm(), "2024-02-28") << "the window's date, not today";
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // The stored February date is not this month: no question. Recorded
    // today's month, a second run asks; No changes nothing, Yes copies again.
    conn().execute("UPDATE posting SET tanggal = '2024-03-01' WHERE kode = 'psm'");
    // Moves every balance off the copied base. Without this step a second copy would write the
    // same 1,500,000 and could not be told from no copy at all.
    conn().execute("UPDATE pemasok SET tabungan = tabungan + 1");
    // The answer has to be set before the call, because the question is asked and answered inside
    // it.
    prompter_.answer(false);
    EXPECT_FALSE(posting_saldo_minimum(conn(), QDate(2024, 3, 21)));
    EXPECT_EQ(prompter_.last().text, "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?");
    EXPECT_EQ(kolom("001", "batas_kredit"), 1500000);
    EXPECT_EQ(tanggal_psm(), "2024-03-01");
    prompter_.answer(true);
    EXPECT_TRUE(posting_saldo_minimum(conn(), QDate(2024, 3, 21)));
    EXPECT_EQ(kolom("001", "batas_kredit"), 1500001);
    EXPECT_EQ(tanggal_psm(), "2024-03-21");
}

TEST_F(SaldoMinimumTest, ResetRefusalsAndAFailureLeaveEveryBaseAsItWas) {
    EXPECT_EQ(teks_tolak([&] { posting_saldo_minimum(conn(), QDate(2024, 3, 21)); }), " Belum ada data penabung !");
    rek("005", "t", "pa", 900000, 10);
    // A passive account alone still counts as no data: the check looks at the accounts the run
    // would touch, not at whether the table has rows.
    EXPECT_EQ(teks_tolak([&] { posting_saldo_minimum(conn(), QDate(2024, 3, 21)); }), " Belum ada data penabung !");
    rek("001", "t", "a", 1500000, 10);
    rek("002", "t", "a", 300000, 20);
    // Two active accounts exist by now, so the date is the only ground left for refusal. An
    // invalid date and one too far back give the same message.
    for (const QDate& d : {QDate(), QDate(1999, 12, 31)})
        EXPECT_EQ(teks_tolak([&] { posting_saldo_minimum(conn(), d); }), test::pesan_tanggal_transaksi());

    // Taking the guard by hand stands in for a run already under way. It must be released
    // afterwards, or the next call would be refused for the guard and never reach the failure it
    // is meant to test.
    core::ambil_kunci_simpan(conn());
    EXPECT_EQ(teks_tolak([&] { posting_saldo_minimum(conn(), QDate(2024, 3, 21)); }), core::pesan_kunci_simpan());
    core::reset_kunci_simpan(conn());

    // The progress callback is the way to break a run from inside. The reset turns the exception
    // into its own message; the bonus list, by contrast, lets it through.
    EXPECT_EQ(teks_tolak([&] {
                  posting_saldo_minimum(conn(), QDate(2024, 3, 21),
                                        [](int, int) { throw std::runtime_error("disk full"); });
              }),
              " Ada kesalahan Proses ...");
    // The two accounts start from different bases, 10 and 20, so each must get back its own value.
    EXPECT_EQ(kolom("001", "batas_kredit"), 10);
    EXPECT_EQ(kolom("002", "batas_kredit"), 20);
    EXPECT_TRUE(tanggal_psm().isEmpty()) << "the run date goes back with the bases";
    // After a failure the guard stays taken, unlike after a good run, and the next run is refused
    // until reset_kunci_simpan is called.
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(SaldoMinimumTest, BonusListCountsEveryAccountsDaysAndListsThePersonsAtSm) {
    rek("001", "t", "a", 5250000, 5000000, "Hendra", "2024-01-05");                 // 30 days: 20,000
    rek("002", "t", "a", 600000, 5000000, "Hendra", "2024-03-11", 4);               // 10 days: 6,666.67
    rek("003", "t", "a", 700000, 99999, "Hendra", "2024-03-01");                    // below 'sm'
    rek("004", "t", "a", 800000, 5000000, "Rina", "2024-03-16");                    // another person
    rek("005", "t", "pa", 800000, 5000000, "Hendra", "2024-03-16");                 // passive
    rek("006", "d", "a", 10000000, 10000000, "Hendra", "2024-03-16");               // another kind
    rek("007", "t", "a", 200000, 200000, "Hendra", "2024-03-11", 30);               // 30 stored stays
    // The bonus is base x percentage x days / 30, on the base and not the balance. For 002 that is
    // 5,000,000 x 0.40% x 10 / 30 = 6,666.67, its stored 4 days being counted again. For 007 it is
    // 200,000 x 0.40% x 30 / 30 = 800.
    Laporan lap = tampil_bonus_kolektibilitas(conn(), {"Hendra", JenisBonus::Sukarela, "0.40"});
    const ledger::report::Data& d = lap.data();
    ASSERT_EQ(d.baris(), 3);
    const struct {
        const char* kode;
        int jhari;
        double bonus, saldo;
    } harap[] = {{"001", 30, 20000, 5270000}, {"002", 10, 20000.0 / 3, 600000 + 20000.0 / 3}, {"007", 30, 800, 200800}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(harap[i].kode);
        EXPECT_EQ(d.nilai(i, 0).toString(), harap[i].kode);
        EXPECT_EQ(d.nilai(i, 6).toInt(), harap[i].jhari);
        EXPECT_NEAR(d.nilai(i, 7).toDouble(), harap[i].bonus, 1e-6);
        // The last figure is the balance with the bonus added, 5,250,000 + 20,000 for 001. The
        // tolerance is there because 20,000 / 3 has no exact binary value.
        EXPECT_NEAR(d.nilai(i, 8).toDouble(), harap[i].saldo, 1e-6);
    }
    // Every active voluntary account counted, listed or not; the interest
    // hand-over column left alone.
    for (const auto& [kode, jhari] : std::vector<std::pair<const char*, double>>{
             {"001", 30}, {"002", 10}, {"003", 20}, {"004", 5}, {"005", 0}, {"006", 0}, {"007", 30}})
        EXPECT_EQ(kolom(kode, "jhari"), jhari) << kode;
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pemasok WHERE bunga <> 777").toInt(), 0);

    // A time deposit takes no day factor.
    const Laporan dep = tampil_bonus_kolektibilitas(conn(), {"Hendra", JenisBonus::Berjangka, "0,40"});
    ASSERT_EQ(dep.data().baris(), 1);
    // 10,000,000 x 0.40% = 40,000. With a day factor of 5 / 30 it would be 6,666.67. The
    // percentage is written with a comma here and is read the same as with a point.
    EXPECT_DOUBLE_EQ(dep.data().nilai(0, 7).toDouble(), 40000);
    // The days are still counted and stored for the deposit, 21 - 16 = 5, even though its bonus
    // does not use them.
    EXPECT_EQ(kolom("006", "jhari"), 5);

    // A person with a quote is plain text; a person without accounts: an empty list.
    EXPECT_EQ(tampil_bonus_kolektibilitas(conn(), {"O'Neil' OR '1'='1", JenisBonus::Sukarela, "1"}).data().baris(), 0);
}

TEST_F(SaldoMinimumTest, BonusListRefusalsWriteNothing) {
    const QString gagal = QString::fromLatin1(ledger::report::kGagalRekap);
    EXPECT_EQ(teks_tolak([&] { tampil_bonus_kolektibilitas(conn(), {"Hendra", JenisBonus::Sukarela, "0.40"}); }),
              " Belum ada data penabung !");
    rek("002", "t", "a", 600000, 5000000, "Hendra", "2024-03-11");
    for (const char* persen : {"abc", "", "1,2,3"})
        EXPECT_EQ(teks_tolak([&] { tampil_bonus_kolektibilitas(conn(), {"Hendra", JenisBonus::Sukarela, persen}); }), gagal)
            << persen;
    // rek left jhari NULL, so NULL here proves that the refused percentages stopped the run before
    // any day count was kept.
    EXPECT_TRUE(conn().scalar("SELECT jhari FROM pemasok WHERE kode = '002'").isNull());
    EXPECT_THROW(tampil_bonus_kolektibilitas(conn(), {"Hendra", JenisBonus::Sukarela, "1"},
                                             [](int, int) { throw std::runtime_error("disk full"); }),
                 std::runtime_error);
    EXPECT_TRUE(conn().scalar("SELECT jhari FROM pemasok WHERE kode = '002'").isNull());
}

TEST_F(SaldoMinimumTest, BonusLayout) {
    rek("001", "t", "a", 5250000, 5000000, "Hendra", "2024-01-05");
    rek("002", "t", "a", 600000, 5000000, "Hendra", "2024-03-11");
    Laporan lap = tampil_bonus_kolektibilitas(conn(), {"Hendra", JenisBonus::Sukarela, "0.40"});
    test::cocok_golden("posting/PostingBonus_sukarela.txt", lap.rekam().daftar());
}

}  // namespace
}  // namespace saldo_minimum_test

#include "savings/laporan8_form.h"
#include "savings/posting_saldo_minimum_form.h"
#include "ui/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace saldo_minimum_test {
namespace {

using namespace savings;

TEST_F(SaldoMinimumTest, ResetWindowRefusesThenStaysOffAndClosesWhenDone) {
    auto* f = dynamic_cast<PostingHutangSM*>(ui::forms().open("PostingHutangSM"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Posting Saldo Minimum");
    EXPECT_TRUE(f->Command1->isEnabled());
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, " Belum ada data penabung !");
    EXPECT_FALSE(f->Command1->isEnabled()) << "until the window opens again";
    f->close();
    // Lets the events left by closing run before the window is opened again under the same name.
    QApplication::processEvents();

    rek("001", "t", "a", 1500000, 10);
    auto* g = dynamic_cast<PostingHutangSM*>(ui::forms().open("PostingHutangSM"));
    ASSERT_NE(g, nullptr);
    // A QPointer turns null when its window is deleted, so the last check can ask about the window
    // without touching freed memory.
    QPointer<PostingHutangSM> p(g);
    // One day before the clock's date, so the recorded date shows that the picker was used.
    g->DTPicker1->setDate(QDate(2024, 3, 20));
    g->Command1->click();
    EXPECT_EQ(prompter_.last().text, "Proses posting selesai !");
    EXPECT_EQ(kolom("001", "batas_kredit"), 1500000);
    EXPECT_EQ(tanggal_psm(), "2024-03-20");
    QApplication::processEvents();
    EXPECT_TRUE(!p || p->isHidden());
}

TEST_F(SaldoMinimumTest, BonusWindowPreviewsTheChosenPersonAndKind) {
    rek("001", "t", "a", 5250000, 5000000, "Hendra", "2024-01-05");
    auto* f = dynamic_cast<FLaporan8*>(ui::forms().open("FLaporan8"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Command1->isHidden());
    EXPECT_EQ(f->Text1->text(), "0.40");
    f->Combo1->addItems({"Hendra"});
    // The button starts hidden, so the test fills in a person and shows it by hand before
    // clicking.
    f->Command1->show();
    f->Text1->setText("abc");
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, ledger::report::kGagalRekap);
    EXPECT_TRUE(conn().scalar("SELECT jhari FROM pemasok WHERE kode = '001'").isNull());
    f->Text1->setText("0.40");
    f->Command1->click();
    EXPECT_EQ(kolom("001", "jhari"), 30);
    bool dilihat = false;
    // The click has already returned while the preview is open, so it is looked for among the
    // top-level windows; it must be closed below before the test ends.
    for (QWidget* w : QApplication::topLevelWidgets()) dilihat |= w->inherits("QPrintPreviewDialog") && w->isVisible();
    EXPECT_TRUE(dilihat);
    test::tutup_pratinjau();
    EXPECT_TRUE(f->Command1->isEnabled());
    f->close();
}

}  // namespace
}  // namespace saldo_minimum_test
