// The one movement of a loan account, without a database: what a movement
// does to what the loan owes, its billed interest, its accrual, its date, its
// instalment number and the interest it paid; when a closed loan is open
// again; and what a reversal puts back. Figures worked by hand in each row.
#include "loans/angsuran.h"
#include "loans/gerak_pinjaman.h"

#include <gtest/gtest.h>

namespace gerak_pinjaman_test {
namespace {

using loans::BungaBerjalan;
using loans::GerakPinjaman;
using loans::PinjamanTersimpan;

const QDate kHari(2024, 3, 16);

// A flat loan owing 5,000 with 300 of it billed interest, instalment 3, 200
// of interest paid, last moved on 1 March, active.
PinjamanTersimpan flat() {
    PinjamanTersimpan b;
    b.kode = QStringLiteral("P-01");
    b.keterangan = QStringLiteral("f");
    b.Status = QStringLiteral("p");
    b.status2 = QStringLiteral("a");
    b.tanggal = QDate(2024, 3, 1);
    b.batas_kredit = 5000;
    b.pinjaman = 5000;
    b.totalbunga = 300;
    b.bungaterbayar = 200;
    b.bunga = 2;
    b.ke = 3;
    return b;
}

// A revolving line owing 1,000 at 3 % a month, last moved 45 days before
// 16 March (31 January).
PinjamanTersimpan rc() {
    PinjamanTersimpan b = flat();
    b.keterangan = QStringLiteral("rc");
    b.totalbunga = 0;
    b.pinjaman = 1000;
    b.bunga = 3;
    b.tanggal = QDate(2024, 1, 31);
    return b;
}

PinjamanTersimpan tertutup(double pinjaman, double totalbunga) {
    PinjamanTersimpan b = flat();
    b.status2 = QStringLiteral("ta");
    b.pinjaman = pinjaman;
    b.totalbunga = totalbunga;
    return b;
}

struct Kasus {
    const char* apa;
    PinjamanTersimpan awal;
    GerakPinjaman g;
    std::optional<double> pinjaman, totalbunga, bungaterbayar;
    double tbunga, ke;
    QDate tanggal;
    const char* status2;
};

TEST(GerakPinjaman, EachMovementMovesWhatItShouldAndNothingElse) {
    const PinjamanTersimpan kosong = [] {
        PinjamanTersimpan b = flat();
        b.pinjaman.reset();
        b.bungaterbayar.reset();
        return b;
    }();
    const PinjamanTersimpan rc_ambang = [] {
        PinjamanTersimpan b = rc();
        b.pm = 1000;
        return b;
    }();
    const Kasus kasus[] = {
        // 5,000 - 1,000 = 4,000; 300 - 300 = 0; paid 200 + 300 = 500; 3 + 1.
        {"a flat payment moves the date", flat(),
         {.tanggal = kHari, .pinjaman = -1000, .totalbunga = -300, .ke = 1, .bungaterbayar = 300, .pembayaran = true},
         4000, 0, 500, 0, 4, kHari, "a"},
        {"a flat disbursement keeps it", flat(), {.tanggal = kHari, .pinjaman = 2000}, 7000, 300, 200, 0, 3,
         QDate(2024, 3, 1), "a"},
        // 1,000 x 3 % x 45 / 30 = 45 accrued before the 100 is repaid.
        {"a revolving payment accrues first", rc(), {.tanggal = kHari, .pinjaman = -100, .pembayaran = true}, 900, 0,
         200, 45, 3, kHari, "a"},
        {"the revolving run bills it: nothing stays accrued", rc(),
         {.tanggal = kHari, .pinjaman = 45, .totalbunga = 45, .berjalan = BungaBerjalan::Ditagih}, 1045, 45, 200, 0, 3,
         kHari, "a"},
        {"a revolving line at its threshold accrues nothing", rc_ambang, {.tanggal = kHari, .pinjaman = -100}, 900, 0,
         200, 0, 3, kHari, "a"},
        // No outstanding at all: only `ke` and the interest paid move, an
        // empty figure of it counting as 0.
        {"a loan without an outstanding", kosong, {.tanggal = kHari, .pinjaman = 500, .ke = -1, .bungaterbayar = 50},
         std::nullopt, 300, 50, 0, 2, QDate(2024, 3, 1), "a"},
        {"an empty interest paid stays empty when asked", kosong,
         {.tanggal = kHari, .bungaterbayar = -50, .bungaterbayar_kosong_tetap = true}, std::nullopt, 300, std::nullopt, 0,
         3, QDate(2024, 3, 1), "a"},
        // The reopening rule, both sides.
        {"a closed loan left owing principal opens", tertutup(0, 0), {.tanggal = kHari, .pinjaman = 1000}, 1000, 0, 200,
         0, 3, QDate(2024, 3, 1), "a"},
        {"a closed loan left off zero on its billed interest alone opens", tertutup(0, 0),
         {.tanggal = kHari, .totalbunga = -500}, 0, -500, 200, 0, 3, QDate(2024, 3, 1), "a"},
        {"a closed loan left under a cent stays closed", tertutup(0, 0), {.tanggal = kHari, .pinjaman = 0.004}, 0.004, 0,
         200, 0, 3, QDate(2024, 3, 1), "ta"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.apa);
        PinjamanTersimpan b = k.awal;
        loans::gerakkan_pinjaman(b, k.g);
        EXPECT_EQ(b.Status, "p");
        EXPECT_EQ(b.pinjaman, k.pinjaman);
        EXPECT_EQ(b.totalbunga, k.totalbunga);
        EXPECT_EQ(b.bungaterbayar, k.bungaterbayar);
        EXPECT_EQ(b.tbunga, k.tbunga);
        EXPECT_EQ(b.ke, k.ke);
        EXPECT_EQ(b.tanggal, k.tanggal);
        EXPECT_EQ(b.status2, k.status2);
        EXPECT_EQ(b.batas_kredit, k.awal.batas_kredit) << "the plafond is no movement's";
    }
}

// A reversal takes back the line's own figures: its direction from the side
// its amount stands on, its step, and what a first disbursement set.
TEST(GerakPinjaman, AReversalPutsBackWhatItsLineMoved) {
    // The payment of the first case reversed: 4,000 + 1,000, 0 + 300 billed
    // again, paid 500 - 300, instalment 4 - 1.
    PinjamanTersimpan b = flat();
    b.pinjaman = 4000;
    b.totalbunga = 0;
    b.bungaterbayar = 500;
    b.ke = 4;
    loans::JejakPinjaman bayar;
    bayar.jumlah = 1000;
    bayar.pokok = 700;
    bayar.bunga = 300;
    bayar.langkah_ke = 1;
    loans::balikkan_pinjaman(b, bayar, kHari);
    EXPECT_EQ(b.pinjaman, 5000);
    EXPECT_EQ(b.totalbunga, 300);
    EXPECT_EQ(b.bungaterbayar, 200);
    EXPECT_EQ(b.ke, 3);

    // A first disbursement of 12,000,000 that set the plafond and the full
    // interest: back to no transaction yet, owing 0, plafond and full interest 0.
    PinjamanTersimpan c = flat();
    c.pinjaman = 12000000;
    c.totalbunga = 0;
    c.batas_kredit = 12000000;
    c.bungapenuh = 2880000;
    loans::JejakPinjaman cair;
    cair.naik = true;
    cair.jumlah = 12000000;
    cair.pokok = 12000000;
    cair.awal = QStringLiteral("bpj");
    loans::balikkan_pinjaman(c, cair, kHari);
    EXPECT_EQ(c.pinjaman, 0);
    EXPECT_EQ(c.batas_kredit, 0);
    EXPECT_EQ(c.bungapenuh, 0);
    EXPECT_TRUE(c.belum_transaksi());
}

TEST(GerakPinjaman, OnlyALoanAtNothingWithNothingAccruedMayBeClosed) {
    const struct {
        const char* apa;
        const char* metode;
        double pinjaman, totalbunga, tbunga;
        bool boleh;
    } kasus[] = {
        {"at nothing", "f", 0, 0, 0, true},
        {"under a cent either way", "f", -0.004, 0.004, 0, true},
        {"owing the member", "f", -10000, 0, 0, false},
        {"billed interest alone", "f", 0, 500, 0, false},
        {"a flat loan's stray accrual", "f", 0, 0, 4, true},
        {"a revolving line with 10,000 accrued", "rc", 0, 0, 10000, false},
    };
    for (const auto& k : kasus) {
        PinjamanTersimpan b = flat();
        b.keterangan = QString::fromLatin1(k.metode);
        b.pinjaman = k.pinjaman;
        b.totalbunga = k.totalbunga;
        b.tbunga = k.tbunga;
        EXPECT_EQ(b.boleh_ditutup(), k.boleh) << k.apa;
    }
}

}  // namespace
}  // namespace gerak_pinjaman_test
