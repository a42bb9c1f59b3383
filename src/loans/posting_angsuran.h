// The instalment payment run behind "Posting" of the instalment windows: each
// loan of the posting set (the listed ticked loans) is paid its listed
// instalment: one credit line on its card, its balances lowered, and one
// journal for the whole run: the payment account debited with what the
// borrowers paid, each loan product's ledger account credited with its
// principal parts, the interest receivable ('bg') with the interest parts
// (where the profile books interest)
// and, when the instalments were rounded up to hundreds, the income account
// with the rounding difference.
//
// Every amount of the journal comes from the loans paid, in whole cents, so
// it books exactly the money taken and balances; the card line carries the
// exact instalment, never the rounded one.
//
// The run is whole or nothing: the run date, the card lines, the loans, the
// counters and the journal are written in one transaction under the save lock
// (core::simpan_posting). A failure rolls all of it back and keeps the lock
// taken until the reset; a refusal before the first write gives it back.
#pragma once

#include "loans/bayar_angsuran.h"
#include "loans/daftar_angsuran.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace loans {

// What the window hands over besides the posting set.
struct MasukanAngsuran {
    QDate tanggal;                   // the posting date (`DTPicker1`)
    QString perkiraan, deskripsi;    // the payment account (`txtkode`, `txtnama`)
    QString perkiraan1, deskripsi1;  // the rounding-difference account (`txtkode1`, `txtnama1`)
    QString pembulatan;              // "genap": the rounded instalments are paid; otherwise the exact ones
};

struct HasilPostingAngsuran {
    bool dijalankan = false;  // false: a second run in the month was declined (the window closes)
    int pinjaman = 0;         // loans paid
    QStringList dilewati;     // codes of the loans left out, in code order
    double total = 0;         // the payment account's debit
    QString nomor_jurnal;
};

// The message naming the loans the run left out.
QString pesan_tidak_diposting(const QStringList& kode);

// The run, in this order:
//  1. the accounts: the payment account, and under "genap" the
//     rounding-difference account too, else "Data harus dilengkapi ! "
//     naming `Command3`; a posting date outside the transaction dates is
//     refused naming `DTPicker1`;
//  2. the guard of the window's kind: No gives `dijalankan` false;
//  3. `pilih` gives the posting set (it writes the ticks); an empty set is
//     " Belum ada data peminjam !"; the payment account and, where the
//     profile books interest, 'bg' refused when the journal may not name
//     them (every offender at once);
//  4. under the lock, in one transaction with the run date: each loan of the
//     set is read again; one no longer an active loan of the method, owing
//     below 1, or whose `pinjaman`, `totalbunga` or `ke` changed since it was
//     listed (a payment at the desk) is left out and named in `dilewati`;
//     when none is left the run is refused naming them, the lock given back,
//     as for an account the journal may not name.
// `kemajuan(done, total)` after each loan paid. Any other failure after the
// lock: " Ada kesalahan Proses ..." (critical, no title), nothing kept, the
// lock taken.
HasilPostingAngsuran posting_angsuran(db::Connection& conn, const BentukAngsuran& b, const MasukanAngsuran& m,
                                      const std::function<SetAngsuran()>& pilih,
                                      const std::function<void(int, int)>& kemajuan = {});

}  // namespace loans
