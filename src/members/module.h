// Members and account officers: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace members {

void daftar_modul(db::Schema& schema);

}  // namespace members
