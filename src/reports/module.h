// Financial statements, ledger views and the report catalogue: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace reports {

void daftar_modul(db::Schema& schema);

}  // namespace reports
