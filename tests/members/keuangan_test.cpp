// The member financial summary: the instalment of one loan under both rules,
// which loans and accounts each run counts, `kewajiban`, a failure midway, and
// the one-member update.
#include "core/error.h"
#include "db/connection.h"
#include "members/keuangan.h"
#include "support/anggota.h"
#include "support/fixture.h"

#include <QVariantMap>
#include <cmath>
#include <stdexcept>

namespace keuangan_test {
namespace {

using members::angsuran_satu_pinjaman;
using members::PinjamanHitung;
using members::Varian;

// The day to which the interest of a revolving loan is counted. It is passed in, so the expected
// amounts do not depend on the clock.
const QDate kHariIni(2024, 3, 15);

// Sets the five values that all cases need; the remaining fields keep the defaults of
// PinjamanHitung unless a case changes them. `bunga` is a percentage per period, so 1.5 on
// 1,200,000 gives 18,000.
PinjamanHitung pinjaman(const char* kode, double BK, double n, double bunga, double P) {
    PinjamanHitung p;
    p.keterangan = QString::fromLatin1(kode);
    p.batas_kredit = BK;
    p.waktu = n;
    p.bunga = bunga;
    p.pinjaman = P;
    return p;
}

TEST(AngsuranSatuPinjaman, EveryMethodUnderBothRules) {
    const auto flat = [](double P) { return pinjaman("f", 1200000, 12, 1.5, P); };  // BK/n 100,000; r*BK 18,000
    // Takes its argument by value, so marking the copy as a goods loan leaves the loan it was made
    // from alone.
    const auto barang = [](PinjamanHitung p) {
        p.barang = true;
        return p;
    };
    // Lets a table row alter a field or two of a loan within one expression: it changes a copy and
    // returns it. An empty lambda leaves the loan as it is.
    const auto dengan = [](PinjamanHitung p, auto ubah) {
        ubah(p);
        return p;
    };
    // Revolving: BK 5,000,000 at 2 %, term 12, at instalment 3.
    const auto rc = [&](double P, QDate tanggal, double tbunga = 0, double ke = 3) {
        // Interest runs on P by days over 30. At P 5,000,000 and 2 % a month costs 100,000, so 15
        // days give 50,000 and 10 days 33,333.33. At P 6,000,000, 15 days give 60,000, and
        // `tbunga` of 7,500 brings it to 67,500. When `ke` reaches the term of 12, all of P falls
        // due: 4,000,000 + 80,000.
        return dengan(pinjaman("rc", 5000000, 12, 2, P), [&](PinjamanHitung& p) {
            p.tanggal = tanggal;
            p.tbunga = tbunga;
            p.ke = ke;
        });
    };
    // Counted back from kHariIni; 2024 is a leap year, so 29 February to 15 March is 15 days.
    const QDate lima_belas_hari(2024, 2, 29), sepuluh_hari(2024, 3, 5);
    // S stands for the rule of the run over all members, A for that of the one-member update; many
    // loans appear under both because the results differ.
    const Varian S = Varian::SemuaAnggota, A = Varian::SatuAnggota;

    // The flat cases sit on both sides of each limit. Under S the full 118,000 is due down to P =
    // 18,000, and below that just P. Under A a money loan is capped at P. A goods loan is capped
    // only when BK/n exceeds P + r*BK: 20,000 + 18,000 is below 100,000, so P is due, while 90,000
    // + 18,000 is above it and the full 118,000 stays.
    const struct {
        const char* kasus;
        // For the effective method the interest base is P less the interest already billed:
        // 100,000 + 2 % of 600,000 is 112,000, and with `totalbunga` 50,000 it is 100,000 + 2 % of
        // 550,000, or 111,000.
        PinjamanHitung p;
        Varian v;
        // Rounding goes up to the next hundred, as 10,050 to 10,100 shows, and takes effect under
        // S alone: the one-member case with this flag set still expects 10,050.
        bool bulat;
        // Loans that cannot be evaluated, with no term or an annuity at rate 0, are expected to
        // give exactly 0, so a division by zero must not reach the result.
        double harap;
    } cases[] = {
        {"flat, owing more than a period's interest", flat(500000), S, false, 118000},
        {"flat, owing exactly a period's interest", flat(18000), S, false, 118000},
        {"flat, owing less: the rest", flat(10000), S, false, 10000},
        {"flat, the rest raised to the hundred", flat(10050), S, true, 10100},
        {"flat, one member: the full instalment", flat(500000), A, false, 118000},
        {"flat, one member, money loan capped at what is owed", flat(20000), A, false, 20000},
        {"flat, one member, goods loan: a period's principal above P + r*BK", barang(flat(20000)), A, false, 20000},
        {"flat, one member, goods loan below the goods cap keeps the instalment", barang(flat(90000)), A, false, 118000},
        {"flat, one member, money loan owing 90,000", flat(90000), A, false, 90000},
        {"flat, one member, never rounded", flat(10050), A, true, 10050},
        {"effective on the principal owed", dengan(pinjaman("mn", 1200000, 12, 2, 600000), [](auto&) {}), S, false,
         112000},
        {"effective, billed interest left out",
         dengan(pinjaman("mn", 1200000, 12, 2, 600000), [](PinjamanHitung& p) { p.totalbunga = 50000; }), A, false,
         111000},
        {"effective, rounded: 109,625 to 109,700",
         dengan(pinjaman("mn", 1200000, 12, 1.75, 550000), [](auto&) {}), S, true, 109700},
        {"annuity", pinjaman("an", 10000000, 12, 2, 10000000), S, false, 945595.97},
        {"annuity, rounded", pinjaman("an", 10000000, 12, 2, 10000000), S, true, 945600},
        {"annuity, one member", pinjaman("an", 10000000, 12, 2, 10000000), A, false, 945595.97},
        {"annuity at rate 0 cannot be evaluated", pinjaman("an", 1200000, 12, 0, 600000), S, false, 0},
        {"revolving at the plafond: 15 days of interest", rc(5000000, lima_belas_hari), S, false, 50000},
        {"revolving above the plafond: accrued interest on top", rc(6000000, lima_belas_hari, 7500), S, false, 67500},
        {"revolving below the plafond: nothing", rc(4000000, lima_belas_hari, 7500), S, false, 0},
        {"revolving at the last instalment: all with a period's interest", rc(4000000, lima_belas_hari, 0, 12), S,
         false, 4080000},
        {"revolving at the last instalment, one member: capped at P", rc(4000000, lima_belas_hari, 0, 12), A, false,
         4000000},
        {"revolving, 10 days: 33,333.33", rc(5000000, sepuluh_hari), S, false, 33333.33},
        {"revolving, 10 days rounded", rc(5000000, sepuluh_hari), S, true, 33400},
        {"revolving without a date", rc(5000000, QDate()), S, false, 0},
        {"no interest", pinjaman("st", 1200000, 12, 0, 600000), S, false, 100000},
        {"no interest, one member, capped", pinjaman("st", 1200000, 12, 0, 50000), A, false, 50000},
        {"unknown code in the register run", pinjaman("x", 1200000, 12, 1.5, 600000), S, true, 0},
        {"unknown code, one member: a period's principal", pinjaman("x", 1200000, 12, 1.5, 600000), A, false, 100000},
        {"no term cannot be evaluated", pinjaman("f", 1200000, 0, 1.5, 500000), S, false, 0},
        {"no term, effective", pinjaman("mn", 1200000, 0, 1.5, 500000), A, false, 0},
        {"no term, goods loan, one member", barang(pinjaman("st", 1200000, 0, 0, 500000)), A, false, 0},
        {"method code in capitals", pinjaman("ST", 1200000, 12, 0, 600000), S, false, 100000},
    };
    for (const auto& c : cases) {
        const double a = angsuran_satu_pinjaman(c.p, c.v, c.bulat, kHariIni);
        // Half a cent of tolerance, since amounts such as 945,595.97 are written here to two
        // decimals. An infinite or NaN result fails the comparison.
        EXPECT_NEAR(a, c.harap, 0.005) << c.kasus;
    }
}

// Rows written straight to the tables, one map of columns each.
void sisip(db::Connection& conn, const QString& tabel, const QVariantMap& kolom) {
    // Names, placeholders and values are collected in one pass and so stay in step, whatever order
    // the map yields. Values are bound, but table and column names go into the statement as they
    // are and must be plain identifiers.
    QStringList nama, tanda;
    QVariantList nilai;
    for (auto it = kolom.begin(); it != kolom.end(); ++it) {
        nama << it.key();
        tanda << QStringLiteral("?");
        nilai << it.value();
    }
    conn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabel, nama.join(','), tanda.join(',')), nilai);
}

// The members and accounts are chosen so that each rule of a run decides over at least one row.
// The amounts differ enough that a row wrongly counted shows in the sums, and the tests compare
// the stored columns with totals worked out by hand from SetUp.
class KeuanganTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Accounts are matched to this row by product name; its 50,000 becomes the member's
        // `setwajib`.
        sisip(conn(), "produk", {{"kode", "SW"}, {"nama", "WAJIB"}, {"jenis", "w"}, {"bunga", 50000}});

        // A-01, active: one counted money loan and one counted mandatory account
        // under the payroll date 15/03/2024, the rest counted only by "Semua",
        // by the one-member update, or nowhere.
        test::Anggota(conn(), "A-01").set("potlain", 10000).set("potlain2", 0).set("potlain3", 0).simpan();
        // Owed is 500,000 less the 20,000 of billed interest, so 480,000. The instalment is
        // 100,000 + 1.5 % of 1,200,000, so 118,000.
        pinjam("L1", "A-01", {{"keterangan", "f"}, {"kode_sales", "001"}, {"batas_kredit", 1200000}, {"waktu", 12},
                              {"bunga", 1.5}, {"pinjaman", 500000}, {"totalbunga", 20000}, {"shu", 1000},
                              {"totalangsur", 30000}, {"payroll", "2024-03-01"}});
        // The officer code TOKO makes this a goods loan, which goes to PinjBarang and `angsbrg`:
        // 600,000 / 12 = 50,000. Its payroll date is five days after the run's.
        pinjam("L2", "A-01", {{"keterangan", "st"}, {"kode_sales", "TOKO"}, {"batas_kredit", 600000}, {"waktu", 12},
                              {"pinjaman", 300000}, {"shu", 500}, {"totalangsur", 5000}, {"payroll", "2024-03-20"}});
        // `status6` "n" keeps this loan out of the register run even with "Semua", though its date
        // has passed. The one-member update does count it: 100,000 + 2 % of 600,000 = 112,000.
        pinjam("L3", "A-01", {{"keterangan", "mn"}, {"kode_sales", "001"}, {"batas_kredit", 1200000}, {"waktu", 12},
                              {"bunga", 2}, {"pinjaman", 600000}, {"status6", "n"}, {"payroll", "2024-01-01"}});
        // Nothing is owed, so the loan must not count; its 777 would give it away in `shupin`.
        pinjam("L4", "A-01", {{"keterangan", "f"}, {"batas_kredit", 1200000}, {"waktu", 12}, {"bunga", 1.5},
                              {"pinjaman", 0}, {"shu", 777}, {"payroll", "2024-01-01"}});
        // The empty payroll date keeps this loan out of a run by date, while "Semua" takes it with
        // 240,000 / 12 = 20,000.
        pinjam("L5", "A-01", {{"keterangan", "st"}, {"kode_sales", "002"}, {"batas_kredit", 240000}, {"waktu", 12},
                              {"pinjaman", 100000}, {"payroll", ""}});
        // `status3` "y" marks a routine deposit, here 25,000 a month, which goes to `simpLain`.
        simpan("S1", "A-01", {{"jenis", "t"}, {"tabungan", 250000}, {"status3", "y"}, {"nilaiproduk", 25000},
                              {"payroll", "2024-02-01"}});
        simpan("S2", "A-01", {{"jenis", "w"}, {"produk", "WAJIB"}, {"tabungan", 1100000}, {"batas_kredit", 100000},
                              {"payroll", "2024-02-01"}});
        // No product has this name, so the account adds nothing to `setwajib`; its balance still
        // counts, 50,000 to SimPokok and 250,000 to simWajib.
        simpan("S3", "A-01", {{"jenis", "w"}, {"produk", "HILANG"}, {"tabungan", 300000}, {"batas_kredit", 50000},
                              {"payroll", "2024-02-01"}});
        // Inactive, so the 99 must not reach `simpLain`, while the 5,000,000 does count towards
        // Simpanan.
        simpan("S4", "A-01", {{"jenis", "d"}, {"tabungan", 5000000}, {"status2", "ta"}, {"status3", "y"},
                              {"nilaiproduk", 99}, {"payroll", "2024-02-01"}});
        // `status2` "pa" does not stop the deposit as "ta" does: its 15,000 counts under "Semua"
        // and in the one-member update. By date it is left out, since it starts on 01/04/2024.
        simpan("S5", "A-01", {{"jenis", "t"}, {"tabungan", 0}, {"status2", "pa"}, {"status3", "y"},
                              {"nilaiproduk", 15000}, {"payroll", "2024-04-01"}});

        // A-02, inactive: its loan columns stay, its savings and `kewajiban` are recomputed.
        test::Anggota(conn(), "A-02").status2("ta").set("potlain", 0).set("potlain2", 2000).set("potlain3", 3000)
            .set("angspinj", 70000).set("angsbrg", 5000).set("pinjaman", 123).set("PinjBarang", 999)
            .set("totpin", 1122).set("shupin", 4).set("totalangsur", 8).simpan();
        // Would give 500,000 owed and 118,000 due, figures that differ from the stored 123 and
        // 70,000. Either result therefore shows whether the loan columns were recomputed.
        pinjam("L6", "A-02", {{"keterangan", "f"}, {"batas_kredit", 1200000}, {"waktu", 12}, {"bunga", 1.5},
                              {"pinjaman", 500000}, {"payroll", "2024-01-01"}});
        // The product name is in lower case and must still match WAJIB.
        simpan("S6", "A-02", {{"jenis", "w"}, {"produk", "wajib"}, {"tabungan", 200000}, {"batas_kredit", 50000},
                              {"payroll", "2024-01-01"}});

        // A-03, active, nothing at all but old figures.
        test::Anggota(conn(), "A-03").set("potlain", 0).set("potlain2", 0).set("potlain3", 0).set("angspinj", 5)
            .set("Simpanan", 6).set("simpLain", 7).set("kewajiban", 8).simpan();

        // A-04, active: a revolving loan 10 days after its last movement (33,333.33).
        test::Anggota(conn(), "A-04").set("potlain", 0).set("potlain2", 0).set("potlain3", 0).simpan();
        // The payroll date equals the date of the run, so this row also fixes the limit as
        // inclusive. Member number and officer code are in lower case to check that both are
        // matched without regard to case.
        pinjam("L7", "a-04", {{"keterangan", "rc"}, {"kode_sales", "toko"}, {"batas_kredit", 5000000}, {"waktu", 12},
                              {"bunga", 2}, {"ke", 3}, {"pinjaman", 5000000}, {"tanggal", "2024-03-05"},
                              {"payroll", "2024-03-15"}});
    }

    // Stores a loan, with the member number in `kota`. A loan is on the payroll unless the caller
    // gives `status6`; `status2` is always "a", replacing any value passed in.
    void pinjam(const QString& kode, const QString& NoAng, QVariantMap kolom) {
        kolom.insert("kode", kode);
        kolom.insert("kota", NoAng);
        if (!kolom.contains("status6")) kolom.insert("status6", "y");
        kolom.insert("status2", "a");
        sisip(conn(), "pelanggan", kolom);
    }
    // Stores an account, with the member number in `fax`. It is active and without a routine
    // deposit unless the caller says otherwise; `status6` is always "y".
    void simpan(const QString& kode, const QString& NoAng, QVariantMap kolom) {
        kolom.insert("kode", kode);
        kolom.insert("fax", NoAng);
        if (!kolom.contains("status2")) kolom.insert("status2", "a");
        if (!kolom.contains("status3")) kolom.insert("status3", "n");
        kolom.insert("status6", "y");
        sisip(conn(), "pemasok", kolom);
    }

    // Serves as both the column list of the query and the keys of the result, so the two cannot
    // drift apart. A column that cek() is to compare must be listed here, or its lookup throws.
    static inline const QStringList kKolom = {"PinjBarang", "angsbrg", "pinjaman", "angspinj", "totpin",
                                              "shupin",     "totalangsur", "setwajib", "simpLain", "kewajiban",
                                              "Simpanan",   "SimPokok", "simWajib", "totsimp"};
    // Keeps the raw variants, so NULL stays distinct from 0 and two snapshots can be compared as a
    // whole. The number is bound, which lets B'01 through.
    std::map<QString, QVariant> baris(const QString& NoAng) {
        std::map<QString, QVariant> out;
        auto q = conn().query("SELECT " + kKolom.join(',') + " FROM anggota WHERE NoAng = ?", {NoAng});
        EXPECT_TRUE(q.next()) << NoAng.toStdString();
        for (int i = 0; i < kKolom.size(); ++i) out[kKolom[i]] = q.value(i);
        return out;
    }
    // Compares just the columns named in `harap`; the others go unchecked.
    void cek(const QString& NoAng, const std::map<QString, double>& harap, const std::string& kasus) {
        const auto b = baris(NoAng);
        for (const auto& [k, v] : harap) {
            // NULL would convert to 0 and pass where 0 is expected, so a column that was never
            // written has to fail here first.
            ASSERT_FALSE(b.at(k).isNull()) << kasus << ": " << NoAng.toStdString() << " " << k.toStdString();
            // The tolerance is below a cent on purpose of amounts such as 33,333.33: an unrounded
            // 33,333.3333 in the column would be off by 0.0033 and fail.
            EXPECT_NEAR(b.at(k).toDouble(), v, 0.001) << kasus << ": " << NoAng.toStdString() << " " << k.toStdString();
        }
    }
    // The date is fixed at 15/03/2024, the day the payroll dates in SetUp are arranged around;
    // with `semua` set, later and empty dates count as well.
    static members::OpsiUpdate opsi(bool semua, bool bulat = false) { return {semua, QDate(2024, 3, 15), bulat}; }
};

TEST_F(KeuanganTest, TheRegisterRunCountsByPayrollDateAndStatus) {
    // First run, by payroll date and without rounding.
    members::update_keuangan_anggota(conn(), opsi(false));
    // L1 alone: 480,000 owed (500,000 less 20,000 billed interest), 118,000 due.
    // L2 after the date, L3 off the payroll, L4 paid off, L5 without a payroll date.
    cek("A-01",
        {{"PinjBarang", 0}, {"angsbrg", 0}, {"pinjaman", 480000}, {"angspinj", 118000}, {"totpin", 480000},
         {"shupin", 1000}, {"totalangsur", 30000},
         // S2's product; S3 names none. S1's routine deposit; S5's is after the date; S4 is inactive.
         {"setwajib", 50000}, {"simpLain", 25000},
         // 50,000 + 118,000 + 0 + 10,000 + 0 + 0 + 25,000
         {"kewajiban", 203000},
         // Balances count every account: S1 + S4; S2 + S3.
         {"Simpanan", 5250000}, {"SimPokok", 150000}, {"simWajib", 1250000}, {"totsimp", 6650000}},
        "payroll date");
    // The loan columns must keep their odd stored values although L6 is owed, while the savings
    // columns are computed afresh from S6.
    cek("A-02",
        {{"PinjBarang", 999}, {"angsbrg", 5000}, {"pinjaman", 123}, {"angspinj", 70000}, {"totpin", 1122},
         {"shupin", 4}, {"totalangsur", 8}, {"setwajib", 50000}, {"simpLain", 0},
         // 50,000 + the stored 70,000 and 5,000 + 2,000 + 3,000
         {"kewajiban", 130000}, {"Simpanan", 0}, {"SimPokok", 50000}, {"simWajib", 150000}, {"totsimp", 200000}},
        "inactive member");
    // The old 5, 6, 7 and 8 have to be overwritten with 0; a run that wrote just the members with
    // loans or accounts would leave them.
    cek("A-03",
        {{"PinjBarang", 0}, {"angsbrg", 0}, {"pinjaman", 0}, {"angspinj", 0}, {"totpin", 0}, {"shupin", 0},
         {"totalangsur", 0}, {"setwajib", 0}, {"simpLain", 0}, {"kewajiban", 0}, {"Simpanan", 0}, {"SimPokok", 0},
         {"simWajib", 0}, {"totsimp", 0}},
        "nothing");
    // A goods loan by its lower-case officer code and member number.
    cek("A-04", {{"PinjBarang", 5000000}, {"angsbrg", 33333.33}, {"angspinj", 0}, {"kewajiban", 33333.33}},
        "revolving");

    // Runs over the results of the first run, so it also shows that sums are replaced and not
    // added to: `pinjaman` becomes 480,000 + 100,000 = 580,000. L3 is still left out.
    members::update_keuangan_anggota(conn(), opsi(true, true));
    // With "Semua": L2 (goods, 50,000 due) and L5 (20,000 due) come in, and S5's 15,000.
    cek("A-01",
        {{"PinjBarang", 300000}, {"angsbrg", 50000}, {"pinjaman", 580000}, {"angspinj", 138000}, {"totpin", 880000},
         {"shupin", 1500}, {"totalangsur", 35000}, {"setwajib", 50000}, {"simpLain", 40000},
         // 50,000 + 138,000 + 50,000 + 10,000 + 40,000
         {"kewajiban", 288000}, {"totsimp", 6650000}},
        "Semua, rounded");
    // 33,333.33 goes up to 33,400, not to the nearer 33,300.
    cek("A-04", {{"angsbrg", 33400}, {"kewajiban", 33400}}, "rounded to the hundred");
}

// S7 holds 300,000 and stores a routine deposit of -50,000 (put there before
// the account form refused it): it bills nothing, and the member's routine
// deposits stay S1's 25,000 and S5's 15,000, the monthly deduction 400,000 as
// without it; its balance counts as every balance does.
TEST_F(KeuanganTest, ARoutineDepositStoredBelowZeroLowersNoDeduction) {
    simpan("S7", "A-01", {{"jenis", "t"}, {"tabungan", 300000}, {"status3", "y"}, {"nilaiproduk", -50000},
                          {"payroll", "2024-02-01"}});
    members::update_keuangan_satu_anggota(conn(), "A-01");
    // Were the -50,000 counted, `simpLain` would be -10,000 and `kewajiban` 350,000. Simpanan
    // rises by the full balance, 5,250,000 + 300,000.
    cek("A-01", {{"simpLain", 40000}, {"kewajiban", 400000}, {"Simpanan", 5550000}}, "a deposit below zero");
}

TEST_F(KeuanganTest, TheOneMemberUpdateCountsEveryLoanOwedAndLeavesTotalangsur) {
    // A marker value: had the update written the column, the 30,000 of L1 and 5,000 of L2 would
    // show as 35,000.
    conn().execute("UPDATE anggota SET totalangsur = 77 WHERE NoAng = 'A-01'");
    // `pinjaman` is the money owed on L1, L3 and L5: 480,000 + 600,000 + 100,000 = 1,180,000. The
    // goods loan L2 adds its 300,000 in `totpin`.
    members::update_keuangan_satu_anggota(conn(), "A-01");
    // L1 118,000, L2 50,000 (goods), L3 112,000, L5 20,000; L4 is paid off.
    cek("A-01",
        {{"PinjBarang", 300000}, {"angsbrg", 50000}, {"pinjaman", 1180000}, {"angspinj", 250000}, {"totpin", 1480000},
         {"shupin", 1500}, {"totalangsur", 77}, {"setwajib", 50000}, {"simpLain", 40000},
         // 50,000 + 250,000 + 50,000 + 10,000 + 40,000
         {"kewajiban", 400000}, {"Simpanan", 5250000}, {"SimPokok", 150000}, {"simWajib", 1250000},
         {"totsimp", 6650000}},
        "one member");
    cek("A-03", {{"angspinj", 5}, {"Simpanan", 6}, {"simpLain", 7}, {"kewajiban", 8}}, "another member untouched");

    // An inactive member is taken too: its loan columns are recomputed.
    members::update_keuangan_satu_anggota(conn(), "a-02");
    cek("A-02", {{"pinjaman", 500000}, {"angspinj", 118000}, {"PinjBarang", 0}, {"angsbrg", 0}, {"totalangsur", 8},
                 {"kewajiban", 50000 + 118000 + 2000 + 3000}},
        "inactive, one member");

    // A number with a quote is plain text.
    test::Anggota(conn(), "B'01").set("potlain", 0).set("potlain2", 0).set("potlain3", 0).simpan();
    // Has neither an officer code nor a payroll date, and must still count as a money loan:
    // 120,000 / 12 = 10,000.
    pinjam("L8", "B'01", {{"keterangan", "st"}, {"batas_kredit", 120000}, {"waktu", 12}, {"pinjaman", 60000}});
    members::update_keuangan_satu_anggota(conn(), "B'01");
    cek("B'01", {{"angspinj", 10000}, {"pinjaman", 60000}, {"kewajiban", 10000}}, "quoted number");
}

TEST_F(KeuanganTest, AnUnknownMemberIsRefusedWithNothingWritten) {
    const auto sebelum = baris("A-03");
    // The last number would match every member if it were pasted into the statement; bound as a
    // value, it matches none.
    for (const char* nomor : {"", "X-9", "A-03' OR '1'='1"}) {
        try {
            members::update_keuangan_satu_anggota(conn(), QString::fromLatin1(nomor));
            // Not fatal, so the remaining numbers are still tried after one goes through without a
            // refusal.
            ADD_FAILURE() << "no refusal for '" << nomor << "'";
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), " Anggota dengan Nomor tersebut belum ada !");
            EXPECT_EQ(e.title(), "");
        }
    }
    // A-03 starts with old figures that any recomputation would turn to 0, so an unwanted write to
    // it would show here.
    EXPECT_EQ(baris("A-03"), sebelum);
}

TEST_F(KeuanganTest, AFailureMidwayLeavesEveryMemberAsItWas) {
    // The first run stores known figures; the failing run below uses "Semua" and rounding, which
    // would change them, for instance `angsbrg` of A-04 from 33,333.33 to 33,400.
    members::update_keuangan_anggota(conn(), opsi(false));
    std::map<QString, std::map<QString, QVariant>> sebelum;
    for (const char* n : {"A-01", "A-02", "A-03", "A-04"}) sebelum[n] = baris(n);

    // Something breaks after the first members are written.
    QStringList ditulis;
    const members::Kemajuan gagal = [&](const QString& tahap, int langkah, int, const QString& NoAng) {
        // The savings pass comes after those for loans and mandatory accounts, so by the time of
        // the throw their work is done and has to be undone as well.
        if (tahap != members::kTahapSimpanan) return;
        // Noted before the throw, so the list ends with A-03, the member at which the run breaks
        // off.
        ditulis << NoAng;
        if (langkah == 3) throw std::runtime_error("disk full");
    };
    EXPECT_THROW(members::update_keuangan_anggota(conn(), opsi(true, true), gagal), std::runtime_error);
    EXPECT_EQ(ditulis, QStringList({"A-01", "A-02", "A-03"}));
    // Compares all the columns of kKolom, NULLs included, for the members written before the
    // failure and for A-04 after it.
    for (const auto& [n, b] : sebelum) EXPECT_EQ(baris(n), b) << n.toStdString();
    // The failed run must also have closed its transaction; otherwise later writes on this
    // connection would be part of it.
    EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_F(KeuanganTest, ProgressNamesEachPassAndEveryMember) {
    QStringList tahap, nomor;
    // Starting at -1 tells a run that never reports progress from one that ends at 0.
    int terakhir = -1, jumlah_akhir = -1;
    members::update_keuangan_anggota(conn(), opsi(false), [&](const QString& t, int langkah, int jumlah, const QString& n) {
        // A name is added only when it differs from the last one, so the list holds the passes in
        // order, and a return to an earlier pass would show as an extra entry.
        if (tahap.isEmpty() || tahap.last() != t) tahap << t;
        if (!n.isEmpty()) nomor << n;
        terakhir = langkah;
        jumlah_akhir = jumlah;
    });
    EXPECT_EQ(tahap, QStringList({members::kTahapPinjaman, members::kTahapWajib, members::kTahapSimpanan,
                                  members::kTahapSelesai}));
    // Each member is named once in the whole run, so the reports of the other passes come with an
    // empty number.
    EXPECT_EQ(nomor, QStringList({"A-01", "A-02", "A-03", "A-04"}));
    // The last report must stand at 4 of 4, the full count of members, so a progress bar fed from
    // it ends filled.
    EXPECT_EQ(terakhir, 4);
    EXPECT_EQ(jumlah_akhir, 4);
}

}  // namespace
}  // namespace keuangan_test
