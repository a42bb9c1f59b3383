#include "savings/module.h"

#include "core/pengingat.h"
#include "db/schema.h"
#include "savings/pemasok.h"

namespace savings {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_pemasok(schema);
    core::set_hitung_deposito_jatuh(&hitung_deposito_jatuh);
}

}  // namespace savings
