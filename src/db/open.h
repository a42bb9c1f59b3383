// Opens a database by its location: a file path for the embedded engine.
#pragma once

#include "db/connection.h"
#include "db/sqlite_engine.h"

namespace db {

std::unique_ptr<Connection> open(const QString& location, const QString& password, OpenMode mode);

}  // namespace db
