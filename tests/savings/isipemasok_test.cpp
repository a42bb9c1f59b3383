// The saver entry form and the due time deposits window: the kinds and what
// they show, a save and its refusals with the focus they leave, "Baru", edit
// mode with the product question, the print, the hidden recompute, and the
// due list with its search and roll-over.
#include "core/clock.h"
#include "core/setelan.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "savings/dpemasok3_form.h"
#include "savings/djt_form.h"
#include "savings/isipemasok_form.h"
#include "support/fixture.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>

namespace isipemasok_test {
namespace {

using savings::IsiPemasok;

// Fixture on the sample data with a fixed clock. The forms are opened through the `ui::forms()`
// registry, so pickers and lists opened by other forms can be found there by name.
class IsiPemasokTest : public test::SampleTest {
protected:
    // Pinned to 15 March 2024, because the default registration date, the computed maturities and
    // the choice of due deposits are all checked against that day.
    void SetUp() override {
        SampleTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    }
    // The forms close first, while clock and database are still in place; the fixed clock is then
    // dropped so that it does not reach other tests.
    void TearDown() override {
        ui::forms().closeAll();
        core::set_jam({});
        SampleTest::TearDown();
    }
    IsiPemasok* buka() { return ui::forms().open_as<IsiPemasok>("IsiPemasok"); }
    // A column name cannot be bound as a parameter, so `k` is put into the SQL text and must be a
    // literal from the test. An account that does not exist gives an invalid value, which the
    // tests use to show that nothing was saved.
    QVariant kolom(const QString& kode, const QString& k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ?").arg(k), {kode});
    }
    static QStringList isi(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
};

TEST_F(IsiPemasokTest, TheKindsChangeLabelsFramesAndProducts) {
    IsiPemasok* f = buka();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Isi Data Penabung");
    // `isHidden` reports the widget's own state, whereas `isVisible` would also depend on the
    // window and frames around it.
    EXPECT_TRUE(f->CmdUpdate->isHidden());
    EXPECT_TRUE(f->Frame9->isHidden());
    EXPECT_TRUE(f->Check2->isHidden());
    EXPECT_TRUE(f->Command1->isHidden()) << "ISI TANGGAL JATUH TEMPO stays out of sight";
    EXPECT_TRUE(f->Text5->isHidden());
    EXPECT_EQ(f->Text4->text(), "-");
    EXPECT_EQ(f->txtbataskredit->text(), "0");
    EXPECT_TRUE(f->txtbataskredit->isReadOnly());
    EXPECT_EQ(f->txtfax->text(), "-");
    EXPECT_EQ(f->Text2->text(), "1");
    EXPECT_EQ(f->txtkodepos->currentText(), "GURU") << "the first sector of active accounts";
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 15));

    // The order ends with kind 0, the one the form starts on. Selecting the current index again
    // would emit no change signal, so every step here is a real change.
    const struct {
        int index;
        const char *produk, *saldo, *tanggal, *email;
        bool frame;
    } cases[] = {
        {1, "Deposito 12 Bulan", "Nilai Simp.", "Tgl. Realisasi", "Rek. Bunga", true},
        {2, "Simpanan Wajib", "Info Saldo", "Tgl. Reg.", "Lain - Lain", false},
        {3, "Tabungan Sukarela", "Info Saldo", "Tgl. Reg.", "Lain - Lain", false},
        {0, "Tabungan Sukarela", "Info Saldo", "Tgl. Reg.", "Lain - Lain", false},
    };
    for (const auto& c : cases) {
        f->Combo1->setCurrentIndex(c.index);
        EXPECT_EQ(f->Text1->currentText(), c.produk) << c.index;
        EXPECT_EQ(f->lblsaldo->text(), c.saldo);
        EXPECT_EQ(f->lbltanggal->text(), c.tanggal);
        EXPECT_EQ(f->lblemail->text(), c.email);
        EXPECT_EQ(!f->Frame2->isHidden(), c.frame);
        // Where the deposit frame shows, this field holds the interest account and is closed to
        // typing; the account picker fills it.
        EXPECT_EQ(f->txtemail->isReadOnly(), c.frame);
    }
    f->Combo1->setCurrentIndex(3);
    // Kind 3 is not tied to one sort of product: savings, time deposit and mandatory savings are
    // all on offer.
    EXPECT_EQ(isi(f->Text1), QStringList({"Tabungan Sukarela", "Deposito 12 Bulan", "Simpanan Wajib"}));

    f->Check1->setChecked(true);
    EXPECT_FALSE(f->Text5->isHidden());
    EXPECT_FALSE(f->lblsebesar->isHidden());
    EXPECT_TRUE(f->lblkolektif->isEnabled());
    f->Text5->clear();
    // Typed key by key so that the field's filter is at work: the letter is dropped, while digits,
    // dot and hyphen pass.
    QTest::keyClicks(f->Text5, "2a5.0-0");
    EXPECT_EQ(f->Text5->text(), "25.0-0");
    f->Check1->setChecked(false);
    EXPECT_TRUE(f->Text5->isHidden());
    EXPECT_FALSE(f->lblkolektif->isEnabled());
}

TEST_F(IsiPemasokTest, KeysOfTheSectorTheAddressTheTermAndTheButtons) {
    IsiPemasok* f = buka();
    // The sector is typed in small letters, and Enter leaves it in capitals.
    f->txtkodepos->setEditText("pasar");
    QTest::keyClick(f->txtkodepos, Qt::Key_Return);
    EXPECT_EQ(f->txtkodepos->currentText(), "PASAR");
    f->txtalamat->setPlainText("Jl. Mawar");
    // `setPlainText` leaves the cursor at the start; without this move Enter would break the line
    // before "Jl. Mawar".
    f->txtalamat->moveCursor(QTextCursor::End);
    QTest::keyClick(f->txtalamat, Qt::Key_Return);
    QTest::keyClicks(f->txtalamat, "RT 2");
    EXPECT_EQ(f->txtalamat->toPlainText(), "Jl. Mawar\nRT 2") << "the address takes Enter as typing";
    f->Text2->clear();
    // The term drops the letter but lets the comma through.
    QTest::keyClicks(f->Text2, "1x2,");
    EXPECT_EQ(f->Text2->text(), "12,");

    EXPECT_TRUE(f->cmdsimpan->styleSheet().contains("QPushButton:focus { background: rgb(255,128,128) }"));
    EXPECT_TRUE(f->cmdsimpan->styleSheet().contains("QPushButton { background: rgb(128,128,255) }"));
}

TEST_F(IsiPemasokTest, ThePickersFillTheForm) {
    IsiPemasok* f = buka();
    QTest::keyClick(f->txtkode, Qt::Key_Return);  // Enter in an empty number opens the member picker
    auto* anggota = qobject_cast<members::Danggota2*>(ui::forms().existing("Danggota2"));
    ASSERT_NE(anggota, nullptr);
    EXPECT_FALSE(anggota->cmdpilih2->isHidden());
    // Taken before the click, so the comparison does not depend on what the picker does once it
    // has handed over its choice.
    const members::PilihanAnggota a = anggota->pilihan();
    // An empty member would make the comparisons below prove nothing.
    ASSERT_FALSE(a.NoAng.isEmpty());
    anggota->cmdpilih2->click();
    EXPECT_EQ(f->txtnama->text(), a.nama);
    // Several fields hold something other than their names say: the member number goes to
    // `txtfax`, the identity number to `txtketerangan` and the sector to `txtkodepos`.
    EXPECT_EQ(f->txtfax->text(), a.NoAng);
    EXPECT_EQ(f->txtketerangan->text(), a.NoID);
    EXPECT_EQ(f->txtalamat->toPlainText(), a.alamat);
    EXPECT_EQ(f->txtkota->text(), a.kota);
    EXPECT_EQ(f->txtpropinsi->text(), a.propinsi);
    EXPECT_EQ(f->txttelepon->text(), a.telp);
    EXPECT_EQ(f->txtkodepos->currentText(), a.sektor);
    EXPECT_EQ(f->Combo5->currentText(), a.link);

    f->Command4->click();
    // The sales window is registered under "DsalesPilih" when it serves as a picker, and its mode
    // says who receives the choice.
    auto* sales = qobject_cast<members::Dsales*>(ui::forms().existing("DsalesPilih"));
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->mode(), members::ModeSales::PilihPenabung);
    ASSERT_FALSE(sales->Text2->text().isEmpty());
    sales->Command4->click();
    EXPECT_EQ(f->txtkontak->text(), sales->Text2->text());

    // The interest account belongs to time deposits, so the kind is set before its picker is
    // opened.
    f->Combo1->setCurrentIndex(1);
    f->Command1h->click();
    auto* rekening = qobject_cast<savings::DPemasok3*>(ui::forms().existing("DPemasok3"));
    ASSERT_NE(rekening, nullptr);
    EXPECT_EQ(rekening->pinjaman, "n");
    // Copied before the button is pressed, for the picker may be gone afterwards.
    const QString kode = rekening->Text1->text(), nama = rekening->Text2->text();
    ASSERT_FALSE(kode.isEmpty());
    rekening->Command6->click();
    EXPECT_EQ(f->txtemail->text(), kode);
    EXPECT_EQ(f->Text3->text(), nama);
}

TEST_F(IsiPemasokTest, ATimeDepositIsSavedOnlyWithItsInterestAccount) {
    IsiPemasok* f = buka();
    f->Combo1->setCurrentIndex(1);
    // The blanks are deliberate: the row is later found under "DP-0009", so the number is trimmed
    // on saving, while the field keeps what was typed.
    f->txtkode->setText(" DP-0009 ");
    f->txtnama->setText("Agus Wibowo");
    f->Text2->setText("6");
    f->Combo4->setCurrentIndex(1);
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Nomor rekening tujuan harus diisi ! ");
    // The refusal comes before any write, and the button stays enabled for a second try.
    EXPECT_FALSE(kolom("DP-0009", "kode").isValid());
    EXPECT_TRUE(f->cmdsimpan->isEnabled());

    // Read-only stops the user's typing but not `setText`, so the test can stand in for the
    // picker.
    f->txtemail->setText("01.0003");  // what the picker writes
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_EQ(kolom("DP-0009", "jenis").toString(), "d");
    EXPECT_EQ(kolom("DP-0009", "perpanjangan").toString(), "Manual");
    // Six months from the registration date of 15 March 2024.
    EXPECT_EQ(kolom("DP-0009", "jatuh_tempo").toString(), "2024-09-15");
    EXPECT_EQ(kolom("DP-0009", "email").toString(), "01.0003");
    EXPECT_EQ(kolom("DP-0009", "payroll").toString(), "2024-03-15");
    // A saved form cannot be saved twice; "Baru" enables the button again.
    EXPECT_FALSE(f->cmdsimpan->isEnabled());

    // "Cetak" of a time deposit without money prints nothing.
    prompter_.clear();
    f->Command2->click();
    EXPECT_TRUE(prompter_.shown.empty());

    f->Command3->click();  // "Baru"
    // "Baru" carries the last number over into `Text4` as it was typed, blanks included, and
    // empties the number field itself.
    EXPECT_EQ(f->Text4->text(), " DP-0009 ");
    EXPECT_TRUE(f->txtkode->text().isEmpty());
    // Back to "-" and not to empty, since an empty field counts as incomplete when saving.
    EXPECT_EQ(f->txtemail->text(), "-");
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_TRUE(f->Frame2->isHidden());
    EXPECT_TRUE(f->cmdsimpan->isEnabled());

    // The same number again, other case: refused, the number selected.
    f->txtkode->setText("dp-0009");
    // Differs from the stored "DP-0009" only in case and still counts as taken. The number is left
    // selected, so that typing replaces it.
    f->txtnama->setText("Lain");
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
    EXPECT_EQ(f->txtkode->selectedText(), "dp-0009");
    // An empty field.
    f->txtkode->setText("TS-0100");
    // The number before it is a free one, so the missing town alone causes the refusal.
    f->txtkota->clear();
    f->cmdsimpan->click();
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi ! ");
    EXPECT_FALSE(kolom("TS-0100", "kode").isValid());
}

TEST_F(IsiPemasokTest, EditModeUpdatesWithTheProductQuestionAndPrintsTheCertificate) {
    // The certificate and the refused deactivation below both need a balance, as "Cetak" of an
    // empty deposit prints nothing.
    conn().execute("UPDATE pemasok SET tabungan = 2500, batas_kredit = 2500 WHERE kode = '02.0001'");
    // A second deposit product, so that there is something to change to.
    conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) "
                   "VALUES ('DEP02', 'Deposito 6 Bulan', 'Deposito', 5, 0, '02.1102')");
    IsiPemasok* f = buka();
    ASSERT_TRUE(f->edit("02.0001"));
    EXPECT_EQ(f->windowTitle(), "Edit Data Penabung");
    EXPECT_TRUE(f->txtkode->isReadOnly());
    // Edit mode swaps the buttons: saving as new disappears and `CmdUpdate` takes its place, with
    // the number locked as the key of the row.
    EXPECT_TRUE(f->cmdsimpan->isHidden());
    EXPECT_FALSE(f->CmdUpdate->isHidden());
    EXPECT_FALSE(f->Check2->isHidden());
    EXPECT_FALSE(f->Frame9->isHidden());
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
    EXPECT_EQ(f->Text2->text(), "12");
    EXPECT_EQ(f->txtemail->text(), "01.0002");
    EXPECT_EQ(f->Text3->text(), "Budi Santoso");
    EXPECT_EQ(f->txtbataskredit->text(), "2.500,00");
    EXPECT_EQ(f->Text1->currentText(), "Deposito 12 Bulan");

    f->Command2->click();  // the certificate
    bool sertifikat = false;
    // The certificate is its own top-level window and is found by title. The loop runs over a copy
    // of the widget list, so closing one inside it does not disturb the iteration.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Sertifikat Simpanan Berjangka") {
            sertifikat = true;
            w->close();
        }
    EXPECT_TRUE(sertifikat);

    f->Text1->setCurrentText("Deposito 6 Bulan");
    f->txtalamat->setPlainText("Jl. Baru 1");
    // No refuses only the change of product; the new address is still written and the update
    // reports success.
    prompter_.answer(false);
    f->CmdUpdate->click();
    ASSERT_GE(prompter_.shown.size(), 2u);
    // The success notice is the last message, so the question is the one before it. The size check
    // above keeps the index from going below zero.
    const auto& tanya = prompter_.shown[prompter_.shown.size() - 2];
    EXPECT_EQ(tanya.title, "Konfirmasi Perubahan Produk Penabung");
    EXPECT_TRUE(tanya.question);
    EXPECT_EQ(prompter_.lastText(), " Data Sudah berhasil di Update..");
    EXPECT_EQ(f->Text1->currentText(), "Deposito 12 Bulan") << "No puts the stored product back";
    EXPECT_EQ(kolom("02.0001", "produk").toString(), "Deposito 12 Bulan");
    EXPECT_EQ(kolom("02.0001", "alamat").toString(), "Jl. Baru 1");
    EXPECT_EQ(kolom("02.0001", "tabungan").toDouble(), 2500.0);
    // The button goes off after an update, so the account is loaded again before the next attempt.
    EXPECT_FALSE(f->CmdUpdate->isEnabled());

    // Inactive with money: refused.
    ASSERT_TRUE(f->edit("02.0001"));
    // Index 1 is inactive. With 2500 still on the account the update is refused and `status2`
    // stays 'a'.
    f->Combo3->setCurrentIndex(1);
    f->CmdUpdate->click();
    EXPECT_EQ(prompter_.lastText(), "Penabung masih memiliki saldo tabungan. Tidak bisa dinon-aktifkan !");
    EXPECT_EQ(kolom("02.0001", "status2").toString(), "a");
    EXPECT_FALSE(f->edit("X-404"));
}

TEST_F(IsiPemasokTest, APassiveAccountLoadsAsPasifAndTheCardPrints) {
    IsiPemasok* f = buka();
    ASSERT_TRUE(f->edit("01.0004"));
    // Passive is a kind of account, index 3 here, and is separate from the status in `Combo3`,
    // which still reads active.
    EXPECT_EQ(f->Combo1->currentIndex(), 3);
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    // The same button printed a certificate for a time deposit; for this kind it opens the card.
    f->Command2->click();
    bool kartu = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Kartu Simpanan") {
            kartu = true;
            w->close();
        }
    EXPECT_TRUE(kartu);
}

TEST_F(IsiPemasokTest, TheHiddenRecomputeSetsEveryMaturity) {
    // With the maturity emptied, the date checked below can only come from the recompute.
    conn().execute("UPDATE pemasok SET jatuh_tempo = NULL WHERE kode = '02.0002'");
    IsiPemasok* f = buka();
    // `click()` works on a hidden button as long as it is enabled, which is how this one can be
    // reached at all.
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Proses Selesai !");
    EXPECT_EQ(kolom("02.0002", "jatuh_tempo").toString(), "2023-09-30");
}

TEST_F(IsiPemasokTest, TheDueListSearchesAndRollsOver) {
    // On 15 March 2024 02.0001 (automatic, due 1 February) and 02.0002 (manual) are due.
    conn().execute("UPDATE pemasok SET tabungan = 5000000 WHERE jenis = 'd'");
    auto* d = ui::forms().open_as<savings::DJT>("DJT");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Daftar Simpanan Berjangka Jatuh Tempo");
    EXPECT_EQ(d->model->jumlah(), 2);
    EXPECT_EQ(d->model->nilai(0, 1).toString(), "02.0001");
    // The list shows the date as dd/MM/yyyy, while the table stores it as 2024-02-01.
    EXPECT_EQ(d->model->nilai(0, 3).toString(), "01/02/2024");
    EXPECT_TRUE(d->Option2->isChecked());
    // Searching needs a text; the button comes on once something is entered.
    EXPECT_FALSE(d->Command3->isEnabled());

    d->Text3->setText("agus");
    EXPECT_TRUE(d->Command3->isEnabled());
    d->Command3->click();
    EXPECT_EQ(d->model->jumlah(), 1);
    EXPECT_EQ(d->model->nilai(0, 1).toString(), "02.0002");
    d->Text3->setText("zzz");
    d->Command3->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(d->model->jumlah(), 1) << "the grid keeps its rows";

    // The search has left only 02.0002 in the grid, yet the roll-over below changes 02.0001: it
    // works on the automatic deposits that are due, not on the rows shown.
    prompter_.answer(false);
    d->Command1->click();
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(kolom("02.0001", "jatuh_tempo").toString(), "2024-02-01");
    prompter_.answer(true);
    d->Command1->click();
    // The new term starts on the old due date, not on the day of the click: registered 1 February
    // 2024 and, with a term of 12 months, due 1 February 2025.
    EXPECT_EQ(kolom("02.0001", "tgl_registrasi").toString(), "2024-02-01");
    EXPECT_EQ(kolom("02.0001", "jatuh_tempo").toString(), "2025-02-01");
    // After the roll-over 02.0001 is no longer due and has left the list.
    EXPECT_EQ(d->model->jumlah(), 1) << "the manual deposit stays listed";
    EXPECT_EQ(d->model->nilai(0, 1).toString(), "02.0002");
}

}  // namespace
}  // namespace isipemasok_test
