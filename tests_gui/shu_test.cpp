// The SHU forms worked with the keyboard alone on a real display. The
// division: the amount typed as a whole number (a point or a letter refused
// aloud), Enter computing the pools, the loan range typed, Enter on each
// "Hitung Pembagi", "Update Data" and the three prints. The collective SHU
// deposit: the date, "Tampilkan", the debit account picked, "Cetak Rekap" and
// "Posting". What each wrote is read back.
#include "langkah.h"
#include "layar.h"
#include "terbaca.h"
#include "savings/kolektif_form.h"
#include "savings/pratinjau.h"
#include "shu/resetshu_form.h"
#include "support/anggota.h"
#include "support/rekening.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace shu_test {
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

using ShuDiLayar = test::LayarPada<2024, 12, 31>;

// Preview count after Enter on `tombol`, the previews closed and the form active again.
int cetak_dengan_enter(QWidget* form, QPushButton* tombol, QStringList* judul) {
    langkah_ke(tombol);
    enter();
    const int n = test::tutup_pratinjau(judul);
    test::aktifkan(form);
    return n;
}

// 1.000.000 divided: 25 % (250.000) to the one loan that paid interest in
// 2024 under a code that shares, 20 % (200.000) to the one mandatory account;
// the member's totals hold both.
TEST_F(ShuDiLayar, TheDivisionIsWorkedWithTheKeyboardAlone) {
    conn().execute("UPDATE jenistran SET shu = 'n'");
    conn().execute("INSERT INTO jenistran (kode, keterangan, perkiraan, tipe, shu) "
                   "VALUES ('ZLY', 'ANGSURAN LAYAR', '01.101', 'Pinjaman', 'y')");
    conn().execute("DELETE FROM pemasok WHERE jenis = 'w'");
    test::Anggota(conn(), "A-91").nama("Anggota Layar").simpan();
    test::Pinjaman(conn(), "P-91").nama("Anggota Layar").kota("A-91").set("shu", 0).simpan();
    test::KartuPinjaman(conn(), "P-91").tanggal("2024-06-15").kredit(120000).bunga(20000)
        .set("keterangan", "ANGSURAN LAYAR").simpan();
    test::KartuPinjaman(conn(), "P-91").tanggal("2023-12-15").kredit(120000).bunga(30000)
        .set("keterangan", "ANGSURAN LAYAR").simpan();  // before the range
    test::Penabung(conn(), "W-91").fax("A-91").nama("Anggota Layar").jenis("w").tabungan(400000).simpan();

    auto* f = buka_aktif<shu::resetshu>("resetshu");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fokus(), f->shutxt) << "the form opens on the amount; now at " << nama_fokus();
    ketik("1.000.000");
    EXPECT_EQ(f->shutxt->text(), "1000000") << "the points refused";
    EXPECT_EQ(prompter_.beeps, 2) << "each refused aloud";
    ketik("x");
    EXPECT_EQ(prompter_.beeps, 3);
    enter();
    EXPECT_EQ(f->dibagitxt->text(), "250.000,00");
    EXPECT_EQ(f->dibagisimp->text(), "200.000,00");
    EXPECT_EQ(f->Text11->text(), "150.000,00");
    ASSERT_EQ(fokus(), f->persentxt) << "Enter moves on from the amount; now at " << nama_fokus();
    EXPECT_EQ(f->shutxt->text(), "1.000.000,00");
    EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << "read whole with the figures in";

    langkah_ke(f->DTPicker1);
    ketik("01/01/2024");
    enter();
    ASSERT_EQ(fokus(), f->DTPicker2) << nama_fokus();
    ketik("31/12/2024");
    enter();
    EXPECT_EQ(f->Text1->text(), "01/01/2024");
    EXPECT_EQ(f->Text2->text(), "31/12/2024");
    ASSERT_EQ(fokus(), f->Command1) << "the loans' \"Hitung Pembagi\" follows the range; now at " << nama_fokus();
    prompter_.clear();
    enter();
    EXPECT_EQ(prompter_.shown.at(0).text, "Apakah Anda yakin ingin menghitung ulang Nilai SHU semua Peminjam?");
    EXPECT_EQ(prompter_.lastText(), "Hitung ulang selesai");
    EXPECT_EQ(conn().scalar("SELECT shu FROM pelanggan WHERE kode = 'P-91'").toDouble(), 250000);
    EXPECT_EQ(conn().scalar("SELECT totalangsur FROM pelanggan WHERE kode = 'P-91'").toDouble(), 20000);

    QStringList judul;
    EXPECT_EQ(cetak_dengan_enter(f, f->Command4, &judul), 1) << "\"Cetak per Pinjaman\" previews";
    langkah_ke(f->Command5);
    prompter_.clear();
    enter();
    EXPECT_EQ(prompter_.shown.at(1).text, "total simpanan wajib :400.000,00 jumlah rekening: 1");
    EXPECT_EQ(conn().scalar("SELECT shu FROM pemasok WHERE kode = 'W-91'").toDouble(), 200000);
    EXPECT_EQ(cetak_dengan_enter(f, f->Command6, &judul), 1) << "\"Ctk Per Simpanan\" previews";

    langkah_ke(f->Command7);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Hitung ulang selesai");
    auto q = conn().query("SELECT shupin, shusim, totalangsur FROM anggota WHERE NoAng = 'A-91'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 250000);
    EXPECT_EQ(q.value(1).toDouble(), 200000);
    EXPECT_EQ(q.value(2).toDouble(), 20000);
    EXPECT_EQ(cetak_dengan_enter(f, f->Command2, &judul), 1) << "\"SHU Per Anggota\" previews";
    EXPECT_EQ(judul.size(), 3);
    EXPECT_EQ(judul.value(0), "SHU Jasa Usaha");
}

// A percentage's Enter computes its own pool and keeps the focus there, as the
// form's rule has it; the pools typed over are what the runs divide.
TEST_F(ShuDiLayar, APercentageIsRetypedAndItsPoolFollows) {
    auto* f = buka_aktif<shu::resetshu>("resetshu");
    ASSERT_NE(f, nullptr);
    ketik("2000000");
    enter();
    ASSERT_EQ(fokus(), f->persentxt) << nama_fokus();
    f->persentxt->selectAll();
    ketik("30");
    enter();
    EXPECT_EQ(f->dibagitxt->text(), "600.000,00");
    EXPECT_EQ(fokus(), f->persentxt);
    langkah_ke(f->dibagitxt);
    f->dibagitxt->selectAll();
    ketik("600.500,50");
    EXPECT_EQ(f->dibagitxt->text(), "600.500,50") << "an amount typed with its marks";
    ketik("a");
    EXPECT_EQ(f->dibagitxt->text(), "600.500,50");
    EXPECT_GE(prompter_.beeps, 1) << "a letter in an amount is refused aloud";
}

// The member's whole SHU, 450.000,50, into the member's voluntary account:
// the account credited, the debit account picked debited.
TEST_F(ShuDiLayar, TheCollectiveDepositIsWorkedWithTheKeyboardAlone) {
    const QString debet =
        test::akun_sampel(conn(), "03");
    const QString simpanan =
        test::akun_sampel(conn(), "02");
    ASSERT_FALSE(debet.isEmpty() || simpanan.isEmpty()) << "the sample chart's accounts";
    conn().execute("UPDATE anggota SET shusim = 0, shupin = 0");
    test::Produk(conn(), "TL", "TAB LAYAR").jenis("Tabungan").bunga(0).link(simpanan).simpan();
    test::Anggota(conn(), "A-92").nama("Anggota Layar").set("shusim", 200000).set("shupin", 250000.5).simpan();
    test::Penabung(conn(), "S-92").fax("A-92").nama("Anggota Layar").jenis("t").status2("a").set("status5", "n")
        .produk("TAB LAYAR").tabungan(100000).set("batas_kredit", 100000).simpan();

    auto* f = buka_aktif<savings::FormKolektif>("setoranshu");
    ASSERT_NE(f, nullptr);
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("31/12/2024");
    enter();
    ASSERT_EQ(fokus(), f->btntampil) << "the read-only boxes are passed over; now at " << nama_fokus();
    enter();
    ASSERT_EQ(f->daftar().size(), 1) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->Text2->text(), "450.000,50");
    EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << "read whole with the figures in";

    ASSERT_NO_FATAL_FAILURE(test::akun_dengan_enter(f, f->Command3, f->txtkode, debet));

    EXPECT_FALSE(f->Text1->isVisible()) << "no remark on this form";
    langkah_ke(f->Command2);
    enter();
    ASSERT_EQ(test::tutup_pratinjau(), 1) << "Enter on \"Cetak Rekap\" previews the recap";
    aktifkan(f);
    langkah_ke(f->tombol_posting);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses selesai!");
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'S-92'").toDouble(), 550000.5);
    EXPECT_EQ(conn().scalar("SELECT shusim + shupin FROM anggota WHERE NoAng = 'A-92'").toDouble(), 0);
    const QString nomor = conn().scalar("SELECT nomor_jurnal FROM hutang WHERE kode_pemasok = 'S-92'").toString();
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, debet}).toDouble(),
              450000.5);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, simpanan}).toDouble(),
              450000.5);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'shu'").toString().left(10), "2024-12-31");
}

}  // namespace
}  // namespace shu_test
