#include "cashbank/module.h"

#include "db/schema.h"

namespace cashbank {

void daftar_modul(db::Schema& schema) {}

}  // namespace cashbank
