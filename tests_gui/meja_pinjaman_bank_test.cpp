// The loan desk's bank on a real display at 1366x768: the bank chosen for a
// payment by bank reads whole in its box, its first letter included, beside
// a loan's figures.
#include "cashbank/bank_form.h"
#include "layar.h"
#include "loans/bpiutang_form.h"
#include "terbaca.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace meja_pinjaman_bank_test {
namespace {

class MejaPinjamanBankDiLayar : public test::LayarUtama {};

TEST_F(MejaPinjamanBankDiLayar, TheBanksNameIsReadWhole) {
    auto* f = test::buka<loans::bpiutang>("bpiutang");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
    // The code typed with Enter loads the loan without the picker, so the bank box is measured
    // beside real figures.
    f->txtkodep->setFocus(Qt::TabFocusReason);
    test::ketik("01.0001");
    test::enter();
    ASSERT_FALSE(f->TJEnis->text().isEmpty()) << "the loan is loaded";
    for (const char* kode : {"MDR01", "BRI01"}) {
        SCOPED_TRACE(kode);
        // On the second pass "Bank" is already chosen; going back to "Kas" first makes the next
        // click a change of choice again.
        f->optkasp->click();
        f->optbankp->click();
        auto* p = qobject_cast<cashbank::Dbank*>(ui::forms().existing("Dbank"));
        ASSERT_NE(p, nullptr) << "\"Bank\" opens the bank picker";
        const QList<QTreeWidgetItem*> baris = p->ListView1->findItems(QString::fromLatin1(kode), Qt::MatchExactly, 0);
        ASSERT_EQ(baris.size(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
        // Item views take the mouse on their viewport, and visualItemRect gives the row in those
        // same coordinates.
        QTest::mouseClick(p->ListView1->viewport(), Qt::LeftButton, {},
                          p->ListView1->visualItemRect(baris[0]).center());
        p->cmdpilih->click();
        const QString nama = baris[0]->text(1);
        // Being visible is not enough: on the second pass the box may still show the first bank,
        // so the wait also compares the name.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Text6->isVisible() && f->Text6->text() == nama; }));
        QApplication::processEvents();
        const QMargins m = f->Text6->textMargins();
        // Text margins and 6 pixels more are counted in: a name 120 wide with margins of 2 and 2
        // needs 130.
        EXPECT_LE(f->Text6->fontMetrics().horizontalAdvance(nama) + m.left() + m.right() + 6,
                  f->Text6->contentsRect().width())
            << "the box cuts \"" << nama.toStdString() << "\"";
        EXPECT_EQ(test::tak_terbaca(f), QStringList{});
    }
}

}  // namespace
}  // namespace meja_pinjaman_bank_test
