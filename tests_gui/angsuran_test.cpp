// The flat instalment window worked with the keyboard alone on a real
// display: the posting date typed, Enter through the criteria, Space on the
// boxes, a value typed into a list, and both accounts picked with Enter.
#include "layar.h"
#include "loans/bayar_angsuran.h"
#include "loans/bayar_angsuran_form.h"
#include "ui/tanggal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace angsuran_test {
namespace {

using test::fokus;
using test::ketik;
using test::nama_fokus;
using test::tekan;


using AngsuranDiLayar = test::LayarUtama;

TEST_F(AngsuranDiLayar, TheFlatWindowIsWorkedWithTheKeyboardAlone) {
    auto* f = dynamic_cast<loans::FormAngsuran*>(ui::forms().open("POFlat"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    QDate hari = f->DTPicker1->date().addDays(-1);
    if (hari < f->DTPicker1->minimumDate()) hari = f->DTPicker1->date();
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik(ui::tanggal_tampil(hari));
    EXPECT_EQ(f->DTPicker1->date(), hari);
    EXPECT_EQ(f->ttgl->text(), ui::tanggal_tampil(hari));
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->Option7) << "one Enter leaves the date, past the read-only box; now at " << nama_fokus();
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->chkProduk) << nama_fokus();
    tekan(Qt::Key_Space);
    EXPECT_TRUE(f->chkProduk->isChecked());
    EXPECT_FALSE(f->Option7->isChecked());
    ASSERT_EQ(fokus(), f->Combo1) << "a ticked box opens its list; now at " << nama_fokus();
    f->Combo1->lineEdit()->selectAll();
    ketik("PRODUK O'NEIL");
    EXPECT_EQ(f->Combo1->currentText(), "PRODUK O'NEIL") << "every key typed";
    // Enter on through the closed lists to "Payroll", then "Tampilkan".
    QStringList jalan;
    for (int i = 0; i < 12 && fokus() != f->chkTagihan; ++i) {
        tekan(Qt::Key_Return);
        jalan << fokus()->objectName();
    }
    EXPECT_EQ(jalan, (QStringList{"chsektor", "chkSubSektor", "chavalis", "chperiode", "chkTagihan"}));
    tekan(Qt::Key_Space);
    EXPECT_TRUE(f->chkTagihan->isChecked());
    tekan(Qt::Key_Return);
    EXPECT_EQ(fokus(), f->btntampil) << nama_fokus();
    const loans::KriteriaBatch k = f->kriteria();
    EXPECT_EQ(k.produk, QString("PRODUK O'NEIL"));
    EXPECT_TRUE(k.payroll);
    EXPECT_EQ(k.tanggal, hari);
    EXPECT_EQ(loans::uraian_angsuran(loans::kriteria_angsuran(core::db(), f->bentuk(), k)), "PRODUK O'NEIL");

    // The payment account: Enter on the button opens the picker on its
    // search, Enter with nothing typed lists every account, Enter picks.
    f->Command3->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Return);
    QWidget* p = ui::forms().existing("Dperkiraan_sok");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    tekan(Qt::Key_Return);
    tekan(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(f->txtkode->text().isEmpty()) << "picked with Enter";
    EXPECT_FALSE(f->txtnama->text().isEmpty());

    // The rounding-difference account: the flat window moves on to Command6.
    f->activateWindow();
    f->Command6->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Return);
    p = ui::forms().existing("Dperkiraan_sok");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    tekan(Qt::Key_Return);
    tekan(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(f->txtkode1->text().isEmpty());
    EXPECT_EQ(f->focusWidget(), f->Command6) << nama_fokus();
    f->close();
}

}  // namespace
}  // namespace angsuran_test
