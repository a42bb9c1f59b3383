// The borrower list's category rule: the ticked criteria of the frame
// "Tampilkan" become one selection over `pelanggan` and a caption. The list,
// the balance print as at a date and the Excel export all take their loans
// from here, so they always agree on what a category holds.
#pragma once

#include "db/seleksi.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
class Query;
}

namespace loans {

// The filter state of the list. A criterion is ticked when it holds a value
// (the chosen entry of its list, possibly empty).
struct KategoriPinjaman {
    bool semua = true;  // the option "Semua": no criterion
    std::optional<QString> produk;      // `perkiraan`
    std::optional<QString> sektor;      // `kontak`
    std::optional<QString> sub_sektor;  // `deskripsi`
    std::optional<QString> avalis;      // `nama_sales`
    std::optional<QString> periode;     // the entry: "BULANAN" or "MINGGUAN"
    std::optional<QString> tagihan;     // "SEMUA", "YA" or "TIDAK"
    // 'N' active loans only, 'Y' active and inactive.
    char per_periode = 'N';
};

// The period code a period entry stands for: 'b' for "BULANAN", 'm' for any
// other entry.
QString kode_periode(const QString& entri);

// A selection of loans: over `pelanggan`, in code order.
db::Seleksi seleksi_pinjaman();

// The rule. "Semua" gives every loan of the scope, without a caption (the list
// keeps the one it shows). Otherwise the conditions of the ticked criteria in
// the fixed order product, sector, sub-sector, account officer, period,
// billing, after `status2` = 'a' for scope 'N'; the caption parts are the
// ticked entries in that order, billing as "Tagihan " and its entry. Nothing
// ticked and "Semua" off: no selection at all (the caller reports it).
std::optional<db::Seleksi> saring_kategori(const KategoriPinjaman& k);

// A loan's balance as at a day: the principal and interest parts of its card
// lines (every `Status`) dated up to and including the day, debit lines less
// credit lines; a loan without such lines has 0.
struct SaldoPerTanggal {
    int posisi = 0;  // the loan's place in the category list, from 1
    double pokok = 0, bunga = 0;
};

// Walks the loans of a selection in code order with their balances as at the
// day, in one grouped query, and hands each loan with a balance to `fn`
// (`kolom`: the `pelanggan` columns `fn` reads, qualified with `p.`). A loan
// whose two balances are both 0 is skipped, so the positions handed over can
// jump. Returns the number of loans in the selection.
int saldo_per_tanggal(db::Connection& conn, const db::Seleksi& s, const QDate& tanggal, const QString& kolom,
                      const std::function<void(const db::Query&, const SaldoPerTanggal&)>& fn);

}  // namespace loans
