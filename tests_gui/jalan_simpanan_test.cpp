// The savings runs worked with the keyboard alone on a real display. The
// deductions: the posting date typed, Enter to the account button, the income
// account's code typed into the picker and Enter, the amount typed with its
// decimal comma, Enter on "Rekap potongan" and on "Posting potongan". The
// minimum-balance reset: the date typed and Enter on "Copy saldo". What each
// run wrote is read back.
#include "core/clock.h"
#include "layar.h"
#include "posting/posting_hutang_by_form.h"
#include "posting/posting_saldo_minimum_form.h"
#include "support/rekening.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

namespace {

using test::fokus;
using test::ketik;
using test::nama_fokus;
using test::tekan;

class SimpananDiLayar : public test::LayarUtama {
protected:
    void SetUp() override {
        LayarUtama::SetUp();
        core::set_jam(QDateTime(QDate(2024, 3, 31), QTime(9, 0)));
    }
    void TearDown() override {
        core::set_jam({});
        LayarUtama::TearDown();
    }
};

QPrintPreviewDialog* pratinjau_terbuka() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// 2.500,50 off a balance of 100.000: 97.499,50 left, the income account credited.
TEST_F(SimpananDiLayar, DeductionsAreWorkedWithTheKeyboardAlone) {
    const QString pendapatan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '04%'").toString();
    const QString simpanan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '02%'").toString();
    ASSERT_FALSE(pendapatan.isEmpty() || simpanan.isEmpty()) << "the sample chart has an income and a savings account";
    conn().execute("DELETE FROM pemasok WHERE jenis = 't'");
    test::Produk(conn(), "TL", "TAB LAYAR").jenis("Tabungan").bunga(0).link(simpanan).simpan();
    test::Penabung(conn(), "S-92").nama("Penabung").jenis("t").status2("a").set("status5", "n")
        .set("status_pot", "y").produk("TAB LAYAR").tabungan(100000).set("batas_kredit", 100000).simpan();

    auto* f = dynamic_cast<posting::PostingHutangBy*>(ui::forms().open("PostingHutangBy"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("31/03/2024");
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 31));
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->Command1) << "one Enter leaves the date for the account button; now at " << nama_fokus();

    tekan(Qt::Key_Return);
    QWidget* p = ui::forms().existing("Dperkiraan_sok");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    ketik(pendapatan);
    tekan(Qt::Key_Return);
    EXPECT_EQ(f->txtkode->text(), pendapatan) << "picked with Enter";

    f->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(fokus(), f->Text4) << "the amount comes after the account; now at " << nama_fokus();
    ketik("2.500,50");
    tekan(Qt::Key_Return);
    EXPECT_EQ(f->Text4->text(), "2.500,50") << "the amount as typed, decimal comma and all";
    EXPECT_NE(fokus(), f->Text4) << "Enter moves on from the amount";

    EXPECT_FALSE(f->Command2->isEnabled()) << "no run before a recap";
    f->Command4->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Return);
    QPrintPreviewDialog* d = pratinjau_terbuka();
    ASSERT_NE(d, nullptr) << "Enter on \"Rekap potongan\" previews the recap";
    d->close();
    QApplication::processEvents();

    f->activateWindow();
    ASSERT_TRUE(f->Command2->isEnabled());
    f->Command2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Return);
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'S-92'").toDouble(), 97499.5);
    EXPECT_EQ(conn().scalar("SELECT debet FROM hutang WHERE kode_pemasok = 'S-92'").toDouble(), 2500.5);
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE perkiraan = ?", {simpanan}).toDouble(), 2500.5);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE perkiraan = ?", {pendapatan}).toDouble(), 2500.5);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pp'").toString().left(10), "2024-03-31");
}

// Every active voluntary balance becomes the next period's minimum base.
TEST_F(SimpananDiLayar, TheMinimumBalanceResetIsWorkedWithTheKeyboardAlone) {
    conn().execute("DELETE FROM pemasok WHERE jenis = 't'");
    test::Penabung(conn(), "S-93").nama("Aktif").jenis("t").status2("a").tabungan(175000.5)
        .set("batas_kredit", 20000).simpan();
    test::Penabung(conn(), "S-94").nama("Tutup").jenis("t").status2("t").tabungan(5000)
        .set("batas_kredit", 0).simpan();

    auto* f = dynamic_cast<posting::PostingHutangSM*>(ui::forms().open("PostingHutangSM"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("31/03/2024");
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 31));
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->Command1) << "one Enter leaves the date for \"Copy saldo\"; now at " << nama_fokus();
    tekan(Qt::Key_Return);
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_EQ(conn().scalar("SELECT batas_kredit FROM pemasok WHERE kode = 'S-93'").toDouble(), 175000.5);
    EXPECT_EQ(conn().scalar("SELECT batas_kredit FROM pemasok WHERE kode = 'S-94'").toDouble(), 0) << "closed: left";
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'psm'").toString().left(10), "2024-03-31");
}

}  // namespace
