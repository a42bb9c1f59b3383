// The products the voluntary savings runs may be limited to.
#pragma once

#include <QStringList>

namespace db {
class Connection;
}

namespace savings {

// The products of the voluntary accounts not closed, each once, by name.
QStringList produk_sukarela_terbuka(db::Connection& conn);

}  // namespace savings
