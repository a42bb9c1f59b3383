// The one clock of the program: "today" for document numbers, postings, due
// dates and reports. Tests set it; nothing else reads the system date.
#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

namespace db {
class Connection;
}

namespace core {

QDateTime sekarang();
inline QDate hari_ini() { return sekarang().date(); }

// Fixes the clock at `t` (tests); an invalid value goes back to the system clock.
void set_jam(const QDateTime& t);

// The moment every workstation agrees on, for what they share with a time
// (the holds of the password boxes): the database server's clock where there
// is one, whatever each workstation's says; this workstation's (sekarang)
// over a file, which has no clock of its own.
QDateTime sekarang_bersama(db::Connection& conn);
// What stands for the server's clock (tests, which cannot set the server's);
// empty: the server's own. Returns the previous one.
using JamServer = std::function<QDateTime()>;
JamServer set_jam_server(JamServer jam);

}  // namespace core
