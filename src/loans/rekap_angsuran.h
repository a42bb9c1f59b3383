// What the instalment windows print and export before the posting run: the
// recap `POSTANG`, one receipt per ticked loan (`Bukti_angs`, loans/bukti_angs.h)
// and the workbook of the ticked list.
//
// A print's rows are the current user's `temp_report` rows stamped with the
// window's form name in T15: a print replaces the previous print of the same
// window and leaves every other row of the user (a work list, another
// window's frozen set or print) alone. The caller runs a print inside
// ledger::report::jalankan_laporan, after pilih_angsuran in the same
// transaction, so a failure keeps nothing of it, ticks included.
//
//   jalankan_laporan(kGagalRekap, [&](db::Connection& conn) {
//       const SetAngsuran s = pilih_angsuran(conn, b, d, dibuat, k);
//       if (auto lap = rekap_angsuran(conn, b, s, pembulatan, core::hari_ini())) pratinjau(std::move(*lap));
//   });
#pragma once

#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "loans/daftar_angsuran.h"

#include <QDate>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

// A recap line's total: under "genap" the instalment raised to the next whole
// hundred (1 too); otherwise the instalment to the cent.
double total_rekap(double angsuran, const QString& pembulatan);
// A receipt's rounded amount: raised to the next whole hundred, whatever the
// rounding choice; exactly 1 stays 1 where the profile says so (flat).
double dibulatkan_bukti(const BentukAngsuran& b, double angsuran);

// The recap: T1 code, T2 name, T3 term, T5 plafond, n1 the line's total,
// n2 the instalment number, n3 principal, n4 interest, n5 rate (each to the
// cent).
ledger::report::Layout layout_POSTANG();

// Writes the posting set as this window's recap rows, in its order, and
// reads them back. `kemajuan(done, total)` after each row.
ledger::report::Data tulis_rekap_angsuran(db::Connection& conn, const BentukAngsuran& b, const SetAngsuran& s,
                                          const QString& pembulatan,
                                          const std::function<void(int, int)>& kemajuan = {});
// The recap over its rows: the total heading by the rounding choice, the
// print date, the criteria's description, the title of the profile and the
// cooperative's name; the rate and interest columns with their total hidden
// where the profile says so. Throws std::runtime_error without a `perusahaan` row.
ledger::report::Laporan laporan_postang(db::Connection& conn, ledger::report::Data baris, const BentukAngsuran& b,
                                        const QString& pembulatan, const QString& uraian, const QDate& tanggal);
// Both: no report when the set is empty (the rows of the previous print go all
// the same).
std::optional<ledger::report::Laporan> rekap_angsuran(db::Connection& conn, const BentukAngsuran& b,
                                                      const SetAngsuran& s, const QString& pembulatan,
                                                      const QDate& tanggal,
                                                      const std::function<void(int, int)>& kemajuan = {});

// The receipts' rows (loans/bukti_angs.h): the sector and the disbursement
// date read from the loan; the amounts as listed, the rounded amount and its
// words by dibulatkan_bukti.
ledger::report::Data tulis_bukti_angsuran(db::Connection& conn, const BentukAngsuran& b, const SetAngsuran& s,
                                          const std::function<void(int, int)>& kemajuan = {});
// The receipts over the rows written, an empty set included: the logo as the
// window read its switch, the rounded line hidden under "ganjil" unless the
// profile always shows it. Throws
// std::runtime_error without a `perusahaan` row.
ledger::report::Laporan bukti_angsuran(db::Connection& conn, const BentukAngsuran& b, const SetAngsuran& s,
                                       bool logo, const QString& pembulatan,
                                       const std::function<void(int, int)>& kemajuan = {});

// The totals the workbook writes under the last row.
struct TotalEkspor {
    double pokok = 0, jasa = 0, angsuran = 0, dibulatkan = 0;
};
// The list's ticked totals; the interest 0 where the profile says so.
TotalEkspor total_ekspor(const BentukAngsuran& b, const DaftarAngsuran& d);

// The workbook of `ekspor_angsuran`: the ticked rows in the list's order, code,
// name and "ke / term" as text, amounts as money, the rate as a number; the
// totals in F to I of the row under the last.
ledger::report::LembarExcel lembar_angsuran(const DaftarAngsuran& d, const TotalEkspor& t,
                                            const std::function<void(int, int)>& kemajuan = {});

void daftar_laporan_postang();

}  // namespace loans
