// The revolving interest posting worked with the keyboard alone on a real
// display: the posting date typed, Enter to the account button, the account's
// code typed into the picker and Enter, Tab and Enter on " Rekap Jasa" and on "Posting Jasa"; what the
// run wrote is read back.
#include "core/setelan.h"
#include "langkah.h"
#include "layar.h"
#include "loans/posting_jasa_rc_form.h"
#include "support/rekening.h"
#include "ui/tanggal.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

namespace jasa_rc_test {
namespace {

using test::buka;
using test::pratinjau_terbuka;
using test::tanggal_dan_akun;

using JasaRcDiLayar = test::LayarPada<2024, 3, 20>;

// 1,000,000 at 2 % a month, last moved on 10 March, recapped on 20 March with
// the 31-day rule on: 9 days of 30 of 20,000 is 6,000, plus 1,500 accrued.
TEST_F(JasaRcDiLayar, TheRecapAndTheRunAreWorkedWithTheKeyboardAlone) {
    test::Produk(conn(), "L9", "RC LAYAR").jenis("RC").bunga(0).simpan();
    test::Pinjaman(conn(), "R-91")
        .nama("Nama R-91")
        .perkiraan("RC LAYAR")
        .status2("a")
        .pinjaman(1000000)
        .set("keterangan", "rc")
        .set("bunga", 2)
        .set("tbunga", 1500)
        .set("totalbunga", 0.0)
        .set("tanggal", "2024-03-10")
        .simpan();
    core::simpan_saklar(conn(), "RCBulat", true);
    core::simpan_setelan(conn(), "pm", 0, {});
    const QString pendapatan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '04%'").toString();
    ASSERT_FALSE(pendapatan.isEmpty()) << "the sample chart has an income account";

    auto* f = buka<loans::FormPostingJasaRC>("PostingPiutangR");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 3, 20), pendapatan));
    EXPECT_FALSE(f->txtnama->text().isEmpty());

    EXPECT_FALSE(f->Command1->isEnabled()) << "no run before a recap";
    EXPECT_EQ(test::fokus(), f->Command2) << "the pick moves on to \" Rekap Jasa\", after the account button; now at "
                                    << test::nama_fokus();
    test::enter();
    QPrintPreviewDialog* d = pratinjau_terbuka();
    ASSERT_NE(d, nullptr) << "Enter on \" Rekap Jasa\" previews the recap";
    EXPECT_EQ(conn().scalar("SELECT bunga2 FROM pelanggan WHERE kode = 'R-91'").toDouble(), 7500);
    d->close();
    QApplication::processEvents();

    test::aktifkan(f);
    ASSERT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(test::langkah_ke(f->Command1), QStringList{"Command1"}) << "the focus back on the recap, one Tab on";
    test::enter();
    EXPECT_EQ(conn().scalar("SELECT debet FROM piutang WHERE kode_pelanggan = 'R-91'").toDouble(), 7500);
    EXPECT_EQ(conn().scalar("SELECT pinjaman FROM pelanggan WHERE kode = 'R-91'").toDouble(), 1007500);
    auto q = conn().query("SELECT SUM(debet), SUM(kredit), COUNT(*) FROM djurnal WHERE nomor = "
                          "(SELECT nomor_jurnal FROM piutang WHERE kode_pelanggan = 'R-91')");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 7500);
    EXPECT_EQ(q.value(1).toDouble(), 7500) << "the journal balances";
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE perkiraan = ?", {pendapatan}).toDouble(), 7500);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pr'").toString().left(10), "2024-03-20");
}

}  // namespace
}  // namespace jasa_rc_test
