#include "savings/module.h"

#include "db/schema.h"
#include "savings/pemasok.h"

namespace savings {

void daftar_modul(db::Schema& schema) { daftar_tabel_pemasok(schema); }

}  // namespace savings
