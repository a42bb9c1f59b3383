// The loan accounts `pelanggan`: one row per loan, a member with three loans
// has three rows. Several generic column names carry loan data: `kota` the
// owning member's number, `kodepos` the identity number, `propinsi` the
// occupation, `kontak` the sector, `deskripsi` the sub-sector, `perkiraan` the
// product name, `keterangan` the interest method, `fax` and `email` the
// collateral.
#pragma once

namespace db {
class Schema;
}

namespace loans {

void daftar_tabel_pelanggan(db::Schema& schema);
// The loan card lines `piutang`: one row per money movement on a loan.
void daftar_tabel_piutang(db::Schema& schema);
// The collateral `jaminan` (one row per loan) and the agreement's merge row `PK`.
void daftar_tabel_jaminan(db::Schema& schema);
// The collectibility summary `kolektibilitas`: five rows, one per class.
void daftar_tabel_kolektibilitas(db::Schema& schema);

}  // namespace loans
