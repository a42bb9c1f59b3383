// The recap layout of the batch postings of savings: `POSTINGSW`. The
// collective deposit and withdrawal show it, and so will the mandatory
// savings and the collective SHU postings, each with its own rows and the
// captions below.
//
//   auto lap = laporan_postingsw(rekap, judul_postingsw_penarikan());
//   pratinjau(std::move(lap));
#pragma once

#include "ledger/report/report.h"

#include <QDate>
#include <QString>

namespace savings {

// The caption overrides of a caller; an empty text keeps the design text.
struct JudulPostingsw {
    QString label4;  // title
    QString label3, label7, label5;  // the three amount headings
};
JudulPostingsw judul_postingsw_setoran();
JudulPostingsw judul_postingsw_penarikan();
JudulPostingsw judul_postingsw_shu();

// Rows: kode, nama, tabungan, setor, akhir (others are ignored).
ledger::report::Layout layout_postingsw();
// The layout with the caller's captions and `Label9` the date (today by the
// program's clock, as ui::tanggal_panjang writes it), over the rows.
ledger::report::Laporan laporan_postingsw(ledger::report::Data rekap, const JudulPostingsw& judul,
                                          const QDate& tanggal);

void daftar_laporan_postingsw();

}  // namespace savings
