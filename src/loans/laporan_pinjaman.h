// The borrower list's prints: the balances of its loans on `rPelanggan2`
// ("Daftar Saldo Pinjaman"), either as the list shows them now or as at a
// chosen day from the loan card lines, and the instalment simulation of one
// loan on `Skema_ang`. Each writes the current user's `temp_report` rows and
// previews inside ledger::report::jalankan_laporan, so a failure leaves the
// user's earlier rows as they were and never touches another workstation's.
//
//   if (loans::tanya_cetak_per_periode()) { /* per_periode = 'Y', show the period panel */ }
//   else loans::cetak_saldo_sekarang(baris, semua, judul);          // per_periode = 'N'
//   panel: cetak(QDate d) -> loans::cetak_saldo_per_tanggal(kategori, judul, d);
//   loans::simulasi_angsuran(kode_terpilih);
#pragma once

#include "loans/daftar_pinjaman.h"

#include "ledger/report/report.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

struct KategoriPinjaman;

inline constexpr const char* kGagalSimulasi = " Simulasi tidak bisa di tampilkan ... ";

// "Cetak Daftar" on the list asks first: true when the user wants balances as
// at a day (the period panel), false for the current balances.
bool tanya_cetak_per_periode();

// One row of the list as it shows it (0 for an empty cell).
using BarisSaldo = BarisDaftarPinjaman;

// What the print shows as the category: "Semua" whenever that option is on,
// whatever caption the list last held.
QString judul_cetak(bool semua, const QString& judul_kategori);

// The layout, fed by rows with the cells t1 (code), t2 (name), n1 (number),
// n2 (principal), n3 (interest), n4 (total). `Label2` takes the cooperative's
// name, `Label12` the category and `Label17` a date (today's by default).
ledger::report::Layout layout_rPelanggan2();

// The current balances: one row per list row in the list's order, zero
// balances included, each amount to the cent.
ledger::report::Laporan laporan_saldo_sekarang(db::Connection& conn, const std::vector<BarisSaldo>& baris,
                                               const QString& kategori);
// The balances as at `tanggal` (the day included) of the loans of the category
// `k` in its scope `k.per_periode`; a loan owing nothing that day is left out
// and keeps its number from the others. `judul_kategori` is the caption shown
// when the category itself brings none. Throws when `k` selects nothing.
ledger::report::Laporan laporan_saldo_per_tanggal(db::Connection& conn, const KategoriPinjaman& k,
                                                  const QString& judul_kategori, const QDate& tanggal);

// The two prints previewed; a failure shows " Preview gagal, Kode : Temporary
// Report ". True when the preview is shown.
bool cetak_saldo_sekarang(const std::vector<BarisSaldo>& baris, bool semua, const QString& judul_kategori);
bool cetak_saldo_per_tanggal(const KategoriPinjaman& k, const QString& judul_kategori, const QDate& tanggal);

// The layout of the simulation: header labels from the loan, the opening line,
// rows with n1 (period), t1 (due date), n2..n5 (principal, interest,
// instalment, remaining), totals of principal and interest.
ledger::report::Layout layout_Skema_ang();
// The schedule of loan `kode` by its method and period. Throws when the code
// names no loan or the loan has no schedule (no realisation date, no term, an
// annuity at rate or term 0).
ledger::report::Laporan laporan_Skema_ang(db::Connection& conn, const QString& kode);
// Previewed; any failure shows kGagalSimulasi. True when the preview is shown.
bool simulasi_angsuran(const QString& kode);

void daftar_laporan_pinjaman();

}  // namespace loans
