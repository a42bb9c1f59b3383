#include "shu/module.h"

#include "db/schema.h"
#include "shu/cetak_shu.h"
#include "shu/resetshu_form.h"
#include "ui/forms.h"

namespace shu {

void daftar_modul(db::Schema&) {
    daftar_laporan_shu();
    ui::forms().add(QStringLiteral("resetshu"), [] { return new resetshu; });
}

}  // namespace shu
