// Loan accounts and loan transactions: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace loans {

void daftar_modul(db::Schema& schema);

}  // namespace loans
