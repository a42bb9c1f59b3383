// The server engine: a PostgreSQL database that many workstations share.
#pragma once

#include "db/engine.h"

namespace db {

// True for a location that names a server ("postgresql://user@host:port/dbname")
// rather than a database file.
bool is_server_location(const QString& location);

// Connects to the database named by a "postgresql://" address. The password is
// passed to the client library as a parameter of its own, never as part of the
// address, so it is not written to a file or a log. Throws Error when the server
// cannot be reached or refuses the login.
std::unique_ptr<Engine> open_postgres(const QString& address, const QString& password);

// The SQL text with each '?' outside quoted strings, quoted identifiers and
// comments turned into $1..$n, and quoted identifiers folded to lower case (the
// server keeps every name of our schema in lower case, as it does unquoted ones).
QString postgres_sql(const QString& sql);

}  // namespace db
