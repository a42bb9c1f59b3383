// The bank register and the bank picker: entry, the duplicate-code check,
// update, deletion, search and the bank handed to the caller.
#include "cashbank/bank_form.h"
#include "core/error.h"
#include "ledger/rujukan.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/jalankan.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace bank_test {
namespace {

using cashbank::DataBank;

class BankTest : public test::SampleTest {};

// Keeps the order of the rows, so a comparison checks the order of the list as well as its
// contents.
QStringList kode(const std::vector<DataBank>& rows) {
    QStringList out;
    for (const auto& b : rows) out << b.kode;
    return out;
}

// A database that fails under the bank list and the desk says so and leaves
// the program running, rather than ending it.
TEST_F(BankTest, AnUnreadableDatabaseIsToldAndTheProgramGoesOn) {
    // Makes the list's query fail while the form opens; the form must still come back, empty and
    // with the message shown.
    conn().exec("DROP TABLE bank");
    auto* daftar = ui::forms().open_as<cashbank::Bank>("Bank");
    ASSERT_NE(daftar, nullptr);
    EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);
    EXPECT_EQ(daftar->ListView1->topLevelItemCount(), 0);

    // The log is emptied after this so that the text checked next can only come from opening the
    // desk, not from the bank list before it.
    conn().exec("DROP TABLE tambahan2");
    prompter_.clear();
    ASSERT_NE(ui::forms().open("Tkas"), nullptr);
    EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);
}

TEST_F(BankTest, EntryUpdateAndDeleteThroughTheForms) {
    auto* daftar = ui::forms().open_as<cashbank::Bank>("Bank");
    ASSERT_NE(daftar, nullptr);
    EXPECT_EQ(daftar->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(daftar->txtalamat->text(), "Jl. Sudirman 12") << "the first bank's details";

    daftar->cmdisi->click();
    auto* isi = qobject_cast<cashbank::Isibank*>(ui::forms().existing("Isibank"));
    ASSERT_NE(isi, nullptr);
    EXPECT_TRUE(isi->cmdupdate->isHidden());
    // Lower case on purpose: the stored code is BRI01, and the entry must still count as used.
    isi->kode->setText("bri01");
    EXPECT_FALSE(isi->cekKode());
    EXPECT_EQ(prompter_.lastText(), "Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
    EXPECT_EQ(prompter_.last().title, "PESAN");
    // Saves with the used code still in the box, so the save itself has to refuse it, whatever
    // cekKode answered before.
    isi->cmdsimpan->click();
    EXPECT_EQ(daftar->ListView1->topLevelItemCount(), 2) << "a used code is not stored";

    isi->kode->setText("BNI01");
    isi->nama->setText("Bank BNI");
    isi->perkiraan->setText("01.1113");
    isi->deskripsi->setText("Bank BNI");
    isi->cmdsimpan->click();
    EXPECT_TRUE(isi->kode->text().isEmpty()) << "emptied for the next bank";
    EXPECT_EQ(daftar->ListView1->topLevelItemCount(), 3);
    // The new bank names account 01.1113, which is now enough for the ledger to refuse deleting
    // that account.
    EXPECT_EQ(ledger::cek_rujukan_akun(conn(), "01.1113"),
              "Akun perkiraan tidak dapat dihapus, karena dipakai oleh data bank");

    // Index 2 is the third row, the bank just added. It stands after BRI01 and MDR01 although its
    // code sorts before theirs.
    daftar->ListView1->setCurrentItem(daftar->ListView1->topLevelItem(2));
    daftar->cmdkoreksi->click();
    // Koreksi reuses the entry window already open, so `isi` is still the right pointer. The code
    // is locked because the update finds its bank by it.
    EXPECT_TRUE(isi->kode->isReadOnly());
    EXPECT_TRUE(isi->cmdsimpan->isHidden());
    EXPECT_EQ(isi->nama->text(), "Bank BNI");
    isi->no_rek->setText("777");
    isi->cmdupdate->click();
    EXPECT_EQ(cashbank::baca_bank(conn(), "BNI01")->no_rek, "777");

    // Chosen again so that the deletion does not depend on the update having kept the selection.
    daftar->ListView1->setCurrentItem(daftar->ListView1->topLevelItem(2));
    // The queued No is used up by the first click and must leave three banks; the Yes queued
    // afterwards lets the second click delete one.
    prompter_.answer(false);
    daftar->cmdhapus->click();
    EXPECT_EQ(cashbank::daftar_bank(conn()).size(), 3u);
    prompter_.answer(true);
    daftar->cmdhapus->click();
    EXPECT_EQ(prompter_.lastText(), "Anda yakin ingin menghapus data ini?");
    EXPECT_EQ(kode(cashbank::daftar_bank(conn())), QStringList({"BRI01", "MDR01"}));

    // An unknown code has to be reported, not pass as an update that changed no row.
    EXPECT_THROW(cashbank::ubah_bank(conn(), {"XXX"}), core::UserError);
}

TEST_F(BankTest, PickerSearchesAndHandsOverTheChosenBank) {
    // The flag picks the field searched: "mandiri" is not part of the code MDR01, so true looks
    // beyond the code, while false matches "01" in both codes.
    EXPECT_EQ(kode(cashbank::cari_bank(conn(), "mandiri", true)), QStringList{"MDR01"});
    EXPECT_EQ(kode(cashbank::cari_bank(conn(), "01", false)), QStringList({"BRI01", "MDR01"}));
    // One search rule everywhere: "%" lists every bank, "_" stands for one character.
    EXPECT_EQ(kode(cashbank::cari_bank(conn(), "%", false)), kode(cashbank::daftar_bank(conn())));
    // "m", one character, "r" fits MDR in either case; BRI01 has no M.
    EXPECT_EQ(kode(cashbank::cari_bank(conn(), "m_r", false)), QStringList{"MDR01"});

    std::vector<DataBank> dipilih;
    auto* p = cashbank::Dbank::buka([&](const DataBank& b) { dipilih.push_back(b); });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Pilih Bank");
    EXPECT_FALSE(p->Command6->isEnabled());
    EXPECT_TRUE(p->Option1->isChecked());
    // The slash is a shortcut: it moves the choice from Option1 to Option2 and is swallowed, so
    // the search box stays empty.
    QKeyEvent garis(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, "/");
    QCoreApplication::sendEvent(p->Text6, &garis);
    EXPECT_TRUE(p->Option2->isChecked());
    EXPECT_TRUE(p->Text6->text().isEmpty());
    p->Text6->setText("tidak ada");
    EXPECT_TRUE(p->Command6->isEnabled());
    p->Command6->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(p->ListView1->topLevelItemCount(), 2) << "the list stays";
    p->Text6->setText("Mandiri");
    // Enter must run the same search as Command6.
    emit p->Text6->returnPressed();
    ASSERT_EQ(p->ListView1->topLevelItemCount(), 1);
    // The first bank found is handed over, never one the search left out.
    EXPECT_EQ(p->Text1->text(), "MDR01");
    p->cmdpilih->click();
    // A size of one also shows that the callback ran once, and not already when the search filled
    // the boxes.
    ASSERT_EQ(dipilih.size(), 1u);
    EXPECT_EQ(dipilih[0].kode, "MDR01");
    EXPECT_EQ(dipilih[0].perkiraan, "01.1112");
    EXPECT_EQ(dipilih[0].no_rek, "131-00-1234567-8");
}

}  // namespace
}  // namespace bank_test
