// The application core's forms in the form registry, and the rights guard.
#include "core/hakakses.h"
#include "core/module.h"
#include "core/setup/editposting_form.h"
#include "core/setup/kartu_form.h"
#include "core/setup/multiuser_form.h"
#include "core/setup/pengurus_form.h"
#include "core/setup/perusahaan_form.h"
#include "core/setup/sandi_form.h"
#include "core/setup/tambahan_form.h"
#include "core/setup/useradmin_form.h"
#include "core/shell/pengingat_form.h"
#include "ui/forms.h"

namespace core {

// Registers a factory for each form under the name that callers pass to ui::forms().open. No
// window is built here; each lambda makes a new one when it is called. The login form opens
// "Tambahan" and "ganti" by these names and expects the second to be a ganti, so a renamed entry
// breaks callers without a compile error.
void daftar_forms() {
    ui::FormRegistry& f = ui::forms();
    f.add(QStringLiteral("perusahaan"), [] { return new perusahaan; });
    f.add(QStringLiteral("pengurus"), [] { return new pengurus; });
    f.add(QStringLiteral("Tambahan"), [] { return new Tambahan; });
    f.add(QStringLiteral("DSandi"), [] { return new DSandi; });
    f.add(QStringLiteral("SANDI"), [] { return new SANDI; });
    f.add(QStringLiteral("EditPosting"), [] { return new EditPosting; });
    f.add(QStringLiteral("frmtambah"), [] { return new frmtambah; });
    f.add(QStringLiteral("ganti"), [] { return new ganti; });
    f.add(QStringLiteral("Userlist"), [] { return new Userlist; });
    f.add(QStringLiteral("multiuser"), [] { return new multiuser; });
    f.add(QStringLiteral("RemindBerjangka"), [] { return new RemindBerjangka; });
    f.add(QStringLiteral("KonfigurasiSpasi"), [] { return new KonfigurasiSpasi; });
    f.add(QStringLiteral("KonfigurasiSpasi2"), [] { return new KonfigurasiSpasi2; });
    // The guard is set once for the whole registry, not form by form.
    f.setGuard(&penjaga_form);
}

}  // namespace core
