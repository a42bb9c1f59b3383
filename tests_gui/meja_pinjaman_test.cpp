// The loan desk on a real display at 1366x768: a loan loaded through the
// picker shows its figures whole however long the caption beside them grows,
// and the penalty calculator is reached from the keyboard.
#include "langkah.h"
#include "layar.h"
#include "cashbank/bank_form.h"
#include "loans/bpiutang_form.h"
#include "loans/denda_form.h"
#include "loans/dpelanggan2_form.h"
#include "terbaca.h"
#include "ui/grid_isian.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTest>

namespace meja_pinjaman_test {
namespace {

using test::enter;
using test::fokus;
using test::ketik;
using test::nama_fokus;
using test::tekan;

class MejaPinjamanDiLayar : public test::LayarUtama {
protected:
    void SetUp() override {
        LayarUtama::SetUp();
        // The sample's flat loan made large: 960.000.000 over 12 months at 1,5 %.
        conn().execute("UPDATE pelanggan SET batas_kredit = 960000000, pinjaman = 960000000, totalbunga = 0, "
                       "tgl_registrasi = '2024-03-01', ke = 0 WHERE kode = '01.0001'");
    }

    // The desk open and active, the focus on the loan code.
    loans::bpiutang* buka_meja() {
        auto* f = test::buka<loans::bpiutang>("bpiutang");
        if (!f) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(f->window()));
        f->txtkodep->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return f;
    }

    // The loan picked by keys: Tab to "q", Enter, the code typed into the
    // picker's search, Enter finding it, Enter picking it.
    void pilih_pinjaman(loans::bpiutang* f, const QString& kode) {
        while (fokus() != f->Command1p && fokus() && f->isAncestorOf(fokus())) tekan(Qt::Key_Tab);
        ASSERT_EQ(fokus(), f->Command1p) << nama_fokus();
        enter();
        auto* p = qobject_cast<loans::Dpelanggan2*>(ui::forms().existing("Dpelanggan2"));
        ASSERT_NE(p, nullptr) << "Enter on \"q\" opens the loan picker";
        ASSERT_TRUE(QTest::qWaitForWindowActive(p->window()));
        ASSERT_EQ(fokus(), p->Text3) << "the picker opens on its search; now at " << nama_fokus();
        ketik(kode);
        enter();
        ASSERT_EQ(fokus(), p->flexgrid) << nama_fokus();
        enter();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == f->tketp; }, 10000))
            << "a pick goes on to the code; now at " << nama_fokus();
    }
};

// Loaded through the picker, "Realisasi" carries the loan's date, and the
// figures beside the captions still show every digit.
TEST_F(MejaPinjamanDiLayar, APickedLoansFiguresAreReadWhole) {
    loans::bpiutang* f = buka_meja();
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(pilih_pinjaman(f, "01.0001"));
    EXPECT_EQ(f->Label10->text(), "Realisasi 01/03/2024");
    // P = 960.000.000; interest P x 1,5 % = 14.400.000; principal P / 12 = 80.000.000.
    const std::pair<QLineEdit*, const char*> angka[] = {{f->TPlafond, "960.000.000,00"},
                                                        {f->BungaP, "14.400.000,00"},
                                                        {f->TPokok, "80.000.000,00"},
                                                        {f->TotalPin, "94.400.000,00"},
                                                        {f->sPokok, "960.000.000,00"}};
    for (const auto& [kotak, teks] : angka) {
        EXPECT_EQ(kotak->text(), teks);
        const QMargins m = kotak->textMargins();
        EXPECT_LE(kotak->fontMetrics().horizontalAdvance(kotak->text()) + m.left() + m.right() + 6,
                  kotak->contentsRect().width())
            << kotak->objectName().toStdString() << " cuts " << teks;
    }
    EXPECT_EQ(test::tak_terbaca(f), QStringList{});
}

// Space in the total box shows "Denda", which Tab then reaches and Enter opens.
TEST_F(MejaPinjamanDiLayar, ThePenaltyIsReachedByKeys) {
    loans::bpiutang* f = buka_meja();
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(pilih_pinjaman(f, "01.0001"));
    for (int i = 0; i < 30 && fokus() != f->txttotalp && fokus() && f->isAncestorOf(fokus()); ++i) tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->txttotalp) << "Tab reaches the total; now at " << nama_fokus();
    tekan(Qt::Key_Space);
    ASSERT_TRUE(f->Command13->isVisible()) << "Space in the total shows \"Denda\"";
    for (int i = 0; i < 30 && fokus() != f->Command13 && fokus() && f->isAncestorOf(fokus()); ++i) tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), f->Command13) << nama_fokus();
    enter();
    auto* d = qobject_cast<loans::denda*>(ui::forms().existing("denda"));
    ASSERT_NE(d, nullptr) << "Enter on \"Denda\" opens the calculator; " << prompter_.lastText().toStdString();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d->window()));
}

// Every way of opening the loan picker puts the focus in its search box:
// Enter on the empty code, Enter and Space on "q". The borrower's name typed
// there is found with Enter, and the next Enter picks that loan, not the
// first of the list.
TEST_F(MejaPinjamanDiLayar, EveryWayOfOpeningThePickerSearchesTheNameTyped) {
    auto q = conn().query("SELECT MAX(kode), nama FROM pelanggan WHERE status2 = 'a' GROUP BY nama "
                          "HAVING COUNT(*) = 1 ORDER BY MAX(kode) DESC LIMIT 1");
    ASSERT_TRUE(q.next());
    const QString kode = q.value(0).toString(), nama = q.value(1).toString();
    ASSERT_NE(kode, conn().scalar("SELECT MIN(kode) FROM pelanggan WHERE status2 = 'a'").toString());
    loans::bpiutang* f = buka_meja();
    ASSERT_NE(f, nullptr);
    const struct {
        const char* cara;
        QWidget* dari;
        Qt::Key kunci;
    } cara[] = {{"Enter on the empty code", f->txtkodep, Qt::Key_Return},
                {"Enter on \"q\"", f->Command1p, Qt::Key_Return},
                {"Space on \"q\"", f->Command1p, Qt::Key_Space}};
    for (const auto& c : cara) {
        SCOPED_TRACE(c.cara);
        f->txtkodep->clear();
        test::aktifkan(f);
        c.dari->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        tekan(c.kunci);
        auto* p = qobject_cast<loans::Dpelanggan2*>(ui::forms().existing("Dpelanggan2"));
        ASSERT_NE(p, nullptr) << "the loan picker opens";
        ASSERT_TRUE(QTest::qWaitForWindowActive(p->window()));
        QApplication::processEvents();
        ASSERT_EQ(fokus(), p->Text3) << "the picker opens on its search; now at " << nama_fokus();
        ketik(nama);
        enter();
        ASSERT_EQ(fokus(), p->flexgrid) << nama_fokus();
        enter();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == f->tketp; }, 10000)) << nama_fokus();
        EXPECT_EQ(f->txtkodep->text(), kode);
    }
}

// "Bank" reached from "Kas" by the arrow key opens the bank picker in front,
// the keys in its search; the bank picked shows under "Nama Bank" and posts
// nothing; the picker opened again closes with the desk.
TEST_F(MejaPinjamanDiLayar, TheBankPickerChosenByArrowsOpensInFrontAndClosesWithTheDesk) {
    loans::bpiutang* f = buka_meja();
    ASSERT_NE(f, nullptr);
    const int jurnal = conn().scalar("SELECT COUNT(*) FROM djurnal").toInt();
    test::langkah_ke(f->optkasp);
    tekan(Qt::Key_Right);
    ASSERT_TRUE(f->optbankp->isChecked());
    auto* p = qobject_cast<cashbank::Dbank*>(ui::forms().existing("Dbank"));
    ASSERT_NE(p, nullptr) << "\"Bank\" opens the bank picker";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == p->Text6; }, 5000))
        << "the picker takes the keys in its search; now at " << nama_fokus();
    // A moment on, nothing took the picker's place in front.
    QTest::qWait(300);
    EXPECT_EQ(fokus(), p->Text6) << nama_fokus();
    EXPECT_EQ(main->area()->activeSubWindow(), p->parentWidget()) << "the picker is the window in front";
    // Picked by keys: the first bank, handed over until another row is chosen.
    tekan(Qt::Key_Tab);
    while (fokus() != p->ListView1 && fokus() && p->isAncestorOf(fokus())) tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), p->ListView1) << nama_fokus();
    const QString bank = p->ListView1->topLevelItem(0)->text(1);
    enter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui::forms().existing("Dbank") || !p->isVisible(); }, 5000));
    EXPECT_TRUE(f->Frame12->isVisible());
    EXPECT_EQ(f->Text6->text(), bank);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM djurnal").toInt(), jurnal) << "the bank chosen posts nothing";

    // Opened again and left open, it goes with the desk.
    test::aktifkan(f);
    f->Command1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    enter();
    QPointer<QWidget> lagi = ui::forms().existing("Dbank");
    ASSERT_TRUE(lagi && QTest::qWaitFor([&] { return lagi->isVisible(); }, 5000));
    f->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lagi || !lagi->isVisible(); }, 5000))
        << "the picker closes with the desk that opened it";
}

// Enter on the code opens the amount box in its cell: the box the keys go to
// is seen at once, its edge drawn apart from the cell's inside.
TEST_F(MejaPinjamanDiLayar, TheAmountBoxOpenedByTheCodeShowsTheFocus) {
    loans::bpiutang* f = buka_meja();
    ASSERT_NE(f, nullptr);
    ketik("01.0001");
    enter();
    ASSERT_EQ(fokus(), f->tketp) << nama_fokus();
    enter();
    QLineEdit* kotak = f->flexgridp->kotakAktif();
    ASSERT_NE(kotak, nullptr);
    ASSERT_EQ(fokus(), kotak) << nama_fokus();
    const QImage gambar = kotak->grab().toImage();
    const QColor tepi = gambar.pixelColor(0, gambar.height() / 2);
    const QColor dalam = gambar.pixelColor(gambar.width() / 4, gambar.height() / 2);
    EXPECT_NE(tepi, dalam) << "the open box looks like any other cell";
}

}  // namespace
}  // namespace meja_pinjaman_test
