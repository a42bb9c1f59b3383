// The time-deposit reminder: which deposits are due on which day, and its window.
#include "core/clock.h"
#include "core/mainwindow.h"
#include "core/pengingat.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QLabel>
#include <QPushButton>

namespace {

class PengingatTest : public test::DbTest {
protected:
    void deposito(const QString& kode, const char* registrasi, double pokok, const char* jatuh_tempo,
                  const char* jenis = "d", const char* status2 = "a") {
        conn().execute("INSERT INTO pemasok (kode, nama, jenis, status2, batas_kredit, tgl_registrasi, jatuh_tempo) "
                       "VALUES (?, 'Penabung', ?, ?, ?, ?, ?)",
                       {kode, jenis, status2, pokok, registrasi, jatuh_tempo});
    }
};

TEST_F(PengingatTest, DueDayRule) {
    const struct {
        const char* registrasi;
        double pokok;
        const char* jatuh_tempo;
        const char* hari;
        bool due;
        const char* jenis = "d";
        const char* status2 = "a";
    } cases[] = {
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-15", true},
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-16", false},
        {"2023-01-15", 1000000, "2030-01-15", "2023-01-15", false},  // registered today
        {"2023-01-15", 999999, "2030-01-15", "2024-03-15", false},
        {"2023-01-15", 1000000, "2024-03-14", "2024-03-15", false},  // matured yesterday
        {"2023-01-15", 1000000, "2024-03-15", "2024-03-15", true},   // matures today
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-15", false, "t"},
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-15", false, "d", "pa"},
        {"2023-01-31", 1000000, "2030-01-31", "2024-01-31", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-05-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-07-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-10-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-12-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-03-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-04-01", false},
        {"2023-01-31", 1000000, "2030-01-31", "2024-06-01", false},
        {"2023-01-31", 1000000, "2030-01-31", "2024-02-01", false},
        {"2023-01-31", 1000000, "2030-01-31", "2024-04-30", false},
        {"2023-01-30", 1000000, "2030-01-30", "2024-03-01", true},
        {"2023-01-30", 1000000, "2030-01-30", "2024-05-01", false},
        {"2023-01-29", 1000000, "2030-01-29", "2024-02-29", true},  // leap year
        {"2023-01-29", 1000000, "2030-01-29", "2024-03-01", true},
        {"2023-01-29", 1000000, "2030-01-29", "2023-03-01", true},  // common year
        {"2023-01-29", 1000000, "2030-01-29", "2023-02-28", false},
        {"2023-01-01", 1000000, "2030-01-01", "2024-03-01", true},
        {"2023-01-01", 1000000, "2030-01-01", "2024-03-31", false},
    };
    for (const auto& c : cases) {
        conn().execute("DELETE FROM pemasok");
        deposito("D1", c.registrasi, c.pokok, c.jatuh_tempo, c.jenis, c.status2);
        const QDate hari = QDate::fromString(c.hari, Qt::ISODate);
        EXPECT_EQ(core::hitung_deposito_jatuh(conn(), hari), c.due ? 1 : 0)
            << "registered " << c.registrasi << " principal " << c.pokok << " maturing " << c.jatuh_tempo << " on "
            << c.hari;
    }
}

TEST_F(PengingatTest, TheWindowCountsTheDueDepositsAndBlinks) {
    deposito("D1", "2023-01-15", 5000000, "2030-01-15");
    deposito("D2", "2023-06-15", 1000000, "2025-06-15");
    deposito("D3", "2023-06-16", 1000000, "2025-06-16");
    masuk();
    auto* main = new core::MDIForm1;  // the clock stands at 15 March 2024
    auto* w = qobject_cast<core::RemindBerjangka*>(ui::forms().existing("RemindBerjangka"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Reminder Berjangka");
    EXPECT_EQ(w->Label1->text(), " Ada 2 deposan yang harus diposting hari ini ");
    EXPECT_EQ(w->Label2->text(), "Abaikan Jika Sudah Melakukan Posting");
    EXPECT_EQ(w->Timer1->interval(), 100);
    EXPECT_TRUE(w->Timer1->isActive());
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
    const bool stand_in = !ui::forms().has(core::kFormPostingDeposito);
    if (stand_in) ui::forms().add(core::kFormPostingDeposito, [] { return new QWidget; });
    deposito("D1", "2023-01-15", 5000000, "2030-01-15");
    masuk();
    auto* main = new core::MDIForm1;
    auto* w = qobject_cast<core::RemindBerjangka*>(ui::forms().existing("RemindBerjangka"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command1->isVisibleTo(w));
    // A user without the posting's right is not offered it.
    QString flag(68, '1');
    flag[22] = '0';  // right 23
    masuk("01", "ADMIN", flag);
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
    deposito("D1", "2023-01-16", 5000000, "2030-01-16");
    masuk();
    auto* main = new core::MDIForm1;
    EXPECT_FALSE(ui::forms().existing("RemindBerjangka"));
    delete main;
}

}  // namespace
