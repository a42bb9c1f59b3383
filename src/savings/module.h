// Savings accounts and savings transactions: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace savings {

void daftar_modul(db::Schema& schema);

}  // namespace savings
