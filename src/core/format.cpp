#include "core/format.h"

#include <QLocale>
#include <cmath>

namespace core {

QString format_angka(double amount, const QString& format) {
    const QLocale loc;
    const bool brackets = format.contains(QLatin1Char(';'));
    const bool bulat = format.startsWith(QLatin1String("#,##0")) && !format.startsWith(QLatin1String("#,##0.00"));
    const int decimals = bulat ? 0 : 2;
    // Round first so that -0.004 does not print as "-0,00" or "(0,00)".
    const double scale = bulat ? 1.0 : 100.0;
    double rounded = std::round(amount * scale) / scale;
    if (rounded == 0) rounded = 0;
    QString text = loc.toString(std::fabs(rounded), 'f', decimals);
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
