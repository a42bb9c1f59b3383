// Every report the program prints, by name: its layout, the query that fills
// its rows, the captions it sets at run time and sample parameters that the
// golden test prints it with. A subsystem registers its reports from its
// module; a form prints one by name through buat_laporan.
//
//   daftar_laporan({"isijurnalr", layout_isijurnalr, data_isijurnal, pasang_isijurnal,
//                   {{"nomor", "GL0324010001"}}});
//   pratinjau(buat_laporan("isijurnalr", conn, {{"nomor", nomor}}));
#pragma once

#include "ledger/report/report.h"

#include <QVariantMap>
#include <functional>
#include <vector>

namespace db {
class Connection;
class Query;
}

namespace ledger::report {

// A report's inputs by name (a voucher number, a period, an account ...).
using Parameter = QVariantMap;

struct EntriLaporan {
    QString nama;  // the layout's name; also its golden file tests/data/<nama>.txt
    std::function<Layout()> layout;
    std::function<Data(db::Connection&, const Parameter&)> data;
    // Run-time captions (letterhead, header fields, totals); may be empty.
    std::function<void(Layout&, db::Connection&, const Parameter&)> pasang;
    Parameter contoh;
    // When given, the rows come from this query a block at a time as the pages
    // are laid out, in place of `data`: a report of many rows shows its first
    // page without waiting for the rest. Its order must come from an index,
    // not from sorting every row first.
    std::function<db::Query(db::Connection&, const Parameter&)> baca;
};

// Registers a report; a second registration under the same name (letter case
// aside) replaces the first.
void daftar_laporan(EntriLaporan entri);
// The report registered under `nama`; an unknown name is a programming error
// and throws std::logic_error.
const EntriLaporan& laporan_terdaftar(const QString& nama);
// Every registered report, in the order registered.
const std::vector<EntriLaporan>& semua_laporan();

// The data function of a report printing the rows its caller hands over (a
// batch recap, whose run has made its own selection): the parameter "baris"
// holds one list per row, its cells in the order of `kolom`.
std::function<Data(db::Connection&, const Parameter&)> data_baris(QStringList kolom);

// The report with its rows and captions, ready to preview or print.
Laporan buat_laporan(const EntriLaporan& entri, db::Connection& conn, const Parameter& p);
Laporan buat_laporan(const QString& nama, db::Connection& conn, const Parameter& p);

}  // namespace ledger::report
