// What the saver entry form prints: the account card `penabung` ("Kartu
// Simpanan", placed by the offsets 'topdt' and 'lefdt') and, for a time
// deposit, the certificate `Penabung1` ("Sertifikat Simpanan Berjangka") with
// the principal in capital words and the board's names. Both carry everything
// in the page header.
#pragma once

#include "ledger/report/report.h"

#include <optional>

namespace db {
class Connection;
}

namespace savings {

ledger::report::Layout layout_penabung();
ledger::report::Layout layout_Penabung1();

// The print of account `kode` whose balance box shows `saldo`: the card for
// any kind but a time deposit; for a time deposit the certificate when `saldo`
// is above 0, else nothing. " Penabung dengan kode tersebut belum ada !" (a
// UserError) when the number is not stored.
std::optional<ledger::report::Laporan> laporan_cetak_penabung(db::Connection& conn, const QString& kode,
                                                              double saldo);

// Registers both layouts with the report registry.
void daftar_laporan_penabung();

// Previews the print; false after a refusal or failure, which the user is
// told, and when a time deposit has nothing to print.
bool cetak_penabung(const QString& kode, double saldo);

}  // namespace savings
