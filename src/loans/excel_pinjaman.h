// The borrower list's Excel sheet: one row per loan with its identity, terms,
// balances and the estimate of its next instalment, and a totals row. The list
// exports its category with current balances or with balances as at a day;
// the inactive borrowers export theirs with current balances.
//
//   auto s = loans::saring_kategori(k);                       // the category
//   auto l = loans::lembar_pinjaman(conn, *s, std::nullopt);  // current balances
//   ledger::report::buka_excel(l);
#pragma once

#include "ledger/report/excel.h"
#include "loans/angsuran.h"
#include "loans/kategori.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

// Told as the walk over the loans goes on (every few loans and at the last):
// the position reached (from 1), the number of loans, the code at that place.
using KemajuanPinjaman = std::function<void(int posisi, int jumlah, const QString& kode)>;


// The sheet over the loans of a selection, in code order. Without a day every
// loan gets a row with its current balances; with one, only the loans owing
// principal or interest at the end of that day, with those balances. The
// heading row is bold on colour 36; the totals row sums the listed rows'
// balances and estimates, its instalment being its principal plus interest
// raised to the next hundred.
ledger::report::LembarExcel lembar_pinjaman(db::Connection& conn, const db::Seleksi& s,
                                            const std::optional<QDate>& tanggal,
                                            const KemajuanPinjaman& kemajuan = {});

// The same over the inactive loans, current balances.
ledger::report::LembarExcel lembar_pinjaman_ta(db::Connection& conn);

}  // namespace loans
