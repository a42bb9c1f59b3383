// The daily balance sheet on a real display: its day typed as shown, Enter to
// the statement's button and Enter again to the preview.
#include "layar.h"
#include "reports/katalog_form.h"
#include "reports/laporan4_form.h"
#include "savings/pratinjau.h"

#include <QLineEdit>
#include <QPushButton>

namespace laporan_harian_test {
namespace {

using LaporanHarianDiLayar = test::LayarUtama;

TEST_F(LaporanHarianDiLayar, TheDayIsTypedAndTheStatementShownWithEnter) {
    auto* browser = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->jalankan("a23"), reports::Laporan::Hasil::Dijalankan);
    auto* f = qobject_cast<reports::Flaporan4*>(ui::forms().existing("Flaporan4"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    f->Text1->setFocus(Qt::OtherFocusReason);
    f->Text1->selectAll();
    QApplication::processEvents();
    test::ketik("25/02/2024");
    EXPECT_EQ(f->Text1->text(), "25/02/2024");
    test::enter();
    ASSERT_EQ(test::fokus(), f->tombol.at("bneracaharian")) << test::nama_fokus();
    test::enter();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Neraca"});
    EXPECT_TRUE(prompter_.shown.empty());
}

}  // namespace
}  // namespace laporan_harian_test
