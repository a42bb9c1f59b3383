// Loan products: the rows of `produk` whose `jenis` names one of the five loan
// methods (savings products share the table and its code). A loan names its
// product by the product's name (`pelanggan.perkiraan`) and carries the
// product's method code (`keterangan`), so a rename or a change of method
// rewrites every loan of the product, in the same transaction as the product.
#pragma once

#include "core/error.h"
#include "loans/angsuran.h"
#include "savings/produk.h"

#include <vector>

namespace db {
class Connection;
}

namespace loans {

// What the entry form `ProdukP` holds, as typed.
struct IsianProdukP {
    QString kode, nama;
    QString bunga;  // Text1: the percentage of loan interest moved into savings
    QString saldo;  // Text2: the plafond
    Metode metode = Metode::Flat;
    QString link;  // pno
};

// The loan products in code order.
std::vector<savings::Produk> daftar_produk_pinjaman(db::Connection& conn);
// The loan product with this code (trimmed), if there is one.
std::optional<savings::Produk> baca_produk_pinjaman(db::Connection& conn, const QString& kode);

// "Simpan": refuses (a UserError naming its box, nothing written) an empty name, no
// account ("" or "-"), a share that is no number, below 0 or above 100 % (more
// than the whole interest would go into savings, the income line of every
// run below zero), a plafond that is no number or below 0, an empty code, and
// a code or name (any letter case) that a product already has.
void simpan_produk_pinjaman(db::Connection& conn, const IsianProdukP& p);
// "Update" of the product whose code is p.kode: the loans that name it get
// its method code (and on a rename its new name), then the product row, in one
// transaction. A changed name that a product already has, in any letter case
// (this product's own included), is refused; the share and the plafond are
// checked as "Simpan" does. Returns the loans rewritten.
int ubah_produk_pinjaman(db::Connection& conn, const IsianProdukP& p);
// "Hapus": refuses while a loan names the product. Returns true when the
// product table is empty afterwards.
bool hapus_produk_pinjaman(db::Connection& conn, const QString& kode);

QString pesan_produk_pinjaman_hilang();  // the product is gone (another workstation)
// A share the product form refuses: below 0 or above 100 %.
bool bagian_di_luar_batas(double bunga);
// A loan interest run's refusal of a product whose share is below zero or
// above 100 %, stored before the form refused it: "Produk Pinjaman : <nama>, ...".
QString pesan_bagian_salah(const QString& nama, double bunga);

}  // namespace loans
