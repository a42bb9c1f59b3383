// The division of the year's surplus (SHU): the seven pools of a typed amount,
// the loan pool divided among the loans by the interest they paid in a date
// range (`pelanggan.shu`, `totalangsur`), the savings pool divided among the
// mandatory savings accounts by their balances (`pemasok.shu`), and each
// member's totals of both (`anggota.shupin`, `shusim`, `totalangsur`).
//
//   const double dana = shu::hitung_dana_shu(shu::baca_nilai_shu(teks), 25);
//   auto h = shu::hitung_shu_pinjaman(conn, awal, akhir, dana, kemajuan);
//   prompter().message(shu::pesan_bunga_dibayar(h), {}, ui::Icon::Information);
//
// Each run is one transaction under the save lock, so it cannot interleave
// with the SHU deposit that credits and clears what it writes; a run that
// fails or refuses leaves every row as it was. Shares are stored unrounded.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace db {
class Connection;
}

namespace shu {

// The pool of one percentage: the amount times (percent / 100).
double hitung_dana_shu(double nilai_shu, double persen);

// The amount as the form holds it: digits with an optional minus sign as typed,
// or the standard format it is rewritten in ("1.250.000,00"). UserError
// (naming `shutxt`) for text that is no number or an amount above the ceiling.
double baca_nilai_shu(const QString& teks);
// A percentage as typed ("25", "12,5", "12.5"); UserError naming `kontrol`
// for text that is no number.
double baca_persen(const QString& teks, const QString& kontrol);
// A pool as the form holds it (standard format, or typed over); UserError
// naming `kontrol` for text that is no number or above the ceiling.
double baca_dana(const QString& teks, const QString& kontrol);

// Progress of a run: rows done, rows to do.
using Kemajuan = std::function<void(int, int)>;

inline const QString kTanyaPinjaman = QStringLiteral("Apakah Anda yakin ingin menghitung ulang Nilai SHU semua Peminjam?");
inline const QString kTanyaSimpanan = QStringLiteral("Apakah Anda yakin ingin menghitung Nilai SHU untuk Simpanan ?");
inline const QString kHitungUlangSelesai = QStringLiteral("Hitung ulang selesai");

struct HasilPinjaman {
    double total_bunga = 0;  // T: the interest of every qualifying line
    qint64 jumlah_baris = 0;  // the qualifying lines
};

// The loan division. T is the sum of `piutang.bunga` over the lines with
// `kredit` <> 0, dated from `awal` to `akhir` (both included) and booked under
// the text of a code with `tipe` 'Pinjaman' and `shu` 'y' or written by an
// instalment run (loans::kKeteranganAngsuranRun), lines of no loan counted
// too. A kind of desk payment is kept out by its code's `shu` 'n'. A payment
// reversed at the loan list counts, with its reversal, in the range of the
// line it reverses, whatever the reversal's own date. Every loan is zeroed; a
// loan with lines gets `totalangsur` = its interest I (never below 0) and
// `shu` = I / T x `dana`. Refuses, nothing written, without a
// qualifying code, without a loan, or with T of 0 (a first day after the last
// selects nothing); dates outside the transaction range and a pool above the
// ceiling are refused too.
// The range becomes the current division, which the deposits are recorded under.
HasilPinjaman hitung_shu_pinjaman(db::Connection& conn, const QDate& awal, const QDate& akhir, double dana,
                                  const Kemajuan& kemajuan = {});
// "bunga yang sudah di bayar :" T " jumlah hitungan: " lines.
QString pesan_bunga_dibayar(const HasilPinjaman& h);

struct HasilSimpanan {
    double total_simpanan = 0;  // S: the balances of every 'w' account
    int jumlah_rekening = 0;
    // The accounts whose `fax` names no member, holding a balance: their
    // shares reach no member's `shusim`, so no deposit pays them.
    double simpanan_tanpa_anggota = 0;
    int rekening_tanpa_anggota = 0;
    double dana_tanpa_anggota = 0;  // their part of the pool
};

// The savings division over every 'w' account, whatever its status:
// `shu` = `dana` x (`tabungan` / S). Refuses, nothing written, without a 'w'
// account, with S of 0, with nothing of S on a member's accounts (the whole
// pool would stay undivided), and a pool above the ceiling.
HasilSimpanan hitung_shu_simpanan(db::Connection& conn, double dana, const Kemajuan& kemajuan = {});
// "total simpanan wajib :" S " jumlah rekening: " accounts.
QString pesan_total_simpanan(const HasilSimpanan& h);
// What part of the pool the accounts of no member took, said before any
// deposit; empty when they took nothing.
QString pesan_tanpa_anggota(const HasilSimpanan& h);

// "Update Data": every member zeroed, then per member `shupin` = the sum of
// `shu` over its loans (`pelanggan.kota`), `totalangsur` = the sum of their
// `totalangsur`, `shusim` = the sum of `shu` over its 'w' accounts
// (`pemasok.fax`); less what the deposits of the current division already
// paid the member (shu/setoran_shu.h), never below 0 for a member paid.
void update_shu_anggota(db::Connection& conn, const Kemajuan& kemajuan = {});

}  // namespace shu
