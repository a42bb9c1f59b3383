#include "loans/module.h"

#include "db/schema.h"
#include "loans/tables.h"

namespace loans {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_pelanggan(schema);
    daftar_tabel_piutang(schema);
}

}  // namespace loans
