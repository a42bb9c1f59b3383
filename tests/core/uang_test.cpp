// Money rounded to the cent or the rupiah, everywhere it is rounded: a rule
// whose decimal working gives an exact half goes the way the rule says, also
// when the figure's binary double lies a hair below or above the half. Each
// row is worked by hand from its rule; the figure is computed as the program
// computes it.
#include "core/format.h"
#include "core/helpers.h"
#include "core/uang.h"
#include "loans/angsuran.h"
#include "loans/split_pinjaman.h"
#include "savings/bunga_berjangka.h"
#include "savings/bunga_simpanan.h"
#include "loans/daftar_angsuran.h"
#include "ui/daftar_model.h"

#include <gtest/gtest.h>

namespace uang_test {
namespace {

TEST(Pembulatan, ExactHalvesGoTheWayTheirRuleSays) {
    // The interest of a loan at `bunga` percent on `dasar`, as the monthly runs charge it.
    const auto flat = [](double bunga, double dasar) {
        loans::Pinjaman p;
        p.bunga = bunga;
        p.batas_kredit = dasar;
        p.pinjaman = 10000000;
        return loans::bunga_posting_flat(p, 0);
    };
    const auto menurun = [](double bunga, double sisa) {
        loans::Pinjaman p;
        p.bunga = bunga;
        p.pinjaman = sisa;
        return loans::bunga_posting_menurun(p, 0);
    };
    // A full month's savings interest on the minimum balance.
    const auto simpanan = [](double suku, double batas) {
        savings::AkunBunga a;
        a.batas_kredit = batas;
        a.jhari = 30;
        a.tgl_registrasi = QDate(2023, 1, 1);
        return savings::hitung_bunga({}, a, suku, QDate(2024, 3, 30)).bunga;
    };
    const struct {
        const char* apa;
        double hasil, benar;
    } kasus[] = {
        // The interest split, to the cent, halves away from zero.
        {"7,5 % of 15.003 = 1.125,225", loans::bagian_split_sen(15003, 7.5), 1125.23},
        {"7,5 % of 1.003 = 75,225", loans::bagian_split_sen(1003, 7.5), 75.23},
        {"0,5 % of 1.003 = 5,015", loans::bagian_split_sen(1003, 0.5), 5.02},
        {"0,5 % of 30.003 = 150,015", loans::bagian_split_sen(30003, 0.5), 150.02},
        {"a reversal's 7,5 % of -15.003 = -1.125,225", loans::bagian_split_sen(-15003, 7.5), -1125.23},
        // Any amount to the cent.
        {"1,005", core::bulat_sen(1.005), 1.01},
        {"2,675", core::bulat_sen(2.675), 2.68},
        {"-1,005", core::bulat_sen(-1.005), -1.01},
        {"1,0049 stays below the half", core::bulat_sen(1.0049), 1.0},
        {"1.000,125 in cents", double(core::sen(1000.125)), 100013},
        // Too large for the double to carry a half of a cent: a whole amount stays whole.
        {"2.824.974.137.524", core::bulat_sen(2824974137524.0), 2824974137524.0},
        // Posted interest, whole rupiah, halves to even.
        {"flat: 1,1 % of 105.500 = 1.160,5", flat(1.1, 105500), 1160},
        {"declining: 4,1 % of 101.500 = 4.161,5", menurun(4.1, 101500), 4162},
        {"time deposit: 4,1 % / 12 of 1.002.000 = 3.423,5", savings::bunga_berjangka(4.1, 1002000), 3424},
        {"savings: 1,1 % of 101.500 = 1.116,5", simpanan(1.1, 101500), 1116},
        {"1,015 x 100 = 101,5", core::bulatkan_rupiah(1.015 * 100), 102},
        // Raised to hundreds by its whole rupiah, halves to even: 0,55 % of
        // 291.000 = 1.600,5 is 1.600, a whole hundred, so it stays as it is.
        {"1.600,5 to hundreds", core::bulatkan_ratusan(291000 * (0.55 / 100)), 1600.5},
    };
    for (const auto& k : kasus) EXPECT_DOUBLE_EQ(k.hasil, k.benar) << k.apa;
}

TEST(Pembulatan, ShownAndSpeltAsTheyPost) {
    const double bagian = 15003 * 7.5 / 100;  // 1.125,225
    const double jasa = 101500 * (4.1 / 100);  // 4.161,5
    const struct {
        const char* apa;
        QString hasil, benar;
    } kasus[] = {
        {"the standard format", core::format_angka(bagian), core::format_angka(1125.23)},
        {"whole rupiah, halves away from zero", core::format_angka(jasa, QStringLiteral("#,##0")),
         core::format_angka(4162, QStringLiteral("#,##0"))},
        {"a list's amount column", ui::tampil_nilai(bagian, ui::JenisNilai::Uang).toString(),
         ui::tampil_nilai(1125.23, ui::JenisNilai::Uang).toString()},
        {"in words", core::terbilang(jasa, core::Gaya::Campuran), QStringLiteral("Empat Ribu Seratus Enam Puluh Dua ")},
        {"a receipt's words", loans::terbilang_angsuran(jasa),
         QStringLiteral("# Empat Ribu Seratus Enam Puluh Dua Rupiah #")},
    };
    for (const auto& k : kasus) EXPECT_EQ(k.hasil, k.benar) << k.apa;
}

}  // namespace
}  // namespace uang_test
