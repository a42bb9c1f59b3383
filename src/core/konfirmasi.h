// Manager approval of the desks that take money (cash and bank, savings): the
// switch `tambahan` 'Password' turns it on, and an amount at or above the limit
// `tambahan2` 'Password' (to the cent) needs the manager's password, asked by
// the dialog `Konfirmasi` (setup/konfirmasi_form.h). The dialog does not block
// its desk, so each desk's save refuses what needs an approval it was not given.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace core {

// True when the switch is on and `total` reaches the limit.
bool perlu_konfirmasi(db::Connection& conn, double total);

// Adds the approval rows a desk needs when they are missing: the switch off,
// the limit 10,000,000 and the customary password (stored as a hash). Rows
// already there are left as they are.
void siapkan_konfirmasi(db::Connection& conn);

// What a save says when the amount needs an approval it was not given.
QString pesan_perlu_konfirmasi();

}  // namespace core
