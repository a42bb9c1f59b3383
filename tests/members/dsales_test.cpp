// The account officers: the save and its set-up step, the register with its
// entry form and delete, the two pick modes for any user, and the set-up's end.
#include "core/error.h"
#include "core/session.h"
#include "members/dsales_form.h"
#include "members/salesman.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/papan_ketik.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace dsales_test {
namespace {

using members::DataSales;
using members::Dsales;
using members::ModeSales;

// Tests the account officers through simpan_sales and baca_sales and through the window Dsales,
// which serves as register, picker and set-up step depending on its mode. Three officers are
// seeded out of order, so a list by code reads AV01, AV02, TOKO, and the tests pick rows by that
// position. Two pieces of shared state matter: the table ceksetup, where a save marks the salesman
// step with s, and the session flag Check2, which is on while the set-up runs. The register and
// the pickers are kept under separate names in the form registry.
class SalesTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        members::simpan_sales(conn(), {"AV02", "Rina", "Jl. Adi Sucipto", "-", "-"});
        members::simpan_sales(conn(), {"AV01", "Hendra", "Jl. Slamet Riyadi", "0271", "-"});
        members::simpan_sales(conn(), {"TOKO", "Toko Koperasi", "-", "-", "-"});
        // Seeding the officers has already marked the salesman step; putting every step back to b
        // lets a test see its own marks.
        conn().execute("UPDATE ceksetup SET Status = 'b'");
    }
    QString status(const QString& nama) {
        return conn().scalar("SELECT Status FROM ceksetup WHERE nama = ?", {nama}).toString();
    }
    int jumlah() { return conn().scalar("SELECT COUNT(*) FROM salesman").toInt(); }
    // The event type can be chosen because the list takes Enter on the press but follows an arrow
    // key on its release.
    static void tekan(QWidget* w, int key, QEvent::Type t = QEvent::KeyPress) {
        QKeyEvent e(t, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // Setting the current item does not send itemClicked, so the signal is emitted as a real click
    // would do.
    static void pilih_baris(Dsales* d, int i) {
        d->ListView1->setCurrentItem(d->ListView1->topLevelItem(i));
        emit d->ListView1->itemClicked(d->ListView1->topLevelItem(i), 0);
    }
};

TEST_F(SalesTest, SaveKeepsBlanksMarksTheStepAndRefusesAnEmptyOrUsedCode) {
    // The blanks before, inside and after the code are part of it; the query below finds the row
    // only with all of them.
    members::simpan_sales(conn(), {" AV 9 ", "Rina", "-", "-", "-"});
    EXPECT_EQ(status("salesman"), "s") << "marked on every save, set-up or not";
    EXPECT_EQ(status("pelanggan"), "b");
    EXPECT_EQ(conn().scalar("SELECT namas FROM salesman WHERE kodes = ' AV 9 '").toString(), "Rina")
        << "stored as typed; a second officer of the same name is accepted";

    conn().execute("UPDATE ceksetup SET Status = 'b'");
    // An empty code, and the used AV01 in both spellings: codes are compared without case, and all
    // three get the same message.
    for (const QString kode : {"", "av01", "AV01"}) {
        try {
            members::simpan_sales(conn(), {kode, "X", "-", "-", "-"});
            // Only reached when the save wrongly goes through, which would otherwise leave no
            // trace.
            ADD_FAILURE() << "accepted " << kode.toStdString();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), "Masih ada data yang belum diisi!");
            EXPECT_EQ(e.title(), "Pesan");
        }
    }
    // The three seeded officers and " AV 9 "; none of the refused saves added a row.
    EXPECT_EQ(jumlah(), 4);
    EXPECT_EQ(status("salesman"), "b") << "a refused save marks nothing";
    // Stops the test if nothing was found, since the next line reads through the result.
    ASSERT_TRUE(members::baca_sales(conn(), "toko"));
    EXPECT_EQ(members::baca_sales(conn(), "toko")->nama, "Toko Koperasi");
}

TEST_F(SalesTest, TheRegisterEntersWarnsOfAUsedCodeAndDeletesOneOfficer) {
    Dsales* d = Dsales::buka(ModeSales::Daftar);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Daftar Avalis");
    EXPECT_FALSE(d->Command3->isHidden());
    EXPECT_FALSE(d->cmdhapus->isHidden());
    EXPECT_TRUE(d->Command1->isHidden() && d->Command4->isHidden() && d->Command5->isHidden());
    ASSERT_EQ(d->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(d->ListView1->topLevelItem(0)->text(0), "AV01") << "by code";
    EXPECT_EQ(d->Text1->text(), "AV01");

    // Opening the entry form hides the register; closing the form brings it back.
    d->Command3->click();
    EXPECT_TRUE(d->isHidden());
    auto* isi = qobject_cast<members::Isisales*>(ui::forms().existing("Isisales"));
    ASSERT_NE(isi, nullptr);
    EXPECT_EQ(isi->windowTitle(), "Data Avalis");
    EXPECT_EQ(isi->txtfax->text(), "-");
    // AV02 exists, so the check warns and returns false, whatever the case typed.
    isi->txtkode->setText("av02");
    EXPECT_FALSE(isi->cekKode());
    EXPECT_EQ(prompter_.lastText(), "Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
    EXPECT_EQ(prompter_.last().title, "PESAN");
    isi->txtnama->setText("Dua");
    // The name is filled in, so what stops this save is the used code alone.
    isi->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Masih ada data yang belum diisi!");
    EXPECT_EQ(isi->txtnama->text(), "Dua") << "the fields keep what was typed";

    isi->txtkode->setText("AV03");
    isi->Command1->click();
    EXPECT_EQ(jumlah(), 4);
    // After a save all fields are empty, even the fax box that began with "-".
    EXPECT_TRUE(isi->txtkode->text().isEmpty() && isi->txtnama->text().isEmpty() && isi->txtfax->text().isEmpty());
    // The new officer is in the register's list already, while the register is still hidden.
    EXPECT_EQ(d->ListView1->topLevelItemCount(), 4);
    isi->Command2->click();
    EXPECT_FALSE(d->isHidden());

    // The order is now AV01, AV02, AV03, TOKO, so index 2 is the new officer.
    pilih_baris(d, 2);  // AV03
    // No first, to show that declining deletes nothing; then the same officer again with Yes.
    prompter_.answer(false);
    d->cmdhapus->click();
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_EQ(jumlah(), 4);
    pilih_baris(d, 2);
    prompter_.answer(true);
    d->cmdhapus->click();
    EXPECT_EQ(jumlah(), 3);
    EXPECT_FALSE(members::baca_sales(conn(), "AV03"));
    // Enter in the register picks nothing and hides nothing.
    tekan(d->ListView1, Qt::Key_Return);
    EXPECT_FALSE(d->isHidden());
}

TEST_F(SalesTest, AnyUserPicksButOnlyRight15OpensTheRegister) {
    QString flag(68, QLatin1Char('1'));
    // Right 15 is position 14, as the string counts from 0.
    flag[14] = QLatin1Char('0');
    masuk("02", "KASIR", flag);
    // Without the right there is no window at all, not one with its buttons switched off.
    EXPECT_EQ(Dsales::buka(ModeSales::Daftar), nullptr);
    EXPECT_EQ(ui::forms().existing("Dsales"), nullptr);

    std::vector<DataSales> dapat;
    const auto cb = [&](const DataSales& s) { dapat.push_back(s); };
    // The same user without right 15 may still pick, but gets neither the delete button nor the
    // entry button.
    Dsales* d = Dsales::buka(ModeSales::PilihPenabung, cb);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->cmdhapus->isHidden());
    EXPECT_TRUE(d->Command3->isHidden());
    EXPECT_TRUE(d->Command1->isHidden());
    EXPECT_FALSE(d->Command4->isHidden());
    pilih_baris(d, 1);
    d->Command4->click();
    ASSERT_EQ(dapat.size(), 1u);
    EXPECT_EQ(dapat[0].kode, "AV02");
    EXPECT_EQ(dapat[0].nama, "Rina");
    EXPECT_TRUE(d->isHidden()) << "a pick hides the picker";
    EXPECT_EQ(ui::forms().existing("DsalesPilih"), d) << "and keeps it";

    // The loan form's mode: Down moves the highlight and Enter picks; a
    // double-click picks as well.
    d = Dsales::buka(ModeSales::PilihPinjaman, cb);
    EXPECT_FALSE(d->Command1->isHidden());
    EXPECT_TRUE(d->Command4->isHidden());
    // The test sets the new row itself, and the release of Down makes the window take it over.
    // Enter must then hand over TOKO, the third row, and not the first.
    d->ListView1->setCurrentItem(d->ListView1->topLevelItem(2));
    tekan(d->ListView1, Qt::Key_Down, QEvent::KeyRelease);
    tekan(d->ListView1, Qt::Key_Return);
    ASSERT_EQ(dapat.size(), 2u);
    EXPECT_EQ(dapat[1].kode, "TOKO");
    d = Dsales::buka(ModeSales::PilihPinjaman, cb);
    // The double-click names its own item, so no row needs to be selected first.
    emit d->ListView1->itemDoubleClicked(d->ListView1->topLevelItem(0), 0);
    ASSERT_EQ(dapat.size(), 3u);
    EXPECT_EQ(dapat[2].kode, "AV01") << "the list starts at the first officer again";
}

TEST_F(SalesTest, AnEmptyListHandsOverNothing) {
    conn().execute("DELETE FROM salesman");
    bool dipanggil = false;
    Dsales* d = Dsales::buka(ModeSales::PilihPinjaman, [&](const DataSales&) { dipanggil = true; });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ListView1->topLevelItemCount(), 0);
    d->Command1->click();
    EXPECT_FALSE(dipanggil);
    // The picker hides only after a real pick, so with an empty list it stays in view.
    EXPECT_FALSE(d->isHidden());
}

TEST_F(SalesTest, ClosingTheRegisterDuringTheSetUpEndsItAndOutsideItChangesNothing) {
    core::sesi().Check2 = true;
    Dsales* d = Dsales::buka(ModeSales::Setup);
    ASSERT_NE(d, nullptr);
    // During the set-up the delete button and Command2 are off, while Command3 for a new officer
    // stays in view.
    EXPECT_FALSE(d->cmdhapus->isEnabled());
    EXPECT_FALSE(d->Command2->isEnabled());
    EXPECT_FALSE(d->Command3->isHidden());
    // Closing the register ends the set-up: Check2 goes off and all six steps are marked s.
    d->close();
    EXPECT_FALSE(core::sesi().Check2);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM ceksetup WHERE Status = 's'").toInt(), 6);

    // Clears the marks, so that any step marked from here on comes from one of the next two
    // windows.
    conn().execute("UPDATE ceksetup SET Status = 'b'");
    Dsales::buka(ModeSales::Daftar)->close();
    // The flag is switched on again to show that closing a picker doesn't end a set-up that is
    // still running.
    core::sesi().Check2 = true;
    Dsales::buka(ModeSales::PilihPenabung, {})->close();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM ceksetup WHERE Status = 's'").toInt(), 0)
        << "neither the register outside the set-up nor the picker ends it";
    EXPECT_TRUE(core::sesi().Check2);
}

TEST_F(SalesTest, TheFirstOfficerSavedDuringTheSetUpLetsItGoOnToTheLoanRegister) {
    // A stand-in for the loan register, with its continue button and a list button.
    ui::forms().add("Dpelanggan", [] {
        // The window has no parent; the buttons belong to it and go when it does.
        auto* w = new QWidget;
        (new QPushButton("Lanjut..", w))->setObjectName("Command5");
        // Starts hidden, so the check further down proves that the set-up made it visible.
        w->findChild<QPushButton*>("Command5")->hide();
        new QPushButton("Hapus", w);
        return w;
    });
    core::sesi().Check2 = true;
    Dsales* d = Dsales::buka(ModeSales::Setup);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Command5->isHidden());
    // Three officers are in the table already, yet the button is off: their step was put back to
    // b, and officers merely being there don't open the way.
    EXPECT_FALSE(d->Command5->isEnabled()) << "not before an officer is saved";
    d->Command3->click();
    auto* isi = qobject_cast<members::Isisales*>(ui::forms().existing("Isisales"));
    ASSERT_NE(isi, nullptr);
    isi->txtkode->setText("AV09");
    isi->txtnama->setText("Baru");
    isi->Command1->click();
    EXPECT_EQ(status("salesman"), "s");
    // The save marked the step and released the button in the open register, without reopening it.
    EXPECT_TRUE(d->Command5->isEnabled());
    isi->Command2->click();
    d->Command5->click();
    QWidget* p = ui::forms().existing("Dpelanggan");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->findChild<QPushButton*>("Command5")->isHidden());
    // The list button has no object name and is found by its caption; nothing may be deleted there
    // during the set-up.
    for (auto* b : p->findChildren<QPushButton*>())
        if (ui::teks_tombol(b) == "Hapus") {
            EXPECT_FALSE(b->isEnabled());
        }
    EXPECT_TRUE(d->isHidden());
    EXPECT_TRUE(core::sesi().Check2) << "handing over goes on with the set-up";
    // Only the salesman step is done; opening the loan register does not complete its own.
    EXPECT_EQ(status("pelanggan"), "b");
    // The registry outlives the test, so the window added above must not stay in it for others.
    ui::forms().remove("Dpelanggan");
}

}  // namespace
}  // namespace dsales_test
