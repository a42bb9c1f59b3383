/*
 * Refreshes one table's planner statistics on PostgreSQL, with VACUUM only at transaction depth 0,
 * because PostgreSQL refuses VACUUM inside a transaction block.
 */
#include "db/statistik.h"

#include "db/connection.h"

namespace db {

void segarkan_statistik(Connection& conn, const QString& tabel) {
    if (conn.engine().name() != QLatin1String("postgresql")) return;
    conn.exec((conn.transactionDepth() == 0 ? QStringLiteral("VACUUM ANALYZE ") : QStringLiteral("ANALYZE ")) + tabel);
}

}  // namespace db
