// The tables of the savings accounts: `pemasok` (one row per account of any
// kind) and `produk` (savings products, shared with the loan products).
#pragma once

namespace db {
class Schema;
}

namespace savings {

void daftar_tabel_pemasok(db::Schema& schema);
void daftar_tabel_produk(db::Schema& schema);
// The savings card lines `hutang` and their detail table `dtrhutang`.
void daftar_tabel_hutang(db::Schema& schema);
// The ledger accounts that products and accounts name, for the chart's delete check.
void daftar_rujukan_simpanan();

}  // namespace savings
