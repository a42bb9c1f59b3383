// The account groups whose lines make the profit and loss, as an SQL list:
// what the result account's balance is checked against, by the day's checks
// and by the year's.
#pragma once

#include <QString>

namespace test {

inline const QString kGrupHasil =
    QStringLiteral("('PENDAPATAN', 'HPP', 'BIAYA', 'PENDAPATAN LAIN', 'BIAYA LAIN', 'PAJAK')");

}  // namespace test
