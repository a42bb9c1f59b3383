/*
 * Checks both directions between a double and the text of an amount: core::format_angka writes it
 * and core::baca_angka reads typed text back. Fixed tables pin exact results, and a sweep compares
 * the writer with QLocale in several locales. The writer follows the default QLocale, which the
 * whole process shares, so the sweep changes it and puts it back, while the first table needs it
 * to be Indonesian already.
 */
#include "core/format.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

// Halves go away from zero: 1250000.5 without decimals becomes 1.250.001, not the even 1.250.000.
// The sign is chosen after rounding, so -0.004 gives 0,00 without the parentheses of the negative
// section.
TEST(FormatAngka, ThreeFormatsInTheIndonesianLocale) {
    const struct {
        double amount;
        const char* format;
        const char* text;
    } cases[] = {
        {1250000.5, "#,##0.00", "1.250.000,50"},
        {1250000.5, "#,##0", "1.250.001"},
        {-1250000.5, "#,##0.00", "-1.250.000,50"},
        {-1250000.5, "#,##0.00;(#,##0.00)", "(1.250.000,50)"},
        {1250000.5, "#,##0.00;(#,##0.00)", "1.250.000,50"},
        {0, "#,##0.00", "0,00"},
        {-0.004, "#,##0.00;(#,##0.00)", "0,00"},
        {999.999, "#,##0.00", "1.000,00"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::format_angka(c.amount, c.format), QString(c.text)) << c.amount;
}

// The amounts are written without asking the locale for each one; the text
// must stay the locale's own, in the program's locale and in others.
TEST(FormatAngka, SameTextAsTheLocaleForManyAmountsAndLocales) {
    const QLocale semula;
    for (const QLocale loc : {QLocale(QLocale::Indonesian, QLocale::Indonesia), QLocale(QLocale::English, QLocale::UnitedStates),
                              QLocale(QLocale::Hindi, QLocale::India), QLocale(QLocale::Spanish, QLocale::Spain),
                              QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        QLocale::setDefault(loc);
        double v = 0.005;
        // Each step multiplies by 1.37, so the amounts pass 1e14 after some 114 steps and the
        // break ends the loop long before 400.
        for (int i = 0; i < 400; ++i, v = v * 1.37 + 0.01) {
            for (const double a : {v, -v, std::floor(v), v + 0.005}) {
                const double dibulatkan = std::round(a * 100) / 100;
                // A rounded -0.0 is not below zero; it is replaced by plain 0.0 so that no minus
                // sign appears before a zero.
                const QString harap = dibulatkan < 0 ? loc.negativeSign() + loc.toString(std::fabs(dibulatkan), 'f', 2)
                                                     : loc.toString(dibulatkan == 0 ? 0.0 : dibulatkan, 'f', 2);
                ASSERT_EQ(core::format_angka(a), harap) << loc.name().toStdString() << " " << a;
            }
            if (v > 1e14) break;
        }
    }
    QLocale::setDefault(semula);
}

TEST(BacaAngka, TypedAmounts) {
    const struct {
        const char* typed;
        // std::nullopt means the text is refused; empty text is accepted as 0.0.
        std::optional<double> value;
    } cases[] = {
        {"1.250.000,50", 1250000.5},
        {"1250000,50", 1250000.5},
        {"1250000", 1250000},
        {"1250.5", 1250.5},      // a plain number with a decimal point
        {"1.250", 1250},         // one group of three: thousands
        {"  -75.000 ", -75000},
        {"", 0.0},
        {"0,5", 0.5},
        {"999.999.999.999", 999999999999.0},
        {"1.000.000.000.000", std::nullopt},  // thirteen digits
        {"12a", std::nullopt},
        {"1.25.000", std::nullopt},
        {"1,2,3", std::nullopt},
        {"--5", std::nullopt},
        {"'; DROP", std::nullopt},
        // At most two decimals: a comma before three digits is no decimal mark.
        {"100,000", std::nullopt},
        {"100,00", 100},
        {"100,0", 100},
        {"1.250.000,505", std::nullopt},
        {"-0,125", std::nullopt},
        {"1250.125", std::nullopt},
        {"0,05", 0.05},
    };
    for (const auto& c : cases) EXPECT_EQ(core::baca_angka(c.typed), c.value) << c.typed;
}
