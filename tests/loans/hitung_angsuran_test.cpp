// The instalment computation of the four methods: the interest part, the
// principal part and the instalment stored in the loan rows, hand-worked
// from the methods' rules.
#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "loans/bayar_angsuran.h"
#include "loans/bayar_angsuran_form.h"
#include "loans/hitung_angsuran.h"
#include "loans/angsuran_test.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/forms.h"

#include <QPushButton>
#include <QTest>

namespace hitung_angsuran_test {
namespace {

using loans::Metode;
using namespace loans;

// One loan row as a case writes it: P is stored as the credit limit, `bunga` as the percentage
// rate, `waktu` as the term and `pinjaman` as the balance. The fields are filled by position in
// the tables below, so adding or moving one shifts the figures of the cases without a compile
// error when the types still match.
struct Loan {
    const char* kode;
    const char* metode;
    double P, bunga, waktu, pinjaman;
    // QVariant rather than double, so that a case can store an empty column with QVariant(). The
    // balance includes billed interest, so a positive `totalbunga` lowers the principal owed and a
    // negative one, interest paid without being billed, raises it: 400,000 - (-180,000) = 580,000.
    QVariant totalbunga = 0.0, tbunga = 0.0;
    const char* produk = "KMK";
    // Starts at "y" so that a run which recomputes the interest shows itself by turning it to "n".
    const char* status4 = "y";
};

// The result columns, both as expected and as read back. In the expected rows `angsuran` is the
// sum of the interest part `tbunga` and the principal part `bunga2`.
struct Angka {
    double tbunga, bunga2, angsuran;
    QString status4;
};

// A test stores loans with pin(), runs the computation with hitung() and reads the stored columns
// with baca(); bayar() stands in for the posting run when a test needs the following month.
class HitungAngsuranTest : public test::AngsuranTest {
protected:
    // Stores an active loan. No expected figure is negative, so a -1 found afterwards proves that
    // the run left the row alone, while a 0 proves that it wrote one.
    void pin(const Loan& l) {
        test::Pinjaman(conn(), l.kode)
            .status2("a")
            .set("keterangan", l.metode)
            .set("batas_kredit", l.P)
            .set("bunga", l.bunga)
            .set("waktu", l.waktu)
            .set("pinjaman", l.pinjaman)
            .set("totalbunga", l.totalbunga)
            .set("tbunga", l.tbunga)
            .set("bunga2", -1.0)  // what a loan the computation leaves keeps
            .set("angsuran", -1.0)
            .set("perkiraan", l.produk)
            .set("status4", l.status4)
            .simpan();
    }
    // The threshold goes in as a stored setting because the computation looks it up itself;
    // hitung() has no argument for it.
    void pm(double v) { core::simpan_setelan(conn(), QStringLiteral("pm"), v, {}); }
    Angka baca(const char* kode) {
        db::Query q = conn().query("SELECT tbunga, bunga2, angsuran, status4 FROM pelanggan WHERE kode = ?", {kode});
        // EXPECT and not ASSERT, since an ASSERT can only stand in a function returning void. An
        // empty numeric column would read as 0 here.
        EXPECT_TRUE(q.next()) << kode;
        return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toString()};
    }
    // Takes the criteria by value and puts the fixture's date in, so callers set just the fields
    // that narrow the selection, or none at all.
    HasilHitungAngsuran hitung(Metode m, const char* acuan, loans::KriteriaBatch k = {}) {
        k.tanggal = kTanggal;
        return hitung_angsuran(conn(), m, k, QString::fromLatin1(acuan));
    }
    // The loan row as the posting run leaves it (its rule: the instalment off
    // the balance, the interest part off the billed interest, `tbunga` back to 0).
    void bayar(const char* kode) {
        // The right-hand sides read the row as it was before the statement, so `totalbunga` still
        // loses the full interest part although `tbunga` is zeroed in the same update. Interest
        // that was not billed beforehand drives `totalbunga` below 0.
        conn().execute("UPDATE pelanggan SET pinjaman = pinjaman - angsuran, totalbunga = totalbunga - tbunga, "
                       "tbunga = 0 WHERE kode = ?",
                       {kode});
    }
};

// 10,000,000 x 0.01 / (1 - 1.01^-12). In the first month it splits into 100,000 of interest and
// 788,487.89 of principal; the payment itself is not rounded to a whole amount.
constexpr double kA = 888487.886783417;  // the annuity payment of 10,000,000 at 1 % over 12

// `acuan` picks the source of the interest part: "tidak" computes it from the loan's terms,
// "bunga" keeps the `tbunga` already in the row. The no-interest method gives 0 whichever is
// passed, even an empty text.
struct Kasus {
    const char* apa;
    Metode m;
    const char* acuan;
    double pm;
    Loan loan;
    Angka harus;
};

// Under "tidak" interest is charged while the amount owed is strictly above `pm`: with 5,180,000
// owed, a `pm` of 5,179,999.99 gives 180,000 and one of 5,180,000 gives 0. Flat also wants a full
// month's interest j to be owed, so a balance of 180,000 is charged and 150,000 is not. Under
// "bunga" the threshold changes nothing.
TEST_F(HitungAngsuranTest, PerMethodHandWorked) {
    // Flat caps the principal part at what is left once billed interest is taken off: 700,000 -
    // 180,000 = 520,000, less than p. A `totalbunga` that is empty, 0 or exactly 1 is not taken
    // off, which leaves the whole 700,000.
    const char* f = "f";
    // The annuity principal part is the payment less the interest and has no cap: with 100,000
    // owed it is still 887,487.89. When `pm` stops the interest, the principal part stays at the
    // payment less 100,000, so the instalment falls below the full payment.
    const char* an = "an";
    // Effective interest follows the principal still owed: 6,000,000 x 1.5 % = 90,000. Halves
    // round to the even number, so 24,689 x 50 % = 12,344.5 gives 12,344 and 24,691 x 50 % =
    // 12,345.5 gives 12,346.
    const char* mn = "mn";
    // Without interest, both the rate and a stored `tbunga` are disregarded: 5,000 in the row
    // becomes 0. `status4` stays "y" here, where the other three methods turn it to "n".
    const char* st = "st";
    // Flat 12,000,000 at 1.5 % over 12: p = 1,000,000, j = 180,000.
    // Effective the same: p = 1,000,000. No interest 1,200,000 over 12: p = 100,000.
    const Kasus kasus[] = {
        {"flat tidak, above pm", Metode::Flat, "tidak", 100000, {"F", f, 12e6, 1.5, 12, 5180000, 180000.0},
         {180000, 1000000, 1180000, "n"}},
        {"flat tidak, pm at the balance", Metode::Flat, "tidak", 5180000, {"F", f, 12e6, 1.5, 12, 5180000, 180000.0},
         {0, 1000000, 1000000, "n"}},
        {"flat tidak, pm just below", Metode::Flat, "tidak", 5179999.99, {"F", f, 12e6, 1.5, 12, 5180000, 180000.0},
         {180000, 1000000, 1180000, "n"}},
        {"flat tidak, balance equal to j", Metode::Flat, "tidak", 100000, {"F", f, 12e6, 1.5, 12, 180000},
         {180000, 180000, 360000, "n"}},
        {"flat tidak, balance between pm and j", Metode::Flat, "tidak", 100000, {"F", f, 12e6, 1.5, 12, 150000},
         {0, 150000, 150000, "n"}},
        {"flat tidak, pm just above", Metode::Flat, "tidak", 5180000.01, {"F", f, 12e6, 1.5, 12, 5180000, 180000.0},
         {0, 1000000, 1000000, "n"}},
        // Read in double: 1,234,567.88 is not above 1,234,567.89.
        {"flat tidak, pm in double", Metode::Flat, "tidak", 1234567.89, {"F", f, 12e6, 1.5, 12, 1234567.88},
         {0, 1000000, 1000000, "n"}},
        // 1,000,100 over 10: p = 100,010.
        {"flat tidak, 25,002.5 to even", Metode::Flat, "tidak", 0, {"F", f, 1000100, 2.5, 10, 1000100},
         {25002, 100010, 125012, "n"}},
        {"flat tidak, 15,001.5 to even", Metode::Flat, "tidak", 0, {"F", f, 1000100, 1.5, 10, 1000100},
         {15002, 100010, 115012, "n"}},
        {"flat bunga keeps the billed interest at or below pm", Metode::Flat, "bunga", 6000000,
         {"F", f, 12e6, 1.5, 12, 5180000, 180000.0, 180000.0}, {180000, 1000000, 1180000, "n"}},
        {"flat: p equal to the rest keeps p", Metode::Flat, "bunga", 0,
         {"F", f, 12e6, 1.5, 12, 1180000, 180000.0, 180000.0}, {180000, 1000000, 1180000, "n"}},
        {"flat: the rest, interest billed", Metode::Flat, "bunga", 0,
         {"F", f, 12e6, 1.5, 12, 700000, 180000.0, 180000.0}, {180000, 520000, 700000, "n"}},
        {"flat: totalbunga 0, the whole balance", Metode::Flat, "bunga", 0,
         {"F", f, 12e6, 1.5, 12, 700000, 0.0, 180000.0}, {180000, 700000, 880000, "n"}},
        {"flat: totalbunga exactly 1 counts as unbilled", Metode::Flat, "bunga", 0,
         {"F", f, 12e6, 1.5, 12, 700000, 1.0, 180000.0}, {180000, 700000, 880000, "n"}},
        {"flat: empty totalbunga counts as 0", Metode::Flat, "bunga", 0,
         {"F", f, 12e6, 1.5, 12, 700000, QVariant(), 180000.0}, {180000, 700000, 880000, "n"}},
        // Unbilled interest paid: O = 400,000 + 180,000 = 580,000, above pm and j;
        // the last instalment takes all of O, not the balance alone.
        {"flat tidak, O with totalbunga below 0", Metode::Flat, "tidak", 500000,
         {"F", f, 12e6, 1.5, 12, 400000, -180000.0}, {180000, 580000, 760000, "n"}},
        {"flat tidak, beyond 32 bits", Metode::Flat, "tidak", 0, {"F", f, 3e11, 1, 10, 3e11},
         {3e9, 3e10, 3.3e10, "n"}},
        {"flat: a plafond of 0 is still written", Metode::Flat, "tidak", 0, {"F", f, 0, 1.5, 12, 5000},
         {0, 0, 0, "n"}},

        {"annuity tidak", Metode::Anuitas, "tidak", 0, {"A", an, 1e7, 1, 12, 1e7}, {100000, kA - 100000, kA, "n"}},
        {"annuity: principal part above O, no cap", Metode::Anuitas, "tidak", 0, {"A", an, 1e7, 1, 12, 100000},
         {1000, kA - 1000, kA, "n"}},
        {"annuity tidak, pm at the balance", Metode::Anuitas, "tidak", 1e7, {"A", an, 1e7, 1, 12, 1e7},
         {0, kA - 100000, kA - 100000, "n"}},
        {"annuity tidak, O above pm though the balance is not", Metode::Anuitas, "tidak", 9500000,
         {"A", an, 1e7, 1, 12, 9000000, -1000000.0}, {100000, kA - 100000, kA, "n"}},
        {"annuity bunga keeps it", Metode::Anuitas, "bunga", 2e7, {"A", an, 1e7, 1, 12, 5100000, 100000.0, 50000.0},
         {50000, kA - 50000, kA, "n"}},

        {"effective tidak", Metode::Efektif, "tidak", 0, {"E", mn, 12e6, 1.5, 12, 6000000}, {90000, 1000000, 1090000, "n"}},
        {"effective tidak, the rest", Metode::Efektif, "tidak", 0, {"E", mn, 12e6, 1.5, 12, 500000},
         {7500, 500000, 507500, "n"}},
        {"effective bunga, the billed rest", Metode::Efektif, "bunga", 0,
         {"E", mn, 12e6, 1.5, 12, 507500, 7500.0, 7500.0}, {7500, 500000, 507500, "n"}},
        {"effective tidak, pm at the balance", Metode::Efektif, "tidak", 500000, {"E", mn, 12e6, 1.5, 12, 500000},
         {0, 500000, 500000, "n"}},
        {"effective bunga at or below pm", Metode::Efektif, "bunga", 600000,
         {"E", mn, 12e6, 1.5, 12, 507500, 7500.0, 7500.0}, {7500, 500000, 507500, "n"}},
        {"effective 12,344.5 to even", Metode::Efektif, "tidak", 0, {"E", mn, 12e6, 50, 12, 24689},
         {12344, 24689, 37033, "n"}},
        {"effective 12,345.5 to even", Metode::Efektif, "tidak", 0, {"E", mn, 12e6, 50, 12, 24691},
         {12346, 24691, 37037, "n"}},

        {"no interest", Metode::TanpaBunga, "", 0, {"S", st, 1200000, 0, 12, 1000000, 0.0, 5000.0},
         {0, 100000, 100000, "y"}},
        {"no interest, the rest", Metode::TanpaBunga, "tidak", 0, {"S", st, 1200000, 2, 12, 30000},
         {0, 30000, 30000, "y"}},
        {"no interest, exactly p", Metode::TanpaBunga, "bunga", 0, {"S", st, 1200000, 0, 12, 100000, 0.0, 700.0},
         {0, 100000, 100000, "y"}},
    };
    for (const Kasus& k : kasus) {
        // Cases reuse the same loan codes and each expects exactly one selected loan, so nothing
        // may remain from the sample data or the case before.
        conn().execute("DELETE FROM pelanggan");
        pm(k.pm);
        pin(k.loan);
        const HasilHitungAngsuran h = hitung(k.m, k.acuan);
        // Checked apart from the figures: it tells a loan that was not selected from one that was
        // selected and computed wrongly.
        EXPECT_EQ(h.dipilih, 1) << k.apa;
        EXPECT_TRUE(h.dilewati.isEmpty()) << k.apa;
        const Angka a = baca(k.loan.kode);
        EXPECT_DOUBLE_EQ(a.tbunga, k.harus.tbunga) << k.apa;
        // A tolerance, because the annuity principal part carries fractions; the interest part
        // above is a whole amount and is compared more tightly.
        EXPECT_NEAR(a.bunga2, k.harus.bunga2, 1e-6) << k.apa;
        EXPECT_NEAR(a.angsuran, k.harus.angsuran, 1e-6) << k.apa;
        EXPECT_EQ(a.status4, k.harus.status4) << k.apa;
    }
}

// Each month computes, checks and then pays. The flat loan goes from 300,000 to a balance of
// 194,000 with `totalbunga` -6,000, so 200,000 of principal is left; the month after it is 88,000
// and -12,000, so 100,000. Capping the last principal part by the balance alone would give 88,000
// and leave 12,000 unpaid.
TEST_F(HitungAngsuranTest, PaidUnderTidakMonthByMonthTheLastTakesAllPrincipal) {
    // 300,000 at 2 % over 3: p = 100,000; flat interest 6,000 a month, the
    // effective one on the principal still owed. The interest is never billed.
    struct Bulan {
        double tbunga, bunga2, angsuran;
    };
    const struct {
        Metode m;
        const char* kode;
        Bulan bulan[3];
    } kasus[] = {
        {Metode::Flat, "f", {{6000, 100000, 106000}, {6000, 100000, 106000}, {6000, 100000, 106000}}},
        {Metode::Efektif, "mn", {{6000, 100000, 106000}, {4000, 100000, 104000}, {2000, 100000, 102000}}},
    };
    for (const auto& k : kasus) {
        conn().execute("DELETE FROM pelanggan");
        pin({"P-1", k.kode, 300000, 2, 3, 300000});
        for (int i = 0; i < 3; ++i) {
            // ASSERT, because the later months build on this one and would only repeat the
            // failure.
            ASSERT_EQ(hitung(k.m, "tidak").dipilih, 1) << k.kode << " month " << i + 1;
            const Angka a = baca("P-1");
            EXPECT_DOUBLE_EQ(a.tbunga, k.bulan[i].tbunga) << k.kode << " month " << i + 1;
            EXPECT_DOUBLE_EQ(a.bunga2, k.bulan[i].bunga2) << k.kode << " month " << i + 1;
            EXPECT_DOUBLE_EQ(a.angsuran, k.bulan[i].angsuran) << k.kode << " month " << i + 1;
            bayar("P-1");
        }
        // All 300,000 of principal paid: only now does the loan leave the run.
        db::Query q = conn().query("SELECT pinjaman - totalbunga FROM pelanggan WHERE kode = 'P-1'");
        ASSERT_TRUE(q.next());
        // The flat loan ends with both columns at -18,000 and the effective one with both at
        // -12,000, so the test looks at their difference and not at the balance.
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 0);
        // With no loan left to select, the run refuses with an error instead of returning a count
        // of 0.
        EXPECT_THROW(hitung(k.m, "tidak"), core::UserError) << k.kode;
    }
}

// Two steps with different reach: the interest part is recomputed for loans that meet the
// criteria, then the principal part and instalment are rewritten for the active loans of the
// method, whatever their product.
TEST_F(HitungAngsuranTest, OutsideTheCriteriaOnlyThePrincipalAndInstalmentChange) {
    pin({"F-1", "f", 12e6, 1.5, 12, 5180000, 180000.0, 0.0, "KMK", "y"});
    pin({"F-2", "f", 12e6, 1.5, 12, 700000, 180000.0, 180000.0, "KPR", "y"});
    pin({"F-3", "f", 12e6, 1.5, 12, 0.6, 0.0, 111.0, "KMK", "y"});   // owes below 1: untouched
    pin({"A-1", "an", 1e7, 1, 12, 1e7, 0.0, 222.0, "KMK", "y"});     // another method: untouched
    pin({"F-4", "f", 12e6, 1.5, 12, 700000, 180000.0, 333.0, "KMK", "y"});
    // Owes 0.50 by its balance but 10,000.50 with the unbilled interest it paid.
    pin({"F-5", "f", 12e6, 1.5, 12, 0.5, -10000.0, 0.0, "KMK", "y"});
    conn().execute("UPDATE pelanggan SET status2 = 'n' WHERE kode = 'F-4'");  // inactive: untouched
    loans::KriteriaBatch k;
    k.produk = QStringLiteral("KMK");
    const HasilHitungAngsuran h = hitung(Metode::Flat, "tidak", k);
    // F-1 and F-5, the KMK loans that are active, flat and owe at least 1.
    EXPECT_EQ(h.dipilih, 2);
    // The same two plus F-2, whose product is outside the criteria.
    EXPECT_EQ(h.dihitung, 3);
    const Angka f5 = baca("F-5");
    EXPECT_DOUBLE_EQ(f5.tbunga, 0);  // O is below j
    EXPECT_DOUBLE_EQ(f5.bunga2, 10000.5);
    EXPECT_DOUBLE_EQ(f5.angsuran, 10000.5);

    const Angka f1 = baca("F-1");
    EXPECT_DOUBLE_EQ(f1.tbunga, 180000);
    EXPECT_EQ(f1.status4, "n");
    // F-2 keeps its interest and tick; its principal part comes from that interest.
    const Angka f2 = baca("F-2");
    EXPECT_DOUBLE_EQ(f2.tbunga, 180000);
    EXPECT_DOUBLE_EQ(f2.bunga2, 520000);
    EXPECT_DOUBLE_EQ(f2.angsuran, 700000);
    EXPECT_EQ(f2.status4, "y");
    // Their `tbunga` values differ from one another, so a value written to the wrong row would
    // show.
    const std::pair<const char*, double> lain[] = {{"F-3", 111}, {"A-1", 222}, {"F-4", 333}};
    for (const auto& [kode, tbunga] : lain) {
        const Angka a = baca(kode);
        EXPECT_EQ(a.tbunga, tbunga) << kode;
        EXPECT_EQ(a.bunga2, -1) << kode;
        EXPECT_EQ(a.angsuran, -1) << kode;
        EXPECT_EQ(a.status4, "y") << kode;
    }
}

// A zero rate, a zero term and an empty term each leave an annuity loan without a computable
// payment. Such a loan is passed over and reported, and the others are still computed.
TEST_F(HitungAngsuranTest, LoansWithoutTermsAreSkippedAndNamed) {
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'pm'");  // no setting: pm 0
    pin({"A-1", "an", 1e7, 1, 12, 1e7});
    pin({"A-2", "an", 1e7, 0, 12, 1e7, 0.0, 10.0});          // rate 0
    pin({"A-3", "an", 1e7, 1, 0, 1e7, 0.0, 10.0});           // term 0
    pin({"A-4", "an", 1e7, 1, 12, 1e7, 0.0, 10.0, "KPR"});   // outside the criteria
    conn().execute("UPDATE pelanggan SET waktu = NULL WHERE kode = 'A-4'");  // empty term
    loans::KriteriaBatch k;
    k.produk = QStringLiteral("KMK");
    const HasilHitungAngsuran h = hitung(Metode::Anuitas, "tidak", k);
    // A-1, A-2 and A-3: a loan counts as selected even when it is then skipped.
    EXPECT_EQ(h.dipilih, 3);
    EXPECT_EQ(h.dihitung, 1);
    // A-4 is named although its product is outside the criteria, because the principal step
    // reaches it too.
    EXPECT_EQ(h.dilewati, QStringList({"A-2", "A-3", "A-4"}));
    EXPECT_TRUE(pesan_dilewati(h.dilewati).endsWith("A-2, A-3, A-4"));
    EXPECT_DOUBLE_EQ(baca("A-1").tbunga, 100000);
    for (const char* kode : {"A-2", "A-3", "A-4"}) {
        const Angka a = baca(kode);
        // The interest part of a skipped loan must stay as well; a new one beside the old
        // principal part would leave the row inconsistent.
        EXPECT_EQ(a.tbunga, 10) << kode;
        EXPECT_EQ(a.bunga2, -1) << kode;
        EXPECT_EQ(a.angsuran, -1) << kode;
        EXPECT_EQ(a.status4, "y") << kode;
    }
}

TEST_F(HitungAngsuranTest, NothingWrittenOnAnEmptySelectionATakenLockOrAFailure) {
    pin({"F-1", "f", 12e6, 1.5, 12, 5180000, 180000.0, 0.0, "KMK"});
    pin({"F-2", "f", 12e6, 1.5, 12, 700000, 180000.0, 5.0, "KPR"});
    // Run after each refusal. Both rows must keep their -1 and "y", and F-1 its interest of 0,
    // which a finished first step would have made 180,000.
    auto tetap = [&] {
        for (const char* kode : {"F-1", "F-2"}) {
            const Angka a = baca(kode);
            EXPECT_EQ(a.bunga2, -1) << kode;
            EXPECT_EQ(a.status4, "y") << kode;
        }
        EXPECT_EQ(baca("F-1").tbunga, 0);
    };
    loans::KriteriaBatch k;
    k.produk = QStringLiteral("KOSONG");
    try {
        hitung(Metode::Flat, "tidak", k);
        // ADD_FAILURE marks the test failed when no exception comes, and lets the remaining parts
        // run.
        ADD_FAILURE() << "an empty selection computes nothing";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Belum ada data peminjam !");
    }
    tetap();

    // Taken by the test itself, so the run meets a lock that is already held.
    core::ambil_kunci_simpan(conn());
    try {
        hitung(Metode::Flat, "tidak");
        ADD_FAILURE() << "the lock is taken";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), core::pesan_kunci_simpan());
    }
    tetap();
    // Released before the last part, which must fail on its write and not on the lock.
    core::lepas_kunci_simpan(conn());

    // A failure in the second pass, after the first has written.
    test::tahan(conn(), QStringLiteral("pelanggan"), QStringLiteral("UPDATE OF bunga2"));
    EXPECT_ANY_THROW(hitung(Metode::Flat, "tidak"));
    // Here the interest step had already written, so unchanged rows mean that both steps share one
    // transaction.
    tetap();
    // A failed run must give the lock back, or later saves would be refused.
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// Goes through the form, from the button click to the stored row and the message. F-2 has a term
// of 0 and is the loan to be named.
TEST_F(HitungAngsuranTest, TampilkanComputesAndNamesTheSkipped) {
    pin({"F-1", "f", 12e6, 1.5, 12, 5180000, 180000.0, 180000.0});
    pin({"F-2", "f", 12e6, 1.5, 0, 5180000, 180000.0, 180000.0});
    // Set before the form opens. With "bunga" the stored 180,000 is kept, and 1,000,000 of
    // principal makes the 1,180,000 expected below.
    pilihan_angsuran(MetodeAngsuran::Flat).acuan_bunga = QStringLiteral("bunga");
    auto* form = dynamic_cast<FormAngsuran*>(ui::forms().open("POFlat"));
    ASSERT_TRUE(form);
    form->DTPicker1->setDate(kTanggal);
    QTest::mouseClick(form->btntampil, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(baca("F-1").angsuran, 1180000);
    EXPECT_EQ(prompter_.lastText(), pesan_dilewati({"F-2"}));
    // The button must be usable again and `P1` hidden once the run is over, also when loans were
    // skipped.
    EXPECT_TRUE(form->btntampil->isEnabled());
    EXPECT_TRUE(form->P1->isHidden());
    form->close();
}

}  // namespace
}  // namespace hitung_angsuran_test
