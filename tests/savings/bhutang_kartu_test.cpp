// The desk's card mode and its print frame, driven as a teller would: the
// account picked through the saver picker, the card read newest first with its
// totals and tint, the recompute revealed by the space bar, and the passbook
// print from either mode.
#include "ledger/report/report.h"
#include "meja_simpanan.h"
#include "pratinjau.h"
#include "savings/bhutang_form.h"
#include "savings/dpemasok2_form.h"
#include "savings/kartu_simpanan.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace bhutang_kartu_test {
namespace {

using ledger::report::Laporan;
using savings::bhutang;
using savings::DPemasok2;

// Fixture for the card mode and print frame: it writes account T-001's lines straight into hutang,
// then the tests drive the real form and its picker through their widgets. Printed output is only
// counted, so no printer is needed, and the marks are read back from the table.
class BhutangKartuTest : public test::MejaSimpananTest {
protected:
    void SetUp() override {
        MejaSimpananTest::SetUp();
        // The setter hands back the printer that was installed, which TearDown must restore: the
        // lambda captures this fixture, so leaving it in place would let a later print reach a
        // destroyed object.
        lama_ = ledger::report::set_pencetak_langsung([this](Laporan& lap) { dicetak_ += lap.data().baris(); });
        // With 'y' a print goes to the direct printer counted above; the last test switches to 'n'
        // to get a preview instead.
        conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
        core::simpan_setelan(conn(), "ba", 30, " ");
        core::simpan_setelan(conn(), "bt", 12, " ");
        // T-001: two deposits and a withdrawal, oldest first.
        baris("PN03240100001", "2024-03-01", 100000, 0, 100000);
        // Each balance continues the one before: 100000 + 50000 = 150000, then 150000 - 30000 =
        // 120000. The totals and the recompute test rely on this chain.
        baris("PN03240100002", "2024-03-02", 50000, 0, 150000);
        baris("PN03240100003", "2024-03-03", 0, 30000, 120000);
    }
    void TearDown() override {
        ledger::report::set_pencetak_langsung(lama_);
        // A refused pick leaves the picker open, so a test can end with it still showing.
        if (QWidget* p = ui::forms().existing("DPemasok2")) p->close();
        test::tutup_pratinjau();
        // Widgets closed with a pending deleteLater are destroyed here, before the base fixture
        // takes down what they may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaSimpananTest::TearDown();
    }
    // Inserts one T-001 line exactly as given; the balance is not worked out, so the caller must
    // continue the chain. A positive credit makes it a deposit, otherwise a withdrawal, and the
    // note takes the number's last digit, so PN03240100003 gets "ket 3". Every line starts with
    // cetak 'b', unprinted.
    void baris(const QString& nomor, const QString& tanggal, double kredit, double debet, double sisa) {
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa, "
                       "Status, cetak, ket) VALUES (?, ?, 'T-001', 'Siti Aminah', ?, ?, ?, ?, 'b', 'b', ?)",
                       {nomor, tanggal, kredit > 0 ? "SETORAN TUNAI" : "PENARIKAN TUNAI", debet, kredit, sisa,
                        "ket " + nomor.right(1)});
    }
    bhutang* buka_kartu() {
        bhutang* f = ui::forms().open_as<bhutang>("bhutang");
        f->Combo1->setCurrentIndex(f->Combo1->findText("Kartu simpanan"));
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand to switch the mode.
        emit f->Combo1->activated(f->Combo1->currentIndex());
        return f;
    }
    // Returns the open picker or null. Pending deletions run first, so a picker already on its way
    // out is not mistaken for an open one.
    static DPemasok2* pemilih() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<DPemasok2*>(ui::forms().existing("DPemasok2"));
    }
    // Enter in the code field, the account searched in the picker and picked.
    static void pilih(bhutang* f, const QString& kode) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last pick's picker
        QTest::keyClick(f->txtkode, Qt::Key_Return);
        DPemasok2* p = pemilih();
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_NE(p, nullptr) << "Enter opened no picker";
        p->Text3->setText(kode);
        emit p->Text3->returnPressed();
        ASSERT_EQ(p->Text1->text(), kode);
        p->cmdpilih2->click();
    }
    static QString sel(bhutang* f, int r, int c) {
        return f->flexgrid->model()->index(r, c).data().toString();
    }
    // True when the cell's background is the palette's tooltip base colour; a cell with no
    // background gives an invalid variant and so counts as untinted.
    static bool berwarna(bhutang* f, int r, int c) {
        return f->flexgrid->model()->index(r, c).data(Qt::BackgroundRole) ==
               QVariant(QApplication::palette().color(QPalette::ToolTipBase));
    }
    // Joins the print marks in insertion order, one letter per line: "ssssb" means four lines
    // marked as printed and the fifth not.
    QString tanda() {
        QString s;
        auto q = conn().query("SELECT cetak FROM hutang WHERE kode_pemasok = 'T-001' ORDER BY id");
        while (q.next()) s += q.text("cetak");
        return s;
    }
    // Adds up over every print in a test and is never reset; each test gets a new fixture and so
    // starts from 0.
    int dicetak_ = 0;
    ledger::report::PencetakLangsung lama_;
};

TEST_F(BhutangKartuTest, TheCardNewestFirstWithTotalsAndTint) {
    bhutang* f = buka_kartu();
    EXPECT_TRUE(f->Frame1->isVisibleTo(f));
    EXPECT_FALSE(f->Frame1h->isVisibleTo(f));
    EXPECT_FALSE(f->cmdsimpanh->isVisibleTo(f));
    auto* m = f->flexgrid->model();
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "No. Transaksi");

    // Typed letters go nowhere.
    QTest::keyClicks(f->txtkode, "abc");
    EXPECT_EQ(f->txtkode->text(), "");
    EXPECT_EQ(pemilih(), nullptr);

    pilih(f, "T-001");
    EXPECT_EQ(pemilih(), nullptr) << "the picker closes on a card shown";
    EXPECT_EQ(f->txtkode->text(), "T-001");
    EXPECT_EQ(f->txtnama->text(), "Siti Aminah");
    EXPECT_EQ(f->txtket->text(), "-");
    ASSERT_EQ(m->rowCount(), 6) << "three lines and three empty rows";
    QStringList kepala;
    for (int c = 0; c < m->columnCount(); ++c) kepala << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(kepala, QStringList({"Tanggal", "No. Trans", "Kode Sandi", "Debet", "Kredit", "Saldo", "Keterangan"}));
    // The line inserted last comes first, so row 0 is the withdrawal and row 2 the first deposit.
    EXPECT_EQ(sel(f, 0, 0), "03/03/2024");
    EXPECT_EQ(sel(f, 0, 1), "PN03240100003");
    EXPECT_EQ(sel(f, 0, 2), "PENARIKAN TUNAI");
    EXPECT_EQ(sel(f, 0, 3), "30.000,00");
    EXPECT_EQ(sel(f, 0, 4), "0,00");
    EXPECT_EQ(sel(f, 0, 5), "120.000,00");
    EXPECT_EQ(sel(f, 0, 6), "ket 3");
    EXPECT_EQ(sel(f, 2, 1), "PN03240100001");
    EXPECT_EQ(sel(f, 3, 1), "");
    // The tint alternates, starting with the second line. Row 3 would be tinted too if it held a
    // line, which is what makes the check on the empty row below meaningful.
    for (int c = 0; c < 7; ++c) {
        EXPECT_FALSE(berwarna(f, 0, c)) << c;
        EXPECT_TRUE(berwarna(f, 1, c)) << c;
        EXPECT_FALSE(berwarna(f, 2, c)) << c;
    }
    EXPECT_FALSE(berwarna(f, 3, 0)) << "empty rows are not lines";
    // Credits 100000 + 50000, then debits 30000, then their difference 120000.
    EXPECT_EQ(f->thutang->text(), "150.000,00");
    EXPECT_EQ(f->tbayar->text(), "30.000,00");
    EXPECT_EQ(f->shutang->text(), "120.000,00");
    EXPECT_EQ(f->focusWidget(), f->Command6);

    // Clearing brings back the heading shown before any pick, and the totals read a plain "0", not
    // "0,00".
    f->Command5->click();
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "No. Transaksi");
    for (QLineEdit* e : {f->thutang, f->tbayar, f->shutang}) EXPECT_EQ(e->text(), "0");
    EXPECT_EQ(f->txtkode->text(), "");
    EXPECT_EQ(f->focusWidget(), f->txtkode);
    f->close();
}

TEST_F(BhutangKartuTest, AnAccountWithoutLinesKeepsThePickerOpen) {
    bhutang* f = buka_kartu();
    pilih(f, "T-001");
    // The helper finds T-002 in the picker, so the account exists; it is refused only for having
    // no lines.
    pilih(f, "T-002");
    EXPECT_EQ(prompter_.lastText(), "Belum ada transaksi!");
    EXPECT_EQ(prompter_.last().title, "PESAN");
    ASSERT_NE(pemilih(), nullptr);
    EXPECT_EQ(f->txtkode->text(), "T-001") << "the card shown stays";
    EXPECT_EQ(f->flexgrid->model()->rowCount(), 6);
    f->close();
}

TEST_F(BhutangKartuTest, TheSpaceBarRevealsTheRecomputeWhichRestoresTheChain) {
    // Spoils the middle line's balance and the account's stored savings, so the recompute has to
    // rebuild both: 100000 + 50000 = 150000 for the line, and the final 120000 for the account.
    conn().execute("UPDATE hutang SET sisa = 1 WHERE nomor = 'PN03240100002'");
    conn().execute("UPDATE pemasok SET tabungan = 7 WHERE kode = 'T-001'");
    bhutang* f = buka_kartu();
    QTest::keyClick(f->shutang, Qt::Key_Space);
    EXPECT_TRUE(f->cmdhitula->isVisibleTo(f)) << "even before a pick";
    EXPECT_FALSE(f->cmdhitula->isEnabled()) << "but there is no card to recompute";
    EXPECT_EQ(ui::teks_tombol(f->cmdhitula), " Hitung Ulang");

    pilih(f, "T-001");
    EXPECT_FALSE(f->cmdhitula->isVisibleTo(f)) << "hidden again by the pick";
    QTest::keyClick(f->shutang, Qt::Key_Space);
    ASSERT_TRUE(f->cmdhitula->isEnabled());
    f->cmdhitula->click();
    EXPECT_EQ(prompter_.lastText(),
              " hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu simpanan ini sudah benar !");
    EXPECT_EQ(conn().scalar("SELECT sisa FROM hutang WHERE nomor = 'PN03240100002'").toDouble(), 150000);
    EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), 120000);
    EXPECT_FALSE(f->cmdhitula->isVisibleTo(f));
    EXPECT_FALSE(f->Label22->isVisibleTo(f));
    EXPECT_EQ(f->flexgrid->model()->rowCount(), 0) << "the card is cleared";
    EXPECT_EQ(f->focusWidget(), f->Command5);

    // Refused under another workstation's lock: the labels stay on the line it stopped at.
    pilih(f, "T-001");
    QTest::keyClick(f->shutang, Qt::Key_Space);
    core::ambil_kunci_simpan(conn());
    f->cmdhitula->click();
    EXPECT_EQ(prompter_.lastText(), core::pesan_kunci_simpan());
    EXPECT_TRUE(f->Label21->isVisibleTo(f));
    // Unlike a finished recompute, a refused one leaves the card on screen.
    EXPECT_EQ(f->flexgrid->model()->rowCount(), 6);
    core::lepas_kunci_simpan(conn());
    f->close();
}

TEST_F(BhutangKartuTest, ThePrintFrameFromEitherMode) {
    bhutang* f = ui::forms().open_as<bhutang>("bhutang");
    EXPECT_FALSE(f->Command8->isEnabled());
    f->txtkodeh->setText("T-001");
    emit f->txtkodeh->returnPressed();
    ASSERT_TRUE(f->Command8->isEnabled());
    EXPECT_EQ(ui::teks_tombol(f->Command8), "Cetak Kartu ");
    f->Command8->click();
    ASSERT_TRUE(f->Frame7->isVisibleTo(f));
    EXPECT_EQ(f->TBaris->text(), "1");
    // The preselected "1" is replaced by the typing that follows; without the selection, "13"
    // would be added to it.
    EXPECT_EQ(f->TBaris->selectedText(), "1");
    EXPECT_EQ(f->focusWidget(), f->TBaris);
    QTest::keyClicks(f->TBaris, "13");
    QTest::keyClick(f->TBaris, Qt::Key_Return);
    EXPECT_EQ(f->focusWidget(), f->Command11);

    // On the fold: refused, the frame stays for another line.
    f->Command11->click();
    EXPECT_EQ(prompter_.lastText(), "Baris pencetakan tidak boleh terletak di antara 12 sampai 14");
    EXPECT_TRUE(f->Frame7->isVisibleTo(f));
    EXPECT_EQ(dicetak_, 0);

    // No: nothing marked, the frame goes.
    f->TBaris->setText("10");
    // The answer must be set before the click, because the question is asked while the click is
    // being handled.
    prompter_.answer(false);
    f->Command11->click();
    EXPECT_EQ(prompter_.lastText(), "Apakah semua data sudah tercetak dengan benar ?");
    // Starting at row 10 leaves 9 blank rows; two lines fill rows 10 and 11, the fold takes rows
    // 12 to 14, and the third line lands on row 15.
    EXPECT_EQ(dicetak_, 9 + 2 + 3 + 1) << "nine blank rows, two lines, the fold, one line";
    EXPECT_EQ(tanda(), "bbb");
    EXPECT_FALSE(f->Frame7->isVisibleTo(f));

    // Yes: marked, the frame stays for the next page; "Batal" closes it.
    f->Command8->click();
    prompter_.answer(true);
    f->Command11->click();
    EXPECT_EQ(tanda(), "sss");
    EXPECT_TRUE(f->Frame7->isVisibleTo(f));
    f->Command10->click();
    EXPECT_FALSE(f->Frame7->isVisibleTo(f));
    // Closing the frame returns focus by mode: Command4 here, Command5 in card mode below.
    EXPECT_EQ(f->focusWidget(), f->Command4);

    // The card mode prints the card's account.
    baris("PN03240100004", "2024-03-04", 1000, 0, 121000);
    f->Combo1->setCurrentIndex(f->Combo1->findText("Kartu simpanan"));
    emit f->Combo1->activated(f->Combo1->currentIndex());
    pilih(f, "T-001");
    f->Command6->click();
    ASSERT_TRUE(f->Frame7->isVisibleTo(f));
    prompter_.answer(true);
    f->Command11->click();
    EXPECT_EQ(tanda(), "ssss");
    f->Command10->click();
    EXPECT_EQ(f->focusWidget(), f->Command5);

    // A preview marks nothing.
    baris("PN03240100005", "2024-03-05", 1000, 0, 122000);
    conn().execute("UPDATE SetupKartu SET Langsung = 'n' WHERE kode = '1'");
    f->Command6->click();
    f->Command11->click();
    // The return value is the number of previews closed, so 1 shows that the print went to a
    // preview.
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_EQ(tanda(), "ssssb");
    EXPECT_TRUE(f->Frame7->isVisibleTo(f));
    f->close();
}

}  // namespace
}  // namespace bhutang_kartu_test
