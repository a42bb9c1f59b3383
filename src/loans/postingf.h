// The recap layout of the monthly interest postings: `POSTINGF`. The three
// forms show it over the rows of their recap (posting_jasa.h), each with its
// title; the preview window's caption is the same for all three.
//
//   pratinjau(laporan_postingf(std::move(rekap.baris), bentuk, rekap.uraian, core::hari_ini()));
#pragma once

#include "ledger/report/report.h"

#include <QDate>
#include <QString>

namespace loans {

struct BentukJasa;

// Rows: t1 code, t2 name, t3 the rate as text, n1 plafond or outstanding, n2 interest.
ledger::report::Layout layout_postingf();
// The layout with the form's title (`Label4`), the date (`Label9`, as
// ui::tanggal_panjang writes it) and the selection description (`Label11`),
// over the rows.
ledger::report::Laporan laporan_postingf(ledger::report::Data rekap, const BentukJasa& b, const QString& uraian,
                                         const QDate& tanggal);

void daftar_laporan_postingf();

}  // namespace loans
