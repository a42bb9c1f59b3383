// The time-deposit interest posting worked with the keyboard alone on a real
// display: the posting date typed, Enter to the account button, the expense
// account's code typed into the picker and Enter, Tab and Enter on "Rekap Jasa" and on
// "Posting Jasa"; what the run wrote is read back.
#include "core/setelan.h"
#include "langkah.h"
#include "layar.h"
#include "savings/posting_hutang_d_form.h"
#include "support/rekening.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

namespace bunga_berjangka_test {
namespace {

using test::buka;
using test::pratinjau_terbuka;
using test::tanggal_dan_akun;

using BerjangkaDiLayar = test::LayarPada<2024, 5, 31>;

// 10,000,000 at 6 % a year, opened on 31 January: 50,000 on 31 May into S-91.
TEST_F(BerjangkaDiLayar, TheRecapAndTheRunAreWorkedWithTheKeyboardAlone) {
    const QString biaya =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '05%'").toString();
    const QString simpanan =
        conn().scalar("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE '02%'").toString();
    ASSERT_FALSE(biaya.isEmpty() || simpanan.isEmpty()) << "the sample chart has an expense and a savings account";
    test::Produk(conn(), "DL", "DEPO LAYAR").jenis("Deposito").bunga(6).simpan();
    test::Produk(conn(), "TL", "TAB LAYAR").jenis("Tabungan").bunga(1).link(simpanan).simpan();
    core::simpan_saklar(conn(), "pajak2", false);
    test::Penabung(conn(), "D-91").nama("Deposan").jenis("d").status2("a").set("status5", "n").produk("DEPO LAYAR")
        .set("batas_kredit", 10000000).set("tgl_registrasi", "2024-01-31").set("jatuh_tempo", "2025-01-31")
        .set("email", "S-91").simpan();
    test::Penabung(conn(), "S-91").nama("Penabung").jenis("t").status2("a").set("status5", "n").produk("TAB LAYAR")
        .tabungan(100000).set("batas_kredit", 100000).simpan();

    auto* f = buka<savings::PostingHutangD>("PostingHutangD");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 5, 31), biaya));
    EXPECT_FALSE(f->Command2->isEnabled()) << "no run before a recap";
    EXPECT_EQ(test::fokus(), f->Command1) << "the pick moves on to \"Rekap Jasa\", after the account button; now at "
                                    << test::nama_fokus();
    test::enter();
    QPrintPreviewDialog* d = pratinjau_terbuka();
    ASSERT_NE(d, nullptr) << "Enter on \"Rekap Jasa\" previews the recap";
    EXPECT_EQ(conn().scalar("SELECT bunga FROM pemasok WHERE kode = 'D-91'").toDouble(), 50000);
    d->close();
    QApplication::processEvents();

    test::aktifkan(f);
    ASSERT_TRUE(f->Command2->isEnabled());
    EXPECT_EQ(test::langkah_ke(f->Command2), QStringList{"Command2"}) << "the focus back on the recap, one Tab on";
    test::enter();
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'S-91'").toDouble(), 150000);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hutang WHERE kode_pemasok = 'S-91'").toDouble(), 50000);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE perkiraan = ?", {simpanan}).toDouble(), 50000);
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE perkiraan = ?", {biaya}).toDouble(), 50000);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pd'").toString().left(10), "2024-05-31");
}

}  // namespace
}  // namespace bunga_berjangka_test
