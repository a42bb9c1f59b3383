// The savings transaction list `DSimpanan`: the card lines of a date range or
// of a search, the line the user picks with what its reprint and reversal
// need, and the reversal itself ("Jurnal Balik"): a new line on the same
// account under the same code with the amount negated, and a journal with the
// desk's accounts on the desk's sides carrying the negated amount. The
// reversed line stays as it is and may be reversed again.
//
// Lines are found by their row id: a user's PN counter wraps after 99,999,
// so a number alone can name another account's line.
#pragma once

#include "db/daftar_kartu.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace savings {

// One row of the list.
struct BarisDaftarSimpanan : db::BarisKartu {
    QString kode_pemasok, nama_pemasok;
    std::optional<double> debet, kredit, sisa;
};

// The card lines of a date range (db::kartu_per_tanggal).
std::vector<BarisDaftarSimpanan> daftar_transaksi_simpanan(db::Connection& conn, const QDate& dari, const QDate& sampai,
                                                           int dari_baris = 0, int banyak = -1);
// Those of any date whose number, account, name or code text holds the text
// (db::kartu_cari: an empty text lists every line).
std::vector<BarisDaftarSimpanan> cari_transaksi_simpanan(db::Connection& conn, const QString& teks, int dari_baris = 0,
                                                         int banyak = -1);

// The line picked, and what may be done with it.
struct TransaksiTerpilih {
    qint64 id = 0;
    QString nomor, no_ref, kode, nama, keterangan, ket;
    QDate tanggal;
    double debet = 0, kredit = 0;
    QString perkiraan, deskripsi;  // the code's counter-account
    QString produk;                // the account's product
    bool bisa_balik = false;       // "Jurnal Balik" enabled
    bool bisa_cetak = false;       // "Cetak Ulang" enabled
    QString peringatan;            // why it cannot be reversed, when it can be printed

    double jumlah() const { return debet + kredit; }
    // What the reversal posts: minus the line's amount.
    double jumlah_balik() const { return -(debet + kredit); }
};

// "   Tidak bisa di jurnal balik, kode sandi tidak ditemukan   " and the line
// naming the code text.
QString pesan_kode_sandi_tidak_ada(const QString& keterangan);
// "   Tidak bisa di jurnal balik   ": a transfer.
QString pesan_tidak_bisa_dibalik();
// The reversal's failure text.
QString pesan_gagal_balik();

// Reads line `id` for the list's selection. A line that is gone, holds an
// empty column or names no transaction code is refused with
// pesan_kode_sandi_tidak_ada (UserError without a title). Lines of mandatory
// accounts and of blocked accounts come back with their warning, printable
// but not reversible; a line numbered "-" is neither.
TransaksiTerpilih pilih_transaksi_simpanan(db::Connection& conn, qint64 id);

// The journal header's text: "JB No: " + number + " No Rek: " + account,
// or "JB No: " + number alone beyond 50 characters.
QString keterangan_jurnal_balik(const QString& nomor, const QString& kode);

struct HasilJurnalBalik {
    bool disimpan = false;  // false: the back-dated reversal was not confirmed
    qint64 id = 0;          // the new card line
    QString nomor;          // its PN number
    QString nomor_jurnal;   // the GL number of its journal
    double jumlah = 0;      // the amount posted (the line's negated)
    bool dibuka = false;    // the account was closed and is active again
};

// Reverses line `id` dated `tanggal`. Refuses transfers (the code text
// "PINDAH BUKU" in any letter case), lines of mandatory or blocked accounts,
// lines the selection would refuse, and accounts without a savings-side
// ledger account, all before the lock. Asks `lanjut_bila_mundur` when the
// line's date or `tanggal` lies before the account's last movement. Then, in
// one transaction under the save lock, everything is read and checked again,
// the PN and GL numbers drawn, the account moved (savings::gerakkan_rekening:
// the interest accrued, the balance rule of the code's direction applied,
// "Saldo tidak mencukupi !", the account stored, the line "Jurnal Balik"
// written, a closed account left with a balance made active again) and the
// journal ('ht') posted. A refusal or failure writes nothing and uses no number.
HasilJurnalBalik jurnal_balik_simpanan(db::Connection& conn, qint64 id, const QDate& tanggal,
                                       const std::function<bool()>& lanjut_bila_mundur = {});

}  // namespace savings
