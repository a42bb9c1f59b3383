// The desk's card mode: an account's card as the teller sees it, the
// recompute of its running balances, and its passbook print.
#pragma once

#include "savings/cetak_kartu.h"
#include "savings/simpanan.h"

#include <functional>

namespace savings {

// The card newest first, with the totals the card frame shows: credits,
// debits and their difference, each summed in whole cents.
struct KartuTampil {
    std::vector<BarisKartu> baris;
    double kredit = 0, debet = 0, saldo = 0;
};
KartuTampil baca_kartu_tampil(db::Connection& conn, const QString& kode);

// Rebuilds the chain of `sisa` of the account's lines (`Status` 'b', in the
// order written, from 0: each line's `sisa` is the one before plus its credit
// less its debit) and the account's `tabungan` from the last one, in one
// transaction under the save lock. `per_baris` hears the number of each line
// as it is worked on. A failure rewrites nothing and says "Ada masalah pada
// transaksi Nomor : " with that line's number; a taken lock refuses with the
// lock's message. Returns the balance written.
double hitung_ulang_kartu(db::Connection& conn, const QString& kode,
                          const std::function<void(const QString& nomor)>& per_baris = {});
// The same inside the caller's save (its transaction and lock).
double hitung_ulang_kartu_dalam(db::Connection& conn, const QString& kode,
                                const std::function<void(const QString& nomor)>& per_baris = {});
// Every card of the list rewritten the same way, all in one transaction under
// the save lock: a failure on any card rewrites none of them.
void hitung_ulang_kartu_daftar(db::Connection& conn, const QStringList& kode,
                               const std::function<void(const QString& kode)>& per_kartu = {});
QString pesan_hitung_ulang_selesai();

// The passbook's lines: `Status` 'b', `cetak` 'b' or empty, in the order
// written; the ID column the teller's user ID (two characters of the number
// from the seventh), the text the transaction code (three characters).
std::vector<BarisCetakKartu> baris_cetak_simpanan(db::Connection& conn, const QString& kode);
// The savings card's print: row '1', lines 'ba' and 'bt'.
CetakKartu cetak_kartu_simpanan(const QString& kode);
QString pesan_gagal_cetak_kartu_simpanan();

// Registers `DataReport1` with the savings passbook as its sample.
void daftar_laporan_kartu();

}  // namespace savings
