// The voucher slips and the validation strip of a saved voucher: the words of
// the total, the signature names and the cooperative's logo. Their golden
// pages are compared with the other registered reports.
#include "cashbank/slip.h"
#include "cashbank/voucher.h"
#include "core/setelan.h"
#include "support/fixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace slip_test {
namespace {

using cashbank::JenisVoucher;

class SlipTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01", "KASIR1");
    }
    QString simpan(JenisVoucher j, std::vector<cashbank::BarisVoucher> baris) {
        cashbank::Voucher v;
        v.jenis = j;
        v.tanggal = QDate(2024, 3, 14);
        v.no_ref = "REF-2024-0003-XYZ";
        v.keterangan = "Setoran administrasi";
        v.kode_bank = "BRI01";
        v.nama_bank = "Bank BRI Cabang Kota";
        v.baris = std::move(baris);
        return cashbank::simpan_voucher(conn(), v, cashbank::Persetujuan::untuk(v)).nomor;
    }
};

TEST_F(SlipTest, CashSlipTexts) {
    const QString nomor = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 1000000}, {"04.1202", "", 500000}});
    auto lap = cashbank::laporan_slip(conn(), JenisVoucher::KasMasuk, nomor, "2024-03-14",
                                      {"REF-2024-0003-XYZ", "Setoran administrasi", {}, {}});
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label29"), "# SATU JUTA LIMA RATUS RIBU RUPIAH #");
    EXPECT_EQ(r.teks(0, "Label25"), "REF-2024-0003-XYZ") << "the reference as typed";
    EXPECT_EQ(r.teks(0, "Label34"), "KASIR1") << "the cash slip names the logged-in user";
    EXPECT_EQ(r.teks(0, "Label33"), "( Rina Marlina )");
    EXPECT_EQ(r.teks(0, "Label32"), "Penyetor");
}

TEST_F(SlipTest, BankSlipNamesTheBoardsCashierOrNothing) {
    const QString nomor = simpan(JenisVoucher::BankKeluar, {{"06.1201", "", 15}});
    auto lap = cashbank::laporan_slip(conn(), JenisVoucher::BankKeluar, nomor, "2024-03-14",
                                      {"-", "Beli kertas", "BRI01", "Bank BRI Cabang Kota"});
    auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label17"), "BANK KELUAR");
    EXPECT_EQ(r.teks(0, "Label37"), "BRI01 / Bank BRI Cabang Kota");
    EXPECT_EQ(r.teks(0, "Label34"), "( Siti Nurhaliza )");
    EXPECT_EQ(r.teks(0, "Label32"), "Penerima,");
    EXPECT_EQ(r.teks(0, "Label29"), "# LIMA BELAS RUPIAH #");
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Kasir'");
    r = cashbank::laporan_slip(conn(), JenisVoucher::BankKeluar, nomor, "2024-03-14", {}).rekam();
    EXPECT_TRUE(r.teks(0, "Label34").isEmpty());
}

TEST_F(SlipTest, ValidationStripAndItsTopMargin) {
    core::simpan_setelan(conn(), "valid", 2000, " ");
    const QString nomor =
        simpan(JenisVoucher::KasKeluar, {{"06.1201", "", 10000}, {"06.1201", "", 2500.5}, {"04.1201", "", 100}});
    auto lap = cashbank::laporan_validasi(conn(), JenisVoucher::KasKeluar, nomor, "2024-03-14");
    EXPECT_EQ(lap.layout().caption, "Transaksi Kas Keluar");
    EXPECT_EQ(lap.layout().margin_atas, 2000);
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label3"),
              "KSP Sejahtera Bersama / 14/03/2024 / " + nomor + " / REF-2024-000 / Setoran administrasi");
    EXPECT_EQ(r.teks(0, "Label17"), "12.600,50");
}

// The slip's letterhead shows the cooperative's logo when there is one, drawn
// in its box at the top left; without one (or with a file that is no picture)
// the slip prints as before.
TEST_F(SlipTest, LogoOnlyWhenTheCooperativeHasOne) {
    const QString nomor = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 1000}});
    const auto slip = [&] { return cashbank::laporan_slip(conn(), JenisVoucher::KasMasuk, nomor, "2024-03-14", {}); };
    const auto gambar = [](const ledger::report::Rekaman& r) {
        int n = 0;
        for (const auto& b : r.halaman[0]) n += b.jenis == ledger::report::Jenis::Gambar;
        return n;
    };
    EXPECT_EQ(gambar(slip().rekam()), 0);

    QFile rusak(path("logo.png"));
    ASSERT_TRUE(rusak.open(QIODevice::WriteOnly));
    rusak.write("bukan gambar");
    rusak.close();
    EXPECT_EQ(gambar(slip().rekam()), 0);

    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(path("logo.png")));
    auto lap = slip();
    const auto r = lap.rekam();
    ASSERT_EQ(gambar(r), 1);
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Sejahtera Bersama") << "the name keeps its place beside the logo";

    // Painted on the page: a page at a twentieth of a twip per pixel shows red
    // inside the logo's box and none elsewhere.
    const int x = lap.layout().margin_kiri, y = lap.layout().margin_atas;
    QImage page(lap.layout().lebar_kertas / 20, lap.layout().tinggi_kertas / 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.scale(1.0 / 20, 1.0 / 20);
    lap.gambar(p, 0);
    p.end();
    EXPECT_EQ(page.pixelColor((x + 500) / 20, (y + 500) / 20), QColor(Qt::red));
    EXPECT_NE(page.pixelColor((x + 3000) / 20, (y + 500) / 20), QColor(Qt::red));
}

}  // namespace
}  // namespace slip_test
