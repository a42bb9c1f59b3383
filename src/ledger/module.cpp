#include "ledger/module.h"

#include "db/schema.h"
#include "ledger/journal_tables.h"
#include "ledger/report/common.h"

namespace ledger {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_jurnal(schema);
    report::daftar_temp_report(schema);
}

}  // namespace ledger
