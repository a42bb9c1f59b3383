// One form of a stored date: the bare day, "2024-03-05". Headers and lines of
// a journal, vouchers and cards are matched on the exact text of their date,
// and date ranges compare texts, so a date stored with a time of day
// ("2024-03-05 00:00:00", as books carried over from the old program hold
// them) is another journal's date and falls after a range ending on its day.
#pragma once

#include <QString>

namespace db {

class Connection;
class Schema;
struct Column;

// Whether a declared column holds a date: a text column named "tanggal…",
// "tgl…" or "jatuh_tempo", as every date column of the schema is. A date
// column named otherwise must be added here, or the rewrite below passes it.
bool kolom_tanggal(const Column& kolom);

// The day of a stored date: the first ten characters of an ISO date followed
// by a time of day ("2024-03-05 00:00:00", "2024-03-05T10:00:00"); any other
// text (a bare day, a time alone, a display form) unchanged.
QString hari_saja(const QString& teks);

// The schema version whose upgrade runs samakan_tanggal.
inline constexpr int kVersiTanggalHari = 562;

// Rewrites every date column of every table of `schema` to its bare day: an
// upgrade step, run once. A date column in a unique index keeps the time of a
// row whose bare day would meet another row of the same index (one already
// on the bare day, or one before it rewritten to it): the rewrite never fails
// the upgrade, and such a row stays as it was.
void samakan_tanggal(Connection& conn, const Schema& schema);

}  // namespace db
