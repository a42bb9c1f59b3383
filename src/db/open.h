// Opens a database by its location: a "postgresql://" address names a server,
// anything else is a file of the embedded engine.
#pragma once

#include "db/connection.h"
#include "db/postgres_engine.h"
#include "db/sqlite_engine.h"

namespace db {

// A server database must exist already (creating one is the server
// administrator's work), so `mode` matters only for files.
std::unique_ptr<Connection> open(const QString& location, const QString& password, OpenMode mode);

}  // namespace db
