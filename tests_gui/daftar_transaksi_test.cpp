// The loan transaction list worked with the keyboard alone on a real display:
// the line reached with the arrows and chosen with Enter, as a click chooses
// it, then Enter on "Jurnal Balik" and the questions answered.
#include "layar.h"
#include "loans/dpinjaman_form.h"
#include "support/rekening.h"

#include <QPushButton>
#include <QTreeView>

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

}  // namespace
}  // namespace daftar_transaksi_test
