// The surplus from the desk to the members' savings: the loan pool divided by
// the interest the loans paid at the loan desk, a payment reversed in the
// next year, "Update Data" and the deposit into the voluntary accounts,
// against figures worked by hand.
#include "core/clock.h"
#include "core/error.h"
#include "core/simpan.h"
#include "loans/daftar_transaksi_pinjaman.h"
#include "loans/meja_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "shu/hitung_shu.h"
#include "support/anggota.h"
#include "support/tolak.h"

namespace bagi_shu_test {
namespace {

// Two borrowers, K1 of member M1 and K5 of member M5, each with a voluntary
// account (V1, V5) the deposit pays into; the code "ANGSURAN" shares in the
// surplus; the surplus set aside on 03.500 "SHU Belum Dibagi".
class BagiShuTest : public test::MejaPinjamanTest {
protected:
    void SetUp() override {
        MejaPinjamanTest::SetUp();
        conn().execute("UPDATE jenistran SET shu = CASE WHEN keterangan = 'ANGSURAN' THEN 'y' ELSE 'n' END");
        test::Bagan(conn()).detail("03.500", "MODAL", 0, "SHU Belum Dibagi");
        for (const char* m : {"M1", "M5"}) test::Anggota(conn(), m).nama(QStringLiteral("Anggota %1").arg(m)).simpan();
        pinjaman("K1", {{"kota", "M1"}, {"pinjaman", 1000000}, {"batas_kredit", 1000000}});
        pinjaman("K5", {{"kota", "M5"}, {"pinjaman", 1000000}, {"batas_kredit", 1000000}});
        for (auto [kode, m] : {std::pair{"V1", "M1"}, std::pair{"V5", "M5"}})
            test::Penabung(conn(), kode)
                .nama(QStringLiteral("Tabungan %1").arg(m))
                .fax(m)
                .jenis("t")
                .produk("Tabungan Sukarela")
                .status2("a")
                .status("a")
                .set("status5", "n")
                .simpan();
    }

    // A payment at the desk on `hari`, the clock on that day; its card line's id.
    qint64 bayar(const QString& kode, double pokok, double bunga, const QDate& hari) {
        core::set_jam(QDateTime(hari, QTime(9, 0)));
        return simpan_meja(kode, "ANGSURAN", pokok, bunga, hari).id_kartu;
    }
    void balik(qint64 id, const QDate& hari) {
        core::set_jam(QDateTime(hari, QTime(9, 0)));
        EXPECT_TRUE(loans::jurnal_balik_pinjaman(conn(), id, hari, {[] { return true; }, [] { return true; }}).disimpan);
    }
    double shu(const char* kode) { return conn().scalar("SELECT shu FROM pelanggan WHERE kode = ?", {kode}).toDouble(); }
    double shu_anggota(const char* m) {
        return conn().scalar("SELECT shupin + shusim FROM anggota WHERE NoAng = ?", {m}).toDouble();
    }
    double saldo(const char* kode) {
        return conn().scalar("SELECT tabungan FROM pemasok WHERE kode = ?", {kode}).toDouble();
    }
    // What the surplus set aside still owes the members: credits less debits on 03.500.
    double hutang_shu() {
        return conn().scalar("SELECT COALESCE(SUM(kredit), 0) - COALESCE(SUM(debet), 0) FROM djurnal WHERE perkiraan = '03.500'")
            .toDouble();
    }
    void sisihkan(double jumlah, const QDate& hari) {
        test::Jurnal(conn(), "GL-SHU", hari).debet("03.900", jumlah).kredit("03.500", jumlah).catat();
    }
    // The deposit as the clerk makes it: the list, every row ticked, the recap, the run.
    savings::HasilPosting setor(const QDate& hari) {
        core::set_jam(QDateTime(hari, QTime(9, 0)));
        const savings::BentukKolektif& b = savings::bentuk_kolektif(savings::Kolektif::Shu);
        savings::KriteriaKolektif k;
        k.tanggal = hari;
        try {
            savings::buat_daftar_kolektif(conn(), b, k);
            savings::simpan_rekap_kolektif(conn(), b, savings::DaftarKolektif::baca(conn(), b));
        } catch (const core::UserError&) {
            // Nobody listed: the ticks of the last recap stay, as at the form.
        }
        return savings::posting_kolektif(conn(), b, {hari, "03.500", "SHU Belum Dibagi", "Semua", {}});
    }
};

// K5 pays 24,000 of interest on 20 December 2024, reversed on 5 January 2025;
// K1 pays 12,000 in 2024 and 48,000 in 2025.
//   2024: the payment and its reversal both count: T = 12,000 + 24,000 - 24,000
//         = 12,000; the pool of 100,000 goes whole to K1, K5 gets 0.
//   2025: the reversal is 2024's: T = 48,000; K1 48,000 / 48,000 x 240,000 =
//         240,000, K5 0. Deposited: 240,000 into V1, nothing into V5; the
//         240,000 set aside is owed no more.
// Counted in the year of its own date, the reversal made 2025's T 24,000:
// K1 480,000 and K5 -240,000, and the deposit paid 480,000 (the payable
// -240,000); and 2024's T 36,000 gave K5 66,666.67 for interest never paid.
TEST_F(BagiShuTest, APaymentReversedInTheNextYearCountsInTheYearItWasPaid) {
    bayar("K1", 100000, 12000, {2024, 6, 10});
    const qint64 k5 = bayar("K5", 100000, 24000, {2024, 12, 20});
    balik(k5, {2025, 1, 5});
    bayar("K1", 100000, 48000, {2025, 3, 10});

    const shu::HasilPinjaman tahun_lalu = shu::hitung_shu_pinjaman(conn(), {2024, 1, 1}, {2024, 12, 31}, 100000);
    EXPECT_DOUBLE_EQ(tahun_lalu.total_bunga, 12000);
    EXPECT_DOUBLE_EQ(shu("K1"), 100000);
    EXPECT_DOUBLE_EQ(shu("K5"), 0);

    const shu::HasilPinjaman h = shu::hitung_shu_pinjaman(conn(), {2025, 1, 1}, {2025, 12, 31}, 240000);
    EXPECT_DOUBLE_EQ(h.total_bunga, 48000);
    EXPECT_EQ(h.jumlah_baris, 1);
    EXPECT_DOUBLE_EQ(shu("K1"), 240000);
    EXPECT_DOUBLE_EQ(shu("K5"), 0);
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT totalangsur FROM pelanggan WHERE kode = 'K5'").toDouble(), 0);
    shu::update_shu_anggota(conn());
    EXPECT_DOUBLE_EQ(shu_anggota("M1"), 240000);
    EXPECT_DOUBLE_EQ(shu_anggota("M5"), 0);

    sisihkan(240000, {2025, 12, 31});
    const savings::HasilPosting s = setor({2026, 1, 10});
    EXPECT_DOUBLE_EQ(s.total, 240000);
    EXPECT_DOUBLE_EQ(saldo("V1"), 240000);
    EXPECT_DOUBLE_EQ(saldo("V5"), 0);
    EXPECT_DOUBLE_EQ(hutang_shu(), 0);
}

// A reversal whose payment is no longer on the card counts on its own date;
// the loan's year then adds up to -24,000, and its share is 0, not
// -24,000 / T of the pool: T = 48,000 (K1's alone), K1 240,000.
TEST_F(BagiShuTest, NoLoanTakesLessThanNothingOutOfThePool) {
    const qint64 k5 = bayar("K5", 100000, 24000, {2024, 12, 20});
    balik(k5, {2025, 1, 5});
    conn().execute("DELETE FROM piutang WHERE id = ?", {k5});
    bayar("K1", 100000, 48000, {2025, 3, 10});

    const shu::HasilPinjaman h = shu::hitung_shu_pinjaman(conn(), {2025, 1, 1}, {2025, 12, 31}, 240000);
    EXPECT_DOUBLE_EQ(h.total_bunga, 48000);
    EXPECT_DOUBLE_EQ(shu("K1"), 240000);
    EXPECT_DOUBLE_EQ(shu("K5"), 0);
}

// K1 and K5 each pay 24,000 of interest in 2025: the pool of 240,000 gives
// each member 24,000 / 48,000 x 240,000 = 120,000, deposited in January 2026
// (V1 and V5 120,000 each, the 240,000 set aside owed no more). "Update Data"
// run again then owes nobody anything, and a deposit in February pays nobody:
// it is refused by the division's name, nothing written. Before, "Update
// Data" put the 120,000 back on each member and the second deposit paid them
// again: V1 and V5 240,000, the payable -240,000.
TEST_F(BagiShuTest, ADivisionIsDepositedOnceWhateverUpdateDataDoesAfter) {
    bayar("K1", 100000, 24000, {2025, 3, 10});
    bayar("K5", 100000, 24000, {2025, 4, 10});
    shu::hitung_shu_pinjaman(conn(), {2025, 1, 1}, {2025, 12, 31}, 240000);
    shu::update_shu_anggota(conn());
    sisihkan(240000, {2025, 12, 31});
    EXPECT_DOUBLE_EQ(setor({2026, 1, 10}).total, 240000);

    shu::update_shu_anggota(conn());
    EXPECT_DOUBLE_EQ(shu_anggota("M1"), 0);
    EXPECT_DOUBLE_EQ(shu_anggota("M5"), 0);
    // What the prints show of the division stays.
    EXPECT_DOUBLE_EQ(shu("K1"), 120000);
    const int baris = conn().scalar("SELECT COUNT(*) FROM hutang").toInt();
    EXPECT_EQ(test::teks_tolak([&] { setor({2026, 2, 10}); }),
              "SHU periode 01/01/2025 s/d 31/12/2025 sudah disetor tanggal 10/01/2026, tidak bisa disetor lagi !");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hutang").toInt(), baris);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    EXPECT_DOUBLE_EQ(saldo("V1"), 120000);
    EXPECT_DOUBLE_EQ(saldo("V5"), 120000);
    EXPECT_DOUBLE_EQ(hutang_shu(), 0);
}

// A division recomputed after its deposit with a larger pool owes each member
// the difference alone: 300,000 gives 150,000 each, of which 120,000 was
// paid; "Update Data" owes 30,000 each and the next deposit pays 60,000.
// The next year's division is a division of its own: nothing of it was paid.
TEST_F(BagiShuTest, UpdateDataOwesWhatTheDivisionHasNotPaid) {
    bayar("K1", 100000, 24000, {2025, 3, 10});
    bayar("K5", 100000, 24000, {2025, 4, 10});
    shu::hitung_shu_pinjaman(conn(), {2025, 1, 1}, {2025, 12, 31}, 240000);
    shu::update_shu_anggota(conn());
    setor({2026, 1, 10});

    shu::hitung_shu_pinjaman(conn(), {2025, 1, 1}, {2025, 12, 31}, 300000);
    shu::update_shu_anggota(conn());
    EXPECT_DOUBLE_EQ(shu_anggota("M1"), 30000);
    EXPECT_DOUBLE_EQ(shu_anggota("M5"), 30000);
    EXPECT_DOUBLE_EQ(setor({2026, 2, 10}).total, 60000);
    EXPECT_DOUBLE_EQ(saldo("V1"), 150000);

    bayar("K1", 100000, 10000, {2026, 3, 10});
    shu::hitung_shu_pinjaman(conn(), {2026, 1, 1}, {2026, 12, 31}, 50000);
    shu::update_shu_anggota(conn());
    EXPECT_DOUBLE_EQ(shu_anggota("M1"), 50000);
}

}  // namespace
}  // namespace bagi_shu_test
