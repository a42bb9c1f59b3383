#include "savings/module.h"

#include "db/schema.h"

namespace savings {

void daftar_modul(db::Schema& schema) {}

}  // namespace savings
