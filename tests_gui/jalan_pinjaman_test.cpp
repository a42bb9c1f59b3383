// The loan runs worked with the keyboard alone on a real display. The monthly
// flat interest: the posting date typed, the income account picked with
// Enter, Enter through the filter to "Tampilkan", a code typed into the
// search, then "Rekap Jasa" and "Posting Jasa". The collective disbursement:
// the date, the credit account, a sector ticked with Space and chosen by
// typing, "Tampilkan", a search typed, "Cetak Rekap", "Cetak Bukti" and
// "Posting". What each run wrote is read back.
#include "core/setelan.h"
#include "langkah.h"
#include "layar.h"
#include "terbaca.h"
#include "loans/posting_jasa_form.h"
#include "loans/realisasi_kolektif_form.h"
#include "savings/pratinjau.h"
#include "support/rekening.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

namespace jalan_pinjaman_test {
namespace {

using test::aktifkan;
using test::buka_aktif;
using test::enter;
using test::fokus;
using test::ketik;
using test::langkah_ke;
using test::nama_fokus;
using test::tanggal_dan_akun;
using test::tekan;

using PinjamanDiLayar = test::LayarPada<2024, 3, 20>;

// 1,5 % a month of a 2.000.000 plafond: 30.000 billed to P-91, the interest
// receivable debited and the income account credited.
TEST_F(PinjamanDiLayar, TheFlatInterestIsWorkedWithTheKeyboardAlone) {
    const QString pendapatan = test::akun_sampel(conn(), "04");
    const QString piutang_jasa = conn().scalar("SELECT perkiraan FROM penghubung WHERE kode = 'bg'").toString();
    ASSERT_FALSE(pendapatan.isEmpty() || piutang_jasa.isEmpty()) << "the sample chart's accounts";
    core::simpan_saklar(conn(), "split", false);
    core::simpan_setelan(conn(), "pm", 0, {});
    conn().execute("DELETE FROM pelanggan WHERE keterangan = 'f'");
    test::Produk(conn(), "L9", "FLAT LAYAR").jenis("FLAT").bunga(0).simpan();
    test::Pinjaman(conn(), "P-91").nama("Nama P-91").perkiraan("FLAT LAYAR").status2("a").pinjaman(1500000)
        .set("keterangan", "f").set("batas_kredit", 2000000).set("bunga", 1.5).set("totalbunga", 0.0)
        .set("tbunga", 0.0).set("ke", 3).simpan();

    auto* f = buka_aktif<loans::FormPostingJasa>("PostingPiutang");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 3, 20), pendapatan));
    langkah_ke(f->Option7);
    EXPECT_EQ(langkah_ke(f->btntampil, Qt::Key_Return),
              (QStringList{"chkProduk", "chsektor", "chkSubSektor", "chavalis", "chperiode", "chkTagihan", "btntampil"}))
        << "Enter through the filter, its closed lists passed over";
    enter();
    ASSERT_EQ(f->daftar().size(), 1) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->Text9->text(), "1");
    EXPECT_EQ(f->Text1->text(), "30.000,00");
    EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << "read whole with the figures in";

    // A code no row holds is said; one that is there is shown.
    langkah_ke(f->Text7);
    ketik("X-00");
    enter();
    EXPECT_EQ(prompter_.lastText(), "Tidak ditemukan");
    f->Text7->clear();
    ketik("P-91");
    enter();
    EXPECT_EQ(fokus(), f->ListView1) << nama_fokus();
    EXPECT_EQ(f->ListView1->currentIndex().row(), 0);

    EXPECT_FALSE(f->Command1->isEnabled()) << "no run before a recap";
    langkah_ke(f->Command2);
    enter();
    QStringList judul;
    ASSERT_EQ(test::tutup_pratinjau(&judul), 1) << "Enter on \"Rekap Jasa\" previews the recap";
    aktifkan(f);
    ASSERT_TRUE(f->Command1->isEnabled());
    langkah_ke(f->Command1);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_EQ(conn().scalar("SELECT debet FROM piutang WHERE kode_pelanggan = 'P-91'").toDouble(), 30000);
    const QString nomor = conn().scalar("SELECT nomor_jurnal FROM piutang WHERE kode_pelanggan = 'P-91'").toString();
    auto q = conn().query("SELECT SUM(debet), SUM(kredit) FROM djurnal WHERE nomor = ?", {nomor});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 30000);
    EXPECT_EQ(q.value(1).toDouble(), 30000) << "the journal balances";
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, pendapatan}).toDouble(),
              30000);
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, piutang_jasa}).toDouble(),
              30000);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pf'").toString().left(10), "2024-03-20");
}

// Nothing to list is said, and the focus is back on "Tampilkan" for the
// clerk's next key rather than on no control at all.
TEST_F(PinjamanDiLayar, NothingToListIsSaidAndTheFocusStaysOnTheButton) {
    conn().execute("DELETE FROM pelanggan WHERE keterangan = 'f'");
    auto* f = buka_aktif<loans::FormPostingJasa>("PostingPiutang");
    ASSERT_NE(f, nullptr);
    langkah_ke(f->btntampil);
    enter();
    EXPECT_EQ(prompter_.lastText(), " Belum ada data peminjam !");
    EXPECT_EQ(fokus(), f->btntampil) << nama_fokus();
    EXPECT_EQ(langkah_ke(f->Command2), (QStringList{"ListView1", "Check1", "Text7", "Command2"}))
        << "Tab passes through the list";
}

// The flat form's hidden date repair: a click in the account box, which Tab
// passes over, and Space show "ISI FIELD TANGGAL"; Enter on it fills an empty
// last-transaction date with the registration date.
TEST_F(PinjamanDiLayar, SpaceInTheAccountBoxShowsTheDateRepair) {
    test::Pinjaman(conn(), "P-93").nama("Nama P-93").status2("a").pinjaman(100000).set("keterangan", "f")
        .set("tgl_registrasi", "2023-05-06").set("tanggal", QVariant()).simpan();
    auto* f = buka_aktif<loans::FormPostingJasa>("PostingPiutang");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Command4->isVisible());
    QTest::mouseClick(f->txtkode, Qt::LeftButton);
    ASSERT_EQ(fokus(), f->txtkode) << nama_fokus();
    tekan(Qt::Key_Space);
    ASSERT_TRUE(f->Command4->isVisible());
    EXPECT_TRUE(f->txtkode->text().isEmpty()) << "the box keeps its text";
    langkah_ke(f->Command4);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses selesai !");
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM pelanggan WHERE kode = 'P-93'").toString().left(10), "2023-05-06");
    EXPECT_FALSE(f->Command4->isVisible());
}

// Two approved loans of one sector paid out, a third of another sector left:
// 1.250.500.000,50, a total in the thousand millions, read whole on the form,
// debited to the product's receivable and credited to the account picked.
TEST_F(PinjamanDiLayar, TheCollectiveDisbursementIsWorkedWithTheKeyboardAlone) {
    const QString kas = test::akun_sampel(conn(), "01");
    const QString piutang = test::akun_sampel(conn(), "01", true);
    ASSERT_FALSE(kas.isEmpty() || kas == piutang) << "the sample chart's accounts";
    conn().execute("UPDATE pelanggan SET Status = 'p' WHERE Status = 'b'");
    test::Produk(conn(), "L9", "KMK LAYAR").jenis("FLAT").link(piutang).simpan();
    const struct {
        const char* kode;
        double plafon;
        const char* sektor;
    } pinjaman[] = {{"K-91", 1250000000, "ZZPASAR"}, {"K-92", 500000.5, "ZZPASAR"}, {"K-93", 700000, "ZZTANI"}};
    for (const auto& p : pinjaman)
        test::Pinjaman(conn(), p.kode).nama(QStringLiteral("Nama %1").arg(p.kode)).perkiraan("KMK LAYAR")
            .status2("a").status("b").pinjaman(0).set("keterangan", "f").set("batas_kredit", p.plafon)
            .set("totalbunga", 0).set("bunga", 1.5).set("waktu", 10).set("ke", 0).set("kontak", p.sektor).simpan();

    auto* f = buka_aktif<loans::RealisasiKol>("RealisasiKol");
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(tanggal_dan_akun(f, f->DTPicker1, f->Command6, f->txtkode, QDate(2024, 3, 20), kas));
    langkah_ke(f->Check2);
    tekan(Qt::Key_Space);
    ASSERT_TRUE(f->Check2->isChecked());
    EXPECT_FALSE(f->Option1->isChecked());
    ASSERT_EQ(fokus(), f->Combo1) << "a ticked box opens its list; now at " << nama_fokus();
    ketik("ZZP");
    EXPECT_EQ(f->Combo1->currentText(), "ZZPASAR") << "the list goes to what is typed";
    EXPECT_EQ(langkah_ke(f->btntampil, Qt::Key_Return), (QStringList{"Check3", "Check4", "btntampil"}));
    enter();
    ASSERT_EQ(f->daftar().size(), 2) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->Text9->text(), "2");
    EXPECT_EQ(f->Text1->text(), "1.250.500.000,50");
    EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << "read whole with the figures in";

    // A code no row holds is said at once and selects no row; one that is there is shown.
    langkah_ke(f->Text7);
    ketik("K-93");
    enter();
    EXPECT_EQ(prompter_.lastText(), "Tidak ditemukan");
    EXPECT_FALSE(f->ListView1->selectionModel()->hasSelection());
    EXPECT_EQ(fokus(), f->Text7) << nama_fokus();
    f->Text7->selectAll();
    ketik("K-92");
    enter();
    EXPECT_EQ(fokus(), f->ListView1) << nama_fokus();
    EXPECT_EQ(f->ListView1->currentIndex().row(), 1);

    langkah_ke(f->Command2);
    enter();
    QStringList judul;
    ASSERT_EQ(test::tutup_pratinjau(&judul), 1) << "Enter on \"Cetak Rekap\" previews the recap";
    EXPECT_EQ(judul, QStringList{"Realisasi Kolektif"});
    aktifkan(f);
    EXPECT_EQ(langkah_ke(f->Command3), QStringList{"Command3"}) << "the focus back on the recap, one Tab on";
    enter();
    judul.clear();
    ASSERT_EQ(test::tutup_pratinjau(&judul), 1) << "Enter on \"Cetak Bukti\" previews the receipts";
    EXPECT_EQ(judul, QStringList{"Bukti Angsuran"});
    aktifkan(f);
    ASSERT_TRUE(f->Command1->isEnabled());
    langkah_ke(f->Command1);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses posting selesai !");
    EXPECT_EQ(conn().scalar("SELECT SUM(debet) FROM piutang WHERE kode_pelanggan IN ('K-91', 'K-92')").toDouble(),
              1250500000.5);
    EXPECT_EQ(conn().scalar("SELECT Status FROM pelanggan WHERE kode = 'K-93'").toString(), "b") << "another sector";
    const QString nomor = conn().scalar("SELECT nomor_jurnal FROM piutang WHERE kode_pelanggan = 'K-91'").toString();
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, piutang}).toDouble(),
              1250500000.5);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, kas}).toDouble(),
              1250500000.5);
    EXPECT_EQ(conn().scalar("SELECT SUM(debet) - SUM(kredit) FROM djurnal WHERE nomor = ?", {nomor}).toDouble(), 0);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'real'").toString().left(10), "2024-03-20");
}

}  // namespace
}  // namespace jalan_pinjaman_test
