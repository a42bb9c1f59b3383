// The worksheet `Report_NeracaLajur` ("Laporan Posisi Keuangan Lajur"): per
// detail account the balance before the movement range, the range's
// movements and the balance at its end, each as a debit and a credit column,
// grouped by statement section. A month's worksheet runs from the report
// form's month and year; the annual statements call the same computation
// with a year.
//
//   NeracaLajur n = hitung_neraca_lajur(conn, {QDate(2024, 1, 1), QDate(2024, 12, 31)}, Penutup::Jurnal);
#pragma once

#include "ledger/report/registry.h"
#include "reports/saldo.h"

namespace reports {

// Where the closing balances come from: the journal sums to the range's end,
// netted; or, in the current month, the running totals netted, every posting
// counted.
enum class Penutup { Jurnal, TotalBerjalan };

// How the 'rl' account is carried. On a sheet of every account its own lines
// alone, as on the trial balance: the result is already in the
// profit-and-loss accounts listed beside it, and the sheet lists it only when
// it has lines of its own. On the changes in equity, which lists no
// profit-and-loss account, as the balance sheets carry it: its own lines and
// the result (of all years at the closing, of the range in the movement; in
// the current month the running totals, which hold both).
enum class HasilRl { BarisSendiri, DenganHasil };

struct BarisLajur {
    qint64 debet3 = 0, kredit3 = 0;  // opening balance on its side, cents
    qint64 debet2 = 0, kredit2 = 0;  // the range's movements, not netted
    qint64 saldo2 = 0, saldo3 = 0;   // movement and opening in the group's normal sense
};

struct NeracaLajur {
    SaldoLaporan akhir;             // the closing balances (debet, kredit)
    std::vector<BarisLajur> lajur;  // by the index of `akhir.akun`
    qint64 hasil_mutasi = 0;        // the range's result (revenue - cost of goods - expenses)
    HasilRl rl = HasilRl::BarisSendiri;
};

// The range's movements from one grouped query. The opening is the closing
// less the movement in the normal sense of the account's group; accounts
// outside the nine groups get none. Lines on accounts that are no detail
// accounts are refused, naming them.
NeracaLajur hitung_neraca_lajur(db::Connection& conn, const Rentang& mutasi, Penutup penutup,
                                HasilRl rl = HasilRl::BarisSendiri);

// The rows of the layout: every detail account, the 'rl' account only with
// lines of its own (under the section of its group), by section code and
// number, each section together.
ledger::report::Data data_lajur(const NeracaLajur& n);
// The rows of the accounts `tampil` keeps, by section code (`kode2`, the
// account's own when none is given) and number, the rows of one `kunci`
// together.
ledger::report::Data data_lajur(const NeracaLajur& n, const std::function<bool(const AkunLaporan&)>& tampil,
                                const std::function<QString(const AkunLaporan&)>& kunci,
                                const std::function<QString(const AkunLaporan&)>& kode2 = {});

ledger::report::Layout layout_Report_NeracaLajur();
// The same layout under another title, its groups broken on `grup` (the
// last column captions the group).
ledger::report::Layout layout_lajur(const QString& judul, const QStringList& grup);
// The month of the parameters "bulan", "tahun" (as the boxes read); in the
// current month the closing is the running totals.
ledger::report::Data data_Report_NeracaLajur(db::Connection& conn, const ledger::report::Parameter& p);

void daftar_laporan_neraca_lajur();

}  // namespace reports
