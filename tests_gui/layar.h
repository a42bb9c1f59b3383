// The fixture of the tests on a real display: the sample database, a logged-in
// ADMIN, and the main window over the whole screen, where forms open as they
// do for a user.
#pragma once

#include "core/shell/mainwindow.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace test {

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
