// The code box of the loan desk and the savings desk on a real display, by
// keys: a code typed over the one loaded and left with Tab is loaded, so the
// save posts to the member the desk shows; a save reached by its Alt letter
// straight from the box that holds a code not loaded posts nothing and loads it.
#include "core/format.h"
#include "langkah.h"
#include "layar.h"
#include "loans/bpiutang_form.h"
#include "savings/bhutang_form.h"
#include "ui/grid_isian.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kode_meja_test {
namespace {

using namespace test;

class KodeMeja : public test::LayarUtama {
protected:
    void SetUp() override {
        LayarUtama::SetUp();
        prompter_.defaultAnswer = false;  // no slip
    }

    template <class F>
    F* buka_meja(const char* nama, QLineEdit* F::*kode) {
        auto* f = test::buka_aktif<F>(nama);
        if (!f) return nullptr;
        (f->*kode)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return f;
    }

    // The clerk goes back to the code box with Shift+Tab and types `kode`
    // over the one it holds.
    static void ketik_ulang(QLineEdit* kotak, const QString& kode) {
        test::langkah_ke(kotak, Qt::Key_Backtab);
        ASSERT_EQ(fokus(), kotak);
        ASSERT_EQ(kotak->selectedText(), kotak->text()) << "Shift+Tab selects what the box holds";
        ketik(kode);
    }

    // Alt, then the letter it gives `b`, pressed where the focus is.
    static void alt(QPushButton* b) {
        QTest::keyPress(fokus(), Qt::Key_Alt, Qt::AltModifier);
        QApplication::processEvents();
        const QString huruf = QKeySequence::mnemonic(b->text()).toString();
        ASSERT_FALSE(huruf.isEmpty()) << b->objectName().toStdString() << " takes an Alt letter";
        QTest::keyClick(fokus(), test::kunci_huruf(huruf.back()), Qt::AltModifier);
        QTest::keyRelease(fokus(), Qt::Key_Alt);
        QApplication::processEvents();
        // The letter presses the button a moment later, as a click shows.
        EXPECT_TRUE(QTest::qWaitFor([b] { return !b->isDown(); }, 2000));
        QApplication::processEvents();
    }

    // The savings desk: 01.0002 loaded by Enter, a line of 1000 taken and
    // "Simpan" reached; then 01.0003 typed over the code, the keys still there.
    savings::bhutang* simpanan_ketik_ulang() {
        auto* f = buka_meja<savings::bhutang>("bhutang", &savings::bhutang::txtkodeh);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        ketik("01.0002");
        enter();
        enter();
        ketik("1000");
        enter();
        EXPECT_EQ(fokus(), f->cmdsimpanh) << nama_fokus() << "; said: " << prompter_.lastText().toStdString();
        ketik_ulang(f->txtkodeh, "01.0003");
        return f;
    }

    QString nama_pinjaman(const char* kode) {
        return conn().scalar("SELECT nama FROM pelanggan WHERE kode = ?", {QString::fromLatin1(kode)}).toString();
    }
    QString nama_penabung(const char* kode) {
        return conn().scalar("SELECT nama FROM pemasok WHERE kode = ?", {QString::fromLatin1(kode)}).toString();
    }
    int baris(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }

    // On the loan desk from the code: Enter to the amount, 1000 taken,
    // "Simpan" opening the parts, 0 interest and the principal following.
    // The focus ends on the parts' "Simpan".
    static void bagian_pinjaman(loans::bpiutang* f) {
        test::langkah_ke(f->tketp);
        enter();
        ASSERT_EQ(fokus(), f->flexgridp->kotakAktif()) << nama_fokus();
        ketik("1000");
        enter();
        ASSERT_EQ(fokus(), f->cmdsimpanp) << nama_fokus();
        enter();
        ASSERT_EQ(fokus(), f->ABunga) << nama_fokus();
        enter();
        enter();
        ASSERT_EQ(fokus(), f->Command8) << nama_fokus();
    }
};

// 01.0002 loaded by Enter, 01.0003 typed over it and left by Tab: the desk
// shows 01.0003's borrower and loan, and the disbursement saved goes to it.
TEST_F(KodeMeja, TheLoanDeskLoadsACodeLeftByTab) {
    auto* f = buka_meja<loans::bpiutang>("bpiutang", &loans::bpiutang::txtkodep);
    ASSERT_NE(f, nullptr);
    ketik("01.0002");
    enter();
    ASSERT_EQ(f->txtnamap->text(), nama_pinjaman("01.0002"));
    ASSERT_EQ(f->TJEnis->text(), "EFEKTIF");
    ASSERT_NO_FATAL_FAILURE(ketik_ulang(f->txtkodep, "01.0003"));
    EXPECT_EQ(f->txtnamap->text(), "") << "a changed code clears the borrower shown";
    EXPECT_FALSE(f->Frame13->isVisible()) << "and the loan's facts";
    tekan(Qt::Key_Tab);
    EXPECT_EQ(f->txtnamap->text(), nama_pinjaman("01.0003")) << "Tab loads the code typed";
    EXPECT_EQ(f->TJEnis->text(), "ANUITAS");
    EXPECT_TRUE(f->Frame13->isVisible());
    EXPECT_NE(fokus(), f->txtkodep) << "the focus went on";

    ASSERT_NO_FATAL_FAILURE(bagian_pinjaman(f));
    enter();
    ASSERT_FALSE(f->cmdsimpanp->isEnabled()) << "saved; said: " << prompter_.lastText().toStdString();
    EXPECT_EQ(conn().scalar("SELECT kode_pelanggan FROM piutang WHERE nomor = ?", {f->txtnomorp->text()}).toString(),
              "01.0003");
    EXPECT_EQ(f->txtnamap->text(), nama_pinjaman("01.0003"));
    EXPECT_TRUE(f->txtkodep->isReadOnly()) << "a saved transaction's code stays as it was posted";
}

// The parts' "Simpan" reached by its Alt letter while the code box still
// holds a code typed over the loaded one: nothing is posted, the code is
// loaded; the same letter again saves to the loan now shown.
TEST_F(KodeMeja, TheLoanDeskSavesNoCodeItDoesNotShow) {
    auto* f = buka_meja<loans::bpiutang>("bpiutang", &loans::bpiutang::txtkodep);
    ASSERT_NE(f, nullptr);
    ketik("01.0002");
    enter();
    ASSERT_NO_FATAL_FAILURE(bagian_pinjaman(f));
    ASSERT_NO_FATAL_FAILURE(ketik_ulang(f->txtkodep, "01.0003"));
    const int sebelum = baris("piutang");
    ASSERT_NO_FATAL_FAILURE(alt(f->Command8));
    EXPECT_EQ(baris("piutang"), sebelum) << "said: " << prompter_.lastText().toStdString();
    EXPECT_EQ(f->txtnamap->text(), nama_pinjaman("01.0003")) << "the code typed is loaded for the clerk to see";
    ASSERT_NO_FATAL_FAILURE(alt(f->Command8));
    EXPECT_EQ(conn().scalar("SELECT kode_pelanggan FROM piutang WHERE nomor = ?", {f->txtnomorp->text()}).toString(),
              "01.0003")
        << "said: " << prompter_.lastText().toStdString();
}

// The same keys on the savings desk: the deposit goes to the account shown,
// which still shows after the save.
TEST_F(KodeMeja, TheSavingsDeskLoadsACodeLeftByTab) {
    auto* f = buka_meja<savings::bhutang>("bhutang", &savings::bhutang::txtkodeh);
    ASSERT_NE(f, nullptr);
    ketik("01.0002");
    enter();
    ASSERT_EQ(f->txtnamah->text(), nama_penabung("01.0002"));
    ASSERT_NO_FATAL_FAILURE(ketik_ulang(f->txtkodeh, "01.0003"));
    EXPECT_EQ(f->txtnamah->text(), "");
    EXPECT_EQ(f->Text4->text(), "") << "a changed code clears the balance shown";
    tekan(Qt::Key_Tab);
    EXPECT_EQ(f->txtnamah->text(), nama_penabung("01.0003")) << "Tab loads the code typed";
    EXPECT_EQ(f->Text4->text(),
              core::format_angka(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = '01.0003'").toDouble()));

    test::langkah_ke(f->tketh);
    enter();
    ASSERT_EQ(fokus(), f->flexgridh->kotakAktif()) << nama_fokus();
    ketik("1000");
    enter();
    ASSERT_EQ(fokus(), f->cmdsimpanh) << nama_fokus() << "; said: " << prompter_.lastText().toStdString();
    enter();
    ASSERT_FALSE(f->cmdsimpanh->isEnabled()) << "saved; said: " << prompter_.lastText().toStdString();
    EXPECT_EQ(conn().scalar("SELECT kode_pemasok FROM hutang WHERE nomor = ?", {f->txtnomorh->text()}).toString(),
              "01.0003");
    EXPECT_EQ(f->txtnamah->text(), nama_penabung("01.0003"));
}

// "Simpan" by its Alt letter from the box holding a code typed over the
// loaded one posts nothing and loads the code.
TEST_F(KodeMeja, TheSavingsDeskSavesNoCodeItDoesNotShow) {
    savings::bhutang* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(f = simpanan_ketik_ulang());
    ASSERT_NE(f, nullptr);
    const int sebelum = baris("hutang");
    ASSERT_NO_FATAL_FAILURE(alt(f->cmdsimpanh));
    EXPECT_EQ(baris("hutang"), sebelum) << "said: " << prompter_.lastText().toStdString();
    EXPECT_EQ(f->txtnamah->text(), nama_penabung("01.0003"));
}

// A blocked account typed over the loaded one and left by Tab is refused as
// Enter refuses it: said once, the keys back in the code box, nothing shown;
// "Simpan" then says it again and posts nothing.
TEST_F(KodeMeja, ACodeLeftByTabIsRefusedAsEnterRefusesIt) {
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = '01.0003'");
    savings::bhutang* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(f = simpanan_ketik_ulang());
    ASSERT_NE(f, nullptr);
    prompter_.clear();
    tekan(Qt::Key_Tab);
    const QString blokir = "Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi";
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), blokir);
    EXPECT_EQ(fokus(), f->txtkodeh) << "the keys are back on the code refused; now at " << nama_fokus();
    EXPECT_EQ(f->txtkodeh->selectedText(), "01.0003");
    EXPECT_EQ(f->txtnamah->text(), "");
    tekan(Qt::Key_Tab);
    EXPECT_EQ(prompter_.shown.size(), 1u) << "refused once, the code is not tried again by leaving";
    EXPECT_NE(fokus(), f->txtkodeh);
    const int sebelum = baris("hutang");
    ASSERT_NO_FATAL_FAILURE(alt(f->cmdsimpanh));
    EXPECT_EQ(prompter_.lastText(), blokir);
    EXPECT_EQ(baris("hutang"), sebelum);
}

}  // namespace
}  // namespace kode_meja_test
