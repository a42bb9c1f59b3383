// The loan product list and entry form on the sample database: the list, a
// product entered through the form and the account picker, an edit whose
// rename reaches the product's loans, refusals putting the focus back, and
// deletion.
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "loans/produkp.h"
#include "loans/produkp_form.h"
#include "support/fixture.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace produkp_form_test {
namespace {

// The forms are opened by name as the program opens them, and the helpers read the list or pick a
// row in it. Counts and codes below rest on the five loan products of the sample database.
class ProdukPFormTest : public test::SampleTest {
protected:
    loans::DProdukP* daftar() { return ui::forms().open_as<loans::DProdukP>("DProdukP"); }
    // This looks up the form that the list has opened instead of opening one, so a button that
    // failed to open it is noticed.
    loans::ProdukP* isian() { return qobject_cast<loans::ProdukP*>(ui::forms().existing("ProdukP")); }
    QStringList baris(loans::DProdukP* d) {
        QStringList out;
        for (int r = 0; r < d->model->jumlah(); ++r) {
            QStringList k;
            // Columns 1 to 5 are joined, leaving out column 0, so a whole row can be compared as
            // one text.
            for (int c = 1; c < 6; ++c) k << d->model->nilai(r, c).toString();
            out << k.join('|');
        }
        return out;
    }
    void pilih(loans::DProdukP* d, const QString& kode) {
        // The buttons work on the current row, so a test must pick one first. A code that is not
        // in the list leaves the previous row current.
        for (int r = 0; r < d->model->jumlah(); ++r)
            if (d->model->nilai(r, 1).toString() == kode) d->flexgrid->setCurrentIndex(d->model->index(r, 1));
    }
};

TEST_F(ProdukPFormTest, TheListShowsTheLoanProductsOnly) {
    auto* d = daftar();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Produk Pinjaman");
    // Expected amounts pass through the program's own formatter, so the check does not depend on
    // its separators.
    const auto f = [](double x) { return core::format_angka(x); };
    EXPECT_EQ(baris(d), QStringList({"PIN01|Pinjaman Flat|FLAT|" + f(10) + "|" + f(20000000),
                                     "PIN02|Pinjaman Efektif|EFEKTIF|" + f(0) + "|" + f(0),
                                     "PIN03|Pinjaman Anuitas|ANUITAS|" + f(0) + "|" + f(50000000),
                                     "PIN04|Rekening Koran|RC|" + f(0) + "|" + f(25000000),
                                     "PIN05|Pinjaman Tanpa Jasa|TANPA BUNGA|" + f(0) + "|" + f(5000000)}));
}

TEST_F(ProdukPFormTest, EnterEditAndDeleteThroughTheForms) {
    auto* d = daftar();
    d->Command3->click();
    auto* f = isian();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CmdUpdate->isHidden());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->pno->isReadOnly());
    EXPECT_EQ(f->pno->text(), "-");

    f->kode->setText("PIN06");
    f->nama->setText("Pinjaman Musiman");
    f->Option4->setChecked(true);
    f->Text1->setText("5");
    // The account and the plafond are both wrong at this point. The account is checked first, so
    // the plafond message appears only after an account has been picked.
    f->Text2->setText("1.2.3");
    // "-" is no account.
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Nomor Perkiraan tidak boleh kosong !");
    f->Command1->click();
    auto* picker = qobject_cast<ledger::Dperkiraan_sok*>(ui::forms().existing("Dperkiraan_sok"));
    ASSERT_NE(picker, nullptr);
    // The picker's fields are filled by hand and its choice made directly, which tests the way
    // back into the entry form and not the picker's search.
    picker->Text1->setText("01.1204");
    picker->Text2->setText("Piutang Pinjaman Anuitas");
    picker->pilih();
    EXPECT_EQ(f->pno->text(), "01.1204");
    EXPECT_EQ(f->pnama->text(), "Piutang Pinjaman Anuitas");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Batas Plafond harus berupa angka, tidak boleh minus !");
    // The window's own focus widget is asked for, which holds even when the window is not the
    // active one.
    EXPECT_EQ(f->focusWidget(), f->Text2);
    EXPECT_FALSE(loans::baca_produk_pinjaman(conn(), "PIN06"));

    // Earlier messages are dropped so that an empty record proves the save was silent.
    prompter_.clear();
    f->Text2->setText("7500000");
    f->cmdsimpan->click();
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->kode->text(), "") << "emptied for the next product";
    EXPECT_EQ(f->Text2->text(), "7500000") << "the plafond stays";
    EXPECT_TRUE(f->Option1->isChecked());
    const auto p = loans::baca_produk_pinjaman(conn(), "PIN06");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->jenis, "ANUITAS");
    EXPECT_DOUBLE_EQ(p->bunga, 5);
    EXPECT_DOUBLE_EQ(p->saldo, 7500000);
    // The open list shows the sixth product without being reopened.
    EXPECT_EQ(d->model->jumlah(), 6);

    // Edit by double-click: the sample flat loan follows the rename and method.
    f->close();
    pilih(d, "PIN01");
    // The signal is sent by hand with the row just picked, in place of a real double-click.
    emit d->flexgrid->doubleClicked(d->flexgrid->currentIndex());
    f = isian();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->cmdsimpan->isHidden());
    EXPECT_TRUE(f->kode->isReadOnly());
    EXPECT_EQ(f->nama->text(), "Pinjaman Flat");
    EXPECT_EQ(f->Text1->text(), "10");
    EXPECT_EQ(f->Text2->text(), "20000000");
    EXPECT_EQ(f->pnama->text(), "Piutang Pinjaman Flat");
    f->nama->setText("Pinjaman Reguler");
    f->Option3->setChecked(true);
    f->CmdUpdate->click();
    // Only the first 22 characters, up to the comma, are compared; what follows is left open.
    EXPECT_EQ(prompter_.lastText().left(22), "Proses Update selesai,");
    EXPECT_TRUE(f->isHidden()) << "an update closes the form";
    // Loans refer to their product by name, so the rename has to reach them, and Option3 turns the
    // method code into "mn".
    EXPECT_EQ(conn().scalar("SELECT perkiraan || ':' || keterangan FROM pelanggan WHERE kode = '01.0001'").toString(),
              "Pinjaman Reguler:mn");

    // Delete: refused while a loan uses it, after the question.
    pilih(d, "PIN01");
    // The answer is given before the click because the question is asked during it. Saying yes
    // leads to the refusal, as PIN01 still has a loan.
    prompter_.answer(true);
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.lastText(), "Produk tidak dapat dihapus, karena masih dipakai oleh data peminjam !");
    pilih(d, "PIN06");
    // The same product is tried with no and then with yes, so the deletion is shown to depend on
    // the answer.
    prompter_.answer(false);
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_TRUE(loans::baca_produk_pinjaman(conn(), "PIN06"));
    prompter_.answer(true);
    d->cmdhapus->click();
    EXPECT_FALSE(loans::baca_produk_pinjaman(conn(), "PIN06"));
    EXPECT_EQ(d->model->jumlah(), 5);
}

}  // namespace
}  // namespace produkp_form_test
