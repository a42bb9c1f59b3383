// The criteria form of the transaction lists on a real display, worked with
// the keyboard alone: a box ticked with Space opens its list and puts the
// focus there, Enter moves from box to list to the dates, the dates are typed
// as shown, and Enter on OK shows the list; the form stays whole on screen.
#include "layar.h"
#include "reports/katalog_form.h"
#include "reports/laporan12_form.h"
#include "savings/pratinjau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace laporan12_test {
namespace {

using test::enter;
using test::fokus;
using test::ketik;
using test::nama_fokus;
using test::tekan;

using Laporan12DiLayar = test::LayarUtama;

TEST_F(Laporan12DiLayar, CriteriaAndDatesAreChosenWithTheKeyboardAlone) {
    conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa) "
                   "VALUES ('PN03240100001', '2024-03-05', '01.0001', 'Siti Aminah', 'Setoran Tunai', 0, 50000, 50000)");
    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(b, nullptr);
    b->jalankan("c91");
    auto* f = qobject_cast<reports::FLaporan12*>(ui::forms().existing("FLaporan12"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->Check1->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();

    tekan(Qt::Key_Space);
    EXPECT_TRUE(f->Check1->isChecked());
    ASSERT_EQ(fokus(), f->Combo1) << nama_fokus();
    EXPECT_EQ(f->Combo1->currentText(), "ADMIN");
    enter();
    ASSERT_EQ(fokus(), f->Check3) << nama_fokus();
    enter();
    ASSERT_EQ(fokus(), f->Check2) << nama_fokus();
    tekan(Qt::Key_Space);
    ASSERT_EQ(fokus(), f->Combo2) << nama_fokus();
    EXPECT_EQ(f->Combo2->currentText(), "Setoran Tunai");
    enter();
    ASSERT_EQ(fokus(), f->Text3) << nama_fokus();
    ketik("01/03/2024");
    enter();
    ASSERT_EQ(fokus(), f->Text2) << nama_fokus();
    ketik("31/03/2024");
    enter();
    ASSERT_EQ(fokus(), f->tombol.at("Command3")) << nama_fokus();
    enter();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1) << prompter_.lastText().toStdString();
    EXPECT_EQ(judul, QStringList{"Transaksi Tabungan Per Kode Sandi"});
    EXPECT_EQ(f->Text3->date(), QDate(2024, 3, 1));
    EXPECT_FALSE(f->Combo3->isEnabled());

    // Nothing cut off: the form and every control lie inside the main window.
    QWidget* bingkai = f->parentWidget();
    ASSERT_NE(bingkai, nullptr);
    EXPECT_TRUE(bingkai->parentWidget()->rect().contains(bingkai->geometry()));
    for (QWidget* w : f->findChildren<QWidget*>())
        if (w->isVisible()) EXPECT_TRUE(f->rect().contains(QRect(w->mapTo(f, QPoint()), w->size()))) << w->objectName().toStdString();
}

}  // namespace
}  // namespace laporan12_test
