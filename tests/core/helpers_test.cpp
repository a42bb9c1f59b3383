/*
 * Checks the helpers that spell an amount in Indonesian words and those that round it to whole
 * rupiah or up to a hundred. Tables pair amounts with exact results for both styles of
 * core::terbilang, including the message given for amounts too long to spell. The rounding rules
 * differ: the words take halves away from zero, core::bulatkan_rupiah takes them to the even
 * neighbour, so one cannot replace the other.
 */
#include "core/helpers.h"

#include <gtest/gtest.h>

namespace helpers_test {
using core::Gaya;

// Each word brings its own trailing space, so zero gives empty text and the capitals can append
// the currency word directly. Twelve digits are the longest whole amount spelled.
TEST(Terbilang, MixedCaseWords) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {0, ""},
        {1, "Satu "},
        {10, "Sepuluh "},
        {11, "Sebelas "},
        {19, "Sembilan Belas "},
        {100, "Seratus "},
        {111, "Seratus Sebelas "},
        {1000, "Seribu "},  // "Se" and "Ribu " make one word
        {1001, "Seribu Satu "},
        {21000, "Dua Puluh Satu Ribu "},
        {101000, "Seratus Satu Ribu "},
        {1000000, "Satu Juta "},
        {2500000, "Dua Juta Lima Ratus Ribu "},
        {1250.5, "Seribu Dua Ratus Lima Puluh Satu "},  // halves away from zero
        {1000001000, "Satu Milyar Seribu "},
        {999999999999, "Sembilan Ratus Sembilan Puluh Sembilan Milyar Sembilan Ratus Sembilan Puluh Sembilan Juta "
                       "Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan "},
        {1000000000000, "Melebihi batas maksimum !"},   // thirteen digits
        {1234567890.1234, "Melebihi batas maksimum !"},  // fifteen characters of text
    };
    for (const auto& c : cases) EXPECT_EQ(core::terbilang(c.amount, Gaya::Campuran), QString(c.words)) << c.amount;
}

// The currency word is appended even to the refusal message, which has no trailing space and keeps
// its mixed case.
TEST(Terbilang, CapitalsEndWithCurrencyWord) {
    EXPECT_EQ(core::terbilang(150000, Gaya::Kapital), "SERATUS LIMA PULUH RIBU RUPIAH");
    EXPECT_EQ(core::terbilang(1000, Gaya::Kapital), "SERIBU RUPIAH");
    EXPECT_EQ(core::terbilang(0, Gaya::Kapital), "RUPIAH");
    EXPECT_EQ(core::terbilang(1e13, Gaya::Kapital), "Melebihi batas maksimum !RUPIAH");
}

// The length limit applies to the amount's text: 99999999999.5 has thirteen characters and is
// refused, while -99999999999 has twelve and is spelled without any word for its sign.
TEST(Terbilang, CapitalsOfTheDeductionSlip) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {1000, "SERIBU RUPIAH"},  // "SE" joins the thousands word only
        {1001000, "SATU JUTA SERIBU RUPIAH"},
        {1000000, "SATU JUTA RUPIAH"},
        {1000000000, "SATU MILYAR RUPIAH"},
        {101000, "SERATUS SATU RIBU RUPIAH"},
        {11010, "SEBELAS RIBU SEPULUH RUPIAH"},
        {115, "SERATUS LIMA BELAS RUPIAH"},
        {2500000, "DUA JUTA LIMA RATUS RIBU RUPIAH"},
        {0, "RUPIAH"},
        {999999999999, "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN MILYAR SEMBILAN RATUS SEMBILAN PULUH SEMBILAN JUTA "
                       "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RUPIAH"},
        {1000000000000, "Melebihi batas maksimum !RUPIAH"},
        // The sign and the decimals count towards the thirteen characters.
        {99999999999.5, "Melebihi batas maksimum !RUPIAH"},
        {-99999999999.0, "SEMBILAN PULUH SEMBILAN MILYAR SEMBILAN RATUS SEMBILAN PULUH SEMBILAN JUTA SEMBILAN RATUS "
                         "SEMBILAN PULUH SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RUPIAH"},
        {-999999999999.0, "Melebihi batas maksimum !RUPIAH"},
        {9999999.25, "SEMBILAN JUTA SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH "
                     "SEMBILAN RUPIAH"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::terbilang(c.amount, Gaya::Kapital), QString(c.words)) << c.amount;
}

// The whole part is rounded first: 1150.4 counts as 1150 and rises to 1200. When it is already a
// multiple of a hundred the input comes back with its fraction, so 1199.6, counted as 1200, stays
// 1199.6. Negative amounts come back unchanged.
TEST(BulatkanRatusan, RaisesToNextHundredByTheRoundedWholePart) {
    const struct {
        double in, out;
    } cases[] = {
        {1234, 1300}, {1200, 1200}, {1150.4, 1200}, {1199.6, 1199.6}, {1250.5, 1300},
        {99.5, 99.5}, {-150, -150}, {0, 0},         {1, 100},
        // Beyond single precision's whole numbers: still exact.
        {16777217, 16777300}, {123456789, 123456800},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::bulatkan_ratusan(c.in), c.out) << c.in;
}

// Rounding halves away from zero would give 3 and -3 for 2.5 and -2.5.
TEST(BulatkanRupiah, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(core::bulatkan_rupiah(2.5), 2);
    EXPECT_EQ(core::bulatkan_rupiah(3.5), 4);
    EXPECT_EQ(core::bulatkan_rupiah(1041.67), 1042);
    EXPECT_EQ(core::bulatkan_rupiah(-2.5), -2);
}
}  // namespace helpers_test
