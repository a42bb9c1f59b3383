// Emptying the journal tables at the start of work with a new database, while
// opening balances are entered ("Hapus Jurnal"). Only the rows of `hjurnal`
// and `djurnal` go: the running totals of the chart, `editjurnal`, the
// vouchers and the card lines stay as they are.
#pragma once

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace ledger {

// The password that unlocks the form is core::cek_password_hapus (setelan.h).

// Deletes every journal header and then every line, under the save lock in one
// transaction: a failure leaves every journal in place. `kemajuan` is told how
// far it got (headers, then headers + lines) out of the total; it may be empty.
void hapus_semua_jurnal(db::Connection& conn, const std::function<void(qint64 selesai, qint64 total)>& kemajuan = {});

}  // namespace ledger
