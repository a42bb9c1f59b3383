// The fixture of the tests on a real display: the sample database, a logged-in
// ADMIN, and the main window over the whole screen, where forms open as they
// do for a user.
#pragma once

#include "core/clock.h"
#include "core/menumap.h"
#include "core/shell/mainwindow.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace test {

// Keys reach whatever has the focus, the window taking its turn after each, as
// a person types.
inline QWidget* fokus() { return QApplication::focusWidget(); }
inline std::string nama_fokus() { return fokus() ? fokus()->objectName().toStdString() : "(none)"; }
inline void ketik(const QString& s) {
    for (const QChar c : s) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
}
inline void tekan(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
    QApplication::processEvents();
}
inline void enter() { tekan(Qt::Key_Return); }

// The key of a letter or digit, as Alt and a menu take it.
inline Qt::Key kunci_huruf(QChar c) {
    const char h = c.toUpper().toLatin1();
    return h >= '0' && h <= '9' ? Qt::Key(Qt::Key_0 + (h - '0')) : Qt::Key(Qt::Key_A + (h - 'A'));
}

// Enter on a button reached as Tab reaches it.
inline void enter_pada(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    enter();
}

// The print preview on screen, if one is.
inline QPrintPreviewDialog* pratinjau_terbuka() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// The focus in the preview `d`, as a clerk waits for it before typing. QTest's
// keys never reach the X server, so the time the program stamps on its
// requests stays where the last X event left it, and the window manager may
// keep a newer window in front of the preview: a clerk's real key moves that
// time on. A title set and set back does the same (the server answers with
// its time), and the preview asks to come forward again.
inline bool fokus_ke_pratinjau(QWidget* d) {
    const auto di_dalam = [d] { return fokus() && fokus()->window() == d; };
    if (QTest::qWaitFor(di_dalam, 1000)) return true;
    const QString judul = d->windowTitle();
    d->setWindowTitle(judul + QLatin1Char(' '));
    d->setWindowTitle(judul);
    QTest::qWait(100);
    d->activateWindow();
    return QTest::qWaitFor(di_dalam, 5000);
}

// The forms that a menu entry, a toolbar icon or a side button opens, and the
// forms opened from inside those (an entry from its list, the collateral from
// the loan entry).
inline QStringList forms_menu() {
    std::set<QString> nama;
    for (const core::EntriMenu& e : core::entri_menu())
        if (e.aksi == core::Aksi::Form) nama.insert(QString::fromLatin1(e.form));
    for (const core::EntriTombol& t : core::ikon_toolbar()) nama.insert(QString::fromLatin1(t.form));
    for (const core::EntriTombol& t : core::tombol_samping()) nama.insert(QString::fromLatin1(t.form));
    // The forms opened from another form under a position of their own.
    for (const core::HakForm& h : core::hak_form_dalam())
        if (h.hak) nama.insert(QString::fromLatin1(h.form));
    QStringList out;
    for (const QString& n : nama)
        if (!n.isEmpty() && ui::forms().has(n)) out << n;
    return out;
}

// A registered form opened as the menu opens it, on screen and active.
template <class F>
F* buka(const char* nama) {
    auto* f = dynamic_cast<F*>(ui::forms().open(QString::fromLatin1(nama)));
    if (f) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        // Not asked again of the window in front: a request the window
        // manager takes up late would take the focus from a later window.
        if (QApplication::activeWindow() != f->window()) f->activateWindow();
    }
    return f;
}

// The head of a run window by keys: the date typed, one Enter to the account
// button, Enter opening the account picker, the account's code typed into its
// search box, Enter finding it and Enter picking it into `kode`. Call under
// ASSERT_NO_FATAL_FAILURE.
inline void tanggal_dan_akun(QWidget* form, QDateEdit* tanggal, QPushButton* tombol, QLineEdit* kode,
                             const QDate& hari, const QString& akun) {
    tanggal->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik(hari.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(tanggal->date(), hari);
    enter();
    ASSERT_EQ(fokus(), tombol) << "one Enter leaves the date for the account button; now at " << nama_fokus();
    enter();
    QWidget* p = ui::forms().existing(QStringLiteral("Dperkiraan_sok"));
    ASSERT_NE(p, nullptr) << "Enter on the account button opens the picker";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    ketik(akun);
    enter();  // searched; the list found has the focus
    enter();
    EXPECT_EQ(kode->text(), akun) << "searched and picked with Enter";
    if (QApplication::activeWindow() != form->window()) form->activateWindow();
    QApplication::processEvents();
}

class LayarUtama : public SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk();
        main = new core::MDIForm1;
        main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    void TearDown() override {
        ui::forms().closeAll();
        delete main;
        SampleTest::TearDown();
    }
    core::MDIForm1* main = nullptr;
};

// The same on a fixed day at nine, the clock given back afterwards.
template <int Tahun, int Bulan, int Hari>
class LayarPada : public LayarUtama {
protected:
    void SetUp() override {
        LayarUtama::SetUp();
        core::set_jam(QDateTime(QDate(Tahun, Bulan, Hari), QTime(9, 0)));
    }
    void TearDown() override {
        core::set_jam({});
        LayarUtama::TearDown();
    }
};

}  // namespace test
