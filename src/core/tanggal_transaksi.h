// The dates a transaction may carry. A desk, a reversal or a batch run takes
// a date typed or picked by a clerk, and everything after it (interest days,
// periods, due dates, the next posting's days) is counted from that date: an
// empty date, year 0001 or 31/12/9999 would post, and then accrue interest
// for millions of days. Every logic function that takes a transaction date
// checks it here before it writes anything, and the date boxes of those forms
// offer the same range.
//
// The range runs from 1 January 2000 to 31 December of the year after today.
// A cooperative entering older records (or dates further ahead) widens it in
// `tambahan2`: 'tgl_transaksi_awal' and 'tgl_transaksi_akhir', ISO dates in
// `nilai2`; a setting never narrows the range.
#pragma once

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace core {

struct RentangTanggal {
    QDate awal;
    QDate akhir;
    bool memuat(const QDate& d) const { return d.isValid() && d >= awal && d <= akhir; }
};

RentangTanggal rentang_tanggal_transaksi(db::Connection& conn);
// The range a form's date box offers: the settings of the open database, or
// the default range when none is open or its settings cannot be read (the
// form's own load then says what failed; the logic checks the date again).
RentangTanggal rentang_tanggal_kotak();

// Throws UserError "Tanggal transaksi harus diisi dengan tanggal antara
// dd/MM/yyyy dan dd/MM/yyyy !" when `tanggal` is empty, no date or outside
// the range.
void cek_tanggal_transaksi(db::Connection& conn, const QDate& tanggal);
// The same for a date held as stored text (ISO, as the runs pass it).
QDate cek_tanggal_transaksi(db::Connection& conn, const QString& iso);

}  // namespace core
