// The prints of a loan card line, both read from the line by its row id (RN
// numbers repeat once a user's counter wraps, so a number could find another
// loan's line):
// - the slip `SlipTransPin` ("Bukti Transaksi Pinjaman"): letterhead, number,
//   date, reference, code, borrower, the total with its principal and
//   interest parts, the total in capital words and the places of the manager,
//   the cashier and the borrower. The desk fills it from the line it saved
//   and the texts it shows; the transaction list's reprint from the stored
//   line alone, with its own title and formats;
// - the validation strip `DataReport41`: two lines printed onto the paper form
//   at the top margin `tambahan2` 'valid', previewed or printed at once as a
//   card layout row of `SetupKartu` says: the desk's '2', the reversal's '1'
//   with its own second line.
#pragma once

#include "ledger/report/report.h"

#include <optional>

namespace db {
class Connection;
}

namespace loans {

// The total in capital words followed by "RUPIAH". A reversing line's
// negative amount is spoken as its size.
QString terbilang_rupiah(double jumlah);

// "( name )" of the first `pengurus` row of office `jabatan`, "(  )" when it
// has no name; empty when there is no such row.
QString ttd_pengurus(db::Connection& conn, const QString& jabatan);

// What the desk shows of the transaction it saved, as shown.
struct TeksMejaPinjaman {
    QString tanggal;     // the date text (Text5P)
    QString keterangan;  // the line's description (txtketp); the code's text alone when it is the same
    QString total, pokok, bunga;  // txttotalp, APokok, ABunga
};

ledger::report::Layout layout_SlipTransPin();
// The slip of card line `id`: the desk's when `meja` is given, else the reprint.
ledger::report::Laporan laporan_slip_pinjaman(db::Connection& conn, qint64 id,
                                              const std::optional<TeksMejaPinjaman>& meja);
// Previews the slip; a failure says `teks_gagal` and changes nothing.
bool cetak_slip_pinjaman(qint64 id, const std::optional<TeksMejaPinjaman>& meja, const QString& teks_gagal);

ledger::report::Layout layout_DataReport41();
// The strip of card line `id` under the card layout row `kode_kartu`;
// `baris_kedua` replaces its second line. Throws when the line is missing, and
// a UserError naming the setting when the 'valid' margin or the card layout
// row is.
ledger::report::Laporan laporan_validasi_pinjaman(db::Connection& conn, qint64 id, const QString& kode_kartu,
                                                  const std::optional<QString>& baris_kedua = {});
// Prints or previews the strip as row `kode_kartu` says; a missing setting is
// named, any other failure says "pastikan printer Anda ON ..."; nothing
// changes. True when it went out.
bool cetak_validasi_pinjaman(qint64 id, const QString& kode_kartu, const std::optional<QString>& baris_kedua = {});

// Registers the slip and the strip with the report registry.
void daftar_laporan_slip_pinjaman();

}  // namespace loans
