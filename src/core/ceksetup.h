// The first-run set-up: the checklist `ceksetup` and the set-up mark
// (`sesi().Check2`), which the new-database form sets and the closing of the
// cooperative data form or of a register ends.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace core {

// The sweep: every step still 'b' becomes 's', and the set-up ends. The
// cooperative data form, the account officer register and the loan register
// run it when they close while a set-up runs.
void tandai_setup_selesai(db::Connection& conn);

// Marks one step done ('perusahaan', 'salesman', 'pelanggan', 'pemasok'): the
// entry forms call it on every save, whether a set-up runs or not.
void tandai_langkah_setup(db::Connection& conn, const QString& nama);

// The rule of the savings register's closing while a set-up runs: when a
// savings account was saved during the set-up (step 'pemasok' done), the step
// 'setup' is marked, the set-up ends and the answer is true (the caller then
// closes the other set-up forms and shows `SETUP2`, see
// setup/setup2_form.h); otherwise the sweep. Without a set-up nothing changes.
bool tutup_setup_penabung(db::Connection& conn);

}  // namespace core
