// The program's one database connection, opened at start-up by buka_database
// and kept for the whole run. Every form and every routine reaches the
// database through core::db().
#pragma once

#include "db/connection.h"

#include <memory>

namespace core {

// The shared connection. Throws db::Error when none is open.
db::Connection& db();
bool ada_db();
// Makes `conn` the shared connection (start-up; tests). Returns the previous one.
std::unique_ptr<db::Connection> set_db(std::unique_ptr<db::Connection> conn);

// The folder of the program: where "Lokasi.txt", the sample database, the
// template and the settings file lie.
QString folder_program();
void set_folder_program(const QString& folder);

// The database password: the setting "Database/Password" of "ksp.ini" in the
// program folder, by default the value the original program used.
inline constexpr const char* kPasswordDatabaseBawaan = "QWMPLXRTZVK";
QString password_database();

// The first field of a "Lokasi.txt" text: leading blanks skipped, a quoted
// field read to its closing quote, otherwise up to the first comma or the end
// of the line.
QString field_lokasi(const QByteArray& content);

// Opens the database named in "Lokasi.txt" of the program folder, with the
// sample database "ksp.db" as fallback, and upgrades its schema. Shows the
// system's messages, the fallback's with the reason the named database was
// not used (wrong password, damaged file, server out of reach, or the
// engine's text); returns nullptr when not even the sample could be opened,
// after which the program ends.
std::unique_ptr<db::Connection> buka_database();
// True while the shared connection is the sample database that start-up fell
// back to.
bool pakai_data_contoh();

// Why the database at `path` could not be opened, in a few words a user can
// act on ("password salah", "file rusak", ...), or the engine's text `teks`.
QString sebab_gagal(const QString& path, const QString& teks);

// Opens one database file with the program's password and upgrades it; throws
// db::Error when the file is missing, is no database of this program, or the
// password is refused.
std::unique_ptr<db::Connection> buka_file(const QString& path);

}  // namespace core
