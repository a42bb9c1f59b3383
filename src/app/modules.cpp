#include "app/modules.h"

#include "cashbank/module.h"
#include "core/module.h"
#include "ledger/module.h"
#include "loans/module.h"
#include "members/module.h"
#include "reports/module.h"
#include "savings/module.h"
#include "shu/module.h"
#include "db/schema.h"
#include "db/tanggal_tersimpan.h"

namespace app {

void daftar_semua_modul() {
    static bool done = false;
    if (done) return;
    done = true;
    db::Schema& s = db::Schema::global();
    // In the order of the subsystems: a later one may build on an earlier one's tables.
    core::daftar_modul(s);
    ledger::daftar_modul(s);
    cashbank::daftar_modul(s);
    members::daftar_modul(s);
    savings::daftar_modul(s);
    loans::daftar_modul(s);
    shu::daftar_modul(s);
    reports::daftar_modul(s);
    // Books carried over hold dates with a time of day, which no journal,
    // voucher or card of their day matches and no range ending on their day
    // takes in: every date column, whichever subsystem declares it, is
    // rewritten to its bare day, the one form the program writes.
    s.upgrade(db::kVersiTanggalHari, [&s](db::Connection& c) { db::samakan_tanggal(c, s); });
}

}  // namespace app
