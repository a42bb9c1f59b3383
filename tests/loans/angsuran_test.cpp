// The instalment arithmetic against figures worked by hand from the rules: the
// full interest, the loader's, card's and export's next instalment, the
// schedule with its due dates, the agreement figures and the postings' parts.
#include "loans/angsuran.h"

#include <gtest/gtest.h>

namespace angsuran_test {
namespace {

using loans::Metode;
using loans::Pinjaman;

// Holds the loan arithmetic to figures worked out by hand, with no database: each test builds a
// Pinjaman in memory, passes it to one or two loans functions and compares the result. Most tests
// run a table of cases whose last column says what the case shows and is printed on failure.
// Several functions return an optional, and a rate or term that leaves no figure must give no
// value rather than 0. Figures given to the cent are compared within half a cent; closer
// comparisons are used where the rounding itself is being tested.
constexpr double kSen = 0.005;

// The arguments from sisa on default to 0, so a case names only what its rule reads. Mind the
// order: sisa fills the balance field pinjaman, and tbunga comes last, after ke.
Pinjaman pinjaman(Metode m, double P, double bunga, double waktu, double sisa = 0, double totalbunga = 0,
                  double ke = 0, double tbunga = 0) {
    Pinjaman p;
    p.metode = m;
    p.batas_kredit = P;
    p.bunga = bunga;
    p.waktu = waktu;
    p.pinjaman = sisa;
    p.totalbunga = totalbunga;
    p.ke = ke;
    p.tbunga = tbunga;
    return p;
}

// Goes both ways for the five methods: code or description to method, and method back to the exact
// lower-case code and upper-case description.
TEST(Angsuran, KodeDanJenisMetode) {
    struct Kasus {
        const char *kode, *jenis;
        Metode m;
    } kasus[] = {{"f", "FLAT", Metode::Flat},       {"rc", "RC", Metode::RC},
                 {"mn", "EFEKTIF", Metode::Efektif}, {"an", "ANUITAS", Metode::Anuitas},
                 {"st", "TANPA BUNGA", Metode::TanpaBunga}};
    for (const auto& k : kasus) {
        EXPECT_EQ(loans::metode_dari_kode(k.kode), k.m);
        EXPECT_EQ(loans::metode_dari_kode(QString(k.kode).toUpper()), k.m) << "codes compare in any letter case";
        EXPECT_EQ(loans::metode_dari_jenis(k.jenis), k.m);
        EXPECT_EQ(loans::kode_metode(k.m), k.kode);
        EXPECT_EQ(loans::jenis_metode(k.m), k.jenis);
    }
    // A longer description also leads to RC, although jenis_metode gives back only the short "RC".
    EXPECT_EQ(loans::metode_dari_jenis("REKENING KORAN (RC)"), Metode::RC);
    // Unknown text yields Lain rather than an error, so callers have to deal with that value.
    EXPECT_EQ(loans::metode_dari_kode("x"), Metode::Lain);
    EXPECT_EQ(loans::metode_dari_jenis("Tabungan"), Metode::Lain);
}

// Interest over the whole term. Flat and revolving loans charge P x rate x term; the effective
// method charges a falling balance, P x rate x (term + 1) / 2, so 600 at 2 % over 6 gives 12 x 7 /
// 2 = 42. The annuity is the sum of its payments less P. Its floor of 1 applies to a rate such as
// 0.5 but not to 0, which gives 0 here.
TEST(Angsuran, BungaPenuhPerMetode) {
    struct Kasus {
        Metode m;
        double P, bunga, waktu, harapan;
        const char* apa;
    } kasus[] = {
        {Metode::Flat, 1000000, 1.5, 12, 180000, "15,000 a month for 12 months"},
        {Metode::Flat, 1000000, 1.5, 1, 15000, "a term of one"},
        {Metode::RC, 10000000, 2, 6, 1200000, "revolving charges the line every period"},
        {Metode::Efektif, 600, 2, 6, 42, "12 + 10 + 8 + 6 + 4 + 2"},
        {Metode::Efektif, 6000000, 1.5, 12, 585000, "90,000 x 13 / 2"},
        {Metode::Anuitas, 10000000, 1, 12, 661854.64, "12 x 888,487.8868 - 10,000,000"},
        {Metode::Anuitas, 10000000, 0.5, 12, 661854.64, "a rate below 1 is charged as 1"},
        {Metode::Anuitas, 1000000, 2, 1, 20000, "one period: the interest of that period"},
        {Metode::TanpaBunga, 1200000, 0, 12, 0, "no interest"},
        {Metode::TanpaBunga, 1200000, 2, 12, 0, "no interest whatever the rate"},
        {Metode::Flat, 1000000, 0, 12, 0, "rate 0"},
        {Metode::Efektif, 1000000, 1.5, 0, 0, "term 0"},
        {Metode::Anuitas, 1000000, 0, 12, 0, "annuity rate 0 is 0, not floored to 1"},
        {Metode::Anuitas, 1000000, 1, 0, 0, "annuity term 0"},
    };
    for (const auto& k : kasus)
        EXPECT_NEAR(loans::hitung_bunga_penuh(k.m, k.P, k.bunga, k.waktu), k.harapan, kSen) << k.apa;
}

// The desk's figure differs from hitung_bunga_penuh in two ways seen here: an annuity at rate 0 is
// charged as at 1, and the result is not rounded.
TEST(Angsuran, BungaPenuhMejaDanAkrualRc) {
    struct Kasus {
        Metode m;
        double P, bunga, waktu, harapan;
        const char* apa;
    } kasus[] = {
        {Metode::Flat, 1200000, 2, 12, 288000, "24,000 a month for 12 months"},
        {Metode::RC, 1200000, 2, 12, 288000, "revolving as flat"},
        {Metode::Efektif, 1200000, 2, 12, 156000, "0.02 x 1,200,000 x 78 / 12"},
        {Metode::Anuitas, 10000000, 1, 12, 661854.6414, "12 x 888,487.8868 - 10,000,000"},
        {Metode::Anuitas, 10000000, 0, 12, 661854.6414, "the desk floors an annuity's rate 0 to 1 as well"},
        {Metode::Flat, 100, 1.234, 1, 1.234, "unrounded"},
        {Metode::Flat, 1000000, 0, 12, 0, "rate 0"},
        {Metode::TanpaBunga, 1200000, 2, 12, 0, "no interest"},
        {Metode::Lain, 1200000, 2, 12, 0, "a method outside the five"},
        {Metode::Anuitas, 1000000, 1, 0, 0, "term 0"},
    };
    // Tighter than kSen on purpose: 1.23 is only 0.004 away from 1.234, so half a cent would let a
    // rounded result pass as unrounded.
    for (const auto& k : kasus)
        EXPECT_NEAR(loans::bunga_penuh_meja(k.m, k.P, k.bunga, k.waktu), k.harapan, 1e-3) << k.apa;

    // tbunga + pinjaman x rate / 100 x days / 30, whole rupiah, halves to even.
    EXPECT_EQ(loans::akrual_rc_meja(0, 1000, 3, 45, 0), 45);
    // 1,000 x 3 % x -15 / 30 = -15, taken off the 45 already accrued.
    EXPECT_EQ(loans::akrual_rc_meja(45, 1000, 3, -15, 0), 30) << "back-dated: the accrual falls";
    // 250 x 1 % = 2.5 goes down to 2 and, on the next line, 3.5 goes up to 4: a half goes to the
    // even neighbour.
    EXPECT_EQ(loans::akrual_rc_meja(0, 250, 1, 30, 0), 2);
    EXPECT_EQ(loans::akrual_rc_meja(0, 350, 1, 30, 0), 4);
    EXPECT_EQ(loans::akrual_rc_meja(0.4, 1000, 1, 0, 0), 0) << "the sum is rounded, not the day's part";
    // Only what is owed above the threshold earns, as the run charges it:
    // 400,000 under a threshold of 500,000 nothing, 500,000 at it nothing,
    // 1,000,000 x 2 % x 15 / 30 = 10,000; the accrual already held stays.
    EXPECT_EQ(loans::akrual_rc_meja(0, 400000, 2, 15, 500000), 0);
    EXPECT_EQ(loans::akrual_rc_meja(300, 500000, 2, 15, 500000), 300);
    // Above the threshold the whole balance earns, not just the excess: interest on the 500,000
    // over it would be 5,000.
    EXPECT_EQ(loans::akrual_rc_meja(0, 1000000, 2, 15, 500000), 10000);
    // A line paid beyond what it owed holds the member's money: 15 days on a
    // credit of 10,000 at 2 % would be -100, and the accrual stays 10,000,
    // at the desk and in its preview of the run.
    EXPECT_EQ(loans::akrual_rc_meja(10000, -10000, 2, 15, 0), 10000);
    EXPECT_EQ(loans::jasa_rc_pratinjau(10000, -10000, 2, 15), 10000);
}

TEST(Angsuran, MejaPerMetode) {
    // Typed at the desk: flat and no-interest loans show r x P, the others r x O.
    const auto f = loans::angsuran_meja(pinjaman(Metode::Flat, 1200, 2, 12, 1200));
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->bunga, 24, kSen);
    EXPECT_NEAR(f->pokok, 100, kSen);
    // The desk applies the stored rate even to a no-interest loan, 1,200 x 2 % = 24, whereas the
    // full-term interest of that method is 0 whatever the rate.
    EXPECT_NEAR(loans::angsuran_meja(pinjaman(Metode::TanpaBunga, 1200, 2, 12, 1200))->bunga, 24, kSen);
    // The balance of 918 includes 18 of billed interest; the principal of 900 at 2 % gives 18.
    EXPECT_NEAR(loans::angsuran_meja(pinjaman(Metode::Efektif, 1200, 2, 12, 918, 18))->bunga, 18, kSen);
    // Revolving loans have no desk instalment, and a term of 0 leaves nothing to divide by; both
    // give no value.
    EXPECT_FALSE(loans::angsuran_meja(pinjaman(Metode::RC, 1200, 2, 12, 1200)));
    EXPECT_FALSE(loans::angsuran_meja(pinjaman(Metode::Flat, 1200, 2, 0, 1200)));
    EXPECT_EQ(*loans::angsuran_ke_meja(pinjaman(Metode::Flat, 1200, 2, 12, 1200)), 1);
    // 1,200 - 250 = 950 repaid, or 9.5 instalments of 100. The half counts as a paid one, so the
    // next is 11, not 10.
    EXPECT_EQ(*loans::angsuran_ke_meja(pinjaman(Metode::Flat, 1200, 2, 12, 250)), 11);
    EXPECT_FALSE(loans::angsuran_ke_meja(pinjaman(Metode::Flat, 0, 2, 12, 250))) << "P / n of 0";
}

TEST(Angsuran, AnuitasTanpaNilaiPadaNol) {
    // The payment is P x r / (1 - (1 + r)^-n), here 100,000 / (1 - 1.01^-12). With a rate or term
    // of 0 the divisor becomes 0, hence the missing values below.
    EXPECT_NEAR(*loans::angsuran_anuitas(10000000, 1, 12), 888487.886783417, 1e-6);
    EXPECT_FALSE(loans::angsuran_anuitas(10000000, 0, 12));
    EXPECT_FALSE(loans::angsuran_anuitas(10000000, 1, 0));
}

// Principal and interest of the next instalment as the loader works them out. Flat interest
// ignores the balance: 1,000,000 x 1.5 % = 15,000 although 700,000 is owed. An annuity takes
// interest on the principal outstanding out of a fixed payment: 888,487.89 - 50,000 = 838,487.89.
// A revolving loan asks for no principal until ke reaches the term, then for the full line of
// 10,000,000, even with 8,000,000 owed.
TEST(Angsuran, MuatPerMetode) {
    struct Kasus {
        Pinjaman p;
        double pokok, bunga;
        const char* apa;
    } kasus[] = {
        {pinjaman(Metode::Flat, 1000000, 1.5, 12, 700000, 0), 83333.33, 15000, "flat: interest on the amount"},
        {pinjaman(Metode::Efektif, 12000000, 1.5, 12, 6090000, 90000), 1000000, 90000,
         "effective: interest on the principal outstanding (6,090,000 - 90,000)"},
        {pinjaman(Metode::TanpaBunga, 1200000, 0, 12, 1000000), 100000, 0, "no interest"},
        {pinjaman(Metode::Anuitas, 10000000, 1, 12, 10000000), 788487.89, 100000, "annuity, first period"},
        {pinjaman(Metode::Anuitas, 10000000, 1, 12, 5100000, 100000), 838487.89, 50000,
         "annuity on 5,000,000 outstanding"},
        {pinjaman(Metode::Anuitas, 10000000, 0.5, 12, 10000000), 860664.30 - 50000, 50000,
         "annuity: the loader keeps the rate as stored"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 8000000, 0, 3), 0, 160000, "revolving before its last period"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 8000000, 0, 6), 10000000, 160000, "revolving at its term"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 8000000, 0, 7), 10000000, 160000, "revolving past its term"},
    };
    for (const auto& k : kasus) {
        const auto a = loans::angsuran_muat(k.p);
        // Ends the test before the pointer access below if a case unexpectedly has no value.
        ASSERT_TRUE(a) << k.apa;
        EXPECT_NEAR(a->pokok, k.pokok, kSen) << k.apa;
        EXPECT_NEAR(a->bunga, k.bunga, kSen) << k.apa;
    }
    // Annuity at rate 0, term 0 and a method outside the five: no instalment at all, which callers
    // must tell apart from an instalment of 0.
    EXPECT_FALSE(loans::angsuran_muat(pinjaman(Metode::Anuitas, 1000000, 0, 12)));
    EXPECT_FALSE(loans::angsuran_muat(pinjaman(Metode::Flat, 1000000, 1.5, 0)));
    EXPECT_FALSE(loans::angsuran_muat(pinjaman(Metode::Lain, 1000000, 1.5, 12)));
}

// The card shows the instalment's parts to the cent and a total raised to the next hundred, where
// a whole hundred such as 1,090,000 stays. For a revolving loan the two rest on different amounts:
// interest on the 4,000,000 drawn is 80,000, while the total is 2 % of the 10,000,000 line,
// 200,000.
TEST(Angsuran, KartuPerMetode) {
    struct Kasus {
        Pinjaman p;
        double pokok, bunga, total_bulat;
        const char* apa;
    } kasus[] = {
        {pinjaman(Metode::Flat, 1000000, 1.5, 12), 83333.33, 15000, 98400, "98,333.33 raised to 98,400"},
        {pinjaman(Metode::Efektif, 12000000, 1.5, 12, 6000000), 1000000, 90000, 1090000, "a whole hundred stays"},
        {pinjaman(Metode::TanpaBunga, 1200000, 0, 12), 100000, 0, 100000, "no interest"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 4000000), 0, 80000, 200000,
         "revolving: interest on 4,000,000 drawn, the total on the 10,000,000 line"},
        {pinjaman(Metode::Anuitas, 10000000, 1, 12, 10000000), 788487.89, 100000, 888500, "annuity: the payment"},
        {pinjaman(Metode::Efektif, 1000000, 1.5, 12, 333333.33), 83333.33, 5000, 88400,
         "4,999.99995 shows as 5,000.00"},
    };
    for (const auto& k : kasus) {
        const auto a = loans::angsuran_kartu(k.p);
        ASSERT_TRUE(a) << k.apa;
        EXPECT_NEAR(a->angsuran.pokok, k.pokok, kSen) << k.apa;
        // Compared exactly because the card rounds to the cent first: an unrounded 4,999.99995
        // would pass within kSen. The principal is allowed half a cent, as the table gives it to
        // two decimals.
        EXPECT_DOUBLE_EQ(a->angsuran.bunga, k.bunga) << k.apa;
        EXPECT_DOUBLE_EQ(a->total_bulat, k.total_bulat) << k.apa;
    }
    EXPECT_FALSE(loans::angsuran_kartu(pinjaman(Metode::Anuitas, 1000000, 0, 12)));
    EXPECT_FALSE(loans::angsuran_kartu(pinjaman(Metode::TanpaBunga, 1000000, 0, 0)));
}

TEST(Angsuran, KartuPeriodeDanSisaBunga) {
    // Months by the calendar, the day ignored; weeks in whole seven-day steps.
    EXPECT_EQ(loans::periode_berjalan(QDate(2024, 1, 31), QDate(2024, 2, 1), true), 1);
    EXPECT_EQ(loans::periode_berjalan(QDate(2024, 1, 1), QDate(2024, 12, 31), true), 11);
    // Two years less ten months: 24 + 1 - 11 = 14. The days, 15 and 2, play no part.
    EXPECT_EQ(loans::periode_berjalan(QDate(2023, 11, 15), QDate(2025, 1, 2), true), 14);
    // 13 days hold one whole week; the fourteenth day, on the next line, completes the second.
    EXPECT_EQ(loans::periode_berjalan(QDate(2024, 1, 1), QDate(2024, 1, 14), false), 1);
    EXPECT_EQ(loans::periode_berjalan(QDate(2024, 1, 1), QDate(2024, 1, 15), false), 2);

    // Flat, 15,000 a period over 12, three instalments paid: 180,000 - 45,000.
    auto flat = pinjaman(Metode::Flat, 1000000, 1.5, 12, 765000, 15000, 3);
    // After the loan come the full-term interest, the interest paid so far and the interest of one
    // period.
    auto s = loans::sisa_bunga_kartu(flat, 180000, 45000, 15000);
    EXPECT_DOUBLE_EQ(s.bunga_penuh, 180000);
    EXPECT_DOUBLE_EQ(s.sisa_bunga, 135000);
    // Counts periods rather than dividing money: 135,000 / 15,000 would be 9. It agrees with term
    // - ke + 1, that is 12 - 3 + 1 = 10, as does the revolving case below with 6 - 6 + 1 = 1.
    EXPECT_DOUBLE_EQ(s.kali_bunga, 10);
    // Billed interest above the full-term figure: billed less paid.
    auto rc = pinjaman(Metode::RC, 1000000, 2, 6, 1250250, 250250.25, 6);
    s = loans::sisa_bunga_kartu(rc, 120000, 100000, 20000);
    // Starts from the 250,250.25 billed, since that exceeds the full-term 120,000: less 100,000
    // paid it leaves 150,250.25, where the full-term figure would leave only 20,000.
    EXPECT_DOUBLE_EQ(s.sisa_bunga, 150250.25);
    EXPECT_DOUBLE_EQ(s.kali_bunga, 1);
    // No interest: nothing shown as full interest, the billed interest remains.
    s = loans::sisa_bunga_kartu(pinjaman(Metode::TanpaBunga, 1200000, 0, 12, 900000, 0, 3), 0, 0, 0);
    EXPECT_DOUBLE_EQ(s.bunga_penuh, 0);
    EXPECT_DOUBLE_EQ(s.sisa_bunga, 0);
    EXPECT_DOUBLE_EQ(s.kali_bunga, 0);
    // All interest paid: no interest instalments to come.
    EXPECT_DOUBLE_EQ(loans::sisa_bunga_kartu(flat, 180000, 180000, 15000).kali_bunga, 0);
}

// The export's estimate departs from the loader's in two places. A flat loan owing less than one
// period's interest, 10,000 against 15,000, is asked for its whole balance as principal. A
// revolving loan in its last period is asked for what it owes, 4,000,000, not for its line. The
// number of days counts only for a revolving loan before its last period: 10,000,000 x 2 % x 15 /
// 30 = 100,000, with any interest already accrued added on top.
TEST(Angsuran, TaksiranEkspor) {
    struct Kasus {
        Pinjaman p;
        int hari;
        double pokok, bunga;
        const char* apa;
    } kasus[] = {
        {pinjaman(Metode::Flat, 1000000, 1.5, 12, 500000), 0, 83333.33, 15000, "flat"},
        {pinjaman(Metode::Flat, 1000000, 1.5, 12, 10000), 0, 10000, 0,
         "flat with less than one period's interest left: all principal"},
        {pinjaman(Metode::Flat, 1000000, 1.5, 12, 15000), 0, 83333.33, 15000, "exactly one period's interest"},
        {pinjaman(Metode::Efektif, 12000000, 1.5, 12, 6000000), 0, 1000000, 90000, "effective"},
        {pinjaman(Metode::Anuitas, 10000000, 1, 12, 10000000), 0, 788487.89, 100000, "annuity"},
        {pinjaman(Metode::TanpaBunga, 1200000, 0, 12, 300000), 0, 100000, 0, "no interest"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 10000000, 0, 6), 0, 10000000, 200000,
         "revolving fully drawn in its last period"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 4000000, 0, 6), 0, 4000000, 80000, "revolving, last period, 4,000,000"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 10000000, 0, 2), 15, 0, 100000,
         "revolving on the line: 200,000 a month for 15 days"},
        {pinjaman(Metode::RC, 10000000, 2, 6, 12000000, 0, 2, 5000), 30, 0, 245000,
         "revolving above the line: accrued 5,000 + 240,000"},
    };
    for (const auto& k : kasus) {
        const auto a = loans::taksiran_angsuran(k.p, k.hari);
        ASSERT_TRUE(a) << k.apa;
        EXPECT_NEAR(a->pokok, k.pokok, kSen) << k.apa;
        EXPECT_NEAR(a->bunga, k.bunga, kSen) << k.apa;
    }
    // Without a rate, a term or a known method the estimate has no value, the same conditions as
    // for the loader.
    EXPECT_FALSE(loans::taksiran_angsuran(pinjaman(Metode::Anuitas, 1000000, 0, 12, 1000000), 0));
    EXPECT_FALSE(loans::taksiran_angsuran(pinjaman(Metode::Efektif, 1000000, 1, 0, 1000000), 0));
    EXPECT_FALSE(loans::taksiran_angsuran(pinjaman(Metode::Lain, 1000000, 1, 12, 1000000), 0));
    EXPECT_FALSE(loans::taksiran_angsuran(pinjaman(Metode::RC, 10000000, 2, 6, 4000000, 0, 2, 1000), 15))
        << "revolving below its line before the last period";
}

// One row as "ke date pokok bunga angsuran sisa", amounts to the cent.
QString baris(const loans::BarisJadwal& b) {
    const auto sen = [](double x) { return QString::number(x, 'f', 2); };
    return QStringList({QString::number(b.ke), b.jatuh_tempo.toString(Qt::ISODate), sen(b.pokok), sen(b.bunga),
                        sen(b.angsuran), sen(b.sisa)})
        .join(' ');
}

// Reads the result without checking that it has a value, so it suits only loans that have a
// schedule; annuities are tested separately, straight on the returned optional.
QStringList jadwal(const Pinjaman& p, const QDate& d, bool bulanan = true) {
    QStringList out;
    const auto rows = loans::jadwal_angsuran(p, d, bulanan);
    for (const auto& b : *rows) out << baris(b);
    return out;
}

// The balance column is worked from the unrounded principal, not from the printed rows. In the
// weekly case 1,000 over 3 prints 333.33 three times, 999.99 in all, and still ends on 0.00.
TEST(Angsuran, JadwalFlatEfektifRcTanpaBunga) {
    const QDate d(2024, 1, 31);  // a month end: short months end on their last day
    // Due dates count from the start date, not from the previous row: after 29 February comes 31
    // March again, where stepping from row to row would stay on the 29th.
    EXPECT_EQ(jadwal(pinjaman(Metode::Flat, 600, 2, 6), d),
              QStringList({"1 2024-02-29 100.00 12.00 112.00 500.00", "2 2024-03-31 100.00 12.00 112.00 400.00",
                           "3 2024-04-30 100.00 12.00 112.00 300.00", "4 2024-05-31 100.00 12.00 112.00 200.00",
                           "5 2024-06-30 100.00 12.00 112.00 100.00", "6 2024-07-31 100.00 12.00 112.00 0.00"}));
    // Each 100 repaid lowers the next interest by 2 % of it, so it falls from 12 to 2. Being 2023,
    // February ends on the 28th.
    EXPECT_EQ(jadwal(pinjaman(Metode::Efektif, 600, 2, 6), QDate(2023, 1, 31)),
              QStringList({"1 2023-02-28 100.00 12.00 112.00 500.00", "2 2023-03-31 100.00 10.00 110.00 400.00",
                           "3 2023-04-30 100.00 8.00 108.00 300.00", "4 2023-05-31 100.00 6.00 106.00 200.00",
                           "5 2023-06-30 100.00 4.00 104.00 100.00", "6 2023-07-31 100.00 2.00 102.00 0.00"}));
    // A revolving loan pays interest alone and keeps its full balance until the last row, which
    // brings the whole 1,000,000.
    EXPECT_EQ(jadwal(pinjaman(Metode::RC, 1000000, 2, 3), QDate(2024, 3, 15)),
              QStringList({"1 2024-04-15 0.00 20000.00 20000.00 1000000.00",
                           "2 2024-05-15 0.00 20000.00 20000.00 1000000.00",
                           "3 2024-06-15 1000000.00 20000.00 1020000.00 0.00"}));
    // Weekly: 7, 14, 21 days on; a third of 1,000 is rounded to the cent per row.
    EXPECT_EQ(jadwal(pinjaman(Metode::TanpaBunga, 1000, 0, 3), QDate(2024, 12, 20), false),
              QStringList({"1 2024-12-27 333.33 0.00 333.33 666.67", "2 2025-01-03 333.33 0.00 333.33 333.33",
                           "3 2025-01-10 333.33 0.00 333.33 0.00"}));
    // With a single period the first row is also the last: all the principal plus one month's
    // interest.
    EXPECT_EQ(jadwal(pinjaman(Metode::Flat, 1000000, 1.5, 1), QDate(2024, 5, 10)),
              QStringList({"1 2024-06-10 1000000.00 15000.00 1015000.00 0.00"}));
    // A term of 0: no rows, for every method but the annuity.
    EXPECT_TRUE(jadwal(pinjaman(Metode::Flat, 600, 2, 0), d).isEmpty());
    EXPECT_TRUE(jadwal(pinjaman(Metode::RC, 600, 2, 0), d).isEmpty());
}

TEST(Angsuran, JadwalAnuitas) {
    // Reads the rows directly rather than as text, because the test depends on which columns are
    // rounded: interest and balance are held to the cent, payment and principal are not.
    const auto rows = *loans::jadwal_angsuran(pinjaman(Metode::Anuitas, 10000000, 1, 12), QDate(2024, 1, 15), true);
    ASSERT_EQ(rows.size(), 12u);
    // A = 100,000 / (1 - 1.01^-12) = 888,487.8868 every period, unrounded.
    for (const auto& b : rows) EXPECT_NEAR(b.angsuran, 888487.886783417, 1e-6);
    EXPECT_NEAR(rows[0].pokok, 788487.886783417, 1e-6);
    EXPECT_DOUBLE_EQ(rows[0].bunga, 100000);
    // 10,000,000 - 788,487.8868 = 9,211,512.1132, stored as 9,211,512.11.
    EXPECT_DOUBLE_EQ(rows[0].sisa, 9211512.11);
    // Period 2: 1 % of 9,211,512.1132 = 92,115.1211.
    EXPECT_DOUBLE_EQ(rows[1].bunga, 92115.12);
    // The principal comes from the unrounded interest: 888,487.886783 - 92,115.121132 =
    // 796,372.765651. Taking off the rounded 92,115.12 would give 796,372.766783, which the
    // tolerance of 1e-5 rejects.
    EXPECT_NEAR(rows[1].pokok, 796372.765651, 1e-5);
    EXPECT_EQ(rows[11].jatuh_tempo, QDate(2025, 1, 15));
    EXPECT_DOUBLE_EQ(rows[11].sisa, 0);
    double bunga = 0;
    for (const auto& b : rows) bunga += b.bunga;
    // Each of the twelve rows can be off by up to 0.005, so their sum may differ by 12 x 0.005 =
    // 0.06.
    EXPECT_NEAR(bunga, 661854.64, 0.06);  // the full interest, within twelve cent roundings
    // The schedule takes the rate as stored: 0.5 % of 10,000,000 in period 1.
    EXPECT_DOUBLE_EQ(
        (*loans::jadwal_angsuran(pinjaman(Metode::Anuitas, 10000000, 0.5, 12), QDate(2024, 1, 15), true))[0].bunga,
        50000);
    // Unlike the other methods, which return an empty list for a term of 0, an annuity has no
    // schedule at all without a rate or a term.
    EXPECT_FALSE(loans::jadwal_angsuran(pinjaman(Metode::Anuitas, 10000000, 0, 12), QDate(2024, 1, 15), true));
    EXPECT_FALSE(loans::jadwal_angsuran(pinjaman(Metode::Anuitas, 10000000, 1, 0), QDate(2024, 1, 15), true));
}

TEST(Angsuran, AngkaPerjanjianFlatBulanan) {
    // The interest in the result is one month's, 10,000,000 x 1.5 % = 150,000, not that of the
    // whole term.
    const auto a = *loans::angka_perjanjian(10000000, 1.5, 12, QDate(2024, 1, 31));
    EXPECT_DOUBLE_EQ(a.bunga, 150000);
    EXPECT_NEAR(a.perbulan, 833333.33, kSen);
    EXPECT_DOUBLE_EQ(a.angsuran, 983400);  // 983,333.33 raised to the hundred
    // Principal plus twelve months' unrounded interest, 10,000,000 + 1,800,000. Twelve of the
    // raised instalments would come to 11,800,800.
    EXPECT_DOUBLE_EQ(a.total, 11800000);
    // The payment day stays 31 although the first due date falls on 29 February; the last date, a
    // year after the start, is on the 31st again.
    EXPECT_EQ(a.tglbayar, 31);
    EXPECT_EQ(a.tglmulai, QDate(2024, 2, 29));
    EXPECT_EQ(a.tglakhir, QDate(2025, 1, 31));
    EXPECT_FALSE(loans::angka_perjanjian(10000000, 1.5, 0, QDate(2024, 1, 31)));
}

TEST(Angsuran, BungaPosting) {
    // Whole rupiah, halves to even.
    EXPECT_DOUBLE_EQ(loans::bunga_posting_flat(pinjaman(Metode::Flat, 1000100, 2.5, 12, 1000100), 0), 25002);
    // 1,000,100 x 1.5 % = 15,001.5 rises to the even 15,002, while the 25,002.5 of the case above
    // drops to 25,002.
    EXPECT_DOUBLE_EQ(loans::bunga_posting_flat(pinjaman(Metode::Flat, 1000100, 1.5, 12, 1000100), 0), 15002);
    // j = 180,000; none unless the balance is above pm and at least j.
    const double pm = 100000;
    // The balance of 180,000 equals j, which is enough; the next case, at 150,000, is above pm but
    // short of j and bears nothing.
    EXPECT_DOUBLE_EQ(loans::bunga_posting_flat(pinjaman(Metode::Flat, 12000000, 1.5, 12, 180000), pm), 180000);
    EXPECT_DOUBLE_EQ(loans::bunga_posting_flat(pinjaman(Metode::Flat, 12000000, 1.5, 12, 150000), pm), 0);
    // A balance equal to pm does not count as above it, so nothing is charged although j is
    // covered.
    EXPECT_DOUBLE_EQ(loans::bunga_posting_flat(pinjaman(Metode::Flat, 12000000, 1.5, 12, 180000), 180000), 0);
    // On the outstanding principal; none at or below pm.
    EXPECT_DOUBLE_EQ(loans::bunga_posting_menurun(pinjaman(Metode::Anuitas, 10000000, 1, 12, 10000000), 0), 100000);
    EXPECT_DOUBLE_EQ(loans::bunga_posting_menurun(pinjaman(Metode::Efektif, 12000000, 1.5, 12, 6000000), pm), 90000);
    // A principal of 500,000 x 1.5 % = 7,500: the interest follows what is still owed, not the
    // 12,000,000 lent.
    EXPECT_DOUBLE_EQ(loans::bunga_posting_menurun(pinjaman(Metode::Efektif, 12000000, 1.5, 12, 500000, 0), 0), 7500);
    EXPECT_DOUBLE_EQ(
        loans::bunga_posting_menurun(pinjaman(Metode::Efektif, 12000000, 1.5, 12, 6180000, 180000), 0), 90000);
    EXPECT_DOUBLE_EQ(loans::bunga_posting_menurun(pinjaman(Metode::Efektif, 12000000, 1.5, 12, pm), pm), 0);
}

// Posted principal is P / n until less than that is left. The rest excludes interest only if it
// was billed into the balance: 700,000 with 180,000 billed leaves 520,000, but with totalbunga at
// 0 or 1 the whole 700,000 is principal.
TEST(Angsuran, PokokPostingSisaDanAnuitas) {
    struct Kasus {
        double pinjaman, totalbunga, tbunga, pokok;
        const char* apa;
    } flat[] = {
        // 12,000,000 over 12: p = 1,000,000.
        {5180000, 180000, 180000, 1000000, "p while the balance allows"},
        {1180000, 180000, 180000, 1000000, "p equal to the rest keeps p"},
        {700000, 180000, 180000, 520000, "the rest, interest billed into the balance"},
        {700000, 0, 180000, 700000, "the whole balance when the interest is not billed"},
        {700000, 1, 180000, 700000, "totalbunga of exactly 1 counts as not billed"},
        {1000000, 0, 0, 1000000, "no interest: p"},
        {30000, 0, 0, 30000, "no interest: the rest"},
    };
    for (const auto& k : flat) {
        auto p = pinjaman(Metode::Flat, 12000000, 1.5, 12, k.pinjaman, k.totalbunga, 0, k.tbunga);
        EXPECT_DOUBLE_EQ(*loans::pokok_posting_sisa(p), k.pokok) << k.apa;
    }
    EXPECT_FALSE(loans::pokok_posting_sisa(pinjaman(Metode::Flat, 12000000, 1.5, 0, 1000000)));

    // The posting keeps the unrounded payment less interest, so the check is to 1e-6 rather than
    // to the cent.
    EXPECT_NEAR(*loans::pokok_posting_anuitas(pinjaman(Metode::Anuitas, 10000000, 1, 12, 10000000)), 788487.886783417,
                1e-6);
    // No cap at the end of the term: 888,487.89 less 1 % of 100,000.
    EXPECT_NEAR(*loans::pokok_posting_anuitas(pinjaman(Metode::Anuitas, 10000000, 1, 12, 100000)), 887487.886783417,
                1e-6);
    EXPECT_FALSE(loans::pokok_posting_anuitas(pinjaman(Metode::Anuitas, 10000000, 0, 12, 100000)));
}

TEST(Angsuran, SisaDanPenutupAngsuran) {
    // O: the balance, with interest paid but never billed (totalbunga below 0) added back.
    EXPECT_DOUBLE_EQ(loans::sisa_angsuran(pinjaman(Metode::Flat, 0, 0, 0, 400000, -180000)), 580000);
    // Billed interest is not taken out of the balance here; only a negative totalbunga changes O.
    EXPECT_DOUBLE_EQ(loans::sisa_angsuran(pinjaman(Metode::Flat, 0, 0, 0, 400000, 180000)), 400000);
    EXPECT_DOUBLE_EQ(loans::sisa_angsuran(pinjaman(Metode::Flat, 0, 0, 0, 400000, 0)), 400000);

    // Cases for deciding whether an instalment closes the loan, which needs O to be no more than
    // the rounded principal part. A part of 50,000.4 rounds to 50,000 and closes a balance of
    // 50,000; 50,000.5 also rounds to 50,000 and leaves a balance of 50,000.5 open. For a flat
    // loan interest due in tbunga prevents it, and so does a negative totalbunga that lifts O:
    // 90,000 + 20,000 = 110,000 against a part of 100,000.
    struct Kasus {
        Metode m;
        double P, waktu, sisa, totalbunga, tbunga, pokok;
        bool penutup;
        const char* apa;
    } kasus[] = {
        // Flat, 1,200,000 over 12: P / n = 100,000.
        {Metode::Flat, 1200000, 12, 80000, 0, 0, 80000, true, "owes less than P / n, no interest"},
        {Metode::Flat, 1200000, 12, 100000, 0, 0, 100000, true, "owes exactly P / n"},
        {Metode::Flat, 1200000, 12, 100001, 0, 0, 100000, false, "owes more"},
        {Metode::Flat, 1200000, 12, 80000, 0, 12000, 80000, false, "interest due"},
        {Metode::Flat, 1200000, 12, 90000, -20000, 0, 100000, false, "O 110,000 is above P / n"},
        // P / n = 100,000.5 rounds to 100,000: a balance of 100,000.4 is above it.
        {Metode::Flat, 1200006, 12, 100000.4, 0, 0, 100000, false, "P / n rounded half to even"},
        {Metode::Flat, 1200000, 0, 80000, 0, 0, 80000, false, "no term"},
        // Effective and annuity close on their own principal part, rounded.
        {Metode::Efektif, 1200000, 12, 50000, 0, 0, 50000.4, true, "owes its principal part"},
        {Metode::Efektif, 1200000, 12, 50000.5, 0, 0, 50000.5, false, "50,000.5 rounds to 50,000"},
        {Metode::Anuitas, 1200000, 12, 50000, 0, 0, 60000, true, "annuity part above O"},
        {Metode::Anuitas, 1200000, 12, 50000, -20000, 0, 60000, false, "O 70,000 above the part"},
        {Metode::TanpaBunga, 1200000, 12, 50000, 0, 0, 100000, false, "no interest: never"},
    };
    // The rate is 1 throughout, even in the rows described as having no interest; in the flat rows
    // it is tbunga that says whether interest is due.
    for (const auto& k : kasus)
        EXPECT_EQ(loans::penutup_angsuran(pinjaman(k.m, k.P, 1, k.waktu, k.sisa, k.totalbunga, 0, k.tbunga), k.pokok),
                  k.penutup)
            << k.apa;
}

}  // namespace
}  // namespace angsuran_test

