// Every form the menu can open and every form opened from those, on a real display of 1366×768 inside the main
// window: it opens where all of it can be read (no control cut off or out of
// sight, no caption or column heading cut short), its first field takes a line
// typed key by key, and closing it leaves no empty frame behind.
#include "core/database.h"
#include "core/setup/sandi_form.h"
#include "members/isianggota_form.h"
#include "layar.h"
#include "terbaca.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

namespace forms_test {
namespace {

using test::di_dalam_gulir;
using test::ketik;
using test::letak_kontrol;
using test::forms_menu;
using test::tak_terbaca;

// The first field a line can be typed into, in the order Tab goes.
QLineEdit* field_pertama(QWidget* form) {
    QWidget* w = form;
    do {
        w = w->nextInFocusChain();
        auto* e = qobject_cast<QLineEdit*>(w);
        if (e && e->isVisible() && e->isEnabled() && !e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus) &&
            form->isAncestorOf(e) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && !di_dalam_gulir(e, form) && e->echoMode() == QLineEdit::Normal)
            return e;
    } while (w && w != form);
    return nullptr;
}


using FormDiLayar = test::LayarUtama;

TEST_F(FormDiLayar, ScreenIs1366x768) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
}

TEST_F(FormDiLayar, EveryFormOfTheMenuIsReadableTakesTypingAndClosesItsFrame) {
    const QStringList nama = forms_menu();
    ASSERT_GT(nama.size(), 10);
    for (const QString& n : nama) {
        SCOPED_TRACE(n.toStdString());
        const int bingkai = main->area()->subWindowList().size();
        QWidget* f = ui::forms().open(n);
        if (!f) {
            ADD_FAILURE() << "not opened";
            continue;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        QApplication::processEvents();
        if (f->isWindow()) {
            EXPECT_TRUE(f->screen()->availableGeometry().contains(f->frameGeometry())) << "off the screen";
        } else {
            auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
            if (sub) {
                EXPECT_TRUE(main->area()->viewport()->rect().contains(sub->geometry()))
                    << "frame of " << sub->width() << "x" << sub->height() << " beyond the window";
            }
        }
        // KSP_GUI_SHOTS=folder keeps a picture of each form as it opened, to look at.
        if (const QString folder = qEnvironmentVariable("KSP_GUI_SHOTS"); !folder.isEmpty())
            main->grab().save(QStringLiteral("%1/%2.png").arg(folder, n));
        const QStringList salah = tak_terbaca(f);
        EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();

        if (QLineEdit* e = field_pertama(f)) {
            SCOPED_TRACE(e->objectName().toStdString());
            f->activateWindow();
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
            const QString teks = e->maxLength() >= 4 ? QStringLiteral("1234") : QStringLiteral("1");
            ketik(teks);
            EXPECT_EQ(e->text(), teks);
        }
        // Whatever the typing started (a search, a message) is left as it is.
        prompter_.clear();

        QPointer<QWidget> form(f);
        f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(main->area()->subWindowList().size(), bingkai) << "a frame was left behind";
        ui::forms().closeAll();
    }
}

}  // namespace

namespace {

// "Edit Data Anggota" shows the loan history and the status under the other
// groups: the form still fits, and its note and address box keep their room.
TEST_F(FormDiLayar, TheMemberFormInEditModeIsReadable) {
    const QString nomor = core::db().scalar(QStringLiteral("SELECT MIN(NoAng) FROM anggota")).toString();
    ASSERT_FALSE(nomor.isEmpty());
    auto* f = qobject_cast<members::IsiAnggota*>(ui::forms().open(QStringLiteral("IsiAnggota")));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->edit(nomor));
    QApplication::processEvents();
    ASSERT_EQ(f->windowTitle(), QStringLiteral("Edit Data Anggota"));
    const QStringList salah = tak_terbaca(f);
    EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();
    const QFontMetrics fm(f->Text5->font());
    EXPECT_GE(f->Text5->viewport()->height(), 2 * fm.lineSpacing()) << "the address box shrank";
}

// Choosing an option on a form leaves every control that stays in sight where
// it was: the clerk's next click lands on what it aimed at.
TEST_F(FormDiLayar, ChoosingAnOptionMovesNoOtherControl) {
    for (const QString& n : forms_menu()) {
        SCOPED_TRACE(n.toStdString());
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        QApplication::processEvents();
        QList<QAbstractButton*> pilihan;
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible() && b->isEnabled() &&
                !di_dalam_gulir(b, f))
                pilihan << b;
        for (QAbstractButton* b : pilihan) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const auto sebelum = letak_kontrol(f);
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            prompter_.clear();
            QStringList pindah;
            for (const auto& [w, r] : sebelum) {
                if (!w->isVisible()) continue;
                const QRect sekarang(w->mapTo(f, QPoint(0, 0)), w->size());
                // A label whose text the option changes may shift by a pixel or two.
                if ((sekarang.topLeft() - r.topLeft()).manhattanLength() > 2)
                    pindah << QStringLiteral("%1 (%2,%3 -> %4,%5)")
                                  .arg(w->objectName())
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(sekarang.x())
                                  .arg(sekarang.y());
            }
            EXPECT_TRUE(pindah.isEmpty()) << "after \"" << b->text().toStdString() << "\": "
                                          << pindah.join(QStringLiteral(", ")).toStdString();
        }
        ui::forms().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

namespace {

// Enter on a focused button presses it on every form: the press is taken by
// the form, not ignored as a plain button ignores it. Signals are held back,
// so nothing the buttons do runs.
TEST_F(FormDiLayar, EnterIsTakenByEveryButtonOfEveryForm) {
    QStringList diabaikan;
    for (const QString& n : forms_menu()) {
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        QApplication::processEvents();
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus) continue;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            const bool ditahan = b->blockSignals(true);
            QCoreApplication::sendEvent(b, &enter);
            b->blockSignals(ditahan);
            if (!enter.isAccepted()) diabaikan << n + QStringLiteral(": ") + b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
        }
        prompter_.clear();
        ui::forms().closeAll();
        QApplication::processEvents();
    }
    EXPECT_TRUE(diabaikan.isEmpty()) << diabaikan.join(QLatin1Char('\n')).toStdString();
}

// The code form takes its account from the picker: the chart's longest
// account name is read whole beside the number, the form growing for it.
TEST_F(FormDiLayar, TheCodeFormShowsAPickedAccountsNameWhole) {
    auto* f = qobject_cast<core::SANDI*>(ui::forms().open(QStringLiteral("SANDI")));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    QApplication::processEvents();
    const QString akun = core::db()
                             .scalar(QStringLiteral("SELECT perkiraan FROM coa WHERE tingkat = 'D' "
                                                    "ORDER BY LENGTH(deskripsi) DESC, perkiraan LIMIT 1"))
                             .toString();
    f->Command1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    test::enter();
    QWidget* p = ui::forms().existing(QStringLiteral("Dperkiraan_sok"));
    ASSERT_NE(p, nullptr) << "Enter on the account button opens the picker";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    ketik(akun);
    test::enter();
    test::enter();
    ASSERT_EQ(f->perkiraan->text(), akun);
    QApplication::processEvents();
    EXPECT_EQ(tak_terbaca(f), QStringList{}) << f->deskripsi->text().toStdString();
}

}  // namespace
}  // namespace forms_test
