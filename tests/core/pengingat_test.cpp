// The time-deposit reminder window at start-up.
#include "core/clock.h"
#include "core/shell/mainwindow.h"
#include "core/shell/pengingat_form.h"
#include "savings/deposito.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace pengingat_test {
namespace {

using PengingatTest = test::DbTest;

// Builds the main window over prepared deposits and checks whether the reminder opens, what it
// counts and when its posting button is offered. Deposits and login come before the MDIForm1
// constructor, because the reminder is looked up right after it. Posting depends both on a
// registered form and on the user's right.
TEST_F(PengingatTest, TheWindowCountsTheDueDepositsAndBlinks) {
    test::tambah_deposito(conn(), "D1", "2023-01-15", 5000000, "2030-01-15");
    test::tambah_deposito(conn(), "D2", "2023-06-15", 1000000, "2025-06-15");
    test::tambah_deposito(conn(), "D3", "2023-06-16", 1000000, "2025-06-16");
    masuk();
    auto* main = new core::MDIForm1;  // the clock stands at 15 March 2024
    auto* w = qobject_cast<core::RemindBerjangka*>(ui::forms().existing("RemindBerjangka"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Reminder Berjangka");
    EXPECT_EQ(w->Label1->text(), " Ada 2 deposan yang harus diposting hari ini ");
    EXPECT_EQ(w->Label2->text(), "Abaikan Jika Sudah Melakukan Posting");
    EXPECT_EQ(w->Timer1->interval(), 100);
    EXPECT_TRUE(w->Timer1->isActive());
    // The starting state is read, not assumed, and tick() is called directly, so the check needs
    // no waiting for the 100 ms timer.
    const bool shown = !w->Label1->isHidden();
    w->tick();
    EXPECT_EQ(!w->Label1->isHidden(), !shown);
    w->tick();
    EXPECT_EQ(!w->Label1->isHidden(), shown);
    EXPECT_EQ(w->Command1->isVisibleTo(w), ui::forms().has(core::kFormPostingDeposito))
        << "the posting is offered only once its form exists";
    w->Command5->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Timer1->isActive());
    delete main;
}

TEST_F(PengingatTest, PostingBungaOpensTheTimeDepositPosting) {
    // The form registry is shared, so a plain widget is registered only if no posting form exists,
    // and only then removed at the end.
    const bool stand_in = !ui::forms().has(core::kFormPostingDeposito);
    if (stand_in) ui::forms().add(core::kFormPostingDeposito, [] { return new QWidget; });
    test::tambah_deposito(conn(), "D1", "2023-01-15", 5000000, "2030-01-15");
    masuk();
    auto* main = new core::MDIForm1;
    auto* w = qobject_cast<core::RemindBerjangka*>(ui::forms().existing("RemindBerjangka"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command1->isVisibleTo(w));
    // A user without the posting's right is not offered it.
    QString flag(68, '1');
    // The string counts from 0, so right n sits at n - 1. The other 67 rights stay granted, which
    // leaves this one as the only reason for the button to go.
    flag[22] = '0';  // right 23
    masuk("01", "ADMIN", flag);
    // The reminder is already open when the user changes, so the rights are applied again after
    // each login before the button is checked.
    main->terapkanHak();
    EXPECT_FALSE(w->Command1->isVisibleTo(w));
    masuk();
    main->terapkanHak();
    ASSERT_TRUE(w->Command1->isVisibleTo(w));

    w->Command1->click();
    EXPECT_TRUE(ui::forms().existing(core::kFormPostingDeposito));
    EXPECT_FALSE(w->isVisible());
    delete main;
    if (stand_in) ui::forms().remove(core::kFormPostingDeposito);
}

TEST_F(PengingatTest, NoDueDepositNoWindow) {
    // With the clock at 15 March, a deposit dated the 16th is one day off, so the constructor must
    // not open the reminder.
    test::tambah_deposito(conn(), "D1", "2023-01-16", 5000000, "2030-01-16");
    masuk();
    auto* main = new core::MDIForm1;
    EXPECT_FALSE(ui::forms().existing("RemindBerjangka"));
    delete main;
}

}  // namespace
}  // namespace pengingat_test
