// The recap layout of the revolving-loan interest posting: `POSTINGR`. The
// revolving run shows it over its recap with the last posting date; the loan
// desk's "Preview Jasa" shows it over one loan without that date.
//
//   pratinjau(laporan_postingr(std::move(baris), core::hari_ini(), tanggal_posting_terakhir));
#pragma once

#include "ledger/report/report.h"

#include <QDate>
#include <optional>

namespace loans {

// Columns: kode, nama, pinjaman, tanggal and bunga (as shown), jhari, tbunga,
// bunga2, saldo.
ledger::report::Data data_postingr();
ledger::report::Layout layout_postingr();
// The layout over the rows, dated `tanggal` (as ui::tanggal_panjang writes
// it); without a last posting date its caption and value are hidden.
ledger::report::Laporan laporan_postingr(ledger::report::Data baris, const QDate& tanggal,
                                         const std::optional<QDate>& posting_terakhir = std::nullopt);

void daftar_laporan_postingr();

}  // namespace loans
