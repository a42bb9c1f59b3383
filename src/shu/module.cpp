#include "shu/module.h"

#include "db/schema.h"

namespace shu {

void daftar_modul(db::Schema& schema) {}

}  // namespace shu
