// The member register `anggota`: one row per member, the anchor of the
// member's savings (`pemasok.fax`) and loan accounts (`pelanggan.kota`).
#pragma once

namespace db {
class Schema;
}

namespace members {

void daftar_tabel_anggota(db::Schema& schema);
// The account officers.
void daftar_tabel_salesman(db::Schema& schema);

}  // namespace members
