// The arrears on a billing date worked with the keyboard alone on a real
// display: the browser opens the date-range form in its one-date mode, the
// date is typed, one Enter reaches the OK button (the hidden to-date is
// skipped) and Enter on it shows the list.
#include "layar.h"
#include "reports/katalog_form.h"
#include "reports/laporan2_form.h"
#include "savings/pratinjau.h"
#include "support/rekening.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace tunggakan_test {
namespace {

using test::enter;
using test::fokus;
using test::ketik;
using test::nama_fokus;

using TunggakanDiLayar = test::LayarPada<2024, 3, 20>;

TEST_F(TunggakanDiLayar, TheBillingDateIsTypedAndEnterShowsTheList) {
    // A no-interest loan registered on the 10th with 2.500,50 billed and unpaid.
    test::Pinjaman(conn(), "H-91").nama("Nama H-91").status2("a").periode("b").set("keterangan", "st")
        .set("tgl_registrasi", "2023-01-10").set("batas_kredit", 500000).set("bunga", 0).set("waktu", 5)
        .pinjaman(502500.5).set("totalbunga", 2500.5).simpan();

    auto* b = qobject_cast<reports::Laporan*>(ui::forms().open("Laporan"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->jalankan("d15"), reports::Laporan::Hasil::Dijalankan);
    auto* f = qobject_cast<reports::Flaporan2*>(ui::forms().existing("Flaporan2"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    EXPECT_EQ(f->windowTitle(), "Pilih Tanggal Penagihan");
    EXPECT_TRUE(f->Text2->isHidden());
    f->activateWindow();
    f->Text1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    ketik("10/03/2024");
    EXPECT_EQ(f->Text1->date(), QDate(2024, 3, 10));
    enter();
    ASSERT_EQ(fokus(), f->tombol.at("Command11")) << "one Enter leaves the date for OK; now at " << nama_fokus();
    enter();
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1) << "Enter on OK previews the list";
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '01' AND T5 = '1'").toString(), "H-91");
}

}  // namespace
}  // namespace tunggakan_test
