// The cooperative's identity form `perusahaan` and the board form `pengurus`.
#include "core/setup/pengurus_form.h"
#include "core/perusahaan.h"
#include "core/setup/perusahaan_form.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/jalankan.h"

#include <QLineEdit>
#include <QPushButton>

namespace cooperative_test {
namespace {

class Perusahaan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // The first-run checklist, as a new database brings it.
        if (!conn().engine().tableExists("ceksetup")) conn().exec("CREATE TABLE ceksetup (nama TEXT, Status TEXT)");
        conn().execute("DELETE FROM ceksetup");
        for (const char* step : {"perusahaan", "barang", "salesman", "pelanggan", "pemasok", "setup"})
            conn().execute("INSERT INTO ceksetup (nama, Status) VALUES (?, 'b')", {step});
        utama.setObjectName("MDIForm1");
        utama.setWindowTitle("Norvatesk Accounting");
        utama.show();
    }
    QString status(const char* step) {
        return conn().scalar("SELECT Status FROM ceksetup WHERE nama = ?", {step}).toString();
    }
    core::perusahaan* buka() { return ui::forms().open_as<core::perusahaan>("perusahaan"); }
    // Closes the form and lets it go, so the next open builds it afresh.
    void tutup(QWidget* f) {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget utama;  // stands for the main window
};

TEST_F(Perusahaan, SaveWithEmptyBadanHukumRenamesTheMainWindow) {
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Data Perusahaan");
    EXPECT_EQ(f->txtkode->text(), "001");
    EXPECT_FALSE(f->txtkode->isVisibleTo(f));
    f->txtnama->setText("KSP Maju Bersama");
    f->txtalamat->setText("Jl. Asia Afrika 1");
    f->txttelepon->setText("022-123");
    f->txtfax->setText("022-124");
    f->txtbh->setText("");
    f->Command1->click();

    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(utama.windowTitle(), "KSP Maju Bersama");
    const auto d = core::baca_perusahaan(conn());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nama, "KSP Maju Bersama");
    EXPECT_EQ(d->telepon, "022-123");
    EXPECT_EQ(d->email, "");
    EXPECT_EQ(status("perusahaan"), "s");
    EXPECT_EQ(status("barang"), "b");
}

// The main window's title: the first row's name, even an empty one; nothing
// when the name is NULL or there is no row, so the design caption stays.
TEST_F(Perusahaan, TheTitleNameIsNothingWhenNullOrNoRow) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    EXPECT_EQ(core::nama_perusahaan(conn()), std::optional<QString>("KSP Maju"));
    conn().execute("UPDATE perusahaan SET nama = ''");
    EXPECT_EQ(core::nama_perusahaan(conn()), std::optional<QString>(""));
    conn().execute("UPDATE perusahaan SET nama = NULL");
    EXPECT_EQ(core::nama_perusahaan(conn()), std::nullopt);
    conn().execute("DELETE FROM perusahaan");
    EXPECT_EQ(core::nama_perusahaan(conn()), std::nullopt);
}

TEST_F(Perusahaan, IncompleteDataOrAnEmptyTableIsRefused) {
    auto* f = buka();
    f->txtfax->setText("");
    f->txtnama->setText("Baru");
    f->Command1->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "Data harus dilengkapi !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_TRUE(f->Command1->isEnabled());
    tutup(f);

    conn().execute("DELETE FROM perusahaan");
    f = buka();
    EXPECT_EQ(f->txtkode->text(), "");
    for (QLineEdit* e : {f->txtnama, f->txtalamat, f->txttelepon, f->txtfax}) e->setText("isi");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data harus dilengkapi !");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM perusahaan").toInt(), 0);
    EXPECT_EQ(utama.windowTitle(), "Norvatesk Accounting");
    EXPECT_EQ(status("perusahaan"), "b");
}

// Another workstation changing the tables under an open form: the failure is
// told in the form's words and the program goes on.
TEST_F(Perusahaan, ASaveTheDatabaseRefusesTellsTheFailureAndKeepsTheForm) {
    auto* f = buka();
    ASSERT_TRUE(f);
    conn().exec("DROP TABLE perusahaan");
    for (QLineEdit* e : {f->txtnama, f->txtalamat, f->txttelepon, f->txtfax}) e->setText("isi");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "   Penyimpanan Gagal ! ");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(utama.windowTitle(), "Norvatesk Accounting");
}

// A NUL that reached a box past its filter (put there by a scanner or
// another program) is refused by name, not as a failed save; nothing is stored.
TEST_F(Perusahaan, ANulInATextIsRefusedByName) {
    auto* f = buka();
    ASSERT_TRUE(f);
    for (QLineEdit* e : {f->txtalamat, f->txttelepon, f->txtfax}) e->setText("isi");
    f->txtnama->setText(QString("KSP Maju") + QChar(u'\0') + "Jaya");
    f->Command1->click();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), ui::kTeksNul);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(utama.windowTitle(), "Norvatesk Accounting");
    EXPECT_FALSE(conn().scalar("SELECT COUNT(*) FROM perusahaan WHERE nama LIKE 'KSP Maju%'").toInt());
}

TEST_F(Perusahaan, ClosingDuringTheSetUpMarksEveryStepDone) {
    tutup(buka());
    EXPECT_EQ(status("setup"), "b");  // no set-up running: closing writes nothing

    core::sesi().Check2 = true;
    tutup(buka());
    for (const char* step : {"perusahaan", "barang", "salesman", "pelanggan", "pemasok", "setup"})
        EXPECT_EQ(status(step), "s") << step;
    EXPECT_FALSE(core::sesi().Check2);
}

class Pengurus : public test::DbTest {
protected:
    core::pengurus* buka() { return ui::forms().open_as<core::pengurus>("pengurus"); }
    QString nama(const char* jabatan) {
        return conn().scalar("SELECT nama FROM pengurus WHERE Jabatan = ?", {jabatan}).toString();
    }
};

TEST_F(Pengurus, ShowsAndSavesTheSixOffices) {
    conn().execute("UPDATE pengurus SET nama = 'Ahmad', alamat = 'Bandung' WHERE Jabatan = 'Ketua'");
    conn().execute("UPDATE pengurus SET nama = 'Rina' WHERE Jabatan = 'Manager'");
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Susunan Pengurus dan Pengelola");
    EXPECT_EQ(f->Text1->text(), "Ahmad");
    EXPECT_EQ(f->Text2->text(), "Bandung");
    EXPECT_EQ(f->Text7->text(), "Rina");

    f->Text3->setText("Dewi");
    f->Text4->setText("Cimahi");
    f->Text8->setText("Agus");
    f->Text9->setText("Siti");
    QPointer<QWidget> alive = f;
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), " Data sudah disimpan! ");
    EXPECT_EQ(prompter_.last().title, "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());  // the form closes after the save
    EXPECT_EQ(nama("Sekertaris"), "Dewi");
    EXPECT_EQ(conn().scalar("SELECT alamat FROM pengurus WHERE Jabatan = 'Sekertaris'").toString(), "Cimahi");
    EXPECT_EQ(nama("Jurubuku"), "Agus");
    EXPECT_EQ(nama("Kasir"), "Siti");
    EXPECT_EQ(nama("Ketua"), "Ahmad");
}

TEST_F(Pengurus, AMissingOfficeShowsADashAndItsSaveFailsWritingNothing) {
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Kasir'");
    auto* f = buka();
    EXPECT_EQ(f->Text9->text(), "-");
    f->Text1->setText("Baru");
    f->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "   Penyimpanan Gagal ! ");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(nama("Ketua"), "");  // the offices before the failure are not kept either
}

TEST_F(Pengurus, ABoardThatCannotBeReadOpensWithoutItsSave) {
    conn().exec("DROP TABLE pengurus");
    auto* f = buka();
    ASSERT_TRUE(f);
    EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);
    EXPECT_TRUE(f->isVisible());
    // Empty boxes saved now would blank the board once it can be read again.
    EXPECT_FALSE(f->Command1->isEnabled());
}

}  // namespace
}  // namespace cooperative_test
