// The journal tables: `hjurnal` (one header per journal) and `djurnal` (its
// lines, in insertion order), with the indexes every reader finds them by.
#pragma once

namespace db {
class Schema;
}

namespace ledger {

void daftar_tabel_jurnal(db::Schema& schema);

}  // namespace ledger
