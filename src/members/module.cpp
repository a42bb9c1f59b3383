#include "members/module.h"

#include "db/schema.h"
#include "members/anggota2.h"
#include "members/danggota_form.h"
#include "members/isianggota2_form.h"
#include "members/isianggota_form.h"
#include "members/kartu.h"
#include "members/tables.h"
#include "ui/forms.h"

namespace members {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_anggota(schema);
    daftar_laporan_kartu();
    daftar_laporan_keuangan();
    ui::forms().add(QStringLiteral("IsiAnggota2"), [] { return new IsiAnggota2; });
    ui::forms().add(QStringLiteral("IsiAnggota"), [] { return new IsiAnggota; });
    ui::forms().add(QStringLiteral("DAnggota"), [] { return new DAnggota; });
    ui::forms().add(QStringLiteral("DAnggotaTA"), [] { return new DAnggotaTA; });
}

}  // namespace members
