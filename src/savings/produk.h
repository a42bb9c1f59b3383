// Savings products (rows of `produk` whose `jenis` is "Tabungan", "Deposito"
// or "Wajib"): the list, the account name shown beside a product's ledger
// account, and entering, changing and deleting a product. A change of name or
// kind is carried to every account of the product (`pemasok.produk` holds the
// product's name) in the same transaction as the product row.
#pragma once

#include "core/error.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

enum class JenisProduk { Sukarela, Berjangka, Wajib };

struct Produk {
    QString kode, nama, jenis;  // jenis as stored ("Tabungan", ...; loan kinds too)
    double bunga = 0, saldo = 0;
    QString link;
};

// What the entry form holds, as typed.
struct IsianProduk {
    QString kode, nama;
    QString bunga;  // Text1: rate per month or year, or the amount per posting
    QString saldo;  // Text2: the locked minimum
    JenisProduk jenis = JenisProduk::Sukarela;
    QString link;   // pno
};

QString jenis_tersimpan(JenisProduk j);   // "Tabungan", "Deposito", "Wajib"
QString huruf_jenis(JenisProduk j);       // the accounts' kind: 't', 'd', 'w'
JenisProduk jenis_pilihan(const QString& jenis_tersimpan);  // any other kind is Wajib
// The kind as the list shows it: "Sukarela", "Berjangka", "Wajib/Pokok", else "Lain-lain".
QString jenis_tampil(const QString& jenis_tersimpan);

// The savings products in code order.
std::vector<Produk> daftar_produk_simpanan(db::Connection& conn);
// The products of these stored kinds (savings or loan), in code order.
std::vector<Produk> daftar_produk_jenis(db::Connection& conn, const QStringList& jenis);
// A rate, share or plafond as typed in a product form: one decimal mark, the
// comma or the point ("0.125" and "0,125" are an eighth, never 125), or an
// amount in the locale's own format ("5.000.000"); text with no digit ("",
// "-", ".") is no number.
std::optional<double> baca_nilai_produk(const QString& typed);
std::optional<Produk> baca_produk(db::Connection& conn, const QString& kode);
// The name of ledger account `perkiraan` (trimmed), "-" when the chart has none.
QString nama_perkiraan(db::Connection& conn, const QString& perkiraan);

// Whether a product, savings or loan, already has this code / name (trimmed,
// any letter case); `kecuali_kode` leaves the product being edited out.
bool kode_produk_terpakai(db::Connection& conn, const QString& kode);
bool nama_produk_terpakai(db::Connection& conn, const QString& nama, const QString& kecuali_kode = {});

QString pesan_kode_produk_terpakai();  // "Kode tersebut sudah dipakai, ..."
// The question before a product is deleted; `pemakai` names who uses
// products ("penabung", "peminjam").
QString tanya_hapus_produk(const QString& pemakai);
QString pesan_nama_produk_terpakai();  // "Nama tersebut sudah dipakai, ..."

// Asked before a product's figure far beyond the usual is saved: the
// question's text in, true (Yes) to save. Not given: saved without asking.
using TanyaLanjut = std::function<bool(const QString& pertanyaan)>;
// Whether to go on: no question, no one to ask, or Yes.
bool boleh_lanjut(const std::optional<QString>& pertanyaan, const TanyaLanjut& tanya);
// The question before a rate above 100 % a year is saved (a voluntary
// product's rate is per month, a time deposit's per year); none for a
// mandatory product, whose figure is an amount.
std::optional<QString> tanya_suku_tinggi(JenisProduk jenis, double bunga);

// "Simpan": refuses (nothing written) a zero, negative or unreadable rate, a
// negative or unreadable lock, an empty or used code or name; stores the lock
// only for Sukarela. A refusal of the product forms' input names the box it
// sends the clerk back to (UserError::kolom): "kode", "nama", "Text1" (the
// rate or share), "Text2" (the lock or plafond) or "pno" (the account). A
// rate above 100 % a year is asked about first (tanya_suku_tinggi); false
// when the answer was No and nothing was written.
bool simpan_produk(db::Connection& conn, const IsianProduk& p, const TanyaLanjut& tanya = {});
// "Update" of the product whose code is p.kode (trimmed): the product row and
// the kind (and on a rename the name) of all its accounts, in one transaction.
// The figures are checked and asked about as "Simpan" does. Returns the
// number of accounts rewritten; none when the answer was No.
std::optional<int> ubah_produk(db::Connection& conn, const IsianProduk& p, const TanyaLanjut& tanya = {});
// "Hapus": refuses while a savings account or a loan names the product.
void hapus_produk(db::Connection& conn, const QString& kode);
// Whether a loan names the product (by name), set by the loans as they
// register: their table sits above savings.
using DipakaiPinjaman = std::function<bool(db::Connection&, const QString& nama)>;
void set_produk_dipakai_pinjaman(DipakaiPinjaman fn);

}  // namespace savings
