// The period panel of the borrower list: today by default, the picked day
// copied into its text, and the day handed over by each button.
#include "loans/periode_form.h"
#include "support/fixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace periode_form_test {
namespace {

class PanelPeriodeTest : public test::DbTest {};

TEST_F(PanelPeriodeTest, TodayByDefaultAndThePickedDayOnEachButton) {
    loans::PanelPeriode panel;
    auto* picker = panel.findChild<QDateEdit*>("DTPicker2");
    auto* teks = panel.findChild<QLineEdit*>("Text6");
    ASSERT_TRUE(picker && teks);
    EXPECT_EQ(panel.findChild<QLabel*>("lblPilihPeriode(0)")->text(), "Pilih Periode Kondisi Fiskal");
    EXPECT_EQ(panel.findChild<QLabel*>("Label10")->text(), "Saldo Sampai Hingga Tanggal");
    EXPECT_EQ(panel.findChild<QPushButton*>("Command13")->text(), "Cetak Daftar");
    EXPECT_EQ(panel.findChild<QPushButton*>("Command14")->text(), "Excel");
    EXPECT_EQ(panel.findChild<QPushButton*>("Command15")->text(), "Batal");

    // Left at its default, the panel prints as at today.
    QSignalSpy cetak(&panel, &loans::PanelPeriode::cetak);
    QSignalSpy excel(&panel, &loans::PanelPeriode::excel);
    QSignalSpy batal(&panel, &loans::PanelPeriode::batal);
    EXPECT_EQ(teks->text(), "15/03/2024");
    panel.Command13->click();
    ASSERT_EQ(cetak.size(), 1);
    EXPECT_EQ(cetak[0][0].toDate(), QDate(2024, 3, 15));

    picker->setDate(QDate(2023, 12, 31));
    EXPECT_EQ(teks->text(), "31/12/2023");
    EXPECT_TRUE(teks->isReadOnly());
    panel.Command14->click();
    ASSERT_EQ(excel.size(), 1);
    EXPECT_EQ(excel[0][0].toDate(), QDate(2023, 12, 31));
    panel.Command13->click();
    EXPECT_EQ(cetak[1][0].toDate(), QDate(2023, 12, 31));
    panel.Command15->click();
    EXPECT_EQ(batal.size(), 1);

    // The print question's "Yes" starts again from today.
    core::set_jam(QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
    panel.mulai();
    EXPECT_EQ(teks->text(), "01/04/2024");
    EXPECT_EQ(panel.tanggal(), QDate(2024, 4, 1));
}

}  // namespace
}  // namespace periode_form_test
