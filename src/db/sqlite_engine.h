// The embedded engine: one SQLCipher file keyed with the database password.
#pragma once

#include "db/engine.h"

namespace db {

enum class OpenMode { Existing, Create };

// Opens (or creates) an encrypted database file. Throws Error when the file is
// missing, is a folder, is not a database or the password is refused.
std::unique_ptr<Engine> open_sqlcipher(const QString& path, const QString& password, OpenMode mode);

}  // namespace db
