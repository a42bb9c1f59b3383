/*
 * Enters the members subsystem into the program's registries: its tables into the given schema,
 * its reports into the report registry and its windows into the form registry. Forms are
 * registered as a name with a function that builds the window, so the names here must match those
 * used to open them.
 */
#include "members/module.h"

#include "db/schema.h"
#include "members/anggota2.h"
#include "members/danggota2_form.h"
#include "members/danggota_form.h"
#include "members/dsales_form.h"
#include "members/isianggota2_form.h"
#include "members/isianggota_form.h"
#include "members/kartu.h"
#include "members/pilih_anggota.h"
#include "members/tables.h"
#include "members/tagihan_form.h"
#include "ui/forms.h"

namespace members {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_anggota(schema);
    daftar_tabel_salesman(schema);
    daftar_laporan_kartu();
    daftar_laporan_pilih_anggota();
    daftar_laporan_keuangan();
    // Each function creates a new window when it is called; registering builds none.
    ui::forms().add(QStringLiteral("IsiAnggota2"), [] { return new IsiAnggota2; });
    ui::forms().add(QStringLiteral("IsiAnggota"), [] { return new IsiAnggota; });
    ui::forms().add(QStringLiteral("DAnggota"), [] { return new DAnggota; });
    ui::forms().add(QStringLiteral("DAnggotaTA"), [] { return new DAnggotaTA; });
    ui::forms().add(QStringLiteral("TagihanPotongan"), [] { return new TagihanPotongan; });
    ui::forms().add(QStringLiteral("Danggota2"), [] { return new Danggota2; });
    // The officers' register and, under a name of its own, the officer picker.
    ui::forms().add(QStringLiteral("Dsales"), [] { return new Dsales; });
    // Both names build the same class in the same way.
    ui::forms().add(QStringLiteral("DsalesPilih"), [] { return new Dsales; });
    ui::forms().add(QStringLiteral("Isisales"), [] { return new Isisales; });
}

}  // namespace members
