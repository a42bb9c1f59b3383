/*
 * Keeps the report entries in one process-wide list and builds printable reports from them.
 * Registration must come before lookup by name; building then takes the entry's layout, attaches
 * its rows and sets its captions last.
 */
#include "ledger/report/registry.h"

#include "db/connection.h"

#include <stdexcept>

namespace ledger::report {

namespace {

std::vector<EntriLaporan>& daftar_laporan() {
    static std::vector<EntriLaporan> entri;
    return entri;
}

EntriLaporan* cari(const QString& nama) {
    for (EntriLaporan& e : daftar_laporan())
        if (e.nama.compare(nama, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

}  // namespace

void daftar_laporan(EntriLaporan entri) {
    if (entri.nama.isEmpty() || !entri.layout || !entri.data)
        throw std::logic_error("a report needs a name, a layout and a data function");
    // Replacing keeps the entry's place in the list, while push_back may move every entry and
    // leave references from laporan_terdaftar dangling.
    if (EntriLaporan* ada = cari(entri.nama)) *ada = std::move(entri);
    else daftar_laporan().push_back(std::move(entri));
}

const EntriLaporan& laporan_terdaftar(const QString& nama) {
    if (const EntriLaporan* e = cari(nama)) return *e;
    throw std::logic_error("no report " + nama.toStdString());
}

const std::vector<EntriLaporan>& semua_laporan() { return daftar_laporan(); }

std::function<Data(db::Connection&, const Parameter&)> data_baris(QStringList kolom) {
    return [kolom = std::move(kolom)](db::Connection&, const Parameter& p) {
        Data d(kolom);
        // Without "baris" there are no rows; a row whose cell count differs from the columns
        // throws.
        for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
        return d;
    };
}

Laporan buat_laporan(const EntriLaporan& entri, db::Connection& conn, const Parameter& p) {
    Laporan lap = entri.baca ? Laporan(entri.layout(), baca_query(entri.baca(conn, p)))
                             : Laporan(entri.layout(), entri.data(conn, p));
    // Must precede page layout: with baca, layout() throws once the first block is laid out.
    if (entri.pasang) entri.pasang(lap.layout(), conn, p);
    return lap;
}

Laporan buat_laporan(const QString& nama, db::Connection& conn, const Parameter& p) {
    return buat_laporan(laporan_terdaftar(nama), conn, p);
}

}  // namespace ledger::report
