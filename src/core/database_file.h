// Care of the database file: the location in "Lokasi.txt", the backup copy of
// the database in use, and the rule for the names of new database files.
#pragma once

#include "db/salin.h"

#include <QString>

namespace db {
class Connection;
}

namespace core {

// The name rule of new database files: ".db" is appended unless the name
// already ends in exactly ".db" (letter case counts: "Kop.DB" gets it too).
QString nama_file_db(const QString& nama);
// The full path of a new database file named `nama` in `folder`, with the name
// rule applied. Refuses (UserError) a name of blanks only, one with a slash, a
// backslash, "..", a control character or a character file systems refuse.
QString path_file_baru(const QString& folder, const QString& nama);
// True when `path` names the file of the open database `conn`.
bool file_database_terbuka(const db::Connection& conn, const QString& path);

// The first value of "Lokasi.txt" in the program folder; empty when the file is
// missing or names nothing.
QString baca_lokasi();
// Points "Lokasi.txt" at `path` (trimmed): written whole or not at all, as one
// quoted line. Refuses (UserError) a path that does not open as a database of
// this program, or one that a quoted line cannot hold; "Lokasi.txt" then stays.
void ganti_lokasi(const QString& path);
// Writes "Lokasi.txt" without checking the path (the new-database form checks
// its own file first), readable and writable by the owner only.
void tulis_lokasi(const QString& path);

// The folder of the last backup (`tambahan2` 'backup'), or empty.
QString folder_backup(db::Connection& conn);
// Remembers it. The row is only updated, never added: without it nothing is
// remembered.
void ingat_folder_backup(db::Connection& conn, const QString& folder);

// Copies the database `conn` has open to `target` (see db::salin_database).
// Refuses (UserError) a server database, the open file itself as target, and
// reports a failure or a cancelled copy as a UserError; no file is left then.
void salin_database_aktif(db::Connection& conn, const QString& target, const db::KemajuanSalin& kemajuan = {});

// The result of the engine's quick check of the open database file: "ok" for a
// sound one (always for a server database).
QString periksa_database(db::Connection& conn);

inline constexpr const char* kDatabaseDicopy = "Database sudah dicopy !";
inline constexpr const char* kDatabaseGagalDicopy = "Database gagal dicopy !";

}  // namespace core
