// The card lines a transaction list reads (savings `hutang`, loans `piutang`):
// the lines of a date range or of a search, in one order and by the same
// blocks, each subsystem filling its own rows from the query.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {

class Connection;
class Query;

// What every line of those lists shows; each subsystem's row adds its
// account's code and name and its amounts. A null column stays empty.
struct BarisKartu {
    qint64 id = 0;
    QString nomor, tanggal;  // tanggal: ISO as stored
    QString no_ref, keterangan;
};

struct DaftarKartu {
    QString pilih;           // "SELECT <columns> FROM <table> WHERE "
    QStringList kolom_cari;  // the columns a search looks in, names written in the program
};

// The lines dated `dari` to `sampai`, both included, by date, number and row
// id (lines written under one number in one day keep the order written);
// `banyak` rows from row `dari_baris` (negative `banyak`: all of them).
Query kartu_per_tanggal(Connection& conn, const DaftarKartu& d, const QDate& dari, const QDate& sampai, int dari_baris,
                        int banyak);
// The lines of any date holding the trimmed text in one of the searched
// columns, whatever the letter case (`%` and `_` keep their search meaning, so
// an empty text lists every line), in the same order and by the same rows.
Query kartu_cari(Connection& conn, const DaftarKartu& d, const QString& teks, int dari_baris, int banyak);

}  // namespace db
