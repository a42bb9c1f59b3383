// The distinct values of one column, for a criteria or entry form's value
// list. A table of a hundred thousand rows carries a few dozen values: walking
// an index from value to value reads a few hundred index entries where a
// DISTINCT reads every row (about a tenth of a second on the server).
//
// Table, column and condition texts are written in the program, never typed
// text.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Connection;

struct NilaiKolom {
    QString tabel;
    QString kolom;
    // A condition on the rows the walk steps through: an index must lead with
    // its equality columns and then `kolom`, or each step reads a range.
    QString langkah;
    // A condition a row holding the value must meet, asked once per value: an
    // index leading with `kolom` (and the condition's columns) answers it.
    QString ada;
    // The empty text is left out (NULL always is).
    bool tanpa_kosong = false;
};

// The values in the column's own order (letter case aside for keys), each once.
QStringList nilai_kolom(Connection& conn, const NilaiKolom& n);

}  // namespace db
