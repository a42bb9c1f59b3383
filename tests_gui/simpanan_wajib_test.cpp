// The mandatory savings posting worked with the keyboard alone on a real
// display: the date typed and Enter to "Tampilkan", one row unticked with
// Space, the debit account picked, the remark typed over, Enter on "Rekap
// Iuran" and on "Posting"; what the run wrote is read back.
#include "langkah.h"
#include "layar.h"
#include "terbaca.h"
#include "savings/kolektif_form.h"
#include "savings/pratinjau.h"
#include "savings/simpanan.h"
#include "support/rekening.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace simpanan_wajib_test {
namespace {

using test::aktifkan;
using test::buka_aktif;
using test::enter;
using test::fokus;
using test::ketik;
using test::langkah_ke;
using test::nama_fokus;
using test::tekan;

using WajibDiLayar = test::LayarPada<2024, 3, 20>;

// A 25.000,50 monthly deposit for two accounts, one unticked: W-91 alone
// gets it, the debit account and the product's ledger account take it.
TEST_F(WajibDiLayar, TheMandatoryPostingIsWorkedWithTheKeyboardAlone) {
    const QString kas = test::akun_sampel(conn(), "01");
    const QString wajib = test::akun_sampel(conn(), "02");
    ASSERT_FALSE(kas.isEmpty() || wajib.isEmpty()) << "the sample chart's accounts";
    conn().execute("DELETE FROM pemasok WHERE jenis = 'w'");
    conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('WL', 'WAJIB LAYAR', 'Wajib', 25000.5, 0, ?)",
                   {wajib});
    for (const char* kode : {"W-91", "W-92"})
        test::Penabung(conn(), kode).nama(QStringLiteral("Nama %1").arg(kode)).jenis("w").status2("a")
            .set("status5", "n").produk("WAJIB LAYAR").tabungan(100000).set("batas_kredit", 0).simpan();

    auto* f = buka_aktif<savings::FormKolektif>("POTab");
    ASSERT_NE(f, nullptr);
    f->DTPicker1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ketik("20/03/2024");
    EXPECT_EQ(f->ttgl->text(), "20/03/2024");
    enter();
    ASSERT_EQ(fokus(), f->btntampil) << "the read-only boxes are passed over; now at " << nama_fokus();
    enter();
    ASSERT_EQ(f->daftar().size(), 2) << prompter_.lastText().toStdString();
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 2 rekening");
    EXPECT_EQ(f->Text5->text(), "50.001,00");
    EXPECT_EQ(test::tak_terbaca(f), QStringList{}) << "read whole with the figures in";

    // The second row unticked from the keyboard: Space on its box.
    langkah_ke(f->ListView1);
    tekan(Qt::Key_Down);
    ASSERT_EQ(f->ListView1->currentIndex().row(), 1);
    tekan(Qt::Key_Space);
    EXPECT_EQ(f->lbldipilih->text(), "Di pilih : 1 rekening") << "Space ticks and unticks a row";
    EXPECT_EQ(f->Text5->text(), "25.000,50");

    ASSERT_NO_FATAL_FAILURE(test::akun_dengan_enter(f, f->Command3, f->txtkode, kas));

    langkah_ke(f->Text1);
    f->Text1->selectAll();
    ketik("Iuran Maret");
    enter();
    ASSERT_EQ(fokus(), f->Command2) << "Enter moves on from the remark to \"Rekap Iuran\"; now at " << nama_fokus();
    enter();
    ASSERT_EQ(test::tutup_pratinjau(), 1) << "Enter on \"Rekap Iuran\" previews the recap";
    aktifkan(f);
    ASSERT_EQ(f->tombol_posting, f->Command4);
    langkah_ke(f->Command4);
    enter();
    EXPECT_EQ(prompter_.lastText(), "Proses selesai!");

    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'W-91'").toDouble(), 125000.5);
    EXPECT_EQ(conn().scalar("SELECT tabungan FROM pemasok WHERE kode = 'W-92'").toDouble(), 100000) << "unticked";
    const auto kartu = savings::kartu_simpanan(conn(), QStringLiteral("W-91"));
    ASSERT_EQ(kartu.size(), 1u);
    EXPECT_EQ(kartu[0].keterangan, "Iuran Maret Semua") << "the remark as typed";
    EXPECT_EQ(kartu[0].kredit, 25000.5);
    const QString nomor = kartu[0].nomor_jurnal;
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, kas}).toDouble(), 25000.5);
    EXPECT_EQ(conn().scalar("SELECT kredit FROM djurnal WHERE nomor = ? AND perkiraan = ?", {nomor, wajib}).toDouble(),
              25000.5);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pw'").toString().left(10), "2024-03-20");
}

}  // namespace
}  // namespace simpanan_wajib_test
