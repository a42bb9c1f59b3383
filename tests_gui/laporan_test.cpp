// The report browser on a real display, worked with the keyboard alone: opened
// from the menu, a row reached with the arrows and opened with Enter, another
// tab's row, and "Tampilkan" pressed with Enter.
#include "layar.h"
#include "core/format.h"
#include "reports/bbantu_form.h"
#include "reports/katalog_form.h"
#include "support/builders.h"
#include "reports/kode_laporan.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "terbaca.h"
#include "ui/daftar_model.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace laporan_test {
namespace {

using test::fokus;
using test::nama_fokus;
using test::tekan;

// The row of `kode` on tab `tab`.
int baris(reports::Laporan* f, int tab, const QString& kode) {
    for (int r = 0; r < f->model[tab]->jumlah(); ++r)
        if (f->model[tab]->nilai(r, 0).toString() == kode) return r;
    return -1;
}

// From the first row of the focused grid down to row `r`, then Enter.
void buka_baris(int r) {
    tekan(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < r; ++i) tekan(Qt::Key_Down);
    tekan(Qt::Key_Return);
}

class LaporanDiLayar : public test::LayarUtama {
protected:
    // The browser opened from the menu, on screen with its first list focused.
    reports::Laporan* buka_katalog() {
        main->aksi("m85")->trigger();
        QApplication::processEvents();
        auto* f = qobject_cast<reports::Laporan*>(ui::forms().existing("Laporan"));
        if (!f || !QTest::qWaitForWindowExposed(f->window())) return nullptr;
        return f;
    }
};

TEST_F(LaporanDiLayar, AReportIsChosenAndOpenedWithTheKeyboardAlone) {
    auto* f = buka_katalog();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fokus(), f->flexgrid[0]) << "the list takes the focus; now at " << nama_fokus();

    const int r = baris(f, 0, "a15");
    ASSERT_GE(r, 0);
    buka_baris(r);
    EXPECT_EQ(f->kode_pilihan, "a15");
    QWidget* w = ui::forms().existing("Flaporan5");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->findChild<QPushButton*>("aKas")->isHidden());

    // Back to the browser; Shift+Tab to the tabs, Right twice to "Simpanan",
    // Tab into its list.
    f->activateWindow();
    f->flexgrid[0]->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Backtab);
    ASSERT_EQ(fokus(), f->SSTab1->tabBar()) << nama_fokus();
    tekan(Qt::Key_Right);
    tekan(Qt::Key_Right);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(f->kode_pilihan, "c1");
    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->flexgrid[2]) << nama_fokus();
    buka_baris(baris(f, 2, "c7"));
    QWidget* pemilih = ui::forms().existing("DPemasok2");
    ASSERT_NE(pemilih, nullptr);
    EXPECT_FALSE(pemilih->findChild<QPushButton*>("Command7")->isHidden());

    // Tab leaves the list for "Tampilkan", which takes Enter and repeats the stored code.
    pemilih->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ui::forms().existing("DPemasok2"), nullptr);
    f->activateWindow();
    f->flexgrid[2]->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->Command1) << nama_fokus();
    tekan(Qt::Key_Return);
    EXPECT_NE(ui::forms().existing("DPemasok2"), nullptr);
}

// "Tampilkan" opens the report the arrows reached; a tab change highlights
// the report it chooses, and the arrows choose again from there.
TEST_F(LaporanDiLayar, TampilkanOpensTheReportTheArrowsReached) {
    auto* f = buka_katalog();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fokus(), f->flexgrid[0]) << nama_fokus();
    const int r = baris(f, 0, "a25");  // "Laporan Arus Kas"
    ASSERT_GT(r, 0);
    tekan(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < r; ++i) tekan(Qt::Key_Down);
    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->Command1) << nama_fokus();
    tekan(Qt::Key_Return);
    QWidget* w = ui::forms().existing("Flaporan2");
    ASSERT_NE(w, nullptr) << "the cash flow's period form";
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdaruskas")->isHidden());
    EXPECT_EQ(ui::forms().existing("Flaporan"), nullptr) << "not the balance sheet's";

    f->activateWindow();
    f->flexgrid[0]->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Backtab);
    ASSERT_EQ(fokus(), f->SSTab1->tabBar()) << nama_fokus();
    tekan(Qt::Key_Right);
    ASSERT_EQ(f->SSTab1->currentIndex(), 1);
    const auto kode_sorot = [&] { return f->model[1]->nilai(f->flexgrid[1]->currentIndex().row(), 0).toString(); };
    EXPECT_EQ(kode_sorot(), "g1") << "the tab's first report is the one highlighted";
    EXPECT_EQ(f->kode_pilihan, "g1");
    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->flexgrid[1]) << nama_fokus();
    tekan(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_NE(kode_sorot(), "g1");
    EXPECT_EQ(f->kode_pilihan, kode_sorot());
}

// The ledger card's "Detail Jurnal" follows the row the keys reach; a card
// read again shows no detail of a row it no longer lists.
TEST_F(LaporanDiLayar, TheLedgerCardsDetailFollowsTheRowTheKeysReach) {
    const QDate hari = core::hari_ini();
    test::Jurnal(conn(), "GLX1", hari).debet("01.1101", 100000).kredit("02.1101", 100000).catat();
    test::Jurnal(conn(), "GLX2", hari).debet("01.1101", 40000).kredit("04.1204", 25000).kredit("02.1101", 15000).catat();
    auto* f = reports::Bbantu::buka("01.1101", "Kas");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    ASSERT_EQ(f->daftar->jumlah(), 2);
    f->ListView1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const auto nomor = [&] { return f->daftar->nilai(f->ListView1->currentIndex().row(), 0).toString(); };
    tekan(Qt::Key_Home, Qt::ControlModifier);
    if (nomor() != "GLX2") tekan(Qt::Key_Down);
    ASSERT_EQ(nomor(), "GLX2");
    EXPECT_EQ(f->detail->jumlah(), 3);
    EXPECT_EQ(f->txtdebet2->text(), core::format_angka(40000));
    tekan(Qt::Key_Up);
    tekan(Qt::Key_Down);
    tekan(Qt::Key_Up);
    if (nomor() != "GLX1") tekan(Qt::Key_Down);
    ASSERT_EQ(nomor(), "GLX1");
    EXPECT_EQ(f->detail->jumlah(), 2);
    EXPECT_EQ(f->txtdebet2->text(), core::format_angka(100000));

    // Read again over a day without journals: nothing listed, no detail.
    f->DTPicker2->setDate(hari.addDays(-1));
    f->DTPicker1->setDate(hari.addDays(-1));
    f->Command2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Return);
    EXPECT_EQ(f->daftar->jumlah(), 0);
    EXPECT_EQ(f->detail->jumlah(), 0);
    EXPECT_EQ(f->txtdebet2->text(), "");
}

// The ledger card opened on Kas Kecil, Kas's code typed over it and Enter:
// Kas's figures under Kas's name; a code the chart lacks shows no name.
TEST_F(LaporanDiLayar, TheLedgerCardsNameFollowsTheCodeTyped) {
    test::Jurnal(conn(), "GLX3", core::hari_ini()).debet("01.1101", 70000).kredit("02.1101", 70000).catat();
    auto* f = reports::Bbantu::buka("01.1102", "Kas Kecil");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    f->txtkode->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const struct {
        const char* kode;
        const char* nama;
        double debet;
    } kasus[] = {{"01.1101", "Kas", 70000}, {"09.9999", "", 0}, {"01.1102", "Kas Kecil", 0}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kode);
        f->txtkode->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(f->txtkode->selectedText(), f->txtkode->text());
        test::ketik(k.kode);
        test::enter();
        EXPECT_EQ(f->txtnama->text(), k.nama);
        EXPECT_EQ(f->txtdebet->text(), core::format_angka(k.debet));
    }
}

TEST_F(LaporanDiLayar, TheMethodListIsChosenAndPreviewedWithTheKeyboard) {
    auto* f = buka_katalog();
    ASSERT_NE(f, nullptr);
    f->SSTab1->setCurrentIndex(3);
    f->flexgrid[3]->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    buka_baris(baris(f, 3, "d9"));
    auto* w = qobject_cast<reports::FLaporan7*>(ui::forms().existing("FLaporan7"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    ASSERT_EQ(fokus(), w->Combo1) << "the method list takes the focus; now at " << nama_fokus();
    EXPECT_EQ(w->Combo1->currentText(), "f  (Flat)");
    tekan(Qt::Key_Down);
    EXPECT_EQ(w->Combo1->currentText(), "rc (Rekening Koran)");
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), w->tombol.at("Command1")) << nama_fokus();
    tekan(Qt::Key_Return);
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Daftar Peminjam Per Jenis Bunga"});
    // The form stays for another choice, whole on the screen.
    ASSERT_EQ(ui::forms().existing("FLaporan7"), w);
    QWidget* bingkai = w->parentWidget();
    ASSERT_NE(bingkai, nullptr);
    EXPECT_TRUE(bingkai->parentWidget()->rect().contains(bingkai->geometry()));
}

// Every code's form, with the captions and boxes its code gives it, is read
// whole: the form grows to what the code shows (c9's frame caption, say).
TEST_F(LaporanDiLayar, EveryCodesFormIsReadWholeWithItsCaptions) {
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(b, nullptr);
    for (const reports::BarisKode& k : reports::tabel_kode()) {
        if (k.jenis != reports::Jenis::Form) continue;
        SCOPED_TRACE(k.kode);
        b->jalankan(QString::fromLatin1(k.kode));
        QWidget* f = ui::forms().existing(QString::fromLatin1(k.form));
        if (!f) continue;  // a code that says it has nothing to list
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        QApplication::processEvents();
        EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << k.form;
        prompter_.clear();
        f->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace laporan_test
