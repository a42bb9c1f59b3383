// The loan transaction list worked with the keyboard alone on a real display:
// the line reached with the arrows and chosen with Enter, as a click chooses
// it, then Enter on "Jurnal Balik" and the questions answered.
#include "layar.h"
#include "loans/dpinjaman_form.h"
#include "savings/dsimpanan_form.h"
#include "savings/daftar_transaksi_simpanan.h"
#include "support/rekening.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <map>

namespace daftar_transaksi_test {
namespace {

using test::fokus;
using test::nama_fokus;
using test::tekan;

using DaftarTransaksiDiLayar = test::LayarUtama;

TEST_F(DaftarTransaksiDiLayar, ALineChosenWithEnterIsReversed) {
    const QString hari = core::hari_ini().toString(Qt::ISODate);
    test::Pinjaman(conn(), "P-91").nama("Budi Santoso").perkiraan("Pinjaman Flat").status2("a").pinjaman(5000).set("tanggal", hari).simpan();
    test::tulis_baris(conn(), "piutang",
                      {{"nomor", "RN03240100091"}, {"tanggal", hari}, {"kode_pelanggan", "P-91"},
                       {"nama_pelanggan", "Budi Santoso"}, {"no_ref", "-"}, {"keterangan", "Angsuran Pinjaman"}, {"debet", 0},
                       {"kredit", 1100}, {"sisa", 3900}, {"pokok", 1000}, {"bunga", 100}, {"ke", 2}, {"Status", "b"},
                       {"cetak", "b"}, {"nomor_jurnal", "-"}});

    auto* f = ui::forms().open_as<loans::DPinjaman>("DPinjaman");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    ASSERT_EQ(f->model()->rowCount(), 1) << "today's line is listed";
    EXPECT_FALSE(f->Command1->isEnabled());

    f->ListView1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tekan(Qt::Key_Home);
    tekan(Qt::Key_Return);

    ASSERT_TRUE(f->terpilih().has_value()) << "Enter on a line chooses it";
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command9->isEnabled());
    ASSERT_EQ(fokus(), f->Command1) << "and moves on to the first action it allows; now at " << nama_fokus();

    prompter_.clear();
    prompter_.answers = {true, true, false};  // no validation strip
    tekan(Qt::Key_Return);
    ASSERT_EQ(prompter_.shown.size(), 4u);
    EXPECT_EQ(prompter_.shown[0].text, "Anda yakin ingin menjurnal balik Nomor Transaksi : RN03240100091 | No Pinj : "
                                       "P-91 atas nama : Budi Santoso ?");
    EXPECT_EQ(prompter_.shown[2].text, " Proses Jurnal Balik Selesai !");
    EXPECT_EQ(conn().scalar("SELECT kredit FROM piutang WHERE kode_pelanggan = 'P-91' ORDER BY id DESC LIMIT 1")
                  .toDouble(),
              -1100)
        << "the reversal is posted";
}

// Today's savings lines: a deposit, a line whose text is no transaction code
// (as the surplus's "STR-SHU (AUTO)" writes) and a deposit to a mandatory
// account. The arrows pass all three without a message, the reason standing
// beside the greyed button; Enter on a refused line says it once.
TEST_F(DaftarTransaksiDiLayar, TheArrowsPassLinesThatCannotBeReversedWithoutAMessage) {
    const QString hari = core::hari_ini().toString(Qt::ISODate);
    const auto baris = [&](const char* nomor, const char* kode, const char* keterangan) {
        test::tulis_baris(conn(), "hutang",
                          {{"nomor", nomor}, {"tanggal", hari}, {"kode_pemasok", kode}, {"nama_pemasok", "Nama"},
                           {"no_ref", "-"}, {"keterangan", keterangan}, {"debet", 0}, {"kredit", 25000},
                           {"sisa", 25000}, {"ket", "ket"}});
    };
    baris("PN91", "01.0001", "Setoran Tunai");
    baris("PN92", "01.0001", "STR-SHU (AUTO)");
    baris("PN93", "03.0001", "Setoran Tunai");

    auto* f = ui::forms().open_as<savings::DSimpanan>("DSimpanan");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    f->activateWindow();
    ASSERT_EQ(f->model()->rowCount(), 3);
    f->ListView1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    prompter_.clear();
    tekan(Qt::Key_Home);
    std::map<QString, QString> alasan;
    std::map<QString, bool> balik;
    for (int r = 0; r < 3; ++r) {
        if (r > 0) tekan(Qt::Key_Down);
        const QString nomor = f->model()->index(f->ListView1->currentIndex().row(), 0).data().toString();
        alasan[nomor] = f->lblalasan->text();
        balik[nomor] = f->Command1->isEnabled();
    }
    EXPECT_TRUE(prompter_.shown.empty()) << "moving says nothing; first: " << prompter_.lastText().toStdString();
    EXPECT_EQ(alasan["PN91"], "");
    EXPECT_TRUE(balik["PN91"]);
    EXPECT_EQ(alasan["PN92"], savings::pesan_kode_sandi_tidak_ada("STR-SHU (AUTO)"));
    EXPECT_FALSE(balik["PN92"]);
    EXPECT_EQ(alasan["PN93"], QString("Untuk Penabung Berjenis Simpanan Wajib-Pokok tidak bisa dijurnal balik"));
    EXPECT_FALSE(balik["PN93"]);
    EXPECT_TRUE(f->lblalasan->isVisible());

    // Keys typed after the passing go where the clerk aims: back up to the
    // deposit, Enter moves on to "Jurnal Balik".
    while (f->model()->index(f->ListView1->currentIndex().row(), 0).data().toString() != "PN91") tekan(Qt::Key_Up);
    EXPECT_EQ(f->lblalasan->text(), "");
    tekan(Qt::Key_Return);
    ASSERT_EQ(fokus(), f->Command1) << nama_fokus();

    // Enter on the mandatory account's line says why, once.
    f->ListView1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    while (f->model()->index(f->ListView1->currentIndex().row(), 0).data().toString() != "PN93") tekan(Qt::Key_Down);
    EXPECT_TRUE(prompter_.shown.empty());
    tekan(Qt::Key_Return);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.lastText(), QString("Untuk Penabung Berjenis Simpanan Wajib-Pokok tidak bisa dijurnal balik"));
}

}  // namespace
}  // namespace daftar_transaksi_test
