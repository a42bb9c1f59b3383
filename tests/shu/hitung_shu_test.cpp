// The SHU division: the pools of an amount, the loan division by the interest
// paid in a range, the savings division by balance, the members' totals, and
// the runs that refuse or fail leaving every row as it was.
#include "core/error.h"
#include "core/simpan.h"
#include "db/connection.h"
#include "shu/hitung_shu.h"
#include "support/anggota.h"
#include "support/builders.h"
#include "support/fixture.h"
#include "support/koperasi.h"

#include <stdexcept>

namespace hitung_shu_test {
namespace {

using shu::hitung_dana_shu;

TEST(DanaSHU, DefaultPercentagesOfOneMillion) {
    const double nilai = shu::baca_nilai_shu("1000000");
    const struct {
        double persen, dana;
    } kasus[] = {{25, 250000}, {20, 200000}, {10, 100000}, {15, 150000}, {12.5, 125000}, {0, 0}};
    for (const auto& k : kasus) EXPECT_DOUBLE_EQ(hitung_dana_shu(nilai, k.persen), k.dana) << k.persen;
    // A negative amount gives negative pools.
    EXPECT_DOUBLE_EQ(hitung_dana_shu(shu::baca_nilai_shu("-1000000"), 25), -250000);
}

TEST(DanaSHU, ReadsTheAmountAsTypedOrAsShownAndRefusesTheRest) {
    const struct {
        const char* teks;
        double nilai;
    } terbaca[] = {{"1000000", 1000000},          {"1.000.000,00", 1000000},    {"-1.250.000,50", -1250000.5},
                   {"0,00", 0},                   {"", 0},                      {"50000000000000", 5e13},
                   {"50.000.000.000.000,00", 5e13}};
    for (const auto& t : terbaca) EXPECT_DOUBLE_EQ(shu::baca_nilai_shu(t.teks), t.nilai) << t.teks;

    for (const char* salah : {"-", "5-3", "1.00.000", "12abc"}) {
        try {
            shu::baca_nilai_shu(salah);
            ADD_FAILURE() << salah;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), "Nilai SHU harus diisi dengan angka !") << salah;
            EXPECT_EQ(e.kolom(), "shutxt");
        }
    }
    try {
        shu::baca_nilai_shu("90071992547410");  // one rupiah above the ceiling
        ADD_FAILURE();
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Nilai SHU terlalu besar, paling banyak 90.071.992.547.409,92 !");
    }
    EXPECT_DOUBLE_EQ(shu::baca_persen("12,5", "persentxt"), 12.5);
    try {
        shu::baca_persen("dua puluh", "Text3");
        ADD_FAILURE();
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Prosentase harus diisi dengan angka !");
        EXPECT_EQ(e.kolom(), "Text3");
    }
}

class HitungSHU : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2025, 1, 15), QTime(9, 0)));
        sandi("ANG", "ANGSURAN", "Pinjaman", "y");
        sandi("LNS", "PELUNASAN", "Pinjaman", "y");
        sandi("DND", "DENDA", "Pinjaman", "n");
        sandi("STR", "SETORAN", "Tab/Dep", "y");

        for (const char* a : {"A-01", "A-02", "A-03", "A-04"}) test::Anggota(conn(), a).nama(a).simpan();
        // Left over from an earlier year: every run starts by replacing them.
        conn().execute("UPDATE anggota SET shupin = 5, shusim = 6, totalangsur = 7");
        pinjaman("P-01", "A-01");
        pinjaman("P-02", "A-01");
        pinjaman("P-03", "A-02");
        conn().execute("UPDATE pelanggan SET shu = 999, totalangsur = 888");

        // P-01: both ends of the range count; a line before it, and a
        // disbursement-like line with kredit 0, do not.
        kartu("P-01", "2024-01-01", "ANGSURAN", 100000, 20000);
        kartu("P-01", "2024-12-31", "PELUNASAN", 500000, 30000);
        kartu("P-01", "2023-12-31", "ANGSURAN", 100000, 99999);
        kartu("P-01", "2024-06-01", "ANGSURAN", 0, 7777);
        // P-02: the code's text in other letters counts; a code with shu 'n',
        // a savings code and a text of no code do not.
        kartu("P-02", "2024-03-01", "angsuran", 50000, 10000);
        kartu("P-02", "2024-04-01", "DENDA", 5000, 4444);
        kartu("P-02", "2024-05-01", "SETORAN", 1000, 3333);
        kartu("P-02", "2024-05-02", "LAIN-LAIN", 1000, 2222);
        // A line of no loan counts in the total and is nobody's share.
        kartu("X-99", "2024-02-01", "ANGSURAN", 10000, 40000);

        simpanan("W-1", "A-01", "w", "a", "n", 600000);
        simpanan("W-2", "A-02", "w", "ta", "n", 300000);
        simpanan("W-3", "A-03", "w", "a", "y", 100000);
        simpanan("T-1", "A-01", "t", "a", "n", 5000000);
        conn().execute("UPDATE pemasok SET shu = 77");
    }

    void sandi(const char* kode, const char* ket, const char* tipe, const char* shu) {
        conn().execute("INSERT INTO jenistran (kode, keterangan, perkiraan, tipe, shu) VALUES (?, ?, '01.101', ?, ?)",
                       {kode, ket, tipe, shu});
    }
    void pinjaman(const char* kode, const char* NoAng) { test::Pinjaman(conn(), kode).nama(kode).kota(NoAng).simpan(); }
    void kartu(const char* kode, const char* tgl, const char* ket, double kredit, double bunga) {
        test::KartuPinjaman(conn(), kode).tanggal(tgl).kredit(kredit).bunga(bunga).set("keterangan", ket).simpan();
    }
    void simpanan(const char* kode, const char* NoAng, const char* jenis, const char* status2, const char* blokir,
                  double saldo) {
        test::Penabung(conn(), kode).fax(NoAng).jenis(jenis).status2(status2).tabungan(saldo).set("status5", blokir).simpan();
    }

    // Every column the runs write, as text: a refused or failed run leaves it unchanged.
    QStringList keadaan() {
        QStringList out;
        for (const char* sql : {"SELECT kode, shu, totalangsur FROM pelanggan ORDER BY kode",
                                "SELECT kode, shu, 0 FROM pemasok ORDER BY kode",
                                "SELECT NoAng, shupin, shusim + 1000 * totalangsur FROM anggota ORDER BY NoAng"}) {
            db::Query q = conn().query(QString::fromLatin1(sql));
            while (q.next()) out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
        }
        return out;
    }
    double nilai(const QString& sql, const QString& kunci) { return conn().scalar(sql, {kunci}).toDouble(); }
    double shu_pinjaman(const QString& k) { return nilai("SELECT shu FROM pelanggan WHERE kode = ?", k); }
    double angsur_pinjaman(const QString& k) { return nilai("SELECT totalangsur FROM pelanggan WHERE kode = ?", k); }
    double shu_simpanan(const QString& k) { return nilai("SELECT shu FROM pemasok WHERE kode = ?", k); }

    const QDate awal{2024, 1, 1}, akhir{2024, 12, 31};
};

TEST_F(HitungSHU, LoanPoolDividedByTheInterestPaidInTheRange) {
    const shu::HasilPinjaman h = shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000);
    // T = 20,000 + 30,000 + 10,000 + 40,000 (the line of no loan).
    EXPECT_DOUBLE_EQ(h.total_bunga, 100000);
    EXPECT_EQ(h.jumlah_baris, 4);
    EXPECT_EQ(shu::pesan_bunga_dibayar(h), "bunga yang sudah di bayar :100.000,00 jumlah hitungan: 4");
    EXPECT_DOUBLE_EQ(angsur_pinjaman("P-01"), 50000);
    EXPECT_DOUBLE_EQ(shu_pinjaman("P-01"), 125000);  // 50,000 / 100,000 x 250,000
    EXPECT_DOUBLE_EQ(angsur_pinjaman("P-02"), 10000);
    EXPECT_DOUBLE_EQ(shu_pinjaman("P-02"), 25000);
    // A loan without lines loses last year's figures.
    EXPECT_DOUBLE_EQ(angsur_pinjaman("P-03"), 0);
    EXPECT_DOUBLE_EQ(shu_pinjaman("P-03"), 0);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// Members who pay by deduction pay their interest through the instalment
// runs, whose lines name no transaction code: the pool counts them beside the
// desk's. The year's lines: P-01 paid 22,333 of interest at the desk under
// "ANGSURAN" (shu 'y'); P-02, a flat loan, paid 75,000 and P-03, an effective
// one, 45,000 through the end-of-June runs. T = 22,333 + 75,000 + 45,000 =
// 142,333, and the pool of 250,000 goes:
//   P-01  22,333 / 142,333 x 250,000 =  39,226.67
//   P-02  75,000 / 142,333 x 250,000 = 131,733.33
//   P-03  45,000 / 142,333 x 250,000 =  79,040.00 (79,039.998)
// which add up to 250,000. (Counting the desk's line alone, T was 22,333 and
// P-01 took the whole pool.)
TEST_F(HitungSHU, InterestPaidThroughTheInstalmentRunsSharesInTheLoanPool) {
    conn().execute("DELETE FROM piutang");
    kartu("P-01", "2024-05-02", "ANGSURAN", 122333, 22333);
    test::Bagan(conn())
        .kosong()
        .detail("01.100", "AKTIVA", 0, "Kas")
        .detail("01.130", "AKTIVA", 0, "Piutang Jasa")
        .detail("01.290", "AKTIVA", 0, "Piutang Pinjaman")
        .detail("04.200", "PENDAPATAN LAIN", 0, "Pendapatan Administrasi")
        .detail("03.900", "MODAL", 0, "Laba Berjalan")
        .laba("03.900");
    conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES "
                   "('bg', '01.130', 'Piutang Jasa'), ('bkj', '01.290', 'Piutang Pinjaman')");
    // This month's interest as the interest runs billed it (`tbunga`), which
    // the instalment lists take as the interest part.
    const struct {
        const char *kode, *metode;
        double P, bunga, jasa;
    } bayar[] = {{"P-02", "f", 3750000, 2, 75000}, {"P-03", "mn", 3000000, 1.5, 45000}};
    for (const auto& b : bayar)
        conn().execute("UPDATE pelanggan SET keterangan = ?, status2 = 'a', periode = 'b', batas_kredit = ?, bunga = ?, "
                       "waktu = 12, ke = 1, pinjaman = ?, totalbunga = ?, tbunga = ?, bungaterbayar = 0 WHERE kode = ?",
                       {b.metode, b.P, b.bunga, b.P + b.jasa, b.jasa, b.jasa, b.kode});
    for (const char* metode : {"f", "mn"}) ASSERT_FALSE(test::angsuran_bulan(conn(), {2024, 6, 28}, metode).isEmpty());
    ASSERT_EQ(conn().scalar("SELECT SUM(bunga) FROM piutang WHERE kode_pelanggan IN ('P-02', 'P-03')").toDouble(),
              120000);

    const shu::HasilPinjaman h = shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000);
    EXPECT_DOUBLE_EQ(h.total_bunga, 142333);
    EXPECT_EQ(h.jumlah_baris, 3);
    const struct {
        const char* kode;
        double bunga, shu;
    } harap[] = {{"P-01", 22333, 39226.67}, {"P-02", 75000, 131733.33}, {"P-03", 45000, 79040.00}};
    for (const auto& x : harap) {
        EXPECT_DOUBLE_EQ(angsur_pinjaman(x.kode), x.bunga) << x.kode;
        EXPECT_NEAR(shu_pinjaman(x.kode), x.shu, 0.005) << x.kode;
    }
    EXPECT_NEAR(conn().scalar("SELECT SUM(shu) FROM pelanggan").toDouble(), 250000, 1e-6);
}

TEST_F(HitungSHU, SharesAreStoredUnrounded) {
    shu::hitung_shu_pinjaman(conn(), awal, akhir, 100000.01);
    EXPECT_DOUBLE_EQ(shu_pinjaman("P-01"), 50000.0 / 100000.0 * 100000.01);
    EXPECT_DOUBLE_EQ(shu_pinjaman("P-02"), 10000.0 / 100000.0 * 100000.01);
    shu::hitung_shu_simpanan(conn(), 1000.01);
    EXPECT_DOUBLE_EQ(shu_simpanan("W-2"), 1000.01 * (300000.0 / 1000000.0));
}

TEST_F(HitungSHU, SavingsPoolDividedByEveryMandatoryAccountsBalance) {
    const shu::HasilSimpanan h = shu::hitung_shu_simpanan(conn(), 200000);
    EXPECT_DOUBLE_EQ(h.total_simpanan, 1000000);
    EXPECT_EQ(h.jumlah_rekening, 3);
    EXPECT_EQ(shu::pesan_total_simpanan(h), "total simpanan wajib :1.000.000,00 jumlah rekening: 3");
    // Active, inactive and blocked alike; the voluntary account keeps its value.
    EXPECT_DOUBLE_EQ(shu_simpanan("W-1"), 120000);
    EXPECT_DOUBLE_EQ(shu_simpanan("W-2"), 60000);
    EXPECT_DOUBLE_EQ(shu_simpanan("W-3"), 20000);
    EXPECT_DOUBLE_EQ(shu_simpanan("T-1"), 77);
    EXPECT_EQ(shu::pesan_tanpa_anggota(h), "") << "every balance is a member's";
    // A negative pool gives negative shares.
    shu::hitung_shu_simpanan(conn(), -200000);
    EXPECT_DOUBLE_EQ(shu_simpanan("W-1"), -120000);
}

// A share on an account of no member reaches no member's total, so no
// deposit pays it: the division says how much of the pool that is. W-3's
// member number names nobody; W-4, of nobody too, holds nothing.
TEST_F(HitungSHU, ThePartOfThePoolOnAccountsOfNoMemberIsSaidBeforeTheDeposit) {
    conn().execute("UPDATE pemasok SET fax = 'A-99' WHERE kode = 'W-3'");
    simpanan("W-4", "A-98", "w", "a", "n", 0);
    const shu::HasilSimpanan h = shu::hitung_shu_simpanan(conn(), 200000);
    // The Part's division is unchanged: 200,000 x 100,000 / 1,000,000.
    EXPECT_DOUBLE_EQ(shu_simpanan("W-3"), 20000);
    EXPECT_EQ(h.rekening_tanpa_anggota, 1);
    EXPECT_DOUBLE_EQ(h.dana_tanpa_anggota, 20000);
    EXPECT_EQ(shu::pesan_tanpa_anggota(h),
              "SHU simpanan sebesar 20.000,00 jatuh pada 1 rekening wajib yang bukan milik anggota, tidak ikut disetor !");
    // What it names is exactly what the members' totals lack.
    shu::update_shu_anggota(conn());
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT SUM(shusim) FROM anggota").toDouble(), 200000 - h.dana_tanpa_anggota);
}

TEST_F(HitungSHU, UpdateDataTotalsBothSharesPerMember) {
    shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000);
    shu::hitung_shu_simpanan(conn(), 200000);
    shu::update_shu_anggota(conn());
    const auto anggota = [&](const char* NoAng) {
        db::Query q = conn().query("SELECT shupin, shusim, totalangsur FROM anggota WHERE NoAng = ?", {NoAng});
        EXPECT_TRUE(q.next());
        return std::vector<double>{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
    };
    // Two loans and one mandatory account; the voluntary account does not count.
    EXPECT_EQ(anggota("A-01"), (std::vector<double>{150000, 120000, 60000}));
    EXPECT_EQ(anggota("A-02"), (std::vector<double>{0, 60000, 0}));
    EXPECT_EQ(anggota("A-03"), (std::vector<double>{0, 20000, 0}));
    // Nothing at all: zeros in place of last year's values.
    EXPECT_EQ(anggota("A-04"), (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

TEST_F(HitungSHU, RunsWithNothingToDivideByAreRefusedAndChangeNothing) {
    const struct {
        const char* nama;
        std::function<void()> siapkan, jalan;
        QString pesan;
    } kasus[] = {
        {"no line in the range", [] {}, [&] { shu::hitung_shu_pinjaman(conn(), {2025, 1, 1}, {2025, 1, 14}, 250000); },
         "Tidak ada bunga pinjaman yang dibayar pada kisaran tanggal tersebut, SHU tidak bisa dihitung !"},
        {"first day after the last", [] {}, [&] { shu::hitung_shu_pinjaman(conn(), akhir, awal, 250000); },
         "Tidak ada bunga pinjaman yang dibayar pada kisaran tanggal tersebut, SHU tidak bisa dihitung !"},
        {"a date before the transaction range", [] {},
         [&] { shu::hitung_shu_pinjaman(conn(), {1999, 12, 31}, akhir, 250000); },
         "Tanggal transaksi harus diisi dengan tanggal antara 01/01/2000 dan 31/12/2026 !"},
        {"a pool above the ceiling", [] {}, [&] { shu::hitung_shu_pinjaman(conn(), awal, akhir, 1e14); },
         "SHU yang dibagikan terlalu besar, paling banyak 90.071.992.547.409,92 !"},
        {"no qualifying code", [&] { conn().execute("UPDATE jenistran SET shu = 'n' WHERE tipe = 'Pinjaman'"); },
         [&] { shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000); },
         "Belum ada kode transaksi pinjaman yang dihitung untuk SHU, SHU tidak bisa dihitung !"},
        {"a savings pool above the ceiling", [] {}, [&] { shu::hitung_shu_simpanan(conn(), -1e14); },
         "SHU yang dibagikan terlalu besar, paling banyak 90.071.992.547.409,92 !"},
        {"mandatory balances of 0", [&] { conn().execute("UPDATE pemasok SET tabungan = NULL WHERE jenis = 'w'"); },
         [&] { shu::hitung_shu_simpanan(conn(), 200000); }, "Total simpanan wajib 0, SHU tidak bisa dihitung !"},
        {"no member's mandatory account holding a balance",
         [&] { conn().execute("UPDATE pemasok SET fax = CASE WHEN kode = 'W-1' THEN 'A-99' ELSE fax END, "
                              "tabungan = CASE WHEN kode = 'W-1' THEN 600000 ELSE 0 END WHERE jenis = 'w'"); },
         [&] { shu::hitung_shu_simpanan(conn(), 200000); },
         "Tidak ada simpanan wajib milik anggota, SHU tidak bisa dihitung !"},
        {"no mandatory account", [&] { conn().execute("UPDATE pemasok SET jenis = 't'"); },
         [&] { shu::hitung_shu_simpanan(conn(), 200000); },
         "Belum ada rekening simpanan wajib, SHU tidak bisa dihitung !"},
    };
    for (const auto& k : kasus) {
        k.siapkan();
        const QStringList sebelum = keadaan();
        try {
            k.jalan();
            ADD_FAILURE() << k.nama;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), k.pesan) << k.nama;
        }
        EXPECT_EQ(keadaan(), sebelum) << k.nama;
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << k.nama;
    }
    // No loan at all.
    conn().execute("UPDATE jenistran SET shu = 'y' WHERE kode = 'ANG'");
    conn().execute("DELETE FROM pelanggan");
    const QStringList tanpa = keadaan();
    try {
        shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000);
        ADD_FAILURE();
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Belum ada data pinjaman, SHU tidak bisa dihitung !");
    }
    EXPECT_EQ(keadaan(), tanpa);
}

TEST_F(HitungSHU, AFailureHalfWayLeavesEveryRowAsItWas) {
    const QStringList semula = keadaan();
    // The progress callback runs after rows are written: failing at its first
    // call leaves a table zeroed and a row divided, unless the run rolls back.
    const shu::Kemajuan gagal = [](int, int) { throw std::runtime_error("the database went away"); };
    const std::function<void()> run[] = {[&] { shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000, gagal); },
                                         [&] { shu::hitung_shu_simpanan(conn(), 200000, gagal); },
                                         [&] { shu::update_shu_anggota(conn(), gagal); }};
    for (const auto& r : run) {
        try {
            r();
            ADD_FAILURE();
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), " Ada kesalahan Proses ...");
        }
        EXPECT_EQ(keadaan(), semula);
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    }
}

TEST_F(HitungSHU, ARunWaitsForTheSaveLock) {
    // A failed batch elsewhere kept the lock: nothing may write until the reset.
    core::ambil_kunci_simpan(conn());
    const QStringList semula = keadaan();
    EXPECT_THROW(shu::update_shu_anggota(conn()), core::UserError);
    EXPECT_THROW(shu::hitung_shu_pinjaman(conn(), awal, akhir, 250000), core::UserError);
    EXPECT_EQ(keadaan(), semula);
}

}  // namespace
}  // namespace hitung_shu_test
