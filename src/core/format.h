// Amounts as the user sees and types them. Formats follow the program's locale
// (Indonesian by default: "1.250.000,50").
#pragma once

#include <QString>
#include <optional>

namespace core {

// The display formats of the system: "#,##0.00", "#,##0" and
// "#,##0.00;(#,##0.00)" (negatives in brackets). Any other text is treated as
// "#,##0.00".
QString format_angka(double amount, const QString& format = QStringLiteral("#,##0.00"));
// An amount as a form's box or a print's figure shows it: the locale's
// "Standard" format (#,##0.00).
inline QString standar(double amount) { return format_angka(amount); }

// Reads an amount typed by the user: thousands separators and the decimal
// comma of the locale, or a plain number with a decimal point; a leading minus
// sign. Empty text is 0. Returns nothing for text that is no number, has more
// than twelve digits before the decimals or more than two after them.
std::optional<double> baca_angka(const QString& typed);

// Reads a rate, a term or a share as typed: digits with one decimal mark, the
// comma or the point ("1,5" and "1.5" are both one and a half), and a leading
// minus sign. Letters, two decimal marks, or a comma and a point in one number
// give nothing, as does text with no digit.
std::optional<double> baca_desimal(const QString& typed);

}  // namespace core
