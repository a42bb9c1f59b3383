// The balance sheet `DataReport6` ("Laporan Posisi Keuangan") and the trial
// balance `DataReport21` ("Laporan Posisi Keuangan Percobaan") of a month, as
// registered reports. Their parameters are the month and year boxes as typed
// ("bulan", "tahun") and the period caption the form showed last ("label").
#pragma once

#include "core/uang.h"
#include "ledger/report/registry.h"
#include "reports/saldo.h"


namespace reports {

ledger::report::Layout layout_DataReport6();
ledger::report::Layout layout_DataReport21();

// The rows of each layout, in its group order.
ledger::report::Data data_DataReport6(db::Connection& conn, const ledger::report::Parameter& p);
ledger::report::Data data_DataReport21(db::Connection& conn, const ledger::report::Parameter& p);

// The budget comparisons on the trial balance's layout: every detail account
// of the balance sheet ("AnggaranNeraca", report code a20) or of profit and
// loss ("AnggaranRL", a21) with its actual balance to the month end in the
// normal sense of its number (debet), the month's budget (kredit) and the
// difference (saldo3); the surplus account's actual is its own balance with
// the result.
ledger::report::Data data_anggaran(db::Connection& conn, const ledger::report::Parameter& p, bool neraca);

// The statements of four levels: section (`sak`), group account, sub-group
// account, detail account. "grupneraca" (a8) lists the balance-sheet accounts
// to the month end, netted, the result added to the result account's own
// lines; "grupNeracaP" (a9) every detail account but those marked 'd',
// netted, with `saldo3` = debet - kredit, the result account on its own
// lines and only when it has any, as on the trial balance.
ledger::report::Layout layout_grupneraca();
ledger::report::Layout layout_grupNeracaP();
ledger::report::Data data_grup(db::Connection& conn, const ledger::report::Parameter& p, bool percobaan);

// "DataReport14" (a7): the balance-sheet accounts' running totals netted to
// their larger side, summed per sub-group, group account and section, under
// today's month and year.
ledger::report::Layout layout_DataReport14();
ledger::report::Data data_DataReport14(db::Connection& conn);

// What the month's statements share: the month and year of the parameters
// ("bulan", "tahun"), refused with a message when they are no month; the
// page header (name, report name, the "Per" line, a rule), returning the y of
// the column captions; the balance-sheet accounts' rows of `DataReport6` in
// its group order; and its run-time captions (name, the period caption from
// "bulan" and "label", the year, the signatures).
Periode periode_laporan(const ledger::report::Parameter& p);
int kepala_neraca(ledger::report::Layout& l, const QString& nama_laporan);
ledger::report::Data data_neraca(const SaldoLaporan& s);
void pasang_neraca(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p);
// Rows shown in amounts: the cents of the engine as rupiah.
inline QVariant rp(qint64 sen) { return core::dari_sen(sen); }

void daftar_laporan_neraca();

}  // namespace reports
