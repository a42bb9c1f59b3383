// The embedded engine: one SQLCipher file keyed with the database password.
#pragma once

#include "db/engine.h"

struct sqlite3;

namespace db {

enum class OpenMode { Existing, Create };

// Opens (or creates) an encrypted database file. Throws Error when the file is
// missing, is a folder, is not a database or the password is refused.
std::unique_ptr<Engine> open_sqlcipher(const QString& path, const QString& password, OpenMode mode);

// The bare handle under that engine, keyed and set up the same way; the caller
// closes it with sqlite3_close_v2. For measuring the engine beside the program.
sqlite3* open_sqlcipher_handle(const QString& path, const QString& password, OpenMode mode);

// Encrypts a database file under a new password, in place and in one
// transaction. Throws Error when the old password is refused.
void rekey_sqlcipher(const QString& path, const QString& old_password, const QString& new_password);

}  // namespace db
