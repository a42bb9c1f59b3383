// The ledger reports of one account over a period of days (both included),
// without widgets: the general ledger `rdbesar` (one row per day), the
// balances of the subsidiary ledger (printed on the ledger card's layout
// `rdbbantu`) and the cash movement report `ArusKas` (each line of the
// account allocated to the other lines of its journal).
//
// Parameters of the layouts: "perkiraan", "nama", "dari", "sampai" (ISO
// dates), "saldo_awal" and "saldo_akhir" (the texts shown).
#pragma once

#include "ledger/report/registry.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace reports {

// Whole cents.
struct SaldoPeriode {
    qint64 awal = 0, akhir = 0;
};

// The general ledger's balances, from the stored line balances in the sense
// they are stored: the opening is the first line's `saldo` less its debit
// plus its credit, the closing the last line's `saldo`. A period without
// lines opens and closes at the balance of the account's last line before
// it, or 0.
SaldoPeriode saldo_buku_besar(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir);

// The subsidiary ledger's balances in the account's normal sense: the
// opening from every line before the start (header or not), the closing the
// opening plus the period's movement, line by line.
SaldoPeriode saldo_buku_bantu(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir);

// The cash movement report's allocations into the current user's scratch
// rows (T1 date, T2 journal, T3 counter-account, T4 its description, n1 in,
// n2 out, n3 net), replacing that user's earlier rows. Returns the rows
// written. An empty account writes none.
int isi_arus_kas(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir);

ledger::report::Layout layout_rdbesar();
ledger::report::Data data_rdbesar(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Layout layout_ArusKas();
// The allocations written (isi_arus_kas), then the current user's rows
// grouped by counter-account and description.
ledger::report::Data data_ArusKas(db::Connection& conn, const ledger::report::Parameter& p);

void daftar_laporan_buku_besar();

}  // namespace reports
