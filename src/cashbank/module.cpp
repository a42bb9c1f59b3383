/*
 * Plugs the cash and bank module into the program: its tables, the lookups of voucher numbers in
 * use, the roll-up step, the slip reports and the forms. Apart from the registrations themselves
 * nothing runs here; the lambdas are kept and called later by the numbering, the ledger and the
 * form registry.
 */
#include "cashbank/module.h"

#include "cashbank/bank_form.h"
#include "cashbank/daftar_voucher.h"
#include "cashbank/dkasbank_form.h"
#include "cashbank/pembetulan_form.h"
#include "cashbank/slip.h"
#include "cashbank/tables.h"
#include "cashbank/tkas_form.h"
#include "core/nomor.h"
#include "db/schema.h"
#include "db/sql.h"
#include "ledger/kompres.h"
#include "ui/forms.h"

#include <utility>

namespace cashbank {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_kasbank(schema);
    // Cash vouchers, in and out, draw on the KM counter; bank vouchers on BM.
    for (const auto& [kolom, tabel] : {std::pair{"KM", "hkasbank"}, std::pair{"BM", "hbank"}})
        core::daftar_nomor_terpakai(QLatin1String(kolom), [t = QLatin1String(tabel)](db::Connection& c, const QDate& hari,
                                                                                    const QString& dari, const QString& sampai) {
            // `t` wraps a string literal, which lives as long as the program, so the stored lambda
            // stays valid after the loop ends.
            return db::nomor_pada_hari(c, t, hari, dari, sampai);
        });
    // The ledger's roll-up clears the cash vouchers through this step.
    ledger::set_langkah_rekap(ledger::Rekap::KasBank,
                              [](db::Connection& conn, const QDate& batas, bool) { return rekap_voucher_kas(conn, batas); });
    daftar_laporan_slip();
    // Each entry is a factory, so no form is built at registration and every call creates a new
    // one without a parent.
    ui::forms().add(QStringLiteral("Tkas"), [] { return new Tkas; });
    ui::forms().add(QStringLiteral("Bank"), [] { return new Bank; });
    ui::forms().add(QStringLiteral("Isibank"), [] { return new Isibank; });
    ui::forms().add(QStringLiteral("Dbank"), [] { return new Dbank; });
    ui::forms().add(QStringLiteral("DKasBank"), [] { return new DKasBank; });
    ui::forms().add(QStringLiteral("Pembetulan"), [] { return new Pembetulan; });
}

}  // namespace cashbank
