// The voucher slips and the validation strip of a saved voucher: golden
// pages, the words of the total and the signature names.
#include "cashbank/slip.h"
#include "cashbank/voucher.h"
#include "core/setelan.h"
#include "ledger/golden.h"
#include "support/fixture.h"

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

TEST_F(SlipTest, CashSlipGolden) {
    const QString nomor = simpan(JenisVoucher::KasMasuk, {{"04.1201", "", 1000000}, {"04.1202", "", 500000}});
    auto lap = cashbank::laporan_slip(conn(), JenisVoucher::KasMasuk, nomor,
                                      {"REF-2024-0003-XYZ", "Setoran administrasi", {}, {}});
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label29"), "# SATU JUTA LIMA RATUS RIBU RUPIAH #");
    EXPECT_EQ(r.teks(0, "Label25"), "REF-2024-0003-XYZ") << "the reference as typed";
    EXPECT_EQ(r.teks(0, "Label34"), "KASIR1") << "the cash slip names the logged-in user";
    EXPECT_EQ(r.teks(0, "Label33"), "( Rina Marlina )");
    EXPECT_EQ(r.teks(0, "Label32"), "Penyetor");
    test::cocok_golden("SlipTransKas.txt", r.daftar());
}

TEST_F(SlipTest, BankSlipNamesTheBoardsCashierOrNothing) {
    const QString nomor = simpan(JenisVoucher::BankKeluar, {{"06.1201", "", 15}});
    auto lap = cashbank::laporan_slip(conn(), JenisVoucher::BankKeluar, nomor,
                                      {"-", "Beli kertas", "BRI01", "Bank BRI Cabang Kota"});
    auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label17"), "BANK KELUAR");
    EXPECT_EQ(r.teks(0, "Label37"), "BRI01 / Bank BRI Cabang Kota");
    EXPECT_EQ(r.teks(0, "Label34"), "( Siti Nurhaliza )");
    EXPECT_EQ(r.teks(0, "Label32"), "Penerima,");
    EXPECT_EQ(r.teks(0, "Label29"), "# LIMA BELAS RUPIAH #");
    test::cocok_golden("SlipTransBank.txt", r.daftar());
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Kasir'");
    r = cashbank::laporan_slip(conn(), JenisVoucher::BankKeluar, nomor, {}).rekam();
    EXPECT_TRUE(r.teks(0, "Label34").isEmpty());
}

TEST_F(SlipTest, ValidationStripGoldenAndItsTopMargin) {
    core::simpan_setelan(conn(), "valid", 2000, " ");
    const QString nomor =
        simpan(JenisVoucher::KasKeluar, {{"06.1201", "", 10000}, {"06.1201", "", 2500.5}, {"04.1201", "", 100}});
    auto lap = cashbank::laporan_validasi(conn(), JenisVoucher::KasKeluar, nomor);
    EXPECT_EQ(lap.layout().caption, "Transaksi Kas Keluar");
    EXPECT_EQ(lap.layout().margin_atas, 2000);
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label3"),
              "KSP Sejahtera Bersama / 14/03/2024 / " + nomor + " / REF-2024-000 / Setoran administrasi");
    EXPECT_EQ(r.teks(0, "Label17"), "12.600,50");
    test::cocok_golden("DataReport11.txt", r.daftar());
}

}  // namespace
