// The fixture of the tests on a real display: the sample database, a logged-in
// ADMIN, and the main window over the whole screen, where forms open as they
// do for a user.
#pragma once

#include "core/shell/mainwindow.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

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
inline void tekan(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
}
inline void enter() { tekan(Qt::Key_Return); }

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

}  // namespace test
