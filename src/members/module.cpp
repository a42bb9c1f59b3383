#include "members/module.h"

#include "db/schema.h"

namespace members {

void daftar_modul(db::Schema& schema) {}

}  // namespace members
