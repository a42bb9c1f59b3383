// The rows of a one-row INSERT gathered into one statement of many rows. A
// run writes its card lines, journal lines and scratch rows one INSERT a
// row; on the server each statement costs its own round of work (the bind,
// the executor's start and end, the command's bookkeeping), which for a short
// row is most of the row's cost. The same rows in one INSERT ... VALUES (..),
// (..) cost that once, and the server numbers them in the order written.
#pragma once

#include <QString>
#include <optional>

namespace db {

struct BentukSisipan {
    QString tabel;   // as written, lower case
    QString kepala;  // "INSERT INTO t (a, b) VALUES "
    QString baris;   // "(?, ?, 'Belum')"
    int nilai = 0;   // the placeholders of one row

    // The statement for `n` rows, with `?` placeholders row after row.
    QString untuk(int n) const;
};

// The shape of `sql` when it inserts one row of placeholders, constants and
// expressions over them into a named list of columns, and reads no table
// (no subquery): such rows may travel together and after other tables'
// rows. Nothing for any other statement.
std::optional<BentukSisipan> bentuk_sisipan(const QString& sql);

}  // namespace db
