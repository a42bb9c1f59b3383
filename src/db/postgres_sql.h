// The server's reading of our SQL: `?` placeholders numbered $1..$n, quoted
// names folded to lower case.
#pragma once

#include <QString>

namespace db {

// `sql` with each '?' outside quoted strings, quoted identifiers and comments
// turned into $1..$n when `placeholders`, and quoted identifiers folded to
// lower case (the server keeps every name of our schema in lower case, as it
// does unquoted ones); their number in `count` when given.
QString pg_sql(const QString& sql, bool placeholders, int* count);

}  // namespace db
