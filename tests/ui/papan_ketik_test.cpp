// The keyboard every registered window gets, on a window of its own: the Alt
// letters of its buttons, Escape, a list's Tab, and the picker button.
#include "ui/papan_ketik.h"
#include "ui/kontrol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace papan_ketik_test {
namespace {

// A bare window with one button per caption, laid out in a row. Tests that use it install the
// keyboard on w, send keys, then read captions, clicks or visibility back; the list and picker
// tests build a plain widget instead. The buttons are children of w and b only points at them, so
// the pointers last no longer than the window.
struct JendelaPapan {
    QWidget w;
    std::vector<QPushButton*> b;
    explicit JendelaPapan(std::initializer_list<const char*> teks) {
        auto* row = new QHBoxLayout(&w);
        for (const char* t : teks) {
            b.push_back(new QPushButton(QString::fromUtf8(t), &w));
            row->addWidget(b.back());
        }
    }
    // Qt's own reading of the & mark: "&Keluar" gives "Alt+K", a caption without a mark gives an
    // empty string.
    QString huruf(size_t i) const { return QKeySequence::mnemonic(b[i]->text()).toString(); }
};

// Word starts first, a letter a caption was given holds, each letter once;
// the caption reads the same without its mark.
TEST(PapanKetik, EveryButtonGetsALetterOfItsOwn) {
    JendelaPapan j{"Isi baru", "Edit", "&Hapus", "Hitung", "Excel", "Keluar", "Kas Harian", "\u25BC", "..."};
    ui::pasang_papan_ketik(&j.w);
    EXPECT_EQ(j.b[0]->text(), "&Isi baru");
    EXPECT_EQ(j.b[1]->text(), "&Edit");
    EXPECT_EQ(j.b[2]->text(), "&Hapus");
    EXPECT_EQ(j.b[3]->text(), "Hi&tung") << "H was given to \"Hapus\"; i is taken";
    EXPECT_EQ(j.b[4]->text(), "E&xcel");
    EXPECT_EQ(j.b[5]->text(), "&Keluar");
    EXPECT_EQ(j.b[6]->text(), "K&as Harian") << "both word starts taken: the first letter free";
    EXPECT_EQ(j.b[7]->text(), "\u25BC") << "a glyph takes no letter";
    EXPECT_EQ(j.b[8]->text(), "...");
    for (size_t i = 0; i < j.b.size(); ++i) {
        EXPECT_EQ(ui::teks_tombol(j.b[i]), QString(j.b[i]->text()).remove('&')) << i;
    }
}

// A hidden button takes no letter from one in sight; a caption changed in
// code gets its letter again at the next Alt.
TEST(PapanKetik, HiddenButtonsAndCaptionsChangedInCode) {
    JendelaPapan j{"Pilih", "Pilih", "Keluar"};
    j.b[0]->hide();
    ui::pasang_papan_ketik(&j.w);
    EXPECT_EQ(j.b[0]->text(), "Pilih");
    // The window is never shown, so isVisible() is false for this button too; it still gets P, so
    // only an explicit hide() may cost a button its letter.
    EXPECT_EQ(j.b[1]->text(), "&Pilih");
    j.b[1]->setText("Update");
    // setText replaced the marked caption, so U appears only once this key press deals the letters
    // again.
    QTest::keyClick(&j.w, Qt::Key_Alt);
    EXPECT_EQ(j.b[1]->text(), "&Update");
    EXPECT_EQ(j.huruf(2), "Alt+K");
}

TEST(PapanKetik, EscapePressesKeluarOrClosesTheWindow) {
    JendelaPapan j{"Simpan", "Keluar"};
    int keluar = 0;
    QObject::connect(j.b[1], &QPushButton::clicked, [&] { ++keluar; });
    ui::pasang_papan_ketik(&j.w);
    j.w.show();
    // Sent to "Simpan", to show that Escape reaches "Keluar" from another button.
    QTest::keyClick(j.b[0], Qt::Key_Escape);
    EXPECT_EQ(keluar, 1) << "Escape is \"Keluar\", with whatever it asks";
    EXPECT_TRUE(j.w.isVisible());
    // A disabled "Keluar" must neither be clicked nor count as absent, or Escape would close the
    // window as it does below.
    j.b[1]->setEnabled(false);
    QTest::keyClick(j.b[0], Qt::Key_Escape);
    EXPECT_EQ(keluar, 1) << "a window held by its run stays";
    EXPECT_TRUE(j.w.isVisible());

    JendelaPapan tanpa{"Pilih"};
    ui::pasang_papan_ketik(&tanpa.w);
    tanpa.w.show();
    QTest::keyClick(tanpa.b[0], Qt::Key_Escape);
    EXPECT_FALSE(tanpa.w.isVisible()) << "a window without \"Keluar\" closes";
}

TEST(PapanKetik, AListLetsTabGoAndCtrlTabMovesItsRow) {
    QWidget w;
    QStandardItemModel m(3, 2);
    QTableView* v = ui::grid_daftar(&w, &m);
    auto* b = new QPushButton("OK", &w);
    auto* l = new QHBoxLayout(&w);
    l->addWidget(v);
    l->addWidget(b);
    EXPECT_FALSE(v->tabKeyNavigation());
    w.show();
    w.activateWindow();
    // Keyboard focus needs an active window; without it the focusWidget() check at the end would
    // fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    v->setFocus();
    // Starting in column 1 shows that the column is kept: (0, 1) to (1, 1) and back.
    v->setCurrentIndex(m.index(0, 1));
    QTest::keyClick(v, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(v->currentIndex(), m.index(1, 1));
    // Qt reports Shift+Tab as Key_Backtab, so the way back is sent as that key.
    QTest::keyClick(v, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(v->currentIndex(), m.index(0, 1));
    QTest::keyClick(v, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b) << "Tab leaves the list";
}

TEST(PapanKetik, ThePickerButtonIsOneArrowAsWideAsItIsHigh) {
    QWidget w;
    QPushButton* b = ui::tombol_pilih(&w, "Command3", "Pilih perkiraan");
    EXPECT_EQ(b->objectName(), "Command3");
    EXPECT_EQ(b->text(), QString(QChar(0x25BC)));
    EXPECT_EQ(b->toolTip(), "Pilih perkiraan");
    EXPECT_EQ(b->maximumWidth(), b->sizeHint().height());
    // The policy is a set of bits, so StrongFocus passes as well as TabFocus alone.
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
}

}  // namespace
}  // namespace papan_ketik_test
