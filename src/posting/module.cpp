#include "posting/module.h"

#include "db/schema.h"

namespace posting {

void daftar_modul(db::Schema& schema) {}

}  // namespace posting
