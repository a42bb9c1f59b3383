// The focus on an entry form by keys on a real display: Tab follows the
// form as it reads, and a picker closed by Enter leaves the focus on the
// control after the one that opened it.
#include "langkah.h"
#include "layar.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "savings/isipemasok_form.h"
#include "ui/grid_pilih.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace fokus_form_test {
namespace {

using test::fokus;
using test::nama_fokus;
using test::tekan;

using FokusForm = test::LayarUtama;

// The officer picker opened by Enter on the saver form's button, reached with Tab.
members::Dsales* buka_avalis(savings::IsiPemasok* f) {
    test::langkah_ke(f->Command4);
    test::enter();
    auto* sales = qobject_cast<members::Dsales*>(ui::forms().existing(QStringLiteral("DsalesPilih")));
    EXPECT_NE(sales, nullptr) << "Enter on the officer's button opens the picker";
    if (!sales) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(sales->window()));
    QApplication::processEvents();
    return sales;
}

// A new savings account by keys: "Ambil data anggota" right after the
// number, the member and the officer picked with Enter, the focus each time
// on the control after the button that opened the picker.
TEST_F(FokusForm, TheSaverFormFetchesTheMemberAndTheOfficerAndMovesOn) {

    auto* f = test::buka_aktif<savings::IsiPemasok>("IsiPemasok");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fokus(), f->txtkode) << nama_fokus();
    test::ketik(QStringLiteral("01.9901"));
    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->CmdAnggota) << "\"Ambil data anggota\" after \"No. Simpanan\"; now at " << nama_fokus();
    test::enter();
    auto* anggota = qobject_cast<members::Danggota2*>(ui::forms().existing(QStringLiteral("Danggota2")));
    ASSERT_NE(anggota, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(anggota->window()));
    QApplication::processEvents();
    tekan(Qt::Key_Backtab);  // from the search box back to the list
    ASSERT_EQ(fokus(), anggota->flexgrid) << nama_fokus();
    const QString nomor = anggota->Text1->text();
    test::enter();
    EXPECT_EQ(f->txtfax->text(), nomor);
    EXPECT_EQ(f->txtkode->text(), QStringLiteral("01.9901"));
    EXPECT_EQ(fokus(), f->txtnama) << "the control after \"Ambil data anggota\"; now at " << nama_fokus();

    members::Dsales* sales = nullptr;
    ASSERT_NO_FATAL_FAILURE(sales = buka_avalis(f));
    ASSERT_NE(sales, nullptr);
    ASSERT_EQ(fokus(), sales->ListView1) << nama_fokus();
    const QString avalis = sales->Text2->text();
    test::enter();
    EXPECT_EQ(f->txtkontak->text(), avalis);
    EXPECT_EQ(fokus(), f->Check1) << "the control after the officer's button, not back at \"No. Anggota\"; now at "
                                  << nama_fokus();
}

// The officer picker keeps its list for the next caller: a pick hides it, and
// it stays in the document area's history. Closing the form that opened it
// brings forward a window still in sight, with the focus in it, not the
// hidden picker's and none.
TEST_F(FokusForm, ClosingAFormAfterAPickerHidItselfLeavesAWindowActive) {
    auto* daftar = test::buka_aktif<QWidget>("DAnggota");
    ASSERT_NE(daftar, nullptr);
    auto* f = test::buka_aktif<savings::IsiPemasok>("IsiPemasok");
    ASSERT_NE(f, nullptr);
    members::Dsales* sales = nullptr;
    ASSERT_NO_FATAL_FAILURE(sales = buka_avalis(f));
    ASSERT_NE(sales, nullptr);
    test::enter();
    ASSERT_TRUE(sales->isHidden()) << "a pick hides the officer list";
    f->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return fokus() != nullptr; }, 5000)) << "the focus on no control";
    QMdiArea* area = ui::forms().host();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_TRUE(area->activeSubWindow()->isVisible());
}

}  // namespace
}  // namespace fokus_form_test
