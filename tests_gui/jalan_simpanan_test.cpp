// The savings runs worked with the keyboard alone on a real display. The
// deductions: the posting date typed, Enter to the account button, the income
// account's code typed into the picker and Enter, the amount typed with its
// decimal comma, Enter on "Rekap potongan" and on "Posting potongan". The
// minimum-balance reset: the date typed and Enter on "Copy saldo". The savings
// interest: the date, the expense account picked, Tab and Enter on " Rekap Jasa" and
// " Posting Jasa". What each run wrote is read back.
#include "core/setelan.h"
#include "langkah.h"
#include "layar.h"
#include "savings/posting_hutang_by_form.h"
#include "savings/posting_hutang_form.h"
#include "savings/posting_saldo_minimum_form.h"
#include "support/rekening.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

namespace jalan_simpanan_test {
namespace {

using test::buka;
using test::enter_pada;
using test::fokus;
using test::ketik;
using test::nama_fokus;
using test::pratinjau_terbuka;
using test::tanggal_dan_akun;
using test::tekan;

using SimpananDiLayar = test::LayarPada<2024, 3, 31>;

// 2.500,50 off a balance of 100.000: 97.499,50 left, the income account credited.
TEST_F(SimpananDiLayar, DeductionsAreWorkedWithTheKeyboardAlone) {
    // MIN over no matching rows still returns one row, holding NULL, which toString() turns into
    // an empty string. The ASSERT below therefore stops the test when the chart has no such
    // account.
    const QString pendapatan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '04%'").toString();
    const QString simpanan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '02%'").toString();
    ASSERT_FALSE(pendapatan.isEmpty() || simpanan.isEmpty()) << "the sample chart has an income and a savings account";
    // The journal checks at the end look rows up by account, not by saver, so another saver
    // charged in the same run could change what they read.
    conn().execute("DELETE FROM pemasok WHERE jenis = 't'");
    // The product ties the saver to the journal: S-92 names TAB LAYAR, and the account linked here
    // is the one the debit is expected on.
    test::Produk(conn(), "TL", "TAB LAYAR").jenis("Tabungan").bunga(0).link(simpanan).simpan();
    test::Penabung(conn(), "S-92").nama("Penabung").jenis("t").status2("a").set("status5", "n")
        .set("status_pot", "y").produk("TAB LAYAR").tabungan(100000).set("batas_kredit", 100000).simpan();

    auto* f = buka<savings::PostingHutangBy>("PostingHutangBy");
    ASSERT_NE(f, nullptr);
    // A failed ASSERT inside a helper returns from the helper alone. The wrapper ends this test
    // too, so later keys are not typed into a form left half filled.
    ASSERT_NO_FATAL_FAILURE(
        tanggal_dan_akun(f, f->DTPicker1, f->Command1, f->txtkode, QDate(2024, 3, 31), pendapatan));
    // ketik is given no target control, so the focus has to be right before the amount is typed.
    ASSERT_EQ(fokus(), f->Text4) << "the amount comes after the account; now at " << nama_fokus();
    ketik("2.500,50");
    tekan(Qt::Key_Return);
    EXPECT_EQ(f->Text4->text(), "2.500,50") << "the amount as typed, decimal comma and all";
    EXPECT_NE(fokus(), f->Text4) << "Enter moves on from the amount";

    EXPECT_FALSE(f->Command2->isEnabled()) << "no run before a recap";
    enter_pada(f->Command4);
    // The recap opens a preview window of its own. It has to be found and closed, and the close
    // processed, before the form can take keys again.
    QPrintPreviewDialog* d = pratinjau_terbuka();
    ASSERT_NE(d, nullptr) << "Enter on \"Rekap potongan\" previews the recap";
    d->close();
    QApplication::processEvents();

    // The preview had taken the activation, so the form is made the active window again before the
    // next Enter.
    f->activateWindow();
    ASSERT_TRUE(f->Command2->isEnabled());
    enter_pada(f->Command2);
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    // 100000 - 2500.5 = 97499.5. Halves are exact in binary, so these doubles can be compared with
    // EXPECT_EQ without a tolerance.
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'S-92'").toDouble(), 97499.5);
    EXPECT_EQ(conn().scalar("SELECT debet FROM hutang WHERE kode_pemasok = 'S-92'").toDouble(), 2500.5);
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE perkiraan = ?", {simpanan}).toDouble(), 2500.5);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE perkiraan = ?", {pendapatan}).toDouble(), 2500.5);
    // left(10) keeps the yyyy-MM-dd part, so a time after the date does not matter.
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pp'").toString().left(10), "2024-03-31");
}

// A minimum base of 1.200.000 at 0,5 % a month: 6.000 interest, 10 % of it
// (600) withheld as tax, 1.505.400 on the account afterwards.
TEST_F(SimpananDiLayar, TheSavingsInterestIsWorkedWithTheKeyboardAlone) {
    const QString biaya =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '05%'").toString();
    const QString simpanan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '02%'").toString();
    // The tax account takes MAX where the savings account takes MIN, so the two differ as soon as
    // the chart has two such accounts. If they were the same, the 600 of tax could not be told
    // apart from the savings entries in the sums by account.
    const QString pajak =
        conn().scalar("SELECT MAX(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '02%'").toString();
    ASSERT_FALSE(biaya.isEmpty() || simpanan.isEmpty() || pajak == simpanan) << "the sample chart's accounts";
    conn().execute("DELETE FROM pemasok WHERE jenis = 't'");
    // The switches and settings are written before the form is opened, so the result does not hang
    // on what the database held. The 10 in "nilpajak" is the percentage that makes 600 out of
    // 6000.
    core::simpan_saklar(conn(), "bungarata", false);
    core::simpan_saklar(conn(), "pajak", true);
    core::simpan_setelan(conn(), "sm", 0, {});
    core::simpan_setelan(conn(), "potpajak", 0, {});
    core::simpan_setelan(conn(), "nilpajak", 10, {});
    core::simpan_setelan(conn(), "namapajak", 0, "PPh");
    core::simpan_setelan(conn(), "noperpajak", 0, pajak);
    core::simpan_setelan(conn(), "naperpajak", 0, "Hutang Pajak");
    test::Produk(conn(), "TL", "TAB LAYAR").jenis("Tabungan").bunga(0.5).link(simpanan).simpan();
    // Balance and minimum base differ on purpose: 0.5 % of the base 1200000 is 6000, while 0.5 %
    // of the balance 1500000 would be 7500. The figures below thus show which of the two was used.
    test::Penabung(conn(), "S-95").nama("Penabung").jenis("t").status2("a").set("status5", "n").produk("TAB LAYAR")
        .tabungan(1500000).set("batas_kredit", 1200000).set("tgl_registrasi", "2023-01-02").simpan();

    auto* f = buka<savings::PostingHutang>("PostingHutang");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 3, 31), biaya));
    EXPECT_FALSE(f->Command1->isEnabled()) << "no run before a recap";
    EXPECT_EQ(fokus(), f->Option1) << "the pick moves on from the account button; now at " << nama_fokus();
    // langkah_ke returns the names of the controls the focus went through, the target last and the
    // starting one, Option1, left out. A change in the tab order fails here.
    EXPECT_EQ(test::langkah_ke(f->Command2), (QStringList{"Check2", "Command2"}))
        << "Tab through the product filter to \" Rekap Jasa\"";
    test::enter();
    QPrintPreviewDialog* d = pratinjau_terbuka();
    ASSERT_NE(d, nullptr) << "Enter on \" Rekap Jasa\" previews the recap";
    d->close();
    QApplication::processEvents();

    test::aktifkan(f);
    ASSERT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(test::langkah_ke(f->Command1), QStringList{"Command1"}) << "the focus back on the recap, one Tab on";
    test::enter();
    // 1500000 + 6000 - 600 = 1505400.
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'S-95'").toDouble(), 1505400);
    // Summed, so the check holds whether interest and tax stand on one row or on two.
    auto q = conn().query("SELECT SUM(kredit), SUM(debet) FROM hutang WHERE kode_pemasok = 'S-95'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 6000);
    EXPECT_EQ(q.value(1).toDouble(), 600);
    EXPECT_EQ(conn().scalar("SELECT SUM(debet) FROM djurnal WHERE perkiraan = ?", {biaya}).toDouble(), 6000);
    EXPECT_EQ(conn().scalar("SELECT SUM(kredit) FROM djurnal WHERE perkiraan = ?", {pajak}).toDouble(), 600);
    // This sum covers the whole table, not one journal number, so entries from elsewhere have to
    // balance as well.
    EXPECT_EQ(conn().scalar("SELECT SUM(debet) - SUM(kredit) FROM djurnal").toDouble(), 0) << "the journal balances";
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pt'").toString().left(10), "2024-03-31");
}

// Every active voluntary balance becomes the next period's minimum base.
TEST_F(SimpananDiLayar, TheMinimumBalanceResetIsWorkedWithTheKeyboardAlone) {
    conn().execute("DELETE FROM pemasok WHERE jenis = 't'");
    // The old base, 20000, differs from the balance, so a run that copied nothing would be
    // noticed.
    test::Penabung(conn(), "S-93").nama("Aktif").jenis("t").status2("a").tabungan(175000.5)
        .set("batas_kredit", 20000).simpan();
    // The balance of 5000 against a base of 0 would show up as 5000 if the run took in this
    // account too.
    test::Penabung(conn(), "S-94").nama("Tutup").jenis("t").status2("t").tabungan(5000)
        .set("batas_kredit", 0).simpan();

    auto* f = buka<savings::PostingHutangSM>("PostingHutangSM");
    ASSERT_NE(f, nullptr);
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("31/03/2024");
    // Checked before Enter, since the run records this date in posting.
    EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 3, 31));
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->Command1) << "one Enter leaves the date for \"Copy saldo\"; now at " << nama_fokus();
    // This run has no recap step: Enter on the button posts at once.
    tekan(Qt::Key_Return);
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_EQ(conn().scalar("SELECT batas_kredit FROM pemasok WHERE kode = 'S-93'").toDouble(), 175000.5);
    EXPECT_EQ(conn().scalar("SELECT batas_kredit FROM pemasok WHERE kode = 'S-94'").toDouble(), 0) << "closed: left";
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'psm'").toString().left(10), "2024-03-31");
}

}  // namespace
}  // namespace jalan_simpanan_test
