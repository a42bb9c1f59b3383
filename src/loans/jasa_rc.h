// The monthly interest posting of revolving loans ('rc'), behind the form
// `PostingPiutangR`. Unlike the other methods it has no work list: every
// active revolving loan with a last-movement date that owes anything or holds
// interest the desk accrued since the last run, whatever it owes now (the
// revolving selection), is taken.
//  1. `rekap_jasa_rc`: each loan's day count `jhari` and the interest to
//     charge `bunga2` (angsuran.h, jasa_rc_rekap), in one transaction; the
//     recapped set and the rows of `POSTINGR` come back to the form.
//  2. `lembar_jasa_rc`: those rows as a workbook.
//  3. `posting_jasa_rc`: the interest run of proses_jasa.h over the selection
//     as it stands under the lock; a loan the desk touched since the recap,
//     or one the recap never saw, is recomputed first, so no accrual is lost.
#pragma once

#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "loans/proses_jasa.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

// A loan as the recap read it: what the charge was worked out from.
struct JejakRekapRC {
    QDate tanggal;
    double tbunga = 0, pinjaman = 0, bunga = 0, bunga2 = 0;
};
// By loan code, without regard to case.
using SetRekapRC = QHash<QString, JejakRekapRC>;

struct RekapJasaRC {
    SetRekapRC set;
    ledger::report::Data baris;  // POSTINGR's rows (data_postingr), in code order
    std::optional<QDate> posting_terakhir;  // the 'pr' run date, for `Label11`
};

// One row of the recap query: the selection as it stands, in code order.
struct BarisRekapRC {
    QString kode, nama;
    double pinjaman = 0;
    QDate tanggal;
    QVariant bunga;  // the rate as stored
    double jhari = 0, tbunga = 0, bunga2 = 0;
    double saldo() const { return pinjaman + bunga2; }
};
std::vector<BarisRekapRC> baca_rekap_rc(db::Connection& conn);
ledger::report::Data data_rekap_rc(const std::vector<BarisRekapRC>& baris);

// The recap of the clock's today: `jhari` and `bunga2` of every loan of the
// revolving selection, in one transaction, without the save lock. An empty
// selection is refused with " Belum ada data peminjam !" and nothing changes.
// A missing 'RCBulat' or 'pm' setting is refused with
// pesan_setelan_rc_tidak_ada(); any other failure writes nothing and throws
// the recap's four-line message, naming the loan being computed.
RekapJasaRC rekap_jasa_rc(db::Connection& conn, const std::function<void(int, int)>& kemajuan = {});
// That message; `kode` empty before the first loan and after the last.
QString pesan_gagal_rekap(const QString& kode);
// The refusal that names the missing setting `kode` ('RCBulat' or 'pm') and
// where it is set.
QString pesan_setelan_rc_tidak_ada(const QString& kode);

// The recap as the export writes it: nine columns, codes and names as text,
// amounts as numbers, the sums of "Total Jasa" and "Saldo + Jasa" under them.
ledger::report::LembarExcel lembar_jasa_rc(const std::vector<BarisRekapRC>& baris);

// "Posting Jasa": the revolving run of `set` (the last recap). Each loan of
// the selection gets a card line "Jasa Pinjaman" (also for a charge of 0),
// `pinjaman`, `totalbunga` and `shu` raised by its charge, `tbunga` 0 and
// `tanggal` the posting date; one journal "Jasa Pinjaman"; the run date 'pr'.
HasilJasa posting_jasa_rc(db::Connection& conn, const SetRekapRC& set, const MasukanJasa& m,
                          const KemajuanJasa& kemajuan = {});

}  // namespace loans
