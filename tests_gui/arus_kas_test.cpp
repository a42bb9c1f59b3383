// The date-range form on a real display, worked with the keyboard alone: two
// dates typed, Enter from box to box and onto the cash flow's OK button,
// Enter on it shows the statement.
#include "core/shell/menu.h"
#include "layar.h"
#include "reports/laporan2_form.h"
#include "savings/pratinjau.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace arus_kas_test {
namespace {

using test::enter;
using test::fokus;
using test::ketik;
using test::nama_fokus;

using ArusKasDiLayar = test::LayarUtama;

TEST_F(ArusKasDiLayar, TwoDatesTypedAndEnterShowTheStatement) {
    auto* f = qobject_cast<reports::Flaporan2*>(core::buka_form_mode("Flaporan2", "cmdaruskas"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->Text1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    ketik("01/02/2024");
    enter();
    ASSERT_EQ(fokus(), f->Text2) << nama_fokus();
    ketik("31/03/2024");
    EXPECT_EQ(f->Text2->text(), "31/03/2024");
    enter();
    ASSERT_EQ(fokus(), f->tombol.at("cmdaruskas")) << nama_fokus();
    enter();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Laporan Arus Kas"});
    EXPECT_EQ(f->Text1->date(), QDate(2024, 2, 1));
}

}  // namespace
}  // namespace arus_kas_test
