// The server's planner judges a join by each table's statistics, which its
// autovacuum gathers only some time after a table changed. A batch run writes
// its work list into the scratch table and joins it to the accounts moments
// later: with the statistics of another run's rows the planner can walk the
// accounts once per row, and a run of minutes takes hours. The embedded engine
// plans by its indexes alone and needs nothing.
//
// The scratch table is also rewritten by every list and run: each rewrite
// leaves the old rows dead on the server until a vacuum, and the autovacuum,
// cancelled whenever a run asks for the statistics while it works, falls
// behind, so over a year the table grows to many times its live rows and
// every read of it reads them all.
#pragma once

#include <QString>

namespace db {

class Connection;

// Gathers the statistics of `tabel`, a table of the schema named in code, now
// on the server; nothing on the embedded engine. Outside a transaction it
// first frees the rows deleted and replaced before (no other workstation's
// rows or reads are held up); inside one it only gathers the statistics, and
// the server holds the table's statistics lock until the commit: call it
// outside one where it can be.
void segarkan_statistik(Connection& conn, const QString& tabel);

}  // namespace db
