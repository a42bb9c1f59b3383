// The savings product list and entry form on the sample database: what the
// list shows, a product entered, edited (its accounts following) and deleted
// through the buttons, the labels by kind, and the account picker's hand-over.
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "savings/produk.h"
#include "savings/produk_form.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace produk_form_test {
namespace {

// Drives the product list and its entry form by clicking their buttons, with ui::forms() as the
// way to reach whatever window a click has opened. A test opens the list, selects a row by code,
// clicks, then fetches the entry form and reads its fields and the recorded prompts. What was
// saved is read back over conn(), so the screen and the table are checked against each other.
class ProdukFormTest : public test::SampleTest {
protected:
    savings::DPRODUK* daftar() { return ui::forms().open_as<savings::DPRODUK>("DPRODUK"); }
    // Looks the form up without opening it, so nullptr means that no click has opened one. The
    // check on the empty list relies on this.
    savings::PRODUK* isian() { return qobject_cast<savings::PRODUK*>(ui::forms().existing("PRODUK")); }
    // Joins columns 1 to 5 of a row with '|'. Column 0 is left out because the grid hides it.
    QStringList baris(savings::DPRODUK* d) {
        QStringList out;
        for (int r = 0; r < d->model->jumlah(); ++r) {
            QStringList k;
            for (int c = 1; c < 6; ++c) k << d->model->nilai(r, c).toString();
            out << k.join('|');
        }
        return out;
    }
    // An unknown code leaves the current row as it was, and the next click then acts on that row.
    void pilih(savings::DPRODUK* d, const QString& kode) {
        for (int r = 0; r < d->model->jumlah(); ++r)
            if (d->model->nilai(r, 1).toString() == kode) d->flexgrid->setCurrentIndex(d->model->index(r, 1));
    }
};

TEST_F(ProdukFormTest, TheListShowsTheSampleProductsByCode) {
    auto* d = daftar();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Produk Simpanan");
    EXPECT_TRUE(d->flexgrid->isColumnHidden(0));
    const QString lock = core::format_angka(25000);
    // Rows come sorted by code, and the last column shows the kind in display wording: the stored
    // "Deposito" appears as "Berjangka".
    EXPECT_EQ(baris(d), QStringList({"DEP01|Deposito 12 Bulan|6|" + core::format_angka(0) + "|Berjangka",
                                     "TAB01|Tabungan Sukarela|0.5|" + lock + "|Sukarela",
                                     "WJB01|Simpanan Wajib|" + core::format_angka(50000) + "|" +
                                         core::format_angka(0) + "|Wajib/Pokok"}));
}

TEST_F(ProdukFormTest, EnterANewProductThroughTheFormAndThePicker) {
    auto* d = daftar();
    d->Command3->click();
    auto* f = isian();
    ASSERT_NE(f, nullptr);
    // A new entry offers only the save button; editing swaps the two.
    EXPECT_TRUE(f->CmdUpdate->isHidden());
    EXPECT_TRUE(f->pno->isReadOnly());
    // "-" stands for no linked account. The box is read-only, so the clerk fills it through the
    // picker.
    EXPECT_EQ(f->pno->text(), "-");
    EXPECT_EQ(f->Text1->text(), "0");

    // Labels by kind.
    f->Option3->click();
    // Option3 is the mandatory kind: its figure is an amount in rupiah for each posting, not a
    // percentage, and it keeps no lock, so that box goes.
    EXPECT_EQ(f->Label3->text(), "Nilai Rp.");
    EXPECT_EQ(f->Label4->text(), "Per Posting");
    EXPECT_TRUE(f->Text2->isHidden());
    EXPECT_EQ(f->Label10->text(), QString(29, ' ') + "Data Perkiraan Wajib");
    f->Option2->click();
    EXPECT_EQ(f->Label4->text(), "% Per Tahun");
    f->Option1->click();
    EXPECT_EQ(f->Label3->text(), "Jasa");
    EXPECT_EQ(f->Label4->text(), "% Per Bulan");
    EXPECT_FALSE(f->Text2->isHidden());

    // A code already used is told as the code is left.
    f->kode->setText("tab01");
    // The sample holds "TAB01", so a refusal of "tab01" shows that the check ignores case.
    EXPECT_FALSE(f->cekKode());
    EXPECT_EQ(prompter_.lastText(), "Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
    f->kode->setText("TAB02");
    f->nama->setText("Tabungan Pelajar");
    f->Text1->setText("0.25");
    f->Text2->setText("10000");
    f->Command1->click();
    auto* picker = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    ASSERT_NE(picker, nullptr);
    // The picker's boxes are filled directly instead of choosing a row; pilih() then hands both
    // texts to the entry form.
    picker->Text1->setText("02.1101");
    picker->Text2->setText("Simpanan Sukarela");
    picker->pilih();
    EXPECT_EQ(f->pno->text(), "02.1101");
    EXPECT_EQ(f->pnama->text(), "Simpanan Sukarela");

    // Drops the duplicate-code message, so that an empty record afterwards means the save itself
    // showed nothing.
    prompter_.clear();
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->kode->text(), "") << "cleared for the next product";
    EXPECT_EQ(f->pno->text(), "-");
    const auto p = savings::baca_produk(conn(), "TAB02");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->jenis, "Tabungan");
    EXPECT_DOUBLE_EQ(p->bunga, 0.25);
    EXPECT_DOUBLE_EQ(p->saldo, 10000);
    EXPECT_EQ(p->link, "02.1101");
    EXPECT_EQ(d->model->jumlah(), 4) << "the list is refilled";

    // A zero rate is refused with the focus sent back to it, nothing stored.
    f->kode->setText("TAB03");
    f->nama->setText("Tabungan Lain");
    f->Text1->setText("0");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Suku bunga tidak boleh nol !");
    // Asks the form for its own focus child, which Qt keeps even when the window is not active.
    EXPECT_EQ(f->focusWidget(), f->Text1);
    EXPECT_FALSE(savings::baca_produk(conn(), "TAB03"));

    // 10 % a month is 120 % a year: asked first. No stores nothing and sends
    // the clerk back to the rate; Yes stores it.
    f->Text1->setText("10");
    // The zero-rate refusal left the focus on the rate. Moving it away first makes the later focus
    // check prove that the No sent it back.
    f->kode->setFocus();
    prompter_.answer(false);
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.last().question);
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(prompter_.lastText(),
              "Suku jasa 10 % per bulan (120 % per tahun) melebihi 100 % setahun, ingin dilanjutkan ?");
    EXPECT_EQ(f->focusWidget(), f->Text1);
    EXPECT_FALSE(savings::baca_produk(conn(), "TAB03"));
    prompter_.answer(true);
    // The No left the fields filled, so a second click is enough to save the same entry.
    f->cmdsimpan->click();
    ASSERT_TRUE(savings::baca_produk(conn(), "TAB03"));
    EXPECT_DOUBLE_EQ(savings::baca_produk(conn(), "TAB03")->bunga, 10);
}

TEST_F(ProdukFormTest, EditCarriesTheRenameToTheAccountsAndClosesTheForm) {
    // The account refers to its product by name, not by code, which is why a rename has to reach
    // it.
    test::Penabung(conn(), "S1").nama("A").jenis("t").produk("Tabungan Sukarela").status2("a").simpan();
    auto* d = daftar();
    pilih(d, "TAB01");
    d->cmdEdit->click();
    auto* f = isian();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->cmdsimpan->isHidden());
    // The code is the key by which the update finds the product, so it cannot be edited here.
    EXPECT_TRUE(f->kode->isReadOnly());
    EXPECT_EQ(f->kode->text(), "TAB01");
    EXPECT_EQ(f->Text1->text(), "0.5");
    EXPECT_EQ(f->Text2->text(), core::format_angka(25000));
    EXPECT_EQ(f->pno->text(), "02.1101");
    EXPECT_EQ(f->pnama->text(), "Simpanan Sukarela");
    EXPECT_TRUE(f->Option1->isChecked());

    f->nama->setText("Tabungan Utama");
    f->Option3->click();
    f->CmdUpdate->click();
    // Compares only the first 22 characters, up to and including the comma.
    EXPECT_EQ(prompter_.lastText().left(22), "Proses Update selesai,");
    // Reads both carried columns at once: the kind becomes 'w' and the name follows the rename.
    EXPECT_EQ(conn().scalar("SELECT jenis || ':' || produk FROM pemasok WHERE kode = 'S1'").toString(),
              "w:Tabungan Utama");
    EXPECT_EQ(savings::baca_produk(conn(), "TAB01")->jenis, "Wajib");
    EXPECT_TRUE(f->isHidden()) << "closed after the update";
    // The lock of 25000 is gone, because the product became a mandatory one and that kind keeps
    // none.
    EXPECT_TRUE(baris(d).contains("TAB01|Tabungan Utama|" + core::format_angka(0.5) + "|" + core::format_angka(0) +
                                  "|Wajib/Pokok"));
}

TEST_F(ProdukFormTest, HapusAsksThenRefusesAProductInUseAndDeletesAnUnusedOne) {
    conn().exec("DELETE FROM pemasok");  // the sample's accounts use every product
    test::Penabung(conn(), "S1").nama("A").jenis("t").produk("Tabungan Sukarela").status2("a").simpan();
    auto* d = daftar();
    pilih(d, "TAB01");
    prompter_.answer(false);
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(d->model->jumlah(), 3);
    // No answer is prepared this time and the deletion goes on to the usage check, so the earlier
    // No held for one question only.
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.lastText(), "Produk tidak dapat dihapus, karena masih dipakai oleh data penabung !");
    EXPECT_TRUE(savings::baca_produk(conn(), "TAB01"));

    for (const char* kode : {"DEP01", "TAB01", "WJB01"}) {
        // S1 still uses TAB01 while DEP01 is deleted. Its account goes just before TAB01's own
        // turn, or that deletion would be refused as above.
        if (QString(kode) == "TAB01") conn().exec("DELETE FROM pemasok");
        pilih(d, kode);
        d->cmdhapus->click();
    }
    EXPECT_EQ(d->model->jumlah(), 0);
    EXPECT_EQ(prompter_.lastText(), "Tidak ada data ! ");
    // Edit and Hapus on the empty list change nothing and ask nothing.
    prompter_.clear();
    d->cmdEdit->click();
    d->cmdhapus->click();
    EXPECT_TRUE(prompter_.shown.empty());
    // No entry form exists, so Edit did not open one without a selected row.
    EXPECT_EQ(isian(), nullptr);
}

TEST_F(ProdukFormTest, EnterMovesFromTheRateToTheLockToTheSaveButton) {
    daftar()->Command3->click();
    auto* f = isian();
    ASSERT_NE(f, nullptr);
    const auto enter = [](QWidget* w) {
        // sendEvent delivers the key before it returns, so the focus can be checked on the next
        // line without running the event loop.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    enter(f->Text1);
    EXPECT_EQ(f->focusWidget(), f->Text2);
    enter(f->Text2);
    EXPECT_EQ(f->focusWidget(), f->cmdsimpan);
    enter(f->Option2);
    EXPECT_EQ(f->focusWidget(), f->kode);
    // Without the lock row (Wajib) the rate goes straight to the save button.
    f->Option3->click();
    enter(f->Text1);
    EXPECT_EQ(f->focusWidget(), f->cmdsimpan);
}

}  // namespace
}  // namespace produk_form_test
