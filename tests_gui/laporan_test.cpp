// The report browser on a real display, worked with the keyboard alone: opened
// from the menu, a row reached with the arrows and opened with Enter, another
// tab's row, and "Tampilkan" pressed with Enter.
#include "layar.h"
#include "reports/katalog_form.h"
#include "reports/kode_laporan.h"
#include "reports/laporan7_form.h"
#include "savings/pratinjau.h"
#include "terbaca.h"
#include "ui/daftar_model.h"

#include <QAction>
#include <QComboBox>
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
    tekan(Qt::Key_Home);
    for (int i = 0; i < r; ++i) tekan(Qt::Key_Down);
    tekan(Qt::Key_Return);
}

using LaporanDiLayar = test::LayarUtama;

TEST_F(LaporanDiLayar, AReportIsChosenAndOpenedWithTheKeyboardAlone) {
    main->aksi("m85")->trigger();
    QApplication::processEvents();
    auto* f = qobject_cast<reports::Laporan*>(ui::forms().existing("Laporan"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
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

TEST_F(LaporanDiLayar, TheMethodListIsChosenAndPreviewedWithTheKeyboard) {
    main->aksi("m85")->trigger();
    QApplication::processEvents();
    auto* f = qobject_cast<reports::Laporan*>(ui::forms().existing("Laporan"));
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
