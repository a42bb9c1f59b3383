// The login window on a real display: shown at a size that holds its contents,
// with captions that fit, and a first field that takes what is typed.
#include "core/shell/login.h"
#include "support/fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace login_test {
namespace {

class LoginWindow : public test::DbTest {};

TEST_F(LoginWindow, OpensAtAFittingSizeAndTakesTyping) {
    core::frmuser login;
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Login"));

    const QSize hint = login.sizeHint();
    EXPECT_GE(login.width(), hint.width());
    EXPECT_GE(login.height(), hint.height());

    const auto labels = login.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << "cut off: " << label->text().toStdString();
    }

    login.activateWindow();
    login.txtuser->setFocus();
    QTest::keyClicks(login.txtuser, QStringLiteral("ADMIN"));
    EXPECT_EQ(login.txtuser->text(), QStringLiteral("ADMIN"));
}

}  // namespace
}  // namespace login_test
