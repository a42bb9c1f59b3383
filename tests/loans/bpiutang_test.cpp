// The loan desk driven as a cashier would: the loan typed by its code or
// picked, the code chosen, the amount lines with the manager's approval on
// the total, the parts frame and the save.
#include "core/format.h"
#include "core/konfirmasi.h"
#include "core/setup/konfirmasi_form.h"
#include "loans/bpiutang_form.h"
#include "loans/dpelanggan2_form.h"
#include "meja_pinjaman.h"
#include "support/ketik.h"
#include "ui/forms.h"
#include "ui/grid_isian.h"
#include "ui/grid_pilih.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace bpiutang_test {
namespace {

using core::Konfirmasi;
using loans::bpiutang;

// Drives the loan desk through key presses, clicks and emitted signals, then checks both the
// widget texts and the rows written to the database. A test normally loads a loan by its code,
// picks a transaction code, enters amount lines, opens the parts frame with the save button and
// splits the total there before the final save. The helpers wrap those steps, and each relies on
// the state the step before it left in the form. The form, the approval dialog and the loan picker
// are reached through application-wide registries, so windows left open by one test must be gone
// before the next begins. Messages are read back from the shared prompter, which keeps the last
// text until it is cleared or replaced.
class BpiutangTest : public test::MejaPinjamanTest {
protected:
    // The approval dialog goes first, then the windows, and the pending deferred deletes are
    // delivered by hand because no event loop runs here to do it. The widgets are therefore
    // destroyed while the base fixture is still set up.
    void TearDown() override {
        if (Konfirmasi* k = Konfirmasi::terbuka()) k->close();
        ui::forms().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaPinjamanTest::TearDown();
    }
    // Gives null when the desk refuses to open, which one test relies on; the tests that use the
    // pointer unchecked need a loan code in the sample data.
    bpiutang* buka() { return ui::forms().open_as<bpiutang>("bpiutang"); }
    // The key goes to the given widget itself, and the queued events are then handled so the
    // checks that follow see the finished reaction.
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // setText replaces whatever the box held, so a code can be loaded over an earlier one; the
    // lookup itself is started by Enter.
    static void kode(bpiutang* f, const QString& k) {
        f->txtkodep->setText(k);
        enter(f->txtkodep);
    }
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand to make the form react.
    static void sandi(bpiutang* f, const QString& nama) {
        f->tketp->setCurrentIndex(f->tketp->findText(nama));
        emit f->tketp->activated(f->tketp->currentIndex());
    }
    // Enter in the code list opens the amount box; the amount typed and Enter.
    static void jumlah(bpiutang* f, const QString& teks) {
        enter(f->tketp);
        // A failed ASSERT leaves only this helper, not the calling test, so the test's own checks
        // still run afterwards.
        ASSERT_NE(f->flexgridp->kotakAktif(), nullptr) << "no amount box open";
        EXPECT_EQ(f->flexgridp->kotakAktif()->objectName(), "txtjumlahp");
        test::ketik(f->flexgridp, teks);
        test::enter(f->flexgridp);
    }
    // Opens the box straight at the entry row instead of through the code list, because that list
    // is disabled once the first line has been taken.
    static void baris_lagi(bpiutang* f, const QString& teks) {
        f->flexgridp->setFocus();
        f->flexgridp->mulaiIsi(f->flexgridp->barisMasuk(), bpiutang::kJumlah);
        test::isi(f->flexgridp, teks);
    }
    // Selecting the old text lets the first key replace it, and real key clicks make the form see
    // an edit, which setText would not do in the same way. Enter then takes the part and the other
    // one is recomputed.
    static void bagian(QLineEdit* e, const QString& teks) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, teks);
        enter(e);
    }
    // Deferred deletes are delivered first, so a dialog that is closed but still waiting to be
    // destroyed is not taken for an open one.
    static bool dialog_terbuka() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Konfirmasi::terbuka() != nullptr && Konfirmasi::terbuka()->isVisible();
    }
    // The password is set whole and returnPressed emitted directly, so no focus is needed in the
    // dialog.
    static void password(const QString& teks) {
        Konfirmasi* k = Konfirmasi::terbuka();
        ASSERT_NE(k, nullptr) << "no approval dialog";
        EXPECT_EQ(k->kotak()->objectName(), "Text1");
        k->kotak()->setText(teks);
        emit k->kotak()->returnPressed();
    }
    // Asks for an existing window without opening one; a picker that is registered but hidden
    // counts as closed.
    static bool pemilih_terbuka() {
        auto* p = ui::forms().existing("Dpelanggan2");
        return p && p->isVisible();
    }
};

TEST_F(BpiutangTest, OpensWithItsCodesAPreviewNumberAndTheApprovalRowsOnce) {
    // The stored approval settings are removed, so the limit of 10,000,000 read back further down
    // is not one left by the sample data.
    conn().execute("DELETE FROM tambahan WHERE aplikasi = 'Password'");
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'Password'");
    bpiutang* f = buka();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Pinjaman");
    EXPECT_EQ(f->Combo1->currentText(), "Transaksi");
    EXPECT_EQ(f->Combo1->itemText(1), "Kartu Pinjaman");
    EXPECT_EQ(f->Frame1p->title(), "Transaksi Pinjaman");
    QStringList kode;
    for (int i = 0; i < f->tketp->count(); ++i) kode << f->tketp->itemText(i);
    EXPECT_EQ(kode, QStringList({"REALISASI", "ANGSURAN", "KOREKSI KE", "JASA", "BALIK JASA"}));
    EXPECT_EQ(f->TPerkiraan->text(), "01.1101");
    EXPECT_EQ(f->TDeskripsi->text(), "Kas");
    EXPECT_EQ(f->txtnomorp->text(), "RN03240100001");
    EXPECT_EQ(f->Text5P->text(), "16/03/2024");
    EXPECT_EQ(f->Text3->text(), "16/03/2024");
    EXPECT_EQ(f->txtrefp->text(), "-");
    EXPECT_EQ(f->txttotalp->text(), "0");
    EXPECT_FALSE(f->Command3->isEnabled());
    // isVisibleTo asks whether the frame would show if the form did, so the answer does not depend
    // on the form being on screen.
    EXPECT_FALSE(f->Frame13->isVisibleTo(f));
    EXPECT_FALSE(f->Frame6->isVisibleTo(f));
    EXPECT_FALSE(core::saklar(conn(), "Password")) << "approval added switched off";
    EXPECT_EQ(core::nilai(conn(), "Password"), 10000000);
    EXPECT_EQ(hitung("RN"), 0) << "the number shown is a preview";

    // The desk is closed so that the next opening loads again, now with the settings present. A
    // load that wrote its defaults each time would bring back 10,000,000 and the switch off.
    f->close();
    persetujuan_aktif(500);
    ASSERT_NE(buka(), nullptr);
    EXPECT_TRUE(core::saklar(conn(), "Password")) << "kept on a later load";
    EXPECT_EQ(core::nilai(conn(), "Password"), 500);
}

// With no transaction code of the loan type left, the desk has nothing to offer in its code list:
// it tells the cashier and the opening yields null.
TEST_F(BpiutangTest, WithoutALoanCodeTheDeskStaysClosed) {
    conn().execute("DELETE FROM jenistran WHERE tipe = 'Pinjaman'");
    EXPECT_EQ(buka(), nullptr);
    EXPECT_EQ(prompter_.lastText(), "Kode Sandi Untuk Pinjaman Belum Ada. Harus Diisi Dulu !");
}

TEST_F(BpiutangTest, ALoanTypedByItsCodeShowsItsFigures) {
    // The figures checked below agree with these: 1.200 over 12 months is 100 principal, 2 % of
    // 1.200 is 24 interest, together 124. The counter stored as 0 shows as instalment 1.
    pinjaman("P-01", {{"batas_kredit", 1200}, {"pinjaman", 1200}, {"ke", 0}});
    // A balance of 0 makes the instalment number read XXX, and its own registration date shows
    // whether the heading is refreshed on the second load.
    pinjaman("P-00", {{"pinjaman", 0}, {"tgl_registrasi", "2023-07-03"}});
    pinjaman("P-09", {{"status2", "n"}});
    bpiutang* f = buka();
    // Typed in lower case, the code is still found, and the box then holds it in upper case.
    kode(f, "p-01");
    EXPECT_EQ(f->txtkodep->text(), "P-01");
    EXPECT_EQ(f->txtnamap->text(), "Budi Santoso");
    EXPECT_EQ(f->produkAnggota, "Pinjaman Umum");
    EXPECT_TRUE(f->Frame13->isVisibleTo(f));
    EXPECT_EQ(f->TJEnis->text(), "FLAT");
    EXPECT_EQ(f->BungaP->text(), "24,00");
    EXPECT_EQ(f->TPokok->text(), "100,00");
    EXPECT_EQ(f->TotalPin->text(), "124,00");
    EXPECT_EQ(f->nAngsuran->text(), "1");
    EXPECT_EQ(f->sPokok->text(), "1.200,00");
    EXPECT_EQ(f->TPlafond->text(), "1.200,00");
    EXPECT_EQ(f->TbungaP->text(), "2");
    EXPECT_EQ(f->TWaktu->text(), "12");
    EXPECT_EQ(f->Label10->text(), "Realisasi 15/01/2024");
    kode(f, "P-00");
    EXPECT_EQ(f->nAngsuran->text(), "XXX");
    EXPECT_EQ(f->Label10->text(), "Realisasi 03/07/2023") << "the loan typed, not the one before";

    // The refused code stays in the box while the other fields keep P-00, so here the box and the
    // figures belong to different loans.
    kode(f, "P-09");
    EXPECT_TRUE(pemilih_terbuka()) << "an inactive loan typed opens the picker";
    EXPECT_EQ(f->txtkodep->text(), "P-09");
    EXPECT_EQ(f->txtnamap->text(), "Budi Santoso") << "the loan before stays";
    EXPECT_EQ(f->nAngsuran->text(), "XXX");
}

TEST_F(BpiutangTest, ALoanPickedFillsTheDeskAndARefusedSplitChangesNothing) {
    pinjaman("P-01");
    // An empty savings link does no harm while the split switch is off; the refusal below comes
    // only after it is turned on.
    pinjaman("P-02", {{"nama", "Tanpa Tabungan"}, {"kodes", ""}});
    bpiutang* f = buka();
    f->Command1p->click();
    // The picker is a separate window found by its registered name; the cast is needed to reach
    // its grid and model.
    auto* p = qobject_cast<loans::Dpelanggan2*>(ui::forms().existing("Dpelanggan2"));
    ASSERT_NE(p, nullptr);
    emit p->flexgrid->doubleClicked(p->model->index(0, 1));  // P-01, the first in code order
    EXPECT_EQ(f->txtkodep->text(), "P-01");
    EXPECT_EQ(f->Label10->text(), "Realisasi 15/01/2024");
    EXPECT_EQ(f->nAngsuran->text(), "3") << "picked, the counter as stored";

    // Turned on while the desk is open, the switch takes effect at the next loan loaded, without
    // reopening the form.
    core::simpan_saklar(conn(), "split", true);
    kode(f, "P-02");
    EXPECT_EQ(prompter_.lastText(), "Link Simpanan Pinjaman tidak ditemukan");
    EXPECT_EQ(f->txtnamap->text(), "Budi Santoso") << "not loaded";
    EXPECT_EQ(f->split.splitJasa, 0) << "the values of the loan before, loaded with the switch off";
    // Loading P-01 again with the switch on brings in its share and savings account, which the
    // first load had left out.
    kode(f, "P-01");
    EXPECT_EQ(f->split.splitJasa, 20);
    EXPECT_EQ(f->split.splitRekening, "S-01");

    // A share stored below zero: said at the desk, naming the product,
    // before the missing savings account; the desk keeps the loan before.
    conn().execute("UPDATE produk SET bunga = -5 WHERE nama = 'Pinjaman Umum'");
    kode(f, "P-02");
    EXPECT_EQ(prompter_.lastText(), "Produk Pinjaman : Pinjaman Umum, Simpanan % dari Jasa Pinjaman tidak boleh minus !");
    EXPECT_EQ(f->txtnamap->text(), "Budi Santoso") << "not loaded";
    // Still the 20 of the last accepted load, although the product now stores -5: a refused loan
    // must not leave part of its values behind.
    EXPECT_EQ(f->split.splitJasa, 20);
}

TEST_F(BpiutangTest, LinesTotalTheXDeletesAndBadAmountsAreRefused) {
    pinjaman("P-01");
    bpiutang* f = buka();
    kode(f, "P-01");
    for (const char* salah : {"", "0", "-"}) {
        // Cleared in each round, so the message checked cannot be the one from the round before.
        prompter_.clear();
        jumlah(f, salah);
        EXPECT_EQ(prompter_.lastText(), "Jumlah harus diisi !") << salah;
        EXPECT_EQ(f->flexgridp->jumlahBaris(), 0);
        // A refused amount leaves its box open; it is emptied here so the next bad value starts
        // from a blank box.
        f->flexgridp->kotakAktif()->clear();
    }
    jumlah(f, "100");
    EXPECT_EQ(f->flexgridp->teks(0, bpiutang::kKet), "REALISASI");
    EXPECT_EQ(f->flexgridp->teks(0, bpiutang::kJumlah), "100,00");
    EXPECT_FALSE(f->tketp->isEnabled()) << "the code is fixed once a line is taken";
    EXPECT_EQ(f->focusWidget(), f->cmdsimpanp);
    baris_lagi(f, "250");
    EXPECT_EQ(f->txttotalp->text(), "350,00");
    // The delete button works on the current row, so a line has to be selected before it can be
    // clicked.
    f->flexgridp->setCurrentCell(0, bpiutang::kJumlah);
    ASSERT_TRUE(f->tombolp->isEnabled());
    f->tombolp->click();
    EXPECT_EQ(f->flexgridp->jumlahBaris(), 1);
    // The second line has moved up to row 0 after the first was deleted, and the total drops from
    // 350 to 250.
    EXPECT_EQ(f->flexgridp->teks(0, bpiutang::kJumlah), "250,00");
    EXPECT_EQ(f->txttotalp->text(), "250,00");
    EXPECT_EQ(f->transaksi().jumlah, 250);
}

// Escape leaves an amount box with the cell as it was before the edit, and
// the total with the lines; the parts split what the lines show:
//   one line of 1.000; 123.456 typed on the next and dropped by Escape;
//   interest 300, principal 1.000 - 300 = 700; the flat loan's balance 5.000 - 1.000 = 4.000
TEST_F(BpiutangTest, EscapeInAnAmountLeavesTheCellAndTheTotalAsTheLinesHoldThem) {
    pinjaman("P-01", {{"totalbunga", 300}});
    bpiutang* f = buka();
    kode(f, "P-01");
    sandi(f, "ANGSURAN");
    // The box is opened by hand here, since jumlah() would finish the edit with Enter and take the
    // line.
    enter(f->tketp);
    ASSERT_NE(f->flexgridp->kotakAktif(), nullptr);
    test::ketik(f->flexgridp, "123456");
    // The total already follows the typing, before the line is taken, which is why Escape has to
    // put it back as well.
    EXPECT_EQ(f->txttotalp->text(), "123.456,00");
    test::tekan(f->flexgridp, Qt::Key_Escape);
    EXPECT_EQ(f->flexgridp->teks(0, bpiutang::kJumlah), "");
    // Compared as a number, so either way of writing zero passes; text that cannot be read becomes
    // -1 and fails.
    EXPECT_EQ(core::baca_angka(f->txttotalp->text()).value_or(-1), 0) << f->txttotalp->text().toStdString();

    baris_lagi(f, "1000");
    ASSERT_EQ(f->flexgridp->jumlahBaris(), 1);
    // Row 1 is the empty entry row below the single line, so Escape must leave it blank and the
    // total at 1.000.
    f->flexgridp->mulaiIsi(1, bpiutang::kJumlah);
    test::ketik(f->flexgridp, "123456");
    test::tekan(f->flexgridp, Qt::Key_Escape);
    EXPECT_EQ(f->flexgridp->teks(1, bpiutang::kJumlah), "");
    EXPECT_EQ(f->txttotalp->text(), "1.000,00");
    // Now an existing line is edited: Escape has to restore 1.000,00 and not the 5 typed over it.
    f->flexgridp->mulaiIsi(0, bpiutang::kJumlah);
    test::ketik(f->flexgridp, "5");
    test::tekan(f->flexgridp, Qt::Key_Escape);
    EXPECT_EQ(f->flexgridp->teks(0, bpiutang::kJumlah), "1.000,00");
    EXPECT_EQ(f->txttotalp->text(), "1.000,00");

    f->cmdsimpanp->click();
    ASSERT_TRUE(f->Frame6->isVisibleTo(f));
    bagian(f->ABunga, "300");
    EXPECT_EQ(f->APokok->text(), "700,00");
    f->Command8->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 4000);
    // Each string reads account, then debit/credit. Cash receives 1000, matched by 700 principal
    // and 300 interest, so the entry balances.
    EXPECT_EQ(test::ringkas(conn(), "GL03240100001"),
              QStringList({"01.1101 1000/0", "01.1201 0/700", "01.1301 0/300"}));
}

TEST_F(BpiutangTest, ApprovalOnTheTotalBelongsToTheLoanCodeAndTotal) {
    pinjaman("P-01");
    pinjaman("P-02");
    persetujuan_aktif(1000);
    bpiutang* f = buka();
    kode(f, "P-01");
    // One cent below the limit of 1.000. The next line is only 0,01, yet it brings the total to
    // exactly 1.000,00, so the limit is tested on the sum of the lines and reaching it is enough.
    jumlah(f, "999,99");
    EXPECT_FALSE(dialog_terbuka()) << "below the limit";
    baris_lagi(f, "0,01");
    ASSERT_TRUE(dialog_terbuka()) << "the total reaches the limit";
    // While the dialog waits, the new line is not yet in the grid; it is added only after the
    // approval.
    EXPECT_EQ(f->flexgridp->jumlahBaris(), 1);
    password("80426");
    EXPECT_EQ(prompter_.lastText(), "Konfirmasi OK!");
    EXPECT_EQ(f->flexgridp->jumlahBaris(), 2);
    EXPECT_EQ(f->txttotalp->text(), "1.000,00");
    EXPECT_TRUE(f->disetujui());
    kode(f, "P-02");
    EXPECT_FALSE(f->disetujui()) << "another loan drops it";
    kode(f, "P-01");
    EXPECT_FALSE(f->disetujui()) << "dropped, not suspended";

    // "Batal" empties the amount.
    f->Command4->click();
    kode(f, "P-01");
    jumlah(f, "1000");
    ASSERT_TRUE(dialog_terbuka());
    // Cancelling takes no line and keeps the amount box open, so the cashier can type another
    // figure at once.
    Konfirmasi::terbuka()->tombol_batal()->click();
    ASSERT_NE(f->flexgridp->kotakAktif(), nullptr);
    EXPECT_EQ(f->flexgridp->kotakAktif()->text(), "");
    EXPECT_EQ(f->flexgridp->jumlahBaris(), 0);

    // Switched off: no amount needs it.
    core::simpan_saklar(conn(), "Password", false);
    f->Command4->click();
    kode(f, "P-01");
    // Five times the limit set above, yet the line is taken straight away.
    jumlah(f, "5000");
    EXPECT_FALSE(dialog_terbuka());
    EXPECT_EQ(f->flexgridp->jumlahBaris(), 1);
}

TEST_F(BpiutangTest, ThePartsFrameBothWaysAndTheSave) {
    pinjaman("P-01", {{"totalbunga", 300}});
    bpiutang* f = buka();
    kode(f, "P-01");
    sandi(f, "ANGSURAN");
    jumlah(f, "1000");
    f->cmdsimpanp->click();
    ASSERT_TRUE(f->Frame6->isVisibleTo(f));
    // The parts start at a plain 0 and the final save stays closed until a part has been taken.
    EXPECT_EQ(f->ABunga->text(), "0");
    EXPECT_EQ(f->APokok->text(), "0");
    EXPECT_EQ(f->focusWidget(), f->ABunga);
    EXPECT_FALSE(f->Command8->isEnabled());
    bagian(f->ABunga, "300");
    EXPECT_EQ(f->ABunga->text(), "300,00");
    EXPECT_EQ(f->APokok->text(), "700,00");
    EXPECT_TRUE(f->Command8->isEnabled());
    // More than the total of 1.000 is refused and cut back to the whole total, with the other part
    // set to zero, so the two boxes still add up to the payment.
    bagian(f->APokok, "1200");
    EXPECT_EQ(prompter_.lastText(), "Jumlah angsuran pokok tidak boleh melebihi total angsuran !");
    EXPECT_EQ(prompter_.last().title, "");
    EXPECT_EQ(f->APokok->text(), "1.000,00");
    EXPECT_EQ(f->ABunga->text(), "0,00");
    EXPECT_FALSE(f->Command8->isEnabled()) << "typing disabled it, the refusal keeps it so";
    // The same rule from the other side, with an excess of a single cent.
    bagian(f->ABunga, "1000,01");
    EXPECT_EQ(prompter_.lastText(), "Jumlah angsuran bunga tidak boleh melebihi total angsuran !");
    EXPECT_EQ(f->ABunga->text(), "1.000,00");
    EXPECT_EQ(f->APokok->text(), "0,00");
    f->Command9->click();
    EXPECT_FALSE(f->Frame6->isVisibleTo(f));
    EXPECT_EQ(f->ABunga->text(), "0");

    // Leaving the parts frame kept the amount line, so the split can simply be started again from
    // 0.
    f->cmdsimpanp->click();
    bagian(f->ABunga, "300");
    f->Command8->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 4000);
    EXPECT_EQ(test::ringkas(conn(), "GL03240100001"),
              QStringList({"01.1101 1000/0", "01.1201 0/700", "01.1301 0/300"}));
    // The number of the saved record stays on screen; the next one appears only when the desk is
    // cleared.
    EXPECT_EQ(f->txtnomorp->text(), "RN03240100001");
    EXPECT_NE(f->barisTersimpan(), 0);
    // Saving and picking are both locked after a save, which keeps the same payment from being
    // entered twice; clearing the desk opens them again.
    EXPECT_FALSE(f->cmdsimpanp->isEnabled());
    EXPECT_FALSE(f->Command1p->isEnabled());
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_FALSE(f->Frame6->isVisibleTo(f));
    EXPECT_EQ(f->APokok->text(), "0");

    f->Command4->click();
    EXPECT_EQ(f->txtnomorp->text(), "RN03240100002");
    EXPECT_TRUE(f->cmdsimpanp->isEnabled());
    EXPECT_EQ(f->txtkodep->text(), "");
    EXPECT_FALSE(f->Frame13->isVisibleTo(f));
}

// The parts by Tab: leaving "Jasa" with Tab takes it as Enter does (the
// principal follows, "Simpan" opens), so Tab on to "Simpan" and Space save
// what the boxes show, not "Batal" closing the frame.
TEST_F(BpiutangTest, TabTakesAPartAndSpaceOnSimpanSaves) {
    pinjaman("P-01", {{"totalbunga", 300}});
    bpiutang* f = buka();
    // Keyboard focus, and so Tab, works only in an active window; without this wait
    // QApplication::focusWidget() could be null.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    kode(f, "P-01");
    sandi(f, "ANGSURAN");
    jumlah(f, "1000");
    f->cmdsimpanp->click();
    ASSERT_EQ(QApplication::focusWidget(), f->ABunga);
    QTest::keyClicks(f->ABunga, "300");
    QTest::keyClick(f->ABunga, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->APokok);
    EXPECT_EQ(f->ABunga->text(), "300,00");
    EXPECT_EQ(f->APokok->text(), "700,00") << "1.000 less the interest typed";
    EXPECT_TRUE(f->Command8->isEnabled());
    QTest::keyClick(f->APokok, Qt::Key_Tab);
    // Tab skips disabled buttons, so focus arriving here also shows that the save button was
    // enabled in time.
    ASSERT_EQ(QApplication::focusWidget(), f->Command8);
    QTest::keyClick(f->Command8, Qt::Key_Space);
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(test::ringkas(conn(), "GL03240100001"),
              QStringList({"01.1101 1000/0", "01.1201 0/700", "01.1301 0/300"}));
}

}  // namespace
}  // namespace bpiutang_test
