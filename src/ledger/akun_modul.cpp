// Registers the chart of accounts, statement groups, linking accounts and the
// account picker: tables, references to accounts and forms.
#include "ledger/coa.h"
#include "ledger/hubung_form.h"
#include "ledger/penghubung.h"
#include "ledger/perkiraan_form.h"
#include "ledger/pilih_perkiraan.h"
#include "ledger/rujukan.h"
#include "ledger/sak_form.h"
#include "ui/forms.h"

namespace ledger {

void daftar_modul_akun(db::Schema& s) {
    daftar_tabel_coa(s);
    daftar_tabel_penghubung(s);

    // hapus_perkiraan asks these references through cek_rujukan_akun before it deletes, and
    // reports the message of one that still names the account. A table that stores account numbers
    // but is not registered does not hold back a delete.
    daftar_rujukan_akun({QStringLiteral("djurnal"), QStringLiteral("perkiraan"), kTerpakaiJurnal});
    daftar_rujukan_akun({QStringLiteral("penghubung"), QStringLiteral("perkiraan"),
                         QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan "
                                        "penghubung")});

    // Each name is paired with a function that builds a new form when called, so registering
    // creates no form yet.
    ui::forms().add(QStringLiteral("perkiraan"), [] { return new perkiraan; });
    ui::forms().add(QStringLiteral("IsiPerkiraan"), [] { return new IsiPerkiraan; });
    ui::forms().add(QStringLiteral("sak"), [] { return new sak; });
    ui::forms().add(QStringLiteral("Hubung"), [] { return new Hubung; });
    ui::forms().add(QStringLiteral("Dperkiraan_sok"), [] { return new Dperkiraan_sok; });
}

}  // namespace ledger
