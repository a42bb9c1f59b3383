// The member entry form: its two modes, a save and its messages, the amount
// boxes, loading one member after another, and the update question.
#include "core/clock.h"
#include "core/setelan.h"
#include "members/isianggota_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace isianggota_test {
namespace {

using members::IsiAnggota;

// Drives the member entry form through its widgets and then reads the table anggota to see what
// was stored. A fresh form enters a new member; edit() turns the same form to an existing one, and
// an update is saved after a question answered through the prompter. The clock is fixed at 15
// March 2024, because the date boxes start from it and the stored dates are compared with it. The
// form is opened through the registry, which gives a null pointer to a user without the right.
class IsiAnggotaTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    }
    void TearDown() override {
        // Puts the real clock back, or later tests would go on living in March 2024.
        core::set_jam({});
        DbTest::TearDown();
    }
    IsiAnggota* buka() { return ui::forms().open_as<IsiAnggota>("IsiAnggota"); }
    // A column name cannot be bound as a parameter, so it is put into the text of the query; the
    // member number is bound.
    QVariant kolom(const QString& NoAng, const QString& k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM anggota WHERE NoAng = ?").arg(k), {NoAng});
    }
};

TEST_F(IsiAnggotaTest, ANewMemberFromTheFreshForm) {
    IsiAnggota* f = buka();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Isi Data Anggota");
    EXPECT_TRUE(f->Command5->isHidden());
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_TRUE(f->Command6->isHidden());
    EXPECT_TRUE(f->FrameStatus->isHidden());
    EXPECT_TRUE(f->FrameRiwayat->isHidden());
    EXPECT_EQ(f->Text13->text(), "-") << "no member saved yet";
    EXPECT_EQ(f->Text10->currentText(), "-") << "no active member: the combos keep \"-\"";
    EXPECT_EQ(f->Text4->text(), "-");
    EXPECT_EQ(f->Text5->toPlainText(), "-");
    EXPECT_EQ(f->Text3->text(), "0,00");
    EXPECT_EQ(f->Combo1->currentText(), "LAKI-LAKI");
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 15));

    // Amount boxes take digits, "-" and the marks only, and show the standard format once left.
    f->Text3->clear();
    // The letter is dropped as it is typed, which leaves 1.500. The decimals come only when the
    // box is left, and the signal on the next line stands for that.
    QTest::keyClicks(f->Text3, "1.5a00");
    EXPECT_EQ(f->Text3->text(), "1.500");
    emit f->Text3->editingFinished();
    EXPECT_EQ(f->Text3->text(), "1.500,00");

    // The blanks around the number are not stored: the queries below find the member as A-01.
    f->Text1->setText(" A-01 ");
    f->Text2->setText("Siti Aminah");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    // The dot in 1.500,00 divides the thousands and the comma the decimals, so 1500 is stored and
    // not 1.5.
    EXPECT_EQ(kolom("A-01", "BatasKredit").toDouble(), 1500.0);
    EXPECT_EQ(kolom("A-01", "tgl_registrasi").toString(), "2024-03-15");
    // The same entry cannot be saved twice; "Isi baru" empties the form and switches the button on
    // again.
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());

    prompter_.clear();
    f->Command3->click();  // "Isi baru"
    // Text13 shows the number saved last, here with a blank on each side.
    EXPECT_EQ(f->Text13->text(), " A-01 ");
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(f->Text10->currentText(), kolom("A-01", "sektor").toString()) << "the first sector in use";

    // The same number again, and an empty "Kewajiban Lain - 1 :".
    f->Text1->setText("a-01");
    f->Text2->setText("Lain");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Nomor tersebut sudah dipakai,\n     Cari Nomor yang lain! ");
    f->Text1->setText("A-02");
    f->Text12->clear();
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Proses penyimpanan gagal!");
    // Filling this box again leaves the empty Text4 as the only gap, which has a message of its
    // own.
    f->Text12->setText("0");
    f->Text4->clear();
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi ! ");
    // Only the first save went through; the three refused ones left no row.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM anggota").toInt(), 1);
}

TEST_F(IsiAnggotaTest, MemberBLoadedAfterMemberAKeepsNothingOfA) {
    test::Anggota(conn(), "A-01").nama("Ani").set("kota", "Solo").set("telp", "0271-1").simpan();
    // City and telephone are NULL, so anything shown in those boxes after A would be left over
    // from A.
    test::Anggota(conn(), "B-01").nama("Budi").set("kota", QVariant()).set("telp", QVariant()).simpan();
    // A has three loans and fills all three history places; B has one, so places two and three
    // must be emptied again.
    test::pinjaman(conn(), "P-1", "A-01", "2024-01-10", 3000000, "01.Lancar");
    test::pinjaman(conn(), "P-2", "A-01", "2023-06-10", 2000000, "03.Diragukan");
    test::pinjaman(conn(), "P-3", "A-01", "2022-06-10", 1000000, "04.Macet");
    test::pinjaman(conn(), "P-4", "B-01", "2021-02-03", 750000, "02.Kurang Lancar");

    IsiAnggota* f = buka();
    ASSERT_TRUE(f->edit("A-01"));
    EXPECT_EQ(f->windowTitle(), "Edit Data Anggota");
    EXPECT_TRUE(f->Text1->isReadOnly());
    EXPECT_TRUE(f->Command1->isHidden());
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_TRUE(f->Text13->isHidden());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Text6->text(), "Solo");
    // P-3 is in the third place, with its amount and its date.
    EXPECT_EQ(f->Text18->text(), "1.000.000,00");
    EXPECT_EQ(f->DTPicker4->date(), QDate(2022, 6, 10));

    ASSERT_TRUE(f->edit("B-01"));
    EXPECT_EQ(f->Text2->text(), "Budi");
    EXPECT_EQ(f->Text6->text(), "") << "B has no city: nothing of A's";
    EXPECT_EQ(f->Text16->text(), "750.000,00");
    EXPECT_EQ(f->DTPicker2->date(), QDate(2021, 2, 3));
    // The unused places go back to 0,00 and "-", and the date to the fixed today.
    EXPECT_EQ(f->Text17->text(), "0,00");
    EXPECT_EQ(f->Text23->text(), "-");
    EXPECT_EQ(f->DTPicker3->date(), QDate(2024, 3, 15));

    // No updates the member alone, without the savings and loan records.
    prompter_.answer(false);
    f->Command5->click();
    ASSERT_FALSE(prompter_.shown.empty());
    EXPECT_EQ(prompter_.shown.front().title, "Konfirmasi Update Data Anggota");
    EXPECT_EQ(prompter_.shown.front().text,
              "Apakah Anda ingin mengUPDATE data penabung dan peminjam juga..??\n"
              "Yes (Y) : TerUPDATE data Anggota, Penabung, dan Peminjam\n"
              "No (N) : TerUPDATE data Anggota Saja");
    EXPECT_EQ(prompter_.shown.size(), 1u) << "no success message";
    EXPECT_FALSE(f->isVisible()) << "the form closes";
    // The update also stores the loan history shown on the form: 750,000 from P-4 in the first
    // place, zero and "-" in the empty ones.
    EXPECT_EQ(kolom("B-01", "nilaipin1").toDouble(), 750000.0);
    EXPECT_EQ(kolom("B-01", "tglpin1").toString(), "2021-02-03");
    EXPECT_EQ(kolom("B-01", "nilaipin2").toDouble(), 0.0);
    EXPECT_EQ(kolom("B-01", "statuspin3").toString(), "-");
    EXPECT_EQ(kolom("B-01", "kota").toString(), "");
    EXPECT_EQ(kolom("B-01", "telp").toString(), "");
    EXPECT_EQ(kolom("A-01", "nilaipin1").toDouble(), 0.0) << "A's row untouched";
}

TEST_F(IsiAnggotaTest, DeactivatingAndTheUpperCasedSector) {
    test::Anggota(conn(), "A-01").simpan();
    IsiAnggota* f = buka();
    ASSERT_TRUE(f->edit("A-01"));
    // The form must still hold A-01 after this, since the update below is expected to change that
    // member.
    EXPECT_FALSE(f->edit("X-404")) << "an unknown number loads nothing";
    // Option2 makes the member inactive, stored as ta in status2.
    f->Option2->setChecked(true);
    f->Text10->setEditText("pasar klewer");
    QFocusEvent keluar(QEvent::FocusOut);
    // The sector turns to capitals when the box loses the focus. The event is sent directly, so
    // the test doesn't depend on which window is active.
    QApplication::sendEvent(f->Text10, &keluar);
    EXPECT_EQ(f->Text10->currentText(), "PASAR KLEWER");
    prompter_.answer(true);
    f->Command5->click();
    EXPECT_EQ(kolom("A-01", "status2").toString(), "ta");
    EXPECT_EQ(kolom("A-01", "sektor").toString(), "PASAR KLEWER");
}

TEST_F(IsiAnggotaTest, OnlyAUserWithRight64OpensTheForm) {
    QString flag(68, QLatin1Char('1'));
    // Position 63 is right 64, as the string counts from 0.
    flag[63] = QLatin1Char('0');
    masuk("02", "KASIR", flag);
    EXPECT_EQ(buka(), nullptr);
    flag[63] = QLatin1Char('1');
    // Right 12 is taken away and right 64 given back, so the form can only have opened on right
    // 64.
    flag[11] = QLatin1Char('0');  // the list's menu right alone does not guard the entry form
    masuk("02", "KASIR", flag);
    EXPECT_NE(buka(), nullptr);
}

}  // namespace
}  // namespace isianggota_test
