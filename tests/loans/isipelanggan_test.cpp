// The loan entry form: no product, no form; the product rule on the amount
// box and the split account; keys and pickers; a save through the form and
// "Baru"; edit mode as the list loads it; the update with the product
// question; the card; and the set-up's way on to the saver list.
#include "core/clock.h"
#include "core/setelan.h"
#include "loans/isipelanggan_form.h"
#include "loans/pemeliharaan_pinjaman_form.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "savings/dpemasok_form.h"
#include "savings/pratinjau.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace isipelanggan_test {
namespace {

using loans::Isipelanggan;

// Runs on the sample data, whose loans 01.0001 and 01.0002 supply the stored figures that the edit
// tests expect.
class IsipelangganTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        // A fixed clock makes the dates predictable: the form shows 15/03/2024 and a saved loan
        // stores 2024-03-15.
        core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    }
    // Previews and forms go first, while the fixture still stands: an open form may hold the
    // callback from baru(), which points at this test object. The empty time then keeps the fixed
    // date from reaching other tests.
    void TearDown() override {
        test::tutup_pratinjau();
        ui::forms().closeAll();
        core::set_jam({});
        SampleTest::TearDown();
    }
    Isipelanggan* baru() {
        return Isipelanggan::buka_baru([this] { ++disegarkan; });
    }
    // The column name is put into the SQL text because a name cannot be bound as a parameter; the
    // loan code is bound. The result is an invalid QVariant when there is no such loan, which the
    // save test uses to show that nothing was written.
    QVariant kolom(const QString& kode, const QString& k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pelanggan WHERE kode = ?").arg(k), {kode});
    }
    // Counts the calls of the callback handed to the form, by which the caller learns that its
    // list needs refreshing.
    int disegarkan = 0;
};

TEST_F(IsipelangganTest, WithoutALoanProductNothingOpens) {
    conn().execute("DELETE FROM pelanggan");
    conn().execute("DELETE FROM produk WHERE jenis IN ('FLAT', 'RC', 'EFEKTIF', 'ANUITAS', 'TANPA BUNGA')");
    EXPECT_EQ(baru(), nullptr);
    EXPECT_EQ(prompter_.lastText(), "Produk Pinjaman Belum Ada. Harus Diisi Dulu !");
    // A null return alone would not show that no half-built form stayed registered.
    EXPECT_EQ(ui::forms().existing("Isipelanggan"), nullptr);
}

TEST_F(IsipelangganTest, NewModeAndTheProductRule) {
    // Switched on before the form opens; the split account box is then expected for the flat
    // product alone.
    core::simpan_saklar(conn(), "split", true);
    Isipelanggan* f = baru();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Isi Data Peminjam");
    EXPECT_EQ(f->Label5->text(), "Isi data baru peminjam");
    EXPECT_TRUE(f->CmdUpdate->isHidden());
    EXPECT_TRUE(f->Frame11->isHidden());
    // Collateral needs a saved loan, so the button waits for the save.
    EXPECT_FALSE(f->CmdJaminan->isEnabled());
    EXPECT_EQ(f->Text3->text(), "-");
    EXPECT_EQ(f->kodes->text(), "001");
    EXPECT_EQ(f->namas->text(), "-");
    EXPECT_EQ(f->txttanggal->text(), "15/03/2024");
    EXPECT_TRUE(f->Check3->isChecked());
    EXPECT_EQ(f->Combo5->currentText(), "HONORER") << "the first occupation of active loans";
    EXPECT_EQ(f->Combo1->count(), 5);

    // EditFlat is off: flat, effective and annuity amounts wait for the
    // disbursement; revolving and no-interest amounts are typed. Only the
    // flat product carries a split share.
    const struct {
        const char* produk;
        bool terkunci, rekening;
        loans::Metode metode;
    } cases[] = {{"Rekening Koran", false, false, loans::Metode::RC},
                 {"Pinjaman Efektif", true, false, loans::Metode::Efektif},
                 {"Pinjaman Tanpa Jasa", false, false, loans::Metode::TanpaBunga},
                 {"Pinjaman Anuitas", true, false, loans::Metode::Anuitas},
                 {"Pinjaman Flat", true, true, loans::Metode::Flat}};
    for (const auto& c : cases) {
        // Filled again for each product, so that a "0" can only come from the change just made and
        // not from the locked product before. setText() also works on a read-only box, since
        // read-only stops typing alone.
        f->txtbataskredit->setText("1.000.000,00");
        f->Combo1->setCurrentText(c.produk);
        SCOPED_TRACE(c.produk);
        EXPECT_EQ(f->txtbataskredit->isReadOnly(), c.terkunci);
        EXPECT_EQ(f->txtbataskredit->text(), c.terkunci ? "0" : "1.000.000,00");
        // isHidden() reads the widget's own flag, so the result does not depend on whether its
        // parents are on screen.
        EXPECT_EQ(!f->Text7->isHidden(), c.rekening);
        EXPECT_EQ(f->metode(), c.metode);
    }

    // The second period is weekly: the unit beside the term and the matching option button must
    // both follow.
    f->Combo3->setCurrentIndex(1);
    EXPECT_EQ(f->lblwaktu->text(), "Minggu");
    EXPECT_TRUE(f->Option13->isChecked());
}

// The boxes filter keys, not text set by the program, so characters are sent as key events
// wherever the filter matters.
TEST_F(IsipelangganTest, KeysAndPickers) {
    Isipelanggan* f = baru();
    f->Combo1->setCurrentText("Rekening Koran");
    f->txtbataskredit->clear();
    QTest::keyClicks(f->txtbataskredit, "12a.5-0");
    // The letter is dropped; digits, the point and the minus sign pass.
    EXPECT_EQ(f->txtbataskredit->text(), "12.5-0");
    f->txtbataskredit->setText("2500000");
    // Typed at the end of 2500000, it makes 25,000,000, and the label shows the amount grouped
    // while the box is being edited.
    QTest::keyClicks(f->txtbataskredit, "0");
    EXPECT_EQ(f->lblbataskredit->text(), "25.000.000");
    f->Text1->clear();
    QTest::keyClicks(f->Text1, "1x.5");
    EXPECT_EQ(f->Text1->text(), "1.5");
    f->Text2->setText("10");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    // 25,000,000 x 1.5 % x 10.
    EXPECT_EQ(f->txtjasa->text(), "3.750.000,00");
    // A lone minus is not a number, so the interest cannot be computed.
    f->Text2->setText("-");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(prompter_.lastText(), " Ada Kesalahan Proses ");
    EXPECT_EQ(f->txtjasa->text(), "3.750.000,00") << "the previous result stays";

    f->txtkontak->setEditText("pasar");
    QTest::keyClick(f->txtkontak, Qt::Key_Return);
    EXPECT_EQ(f->txtkontak->currentText(), "PASAR");

    QTest::keyClick(f->txtkode, Qt::Key_Return);  // Enter in an empty code opens the member picker
    auto* anggota = qobject_cast<members::Danggota2*>(ui::forms().existing("Danggota2"));
    ASSERT_NE(anggota, nullptr);
    EXPECT_FALSE(anggota->cmdpilih->isHidden());
    // Copied before the click, so the comparison does not depend on what the picker holds after
    // the choice.
    const members::PilihanAnggota a = anggota->pilihan();
    anggota->cmdpilih->click();
    // The box names do not tell what they hold: the member number goes to `txtkota` and `NoID` to
    // `txtkodepos`.
    EXPECT_EQ(f->txtkota->text(), a.NoAng);
    EXPECT_EQ(f->txtnama->text(), a.nama);
    EXPECT_EQ(f->txtkontak->currentText(), a.sektor);
    EXPECT_EQ(f->txtalamat->toPlainText(), a.alamat);
    EXPECT_EQ(f->Combo5->currentText(), a.pekerjaan);
    EXPECT_EQ(f->txtkodepos->text(), a.NoID);
    EXPECT_EQ(f->txttelepon->text(), a.telp);
    EXPECT_EQ(f->Combo4->currentText(), a.link);

    f->cmdsales->click();
    // The guarantor picker is registered under its own name, "DsalesPilih", and has a mode for
    // loans.
    auto* sales = qobject_cast<members::Dsales*>(ui::forms().existing("DsalesPilih"));
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->mode(), members::ModeSales::PilihPinjaman);
    // With an empty row the comparisons below would pass without anything having been chosen.
    ASSERT_FALSE(sales->Text1->text().isEmpty());
    sales->Command1->click();
    // The picker's boxes are read after its button was clicked, so choosing must not delete the
    // picker at once.
    EXPECT_EQ(f->kodes->text(), sales->Text1->text());
    EXPECT_EQ(f->namas->text(), sales->Text2->text());

    // Red while it has the focus (the button Enter presses), blue otherwise.
    EXPECT_TRUE(f->cmdsimpan->styleSheet().contains("QPushButton:focus { background: rgb(255,128,128) }"));
    EXPECT_TRUE(f->cmdsimpan->styleSheet().contains("QPushButton { background: rgb(128,128,255) }"));
}

TEST_F(IsipelangganTest, ASaveThroughTheFormAndBaru) {
    Isipelanggan* f = baru();
    f->Combo1->setCurrentText("Rekening Koran");
    // The blanks around the code must be gone in the stored row, which is looked up below as
    // 01.0009.
    f->txtkode->setText(" 01.0009 ");
    f->txtnama->setText("Rina");
    f->txtbataskredit->setText("2.000.000,00");
    f->Text1->setText("2");
    // A term of 0 beside a valid rate is enough for the refusal.
    f->Text2->setText("0");
    f->kodes->setText("AV02");
    f->namas->setText("Rina Kusuma");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Suku bunga dan jangka waktu tidak boleh nol ! ");
    EXPECT_EQ(f->Text1->selectedText(), "2") << "the rate is selected for typing again";
    EXPECT_FALSE(kolom("01.0009", "kode").isValid());

    f->Text2->setText("6");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    // One refusal and one save have happened, and only the save may call the refresh.
    EXPECT_EQ(disegarkan, 1);
    // 2,000,000 x 2 % x 6.
    EXPECT_EQ(kolom("01.0009", "bungapenuh").toDouble(), 240000.0);
    EXPECT_EQ(kolom("01.0009", "kode_sales").toString(), "AV02");
    EXPECT_EQ(kolom("01.0009", "payroll").toString(), "2024-03-15");
    // Off after the save, so a second click cannot store the same loan again.
    EXPECT_FALSE(f->cmdsimpan->isEnabled());
    EXPECT_TRUE(f->CmdJaminan->isEnabled());

    f->txtkode->setText("01.0009");
    f->Command4->click();  // "Baru"
    // The code just left is kept in view here; the box showed "-" when the form was new.
    EXPECT_EQ(f->Text3->text(), "01.0009");
    EXPECT_TRUE(f->txtkode->text().isEmpty());
    EXPECT_EQ(f->txtfax->text(), "-");
    EXPECT_EQ(f->Text1->text(), "0");
    // The term restarts at 1 and the rate at 0.
    EXPECT_EQ(f->Text2->text(), "1");
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->kodes->text(), "AV02") << "the guarantor survives Baru";
    EXPECT_TRUE(f->cmdsimpan->isEnabled());
    EXPECT_FALSE(f->CmdJaminan->isEnabled());
}

TEST_F(IsipelangganTest, EditModeAsTheListLoadsIt) {
    EXPECT_EQ(Isipelanggan::buka_edit("TIDAK-ADA", {}), nullptr);
    EXPECT_EQ(ui::forms().existing("Isipelanggan"), nullptr) << "a row naming no loan opens nothing";

    // Makes the loan inactive and in the worst class shown, and gives `shu` three decimals so that
    // rounding to 1.234,57 can be seen.
    conn().execute("UPDATE pelanggan SET status3 = '04.Macet', status2 = 'ta', shu = 1234.567 WHERE kode = '01.0001'");
    // The switch decides just whether the amount and `shu` may be edited; every other expectation
    // must hold on both passes.
    for (const bool edit_flat : {false, true}) {
        core::simpan_saklar(conn(), "EditFlat", edit_flat);
        // The form of the pass before is closed, so the new value of the switch is met by a
        // freshly opened one.
        ui::forms().closeAll();
        Isipelanggan* f = Isipelanggan::buka_edit("01.0001", {});
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(edit_flat);
        EXPECT_EQ(f->windowTitle(), "Edit Data Peminjam");
        EXPECT_EQ(f->Frame1->title(), "Edit Data Peminjam");
        EXPECT_EQ(f->Label5->text(), "Ubah Data Peminjam");
        EXPECT_TRUE(f->cmdsimpan->isHidden());
        EXPECT_FALSE(f->CmdUpdate->isHidden());
        EXPECT_FALSE(f->Frame11->isHidden());
        EXPECT_FALSE(f->Command4->isEnabled());
        EXPECT_TRUE(f->txtkode->isReadOnly());
        EXPECT_EQ(f->txtbataskredit->isReadOnly(), !edit_flat);
        EXPECT_EQ(f->Txtshu->isReadOnly(), !edit_flat);
        EXPECT_EQ(f->txtbataskredit->text(), "5.000.000,00");
        EXPECT_EQ(f->Txtshu->text(), "1.234,57");
        EXPECT_EQ(f->Text4->text(), "900.000,00");
        EXPECT_EQ(f->Text1->text(), "1.5");
        EXPECT_EQ(f->Text2->text(), "12");
        EXPECT_EQ(f->txtke->text(), "1");
        EXPECT_EQ(f->Combo1->currentText(), "Pinjaman Flat");
        EXPECT_EQ(f->Combo2->currentText(), "TIDAK AKTIF");
        // The class is stored as "04.Macet" and shown without its number.
        EXPECT_EQ(f->Label13->text(), "Macet");
        EXPECT_EQ(f->Label11->property("warna").toString(), QColor(Qt::red).name());
        EXPECT_EQ(f->Option9->text(), "Macet");
        EXPECT_TRUE(f->Option9->isChecked());
        EXPECT_FALSE(f->Option6->isChecked());
        EXPECT_FALSE(f->Option9->isEnabled()) << "shown only";
        EXPECT_EQ(f->Text7->text(), "01.0001");
        EXPECT_EQ(f->kodes->text(), "AV01");
    }

    // A class with no colour shows its name on no colour, whatever the loan before showed.
    conn().execute("UPDATE pelanggan SET status3 = '02.Dalam Perhatian' WHERE kode = '01.0002'");
    // The form of the last pass, red and with `Option9` checked, is still open at this point, so
    // its colour and its choice must not carry over.
    Isipelanggan* f = Isipelanggan::buka_edit("01.0002", {});
    EXPECT_EQ(f->Label13->text(), "Dalam Perhatian");
    EXPECT_TRUE(f->Label11->property("warna").toString().isEmpty());
    // This class has no button of its own among the four, so none may be checked.
    for (QRadioButton* o : {f->Option6, f->Option7, f->Option8, f->Option9}) EXPECT_FALSE(o->isChecked()) << o->text().toStdString();
    EXPECT_EQ(QStringList({f->Option6->text(), f->Option7->text(), f->Option8->text()}),
              QStringList({"Lancar", "Krg Lancar", "Diragukan"}));
    EXPECT_TRUE(f->Text7->text().isEmpty()) << "no split account stored";
    EXPECT_EQ(f->Combo2->currentText(), "AKTIF");
}

TEST_F(IsipelangganTest, TheUpdateAsksAboutTheProductAndCloses) {
    Isipelanggan* f = Isipelanggan::buka_edit("01.0002", [this] { ++disegarkan; });
    ASSERT_NE(f, nullptr);
    // A QPointer turns null when the form is deleted, so the check after the update is valid
    // whether closing deletes the form or hides it.
    const QPointer<Isipelanggan> tutup(f);
    f->txtnama->setText("Budi S.");
    f->Combo1->setCurrentText("Pinjaman Flat");
    // Queued before the click, because the question is asked and answered during it.
    prompter_.answer(false);
    f->CmdUpdate->click();
    EXPECT_EQ(prompter_.shown.front().title, "Konfirmasi Perubahan Produk Pinjaman");
    // Answering no keeps the old product and its method, yet the rest of the update goes through:
    // the new name is stored.
    EXPECT_EQ(kolom("01.0002", "perkiraan").toString(), "Pinjaman Efektif");
    EXPECT_EQ(kolom("01.0002", "keterangan").toString(), "mn");
    // The full interest is still the effective one: 90,000 x 78 / 12 = 585,000.
    EXPECT_EQ(kolom("01.0002", "nama").toString(), "Budi S.");
    // 6,000,000 x 1.5 % x (12 + ... + 1) / 12.
    EXPECT_EQ(kolom("01.0002", "bungapenuh").toDouble(), 585000.0);
    EXPECT_EQ(disegarkan, 1);
    EXPECT_TRUE(!tutup || !tutup->isVisible()) << "a successful update closes the form";

    f = Isipelanggan::buka_edit("01.0002", {});
    // Beyond the term of 12, so the update must stop before it writes.
    f->txtke->setText("14");
    f->CmdUpdate->click();
    EXPECT_EQ(prompter_.lastText(), " Informasi - Angsuran Ke - Lebih besar dari jangka waktu  ");
    EXPECT_TRUE(f->isVisible()) << "a refused update keeps the form";
    EXPECT_EQ(kolom("01.0002", "ke").toDouble(), 0.0);
}

TEST_F(IsipelangganTest, TheCardAndItsRefusal) {
    Isipelanggan* f = baru();
    f->txtkode->setText("TIDAK-ADA");
    f->cmdcetak->click();
    EXPECT_EQ(prompter_.lastText(), " Peminjam dengan kode tersebut belum ada !");
    // Closing the previews also returns how many were open, so this one call both counts and
    // cleans up.
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    // The blanks are ignored when the loan is looked up.
    f->txtkode->setText(" 01.0001 ");
    // Without this the earlier refusal would still be in the list that must be empty below.
    prompter_.clear();
    f->cmdcetak->click();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(test::tutup_pratinjau(), 1);
}

// During set-up, borrowers are followed by savers: the borrower list gives way to the saver list,
// which opens with deleting and correcting switched off.
TEST_F(IsipelangganTest, LanjutGoesOnToTheSaverListInSetUpMode) {
    QWidget daftar;
    // Shown first, because a window that was not yet shown already counts as hidden and the last
    // check would prove nothing.
    daftar.show();
    loans::lanjut_setup_peminjam(&daftar);
    auto* d = qobject_cast<savings::DPemasok*>(ui::forms().existing("DPemasok"));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->cmdhapus->isEnabled());
    EXPECT_FALSE(d->cmdkoreksi->isEnabled());
    EXPECT_TRUE(daftar.isHidden());
}

}  // namespace
}  // namespace isipelanggan_test
