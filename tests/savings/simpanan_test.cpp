// The card's rules that every writer of savings card lines shares: the
// interest accrual, the base rules of each movement, the ledger account of an
// account, the card line and its readers. Figures worked by hand.
#include "core/error.h"
#include "core/uang.h"
#include "db/schema.h"
#include "savings/kartu_simpanan.h"
#include "savings/simpanan.h"
#include "savings/transaksi_simpanan.h"
#include "meja_simpanan.h"

#include <QRegularExpression>
#include <optional>

namespace simpanan_test {
namespace {

using savings::Rekening;

Rekening akun(const char* jenis, std::optional<double> batas, double saldo) {
    Rekening r;
    r.kode = "X";
    r.jenis = jenis;
    r.batas_kredit = batas;
    r.tabungan = saldo;
    return r;
}

TEST(HitungTbunga, AccruesOnTheBalanceBeforeTheMovementForTheDaysSinceTheLast) {
    struct Kasus {
        const char* nama;
        QDate terakhir;
        double saldo, bunga, tbunga;
        QDate tanggal;
        double tbunga_baru;
    } kasus[] = {
        // First movement: only the date is set, whatever the balance.
        {"first", QDate(), 1000000, 1.5, 700, QDate(2024, 3, 16), 0},
        {"same day", QDate(2024, 3, 16), 1000000, 1.5, 700, QDate(2024, 3, 16), 700},
        // 1,000,000 x 0.015 x 45/30 = 22,500.
        {"45 days", QDate(2024, 2, 1), 1000000, 1.5, 100, QDate(2024, 3, 17), 22600},
        // Ten days back on 300,000 at 0.5 %: 300,000 x 0.005 x -10/30 = -500.
        {"back-dated", QDate(2024, 3, 16), 300000, 0.5, 1200, QDate(2024, 3, 6), 700},
    };
    for (const Kasus& k : kasus) {
        Rekening r = akun("t", 0, k.saldo);
        r.tanggal = k.terakhir;
        r.tbunga = k.tbunga;
        savings::hitung_tbunga(r, k.tanggal, k.bunga);
        EXPECT_DOUBLE_EQ(r.tbunga, k.tbunga_baru) << k.nama;
        EXPECT_EQ(r.tanggal, k.tanggal) << k.nama;
        EXPECT_EQ(r.tabungan, k.saldo) << k.nama << ": the balance is the caller's to move";
    }
}

TEST(AturanBatas, EachMovementMovesBalanceAndBaseByItsKindAndChoice) {
    enum Gerak { Setor, Tarik, Keluar, Masuk };
    struct Kasus {
        const char* nama;
        Gerak gerak;
        const char* jenis;
        std::optional<double> batas;
        double saldo, jumlah;
        bool pokok;
        std::optional<double> batas_baru;
        double saldo_baru;
    } kasus[] = {
        {"first deposit, empty base", Setor, "t", std::nullopt, 0, 500000, false, 500000, 500000},
        {"voluntary, zero base", Setor, "t", 0, 20000, 100000, false, 100000, 120000},
        {"voluntary, base set", Setor, "t", 50000, 80000, 10000, false, 50000, 90000},
        {"time deposit, zero base", Setor, "d", 0, 0, 3000000, false, 3000000, 3000000},
        {"mandatory, empty base", Setor, "w", std::nullopt, 0, 100000, false, 100000, 100000},
        {"mandatory Wajib, zero base stays", Setor, "w", 0, 50000, 30000, false, 0, 80000},
        {"mandatory Pokok, zero base grows", Setor, "w", 0, 50000, 30000, true, 30000, 80000},
        {"mandatory Pokok, base grows", Setor, "w", 100000, 350000, 50000, true, 150000, 400000},
        {"Pokok only on mandatory accounts", Setor, "t", 100000, 350000, 50000, true, 100000, 400000},
        {"mandatory Wajib withdrawal", Tarik, "w", 100000, 350000, 300000, false, 100000, 50000},
        {"mandatory Pokok withdrawal", Tarik, "w", 100000, 350000, 100000, true, 0, 250000},
        {"voluntary, base above the new balance", Tarik, "t", 100000, 150000, 80000, false, 70000, 70000},
        {"voluntary, base below it", Tarik, "t", 10000, 150000, 80000, false, 10000, 70000},
        {"the whole balance", Tarik, "t", 100000, 150000, 150000, false, 0, 0},
        {"a cent of slack", Tarik, "t", std::nullopt, 150000, 150000.01, false, std::nullopt, -0.01},
        {"transfer out, mandatory too", Keluar, "w", 100000, 350000, 300000, false, 50000, 50000},
        {"transfer in, empty account", Masuk, "t", std::nullopt, 0, 75000, false, 75000, 75000},
        {"transfer in, base kept", Masuk, "d", 5000, 20000, 75000, false, 5000, 95000},
    };
    for (const Kasus& k : kasus) {
        Rekening r = akun(k.jenis, k.batas, k.saldo);
        switch (k.gerak) {
        case Setor: savings::setor(r, k.jumlah, k.pokok); break;
        case Tarik: savings::tarik(r, k.jumlah, k.pokok); break;
        case Keluar: savings::pindah_keluar(r, k.jumlah); break;
        case Masuk: savings::pindah_masuk(r, k.jumlah); break;
        }
        EXPECT_EQ(r.batas_kredit, k.batas_baru) << k.nama;
        EXPECT_EQ(r.tabungan, k.saldo_baru) << k.nama;
    }
}

TEST(AturanBatas, AWithdrawalAboveTheBalanceOrAPrincipalPartAboveTheBaseIsRefusedUntouched) {
    struct Kasus {
        const char* nama;
        const char* jenis;
        double batas, saldo, jumlah;
        bool pokok, pindah;
    } kasus[] = {
        {"two cents above", "t", 0, 150000, 150000.02, false, false},
        {"transfer two cents above", "d", 0, 150000, 150000.02, false, true},
        {"Pokok above the principal part", "w", 100000, 350000, 150000, true, false},
    };
    for (const Kasus& k : kasus) {
        Rekening r = akun(k.jenis, k.batas, k.saldo);
        try {
            k.pindah ? savings::pindah_keluar(r, k.jumlah) : savings::tarik(r, k.jumlah, k.pokok);
            ADD_FAILURE() << k.nama << ": taken";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), "Saldo tidak mencukupi !") << k.nama;
            EXPECT_EQ(e.title(), "") << k.nama;
        }
        EXPECT_EQ(r.tabungan, k.saldo) << k.nama;
        EXPECT_EQ(r.batas_kredit, k.batas) << k.nama;
    }
}

TEST(KeteranganJurnal, CodeAndHolderShortenedBeyondFiftyAndNeverAbove) {
    EXPECT_EQ(savings::keterangan_jurnal("SETORAN TUNAI", "Siti Aminah"), "SETORAN TUNAI a/n Siti Aminah");
    // 13 + 5 + 32 = 50: kept whole.
    const QString nama32 = "Raden Mas Bagus Hadiwijoyo Putro";
    ASSERT_EQ(nama32.size(), 32);
    EXPECT_EQ(savings::keterangan_jurnal("SETORAN TUNAI", nama32), "SETORAN TUNAI a/n " + nama32);
    EXPECT_EQ(savings::keterangan_jurnal("SETORAN TUNAI", nama32 + "o"), "SETORAN TUNAI a/n Raden Mas ...");
    const QString sandi = "SETORAN TUNAI MELALUI PETUGAS LAPANGAN KANTOR CABANG";  // 52
    EXPECT_EQ(savings::keterangan_jurnal(sandi, "Siti"), sandi.left(50));
    EXPECT_TRUE(savings::pindah_buku("  pindah BUKU "));
    EXPECT_FALSE(savings::pindah_buku("PINDAH  BUKU"));
}

class SimpananTest : public test::MejaSimpananTest {};

TEST_F(SimpananTest, TheLedgerAccountIsTheProductsLinkElseTheKindsAndPokokAlwaysSp) {
    struct Kasus {
        const char* produk;
        const char* jenis;
        bool pokok;
        const char* perkiraan;
        const char* deskripsi;
    } kasus[] = {
        {"Tabungan Sukarela", "t", false, "02.1101", "Simpanan Sukarela"},
        {"Simpanan Wajib", "w", false, "03.1102", "Simpanan Wajib"},
        // "Pokok" on a mandatory account wins over the product's link.
        {"Simpanan Wajib", "W", true, "03.1101", "Simpanan Pokok"},
        {"Tabungan Sukarela", "t", true, "02.1101", "Simpanan Sukarela"},
        // No product, or a link missing from the chart: the kind's linking account.
        {"Tidak Ada", "d", false, "02.1102", "Simpanan Berjangka"},
        {"Tidak Ada", "w", false, "03.1102", "Simpanan Wajib"},
        {"Tanpa Akun", "t", false, "02.1101", "Simpanan Sukarela"},
    };
    conn().execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('X', 'Tanpa Akun', 'Tabungan', 1, 0, '09.9999')");
    for (const auto& k : kasus) {
        const auto a = savings::cari_akun_simpanan(conn(), k.produk, k.jenis, k.pokok);
        ASSERT_TRUE(a) << k.produk << k.jenis;
        EXPECT_EQ(a->perkiraan, k.perkiraan) << k.produk << k.jenis;
        EXPECT_EQ(a->deskripsi, k.deskripsi) << k.produk << k.jenis;
    }
    EXPECT_FALSE(savings::cari_akun_simpanan(conn(), "Tidak Ada", "x", false));
    conn().execute("DELETE FROM penghubung WHERE kode = 'sp'");
    EXPECT_FALSE(savings::cari_akun_simpanan(conn(), "Simpanan Wajib", "w", true));
    // The desk's load brings it back from 'ag', and the approval row of a
    // database that lost it with the desks' limit.
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'Password'");
    savings::siapkan_meja_simpanan(conn());
    const auto sp = savings::cari_akun_simpanan(conn(), "Simpanan Wajib", "w", true);
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->perkiraan, "03.1102");
    EXPECT_EQ(core::nilai(conn(), "Password"), 10000000);
}

TEST_F(SimpananTest, CardLinesCarryTheBalanceAndTheReadersKeepWritingOrder) {
    Rekening r = *savings::baca_rekening(conn(), "t-001");
    EXPECT_EQ(r.kode, "T-001");
    EXPECT_EQ(r.batas_kredit, 100000.0);
    EXPECT_EQ(r.tanggal, QDate(2024, 3, 1));
    r.tabungan = 0;  // a card from its first line
    const auto baris = [&](const char* nomor, QDate tgl, double debet, double kredit) {
        r.tabungan += kredit - debet;
        savings::BarisKartu b;
        b.nomor = nomor;
        b.tanggal = tgl;
        b.keterangan = "SETORAN TUNAI";
        b.debet = debet;
        b.kredit = kredit;
        savings::catat_kartu_simpanan(conn(), r, b);
    };
    baris("PN1", QDate(2024, 3, 10), 0, 50000);
    baris("PN2", QDate(2024, 3, 20), 30000, 0);
    baris("PN3", QDate(2024, 3, 5), 0, 1000);  // back-dated: stays last on the card
    baris("PN4", QDate(2024, 3, 21), 0, 5000);
    conn().execute("UPDATE hutang SET cetak = 's' WHERE nomor = 'PN1'");
    conn().execute("UPDATE hutang SET cetak = NULL WHERE nomor = 'PN3'");
    conn().execute("UPDATE hutang SET Status = 'x' WHERE nomor = 'PN4'");

    const auto kartu = savings::kartu_simpanan(conn(), "T-001");
    ASSERT_EQ(kartu.size(), 3u);
    EXPECT_EQ(kartu[0].nomor, "PN1");
    EXPECT_EQ(kartu[0].sisa, 50000);
    EXPECT_EQ(kartu[0].nama_pemasok, "Siti Aminah");
    EXPECT_EQ(kartu[1].nomor, "PN2");
    EXPECT_EQ(kartu[1].sisa, 20000);
    EXPECT_EQ(kartu[2].nomor, "PN3");
    EXPECT_EQ(kartu[2].sisa, 21000);
    EXPECT_EQ(kartu[2].Status, "b");
    const auto belum = savings::baris_belum_cetak(conn(), "T-001");
    ASSERT_EQ(belum.size(), 2u);
    EXPECT_EQ(belum[0].nomor, "PN2");
    EXPECT_EQ(belum[1].nomor, "PN3");
    // By date, whatever the writing order: 1,000 (5 March) + 50,000 (10 March).
    EXPECT_EQ(savings::saldo_pada(conn(), "T-001", QDate(2024, 3, 10)), 51000);
    EXPECT_EQ(savings::saldo_pada(conn(), "T-001", QDate(2024, 3, 20)), 21000);
    EXPECT_EQ(savings::saldo_pada(conn(), "T-001", QDate(2024, 3, 4)), 0);
    EXPECT_EQ(savings::saldo_pada(conn(), "W-001", QDate(2024, 3, 31)), 0);
}

// The one rule of a closed account, whoever writes its line (a run's
// interest, a loan's share or its taking back, a reversal, a deduction): the
// line that leaves its balance off zero, on either side, makes it active; a
// line that leaves it at zero leaves it closed.
TEST_F(SimpananTest, ALineThatLeavesAClosedAccountOffZeroMakesItActive) {
    const struct {
        const char* apa;
        double saldo, debet, kredit;
        bool aktif;
    } kasus[] = {
        {"interest credited to an emptied account: 0 + 1,500", 0, 0, 1500, true},
        {"a share taken back as a credit below zero: 0 - 30,000", 0, 0, -30000, true},
        {"a deduction taken below zero: 0 - 2,500", 0, 2500, 0, true},
        {"a credit settling what it owed: -30,000 + 30,000", -30000, 0, 30000, false},
        {"a debit emptying it: 2,500 - 2,500", 2500, 2500, 0, false},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.apa);
        conn().execute("UPDATE pemasok SET tabungan = ?, status2 = 'ta' WHERE kode = 'T-001'", {k.saldo});
        Rekening r = *savings::baca_rekening(conn(), "T-001");
        r.tabungan = core::dari_sen(core::sen(r.tabungan) + core::sen(k.kredit) - core::sen(k.debet));
        savings::simpan_rekening(conn(), r);
        savings::BarisKartu b;
        b.nomor = "PN1";
        b.tanggal = QDate(2024, 3, 20);
        b.debet = k.debet;
        b.kredit = k.kredit;
        EXPECT_EQ(savings::catat_kartu_simpanan(conn(), r, b), k.aktif);
        EXPECT_EQ(conn().scalar("SELECT status2 FROM pemasok WHERE kode = 'T-001'").toString(), k.aktif ? "a" : "ta");
    }
}

// Interest at 1.5 % a month on the daily balance. T-001 holds 10,000,000
// since 1 March; a loan's interest share of 20,000 paid in on 20 March
// accrues the 19 days before it, as a deposit does:
// 10,000,000 x 1.5 % x 19/30 = 95,000. Taken back on 25 March, the 5 days on
// 10,020,000 accrue too: 10,020,000 x 1.5 % x 5/30 = 25,050; 120,050 in all.
TEST_F(SimpananTest, ALoansInterestShareAccruesTheDaysBeforeItAsADepositDoes) {
    conn().execute("UPDATE produk SET bunga = 1.5 WHERE nama = 'Tabungan Sukarela'");
    conn().execute("UPDATE pemasok SET tabungan = 10000000, batas_kredit = 10000000, tanggal = '2024-03-01', "
                   "tbunga = 0 WHERE kode = 'T-001'");
    const struct {
        savings::Gerak jenis;
        QDate tanggal;
        double tbunga, saldo;
    } langkah[] = {{savings::Gerak::BagianMasuk, QDate(2024, 3, 20), 95000, 10020000},
                   {savings::Gerak::BagianKeluar, QDate(2024, 3, 25), 120050, 10000000}};
    for (const auto& l : langkah) {
        Rekening r = *savings::baca_rekening(conn(), "T-001");
        savings::BarisKartu b;
        b.nomor = "PN1";
        b.tanggal = l.tanggal;
        savings::gerakkan_rekening(conn(), r, {.jenis = l.jenis, .jumlah = 20000, .tanggal = l.tanggal}, b);
        EXPECT_NEAR(kolom("T-001", "tbunga").toDouble(), l.tbunga, 1e-6);
        EXPECT_EQ(kolom("T-001", "tanggal").toString(), l.tanggal.toString(Qt::ISODate));
        EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), l.saldo);
    }
}

// A card whose lines sum to -30,000 on an account closed at 0 (a deposit
// reversed after it was emptied and closed, its line written by hand): set
// from its card, by the recompute or by the card check, the account owes
// 30,000 and is active again, as after any line; its base (100,000) comes to
// the balance.
TEST_F(SimpananTest, AnAccountSetFromItsCardFollowsTheCardsRules) {
    const std::function<void()> langkah[] = {
        [&] { savings::hitung_ulang_kartu(conn(), "T-001"); },
        [&] { savings::samakan_saldo_rekening(conn(), "T-001", -30000); },
    };
    for (const auto& l : langkah) {
        conn().execute("DELETE FROM hutang");
        conn().execute("UPDATE pemasok SET tabungan = 0, batas_kredit = 100000, status2 = 'ta' WHERE kode = 'T-001'");
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, debet, kredit, sisa, Status) "
                       "VALUES ('PN1', '2024-03-10', 'T-001', 30000, 0, -30000, 'b')");
        l();
        EXPECT_EQ(kolom("T-001", "tabungan").toDouble(), -30000);
        EXPECT_EQ(kolom("T-001", "batas_kredit").toDouble(), -30000);
        EXPECT_EQ(kolom("T-001", "status2").toString(), "a");
    }
}

// A database made before carried two indexes by account on the card lines;
// its upgrade leaves one, which gives the card in writing order and, on the
// file, sums a whole list's balances at a date without reading a line.
TEST_F(SimpananTest, AnOlderDatabaseKeepsOneIndexByAccountForTheCardAndTheBalances) {
    const auto indeks = [&] { return test::indeks_tabel(conn(), "hutang"); };
    const QStringList baru{"hutang_kartu kode_pemasok,id,tanggal,kredit,debet", "hutang_nomor nomor",
                           "hutang_tanggal tanggal,nomor"};
    EXPECT_EQ(indeks(), baru);

    Rekening r = *savings::baca_rekening(conn(), "T-001");
    for (const auto& [nomor, tanggal, kredit] : {std::tuple{"PN1", QDate(2024, 3, 10), 50000.0},
                                                 std::tuple{"PN2", QDate(2024, 3, 5), 1000.0}}) {
        savings::BarisKartu b;
        b.nomor = nomor;
        b.tanggal = tanggal;
        b.kredit = kredit;
        savings::catat_kartu_simpanan(conn(), r, b);
    }
    conn().exec("DROP INDEX hutang_kartu");
    conn().exec("CREATE INDEX hutang_kode_pemasok ON hutang (kode_pemasok, id)");
    conn().exec("CREATE INDEX hutang_saldo_tanggal ON hutang (kode_pemasok, tanggal, kredit, debet)");
    conn().engine().setUserVersion(509);
    db::Schema::global().apply(conn());
    EXPECT_EQ(indeks(), baru);
    EXPECT_EQ(conn().engine().userVersion(), db::Schema::global().version());

    // The lines written before are found through the index built from them.
    const auto kartu = savings::kartu_simpanan(conn(), "T-001");
    ASSERT_EQ(kartu.size(), 2u);
    EXPECT_EQ(kartu[0].nomor, "PN1");
    EXPECT_EQ(kartu[1].nomor, "PN2");
    EXPECT_EQ(savings::saldo_pada(conn(), "T-001", QDate(2024, 3, 9)), 1000);
    if (test::server_engine()) return;
    // One step, through the index: each step of the plan as the index it
    // reads, or as its own words where it reads none (a scan of the table, a
    // sort), which each version of the engine words its own way.
    QStringList rencana;
    static const QRegularExpression pakai_indeks("\\bINDEX (\\w+)");
    auto q = conn().query("EXPLAIN QUERY PLAN " + savings::sql_saldo_pada_per_rekening(), {"2024-04-01"});
    while (q.next()) {
        const QRegularExpressionMatch m = pakai_indeks.match(q.text("detail"));
        rencana << (m.hasMatch() ? m.captured(1) : q.text("detail"));
    }
    EXPECT_EQ(rencana, QStringList{"hutang_kartu"});
}

}  // namespace
}  // namespace simpanan_test
