// The loan card's repair: the running outstanding (`sisa`) of a loan's card
// lines rebuilt from their movements, and the loan's outstanding (`pinjaman`)
// and billed interest (`totalbunga`) rebuilt from the card. No journal and no
// other column changes.
//
//   loans::hitung_ulang_kartu_pinjaman(conn, kode);            // one card, its own save
//   loans::hitung_ulang_kartu_pinjaman_daftar(conn, daftar);   // a list, one save
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace loans {

struct HasilKartuPinjaman {
    double pinjaman = 0;    // the last line's `sisa`
    double totalbunga = 0;  // interest charged less interest paid
};

// Inside the caller's save (its transaction and lock): the lines of the loan
// with `Status` 'b', in the order written, from 0: each `sisa` is the one
// before plus its debit less its credit; a line with interest adds it when
// the line is a debit (charged) and takes it off otherwise (paid). An empty
// amount counts as 0. `per_baris` hears each line's number as it is worked on.
HasilKartuPinjaman hitung_ulang_kartu_pinjaman_dalam(db::Connection& conn, const QString& kode,
                                                     const std::function<void(const QString& nomor)>& per_baris = {});
// The same as a save of its own under the save lock.
HasilKartuPinjaman hitung_ulang_kartu_pinjaman(db::Connection& conn, const QString& kode,
                                               const std::function<void(const QString& nomor)>& per_baris = {});
// Every card of the list in one transaction under the save lock: a failure on
// any card rewrites none of them.
void hitung_ulang_kartu_pinjaman_daftar(db::Connection& conn, const QStringList& kode,
                                        const std::function<void(const QString& kode)>& per_kartu = {});

}  // namespace loans
