#include "cashbank/module.h"

#include "cashbank/bank_form.h"
#include "cashbank/daftar_voucher.h"
#include "cashbank/dkasbank_form.h"
#include "cashbank/pembetulan_form.h"
#include "cashbank/slip.h"
#include "cashbank/tables.h"
#include "cashbank/tkas_form.h"
#include "db/schema.h"
#include "ledger/kompres.h"
#include "ui/forms.h"

namespace cashbank {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_kasbank(schema);
    // The ledger's roll-up clears the cash vouchers through this step.
    ledger::set_langkah_rekap(ledger::Rekap::KasBank,
                              [](db::Connection& conn, const QDate& batas, bool) { return rekap_voucher_kas(conn, batas); });
    daftar_laporan_slip();
    ui::forms().add(QStringLiteral("Tkas"), [] { return new Tkas; });
    ui::forms().add(QStringLiteral("Bank"), [] { return new Bank; });
    ui::forms().add(QStringLiteral("Isibank"), [] { return new Isibank; });
    ui::forms().add(QStringLiteral("Dbank"), [] { return new Dbank; });
    ui::forms().add(QStringLiteral("DKasBank"), [] { return new DKasBank; });
    ui::forms().add(QStringLiteral("Pembetulan"), [] { return new Pembetulan; });
}

}  // namespace cashbank
