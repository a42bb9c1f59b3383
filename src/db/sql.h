// Small SQL pieces every search and every settings save needs, the same on
// both engines.
//
//   conn.query("SELECT ... FROM bank WHERE " + db::cocok("nama"), {db::pola_cari(typed)});
//   db::simpan_atau_tambah(conn, "tambahan2", {{"kode", kode}}, {{"Nilai", v}});
#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

class Connection;

// A column name and the value it takes or is matched on.
using Nilai = std::vector<std::pair<QString, QVariant>>;

// The condition "column matches the bound pattern, whatever the letter case",
// for one `?`. Pair it with pola_cari() or pola_awal(). `kolom` is a column
// name written in the program, never typed text.
QString cocok(const QString& kolom);

// A table or column name written in the program, in double quotes, so a name
// that is a reserved word (`user`) works on both engines.
QString quoted(const QString& id);

// The bound pattern for a search: rows holding the typed text anywhere
// (pola_cari) or beginning with it (pola_awal). `%` and `_` keep their search
// meaning, so "%" lists everything; quotes are plain characters because the
// text is bound; a backslash is a plain character on both engines.
QString pola_cari(const QString& typed);
QString pola_awal(const QString& typed);

// Changes the row whose key columns hold the key values, or adds one with the
// key and the other values when there is none (the engine has no UPSERT). Key
// columns compare as the table declares them (case-blind for codes). Returns
// true when a row was added. Names must be plain identifiers written in the
// program; anything else throws db::Error before any SQL runs.
bool simpan_atau_tambah(Connection& conn, const QString& tabel, const Nilai& kunci, const Nilai& lain);

// The codes `kolom` of `tabel` holds more than once, one entry for every row
// past the first (three rows under one code name it twice), in code order:
// the registers' duplicate-code checks. Names as for simpan_atau_tambah.
QStringList kode_ganda(Connection& conn, const QString& tabel, const QString& kolom);

// The numbers from `dari` to `sampai` (one prefix, as text orders them) that
// documents of `tabel` (columns `nomor`, `tanggal`) dated `hari` carry: what a
// counter past its wrap must skip. Names as for simpan_atau_tambah.
QSet<QString> nomor_pada_hari(Connection& conn, const QString& tabel, const QDate& hari, const QString& dari,
                              const QString& sampai);

// Whether `nama` may stand as a table or column name: letters, digits and
// '_', not beginning with a digit.
bool nama_sah(const QString& nama);

// The number of columns in a select list written in the program: its commas
// outside parentheses, plus one. A list that several runs read by position
// checks its count with this as it builds, so the runs' own columns, read
// from the count on, move with a column added to it.
constexpr int jumlah_kolom(std::string_view daftar) {
    int n = 1, dalam = 0;
    for (const char c : daftar) {
        if (c == '(') ++dalam;
        else if (c == ')') --dalam;
        else if (c == ',' && dalam == 0) ++n;
    }
    return n;
}

}  // namespace db
