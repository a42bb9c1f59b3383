#include "ledger/module.h"

#include "db/schema.h"

namespace ledger {

void daftar_modul(db::Schema& schema) {}

}  // namespace ledger
