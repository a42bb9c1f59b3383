#include "app/modules.h"

#include "core/module.h"
#include "db/schema.h"

namespace app {

void daftar_semua_modul() {
    static bool done = false;
    if (done) return;
    done = true;
    db::Schema& s = db::Schema::global();
    core::daftar_modul(s);
}

}  // namespace app
