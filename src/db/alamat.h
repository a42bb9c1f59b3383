// A database address as people may see it or another database may keep it:
// without the user name and password a server address can carry.
#pragma once

#include <QString>

namespace db {

// `lokasi` without its credentials. A server address, as a URL
// ("postgresql://user:password@host/db" gives "postgresql://host/db") or as
// libpq's "key=value" string, is read as the client library reads it (its own
// parser: a '#', '?' or '@' in a password belongs to the password) and
// written again in the same form without every parameter that carries a
// secret or names a file holding one (`user`, `password`, `sslpassword`,
// `sslkey`, `passfile`, `servicefile`, `sslkeylogfile`,
// `oauth_client_secret`); everything else it names stays, so the result
// connects to the same place. An address the library cannot read shows its
// scheme alone (a URL) or nothing (a "key=value" string). A file path comes
// back unchanged.
QString tanpa_kredensial(const QString& lokasi);

}  // namespace db
