// A database address as people may see it or another database may keep it:
// without the user name and password a server address can carry.
#pragma once

#include <QString>

namespace db {

// `lokasi` without its credentials: the user information of a URL
// ("postgresql://user:password@host/db" gives "postgresql://host/db") and
// every parameter of its query or of a libpq "key=value" connection string
// that carries a secret or names a file holding one (`user`, `password`,
// `sslpassword`, `sslkey`, `passfile`, `servicefile`, `sslkeylogfile`,
// `oauth_client_secret`). Everything else stays as written; a file path
// comes back unchanged.
QString tanpa_kredensial(const QString& lokasi);

}  // namespace db
