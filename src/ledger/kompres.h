// The roll-up of old rows ("Kompress Data", `Optimasi3`): up to a cut-off
// date the journals become one opening-balance journal, each savings
// account's card lines one "Saldo Per" line, the card lines of paid-off loans
// go, and so do the cash vouchers. Each step is one transaction under the save
// lock: a failure rolls the whole step back and leaves the lock free, so the
// step can be run again; nothing is ever left half rolled up.
//
// The steps work on whole sets (one grouped pass, then bulk deletes), never
// row by row: a cooperative that rolls up runs them over years of rows.
// The journals are the ledger's own; the cards and vouchers belong to the
// savings, loans and cash-bank subsystems, which set the step on their rows
// (set_langkah_rekap) from their modules: this file names none of their tables.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace ledger {

struct HasilRekapJurnal {
    QString nomor;     // the opening journal's number
    double jumlah = 0; // its `jumlah`: the rolled-up debits
    int akun = 0;      // accounts rolled up
    int baris = 0;     // journal lines replaced
};

// "Rekap Jurnal": every account's lines dated up to the cut-off become its
// opening lines ('Valid', dated the cut-off, numbered by a new GL number):
// the first line's description and amounts, all the debits on the first line
// that carries a debit and all the credits on the first that carries a
// credit, not netted; a side the first line did not carry gets a line of its
// own. Headers up to the cut-off go; one "Saldo Awal" header is added. Lines
// after the cut-off keep their numbers and dates; their empty or 'Valid'
// marks become "Belum". The chart's totals stay as they are.
HasilRekapJurnal rekap_jurnal(db::Connection& conn, const QDate& batas);

// A roll-up's step on a subsystem's rows, run inside the step's transaction
// under the save lock after the cut-off is checked; returns what it counts.
enum class Rekap { Simpanan, Pinjaman, KasBank };
using LangkahRekap = std::function<int(db::Connection&, const QDate& batas, bool belum_cetak)>;
void set_langkah_rekap(Rekap r, LangkahRekap fn);

// "Rekap Simpanan": per savings account, of its card lines dated up to the
// cut-off (only those printed to the passbook unless `belum_cetak`), the
// last becomes "Saldo Per dd MMM yy" carrying its balance as the credit, the
// others go; the detail table `dtrhutang` is emptied. Returns the accounts.
int rekap_simpanan(db::Connection& conn, const QDate& batas, bool belum_cetak);
// "Saldo Per " and the day: two-digit day, three-letter Indonesian month, two-digit year.
QString teks_saldo_per(const QDate& batas);

// "Rekap Pinjaman": every card line of a paid-off loan (`Status` 'p',
// nothing outstanding) whose lines up to the cut-off net to zero in whole
// cents; the loan row stays. Returns the loans cleared.
int rekap_pinjaman(db::Connection& conn, const QDate& batas);

// "Rekap Kas Bank": the cash vouchers dated up to the cut-off with their
// lines; bank vouchers stay. Returns the vouchers deleted.
int rekap_kasbank(db::Connection& conn, const QDate& batas);

}  // namespace ledger
