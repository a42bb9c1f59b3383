// What the lists of a range of days share besides jurnal_periode.h (the forms
// `Flaporan2` and `FLaporan12`): the period's texts, the page header with a
// person line, a table's column, and the list that says there is nothing to
// show.
// Parameters "dari" and "sampai" (ISO dates, both days included),
// "teks_dari" and "teks_sampai" (the period as the form shows it).
//
//   conn.query("... WHERE tanggal >= ? AND tanggal < ?", batas_periode(p));
#pragma once

#include "ledger/report/registry.h"
#include "reports/jurnal_periode.h"  // batas_periode, pasang_periode

#include <QDate>

namespace reports {

// The parameters of the period from `dari` to `sampai`, its texts as the
// date fields show them.
ledger::report::Parameter parameter_periode(const QDate& dari, const QDate& sampai);

// The date under parameter `kunci` (ISO); invalid when missing.
QDate tanggal_parameter(const ledger::report::Parameter& p, const char* kunci);

// The period's texts as typed on the form, else the ISO bounds as dates.
QString teks_dari(const ledger::report::Parameter& p);
QString teks_sampai(const ledger::report::Parameter& p);

// The page header of a period list: "Nama" and `Label2`, "Nama Laporan" and
// the title, the line of `kata` with `Label17` when `kata` is given, then
// "Periode" with `Label6`, "Sampai" and `Label8` (or `Label7` alone when
// `satu_label`), "Halaman :" page "dari" pages. Returns the top of the column
// heads, between the rules the caller's table goes.
int kepala_daftar(ledger::report::Layout& l, const QString& judul, const char* kata = nullptr,
                  bool satu_label = false);
// Closes the page header under heads at `y`: the rule below them and the height.
void tutup_kepala_daftar(ledger::report::Layout& l, int y);

// A column of a list's table: heading and field at one width and alignment,
// a format, a sum in the report footer when `jumlah` (with the rule
// "ln<field>" over it).
ledger::report::Kolom kolom_tabel(const char* judul, const char* field, int lebar,
                                  ledger::report::Rata rata = ledger::report::Rata::Kiri, const char* format = "",
                                  bool jumlah = false);

// The report with its rows; "Belum ada data !" (no title of its own) when
// the query finds none, so nothing is previewed.
ledger::report::Laporan laporan_berisi(const QString& nama, db::Connection& conn, const ledger::report::Parameter& p);

}  // namespace reports
