/*
 * Wraps the engine chosen by the location's prefix in a Connection.
 */
#include "db/open.h"

namespace db {

std::unique_ptr<Connection> open(const QString& location, const QString& password, OpenMode mode) {
    // open_postgres trims the address itself; the Connection's copy needs trimming here.
    if (is_server_location(location))
        return std::make_unique<Connection>(open_postgres(location, password), location.trimmed());
    return std::make_unique<Connection>(open_sqlcipher(location, password, mode), location);
}

}  // namespace db
