// The savings accounts: table `pemasok`, one row per account of any kind.
#pragma once

namespace db {
class Schema;
}

namespace savings {

void daftar_tabel_pemasok(db::Schema& schema);

}  // namespace savings
