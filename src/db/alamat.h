// A database address as people may see it or another database may keep it:
// without the user name and password a server address can carry.
#pragma once

#include <QString>

namespace db {

// `lokasi` without its credentials: the user information of a URL
// ("postgresql://user:password@host/db" gives "postgresql://host/db") and
// the `user` and `password` parameters of its query or of a libpq
// "key=value" connection string. Everything else stays as written; a file
// path comes back unchanged.
QString tanpa_kredensial(const QString& lokasi);

}  // namespace db
