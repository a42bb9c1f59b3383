// The loan desk's card side as a teller uses it: a loan picked shows its card
// and panels, a double-click changes a line's instalment number (right 67),
// a space uncovers the recompute; on the transaction side the print box, the
// interest preview and the penalty window.
#include "core/kartu.h"
#include "core/session.h"
#include "loans/bpiutang_form.h"
#include "loans/bpiutang_kartu_form.h"
#include "loans/denda_form.h"
#include "loans/dpelanggan2_form.h"
#include "meja_pinjaman.h"
#include "savings/pratinjau.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace bpiutang_kartu_test {
namespace {

using loans::bpiutang;

// One loan, P-01, with three card lines is stored before each test. The tests open the desk by
// name, turn to the card side through Combo1 or stay on the transaction side, and press the
// controls as a teller would. Results are read from the widgets, from the database and from the
// last text given to the prompter. The right to change an instalment number lives in the session,
// which the tests share, so it is put back after each of them.
class BpiutangKartuTest : public test::MejaPinjamanTest {
protected:
    // The tests count on these rows: the stored balances 1, 2 and 3 are wrong on purpose and add
    // up to 6, each line has instalment number 1, and all three carry "b" in cetak. The base class
    // comes first because it provides the connection and the loan helper.
    void SetUp() override {
        MejaPinjamanTest::SetUp();
        core::siapkan_kartu_pinjaman(conn());
        pinjaman("P-01");
        // Disbursed 1,000,000, paid 100,000 twice; the balances drifted.
        for (auto [nomor, debet, kredit, sisa] : {std::tuple{"RN03240100001", 1000000.0, 0.0, 1.0},
                                                  std::tuple{"RN03240100002", 0.0, 100000.0, 2.0},
                                                  std::tuple{"RN03240100003", 0.0, 100000.0, 3.0}})
            conn().execute("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, keterangan, ke, debet, kredit, sisa, "
                           "pokok, bunga, Status, cetak) VALUES (?, '2024-03-01', 'P-01', 'ANGSURAN', 1, ?, ?, ?, 0, 0, "
                           "'b', 'b')",
                           {nomor, debet, kredit, sisa});
    }
    // Previews and windows are closed and their pending deletions carried out before the base
    // class tears down, so no window outlives what it was opened on. EditKe is restored even when
    // a test stops halfway.
    void TearDown() override {
        core::sesi().EditKe = true;
        test::tutup_pratinjau();
        ui::forms().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaPinjamanTest::TearDown();
    }
    bpiutang* buka_kartu() {
        auto* f = ui::forms().open_as<bpiutang>("bpiutang");
        f->Combo1->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand. Index 1 is the card side, index 0 the transaction side.
        emit f->Combo1->activated(1);
        return f;
    }
    // "q", then the first loan of the picker.
    void pilih(bpiutang* f) {
        f->kartu->Command2->click();
        auto* p = qobject_cast<loans::Dpelanggan2*>(ui::forms().existing("Dpelanggan2"));
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(p, nullptr);
        p->cmdpilih2->click();
    }
};

TEST_F(BpiutangKartuTest, APickedLoanShowsItsCardNewestFirstWithTotalsAndCoveredPanels) {
    bpiutang* f = buka_kartu();
    loans::SisiKartuPinjaman* k = f->kartu;
    // isVisibleTo() asks whether the panel would show if the window did, so the result does not
    // depend on the window being on screen.
    EXPECT_TRUE(k->Frame11->isVisibleTo(f));
    EXPECT_EQ(k->model->headerData(8, Qt::Horizontal).toString(), "Jasa");
    pilih(f);
    EXPECT_EQ(k->txtkode->text(), "P-01");
    ASSERT_EQ(k->model->rowCount(), 6) << "three lines and three spare rows";
    // The three lines share one date, so it is the number that puts the last one on top.
    EXPECT_EQ(k->model->sel(0, loans::ModelKartuPinjaman::kNomor), "RN03240100003");
    EXPECT_TRUE(k->model->data(k->model->index(1, 0), Qt::BackgroundRole).isValid()) << "every second line shaded";
    EXPECT_FALSE(k->model->data(k->model->index(0, 0), Qt::BackgroundRole).isValid());
    // The totals come from the amounts and not from the stored balances: 1,000,000 paid out less
    // twice 100,000 leaves 800,000, while the newest line still holds a balance of 3.
    EXPECT_EQ(k->tpiutang->text(), "1.000.000,00");
    EXPECT_EQ(k->tbayar->text(), "200.000,00");
    EXPECT_EQ(k->spiutang->text(), "800.000,00");
    EXPECT_FALSE(k->Frame11->isVisibleTo(f));
    EXPECT_TRUE(k->Frame10->isVisibleTo(f));
    EXPECT_FALSE(k->Frame8->isVisibleTo(f));
    // The same button opens and closes the detail panel, and its caption names what the next click
    // will do.
    k->Command14->click();
    EXPECT_TRUE(k->Frame8->isVisibleTo(f));
    EXPECT_TRUE(k->Frame9->isVisibleTo(f));
    EXPECT_EQ(ui::teks_tombol(k->Command14), "Sembunyi kan info");
    EXPECT_EQ(k->txt_jenis->text(), "FLAT");
    k->Command14->click();
    EXPECT_FALSE(k->Frame8->isVisibleTo(f));
    EXPECT_EQ(ui::teks_tombol(k->Command14), "Info Detail");

    k->Command16->click();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
}

// The card side is built when the cashier first turns to it; Tab still
// passes through it where it stood: after the parts frame, before the print
// box and the desk's buttons.
TEST_F(BpiutangKartuTest, TheCardSideBuiltLateKeepsItsPlaceInTheTabOrder) {
    // Opened without buka_kartu(), because the card side must not exist yet for the first check.
    bpiutang* f = ui::forms().open_as<bpiutang>("bpiutang");
    EXPECT_EQ(f->kartu, nullptr) << "built at the first turn to the card";
    f->Combo1->setCurrentIndex(1);
    emit f->Combo1->activated(1);
    ASSERT_NE(f->kartu, nullptr);
    QList<QWidget*> rantai;
    // The focus chain is a ring, so the walk ends when it is back at the window. Only widgets that
    // Tab can reach are kept.
    for (QWidget* w = f->nextInFocusChain(); w != f; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) rantai << w;
    // Starting values beyond both ends, so the first card widget found replaces them.
    int pertama = int(rantai.size()), terakhir = -1;
    for (QWidget* w : f->kartu->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) {
            // indexOf() gives -1 for a widget that is not in the chain. That would pull pertama
            // below zero, which the assertion after the loop catches.
            pertama = std::min(pertama, int(rantai.indexOf(w)));
            terakhir = std::max(terakhir, int(rantai.indexOf(w)));
        }
    ASSERT_GE(pertama, 0);
    EXPECT_LT(rantai.indexOf(f->Command9), pertama);
    // Checking the first and last card widgets against their neighbours is enough to place the
    // whole card side between them.
    EXPECT_LT(terakhir, rantai.indexOf(f->Frame7->TBaris));
    EXPECT_LT(rantai.indexOf(f->Frame7->Command10), rantai.indexOf(f->cmdsimpanp));
    EXPECT_LT(rantai.indexOf(f->cmdsimpanp), rantai.indexOf(f->Command4p));

    // Back and forth: one card side, still in its place.
    f->Combo1->setCurrentIndex(0);
    emit f->Combo1->activated(0);
    f->Combo1->setCurrentIndex(1);
    emit f->Combo1->activated(1);
    // Turning to the card a second time must reuse the side already built; a second one would also
    // add its widgets to the Tab order.
    EXPECT_EQ(f->findChildren<loans::SisiKartuPinjaman*>().size(), 1);
    f->kartu->Command6->click();
    EXPECT_TRUE(f->Frame7->isVisibleTo(f)) << "the card's print opens the desk's print box";
}

TEST_F(BpiutangKartuTest, ALoanWithoutLinesLeavesTheCardAndSetsOnlyThePeriodWord) {
    // pilih() takes the first loan of the picker, and P-00 sorts before P-01. It gets no card
    // lines, and its period "m" becomes the word "Minggu".
    pinjaman("P-00", {{"periode", "m"}});  // weekly, listed first
    bpiutang* f = buka_kartu();
    pilih(f);
    EXPECT_EQ(prompter_.lastText(), "Belum ada data Pinjaman!");
    EXPECT_EQ(f->kartu->Label50->text(), "Minggu");
    EXPECT_EQ(f->kartu->Label7->text(), "Minggu");
    // Not even the spare rows appear, unlike a card that has lines.
    EXPECT_EQ(f->kartu->model->rowCount(), 0);
    EXPECT_NE(ui::forms().existing("Dpelanggan2"), nullptr) << "the picker stays open";
}

TEST_F(BpiutangKartuTest, TheInstalmentBoxOpensOnlyWithRight67AndChangesTheClickedLine) {
    bpiutang* f = buka_kartu();
    loans::SisiKartuPinjaman* k = f->kartu;
    pilih(f);
    // Without the right, a double-click on a proper line does nothing; the same click is repeated
    // below with the right given.
    core::sesi().EditKe = false;
    emit k->flexgrid->doubleClicked(k->model->index(1, 0));
    EXPECT_FALSE(k->Frame14->isVisibleTo(f));
    core::sesi().EditKe = true;
    // Rows 0 to 2 hold the lines and 3 to 5 are spare, so row 4 has nothing to change.
    emit k->flexgrid->doubleClicked(k->model->index(4, 0));
    EXPECT_FALSE(k->Frame14->isVisibleTo(f)) << "a spare row has no number";

    // The newest line is on top, so row 1 is the second number, RN03240100002.
    emit k->flexgrid->doubleClicked(k->model->index(1, 0));
    ASSERT_TRUE(k->Frame14->isVisibleTo(f));
    EXPECT_EQ(k->gantiNo->text(), "RN03240100002");
    k->GantiKe->setText("9");
    // The answer is set beforehand because the question comes up while the click is still being
    // handled.
    prompter_.answer(true);
    k->Command15->click();
    EXPECT_EQ(prompter_.lastText(), "Informasi ANGSURAN KE sudah di ganti, Anda ingin me Refresh data?");
    EXPECT_EQ(conn().scalar("SELECT ke FROM piutang WHERE nomor = 'RN03240100002'").toInt(), 9);
    // All three lines began at 1, so 1 + 9 + 1 = 11 shows that the other two were left alone.
    EXPECT_EQ(conn().scalar("SELECT SUM(ke) FROM piutang").toInt(), 11);
    EXPECT_EQ(k->model->rowCount(), 0) << "Yes clears the card";
    EXPECT_FALSE(k->Frame14->isVisibleTo(f));
}

TEST_F(BpiutangKartuTest, ASpaceInTheBalanceUncoversTheRecomputeWhichRebuildsTheCard) {
    bpiutang* f = buka_kartu();
    loans::SisiKartuPinjaman* k = f->kartu;
    pilih(f);
    EXPECT_FALSE(k->cmdhitulap->isVisibleTo(f));
    // The space works as a hidden switch: it uncovers the button and is swallowed, so the balance
    // text stays as it was.
    QTest::keyClick(k->spiutang, Qt::Key_Space);
    ASSERT_TRUE(k->cmdhitulap->isVisibleTo(f));
    EXPECT_EQ(k->spiutang->text(), "800.000,00") << "the space is not typed";

    // While the save lock is held the recompute must refuse and write nothing: the balances still
    // add up to 1 + 2 + 3 = 6, and the button stays uncovered for another try.
    core::ambil_kunci_simpan(conn());
    k->cmdhitulap->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_kunci_simpan());
    EXPECT_EQ(conn().scalar("SELECT SUM(sisa) FROM piutang").toDouble(), 6);
    EXPECT_TRUE(k->cmdhitulap->isVisibleTo(f));
    // Must be released before the next click, which would otherwise be refused again.
    core::lepas_kunci_simpan(conn());

    k->cmdhitulap->click();
    EXPECT_EQ(prompter_.lastText(),
              " hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu Pinjaman ini sudah benar !");
    // Rebuilt from the amounts line by line: 1,000,000, then 900,000 and 800,000 after the two
    // payments.
    EXPECT_EQ(conn().scalar("SELECT SUM(sisa) FROM piutang").toDouble(), 1000000 + 900000 + 800000);
    // The loan's own record takes over the last balance of the card, so the two agree again.
    EXPECT_EQ(kolom("P-01", "pinjaman").toDouble(), 800000);
    EXPECT_FALSE(k->cmdhitulap->isVisibleTo(f));
    EXPECT_TRUE(k->txtkode->text().isEmpty());
}

TEST_F(BpiutangKartuTest, TransactionSidePrintBoxPreviewAndPenalty) {
    auto* f = ui::forms().open_as<bpiutang>("bpiutang");
    f->txtkodep->setText("P-01");
    // Return in the code box loads the loan; the queued events are then run before the name is
    // read.
    QTest::keyClick(f->txtkodep, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->txtnamap->text(), "Budi Santoso");

    // The print box prints the transaction side's loan; a preview marks nothing.
    conn().execute("UPDATE SetupKartu SET Langsung = 'n' WHERE kode = '2'");
    f->Command12->click();
    ASSERT_TRUE(f->Frame7->isVisibleTo(f));
    EXPECT_EQ(f->Frame7->TBaris->text(), "1");
    f->Frame7->Command11->click();
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    // All three lines still carry "b", so the preview did not mark them as printed.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM piutang WHERE cetak = 'b'").toInt(), 3);
    f->Frame7->Command10->click();
    EXPECT_FALSE(f->Frame7->isVisibleTo(f));

    // "Preview Jasa" on a loan with no last-movement date says why, writing nothing.
    conn().execute("UPDATE pelanggan SET tanggal = NULL WHERE kode = 'P-01'");
    f->Command7->click();
    EXPECT_TRUE(prompter_.lastText().startsWith("Preview tidak bisa ditampilkan, cek tanggal sistem komputer !"));
    EXPECT_EQ(test::tutup_pratinjau(), 0);

    // The penalty: 118,000 x 2 % x 15 days / 30.
    f->TotalPin->setText("118.000,00");
    // click() also works on a hidden button. It is shown here so that its disappearance after the
    // penalty window closes can be checked.
    f->Command13->show();
    f->Command13->click();
    auto* d = qobject_cast<loans::denda*>(ui::forms().existing("denda"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text1->text(), "P-01");
    EXPECT_EQ(d->Text3->text(), "15/01/2024");
    d->Text5->setText("2");
    d->Text6->setText("15");
    d->Command2->click();
    // 2 % of 118,000 is 2,360, and 15 of 30 days makes half of that, 1,180.
    EXPECT_EQ(d->Text8->text(), "1.180,00");
    // A word in place of the number of days must bring the message and leave the earlier result
    // standing.
    d->Text6->setText("lima");
    d->Command2->click();
    EXPECT_EQ(prompter_.lastText(), loans::pesan_denda_bukan_angka());
    EXPECT_EQ(d->Text8->text(), "1.180,00") << "the last result kept";
    d->Command1->click();
    // The window's pending deletion is carried out first, so that whatever its end sets off on the
    // desk has happened before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f->Command13->isVisibleTo(f));

    // The penalty applies to flat loans only; another kind is turned away with a message.
    f->TJEnis->setText("RC");
    f->Command13->click();
    EXPECT_EQ(prompter_.lastText(), " Jenis Pinjaman Bukan FLAT !");
}

}  // namespace
}  // namespace bpiutang_kartu_test
