// SHU: each member's share of the annual surplus: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace shu {

void daftar_modul(db::Schema& schema);

}  // namespace shu
