// The one clock of the program: "today" for document numbers, postings, due
// dates and reports. Tests set it; nothing else reads the system date.
#pragma once

#include <QDate>
#include <QDateTime>

namespace core {

QDateTime sekarang();
inline QDate hari_ini() { return sekarang().date(); }

// Fixes the clock at `t` (tests); an invalid value goes back to the system clock.
void set_jam(const QDateTime& t);

}  // namespace core
