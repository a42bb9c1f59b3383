// The receipt layout `Bukti_angs`: one receipt per row of the current user's
// `temp_report` rows, in the order written: the letterhead, the print date,
// the loan's code, name, sector, dates and term, the instalment with its
// principal, interest and rounded amount, the amount in words and the
// treasurer's place. Its own texts make it an instalment receipt ("Tanda
// Terima Angsuran"); the collective disbursement replaces three captions. A
// caller writes its rows and shows the receipts in one go:
//
//   ledger::report::TempReport t(conn, loans::kolom_bukti_angs());
//   t.kosongkan();
//   t.tambah({kode, nama, sektor, realisasi, plafond, waktu, kata, ke, bulat, pokok, jasa, angsuran});
//   ledger::report::pratinjau(loans::laporan_bukti_angs(conn, {}));
#pragma once

#include "ledger/report/report.h"

#include <optional>

namespace db {
class Connection;
}

namespace loans {

// What a caller may change on the receipts.
struct TeksBuktiAngs {
    std::optional<QString> Label25;  // the title, "Tanda Terima Angsuran"
    std::optional<QString> Label7;   // "Angsuran Ke"
    std::optional<QString> Label9;   // "Tgl Realisasi"
    bool dibulatkan = true;          // the row "Dibulatkan" shows
    std::optional<bool> logo;        // the logo switch as the caller read it; unset: read now
};

// The cells a receipt shows, in this order: T1 loan code, T2 name, T3 sector,
// T4 (beside "Tgl Realisasi"), T5 the amount disbursed, T6 the term, T7 the
// amount in words, T8 (beside "Angsuran Ke"); n1 the rounded instalment, n3
// principal, n4 interest, n5 instalment.
const QStringList& kolom_bukti_angs();

ledger::report::Layout layout_Bukti_angs();
// The receipts of the current user's rows with the run-time captions: the
// print date (today), the cooperative's name, e-mail and address, the
// 'Bendahara' of `pengurus` in brackets (empty without one), the logo when the
// switch 'logo' is on.
ledger::report::Laporan laporan_bukti_angs(db::Connection& conn, const TeksBuktiAngs& teks = {});
// The same over rows the caller has read (cells named as kolom_bukti_angs).
ledger::report::Laporan laporan_bukti_angs(db::Connection& conn, ledger::report::Data baris,
                                           const TeksBuktiAngs& teks = {});

void daftar_laporan_bukti_angs();

}  // namespace loans
