// The savings accounts: table `pemasok`, one row per account of any kind.
#pragma once

#include <QDate>
#include <QStringList>

namespace db {
class Connection;
}

namespace savings {

// The least principal of a time deposit that earns its monthly interest and
// counts in the start-up reminder of deposits due.
inline constexpr double kPokokMinimum = 1000000;

// The maturity date of a time deposit registered on `registrasi` for `waktu`
// months: the same day `waktu` calendar months later, or that month's last day
// where it is shorter (31 January + 1 month = 28 or 29 February).
QDate hitung_jatuh_tempo(const QDate& registrasi, int waktu);

// The days of the month (two digits) whose deposits are due on `hari`: its own
// day, and on the first day after a month shorter than 31 days the days that
// month lacked (31 on 1 May, 1 July, 1 October and 1 December; 29, 30 and 31
// on 1 March, in every year).
QStringList hari_jatuh_deposito(const QDate& hari);

// Active time deposits of at least 1,000,000 not matured before `hari`, whose
// interest day is due on `hari`, registered on another day: the count of the
// start-up reminder.
int hitung_deposito_jatuh(db::Connection& conn, const QDate& hari);

}  // namespace savings
