// The ledger's tables: the chart of accounts with its statement groups, the
// linking accounts and the journals, with the indexes every reader finds them
// by, and the tables that keep an account from being deleted.
#pragma once

namespace db {
class Schema;
}

namespace ledger {

void daftar_tabel(db::Schema& schema);

}  // namespace ledger
