// The summary's windows: the "Update Data" panel of the member list, the
// financial data window opened from the entry form, and the sheet `Anggota2`.
#include "core/clock.h"
#include "ledger/golden.h"
#include "members/anggota2.h"
#include "members/danggota_form.h"
#include "members/isianggota2_form.h"
#include "members/isianggota_form.h"
#include "members/keuangan.h"
#include "members/updatedata_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace keuangan_form_test {
namespace {

using members::IsiAnggota2;

// The fixture stores old figures for member A-01 next to a loan and an account that yield
// different ones. A test can therefore tell from a column or a text box whether a run has
// recomputed it: angspinj is 118,000 before and 236,000 once loan L1 counts.
class KeuanganFormTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // The `bunga` of this product is the amount that ends up in `setwajib`; account S1 refers
        // to the product by its name, WAJIB.
        conn().execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('SW', 'WAJIB', 'w', 50000)");
        // Stored figures of an earlier run; no `shusim` yet.
        test::Anggota(conn(), "A-01")
            .nama("Siti Aminah")
            .set("BatasKredit", 1500000)
            .set("potlain", 100000)
            .set("potlain2", 50000)
            .set("potlain3", 0)
            .set("simpLain", 25000)
            .set("simWajib", 400000)
            .set("SimPokok", 100000)
            .set("Simpanan", 250000)
            .set("totsimp", 750000)
            .set("pinjaman", 480000)
            .set("PinjBarang", 0)
            .set("totpin", 480000)
            .set("setwajib", 50000)
            .set("angspinj", 118000)
            .set("angsbrg", 0)
            .set("kewajiban", 343000)
            .set("shupin", 12500)
            .simpan();
        // What a new run finds: one flat loan billed through the payroll from
        // 01/03/2024 and one mandatory account.
        test::Pinjaman(conn(), "L1")
            .kota("A-01")
            .set("keterangan", "f")
            .set("kode_sales", "001")
            .set("batas_kredit", 2400000)
            .set("waktu", 12)
            .set("bunga", 1.5)
            .pinjaman(1000000)
            .set("totalbunga", 0)
            .set("shu", 30000)
            .set("status6", "y")
            .set("payroll", "2024-03-01")
            .status2("a")
            .simpan();
        // Of the 600,000 held, `batas_kredit` (100,000) goes to SimPokok and the other 500,000 to
        // simWajib. The stored 400,000 for simWajib is thus out of date until an update runs.
        test::Penabung(conn(), "S1")
            .fax("A-01")
            .jenis("w")
            .produk("WAJIB")
            .tabungan(600000)
            .batas_kredit(100000)
            .status2("a")
            .set("status3", "n")
            .set("status6", "y")
            .set("payroll", "2024-01-01")
            .simpan();
    }
    // The data window and the preview of the sheet share this title. Both are closed before the
    // base class tears down, so a window left open by one test cannot satisfy the search in
    // another.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Data Keuangan Anggota") w->close();
        DbTest::TearDown();
    }
    // The column name is pasted into the statement, so pass a plain column name. NULL reads as 0
    // here, which means a check against 0 does not tell the two apart.
    double kolom(const char* k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM anggota WHERE NoAng = 'A-01'").arg(k)).toDouble();
    }
    // Goes the way a user does: open the entry form, load A-01, press the button that edit mode
    // reveals. The result is null if no data window came up.
    IsiAnggota2* buka_dari_form_isian() {
        // Must be asked before open_as, which brings the form into being; a form left from an
        // earlier call is already in edit mode, so the check for new mode would not hold for it.
        const bool baru = !ui::forms().existing("IsiAnggota");
        auto* f = ui::forms().open_as<members::IsiAnggota>("IsiAnggota");
        if (baru) {
            EXPECT_TRUE(f->Command6->isHidden()) << "new mode";
        }
        EXPECT_TRUE(f->edit("A-01"));
        EXPECT_FALSE(f->Command6->isHidden()) << "edit mode";
        f->Command6->click();
        return qobject_cast<IsiAnggota2*>(ui::forms().existing("IsiAnggota2"));
    }
};

TEST_F(KeuanganFormTest, ThePanelAsksTwiceAndRunsWithTheDateItShows) {
    auto* d = ui::forms().open_as<members::DAnggota>("DAnggota");
    ASSERT_NE(d, nullptr);
    members::PanelUpdateData* p = d->Frame4;
    EXPECT_TRUE(p->isHidden());
    // The clock is moved after the list window is open, so the 20/02/2024 expected below shows
    // that the panel takes its date when the button is pressed.
    core::set_jam(QDateTime(QDate(2024, 2, 20), QTime(9, 0)));
    d->btnupdatedata->click();
    EXPECT_FALSE(p->isHidden());
    EXPECT_EQ(p->ttgl->text(), "20/02/2024");
    EXPECT_FALSE(p->chsemua->isChecked());
    EXPECT_TRUE(p->P1->isHidden());
    p->chsemua->click();
    EXPECT_FALSE(p->DTPicker2->isEnabled());
    EXPECT_FALSE(p->ttgl->isEnabled());
    // The second click also matters for the rest of the test: with the box still ticked, the runs
    // below would not go by the payroll date.
    p->chsemua->click();
    EXPECT_TRUE(p->DTPicker2->isEnabled());

    // No to the first question: nothing changes.
    prompter_.answer(false);
    // One answer is enough, since a refusal ends the run before the rounding question is asked.
    p->Command10->click();
    EXPECT_EQ(prompter_.lastText(), "Apakah Anda yakin ingin mengupdate data Anggota ?");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi");
    EXPECT_DOUBLE_EQ(kolom("angspinj"), 118000);

    // Payroll date 20/02/2024: the loan, billed from March, is left out.
    prompter_.clear();
    // Answers are used in the order queued: yes to the update, no to rounding. Together with the
    // closing message that makes the three entries counted below, which is why the prompter is
    // cleared first.
    prompter_.answer(true);
    prompter_.answer(false);
    p->Command10->click();
    ASSERT_EQ(prompter_.shown.size(), 3u);
    EXPECT_EQ(prompter_.shown[1].text,
              "Apakah Anda ingin memakai pembulatan angsuran..??\n"
              "Yes (Y) : Per-Angsuran pinjaman anggota akan dibulatkan angsuran\n"
              "No (N) : Per-Angsuran pinjaman anggota tidak akan dibulatkan angsuran");
    EXPECT_EQ(prompter_.shown[1].title, "Konfirmasi Pembulatan Angusran");
    EXPECT_EQ(prompter_.shown[2].text, " Proses Update selesai!");
    EXPECT_EQ(prompter_.shown[2].title, "");
    // The old 118,000 must become 0 and not stay: a member whose loans all fall outside the date
    // gets fresh zeros. The account's payroll date, 01/01/2024, is earlier, so `setwajib` is still
    // counted.
    EXPECT_DOUBLE_EQ(kolom("angspinj"), 0);
    EXPECT_DOUBLE_EQ(kolom("setwajib"), 50000);
    // 50,000 + 100,000 + 50,000 + 0 + 0 (no routine deposit)
    EXPECT_DOUBLE_EQ(kolom("kewajiban"), 200000);
    // After the run the panel is back at rest, with progress bar and label hidden and the button
    // usable for the next run.
    EXPECT_TRUE(p->P1->isHidden());
    EXPECT_TRUE(p->Label1->isHidden());
    EXPECT_TRUE(p->Command10->isEnabled());

    // A later date takes the loan: 200,000 + 36,000 due, 1,000,000 owed.
    // While the run works its button is off and the first pass is shown.
    p->DTPicker2->setDate(QDate(2024, 3, 1));
    // The text box follows the date picker, so the date on show is the one the run uses.
    EXPECT_EQ(p->ttgl->text(), "01/03/2024");
    bool dilihat = false;
    // A zero timer fires only when events are processed. click() returns after the whole run, so
    // the lambda can set `dilihat` before the check below only if the run itself lets events
    // through.
    QTimer::singleShot(0, p, [&] {
        dilihat = true;
        EXPECT_FALSE(p->Command10->isEnabled());
        EXPECT_FALSE(p->P1->isHidden());
        EXPECT_EQ(p->Label1->text(), " Update Data Pinjaman ... ");
    });
    p->Command10->click();
    EXPECT_TRUE(dilihat) << "the run lets the window repaint";
    // 236,000 is already a whole hundred, so this figure comes out the same with rounding or
    // without.
    EXPECT_DOUBLE_EQ(kolom("angspinj"), 236000);
    EXPECT_DOUBLE_EQ(kolom("pinjaman"), 1000000);
    // 50,000 mandatory + 236,000 instalment + 100,000 + 50,000 of the stored deductions; the old
    // routine deposit of 25,000 is gone because S1 bills none.
    EXPECT_DOUBLE_EQ(kolom("kewajiban"), 436000);
    EXPECT_FALSE(p->isHidden()) << "the panel stays open after a run";
    p->Command11->click();
    EXPECT_TRUE(p->isHidden());
}

TEST_F(KeuanganFormTest, TheDataWindowShowsTheStoredSummaryAndUpdatesIt) {
    IsiAnggota2* w = buka_dari_form_isian();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Data Keuangan Anggota");
    EXPECT_EQ(w->Text1->text(), "A-01");
    EXPECT_EQ(w->Text2->text(), "Siti Aminah");
    // The boxes show Indonesian formatting, a dot for thousands and a comma for decimals, unlike
    // the raw numbers that kolom() reads.
    EXPECT_EQ(w->Text4->text(), "1.500.000,00");
    EXPECT_EQ(w->Text12->text(), "400.000,00");
    EXPECT_EQ(w->Text8->text(), "750.000,00");
    EXPECT_EQ(w->Text6->text(), "118.000,00");
    // 100,000 + 50,000 + 0 + 25,000
    EXPECT_EQ(w->Text10->text(), "175.000,00");
    EXPECT_EQ(w->Text25->text(), "343.000,00");
    EXPECT_EQ(w->Text11->text(), "12.500,00");
    EXPECT_EQ(w->Text16->text(), "0,00") << "no shusim: the box keeps its design value";
    // The sum box stays at 0,00 too, although `shupin` holds 12,500: without `shusim` no sum is
    // shown.
    EXPECT_EQ(w->Text17->text(), "0,00");
    EXPECT_TRUE(w->Text6->isReadOnly());
    EXPECT_EQ(w->Text15->toolTip(), " Sisa Pokok semua pinjaman yang berbentuk Uang (Kode Avalis <> \"TOKO\") ");

    // The one-member update counts the loan whatever its payroll date:
    // 2,400,000 / 12 + 1.5 % of it = 236,000; the loan's SHU does not reach the box.
    w->Command3->click();
    EXPECT_EQ(prompter_.lastText(), " Proses Update selesai!");
    EXPECT_EQ(w->Text6->text(), "236.000,00");
    // Text15 has the principal of money loans and Text9 the total of all loans; they agree because
    // the member has no goods loan.
    EXPECT_EQ(w->Text15->text(), "1.000.000,00");
    EXPECT_EQ(w->Text9->text(), "1.000.000,00");
    EXPECT_EQ(w->Text13->text(), "100.000,00");
    // 600,000 in the account less the 100,000 shown in Text13.
    EXPECT_EQ(w->Text12->text(), "500.000,00");
    // No routine deposit: the other obligations are 150,000 now.
    EXPECT_EQ(w->Text10->text(), "150.000,00");
    // 50,000 + 236,000 + 0 + 150,000
    EXPECT_EQ(w->Text25->text(), "436.000,00");
    // The update has written 30,000 to `shupin`, as the next check shows, yet the box keeps the
    // earlier figure until the window is opened again.
    EXPECT_EQ(w->Text11->text(), "12.500,00");
    EXPECT_DOUBLE_EQ(kolom("shupin"), 30000);

    // Opened again from the entry form it shows the new SHU, and both SHU sums.
    conn().execute("UPDATE anggota SET shusim = 2500 WHERE NoAng = 'A-01'");
    // The open window is filled again and not replaced by a second one, so `w` stays valid for the
    // rest of the test.
    ASSERT_EQ(buka_dari_form_isian(), w);
    EXPECT_EQ(w->Text11->text(), "30.000,00");
    EXPECT_EQ(w->Text16->text(), "2.500,00");
    // 30,000 + 2,500, now that both parts are stored.
    EXPECT_EQ(w->Text17->text(), "32.500,00");

    // The member deleted elsewhere: the update says so and the boxes stay.
    conn().execute("DELETE FROM anggota WHERE NoAng = 'A-01'");
    // The refusal must leave the last figures on show, so Text25 is compared with the 436.000,00
    // of the successful update.
    w->Command3->click();
    EXPECT_EQ(prompter_.lastText(), " Anggota dengan Nomor tersebut belum ada !");
    EXPECT_EQ(w->Text25->text(), "436.000,00");
    // Both buttons give the same message; without clearing, the text left by Command3 would pass
    // for that of Command2.
    prompter_.clear();
    w->Command2->click();
    EXPECT_EQ(prompter_.lastText(), " Anggota dengan Nomor tersebut belum ada !");
    // The QPointer turns null once the window is deleted, so it can be asked after the click, when
    // `w` itself may no longer be used.
    QPointer<IsiAnggota2> tutup(w);
    w->Command1->click();
    // A deferred deletion waits for the event loop, which does not run here, so the posted delete
    // events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tutup.isNull()) << "Keluar unloads the window";
}

TEST_F(KeuanganFormTest, TheSheetPrintsTheSummary) {
    conn().execute("UPDATE anggota SET shusim = 2500 WHERE NoAng = 'A-01'");
    const auto r = members::laporan_keuangan(conn(), "A-01").rekam();
    EXPECT_EQ(r.teks(0, "Label31"), "15/03/2024");
    // The same sum as in the data window: 100,000 + 50,000 + 0 + 25,000 from the stored columns.
    EXPECT_EQ(r.teks(0, "Label50"), "175.000,00");
    EXPECT_EQ(r.teks(0, "Label41"), "343.000,00");
    test::cocok_golden("members/Anggota2_isi.txt", r.daftar());

    // A new member without a routine-deposit sum: the other obligations count it as 0.
    test::Anggota(conn(), "A-02").set("potlain", 10000).set("potlain2", 0).set("potlain3", 0).simpan();
    const auto baru = members::laporan_keuangan(conn(), "A-02").rekam();
    EXPECT_EQ(baru.teks(0, "Label50"), "10.000,00");
    // No run has stored `kewajiban` for this member, and the sheet leaves it blank where the sum
    // above takes a missing part as 0.
    EXPECT_EQ(baru.teks(0, "Label41"), "");

    // The preview found below is left open on purpose of the check; TearDown closes it by its
    // title.
    EXPECT_TRUE(members::cetak_keuangan("A-01"));
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Data Keuangan Anggota") found = true;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace keuangan_form_test
