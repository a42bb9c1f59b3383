// The loan accounts as the loan entry form keeps them: opening a loan,
// changing one, reading one back for edit, and what the form's lists offer
// (loan products, the occupations, sectors and sub-sectors of active loans,
// the last code saved 'kdPin').
//
//   loans::IsianPinjaman p = form_values();
//   loans::tambah_pinjaman(conn, p);            // "Simpan"
//   loans::ubah_pinjaman(conn, p, ask_product);  // "Update"
//
// A loan carries no money here: the balances belong to the loan desk and the
// postings, so neither function ever writes them. Each save is one
// transaction; a refusal is a UserError with the system's message, nothing
// written, and names the box the user goes back to.
#pragma once

#include "core/error.h"
#include "loans/angsuran.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

// The form's boxes, as typed.
struct IsianPinjaman {
    QString kode, nama;
    QString tgl_registrasi;  // ISO date
    QString kota, kodepos, propinsi, alamat, kontak, deskripsi, telepon;
    QString fax = QStringLiteral("-"), email = QStringLiteral("-");  // collateral number and kind
    QString produk;                                 // Combo1
    Metode metode = Metode::Flat;                   // the method option the product (or the stored loan) set
    QString batas_kredit = QStringLiteral("0");     // "Jumlah Realisasi", as shown ("5.000.000,00" or "5000000")
    QString bunga = QStringLiteral("0");            // "Suku Jasa": digits, "-" and "."
    QString waktu = QStringLiteral("1");            // "Jangka Waktu"
    bool mingguan = false;                          // Combo3 "MINGGUAN"
    QString kode_sales = QStringLiteral("001"), nama_sales = QStringLiteral("-");
    QString kodes = QStringLiteral("-");            // Text7, the split savings account
    QString payroll;                                // ISO date
    bool payroll_ikut = true;                       // Check3
    // Edit mode only.
    bool aktif = true;                              // Combo2
    QString ke = QStringLiteral("0");               // "Angsuran Ke"
    QString shu = QStringLiteral("0");              // Txtshu, shown "standard"
};

// A stored loan in the form's terms, with what edit mode shows besides.
struct DataPinjaman {
    IsianPinjaman isian;
    double bungapenuh = 0, bungaterbayar = 0;
    QString status3;
};

// A loan product as the form keeps it for the product box.
struct ProdukPinjaman {
    QString nama;
    Metode metode = Metode::Flat;
    double plafond = 0;  // produk.saldo; 0 bounds nothing
    double split = 0;    // produk.bunga, the share of interest moved to savings
};

// `JenisProduk`: the names of the loan products in table order.
QStringList nama_produk_pinjaman(db::Connection& conn);
bool ada_produk_pinjaman(db::Connection& conn);
std::optional<ProdukPinjaman> produk_pinjaman(db::Connection& conn, const QString& nama);

// Whether the method's amount box is locked with `EditFlat` off. An annuity
// follows flat and effective loans: its amount too is set by the first
// disbursement unless the cooperative lets clerks type it.
bool jumlah_terkunci(Metode m, bool edit_flat);

// The three editable lists: distinct values of active loans, sorted, empty ones left out.
struct PilihanPinjaman {
    QStringList propinsi, kontak, deskripsi;
};
PilihanPinjaman pilihan_pinjaman(db::Connection& conn);

// The last loan code saved (`tambahan2` 'kdPin'), adding the row with "-"
// when the database has none.
QString nomor_terakhir_pinjaman(db::Connection& conn);

// The full interest of the boxes as typed: 0 when the rate or the term,
// trimmed, is "0"; nothing when a box holds no number.
std::optional<double> bunga_penuh_isian(Metode m, const QString& batas_kredit, const QString& bunga,
                                        const QString& waktu);

// A refusal of the loan form's input is a warning titled "Pesan" (an amount
// that is no number: critical, untitled) and names the box it sends the clerk
// back to (UserError::kolom): "txtkode", "txtbataskredit", "Text1" (the rate),
// "Text2" (the term), "Txtshu" or "txtke"; none when no one box is at fault.
//
// "Simpan". Refuses, in this order and with nothing written: an empty box
// ("Data harus dilengkapi ! "); an amount, rate or term that is no number or
// below 0 (" Ada Kesalahan Proses "); an amount above a plafond that is not
// 0; a rate or term of 0 (a term of 0 for "TANPA BUNGA"); a code a loan has
// in any letter case (the two-line "Kode tersebut sudah dipakai," message).
// The loan, the set-up step 'pelanggan' and 'kdPin' go in one transaction;
// any other failure stores nothing ("Proses penyimpanan gagal!"). With the
// amount box locked (edit_flat off) the loan is stored with amount and full
// interest 0, which its first disbursement sets. Returns the full interest stored.
double tambah_pinjaman(db::Connection& conn, const IsianPinjaman& p);

struct HasilUbah {
    QString produk;  // the product stored (the old one after No at the question)
    double bungapenuh = 0;
};
// "Update" of the loan p.kode. Refuses numbers as the save does, an amount
// above the plafond, a rate or term of 0 ("Suku bunga atau jangka waktu tidak
// boleh nol ! "), "TIDAK AKTIF" while the loan owes 0.01 or more, an
// instalment number above the term plus 1, and a loan not stored ("Proses
// update data tidak berhasil!"). A changed product asks `ganti_produk`, given
// the stored product, first (No keeps the stored product and its method). Never writes `kode`,
// `tanggal`, `Status`, `status3`, `status4` nor any balance.
HasilUbah ubah_pinjaman(db::Connection& conn, const IsianPinjaman& p,
                        const std::function<bool(const QString& tersimpan)>& ganti_produk);

// The stored loan (code trimmed, any letter case); nothing when none.
std::optional<DataPinjaman> baca_pinjaman(db::Connection& conn, const QString& kode);

inline const QString kPinjamanDataHarusDilengkapi = QStringLiteral("Data harus dilengkapi ! ");
inline const QString kAdaKesalahanProses = QStringLiteral(" Ada Kesalahan Proses ");
inline const QString kLebihPlafond = QStringLiteral("Jumlah Realisasi lebih besar dari batas Plafond ! ");
inline const QString kSimpanPinjamanGagal = QStringLiteral("Proses penyimpanan gagal!");
inline const QString kUpdatePinjamanGagal = QStringLiteral("Proses update data tidak berhasil!");
inline const QString kMasihBerpinjaman =
    QStringLiteral("Peminjam masih memiliki saldo pinjaman. Tidak bisa dinon-aktifkan !");
inline const QString kKeLebih = QStringLiteral(" Informasi - Angsuran Ke - Lebih besar dari jangka waktu  ");
QString pesan_kode_pinjaman_terpakai();

}  // namespace loans
