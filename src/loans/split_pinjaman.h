// Passing a share of a loan's interest to the borrower's savings account: the
// one rule for every writer (the desk, the reversal, the interest runs). The
// values come with the loan (loans::muat_split, pilih_pinjaman.h); a writer
// asks whether its interest is split, takes the share and writes the savings
// side inside its own save, right after the share's journal line:
//
//   if (loans::split_meja(s, sandi.perkiraan, pokok, bunga)) {
//       const double bagian = loans::bagian_split_sen(bunga, s.splitJasa);
//       loans::catat_split_simpanan(conn, nomor, s, {.bagian = ..., .tambah = true, ...});
//   }
#pragma once

#include <QDate>
#include <QString>

namespace core {
class Penomoran;
}
namespace savings {
struct Rekening;
}
namespace db {
class Connection;
}

namespace loans {

struct SplitPinjaman;

// The share of `bunga` at `persen` percent, unrounded.
double bagian_split(double bunga, double persen);
// The share as it is posted: to the cent, halves away from zero. The savings
// card, the account's balance and the journal line all carry this one figure,
// so the savings cards of a ledger account add up to its journal lines.
double bagian_split_sen(double bunga, double persen);

// Whether the desk splits a transaction's interest: the values carry a share
// (the switch was on and the product has one), the counter-account is an
// income account (its number begins "04" or "07"), the principal part is 0
// and the interest part is not.
bool split_meja(const SplitPinjaman& s, const QString& perkiraan_lawan, double pokok, double bunga);

// The savings side of one share.
struct SisiSplit {
    double bagian = 0;
    bool tambah = true;  // interest charged: the share goes in; taken back: it comes out
    QDate tanggal;
    QString no_ref;        // first 12 characters kept
    QString nomor_jurnal;  // the GL number of the journal that posted the share
};

// Writes the share into the savings account `s.splitRekening` through the
// savings movement (savings::gerakkan_rekening, savings::terima_bagian): a PN
// number drawn, a card line "SPLIT PENDAPATAN" (`ket` "SPLIT") on the credit
// side (tambah) or the debit side, `tabungan` and `batas_kredit` moved by the
// share in whole cents (empty counting as 0; no balance check, so a share
// taken back may leave the account below zero, and a closed account so left
// is active again), `tanggal` the transaction's. The share is written to the
// cent: pass the figure the journal line carries (bagian_split_sen). Returns
// the PN number.
// Throws core::UserError(pesan_gagal) when the account is gone.
QString catat_split_simpanan(db::Connection& conn, core::Penomoran& nomor, const SplitPinjaman& s, const SisiSplit& sisi,
                             const QString& pesan_gagal);
// The same on an account a run already holds (it keeps the account between
// loans that share it), with the PN number already drawn: `r` is moved and
// written.
void catat_split_simpanan(db::Connection& conn, const QString& nomor_pn, savings::Rekening& r, const SisiSplit& sisi);

}  // namespace loans
