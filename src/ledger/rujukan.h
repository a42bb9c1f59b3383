// Which tables name a ledger account. An account still named somewhere must not
// be deleted: postings, desks and reports would point at nothing. Each
// subsystem registers its references when its tables exist, e.g.
//
//   ledger::daftar_rujukan_akun({"bank", "perkiraan",
//       "Akun perkiraan tidak dapat dihapus, karena dipakai oleh data bank"});
//
// A registered table that the database does not (yet) have is skipped.
#pragma once

#include <QString>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

struct RujukanAkun {
    QString tabel;
    QString kolom;  // the column holding the account number
    QString pesan;  // the refusal the user sees
    // Optional fixed condition narrowing the rows (e.g. the setting keys of a
    // key/value table); program text only, never typed input.
    QString syarat = {};
};

void daftar_rujukan_akun(RujukanAkun r);

// The message of the first registered reference that still names `perkiraan`,
// or an empty text when none does.
QString cek_rujukan_akun(db::Connection& conn, const QString& perkiraan);

}  // namespace ledger
