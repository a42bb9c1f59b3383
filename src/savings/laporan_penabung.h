// The saver list's prints: the balances list `rPemasok4` ("Saldo Simpanan"),
// of the list as shown or of a category as of a day, fed from the current
// user's `temp_report` rows; and the time-deposit lists `rPemasok2` (active)
// and `rPemasok3` (inactive) for the report browser, fed straight from the
// accounts.
#pragma once

#include "ledger/report/report.h"
#include "savings/kategori_penabung.h"

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

ledger::report::Layout layout_rPemasok4();
ledger::report::Layout layout_rPemasok2();
ledger::report::Layout layout_rPemasok3();

// Replaces the current user's `temp_report` rows with one row per account of
// the list (`T1` code, `T2` name, `n1` its row number, `n2` its current
// balance to the cent) and returns them in the order written.
ledger::report::Data isi_saldo_daftar(db::Connection& conn, const db::Seleksi& daftar);
// The same with each account's balance at the end of `tanggal`; accounts
// whose balance was 0 get no row, and the row numbers skip them.
ledger::report::Data isi_saldo_per_tanggal(db::Connection& conn, const db::Seleksi& s, const QDate& tanggal);

// `rPemasok4` over those rows: the cooperative's name, the category caption
// and, for a day's balances, the day as the user typed it (the day's date
// otherwise).
ledger::report::Laporan laporan_rPemasok4(db::Connection& conn, ledger::report::Data rows, const QString& kategori,
                                          const QString& teks_tanggal = {});

// The day in the panel's text (day/month/year); invalid when it is none.
QDate baca_tanggal_panel(const QString& teks);

// A row of the list as the screen shows it: its code, name and the balance
// as shown (empty: the cell was empty).
struct BarisTampil {
    QVariant kode, nama;
    std::optional<double> saldo;
};
// Replaces the current user's `temp_report` rows with the rows shown, in
// their order (`n1` the row number on screen, `n2` the balance shown, left
// empty where the screen showed none).
ledger::report::Data isi_saldo_tampil(db::Connection& conn, const std::vector<BarisTampil>& baris);

// Preview the list as shown, or a category's balances at the end of the day
// typed in the panel. Any failure, an unreadable day among them, says
// " Preview gagal , Kode : Temporary Report " and leaves no row behind.
bool cetak_daftar(const std::vector<BarisTampil>& baris, const QString& kategori);
bool cetak_per_tanggal(const db::Seleksi& s, const QString& kategori, const QString& teks_tanggal);

// The time deposits, active or inactive, by code, as the report browser
// shows them.
ledger::report::Data data_berjangka(db::Connection& conn, bool aktif);

// Registers the three layouts with the report registry.
void daftar_laporan_daftar_penabung();

}  // namespace savings
