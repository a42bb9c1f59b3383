// The tables of the application core: users, counters, the cooperative and its
// board, the save lock, the settings and the transaction codes.
#pragma once

namespace db {
class Schema;
}

namespace core {

void daftar_tabel(db::Schema& schema);

}  // namespace core
