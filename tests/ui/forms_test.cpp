// Forms inside the main window's document area: a form that closes takes its
// frame along and opens again afterwards; one that hides itself hides its frame
// until it shows again.
#include "support/penjaga.h"
#include "ui/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace forms_test {
namespace {

// Registers a small form under "frmuji" with the registry behind ui::forms(), hosts it in an MDI
// area, and checks that form and frame stay in step. Each test opens the form by name, acts on the
// form or on its frame, calls selesaikan() so that queued work is done, then looks at the area's
// frame list and at existing(). The registry is not owned by the fixture, so TearDown has to take
// back what SetUp gave it.
class Mdi : public ::testing::Test {
protected:
    void SetUp() override {
        ui::forms().setHost(&area);
        ui::forms().add("frmuji", [] {
            auto* w = new QWidget;
            w->setObjectName("frmuji");
            auto* keluar = new QPushButton("Keluar", w);
            keluar->setObjectName("Command2");
            QObject::connect(keluar, &QPushButton::clicked, w, &QWidget::close);
            return w;
        });
        area.show();
    }
    void TearDown() override {
        ui::forms().remove("frmuji");
        // The area is a member and is destroyed only after TearDown, so the registry must let go
        // of it here or it would keep a dangling host.
        ui::forms().setHost(nullptr);
    }
    static void selesaikan() {
        QCoreApplication::processEvents();
        // processEvents() alone does not deliver deferred deletions here, so they are sent by
        // hand, for all objects. Without this a frame closed with deleteLater() would still be in
        // the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea area;
    test::TanpaPenjaga tanpa_penjaga_;  // "frmuji" is no form of the rights map
};

TEST_F(Mdi, LeavingAFormClosesItsFrameAndItOpensAgain) {
    const std::pair<const char*, std::function<void(QWidget*)>> cara[] = {
        {"close() in code", [](QWidget* w) { w->close(); }},
        {"its Keluar button", [](QWidget* w) { w->findChild<QPushButton*>("Command2")->click(); }},
    };
    // The second way opens the form anew, so it also shows that the first left nothing behind.
    for (const auto& [apa, tutup] : cara) {
        QWidget* w = ui::forms().open("frmuji");
        ASSERT_TRUE(w) << apa;
        ASSERT_EQ(area.subWindowList().size(), 1) << apa;
        tutup(w);
        selesaikan();
        EXPECT_TRUE(area.subWindowList().isEmpty()) << apa;
        EXPECT_EQ(ui::forms().existing("frmuji"), nullptr) << apa;
    }
    QWidget* lagi = ui::forms().open("frmuji");
    ASSERT_TRUE(lagi);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(area.subWindowList().front()->isVisible());
    EXPECT_EQ(area.subWindowList().front()->widget(), lagi);
}

TEST_F(Mdi, AFormThatStepsAsideTakesItsFrameAlongAndBack) {
    QWidget* w = ui::forms().open("frmuji");
    ASSERT_TRUE(w);
    QMdiSubWindow* sub = area.subWindowList().front();
    w->hide();
    selesaikan();
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(ui::forms().existing("frmuji"), w);
    w->show();
    selesaikan();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(area.activeSubWindow(), sub);
}

TEST_F(Mdi, MinimisingOrClosingTheFrameKeepsOneFrame) {
    QWidget* w = ui::forms().open("frmuji");
    ASSERT_TRUE(w);
    QMdiSubWindow* sub = area.subWindowList().front();
    // Minimising a QMdiSubWindow hides the widget inside it. That hide must not count as the form
    // stepping aside, or the minimised frame would vanish with it.
    sub->showMinimized();
    selesaikan();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(ui::forms().existing("frmuji"), w);
    EXPECT_TRUE(sub->isVisible());
    sub->showNormal();
    EXPECT_TRUE(w->isVisible());
    sub->close();
    selesaikan();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(ui::forms().existing("frmuji"), nullptr);
}

}  // namespace
}  // namespace forms_test
