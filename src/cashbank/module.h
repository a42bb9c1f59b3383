// Cash and bank: vouchers, their list and the bank register: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace cashbank {

void daftar_modul(db::Schema& schema);

}  // namespace cashbank
