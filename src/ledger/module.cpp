#include "ledger/module.h"

#include "db/schema.h"
#include "ledger/hjurnal_form.h"
#include "ledger/journal_tables.h"
#include "ledger/report/common.h"
#include "ledger/report/isijurnalr.h"

namespace ledger {

void daftar_modul_akun(db::Schema& schema);  // akun_modul.cpp
void daftar_akun_setelan();                  // setelan_akun.cpp
void daftar_form_isijurnal();                // isijurnal.cpp

void daftar_modul(db::Schema& schema) {
    daftar_modul_akun(schema);
    daftar_akun_setelan();
    daftar_tabel_jurnal(schema);
    daftar_form_isijurnal();
    daftar_form_jurnal();
    report::daftar_temp_report(schema);
    report::daftar_laporan_jurnal();
}

}  // namespace ledger
