/*
 * Registers the SHU table, hands the savings deposit its steps, adds the prints and makes the
 * `resetshu` window creatable by name.
 */
#include "shu/module.h"

#include "db/schema.h"
#include "shu/cetak_shu.h"
#include "shu/resetshu_form.h"
#include "shu/setoran_shu.h"
#include "shu/tables.h"
#include "ui/forms.h"

namespace shu {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_shu(schema);
    daftar_langkah_setoran_shu();
    daftar_laporan_shu();
    ui::forms().add(QStringLiteral("resetshu"), [] { return new resetshu; });
}

}  // namespace shu
