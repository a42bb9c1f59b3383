// The result account ('rl') with journal lines of its own (last year's
// result brought in, the year's result moved to a payable) on every
// statement: the balance sheets carry its own lines and the result and
// balance; the worksheets and the trial balances list its own lines beside
// the profit-and-loss accounts and agree account by account.
#include "core/clock.h"
#include "ledger/report/registry.h"
#include "reports/bagan_laporan.h"
#include "reports/mutasi_tahunan.h"
#include "reports/neraca.h"
#include "reports/neraca_lajur.h"
#include "reports/neraca_periode.h"
#include "support/fixture.h"

namespace hasil_rl_test {
namespace {

using namespace reports;
using ledger::report::Data;
using ledger::report::Parameter;

// The month's figures, worked by hand:
//   the result to the end of February: revenue 80,000 + 45,000 less
//   expenses 30,000 = 95,000; to the end of January 80,000 - 30,000 = 50,000;
//   'rl' 03.900 by its own lines to the end of February: credited 150,000
//   (J4) and debited 100,000 (J5), a netted credit of 50,000;
//   Kas 150,000 + 500,000 + 80,000 - 30,000 + 45,000 - 200,000 = 545,000.
class HasilRl : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01", "BUDI");
        static const char* const kAkun[][3] = {
            {"01.100", "AKTIVA", "Kas"},         {"01.200", "AKTIVA", "Piutang"},
            {"02.500", "HUTANG", "Utang SHU"},   {"03.100", "MODAL", "Modal"},
            {"03.800", "MODAL", "SHU Tahun Lalu"}, {"03.900", "MODAL", "SHU Berjalan"},
            {"04.100", "PENDAPATAN", "Jasa"},    {"06.100", "BIAYA", "Biaya Umum"}};
        test::Bagan bagan(conn());
        bagan.kosong();
        for (const auto& [kode, grup, nama] : kAkun) bagan.detail(kode, grup, 0, nama);
        bagan.laba("03.900");
        test::bagian_laporan(conn());
        // Each journal: its number, day, the account debited and the one credited.
        static const struct {
            const char* nomor;
            QDate tanggal;
            const char *debet, *kredit;
            double x;
        } kJurnal[] = {
            {"J0", {2023, 12, 31}, "01.100", "03.800", 150000},  // last year's result, held
            {"J1", {2024, 1, 10}, "01.100", "03.100", 500000},
            {"J2", {2024, 1, 15}, "01.100", "04.100", 80000},
            {"J3", {2024, 1, 20}, "06.100", "01.100", 30000},
            {"J4", {2024, 2, 5}, "03.800", "03.900", 150000},   // brought onto the result account
            {"J5", {2024, 2, 10}, "03.900", "02.500", 100000},  // the result moved to a payable
            {"J6", {2024, 2, 20}, "01.100", "04.100", 45000},
            {"J7", {2024, 2, 25}, "01.200", "01.100", 200000},
            {"J8", {2024, 3, 5}, "01.100", "04.100", 1000},     // after the month
        };
        for (const auto& j : kJurnal) test::jurnal_dua(conn(), j.nomor, j.tanggal, j.debet, j.kredit, j.x);
    }

    static Parameter bulan(const char* b) { return {{"bulan", b}, {"tahun", "2024"}}; }

    // account -> the named columns, in cents.
    static std::map<QString, std::vector<qint64>> sen(const Data& d, const QStringList& kolom) {
        std::map<QString, std::vector<qint64>> out;
        for (int r = 0; r < d.baris(); ++r) {
            std::vector<qint64>& v = out[d.nilai(r, d.indeks("perkiraan")).toString()];
            for (const QString& k : kolom) v.push_back(std::llround(d.nilai(r, d.indeks(k)).toDouble() * 100));
        }
        return out;
    }
    // The column sums, in cents.
    static std::vector<qint64> jumlah(const Data& d, const QStringList& kolom) {
        std::vector<qint64> out(size_t(kolom.size()));
        for (const auto& [akun, v] : sen(d, kolom))
            for (size_t i = 0; i < v.size(); ++i) out[i] += v[i];
        return out;
    }
    static const QStringList& dk() {
        static const QStringList k{"debet", "kredit"};
        return k;
    }
    static const QStringList& enam() {
        static const QStringList k{"debet3", "kredit3", "debet2", "kredit2", "debet", "kredit"};
        return k;
    }
};

// Assets: Kas 545,000 + Piutang 200,000 = 745,000. Liabilities and equity:
// the payable 100,000 + Modal 500,000 + last year's 150,000 - 150,000 + the
// result account's own netted credit 50,000 and the result 95,000 = 745,000.
// (Put in place of its own credit the result left the sheet 50,000 short.)
// The day's sheet of 12 February: Kas 700,000; the result 50,000 beside the
// same own lines, so 'rl' 100,000, and 100,000 + 500,000 + 100,000 = 700,000.
TEST_F(HasilRl, EveryBalanceSheetCarriesItsOwnLinesAndTheResult) {
    const struct {
        const char* nama;
        Data data;
        qint64 rl_kredit, total;
    } kasus[] = {
        {"DataReport6", data_DataReport6(conn(), bulan(" 2")), 14500000, 74500000},
        {"NeracaHarian", data_NeracaHarian(conn(), {{"tanggal", "12/02/2024"}}), 10000000, 70000000},
        {"grupneraca", data_grup(conn(), bulan(" 2"), false), 14500000, 74500000},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        EXPECT_EQ(sen(k.data, dk()).at("03.900"), (std::vector<qint64>{0, k.rl_kredit}));
        EXPECT_EQ(jumlah(k.data, dk()), (std::vector<qint64>{k.total, k.total}));
    }
    // Drawn, the balance sheet's two grand totals.
    const auto r = ledger::report::buat_laporan("DataReport6", conn(), bulan(" 2")).rekam();
    EXPECT_EQ(r.teks(0, "Function1"), "745.000,00");
    EXPECT_EQ(r.teks(0, "Function2"), "745.000,00");

    // Side by side, January (kredit) and February (debet) in the normal
    // sense: January's 'rl' has no line of its own, only the result 50,000;
    // its total Modal 500,000 + 150,000 + 50,000. February's 'rl' 50,000 +
    // 95,000 = 145,000, and its rows add up to the printed total: 100,000 +
    // 500,000 + 0 + 145,000 = 745,000.
    const NeracaKomparatif n = hitung_neraca_komparatif(conn(), {2024, 1, 31}, {2024, 2, 29});
    EXPECT_EQ(n.akun.akun_rl().kredit, 5000000);
    EXPECT_EQ(n.akun.akun_rl().debet, 14500000);
    EXPECT_EQ(n.total1, 70000000);
    EXPECT_EQ(n.total2, 74500000);
    qint64 baris2 = 0;
    for (const AkunLaporan& a : n.akun.akun)
        if (a.perkiraan.startsWith("02") || a.perkiraan.startsWith("03")) baris2 += a.debet;
    EXPECT_EQ(baris2, n.total2);

    // The budget comparison's actual: its own 50,000 and the result 95,000.
    EXPECT_EQ(sen(data_anggaran(conn(), bulan(" 2"), true), {"debet"}).at("03.900"), std::vector<qint64>{14500000});
}

// February's worksheet lists the result account by its own lines, as the
// trial balance does. Its movements: J4 150,000, J5 100,000, J6 45,000 and
// J7 200,000 on each side, 495,000 (without 'rl' 395,000 against 345,000).
// It opens on Kas 700,000 and Biaya 30,000 against Modal 500,000, last
// year's 150,000 and Jasa 80,000. Its closing: Kas 545,000, Piutang 200,000, Biaya 30,000 = 775,000 against
// the payable 100,000, Modal 500,000, 'rl' 50,000 and Jasa 125,000 = 775,000.
// 'rl' opens at 0: its closing credit 50,000 less its movement 150,000 -
// 100,000.
TEST_F(HasilRl, WorksheetAgreesWithTheTrialBalanceAccountByAccount) {
    const Data lajur = data_Report_NeracaLajur(conn(), bulan(" 2"));
    const auto w = sen(lajur, enam());
    EXPECT_EQ(w.at("03.900"), (std::vector<qint64>{0, 0, 10000000, 15000000, 0, 5000000}));
    EXPECT_EQ(jumlah(lajur, enam()), (std::vector<qint64>{73000000, 73000000, 49500000, 49500000, 77500000, 77500000}));
    // Listed among its own section.
    for (int r = 0; r < lajur.baris(); ++r) {
        if (lajur.nilai(r, lajur.indeks("perkiraan")) != "03.900") continue;
        EXPECT_EQ(lajur.nilai(r, lajur.indeks("kode2")), "1");
    }

    // The trial balance to the end of February: every account the
    // worksheet lists and no other, each closing on the same balance, and
    // each month's movement the difference of the two months' totals.
    const QStringList tb_kolom{"debet", "kredit"};
    const auto feb = sen(data_DataReport21(conn(), bulan(" 2")), tb_kolom);
    const auto jan = sen(data_DataReport21(conn(), bulan(" 1")), tb_kolom);
    ASSERT_EQ(feb.size(), w.size());
    for (const auto& [akun, t] : feb) {
        SCOPED_TRACE(akun.toStdString());
        ASSERT_EQ(w.count(akun), 1u);
        const std::vector<qint64>& b = w.at(akun);
        EXPECT_EQ(b[4] - b[5], t[0] - t[1]);
        const std::vector<qint64> sebelum = jan.count(akun) ? jan.at(akun) : std::vector<qint64>{0, 0};
        EXPECT_EQ(b[2], t[0] - sebelum[0]);
        EXPECT_EQ(b[3], t[1] - sebelum[1]);
    }
    // The trial balance by group lists it the same way and balances:
    // the closing debits 775,000 against the credits 775,000.
    const Data grup = data_grup(conn(), bulan(" 2"), true);
    EXPECT_EQ(sen(grup, dk()).at("03.900"), (std::vector<qint64>{0, 5000000}));
    EXPECT_EQ(jumlah(grup, dk()), (std::vector<qint64>{77500000, 77500000}));

    // In the current month the closing is the running totals, which carry
    // the result on 'rl': its own lines are taken instead, and March's
    // 1,000 counts on Kas and Jasa as on the trial balance.
    core::set_jam(QDateTime(QDate(2024, 2, 20), QTime(9, 0)));
    const auto kini = sen(data_Report_NeracaLajur(conn(), bulan(" 2")), enam());
    EXPECT_EQ(kini.at("03.900"), (std::vector<qint64>{0, 0, 10000000, 15000000, 0, 5000000}));
    EXPECT_EQ(kini.at("01.100")[4], 54600000);
    const auto tb_kini = sen(data_DataReport21(conn(), bulan(" 2")), tb_kolom);
    ASSERT_EQ(tb_kini.size(), kini.size());
    for (const auto& [akun, t] : tb_kini) EXPECT_EQ(kini.at(akun)[4] - kini.at(akun)[5], t[0] - t[1]) << akun.toStdString();
}

// The year 2024. The changes in position list every account, 'rl' by its
// own lines as the monthly worksheet does. The changes in equity list no
// profit-and-loss account and carry the result on 'rl' beside its own
// lines: its closing credit 50,000 + all years' result 96,000 (March's 1,000
// in), its credit movement 150,000 + the year's result 96,000, so it opens
// at 146,000 - (246,000 - 100,000) = 0, as it had no line before 2024.
TEST_F(HasilRl, AnnualStatementsCarryTheOwnLinesByTheSameRule) {
    const auto tahunan = [&](Tahunan t) {
        return sen(data_mutasi_tahunan(hitung_mutasi_tahunan(conn(), {5, 2024}, core::hari_ini(), t), t), enam());
    };
    EXPECT_EQ(tahunan(Tahunan::Posisi).at("03.900"), (std::vector<qint64>{0, 0, 10000000, 15000000, 0, 5000000}));
    EXPECT_EQ(tahunan(Tahunan::Modal).at("03.900"), (std::vector<qint64>{0, 0, 10000000, 24600000, 0, 14600000}));
}

}  // namespace
}  // namespace hasil_rl_test
