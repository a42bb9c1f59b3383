// The voucher list "Daftar Transaksi Kas - Bank": the cash or bank vouchers of
// a date range or of a search, one voucher with its lines, and its reversal
// ("Jurnal Balik"): a new voucher of the same kind and a new journal carrying
// every amount of the chosen one negated on the same side. The chosen voucher
// and its journal stay as they are and may be reversed again.
#pragma once

#include "cashbank/voucher.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

namespace cashbank {

// Which table the list works on: `hkasbank` or `hbank`.
enum class Buku { Kas, Bank };

struct KepalaDaftar {
    QString nomor;
    QString tanggal;  // ISO date as stored
    QString no_ref;
    QString keterangan;
    double debet = 0;
    double kredit = 0;
};

// The vouchers dated from `dari` to `sampai`, both included, in the order written.
std::vector<KepalaDaftar> daftar_voucher(db::Connection& conn, Buku buku, const QDate& dari, const QDate& sampai);
// The vouchers of any date whose number or description holds the trimmed
// text (a search pattern: `%` and `_` keep their meaning), in the order written.
std::vector<KepalaDaftar> cari_voucher(db::Connection& conn, Buku buku, const QString& teks);

struct RincianVoucher {
    QString perkiraan;
    QString deskripsi;
    double debet = 0;
    double kredit = 0;
};

struct VoucherTerpilih {
    Buku buku = Buku::Kas;
    QString nomor;
    QString tanggal;  // ISO
    QString no_ref;
    QString keterangan;
    QString tipe;  // 'i' money in, 'o' money out
    double debet = 0;
    double kredit = 0;
    QString perkiraan;  // the cash account or the bank's account
    QString deskripsi;
    QString kode_bank;  // bank vouchers
    QString nama_bank;
    std::vector<RincianVoucher> baris;

    // "KM", "KK" (cash) or "BM", "BK" (bank): the first two characters of the number.
    QString prefix() const { return nomor.left(2); }
    // The counter the reversal draws its number on: "KM" for cash, "BM" for bank.
    QString hitung() const { return buku == Buku::Bank ? QStringLiteral("BM") : QStringLiteral("KM"); }
    // The kind, by the prefix as the slips read it.
    JenisVoucher jenis() const;
    // The sum of the lines' debit plus credit (each line carries one of them), in whole cents.
    double total() const;
};

// What the list shows when a voucher cannot be chosen or reversed.
inline const QString kTidakBisaDibalik = QStringLiteral("   Tidak bisa di jurnal balik   ");
// What a failed reversal shows.
inline const QString kGagalBalik = QStringLiteral("Penyimpanan gagal atau masih ada data yang belum diisi!");

// The voucher `nomor` of the day `tanggal` (as stored) with its lines in the
// order written. A voucher is its number on its day: the counter runs from
// 00001 again after 99999, so an earlier voucher may carry the same number.
// A voucher that is gone, or whose amounts hold no value, is refused with
// kTidakBisaDibalik.
VoucherTerpilih baca_voucher(db::Connection& conn, Buku buku, const QString& nomor, const QString& tanggal);

// A voucher as the clerk reads it: its number and its day ("KK03240100001
// tanggal 10/03/2024"); the counters start again after 99999, so a number
// alone may name two vouchers. `tanggal` as stored.
QString nama_voucher(const QString& nomor, const QString& tanggal);

// The number the reversal of `v` will get (a preview).
QString nomor_balik(db::Connection& conn, const VoucherTerpilih& v);

// Writes the reversal, dated `tanggal`, of voucher `nomor` of the day
// `tanggal_voucher` (as stored) under the save lock
// in one transaction: the voucher header with its amounts negated, its lines
// negated, and a journal (source 'kas', "JB Kas No: " / "JB Bank No: " and the
// number) whose first line is the cash or bank account. The voucher is read
// again under the lock. A failure writes nothing, uses no number and comes
// back as a UserError ("Penyimpanan gagal atau masih ada data yang belum diisi!",
// or kTidakBisaDibalik for a voucher that is gone).
HasilSimpan jurnal_balik(db::Connection& conn, Buku buku, const QString& nomor, const QString& tanggal_voucher,
                         const QDate& tanggal);

// The roll-up's step on the cash vouchers (ledger::rekap_kasbank, set from the
// module): those dated up to `batas` go with their lines; bank vouchers stay.
// Returns the vouchers deleted.
int rekap_voucher_kas(db::Connection& conn, const QDate& batas);

}  // namespace cashbank
