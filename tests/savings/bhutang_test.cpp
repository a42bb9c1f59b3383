// The savings desk driven as a teller would: the account typed by its code,
// the code chosen, the amount typed and taken with Enter, the save and what it
// shows; the manager's approval, which belongs to one transaction only; and
// "Simpan" pressed before Enter, which still cannot skip a check.
#include "core/konfirmasi.h"
#include "core/setup/konfirmasi_form.h"
#include "savings/bhutang_form.h"
#include "meja_simpanan.h"
#include "support/ketik.h"
#include "ui/forms.h"
#include "ui/grid_isian.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace bhutang_test {
namespace {

using core::Konfirmasi;
using savings::bhutang;

// Fixture for the savings desk tests. The helpers work through the form's own widgets: `akun`
// types an account code, `sandi` picks a transaction code, `jumlah` types an amount, and the
// messages that follow are read back from `prompter_`. The order matters, because an amount
// entered before an account is refused. T-001 starts with 200,000 in savings, and the hand-worked
// balances below build on that figure.
class BhutangTest : public test::MejaSimpananTest {
protected:
    void SetUp() override {
        MejaSimpananTest::SetUp();
        // With the slip switch off, a successful save ends on "Data sudah disimpan !". With it on,
        // the last message is the question about printing, so tests that read `lastText()` after a
        // save depend on this line.
        core::simpan_saklar(conn(), "slip", false);
    }
    void TearDown() override {
        // An approval dialog is reached through a static function, so one left open by a test
        // would still be found by the next. The deferred deletes are then delivered by hand, since
        // no event loop runs between tests to do it, and this happens before the base fixture is
        // taken down.
        if (Konfirmasi* k = Konfirmasi::terbuka()) k->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaSimpananTest::TearDown();
    }
    bhutang* buka() { return ui::forms().open_as<bhutang>("bhutang"); }
    // Events queued by the key press are handled before returning, so the caller can check focus
    // and contents straight away.
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static void akun(bhutang* f, const QString& kode) {
        f->txtkodeh->setText(kode);
        enter(f->txtkodeh);
    }
    // Qt emits `activated` for a user's choice and not for `setCurrentIndex`, so it is emitted
    // here by hand. A name that is not in the list gives index -1 and clears the selection, which
    // makes the spelling of `nama` matter.
    static void sandi(bhutang* f, const QString& nama) {
        f->tketh->setCurrentIndex(f->tketh->findText(nama));
        emit f->tketh->activated(f->tketh->currentIndex());
    }
    // Enter in the code list opens the amount box; the amount typed and Enter.
    static void jumlah(bhutang* f, const QString& teks, bool dienter = true) {
        enter(f->tketh);
        // A failed ASSERT leaves this helper but not the test that called it; it also forces the
        // return type to be void.
        ASSERT_NE(f->flexgridh->kotakAktif(), nullptr) << "no amount box open";
        EXPECT_EQ(f->flexgridh->kotakAktif()->objectName(), "txtjumlahh");
        test::ketik(f->flexgridh, teks);
        // With `dienter` false the text stays in the open box and is not yet a line, which is the
        // state of a teller who goes straight to "Simpan".
        if (dienter) test::enter(f->flexgridh);
    }
    // A further line: a click on the amount cell of the next free row.
    static void baris_lagi(bhutang* f, const QString& teks) {
        f->flexgridh->setFocus();
        // `barisMasuk()` gives the row that takes the next entry. Opening its cell directly
        // bypasses the Enter in the code list, which is disabled once a line is pending.
        f->flexgridh->mulaiIsi(f->flexgridh->barisMasuk(), bhutang::kJumlah);
        test::isi(f->flexgridh, teks);
    }
    static void password(const QString& teks) {
        Konfirmasi* k = Konfirmasi::terbuka();
        ASSERT_NE(k, nullptr) << "no approval dialog";
        EXPECT_EQ(k->kotak()->objectName(), "Text3");
        k->kotak()->setText(teks);
        // `setText` does not press Enter, so the signal that submits the password is emitted
        // directly. The dialog must already be open, or the ASSERT above ends the helper first.
        emit k->kotak()->returnPressed();
    }
    // Deferred deletes are delivered first, so a dialog that has closed and is waiting for
    // deletion is not counted as open.
    static bool dialog_terbuka() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Konfirmasi::terbuka() != nullptr && Konfirmasi::terbuka()->isVisible();
    }
};

TEST_F(BhutangTest, LoadsTheCodesADateAndAPreviewNumber) {
    // Both rows are removed before the form opens, so finding them again at the end proves that
    // opening the desk put them back.
    conn().execute("DELETE FROM penghubung WHERE kode = 'sp'");
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'Password'");
    bhutang* f = buka();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Simpanan");
    EXPECT_EQ(f->Combo1->currentText(), "Transaksi");
    EXPECT_EQ(f->Frame1h->title(), "Transaksi Simpanan");
    QStringList kode;
    for (int i = 0; i < f->tketh->count(); ++i) kode << f->tketh->itemText(i);
    EXPECT_EQ(kode, QStringList({"SETORAN TUNAI", "PENARIKAN TUNAI", "Pindah Buku"}));
    EXPECT_EQ(f->Tperkiraan->text(), "01.1101");
    EXPECT_EQ(f->Tdeskripsi->text(), "Kas");
    // The number is built from the prefix, month and year (0324 for March 2024), 01, and the
    // counter plus one in five digits: counter 0 gives 00001.
    EXPECT_EQ(f->txtnomorh->text(), "PN03240100001");
    EXPECT_EQ(f->txtrefh->text(), "-");
    EXPECT_EQ(f->txtrefh->maxLength(), 12);
    EXPECT_EQ(f->Text5h->text(), "16/03/2024");
    EXPECT_EQ(f->txttotalh->text(), "0");
    // `isVisibleTo(f)` asks whether the frame would show along with the form, so the answer does
    // not depend on the form being on the screen.
    EXPECT_FALSE(f->Frame6->isVisibleTo(f));
    EXPECT_FALSE(f->Frame8->isVisibleTo(f));
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_TRUE(f->cmdsimpanh->isEnabled());
    EXPECT_EQ(f->cmdsimpanh->toolTip(), " Simpan Transaksi tabungan diatas ");
    EXPECT_EQ(f->txtkodeh->toolTip(), " Pilih nama penabung menggunakan tombol sebelah kanan ");
    // The rows the desk needs were added.
    EXPECT_EQ(conn().scalar("SELECT perkiraan FROM penghubung WHERE kode = 'sp'").toString(), "03.1102");
    // This is the limit used by the approval test, where 9,999,999 passes and one rupiah more
    // needs a password.
    EXPECT_EQ(core::nilai(conn(), "Password"), 10000000);
    EXPECT_EQ(hitung("PN"), 0) << "the number shown is a preview";
}

TEST_F(BhutangTest, ADepositEndToEnd) {
    bhutang* f = buka();
    // Typed in lower case on purpose: the form must find the account and show its code as stored.
    akun(f, "t-001");
    EXPECT_EQ(f->txtkodeh->text(), "T-001");
    EXPECT_EQ(f->txtnamah->text(), "Siti Aminah");
    EXPECT_EQ(f->Text4->text(), "200.000,00");
    EXPECT_EQ(f->produkAnggota, "Tabungan Sukarela");
    EXPECT_TRUE(f->Command8->isEnabled());
    EXPECT_FALSE(f->Frame8->isVisibleTo(f));
    f->txtrefh->setText("BKT-77");
    jumlah(f, "150000");
    EXPECT_EQ(f->flexgridh->teks(0, bhutang::kKet), "SETORAN TUNAI");
    EXPECT_EQ(f->flexgridh->teks(0, bhutang::kJumlah), "150.000,00");
    EXPECT_EQ(f->txttotalh->text(), "150.000,00");
    EXPECT_FALSE(f->tketh->isEnabled()) << "the code is fixed once a line is pending";

    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    // The save takes the number that was previewed, since nothing else has used the counter in
    // between.
    EXPECT_EQ(f->txtnomorh->text(), "PN03240100001");
    EXPECT_FALSE(f->cmdsimpanh->isEnabled());
    EXPECT_FALSE(f->Command1h->isEnabled());
    EXPECT_TRUE(f->Command3->isEnabled());
    // 200,000 + 150,000 = 350,000.
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 350000);
    EXPECT_EQ(conn().scalar("SELECT no_ref FROM hutang").toString(), "BKT-77");
    // Each entry reads account, debit/credit. The cash account shown on the form is debited and
    // the account behind the savings product is credited with the same 150,000.
    EXPECT_EQ(test::ringkas(conn(), "GL03240100001"), QStringList({"01.1101 150000/0", "02.1101 0/150000"}));

    // The next one: the same code and date, a fresh number.
    f->Command4->click();
    EXPECT_TRUE(f->cmdsimpanh->isEnabled());
    EXPECT_TRUE(f->tketh->isEnabled());
    EXPECT_EQ(f->txtnomorh->text(), "PN03240100002");
    EXPECT_EQ(f->txtkodeh->text(), "");
    EXPECT_EQ(f->txttotalh->text(), "0");
    EXPECT_EQ(f->tketh->currentText(), "SETORAN TUNAI");
}

TEST_F(BhutangTest, TypedCodesFindActiveAccountsOnlyAndRefuseABlockedOne) {
    // The two accounts fail for different reasons: T-005 has the status "pa" and is simply not
    // found, while T-006 is active but carries the block flag "y" and gets a message of its own.
    rekening("T-005", "Pasif", "t", "Tabungan Sukarela", 1000, 0, "2024-03-01", "pa");
    rekening("T-006", "Diblokir", "t", "Tabungan Sukarela", 1000, 0, "2024-03-01", "a", "y");
    bhutang* f = buka();
    akun(f, "T-005");
    EXPECT_EQ(f->txtnamah->text(), "");
    akun(f, "T-006");
    EXPECT_EQ(prompter_.lastText(), "Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi");
    EXPECT_EQ(f->txtnamah->text(), "");
    // An account of the other kind brings up the frame with the two choices, the first one
    // preselected. For T-001 the same frame stays hidden.
    akun(f, "W-001");
    EXPECT_TRUE(f->Frame8->isVisibleTo(f));
    EXPECT_TRUE(f->Option1->isChecked());
}

TEST_F(BhutangTest, APokokDepositAndATransferThroughTheTargetFrame) {
    bhutang* f = buka();
    akun(f, "W-001");
    // The choice is made after the account is typed, because the account is what brings the frame
    // up. It sends the deposit to `batas_kredit` and account 03.1101 instead of the ordinary
    // savings balance.
    f->Option2->setChecked(true);
    jumlah(f, "25000");
    f->cmdsimpanh->click();
    EXPECT_EQ(test::ringkas(conn(), "GL03240100001"), QStringList({"01.1101 25000/0", "03.1101 0/25000"}));
    EXPECT_EQ(kolom("W-001", "batas_kredit").toDouble(), 125000);

    f->Command4->click();
    // The leftover choice must not steer the transfer that follows: its 150,000 reaches W-001's
    // `tabungan` through 03.1102, not 03.1101 as in the deposit before it.
    EXPECT_TRUE(f->Option2->isChecked()) << "the choice stays from the last transaction";
    akun(f, "T-001");
    EXPECT_FALSE(f->Frame8->isVisibleTo(f));
    sandi(f, "Pindah Buku");
    EXPECT_TRUE(f->Frame6->isVisibleTo(f));
    f->T1->setText("w-001");
    enter(f->T1);
    EXPECT_EQ(f->T1->text(), "W-001");
    EXPECT_EQ(f->T2->text(), "Agus Wibowo");
    jumlah(f, "150000");
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    // 200,000 - 150,000 = 50,000, which stays above the 25,000 that must remain in the account.
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 50000);
    EXPECT_EQ(kolom("W-001", "tabungan").toDouble(), 525000);
    // A transfer moves no cash, so 01.1101 is absent and the two savings accounts balance each
    // other.
    EXPECT_EQ(test::ringkas(conn(), "GL03240100002"), QStringList({"02.1101 150000/0", "03.1102 0/150000"}));

    sandi(f, "SETORAN TUNAI");
    EXPECT_FALSE(f->Frame6->isVisibleTo(f));
}

// The arrows pass the transfer's code on their way to one below it: its target
// frame shows as they reach it, the focus stays in the list; Enter on it asks
// for the target first, and once one is given Enter opens the amount.
TEST_F(BhutangTest, TheArrowsPassTheTransferAndItsEnterAsksForTheTarget) {
    // A fourth code is added before the form opens, so that the list has an entry below the
    // transfer for the arrows to move on to.
    conn().execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai) "
                   "VALUES ('SB', 'SETORAN BUNGA', 'Tab/Dep', '01.1101', 'Kas', '+')");
    bhutang* f = buka();
    f->activateWindow();
    // Qt reports a focus widget for the active window, so the focus checks below mean nothing
    // until this one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    akun(f, "T-001");
    ASSERT_EQ(QApplication::focusWidget(), f->tketh);
    // The steps start from SETORAN TUNAI. The last one goes back up so that the list rests on the
    // transfer when Enter is pressed after the loop.
    const struct {
        Qt::Key kunci;
        const char* sandi;
        bool tujuan;
    } langkah[] = {{Qt::Key_Down, "PENARIKAN TUNAI", false}, {Qt::Key_Down, "Pindah Buku", true},
                   {Qt::Key_Down, "SETORAN BUNGA", false}, {Qt::Key_Up, "Pindah Buku", true}};
    for (const auto& l : langkah) {
        QTest::keyClick(f->tketh, l.kunci);
        EXPECT_EQ(f->tketh->currentText(), l.sandi);
        EXPECT_EQ(QApplication::focusWidget(), f->tketh) << "the focus stays in the list at " << l.sandi;
        EXPECT_EQ(f->Frame6->isVisible(), l.tujuan) << l.sandi;
    }
    enter(f->tketh);
    EXPECT_EQ(QApplication::focusWidget(), f->Command7) << "a transfer asks for its target first";
    EXPECT_EQ(f->flexgridh->kotakAktif(), nullptr);
    f->T1->setText("W-001");
    enter(f->T1);
    // Enter on the target hands the focus back to the code list, where the next Enter now finds a
    // target and goes on to the amount.
    EXPECT_EQ(QApplication::focusWidget(), f->tketh);
    enter(f->tketh);
    EXPECT_NE(f->flexgridh->kotakAktif(), nullptr) << "with the target given, Enter opens the amount";
}

TEST_F(BhutangTest, RefusedAtEnterAndStillRefusedBySimpanWithoutEnter) {
    bhutang* f = buka();
    // The amount box opens even without an account; the refusal comes when the amount is entered,
    // and no line is taken.
    jumlah(f, "1000");
    EXPECT_EQ(prompter_.lastText(), "Harus pilih rekening simpanan dahulu !");
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 0);
    akun(f, "T-001");
    sandi(f, "PENARIKAN TUNAI");
    const QString minimum =
        "Saldo tidak mencukupi untuk melakukan transaksi, saldo minimum (mengendap) harus tersisa Rp. 25.000,00 !!";
    // The smallest amount that breaks the rule: 200,000 - 175,001 = 24,999, one rupiah under the
    // minimum of 25,000.
    jumlah(f, "175001");
    EXPECT_EQ(prompter_.lastText(), minimum);
    EXPECT_EQ(prompter_.last().title, "");
    EXPECT_FALSE(f->cmdsimpanh->isEnabled());
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 0);

    // A new transaction; the amount typed and "Simpan" pressed without Enter.
    f->Command4->click();
    // A new transaction clears the account but keeps the code, so this is still a withdrawal
    // without calling `sandi` again.
    akun(f, "T-001");
    jumlah(f, "175001", false);
    EXPECT_EQ(f->txttotalh->text(), "175.001,00") << "the total shows what is typed";
    // The same text was shown by the earlier refusal at Enter. Clearing it proves that the message
    // found next comes from the save.
    prompter_.clear();
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), minimum);
    tidak_ada_yang_ditulis();

    // Letters or nothing: "Jumlah harus diisi !".
    f->Command4->click();
    akun(f, "T-001");
    jumlah(f, "");
    EXPECT_EQ(prompter_.lastText(), "Jumlah harus diisi !");
    // The empty amount was refused at Enter and left no line, so the save stops on its own check,
    // with a different message.
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Masih ada data yang belum diisi !");
    tidak_ada_yang_ditulis();
}

TEST_F(BhutangTest, ApprovalAtTheLimitCoversOnlyTheTransactionItWasGivenFor) {
    // The balance is large enough for every withdrawal below, so the approval is what these
    // amounts run into and not the minimum balance.
    rekening("T-009", "Penabung Besar", "t", "Tabungan Sukarela", 30000000, 0, "2024-03-16");
    persetujuan_aktif();
    bhutang* f = buka();
    akun(f, "T-009");
    sandi(f, "PENARIKAN TUNAI");
    jumlah(f, "9999999");
    EXPECT_FALSE(dialog_terbuka()) << "below the limit";
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 1);

    // The second line brings the total to the limit: approval for 10,000,000.
    baris_lagi(f, "1");
    ASSERT_TRUE(dialog_terbuka());
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 1) << "not taken before the approval";
    // A wrong password leaves the dialog open, so the next attempt goes to the same question and
    // the line is still waiting.
    password("salah");
    EXPECT_EQ(prompter_.lastText(), "password salah!");
    password("80426");
    EXPECT_EQ(prompter_.lastText(), "Konfirmasi OK!");
    EXPECT_FALSE(dialog_terbuka());
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 2);
    EXPECT_EQ(f->txttotalh->text(), "10.000.000,00");
    EXPECT_TRUE(f->disetujui());

    // Another account drops it: the save refuses.
    akun(f, "T-001");
    EXPECT_FALSE(f->disetujui());
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_perlu_konfirmasi());
    tidak_ada_yang_ditulis();
    // Returning to the approved account does not bring the approval back, even though the total is
    // the same as when it was given.
    akun(f, "T-009");
    EXPECT_FALSE(f->disetujui()) << "dropped, not suspended";
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_perlu_konfirmasi());
    tidak_ada_yang_ditulis();

    // Approved again, and saved.
    f->Command4->click();
    akun(f, "T-009");
    jumlah(f, "10000000");
    password("80426");
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    // 30,000,000 - 10,000,000 = 20,000,000.
    EXPECT_EQ(kolom("T-009", "tabungan").toDouble(), 20000000);

    // "Batal" empties the amount and leaves the line unwritten.
    f->Command4->click();
    akun(f, "T-009");
    // 20,000,000 - 12,000,000 leaves 8,000,000, so the balance would allow it and the approval is
    // the one thing in the way.
    jumlah(f, "12000000");
    ASSERT_TRUE(dialog_terbuka());
    Konfirmasi::terbuka()->tombol_batal()->click();
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 0);
    ASSERT_NE(f->flexgridh->kotakAktif(), nullptr);
    EXPECT_EQ(f->flexgridh->kotakAktif()->text(), "");
}

// Escape leaves an amount box with the cell as it was before the edit, and
// the total with the lines: a new line's typed 777 and a taken line's typed
// 999 both drop, and "Simpan" posts the one line shown.
//   T-001 200.000 + 150.000 = 350.000
TEST_F(BhutangTest, EscapeInAnAmountLeavesTheCellAndTheTotalAsTheLinesHoldThem) {
    bhutang* f = buka();
    akun(f, "T-001");
    jumlah(f, "150000");
    ASSERT_NE(f->flexgridh->kotakAktif(), nullptr) << "the next line's box is open";
    // The box carries its row number as a property. Row 1 is expected because the line just taken
    // is row 0.
    const int baru = f->flexgridh->kotakAktif()->property("baris").toInt();
    ASSERT_EQ(baru, 1);
    f->flexgridh->mulaiIsi(baru, bhutang::kJumlah);
    test::ketik(f->flexgridh, "777");
    EXPECT_EQ(f->txttotalh->text(), "150.777,00") << "the total follows what is typed";
    test::tekan(f->flexgridh, Qt::Key_Escape);
    EXPECT_EQ(f->flexgridh->kotakAktif(), nullptr);
    EXPECT_EQ(f->flexgridh->teks(baru, bhutang::kJumlah), "");
    EXPECT_EQ(f->flexgridh->jumlahBaris(), 1);
    EXPECT_EQ(f->txttotalh->text(), "150.000,00") << "the total drops what Escape dropped";

    f->flexgridh->mulaiIsi(0, bhutang::kJumlah);
    test::ketik(f->flexgridh, "999");
    // The typed text stands in for the line's own amount in the total: row 0 counts as 999 and not
    // as 150,000, and row 1 is empty.
    EXPECT_EQ(f->txttotalh->text(), "999,00");
    test::tekan(f->flexgridh, Qt::Key_Escape);
    EXPECT_EQ(f->flexgridh->teks(0, bhutang::kJumlah), "150.000,00") << "the taken line as it was";
    EXPECT_EQ(f->txttotalh->text(), "150.000,00");

    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 350000);
    EXPECT_EQ(test::ringkas(conn(), "GL03240100001"), QStringList({"01.1101 150000/0", "02.1101 0/150000"}));
}

TEST_F(BhutangTest, ABackDateIsAskedBeforeTheSaveAndTheSlipAfterIt) {
    bhutang* f = buka();
    f->DTPicker1h->setDate(QDate(2024, 2, 20));
    EXPECT_EQ(f->Text5h->text(), "20/02/2024");
    akun(f, "T-001");
    jumlah(f, "60000");
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    prompter_.answer(false);
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_TRUE(prompter_.last().question);
    EXPECT_TRUE(prompter_.lastText().startsWith("Tanggal yang di pilih lebih kecil dari pada transaksi terakhir,\n"));
    tidak_ada_yang_ditulis();
    EXPECT_TRUE(f->cmdsimpanh->isEnabled());

    // Turned on while the form is already open, so the save has to look at the switch itself
    // rather than at a value kept from the opening.
    core::simpan_saklar(conn(), "slip", true);
    // The answers are used in order: yes to the back date, then no to printing the slip.
    prompter_.answer(true);
    prompter_.answer(false);
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi");
    // The save that was declined used up no number, so this one still gets the first.
    EXPECT_EQ(f->txtnomorh->text(), "PN03240100001");
    // The account takes the chosen date even though it is earlier than the one it had.
    EXPECT_EQ(kolom("T-001", "tanggal").toString(), "2024-02-20");
}

}  // namespace
}  // namespace bhutang_test
