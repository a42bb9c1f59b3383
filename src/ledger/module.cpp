/*
 * Connects the ledger to the rest of the program in one call. Tables go to the schema, one factory
 * per form name goes to the form registry, and callbacks go to the core so that it can reach
 * ledger code without naming ledger types. Report registrations close the call.
 */
#include "ledger/module.h"

#include "core/databasebaru.h"
#include "core/nomor.h"
#include "db/sql.h"
#include "core/pilih_akun.h"
#include "ledger/coa.h"
#include "ledger/hapus_jurnal_form.h"
#include "ledger/hjurnal_form.h"
#include "ledger/hubung_form.h"
#include "ledger/isijurnal_form.h"
#include "ledger/jurnalsalah_form.h"
#include "ledger/konsolidasi_form.h"
#include "ledger/optimasi3_form.h"
#include "ledger/perkiraan_form.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/common.h"
#include "ledger/report/isijurnalr.h"
#include "ledger/sak_form.h"
#include "ledger/tables.h"
#include "ledger/valid_form.h"
#include "ui/forms.h"

namespace ledger {

void daftar_modul(db::Schema& schema) {
    daftar_tabel(schema);

    // The text is the key by which other code asks for a form: `Optimasi` opens "Optimasi3" this
    // way, and the account list opens "IsiPerkiraan" and expects that class. A changed key or
    // class still compiles but breaks those lookups.
    ui::forms().add(QStringLiteral("perkiraan"), [] { return new perkiraan; });
    ui::forms().add(QStringLiteral("Optimasi"), [] { return new Optimasi; });
    ui::forms().add(QStringLiteral("Optimasi3"), [] { return new Optimasi3; });
    ui::forms().add(QStringLiteral("IsiPerkiraan"), [] { return new IsiPerkiraan; });
    ui::forms().add(QStringLiteral("sak"), [] { return new sak; });
    ui::forms().add(QStringLiteral("Hubung"), [] { return new Hubung; });
    ui::forms().add(QStringLiteral("Dperkiraan_sok"), [] { return new Dperkiraan_sok; });
    ui::forms().add(QStringLiteral("Isijurnal"), [] { return new Isijurnal; });
    ui::forms().add(QStringLiteral("Hjurnal"), [] { return new Hjurnal; });
    ui::forms().add(QStringLiteral("valid"), [] { return new valid; });
    ui::forms().add(QStringLiteral("HapusJurnal"), [] { return new HapusJurnal; });
    ui::forms().add(QStringLiteral("Konsolidasi"), [] { return new Konsolidasi; });
    ui::forms().add(QStringLiteral("JurnalSalah"), [] { return new JurnalSalah; });

    // A new database's chart comes from the core's templates.
    core::set_isi_coa_template(isi_coa_dari_template);
    core::daftar_nomor_terpakai(QStringLiteral("GL"), [](db::Connection& c, const QDate& hari, const QString& dari,
                                                         const QString& sampai) {
        // Answers for the "GL" series from table hjurnal, limited to the given day and to the
        // bounds passed through unchanged.
        return db::nomor_pada_hari(c, QStringLiteral("hjurnal"), hari, dari, sampai);
    });
    // The core's settings and code forms pick accounts with the ledger's picker.
    core::set_pemilih_akun([](core::TerimaAkun terima) {
        // Only the number and name of the picked account are passed on.
        Dperkiraan_sok::buka([terima](const Akun& a) { terima({a.perkiraan, a.deskripsi}); });
    });

    report::daftar_temp_report(schema);
    report::daftar_laporan_jurnal();
    daftar_laporan_jurnal_salah();
}

}  // namespace ledger
