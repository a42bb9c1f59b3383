// The loans plug of the run frame (ledger/jalan_run.h): the loan card lines
// of a run, numbered from one RN block drawn after the journal's GL number,
// each carrying the run's date, reference, text and the journal's number.
//
//   loans::KartuRun kartu(run, n, tanggal, QStringLiteral("-"), QStringLiteral("REALISASI - AUTO "));
//   for (...) {
//       kartu.baris.debet = plafond;  // the amounts and `ke` of this loan
//       kartu.tulis(kode, nama, pinjaman_sesudah);
//   }
#pragma once

#include "ledger/jalan_run.h"
#include "loans/kartu_pinjaman.h"

#include <QDate>
#include <QString>

namespace loans {

// What a run reads once for the whole run (products by name, accounts by
// code) it keys trimmed and without regard to letter case, as the database
// compares them.
inline QString kunci_nama(const QString& nama) { return nama.trimmed().toUpper(); }

class KartuRun {
public:
    KartuRun(ledger::Run& run, int jumlah, const QDate& tanggal, const QString& no_ref, const QString& keterangan);

    // The line as the run fills it for each loan (amounts, parts, `ke`).
    BarisPiutang baris;
    // Writes the next line for the loan, whose outstanding amount is then `pinjaman`.
    void tulis(const QString& kode, const QString& nama, double pinjaman);

private:
    db::Connection& conn_;
    ledger::BlokNomor rn_;
};

}  // namespace loans
