// The main menu by keys on a real display: Alt+M and the letters open every
// submenu, and in the savings menu the desk and the collective deposit
// answer letters of their own.
#include "layar.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace menu_huruf_test {
namespace {

using MenuDenganHuruf = test::LayarUtama;

TEST_F(MenuDenganHuruf, EveryMenuOpensByItsLetters) {
    QMenu* akar = main->menuBar()->actions().at(0)->menu();
    struct Jalan {
        QMenu* menu;
        QString huruf;
    };
    std::vector<Jalan> antre{{akar, {}}};
    // The vector is both queue and result: submenus are appended while it is walked by index, so
    // deeper levels get their turn and growth cannot invalidate the position. A path is the
    // parent's plus the last character of the mnemonic, so "Alt+S" found under "O" gives "OS".
    for (size_t i = 0; i < antre.size(); ++i)
        for (QAction* a : antre[i].menu->actions())
            if (a->menu() && a->isVisible())
                antre.push_back({a->menu(), antre[i].huruf + QKeySequence::mnemonic(a->text()).toString().back()});
    // Guards against a walk that found next to nothing, which the loop below would pass. The root
    // counts itself, so at least ten submenus must hang under it.
    ASSERT_GT(antre.size(), 10u);
    // Events run after each key so that the next letter goes to the popup just opened. A path that
    // breaks off returns early, and the caller's check then reports it.
    const auto jalan = [&](const QString& huruf) {
        main->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(main, Qt::Key_M, Qt::AltModifier);
        QApplication::processEvents();
        for (const QChar c : huruf) {
            QWidget* p = QApplication::activePopupWidget();
            if (!p) return;
            QTest::keyClick(p, test::kunci_huruf(c));
            QApplication::processEvents();
        }
    };
    // Closes from the innermost popup outwards, since one left open would take the next path's
    // keys.
    const auto tutup_menu = [] {
        while (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
            QApplication::processEvents();
        }
    };
    for (const Jalan& j : antre) {
        SCOPED_TRACE(j.menu->title().toStdString() + " by M" + j.huruf.toStdString());
        jalan(j.huruf);
        EXPECT_EQ(QApplication::activePopupWidget(), j.menu);
        tutup_menu();
    }

    jalan(QStringLiteral("OSK"));
    tutup_menu();
    EXPECT_NE(ui::forms().existing(QStringLiteral("SetoranKolektif")), nullptr) << "Alt+M O S K: the collective deposit";
    EXPECT_EQ(ui::forms().existing(QStringLiteral("bhutang")), nullptr);
    // Without this the deposit form would still be there when the second path expects it absent.
    ui::forms().closeAll();
    QApplication::processEvents();
    jalan(QStringLiteral("OST"));
    tutup_menu();
    EXPECT_NE(ui::forms().existing(QStringLiteral("bhutang")), nullptr) << "Alt+M O S T: the savings desk";
    EXPECT_EQ(ui::forms().existing(QStringLiteral("SetoranKolektif")), nullptr);
}

}  // namespace
}  // namespace menu_huruf_test
