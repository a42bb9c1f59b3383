// The minimum-balance reset ("Posting Saldo Minimum"): every active voluntary
// account's balance, blocked ones included, becomes the minimum balance base
// (`batas_kredit`) that the next period's savings interest is computed on.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace savings {

inline const QString kKodeSaldoMinimum = QStringLiteral("psm");

// The run, dated `tanggal` (the window's date; the guard compares with the
// clock's today). Before the lock, with nothing written: a date outside the
// transaction dates, the guard of 'psm' (No: false), " Belum ada data
// penabung !" when no account qualifies. Then under the save lock, in one
// transaction, the run date and the bases. A failure rolls both back and
// leaves the lock taken, as batch postings do.
bool posting_saldo_minimum(db::Connection& conn, const QDate& tanggal,
                           const std::function<void(int selesai, int jumlah)>& kemajuan = {});

}  // namespace savings
