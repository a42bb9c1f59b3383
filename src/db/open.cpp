#include "db/open.h"

namespace db {

std::unique_ptr<Connection> open(const QString& location, const QString& password, OpenMode mode) {
    return std::make_unique<Connection>(open_sqlcipher(location, password, mode), location);
}

}  // namespace db
