#include "loans/module.h"

#include "db/schema.h"

namespace loans {

void daftar_modul(db::Schema& schema) {}

}  // namespace loans
