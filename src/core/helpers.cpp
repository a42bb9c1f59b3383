/*
 * Turns amounts into Indonesian words, rounds them, and gives dates as ISO text. terbilang checks
 * the length of the amount's decimal text, pads the whole number to twelve digits and hands it in
 * groups of three to terbilang_ratusan, whose words carry their own trailing spaces so that the
 * parts simply join. The ISO text of the last date asked for is kept per thread.
 */
#include "core/helpers.h"

#include "core/uang.h"

#include <cmath>

namespace core {

namespace {

const char* const kDigitsMixed[] = {"",     "Satu ",  "Dua ",     "Tiga ",    "Empat ",
                                    "Lima ", "Enam ", "Tujuh ",   "Delapan ", "Sembilan "};

QString word(const char* mixed, Gaya g) {
    const QString w = QString::fromLatin1(mixed);
    return g == Gaya::Kapital ? w.toUpper() : w;
}

// The decimal text the original number converter writes: up to four decimals,
// no trailing zeros.
QString plain_text(double amount) {
    QString s = QString::number(amount, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    return s;
}

}  // namespace

QString terbilang_ratusan(const QString& group, int place, Gaya g) {
    const int d1 = group[0].digitValue(), d2 = group[1].digitValue(), d3 = group[2].digitValue();
    QString out;
    if (d1 == 1)
        out += word("Seratus ", g);
    else if (d1 > 1)
        out += word(kDigitsMixed[d1], g) + word("Ratus ", g);

    // From ten to nineteen the last two digits form one number, so the function returns here:
    // "112" gives "Seratus Dua Belas ".
    if (d2 == 1) {
        if (d3 == 0) return out + word("Sepuluh ", g);
        if (d3 == 1) return out + word("Sebelas ", g);
        return out + word(kDigitsMixed[d3], g) + word("Belas ", g);
    }
    if (d2 > 1) out += word(kDigitsMixed[d2], g) + word("Puluh ", g);

    // A thousands group of exactly 001 gives "Se", which terbilang joins to its unit: 1000 becomes
    // "Seribu ", but 21000 becomes "Dua Puluh Satu Ribu ".
    if (d3 == 1)
        out += (d1 == 0 && d2 == 0 && place == 3) ? word("Se", g) : word("Satu ", g);
    else if (d3 > 1)
        out += word(kDigitsMixed[d3], g);
    return out;
}

QString terbilang(double amount, Gaya g) {
    const QString suffix = g == Gaya::Kapital ? QStringLiteral("RUPIAH") : QString();
    // Sign, point and decimals count too: 999999999999 has twelve characters and passes,
    // 1234567890.25 has thirteen and is refused.
    if (plain_text(amount).size() >= 13) return QStringLiteral("Melebihi batas maksimum !") + suffix;

    const qint64 whole = qint64(bulat(std::fabs(amount)));
    const QString digits = QStringLiteral("%1").arg(whole, 12, 10, QLatin1Char('0'));
    static const char* const kUnits[] = {"Milyar ", "Juta ", "Ribu ", ""};
    QString out;
    for (int place = 1; place <= 4; ++place) {
        const QString group = digits.mid((place - 1) * 3, 3);
        if (group.toInt() == 0) continue;
        const QString kata = terbilang_ratusan(group, place, g);
        QString satuan = word(kUnits[place - 1], g);
        // "Se" and the unit are one word: in mixed case "Seribu".
        if (g == Gaya::Campuran && !kata.endsWith(QLatin1Char(' '))) satuan = satuan.toLower();
        out += kata + satuan;
    }
    return out + suffix;
}

double bulatkan_ratusan(double amount) {
    const double n = bulatkan_rupiah(amount);
    const qint64 whole = qint64(n);
    // Goes up to the next hundred: 1250 leaves 50, so 12 * 100 + 100 gives 1300.
    if (whole % 100 > 0) return double((whole / 100) * 100 + 100);
    return amount;
}

double bulatkan_rupiah(double amount) { return bulat(amount, Setengah::Genap); }

// The reference points at a per-thread text that the next different date overwrites, so copy it to
// keep it.
const QString& teks_iso(const QDate& d) {
    thread_local QDate terakhir;
    thread_local QString teks;
    if (d != terakhir || teks.isNull()) {
        terakhir = d;
        teks = d.toString(Qt::ISODate);
    }
    return teks;
}

}  // namespace core
