// The mandatory savings bills beside the balances: every active mandatory
// account by member (`simpang1`), the active ones of one savings sector by
// member (`simpang2`) and all of one sector by product (`simpang3`), each
// account with its product's monthly amount. Accounts whose product has no
// row are left out. Read straight from the accounts; no scratch rows.
#pragma once

#include "reports/kode_laporan.h"

namespace reports {

void daftar_laporan_tagihan_wajib();

// e6, the browser's list of every member.
std::optional<ledger::report::Laporan> tampil_tagihan_wajib(Konteks& k);

}  // namespace reports
