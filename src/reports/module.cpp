#include "reports/module.h"

#include "db/schema.h"

namespace reports {

void daftar_modul(db::Schema& schema) {}

}  // namespace reports
