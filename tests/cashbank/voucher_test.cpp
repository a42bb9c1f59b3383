// Saving cash and bank vouchers: the rows written, the journal and the running
// totals it moves, the numbers drawn, and what is refused before anything is
// written.
#include "cashbank/voucher.h"
#include "core/error.h"
#include "core/konfirmasi.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "support/batas.h"
#include "support/builders.h"
#include "support/fixture.h"

#include <functional>

namespace voucher_test {
namespace {

using cashbank::JenisVoucher;
using cashbank::Voucher;

class VoucherTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk("01");
    }
    test::TotalAkun total(const QString& kode) { return test::total_akun(conn(), kode); }
    qint64 hitung(const char* kolom) {
        return conn().scalar(QString("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toLongLong();
    }
    int rows(const char* table) { return conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    QStringList jurnal(const QString& nomor) { return test::ringkas(conn(), nomor); }
    static Voucher pendapatan(JenisVoucher j) {
        Voucher v;
        v.jenis = j;
        v.tanggal = QDate(2024, 3, 14);
        v.no_ref = "REF-2024-0003-XYZ";  // 17 characters
        v.keterangan = QString("Setoran biaya administrasi dan provisi pinjaman bulan Maret");  // 59
        v.baris = {{"04.1201", "Pendapatan Administrasi Pinjaman", 100000}, {"04.1202", "", 50000}};
        return v;
    }
    void tidak_ada_yang_ditulis() {
        for (const char* t : {"hkasbank", "hbank", "dkasbank", "hjurnal", "djurnal"}) EXPECT_EQ(rows(t), 0) << t;
        EXPECT_EQ(hitung("KM"), 0);
        EXPECT_EQ(hitung("BM"), 0);
        EXPECT_EQ(hitung("GL"), 0);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
        EXPECT_EQ(total("01.1101").saldo1, 0);
    }
};

TEST_F(VoucherTest, CashInWritesHeaderLinesAndABalancedJournal) {
    const auto h = cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk));
    EXPECT_EQ(h.nomor, "KM03240100001");
    EXPECT_EQ(h.nomor_jurnal, "GL03240100001");
    EXPECT_EQ(hitung("KM"), 1);
    EXPECT_EQ(hitung("GL"), 1);
    EXPECT_EQ(hitung("BM"), 0);

    auto k = conn().query("SELECT * FROM hkasbank");
    ASSERT_TRUE(k.next());
    EXPECT_EQ(k.text("nomor"), h.nomor);
    EXPECT_EQ(k.text("tanggal"), "2024-03-14");
    EXPECT_EQ(k.text("no_ref"), "REF-2024-000");
    EXPECT_EQ(k.text("keterangan"), "Setoran biaya administrasi dan provisi pinjaman bu");
    EXPECT_EQ(k.number("debet"), 150000);
    EXPECT_EQ(k.value("kredit").toDouble(), 0);
    EXPECT_FALSE(k.value("kredit").isNull()) << "the column a voucher does not carry reads 0";
    EXPECT_EQ(k.text("tipe"), "i");
    EXPECT_EQ(k.text("perkiraan"), "01.1101");
    EXPECT_EQ(k.text("deskripsi"), "Kas");
    EXPECT_EQ(k.text("nomor_jurnal"), h.nomor_jurnal);
    EXPECT_FALSE(k.next());

    QStringList lines;
    auto d = conn().query("SELECT * FROM dkasbank ORDER BY id");
    while (d.next())
        lines << QString("%1 %2 %3 %4 %5/%6")
                     .arg(d.text("nomor"), d.text("tanggal"), d.text("perkiraan"), d.text("deskripsi"))
                     .arg(d.number("debet"))
                     .arg(d.number("kredit"));
    EXPECT_EQ(lines, QStringList({"KM03240100001 2024-03-14 04.1201 Pendapatan Administrasi Pinjaman 0/100000",
                                  "KM03240100001 2024-03-14 04.1202 Pendapatan Provisi Pinjaman 0/50000"}));

    auto j = conn().query("SELECT * FROM hjurnal");
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.text("nomor"), h.nomor_jurnal);
    EXPECT_EQ(j.text("kode"), "kas");
    EXPECT_EQ(j.text("no_ref"), "REF-2024-0003-XYZ") << "the journal keeps the whole reference";
    EXPECT_EQ(j.text("keterangan").size(), 50);
    EXPECT_EQ(j.number("jumlah"), 150000);
    EXPECT_EQ(jurnal(h.nomor_jurnal), QStringList({"01.1101 150000/0", "04.1201 0/100000", "04.1202 0/50000"}));

    // Cash up by 150,000; each income account credited; the result account follows the income.
    EXPECT_EQ(total("01.1101").debet1, 150000);
    EXPECT_EQ(total("01.1101").saldo1, 150000);
    EXPECT_EQ(total("04.1201").kredit1, 100000);
    EXPECT_EQ(total("04.1201").saldo1, 100000);
    EXPECT_EQ(total("04.1202").saldo1, 50000);
    EXPECT_EQ(total("03.1302").saldo1, 150000);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(VoucherTest, CashOutCreditsCashAndDrawsOnTheSameCounter) {
    cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk));
    EXPECT_EQ(cashbank::nomor_berikut(conn(), JenisVoucher::KasKeluar), "KK03240100002");
    Voucher v;
    v.jenis = JenisVoucher::KasKeluar;
    v.tanggal = QDate(2024, 3, 15);
    v.no_ref = "-";
    v.keterangan = "Beli kertas";
    v.baris = {{"06.1201", "Biaya Alat Tulis dan Cetakan", 40000}};
    const auto h = cashbank::simpan_voucher(conn(), v);
    EXPECT_EQ(h.nomor, "KK03240100002");
    EXPECT_EQ(h.nomor_jurnal, "GL03240100002");
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hkasbank WHERE nomor = ?", {h.nomor}).toDouble(), 40000);
    EXPECT_EQ(conn().scalar("SELECT tipe FROM hkasbank WHERE nomor = ?", {h.nomor}).toString(), "o");
    EXPECT_EQ(conn().scalar("SELECT debet FROM dkasbank WHERE nomor = ?", {h.nomor}).toDouble(), 40000);
    EXPECT_EQ(jurnal(h.nomor_jurnal), QStringList({"01.1101 0/40000", "06.1201 40000/0"}));
    EXPECT_EQ(total("01.1101").saldo1, 110000);
    EXPECT_EQ(total("01.1101").kredit1, 40000);
    EXPECT_EQ(total("06.1201").saldo1, 40000);
    EXPECT_EQ(total("03.1302").saldo1, 110000);
    EXPECT_EQ(hitung("KM"), 2);
}

TEST_F(VoucherTest, BankVouchersPostOnTheBanksAccount) {
    Voucher masuk = pendapatan(JenisVoucher::BankMasuk);
    masuk.kode_bank = "bri01";  // codes compare without regard to case
    masuk.nama_bank = "Bank BRI Cabang Kota";
    const auto h = cashbank::simpan_voucher(conn(), masuk);
    EXPECT_EQ(h.nomor, "BM03240100001");
    auto b = conn().query("SELECT * FROM hbank");
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.text("kode_bank"), "bri01");
    EXPECT_EQ(b.text("nama_bank"), "Bank BRI Cabang Kota");
    EXPECT_EQ(b.text("perkiraan"), "01.1111");
    EXPECT_EQ(b.text("deskripsi"), "Bank BRI");
    EXPECT_EQ(b.number("debet"), 150000);
    EXPECT_EQ(b.text("tipe"), "i");
    EXPECT_EQ(rows("hkasbank"), 0);
    EXPECT_EQ(jurnal(h.nomor_jurnal), QStringList({"01.1111 150000/0", "04.1201 0/100000", "04.1202 0/50000"}));
    EXPECT_EQ(total("01.1111").saldo1, 150000);
    EXPECT_EQ(total("01.1101").saldo1, 0);

    Voucher keluar = pendapatan(JenisVoucher::BankKeluar);
    keluar.kode_bank = "MDR01";
    keluar.baris = {{"06.1201", "", 25000}};
    const auto k = cashbank::simpan_voucher(conn(), keluar);
    EXPECT_EQ(k.nomor, "BK03240100002");
    EXPECT_EQ(jurnal(k.nomor_jurnal), QStringList({"01.1112 0/25000", "06.1201 25000/0"}));
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hbank WHERE nomor = ?", {k.nomor}).toDouble(), 25000);
    EXPECT_EQ(hitung("BM"), 2);
    EXPECT_EQ(hitung("KM"), 0);
}

TEST_F(VoucherTest, BadVouchersAreRefusedBeforeTheLockWithNothingWritten) {
    const struct {
        const char* kasus;
        std::function<void(Voucher&)> ubah;
        QString pesan;
    } cases[] = {
        {"no line", [](Voucher& v) { v.baris.clear(); }, "Detail transaksi belum diisi !"},
        {"no account", [](Voucher& v) { v.baris[1].perkiraan = "  "; },
         "No. Perkiraan pada baris 2 belum diisi !"},
        {"unknown account", [](Voucher& v) { v.baris[0].perkiraan = "'; DROP TABLE coa; --"; },
         "No. Perkiraan '; DROP TABLE coa; -- pada baris 1 tidak ada di daftar perkiraan detail !"},
        {"group account", [](Voucher& v) { v.baris[0].perkiraan = "04.1200"; },
         "No. Perkiraan 04.1200 pada baris 1 tidak ada di daftar perkiraan detail !"},
        {"zero amount", [](Voucher& v) { v.baris[1].jumlah = 0; }, "Jumlah pada baris 2 harus diisi !"},
        {"bank without bank", [](Voucher& v) { v.jenis = JenisVoucher::BankKeluar; },
         "Nama Bank belum dipilih !"},
        {"unknown bank", [](Voucher& v) { v.jenis = JenisVoucher::BankMasuk; v.kode_bank = "XYZ"; },
         "Penyimpanan gagal atau Masih ada data yang belum diisi!"},
        {"no date", [](Voucher& v) { v.tanggal = QDate(); }, test::pesan_tanggal_transaksi()},
        {"year 1", [](Voucher& v) { v.tanggal = QDate(1, 1, 1); }, test::pesan_tanggal_transaksi()},
        {"year 9999", [](Voucher& v) { v.tanggal = QDate(9999, 12, 31); }, test::pesan_tanggal_transaksi()},
        {"10^15", [](Voucher& v) { v.baris[1].jumlah = 1e15; },
         "Jumlah pada baris 2 terlalu besar, paling banyak 90.071.992.547.409,92 !"},
        {"10^17", [](Voucher& v) { v.baris[0].jumlah = 1e17; },
         "Jumlah pada baris 1 terlalu besar, paling banyak 90.071.992.547.409,92 !"},
        {"lines within, total above", [](Voucher& v) { v.baris[0].jumlah = v.baris[1].jumlah = 5e13; },
         "Total terlalu besar, paling banyak 90.071.992.547.409,92 !"},
    };
    for (const auto& c : cases) {
        Voucher v = pendapatan(JenisVoucher::KasMasuk);
        c.ubah(v);
        try {
            cashbank::simpan_voucher(conn(), v, cashbank::Persetujuan::untuk(v));
            ADD_FAILURE() << c.kasus << ": saved";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), c.pesan) << c.kasus;
        }
        tidak_ada_yang_ditulis();
    }
    conn().execute("DELETE FROM penghubung WHERE kode = 'kas'");
    EXPECT_THROW(cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk)), core::UserError);
    tidak_ada_yang_ditulis();
}

TEST_F(VoucherTest, ApprovalIsNeededAtTheLimitOnlyWhenSwitchedOn) {
    core::simpan_saklar(conn(), "Password", true);
    core::simpan_setelan(conn(), "Password", 150000, core::nilai2(conn(), "Password"));
    const QString perlu = "Nilai transaksi Anda membutuhkan konfirmasi password dari manager.";
    // Exactly at the limit: refused without approval, saved with it.
    try {
        cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk));
        ADD_FAILURE() << "saved without approval";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), perlu);
    }
    tidak_ada_yang_ditulis();
    const Voucher tepat = pendapatan(JenisVoucher::KasMasuk);
    cashbank::simpan_voucher(conn(), tepat, cashbank::Persetujuan::untuk(tepat));
    EXPECT_EQ(rows("hkasbank"), 1);

    // One rupiah below the limit needs none.
    Voucher v = pendapatan(JenisVoucher::KasMasuk);
    v.baris[1].jumlah = 49999;
    EXPECT_FALSE(core::perlu_konfirmasi(conn(), v.total()));
    cashbank::simpan_voucher(conn(), v);
    EXPECT_EQ(rows("hkasbank"), 2);

    // Switched off: no amount needs approval.
    core::simpan_saklar(conn(), "Password", false);
    EXPECT_FALSE(core::perlu_konfirmasi(conn(), 1e12));
    cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk));
    EXPECT_EQ(rows("hkasbank"), 3);
}

// Three lines whose floating-point sum is a hair under ten million: in cents
// they are exactly the limit.
TEST_F(VoucherTest, ATotalAtTheLimitInCentsNeedsApprovalGivenForThatTotal) {
    core::simpan_saklar(conn(), "Password", true);
    core::simpan_setelan(conn(), "Password", 10000000, core::nilai2(conn(), "Password"));
    Voucher v = pendapatan(JenisVoucher::KasMasuk);
    v.baris = {{"04.1201", "", 100000.10}, {"04.1202", "", 8400000.20}, {"04.1201", "", 1499999.70}};
    EXPECT_EQ(v.total_sen(), 1000000000);
    EXPECT_EQ(v.total(), 10000000.0);
    EXPECT_TRUE(core::perlu_konfirmasi(conn(), v.total()));

    const QString perlu = "Nilai transaksi Anda membutuhkan konfirmasi password dari manager.";
    Voucher sebelum = v;  // approved before the last line was added
    sebelum.baris.pop_back();
    for (const cashbank::Persetujuan& p : {cashbank::Persetujuan(), cashbank::Persetujuan::untuk(sebelum)}) {
        try {
            cashbank::simpan_voucher(conn(), v, p);
            ADD_FAILURE() << "saved without an approval for its total";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), perlu);
        }
        tidak_ada_yang_ditulis();
    }

    const auto h = cashbank::simpan_voucher(conn(), v, cashbank::Persetujuan::untuk(v));
    EXPECT_EQ(conn().scalar("SELECT debet FROM hkasbank").toDouble(), 10000000.0);
    EXPECT_EQ(conn().scalar("SELECT debet FROM djurnal WHERE nomor = ? AND perkiraan = '01.1101'", {h.nomor_jurnal})
                  .toDouble(),
              10000000.0);
    EXPECT_EQ(conn().scalar("SELECT jumlah FROM hjurnal").toDouble(), 10000000.0);
    EXPECT_EQ(total("01.1101").saldo1, 10000000.0);
}

TEST_F(VoucherTest, AFailureAfterTheHeaderLeavesNothingAndTheLockFree) {
    // Income lines need the result account, which the journal posting finds
    // missing only after the voucher's header and lines are written.
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    try {
        cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk));
        ADD_FAILURE() << "saved";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Penyimpanan gagal atau masih ada data yang belum diisi!");
        EXPECT_EQ(e.title(), "Pesan");
    }
    tidak_ada_yang_ditulis();
    EXPECT_EQ(total("04.1201").saldo1, 0);
}

TEST_F(VoucherTest, ASecondWorkstationSavingRefusesWithTheLockMessage) {
    core::ambil_kunci_simpan(conn());
    try {
        cashbank::simpan_voucher(conn(), pendapatan(JenisVoucher::KasMasuk));
        ADD_FAILURE() << "saved";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    core::lepas_kunci_simpan(conn());
    tidak_ada_yang_ditulis();
}

TEST_F(VoucherTest, MissingApprovalRowsAreSeededForTheDesk) {
    conn().execute("DELETE FROM tambahan WHERE aplikasi = 'Password'");
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'Password'");
    core::siapkan_konfirmasi(conn());
    EXPECT_EQ(core::saklar_ada(conn(), "Password"), std::optional<bool>(false));
    EXPECT_EQ(core::nilai(conn(), "Password"), 10000000);
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));
    EXPECT_NE(core::nilai2(conn(), "Password"), "80426") << "kept as a hash";
    // Rows already there are left as they are.
    core::simpan_setelan(conn(), "Password", 5, core::nilai2(conn(), "Password"));
    core::siapkan_konfirmasi(conn());
    EXPECT_EQ(core::nilai(conn(), "Password"), 5);
}

}  // namespace
}  // namespace voucher_test
