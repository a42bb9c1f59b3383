// General ledger: chart of accounts, journals and their posting, checks, the report machinery: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace ledger {

void daftar_modul(db::Schema& schema);

}  // namespace ledger
