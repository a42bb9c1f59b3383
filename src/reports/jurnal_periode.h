// The journal lines of a period in three prints: the daily journal `rjurnal`
// (a group per journal with its lines), the subsidiary ledgers `rbbantu` (a
// group per account with its lines) and the journal recap `rjurnal1` (one
// line per account). Parameters "dari" and "sampai" (ISO dates, both days
// included), "teks_dari" and "teks_sampai" (the period as typed). The first
// two read only lines whose journal header exists; the recap reads the lines
// alone. Nothing here writes.
//
//   Laporan lap = buat_laporan("rjurnal", conn, {{"dari", "2024-03-01"}, {"sampai", "2024-03-31"}});
#pragma once

#include "ledger/report/registry.h"

#include <QDate>

namespace db {
class Engine;
}

namespace reports {

// What the prints of a period share. The date under parameter `k` (ISO);
// invalid when missing.
inline QDate tanggal(const ledger::report::Parameter& p, const char* k) {
    return QDate::fromString(p.value(QString::fromLatin1(k)).toString(), Qt::ISODate);
}
// The period's two bounds as a query's bound values (the start, the day after
// the end); a period that is no period (a bound missing, or the start after
// the end) finds nothing.
QVariantList batas_periode(const ledger::report::Parameter& p);
// The page header: "Nama" and `Label2`, "Nama Laporan" and the title,
// "Nama Bank" and the label `label_bank` when named, "Periode", `Label6`,
// "Sampai", `Label8`, the pages, and two rules around the column heads.
// Returns the height the column heads go at.
int kepala_periode(ledger::report::Layout& l, const QString& judul, const QString& label_bank = {});
// The cooperative's name and the period as typed on the form, else the ISO
// bounds shown as dates.
void pasang_periode(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p);

// The query of rbbantu (`bantu`) or of rjurnal on engine `e`, the period's
// bounds bound as batas_periode gives them: rows in the order they print, in
// the embedded file read from an index as they go, so the first page waits
// for its own rows only.
QString sql_jurnal_periode(const db::Engine& e, bool bantu);

ledger::report::Data data_rjurnal(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rbbantu(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_rjurnal1(db::Connection& conn, const ledger::report::Parameter& p);
void daftar_laporan_jurnal_periode();

}  // namespace reports
