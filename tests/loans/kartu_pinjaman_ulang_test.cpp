// The loan card's repair against cards worked by hand: running outstanding,
// the loan's outstanding and the interest rule for charged, paid and zero
// interest, reversed lines left out, and a failure half-way through a list.
#include "loans/kartu_pinjaman_ulang.h"

#include "core/simpan.h"
#include "ledger/jurnal_salah.h"
#include "ledger/jurnalsalah_form.h"
#include "support/fixture.h"

#include <QPushButton>

namespace kartu_pinjaman_ulang_test {
namespace {

class KartuPinjamanUlangTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        conn().execute("DELETE FROM piutang");
        conn().execute("DELETE FROM pelanggan");
    }
    void pinjaman(const QString& kode, double pinjaman_, double totalbunga) {
        conn().execute("INSERT INTO pelanggan (kode, nama, pinjaman, totalbunga) VALUES (?, 'N', ?, ?)",
                       {kode, pinjaman_, totalbunga});
    }
    void baris(const QString& kode, const QString& nomor, const QVariant& debet, const QVariant& kredit,
               const QVariant& bunga, const QVariant& sisa, const char* status = "b") {
        conn().execute("INSERT INTO piutang (kode_pelanggan, nomor, tanggal, debet, kredit, bunga, sisa, Status) "
                       "VALUES (?, ?, '2024-03-01', ?, ?, ?, ?, ?)",
                       {kode, nomor, debet, kredit, bunga, sisa, status});
    }
    QList<double> sisa(const QString& kode) {
        QList<double> out;
        auto q = conn().query("SELECT sisa FROM piutang WHERE kode_pelanggan = ? ORDER BY id", {kode});
        while (q.next()) out << q.value(0).toDouble();
        return out;
    }
    std::pair<double, double> akun(const QString& kode) {
        auto q = conn().query("SELECT pinjaman, totalbunga FROM pelanggan WHERE kode = ?", {kode});
        if (!q.next()) return {-1, -1};
        return {q.value(0).toDouble(), q.value(1).toDouble()};
    }
};

TEST_F(KartuPinjamanUlangTest, RunningOutstandingAndInterestFromTheLines) {
    struct Kasus {
        const char* judul;
        std::vector<std::array<QVariant, 4>> baris;  // debet, kredit, bunga, status ('h' reversed)
        QList<double> sisa;
        double pinjaman, totalbunga;
    } kasus[] = {
        {"a disbursement and two payments",
         {{1000000, 0, 0, "b"}, {0, 100000, 0, "b"}, {0, 100000, 0, "b"}},
         {1000000, 900000, 800000},
         800000,
         0},
        {"interest charged, then paid with a payment carrying 5,000",
         {{1000000, 0, 0, "b"}, {15000, 0, 15000, "b"}, {0, 105000, 5000, "b"}},
         {1000000, 1015000, 910000},
         910000,
         10000},
        {"interest 500 on a line without debit is paid; with a debit it is charged",
         {{1000000, 0, 500, "b"}, {0, 0, 500, "b"}, {0, 200000.55, 500, "b"}},
         {1000000, 1000000, 799999.45},
         799999.45,
         -500},
        {"an empty amount counts as 0",
         {{1000000, QVariant(), QVariant(), "b"}, {QVariant(), 250000.25, 0, "b"}},
         {1000000, 749999.75},
         749999.75,
         0},
        {"a reversed line is left as it is and out of the chain",
         {{1000000, 0, 0, "b"}, {0, 300000, 7000, "h"}, {0, 100000, 0, "b"}},
         {1000000, -1, 900000},
         900000,
         0},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.judul);
        conn().execute("DELETE FROM piutang");
        conn().execute("DELETE FROM pelanggan");
        pinjaman("P'1", 1, 1);  // a quote in a code is only text
        int i = 0;
        for (const auto& b : k.baris)
            baris("P'1", QStringLiteral("RN%1").arg(++i), b[0], b[1], b[2], -1, qPrintable(b[3].toString()));
        QStringList nomor;
        const loans::HasilKartuPinjaman h =
            loans::hitung_ulang_kartu_pinjaman(conn(), "P'1", [&](const QString& n) { nomor << n; });
        EXPECT_EQ(sisa("P'1"), k.sisa);
        EXPECT_EQ(h.pinjaman, k.pinjaman);
        EXPECT_EQ(h.totalbunga, k.totalbunga);
        EXPECT_EQ(akun("P'1"), std::make_pair(k.pinjaman, k.totalbunga));
        EXPECT_EQ(nomor.size(), k.sisa.count(-1) ? k.sisa.size() - 1 : k.sisa.size());
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
    }
}

TEST_F(KartuPinjamanUlangTest, AFailureHalfWayThroughAListLeavesEveryCard) {
    // The first card's lines are right but its loan is not; the second card's
    // last line is off, and writing it fails.
    pinjaman("P1", 5, 5);
    baris("P1", "RN1", 1000000, 0, 0, 1000000);
    pinjaman("P2", 7, 7);
    baris("P2", "RN2", 500000, 0, 0, 500000);
    baris("P2", "RN3", 0, 100000, 0, 400001.5);
    test::tahan(conn(), "piutang", "UPDATE");
    QStringList dikerjakan;
    EXPECT_ANY_THROW(loans::hitung_ulang_kartu_pinjaman_daftar(conn(), {"P1", "P2"},
                                                                 [&](const QString& k) { dikerjakan << k; }));
    EXPECT_EQ(dikerjakan, QStringList({"P1", "P2"}));
    EXPECT_EQ(akun("P1"), std::make_pair(5.0, 5.0));
    EXPECT_EQ(akun("P2"), std::make_pair(7.0, 7.0));
    EXPECT_EQ(sisa("P2"), QList<double>({500000, 400001.5}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// A closed loan the recompute finds owing is active again, as after any
// movement: T1's lines owe 5,000; T2's a charge of 500 and a payment of 500
// carrying no interest leave nothing owed but 500 of billed interest (0 -
// 500 of principal); T3's lines owe nothing and it stays closed.
TEST_F(KartuPinjamanUlangTest, AClosedLoanFoundOwingIsActiveAgain) {
    for (const char* kode : {"T1", "T2", "T3"}) pinjaman(kode, 0, 0);
    conn().execute("UPDATE pelanggan SET status2 = 'ta', Status = 'p'");
    baris("T1", "RN1", 5000, 0, 0, 0);
    baris("T2", "RN2", 500, 0, 500, 0);
    baris("T2", "RN3", 0, 500, 0, 0);
    baris("T3", "RN4", 5000, 0, 0, 5000);
    baris("T3", "RN5", 0, 5000, 0, 0);
    loans::hitung_ulang_kartu_pinjaman_daftar(conn(), {"T1", "T2", "T3"});
    EXPECT_EQ(akun("T1"), std::make_pair(5000.0, 0.0));
    EXPECT_EQ(akun("T2"), std::make_pair(0.0, 500.0));
    for (auto [kode, status2] : {std::pair{"T1", "a"}, std::pair{"T2", "a"}, std::pair{"T3", "ta"}})
        EXPECT_EQ(conn().scalar("SELECT status2 FROM pelanggan WHERE kode = ?", {kode}).toString(), status2) << kode;
}

// The self-check form rewrites the loan cards its last loan check listed.
TEST_F(KartuPinjamanUlangTest, TheSelfCheckRecomputesTheListedLoanCards) {
    pinjaman("P1", 1000000, 0);
    baris("P1", "RN1", 1000000, 0, 0, 1000000);
    baris("P1", "RN2", 0, 100000, 0, 898000);  // 2,000 off
    pinjaman("P2", 300000, 0);
    baris("P2", "RN3", 300000, 0, 0, 300000);
    baris("P2", "RN4", 0, 50000, 0, 250000.5);  // 0.50 off: not listed
    ledger::JurnalSalah f;
    f.Command3->click();
    ASSERT_EQ(f.flexgrid3->model()->rowCount(), 1);
    f.Command5->click();
    EXPECT_EQ(prompter_.lastText(),
              " hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu pinjaman ini sudah benar !");
    EXPECT_EQ(sisa("P1"), QList<double>({1000000, 900000}));
    EXPECT_EQ(akun("P1"), std::make_pair(900000.0, 0.0));
    EXPECT_EQ(sisa("P2"), QList<double>({300000, 250000.5}));
    EXPECT_EQ(akun("P2"), std::make_pair(300000.0, 0.0));
}

}  // namespace
}  // namespace kartu_pinjaman_ulang_test
