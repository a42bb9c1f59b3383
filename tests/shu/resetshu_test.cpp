// The form `resetshu`: the amount typed as a whole number, the pools on Enter
// and on leaving, a percentage's own Enter, the runs' questions and messages,
// and the prints' preview and failure.
#include "core/clock.h"
#include "db/connection.h"
#include "shu/resetshu_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

namespace resetshu_test {
namespace {

using shu::resetshu;

// Drives the real form window over a test database: amounts are typed and buttons clicked, then
// the results are read from the form's boxes, from the messages kept in prompter_ and from the
// tables. The tests share one flow: the amount gives the pools, the runs divide the pools over
// loans and accounts, and the totals run adds the shares up per member.
class ResetSHUTest : public test::DbTest {
protected:
    // The login comes before the form is opened; its user id "01" is also the one the print test
    // looks for in temp_report.
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        f = ui::forms().open_as<resetshu>("resetshu");
        ASSERT_NE(f, nullptr);
        // Leaving a box is what an active window's focus moves report.
        f->activateWindow();
        // Activation arrives through the event queue, so it is polled for up to 100 rounds. If it
        // fails, the assertion below ends the set-up and the test body is not run.
        for (int i = 0; i < 100 && !f->isActiveWindow(); ++i) QApplication::processEvents();
        ASSERT_TRUE(f->isActiveWindow());
    }
    // A print leaves its preview open as a top-level window of its own, so those are closed here
    // as well as the forms, all before the base fixture is torn down.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog*>(w)) w->close();
        ui::forms().closeAll();
        DbTest::TearDown();
    }
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Types with key events, because setText would pass by the key handling that refuses
    // characters and beeps.
    void ketik_jumlah(const QString& teks) {
        f->shutxt->setFocus();
        f->shutxt->clear();
        QTest::keyClicks(f->shutxt, teks);
    }
    // The seven pools in the order of the default percentages 25, 20, 10, 10, 10, 10 and 15, which
    // the expected lists rely on.
    QStringList dana() const {
        QStringList out;
        for (QLineEdit* e : {f->dibagitxt, f->dibagisimp, f->Text7, f->Text8, f->Text9, f->Text10, f->Text11})
            out << e->text();
        return out;
    }
    // One loan, one interest line and one mandatory account, all of member A-01, so each division
    // gives its whole pool to a single row. The loan starts with a share of 5, which shows whether
    // a run has written.
    void satu_pinjaman() {
        conn().execute("INSERT INTO jenistran (kode, keterangan, perkiraan, tipe, shu) "
                       "VALUES ('ANG', 'ANGSURAN', '01.101', 'Pinjaman', 'y')");
        test::Anggota(conn(), "A-01").nama("Siti").simpan();
        test::Pinjaman(conn(), "P-01").nama("Siti").kota("A-01").set("shu", 5).simpan();
        test::KartuPinjaman(conn(), "P-01").tanggal("2024-03-15").kredit(120000).bunga(20000).set("keterangan", "ANGSURAN").simpan();
        test::Penabung(conn(), "W-1").fax("A-01").jenis("w").tabungan(400000).simpan();
    }
    double shu_pinjaman() { return conn().scalar("SELECT shu FROM pelanggan WHERE kode = 'P-01'").toDouble(); }

    // Set by SetUp and closed through ui::forms(); the tests do not delete it.
    resetshu* f = nullptr;
};

TEST_F(ResetSHUTest, TheAmountIsTypedAsAWholeNumberAndEnterComputesEveryPool) {
    EXPECT_EQ(f->windowTitle(), "Hitung Pembagian SHU");
    EXPECT_EQ(dana(), QStringList(7, "0,00"));
    // Nine keys are typed and seven digits stay, giving 1000000.
    ketik_jumlah("1.000,000");
    EXPECT_EQ(f->shutxt->text(), "1000000");
    EXPECT_EQ(prompter_.beeps, 2) << "the point and the comma are refused aloud";
    enter(f->shutxt);
    EXPECT_EQ(dana(), (QStringList{"250.000,00", "200.000,00", "100.000,00", "100.000,00", "100.000,00", "100.000,00",
                                   "150.000,00"}));
    EXPECT_EQ(f->focusWidget(), f->persentxt);
    EXPECT_EQ(f->shutxt->text(), "1.000.000,00") << "rewritten in the standard format on leaving";
    EXPECT_TRUE(prompter_.shown.empty());

    // A percentage's Enter computes its own pool only and stays there.
    f->persentxt->setText("30");
    // Changed without Enter, so the savings pool must stay at 20% of 1,000,000; had it been
    // recomputed it would show 500.000,00.
    f->persensimp->setText("50");
    enter(f->persentxt);
    EXPECT_EQ(f->dibagitxt->text(), "300.000,00");
    EXPECT_EQ(f->dibagisimp->text(), "200.000,00");
    EXPECT_EQ(f->focusWidget(), f->persentxt);

    // One that is no number leaves its pool and says so.
    f->persentxt->setText("tiga puluh");
    enter(f->persentxt);
    EXPECT_EQ(prompter_.lastText(), "Prosentase harus diisi dengan angka !");
    EXPECT_EQ(f->dibagitxt->text(), "300.000,00");
}

TEST_F(ResetSHUTest, ANegativeAmountGivesNegativePoolsAndLeavingComputesThemToo) {
    // The minus sign alone is no amount yet: said, the pools kept.
    ketik_jumlah("-");
    // The focus must not move on after a refused amount, unlike the Enter that succeeds.
    enter(f->shutxt);
    EXPECT_EQ(prompter_.lastText(), "Nilai SHU harus diisi dengan angka !");
    EXPECT_EQ(f->focusWidget(), f->shutxt);
    EXPECT_EQ(dana(), QStringList(7, "0,00"));

    ketik_jumlah("-2000000");
    f->Text12->setFocus();  // leaving the amount without Enter
    QCoreApplication::processEvents();
    EXPECT_EQ(f->shutxt->text(), "-2.000.000,00");
    // 25% of -2,000,000; the last pool below is 15% of it.
    EXPECT_EQ(f->dibagitxt->text(), "-500.000,00");
    EXPECT_EQ(f->Text11->text(), "-300.000,00");
}

TEST_F(ResetSHUTest, TheRunsAskFirstAndReportWhatTheyCounted) {
    satu_pinjaman();
    ketik_jumlah("1000000");
    enter(f->shutxt);
    // The range must take in the interest line of 15 March 2024; the end date stays as the form
    // opened it.
    f->DTPicker1->setDate(QDate(2024, 1, 1));
    EXPECT_EQ(f->Text1->text(), "01/01/2024");

    // Answers No to the next question only; the later clicks in this test go through without an
    // answer being set.
    prompter_.answer(false);
    f->Command1->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Apakah Anda yakin ingin menghitung ulang Nilai SHU semua Peminjam?");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi");
    EXPECT_DOUBLE_EQ(shu_pinjaman(), 5) << "a No changes nothing";

    prompter_.clear();
    f->Command1->click();
    // The question, the count and the closing message, in that order.
    ASSERT_EQ(prompter_.shown.size(), 3u);
    EXPECT_EQ(prompter_.shown[1].text, "bunga yang sudah di bayar :20.000,00 jumlah hitungan: 1");
    EXPECT_EQ(prompter_.shown[2].text, "Hitung ulang selesai");
    // The only loan paid all the interest: 20,000 / 20,000 x 250,000.
    EXPECT_DOUBLE_EQ(shu_pinjaman(), 250000);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_FALSE(f->P1->isVisible());

    prompter_.clear();
    f->Command5->click();
    ASSERT_EQ(prompter_.shown.size(), 3u);
    EXPECT_EQ(prompter_.shown[0].text, "Apakah Anda yakin ingin menghitung Nilai SHU untuk Simpanan ?");
    EXPECT_EQ(prompter_.shown[1].text, "total simpanan wajib :400.000,00 jumlah rekening: 1");

    EXPECT_EQ(prompter_.shown[2].text, "Hitung ulang selesai");

    prompter_.clear();
    f->Command7->click();
    EXPECT_EQ(prompter_.lastText(), "Hitung ulang selesai");
    // The loan share of 250,000 plus the savings share of 200,000. The totals run reads stored
    // shares, so it has to come after both divisions.
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT shupin + shusim FROM anggota WHERE NoAng = 'A-01'").toDouble(), 450000);

    // An account whose member number names nobody takes its share where no
    // deposit reaches it: the division says so between its two messages.
    test::Penabung(conn(), "W-9").fax("A-77").jenis("w").tabungan(100000).simpan();
    prompter_.clear();
    f->Command5->click();
    ASSERT_EQ(prompter_.shown.size(), 4u);
    EXPECT_EQ(prompter_.shown[1].text, "total simpanan wajib :500.000,00 jumlah rekening: 2");
    // W-9 holds 100,000 of the 500,000 in balances, so 200,000 x 100,000 / 500,000 = 40,000 falls
    // to it.
    EXPECT_EQ(prompter_.shown[2].text,
              "SHU simpanan sebesar 40.000,00 jatuh pada 1 rekening wajib yang bukan milik anggota, tidak ikut disetor !");
    EXPECT_EQ(prompter_.shown[2].icon, ui::Icon::Warning);
    EXPECT_EQ(prompter_.shown[3].text, "Hitung ulang selesai");
    // With nothing on a member's account the pool is not divided at all.
    conn().execute("UPDATE pemasok SET tabungan = 0 WHERE kode = 'W-1'");
    prompter_.clear();
    f->Command5->click();
    EXPECT_EQ(prompter_.lastText(), "Tidak ada simpanan wajib milik anggota, SHU tidak bisa dihitung !");
    // Still the share from the division before: 200,000 x 400,000 / 500,000. The refused run has
    // not zeroed it.
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT shu FROM pemasok WHERE kode = 'W-1'").toDouble(), 160000);

    // A range without payments is refused, the shares kept.
    f->DTPicker1->setDate(QDate(2024, 3, 16));
    // The range now starts one day after the only interest line.
    prompter_.clear();
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(),
              "Tidak ada bunga pinjaman yang dibayar pada kisaran tanggal tersebut, SHU tidak bisa dihitung !");
    EXPECT_DOUBLE_EQ(shu_pinjaman(), 250000);
}

// Each run holds the database under the save lock: "Keluar" or the window's
// own close in the middle of one is refused, and the run ends its work.
TEST_F(ResetSHUTest, TheWindowStaysOpenWhileARunHoldsTheDatabase) {
    // The table below keeps the order the work needs: the members' totals come last because they
    // add up what the first two runs stored.
    satu_pinjaman();
    ketik_jumlah("1000000");
    enter(f->shutxt);
    f->DTPicker1->setDate(QDate(2024, 1, 1));
    const struct {
        QPushButton* tombol;
        const char* apa;
    } langkah[] = {{f->Command1, "loans"}, {f->Command5, "savings"}, {f->Command7, "members' totals"}};
    for (const auto& l : langkah) {
        prompter_.clear();
        // Empty means the close was never tried, which differs from a close that was tried and
        // refused.
        std::optional<bool> tutup;
        // Queued before the click, the close can only fire when events are processed, which puts
        // it inside the run that the click starts.
        QTimer::singleShot(0, f, [&] { tutup = f->close(); });
        l.tombol->click();
        // Has to be fatal, since the next line reads the value of the optional.
        ASSERT_TRUE(tutup.has_value()) << l.apa << ": the run lets the window's events through as it goes";
        EXPECT_FALSE(*tutup) << l.apa;
        EXPECT_TRUE(f->isVisible()) << l.apa;
        EXPECT_EQ(prompter_.lastText(), "Hitung ulang selesai") << l.apa;
    }
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT shupin + shusim FROM anggota WHERE NoAng = 'A-01'").toDouble(), 450000);
    // The same call that was refused during the runs, which shows that the refusal ends with them.
    EXPECT_TRUE(f->close()) << "free again once the runs have ended";
}

TEST_F(ResetSHUTest, APrintPreviewsItsLayoutAndAFailureWritesNothing) {
    satu_pinjaman();
    // No amount is typed and no run made: the print works from the loan row as it is stored.
    f->Command4->click();
    EXPECT_TRUE(prompter_.shown.empty());
    bool ada = false;
    // The preview is no member of the form, so it is looked for among the application's top-level
    // windows by type, visibility and title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog*>(w) && w->isVisible() && w->windowTitle() == "SHU Jasa Usaha") ada = true;
    EXPECT_TRUE(ada);
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '01'").toString(), "P-01");

    // From here on inserts into temp_report fail, so the second print breaks while writing its
    // rows.
    test::tahan(conn(), "temp_report", "INSERT");
    f->Command4->click();
    EXPECT_EQ(prompter_.lastText(), " Preview gagal , Kode : Temporary Report ");
    // P-01 can only come from the first print, so whatever the failed one did to the table before
    // its insert has not lasted.
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '01'").toString(), "P-01")
        << "the rows of the print before stay";
}

}  // namespace
}  // namespace resetshu_test
