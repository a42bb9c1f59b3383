#include "ledger/module.h"

#include "db/schema.h"

namespace ledger {

void daftar_modul_akun(db::Schema& schema);  // akun_modul.cpp

void daftar_modul(db::Schema& schema) {
    daftar_modul_akun(schema);
}

}  // namespace ledger
