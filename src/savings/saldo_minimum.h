// The days the minimum-balance interest counts for an account in a month: the
// savings interest recap and the collectibility bonus list count alike.
#pragma once

#include <QDate>
#include <optional>

namespace savings {

// A stored 30 stays; otherwise an account opened in today's month counts the
// days from its opening to today, any other a full month of 30.
int hari_saldo_minimum(const std::optional<int>& jhari, const QDate& tgl_registrasi, const QDate& hari_ini);

}  // namespace savings
