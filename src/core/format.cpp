#include "core/format.h"

#include "core/uang.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace core {

namespace {

// The digits and the two separators, as QLocale writes a fixed-point number
// for the locales whose grouping is every three digits. QLocale reads its
// settings again on every call, which a card of a thousand lines of five
// amounts feels; the result must be the same text, so a locale is taken only
// after its own output of a few probes matched.
struct TulisCepat {
    QLocale loc;
    bool bisa = false;
    QChar grup, desimal;
};

QString tulis_tetap(double v, int decimals, QChar grup, QChar desimal) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    if (n <= 0 || n >= int(sizeof buf)) return {};
    int titik = n;
    for (int i = 0; i < n; ++i)
        if (buf[i] == '.') titik = i;
    // Written into a buffer and made a string once: a list formats thousands.
    char16_t out[96];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (i == titik) {
            out[k++] = desimal.unicode();
            continue;
        }
        out[k++] = char16_t(buf[i]);
        const int sisa = titik - i - 1;  // whole digits still to come
        if (!grup.isNull() && i < titik && sisa > 0 && sisa % 3 == 0) out[k++] = grup.unicode();
    }
    return QString(reinterpret_cast<const QChar*>(out), k);
}

const TulisCepat& tulis_cepat(const QLocale& loc) {
    thread_local TulisCepat c{QLocale::c(), false, {}, {}};
    thread_local bool ada = false;
    if (ada && c.loc == loc && c.loc.numberOptions() == loc.numberOptions()) return c;
    c.loc = loc;
    c.bisa = false;
    ada = true;
    const QString g = loc.groupSeparator(), d = loc.decimalPoint();
    if (g.size() != 1 || d.size() != 1 || loc.zeroDigit() != QLatin1String("0")) return c;
    // A locale may leave its groups out (the C locale does).
    c.grup = loc.numberOptions() & QLocale::OmitGroupSeparator ? QChar() : g.at(0);
    c.desimal = d.at(0);
    // Amounts arrive rounded to the digits shown, so no probe is a tie.
    for (const double probe : {0.0, 7.0, 12.0, 999.0, 1234.0, 1234567.0, 98765432109.0})
        if (loc.toString(probe, 'f', 0) != tulis_tetap(probe, 0, c.grup, c.desimal)) return c;
    for (const double probe : {0.0, 0.07, 12.5, 999.99, 1234.56, 1234567890.25, 98765432109.75})
        if (loc.toString(probe, 'f', 2) != tulis_tetap(probe, 2, c.grup, c.desimal)) return c;
    c.bisa = true;
    return c;
}

// `v` is already rounded to `decimals`: a tie, which the two ways of writing
// could round apart, cannot reach here.
QString tetap(const QLocale& loc, double v, int decimals) {
    const TulisCepat& c = tulis_cepat(loc);
    if (c.bisa && std::isfinite(v) && v >= 0 && v < 1e15) {
        const QString t = tulis_tetap(v, decimals, c.grup, c.desimal);
        if (!t.isEmpty()) return t;
    }
    return loc.toString(v, 'f', decimals);
}

}  // namespace

QString format_angka(double amount, const QString& format) {
    const QLocale loc;
    const bool brackets = format.contains(QLatin1Char(';'));
    const bool utuh = format.startsWith(QLatin1String("#,##0")) && !format.startsWith(QLatin1String("#,##0.00"));
    const int decimals = utuh ? 0 : 2;
    // Round first so that -0.004 does not print as "-0,00" or "(0,00)", and
    // by the money rule, so that 1.125,225 shows as it posts.
    double rounded = utuh ? bulat(amount) : bulat_sen(amount);
    if (rounded == 0) rounded = 0;
    QString text = tetap(loc, std::fabs(rounded), decimals);
    if (rounded < 0) return brackets ? QLatin1Char('(') + text + QLatin1Char(')') : loc.negativeSign() + text;
    return text;
}

std::optional<double> baca_angka(const QString& typed) {
    QString s = typed.trimmed();
    if (s.isEmpty()) return 0.0;
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s = s.mid(1).trimmed();
    }
    const QLocale loc;
    const QChar group = loc.groupSeparator().at(0);
    const QChar decimal = loc.decimalPoint().at(0);

    QString whole = s, frac;
    // A single decimal point with no group separators is read as a plain
    // number ("1250.5"), the way amounts come from other programs.
    const int dec = s.lastIndexOf(decimal);
    if (dec >= 0) {
        whole = s.left(dec);
        frac = s.mid(dec + 1);
    } else if (group == QLatin1Char('.') && s.count(QLatin1Char('.')) == 1 &&
               s.mid(s.indexOf(QLatin1Char('.')) + 1).size() != 3) {
        const int p = s.indexOf(QLatin1Char('.'));
        whole = s.left(p);
        frac = s.mid(p + 1);
    }
    // Rupiah carry at most two decimals: three digits after the decimal comma
    // are thousands typed with the wrong separator ("100,000"), not a hundred.
    if (frac.size() > 2) return std::nullopt;
    // Group separators must stand between groups of three digits.
    if (whole.contains(group)) {
        const QStringList parts = whole.split(group);
        if (parts.first().isEmpty() || parts.first().size() > 3) return std::nullopt;
        for (int i = 1; i < parts.size(); ++i)
            if (parts[i].size() != 3) return std::nullopt;
        whole = parts.join(QString());
    }
    if (whole.isEmpty()) whole = QStringLiteral("0");
    for (const QChar c : whole + frac)
        if (!c.isDigit()) return std::nullopt;
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    if (whole.size() > 12) return std::nullopt;
    bool ok = false;
    const double v = (whole + QLatin1Char('.') + (frac.isEmpty() ? QStringLiteral("0") : frac)).toDouble(&ok);
    if (!ok) return std::nullopt;
    return negative ? -v : v;
}

std::optional<double> baca_desimal(const QString& typed) {
    QString s = typed.trimmed();
    if (s.startsWith(QLatin1Char('-'))) s.remove(0, 1);
    int tanda = 0, digit = 0;
    for (const QChar c : s) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            ++tanda;
        else if (c.isDigit())
            ++digit;
        else
            return std::nullopt;
    }
    if (tanda > 1 || digit == 0) return std::nullopt;
    bool ok = false;
    const double v = typed.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace core
