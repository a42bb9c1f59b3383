#include "members/module.h"

#include "db/schema.h"
#include "members/danggota_form.h"
#include "members/isianggota_form.h"
#include "members/kartu.h"
#include "members/tables.h"
#include "members/tagihan_form.h"
#include "ui/forms.h"

namespace members {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_anggota(schema);
    daftar_laporan_kartu();
    ui::forms().add(QStringLiteral("IsiAnggota"), [] { return new IsiAnggota; });
    ui::forms().add(QStringLiteral("DAnggota"), [] { return new DAnggota; });
    ui::forms().add(QStringLiteral("DAnggotaTA"), [] { return new DAnggotaTA; });
    ui::forms().add(QStringLiteral("TagihanPotongan"), [] { return new TagihanPotongan; });
}

}  // namespace members
