// The voucher desk driven as a user would: lines typed and taken with Enter,
// the save and what it shows, the bank chosen through the picker, and the
// manager's approval, which belongs to one voucher only.
#include "cashbank/bank_form.h"
#include "cashbank/tkas_form.h"
#include "core/setup/konfirmasi_form.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "support/fixture.h"
#include "support/ketik.h"
#include "ui/grid_isian.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QKeyEvent>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

namespace tkas_test {
namespace {

using cashbank::TabVoucher;
using cashbank::Tkas;
using core::Konfirmasi;

// Drives the cash and bank voucher form with simulated keys and clicks, then checks the last
// prompt, the widgets and the stored rows. Lines entered in a tab's grid build up its total, and
// the save turns them into voucher, detail and journal rows and moves the account balances. When
// approval is switched on, a total at the limit opens a separate dialog, and Text4 shows its
// outcome as "n" or "y". The tests share the fixture's prompter and the register of open forms, so
// each one has to leave no dialog behind.
const QString kBelumEnter = "Transaksi belum di Enter, lakukan enter setelah memasukkan jumlah";
const QString kPerlu = "Nilai transaksi Anda membutuhkan konfirmasi password dari manager.";

class TkasTest : public test::SampleTest {
protected:
    // The login as user 01 matters to hitung(), which reads that user's counters. The slip switch
    // is turned off so that a good save ends with the plain "Data sudah disimpan !" and not with
    // the question about printing a slip.
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01", "KASIR1");
        core::simpan_saklar(conn(), "slip", false);
    }
    // A test may end with the approval dialog still open. It is closed here and pending deferred
    // deletions are delivered by hand, because no event loop runs between tests, and this must
    // happen before the base fixture takes its own things down.
    void TearDown() override {
        if (Konfirmasi* k = Konfirmasi::terbuka()) k->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SampleTest::TearDown();
    }
    Tkas* buka() { return ui::forms().open_as<Tkas>("Tkas"); }
    // A line typed key by key: the code and Enter, the amount and Enter.
    static void baris(TabVoucher* t, const QString& kode, const QString& jumlah) {
        test::isi(t->grid, kode);
        test::isi(t->grid, jumlah);
    }
    // Row and column count from 0 here, unlike klikBaris(), which counts lines from 1. The click
    // goes to the viewport because item views take mouse input there and visualRect() gives
    // viewport coordinates.
    static void klik(ui::GridIsian* g, int row, int col) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, col)).center());
    }
    // The share of a widget's pixels painted in one colour.
    static double bagian_warna(QWidget* w, QColor c) {
        const QImage img = w->grab().toImage();
        qint64 n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)).rgb() == c.rgb();
        // Only exact colour matches are counted, so blended edge pixels do not add to the share.
        // For example, 150 matches in an image of 100 by 50 give 0.03.
        return double(n) / (img.width() * img.height());
    }
    static void password(const QString& teks) {
        Konfirmasi* k = Konfirmasi::terbuka();
        // The assertion leaves only this helper, not the calling test, so after a failure the
        // caller runs on without an answer having been given.
        ASSERT_NE(k, nullptr) << "no approval dialog";
        k->kotak()->setText(teks);
        emit k->kotak()->returnPressed();
    }
    static bool dialog_terbuka() {
        // A dialog closed earlier may still be waiting for its deferred deletion. Delivering those
        // events first keeps such a dialog from being taken for an open one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Konfirmasi::terbuka() != nullptr && Konfirmasi::terbuka()->isVisible();
    }
    void persetujuan(double batas) {
        core::simpan_password_manager(conn(), core::kPasswordManagerBawaan);
        core::simpan_saklar(conn(), "Password", true);
        // The limit is the numeric part of the "Password" setting. Its second value is read back
        // and passed in again, so that setting the limit does not overwrite it.
        core::simpan_setelan(conn(), "Password", batas, core::nilai2(conn(), "Password"));
    }
    // A bound parameter cannot stand for a table name, so the name is put into the SQL text.
    // Callers pass fixed literals.
    int rows(const char* t) { return conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(t)).toInt(); }
    // With the approval dialog open: "Simpan" refuses until the manager's
    // password is given, then stores the cash voucher.
    void disimpan_setelah_persetujuan(Tkas* f) {
        f->cmdsimpan->click();
        EXPECT_EQ(prompter_.lastText(), kPerlu);
        // The counts cover the whole table, so this helper suits only a test that has not stored a
        // cash voucher yet.
        EXPECT_EQ(rows("hkasbank"), 0);
        password("80426");
        f->cmdsimpan->click();
        EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
        EXPECT_EQ(rows("hkasbank"), 1);
    }
    qint64 hitung(const char* kolom) {
        return conn().scalar(QString("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toLongLong();
    }
};

TEST_F(TkasTest, CashInAndCashOutEndToEnd) {
    Tkas* f = buka();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Transaksi Kas-Bank");
    EXPECT_EQ(f->Combo1->currentText(), "Transaksi Kas");
    EXPECT_TRUE(f->Frame1->isVisibleTo(f));
    EXPECT_FALSE(f->Frame1b->isVisibleTo(f));
    EXPECT_EQ(f->txtnomor->text(), "KM03240100001");
    EXPECT_EQ(f->txtref->text(), "-");
    EXPECT_EQ(f->Text2->text(), "15/03/2024");
    EXPECT_FALSE(f->Command1->isEnabled()) << "Cetak Validasi waits for a save";
    f->Option2->click();
    EXPECT_EQ(f->txtnomor->text(), "KK03240100001") << "same counter, other prefix";
    f->Option1->click();

    f->txtket->setText("Pendapatan administrasi");
    // The dot in an amount groups thousands, so "50.000" on the next line is 50000 and the total
    // becomes 100000 + 50000, shown as 150.000,00.
    baris(f->Frame1, "04.1201", "100000");
    EXPECT_EQ(f->flexgrid->teks(0, 2), "Pendapatan Administrasi Pinjaman");
    baris(f->Frame1, "04.1202", "50.000");
    EXPECT_EQ(f->Frame1->jumlah_baris(), 2);
    // The active line counts from 1 and has moved on to the free row after the two taken lines.
    EXPECT_EQ(f->Frame1->baris_aktif(), 3);
    EXPECT_EQ(f->txttotal->text(), "150.000,00");

    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_FALSE(f->cmdsimpan->isEnabled()) << "a stored voucher cannot be saved twice";
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT debet FROM hkasbank WHERE nomor = 'KM03240100001'").toDouble(), 150000);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM dkasbank WHERE nomor = 'KM03240100001'").toInt(), 2);
    EXPECT_EQ(conn().scalar("SELECT saldo1 FROM coa WHERE perkiraan = '01.1101'").toDouble(), 150000);

    // A new cash-out voucher.
    f->Command2->click();
    EXPECT_TRUE(f->cmdsimpan->isEnabled());
    EXPECT_EQ(f->txttotal->text(), "0");
    f->Option2->click();
    // The number is 2 although this is the first cash-out voucher stored, because cash in and cash
    // out draw on one counter.
    EXPECT_EQ(f->txtnomor->text(), "KK03240100002");
    baris(f->Frame1, "06.1201", "40000");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hkasbank WHERE nomor = 'KK03240100002'").toDouble(), 40000);
    // Cash in raised the cash account to 150000 and cash out takes 40000 off it, leaving 110000.
    EXPECT_EQ(conn().scalar("SELECT saldo1 FROM coa WHERE perkiraan = '01.1101'").toDouble(), 110000);
    // Both vouchers advanced the KM counter, whatever their prefix, and each also used one GL
    // number.
    EXPECT_EQ(hitung("KM"), 2);
    EXPECT_EQ(hitung("GL"), 2);
}

TEST_F(TkasTest, UnconfirmedAmountsAndEditedLinesAreRefusedBeforeTheSave) {
    Tkas* f = buka();
    TabVoucher* t = f->Frame1;
    baris(t, "04.1201", "100000");
    test::isi(t->grid, "04.1202");
    // ketik() leaves the text in the cell's editor, whereas isi() also confirms it. The amount is
    // therefore visible but not yet part of the voucher.
    test::ketik(t->grid, "5000");  // no Enter
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), kBelumEnter);
    EXPECT_EQ(rows("hkasbank"), 0);
    ASSERT_NE(t->kotak(), nullptr) << "the amount typed is still there";
    EXPECT_EQ(t->kotak()->text(), "5000");
    test::enter(t->grid);
    EXPECT_EQ(f->txttotal->text(), "105.000,00");

    // An earlier line changed must be confirmed with Enter down to the last line.
    t->klikBaris(1);
    test::enter(t->grid);  // the code as it was
    test::ketik(t->grid, "120000");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), kBelumEnter);
    test::enter(t->grid);
    // The next refusal has the same text as the last one. Without clearing the prompter the check
    // would pass on the old message.
    prompter_.clear();
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), kBelumEnter) << "line 2 is open and not confirmed";
    test::enter(t->grid);
    test::enter(t->grid);  // line 2 as it was
    EXPECT_EQ(t->baris_aktif(), 3);
    // The changed first line now counts as 120000, and with the untouched 5000 the total is
    // 125.000,00.
    EXPECT_EQ(f->txttotal->text(), "125.000,00");

    // "X" on the first line closes the gap.
    klik(t->grid, 0, 0);
    EXPECT_EQ(t->jumlah_baris(), 1);
    // The former second line has moved up to row 0, and only its 5000 remains in the total.
    EXPECT_EQ(f->flexgrid->teks(0, 1), "04.1202");
    EXPECT_EQ(f->txttotal->text(), "5.000,00");
    t->klikBaris(3);  // back to the free row
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(conn().scalar("SELECT debet FROM hkasbank").toDouble(), 5000);

    // A zero amount is not taken; an empty voucher is refused by the save.
    f->Command2->click();
    test::isi(t->grid, "04.1201");
    test::isi(t->grid, "0");
    EXPECT_EQ(prompter_.lastText(), "Jumlah harus diisi !");
    EXPECT_EQ(t->jumlah_baris(), 0);
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Detail transaksi belum diisi !");
    // The one row is the voucher stored above; the refused empty voucher added none.
    EXPECT_EQ(rows("hkasbank"), 1);
    EXPECT_TRUE(f->cmdsimpan->isEnabled());
}

TEST_F(TkasTest, BankVoucherTakesTheBankFromThePicker) {
    Tkas* f = buka();
    f->Combo1->setCurrentIndex(1);
    EXPECT_TRUE(f->Frame1b->isVisibleTo(f));
    EXPECT_FALSE(f->Frame1->isVisibleTo(f));
    EXPECT_EQ(f->txtnomorb->text(), "BM03240100001");
    baris(f->Frame1b, "04.1201", "75000");
    f->cmdsimpanb->click();
    EXPECT_EQ(prompter_.lastText(), "Nama Bank belum dipilih !");
    // The refusal comes before a number is drawn, which is why the voucher further down still gets
    // 00001.
    EXPECT_EQ(hitung("BM"), 0) << "no number used";

    f->Command3b->click();
    auto* picker = qobject_cast<cashbank::Dbank*>(ui::forms().existing("Dbank"));
    ASSERT_NE(picker, nullptr);
    picker->ListView1->setCurrentItem(picker->ListView1->topLevelItem(1));
    // Setting the current item from code does not emit itemClicked, so the signal is sent by hand
    // to act out the user's click.
    emit picker->ListView1->itemClicked(picker->ListView1->topLevelItem(1), 0);
    picker->cmdpilih->click();
    EXPECT_EQ(f->txtkodeb->text(), "MDR01");
    EXPECT_EQ(f->txtnamab->text(), "Bank Mandiri KCP Pasar");
    EXPECT_EQ(f->txtrekb->text(), "131-00-1234567-8");

    f->Optbank2->click();
    EXPECT_EQ(f->txtnomorb->text(), "BK03240100001");
    f->cmdsimpanb->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    auto q = conn().query("SELECT * FROM hbank");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("nomor"), "BK03240100001");
    EXPECT_EQ(q.text("kode_bank"), "MDR01");
    // The account comes from the chosen bank, not from a typed line. As money goes out, the same
    // account is credited in the journal with the full 75000.
    EXPECT_EQ(q.text("perkiraan"), "01.1112");
    EXPECT_EQ(q.number("kredit"), 75000);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE perkiraan = '01.1112'").toDouble(), 75000);
}

TEST_F(TkasTest, ApprovalAtTheLimitWithWrongPasswordAndNoCarryOver) {
    persetujuan(150000);
    Tkas* f = buka();
    TabVoucher* t = f->Frame1;
    baris(t, "04.1201", "100000");
    EXPECT_FALSE(dialog_terbuka()) << "below the limit";
    // The first line leaves the total at 100000, under the limit of 150000. This one brings it to
    // exactly 150000, so the test pins the limit as inclusive.
    baris(t, "04.1202", "50000");
    ASSERT_TRUE(dialog_terbuka()) << "exactly at the limit";
    EXPECT_EQ(Konfirmasi::terbuka()->kotak()->objectName(), "Text4");

    // While the dialog waits, "Simpan" refuses.
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), kPerlu);
    EXPECT_EQ(rows("hkasbank"), 0);

    password("80427");
    EXPECT_EQ(prompter_.lastText(), "password salah!");
    EXPECT_EQ(f->Text4->text(), "n");
    // password() needs a dialog to answer, so this second try also shows that a wrong password
    // leaves it open.
    password("80426");
    EXPECT_EQ(prompter_.lastText(), "Konfirmasi OK!");
    EXPECT_EQ(f->Text4->text(), "y");
    // The approval covers the total it was given for: a line added after it
    // asks again, and the save waits for the new answer.
    baris(t, "04.1203", "10000");
    ASSERT_TRUE(dialog_terbuka()) << "the total changed after the approval";
    EXPECT_EQ(f->Text4->text(), "n");
    // The total is now 160000. The earlier "y" was given for 150000 and must not let this save
    // through.
    disimpan_setelah_persetujuan(f);

    // The next voucher needs its own approval, and so does one on the other tab.
    f->Command2->click();
    EXPECT_EQ(f->Text4->text(), "n");
    baris(t, "04.1201", "200000");
    ASSERT_TRUE(dialog_terbuka());
    password("80426");
    f->Combo1->setCurrentIndex(1);
    EXPECT_EQ(f->Text4->text(), "n") << "the approval stays with the dropped voucher";
    // A bank is chosen so that a missing one cannot be the reason the save refuses below.
    f->Command3b->click();
    qobject_cast<cashbank::Dbank*>(ui::forms().existing("Dbank"))->cmdpilih->click();
    baris(f->Frame1b, "04.1201", "150000");
    ASSERT_TRUE(dialog_terbuka());
    // Closing the dialog without an answer counts as no approval, so the save still refuses and
    // stores nothing.
    Konfirmasi::terbuka()->close();  // closed without an answer
    f->cmdsimpanb->click();
    EXPECT_EQ(prompter_.lastText(), kPerlu);
    EXPECT_EQ(rows("hbank"), 0);
}

// Three lines whose floating-point sum falls a hair short of the limit.
TEST_F(TkasTest, ATotalExactlyAtTheLimitIsShownAndApprovedInWholeCents) {
    persetujuan(10000000);
    Tkas* f = buka();
    TabVoucher* t = f->Frame1;
    baris(t, "04.1201", "100.000,10");
    baris(t, "04.1202", "8.400.000,20");
    // The total so far is 8.500.000,30, below the limit. The last line adds 1.499.999,70 and makes
    // it exactly 10.000.000,00. Comparing the raw floating-point sum with the limit would miss
    // this case and open no dialog.
    EXPECT_FALSE(dialog_terbuka());
    baris(t, "04.1201", "1.499.999,70");
    EXPECT_EQ(f->txttotal->text(), "10.000.000,00");
    ASSERT_TRUE(dialog_terbuka()) << "the total reaches the limit";
    disimpan_setelah_persetujuan(f);
    // The comparison is exact on purpose: the stored amount has to be the rounded total, not the
    // sum that falls a hair short.
    EXPECT_EQ(conn().scalar("SELECT debet FROM hkasbank").toDouble(), 10000000.0);
}

TEST_F(TkasTest, LettersInAnAmountAreAnsweredAsInTheJournalEntry) {
    Tkas* f = buka();
    TabVoucher* t = f->Frame1;
    // The inputs are a letter among digits, letters alone, and a number of 13 digits, one more
    // than the message allows. The dots in the last one only group thousands.
    for (const char* typed : {"12a00", "abc", "1.000.000.000.000"}) {
        t->klikBaris(1);
        test::isi(t->grid, "04.1201");
        ASSERT_NE(t->kotak(), nullptr);
        // The editor's name shows that the code was taken and the typing now goes into the amount.
        EXPECT_EQ(t->kotak()->objectName(), "txtjumlah");
        test::ketik(t->grid, typed);
        EXPECT_EQ(t->kotak()->text(), typed) << "nothing typed is dropped";
        test::enter(t->grid);
        EXPECT_EQ(prompter_.lastText(), "Nilai harus berupa angka, paling banyak 12 digit sebelum koma !") << typed;
        EXPECT_EQ(t->jumlah_baris(), 0) << typed;
    }
    f->cmdsimpan->click();
    EXPECT_EQ(rows("hkasbank"), 0);
}

// The frame's colour tells money in from money out at a glance.
TEST_F(TkasTest, TheFrameIsBeigeForMoneyInAndBlueForMoneyOut) {
    Tkas* f = buka();
    const QColor beige(223, 224, 192), biru(192, 192, 255);
    for (TabVoucher* t : {f->Frame1, f->Frame1b}) {
        SCOPED_TRACE(t->objectName().toStdString());
        // Brings the tab under test to the front; index 1 is the bank tab.
        f->Combo1->setCurrentIndex(t->bank ? 1 : 0);
        // The direction's colour must cover more than 2 percent of the frame, while the other
        // colour must not occur in a single pixel. Switching to money out and back shows that the
        // colour follows the choice both ways.
        EXPECT_GT(bagian_warna(t, beige), 0.02);
        EXPECT_EQ(bagian_warna(t, biru), 0);
        t->keluar->click();
        EXPECT_GT(bagian_warna(t, biru), 0.02);
        EXPECT_EQ(bagian_warna(t, beige), 0);
        t->masuk->click();
        EXPECT_GT(bagian_warna(t, beige), 0.02);
    }
}

TEST_F(TkasTest, BatalDisablesTheSaveUntilANewVoucherAndALateAnswerIsIgnored) {
    persetujuan(100000);
    Tkas* f = buka();
    baris(f->Frame1, "04.1201", "100000");
    ASSERT_TRUE(dialog_terbuka());
    // Batal is a refusal of the whole voucher: it locks the save but leaves the typed line in the
    // grid. Command2 then starts a new voucher and unlocks the save.
    Konfirmasi::terbuka()->tombol_batal()->click();
    EXPECT_FALSE(f->cmdsimpan->isEnabled());
    EXPECT_EQ(f->Frame1->jumlah_baris(), 1) << "the line stays";
    f->Command2->click();
    EXPECT_TRUE(f->cmdsimpan->isEnabled());

    // An approval given after the voucher was dropped approves nothing.
    baris(f->Frame1, "04.1201", "300000");
    ASSERT_TRUE(dialog_terbuka());
    // The pointer is taken before the voucher is dropped, so the old dialog can still be answered
    // afterwards. Do not call dialog_terbuka() in between, since it delivers deferred deletions
    // and could destroy the dialog that k points to.
    Konfirmasi* k = Konfirmasi::terbuka();
    f->Command2->click();
    k->kotak()->setText("80426");
    emit k->kotak()->returnPressed();
    EXPECT_EQ(f->Text4->text(), "n");

    // Switched off: no dialog for any amount.
    core::simpan_saklar(conn(), "Password", false);
    f->Command2->click();
    baris(f->Frame1, "04.1201", "999999999");
    EXPECT_FALSE(dialog_terbuka());
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
}

TEST_F(TkasTest, AFailedSaveKeepsTheVoucherAndTheSaveButton) {
    Tkas* f = buka();
    baris(f->Frame1, "04.1201", "100000");
    // The save depends on this row, so removing it makes the save fail after the form's own checks
    // have passed.
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Penyimpanan gagal atau masih ada data yang belum diisi!");
    EXPECT_TRUE(f->cmdsimpan->isEnabled());
    EXPECT_EQ(rows("hkasbank"), 0);
    // A failed save must leave no trace: no voucher row, no used number and no save lock still
    // held, so that the user can try again with the same voucher.
    EXPECT_EQ(hitung("KM"), 0);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(TkasTest, SlipIsOfferedAfterTheCommitAndThePrinterFailureIsToldAsSuch) {
    core::simpan_saklar(conn(), "slip", true);
    Tkas* f = buka();
    baris(f->Frame1, "04.1201", "100000");
    // The answer is queued before the click because the question is asked while the click is being
    // handled. Answering no declines only the slip, as the voucher is already stored by then.
    prompter_.answer(false);
    f->cmdsimpan->click();
    ASSERT_FALSE(prompter_.shown.empty());
    EXPECT_EQ(prompter_.last().text, "Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi");
    EXPECT_TRUE(prompter_.last().question);
    EXPECT_FALSE(f->cmdsimpan->isEnabled());
    EXPECT_EQ(rows("hkasbank"), 1);

    // Printing straight away without a printer: the strip says so and the stored voucher stays stored.
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
    ASSERT_TRUE(f->Command1->isEnabled());
    // The failure can be provoked only where no default printer exists. Elsewhere the test stops
    // here as skipped, after the checks on the slip question have run.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed here";
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(),
              "pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain");
    EXPECT_FALSE(f->cmdsimpan->isEnabled());
    EXPECT_EQ(rows("hkasbank"), 1);
}

}  // namespace
}  // namespace tkas_test
