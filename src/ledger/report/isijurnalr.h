// `isijurnalr` ("Jurnal Manual"): one journal with its lines, printed from the
// journal entry form.
#pragma once

#include "ledger/report/report.h"

#include <QDate>

namespace db {
class Connection;
}

namespace ledger::report {

Layout layout_isijurnalr();
// The journal `nomor` of the day `tanggal` (a journal is its number on its
// day) on the layout: one detail row per line, in the order written, and the
// header's number, date, reference and description with the cooperative's
// name and address in the page header. The entry form saves its journals
// dated without a time.
Laporan laporan_isijurnal(db::Connection& conn, const QString& nomor, const QDate& tanggal);
// Registers the journal print with the report registry.
void daftar_laporan_jurnal();
// "Cetak": previews the journal; a failure shows the report failure text.
bool cetak_isijurnal(const QString& nomor, const QDate& tanggal);

}  // namespace ledger::report
