// Reconciliation marks: an account's journal lines of a period that are not
// reconciled yet ("Belum"), and marking the ones the user ticked as "Sudah".
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

struct BarisValid {
    qint64 id = 0;  // the djurnal line
    QString tanggal;  // ISO date
    QString nomor;
    QString no_ref;
    QString keterangan;
    double debet = 0;
    double kredit = 0;
};

// The "Belum" lines of account `perkiraan` dated `dari` to `sampai`, both days
// included, in posting order; a line whose number two headers carry is listed
// once, with the first header's reference and description.
std::vector<BarisValid> baris_belum_valid(db::Connection& conn, const QString& perkiraan, const QDate& dari,
                                          const QDate& sampai);

// The same lines a block at a time, as the list is scrolled: at most `banyak`
// lines that follow `sesudah`, the last line read so far (none for the first
// block; its date and id are what place it), in the same order. A month of
// the cash account is a hundred thousand lines; a block reads its own days'
// lines only.
std::vector<BarisValid> blok_belum_valid(db::Connection& conn, const QString& perkiraan, const QDate& dari,
                                         const QDate& sampai, const BarisValid* sesudah, int banyak);

// Marks the lines `ids` of account `perkiraan` "Sudah", all or none, in one
// transaction under the save lock. Throws core::UserError: the lock message
// when another workstation saves; " Ada kesalahan Proses ..." when a line is
// gone or no longer "Belum" (marked elsewhere meanwhile), which rolls back and
// keeps the lock taken until the reset.
void tandai_valid(db::Connection& conn, const QString& perkiraan, const std::vector<qint64>& ids);

}  // namespace ledger
