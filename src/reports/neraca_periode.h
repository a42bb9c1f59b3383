// The balance sheet `DataReport6` of any day ("NeracaHarian", report code
// a23) and of two month ends side by side ("NeracaKomparatif", a18).
//
// The daily one runs to the day typed (its lines included), netted, with the
// accumulated result on the 'rl' account; sums on accounts that are no detail
// accounts are left out. Parameter "tanggal": the day's text as the form
// shows it (day/month/year), which the page header repeats.
//
// The comparative one reads each period's sums to its month end and shows
// them in the normal sense of the account's number, not netted: the first
// period under "kredit", the second under "debet", the 'rl' account with
// its own balance and each period's result, and under the rows each period's liabilities and equity
// (credit minus debit of the "02" and "03" accounts, plus the result).
// Parameters "bulan1", "tahun1", "bulan2", "tahun2" (the boxes as typed) and
// "label1", "label2" (the month-end captions the form showed last).
#pragma once

#include "ledger/report/registry.h"
#include "reports/saldo.h"

namespace reports {

// The day of a text shown day/month/year; "Tanggal tidak valid !" when it is
// no date.
QDate baca_tanggal_laporan(const QString& teks);

SaldoLaporan hitung_saldo_harian(db::Connection& conn, const QDate& hari);
ledger::report::Data data_NeracaHarian(db::Connection& conn, const ledger::report::Parameter& p);

struct NeracaKomparatif {
    SaldoLaporan akun;  // debet: the second period, kredit: the first
    qint64 total1 = 0, total2 = 0;  // liabilities and equity with the result, cents
};
NeracaKomparatif hitung_neraca_komparatif(db::Connection& conn, const QDate& akhir1, const QDate& akhir2);
ledger::report::Data data_NeracaKomparatif(db::Connection& conn, const ledger::report::Parameter& p);

// The month-end caption of the comparative header by the month text as it
// stands (" 1" .. " 12"), the real last day of that month of `tahun` ("29-Feb"
// in a leap year); any other text keeps `sebelumnya`.
QString label_akhir_bulan_komparatif(const QString& bulan_teks, int tahun, const QString& sebelumnya);

// The comparative report computed once: its rows, its captions and its two
// totals.
ledger::report::Laporan buat_neraca_komparatif(db::Connection& conn, const ledger::report::Parameter& p);

void daftar_laporan_neraca_periode();

}  // namespace reports
