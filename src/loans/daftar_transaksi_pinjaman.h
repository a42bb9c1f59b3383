// The loan transaction list `DPinjaman`: the loan card lines of a date range
// or of a search, the line the user picks with what its reprint and reversal
// need, and the reversal itself ("Jurnal Balik"): a new card line on the same
// loan under the same code with the amounts negated on the same side, the
// loan's totals taken back, a journal repeating the desk's sides with negated
// amounts and, when the interest was split, the savings share taken back the
// same way. The reversed line stays as it is and may be reversed again.
//
// Lines are found by their row id: a user's RN counter wraps after 99,999, so
// a number alone can name another loan's line.
#pragma once

#include "db/daftar_kartu.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace loans {

// One row of the list, every line whatever its `Status`.
struct BarisTransaksiPinjaman : db::BarisKartu {
    QString kode_pelanggan, nama_pelanggan;
    std::optional<double> ke, pokok, bunga, sisa;
};

// The line picked, and what may be done with it.
struct PinjamanTerpilih {
    qint64 id = 0;
    QString nomor, no_ref, kode, nama, keterangan;
    QDate tanggal;
    int ke = 0;
    double debet = 0, kredit = 0, pokok = 0, bunga = 0;
    QString perkiraan, deskripsi;  // the code's counter-account
    QString produk;                // the loan's product
    bool bisa = false;             // "Jurnal Balik" and "Cetak Ulang" enabled

    // What the reversal posts: minus the line's amount and parts.
    double jumlah_balik() const { return -(debet + kredit); }
};

// The lines of a date range, and of a search by number, loan code, name or
// code text, as db::kartu_per_tanggal and db::kartu_cari read them.
std::vector<BarisTransaksiPinjaman> daftar_transaksi_pinjaman(db::Connection& conn, const QDate& dari, const QDate& sampai,
                                                           int dari_baris = 0, int banyak = -1);
std::vector<BarisTransaksiPinjaman> cari_transaksi_pinjaman(db::Connection& conn, const QString& teks, int dari_baris = 0,
                                                         int banyak = -1);

// "   Tidak bisa di jurnal balik, kode sandi tidak ditemukan   " and the line
// naming the code text.
QString pesan_kode_sandi_pinjaman(const QString& keterangan);

// Reads line `id` for the list's selection. A line that is gone, whose loan is
// gone, or whose text names no transaction code (the batch postings' lines)
// is refused with pesan_kode_sandi_pinjaman (UserError without a title). A
// line numbered "-" comes back with nothing allowed.
PinjamanTerpilih pilih_transaksi_pinjaman(db::Connection& conn, qint64 id);

// The journal header's text: "JB No: " + number + " Pj No: " + loan code, or
// "JB No: " + number alone beyond 50 characters.
QString keterangan_jurnal_balik_pinjaman(const QString& nomor, const QString& kode);

struct HasilBalikPinjaman {
    bool disimpan = false;  // false: a question was answered No
    qint64 id = 0;          // the new card line
    QString nomor;          // its RN number
    QString nomor_jurnal;   // the GL number of its journal
    QString nomor_split;    // the PN number of the savings line, when split
    double jumlah = 0;      // the amount posted (the line's negated)
    bool dibuka = false;    // the loan was closed and is active again
};

struct PertanyaanBalik {
    std::function<bool()> lanjut_bila_mundur;  // the reversed line lies before the loan's last movement
    std::function<bool()> lanjut_bila_minus;   // the principal would fall below 0
};

// Reverses line `id` dated `tanggal`. Before the lock: the date in range, the
// line as the selection reads it, the back-dating question (on the line's own
// date) with the refusal of a loan without any transaction yet, and the
// minus-principal question. Then in one transaction under the save lock the
// line and the loan are read again, the loan moved, the RN, GL and PN numbers
// drawn, the card line written through the card service, the journal ('pt')
// posted and a split's savings side written. The loan moves through
// gerakkan_pinjaman and the savings side through savings::gerakkan_rekening,
// so a closed loan the reversal leaves owing 0.01 or more, and a closed
// savings account a share taken back leaves off zero, are active again in the
// same transaction, and the lists of active loans and of savers still add up
// to their ledger accounts. A split that applies to a loan
// without a savings account, or whose savings product has no ledger account,
// is refused like every other failure: pesan_gagal_pinjaman, nothing written,
// no number used.
HasilBalikPinjaman jurnal_balik_pinjaman(db::Connection& conn, qint64 id, const QDate& tanggal,
                                         const PertanyaanBalik& tanya = {});

}  // namespace loans
