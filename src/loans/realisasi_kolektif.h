// The collective disbursement behind `RealisasiKol`: the approved loans that
// were never paid out (active, a plafond, nothing outstanding or billed,
// `Status` 'b') are listed through the batch filter (saring_batch.h) by
// sector, account officer and occupation, ticked in the user's work list, and
// paid out in one run.
//  1. `tampilkan_realisasi`: the ticks of the list shown so far go to
//     `status4`, then the candidates replace the user's scratch rows; read
//     back as `DaftarRealisasi`.
//  2. `rekap_realisasi` / `bukti_realisasi`: the ticks stored, and the ticked
//     selection (candidates of the filter with `status4` 'y', also loans ticked
//     at an earlier opening) frozen as the set the run pays out; the recap
//     `RealKol` or one receipt per loan on `Bukti_angs` comes back.
//  3. `posting_realisasi`: the frozen set paid out, whole or nothing.
#pragma once

#include "ledger/report/daftar_kerja.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "loans/proses_jasa.h"
#include "loans/saring_batch.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

// The loans a disbursement may take at all, in code order.
db::Seleksi dasar_realisasi();

// The form's three filters; a ticked one holds its list's text.
struct KriteriaRealisasi {
    std::optional<QString> sektor, avalis, pekerjaan;
};
// The candidates narrowed by the ticked filters, in the order sector,
// officer, occupation; their texts make the description.
db::Seleksi saring_realisasi(const KriteriaRealisasi& k);

// The distinct sectors, officers and occupations among the active loans with
// a plafond that owe nothing, whatever their `Status`, each sorted.
struct PilihanRealisasi {
    QStringList sektor, avalis, pekerjaan;
};
PilihanRealisasi pilihan_realisasi(db::Connection& conn);

struct BarisRealisasi : ledger::report::BarisKerja {
    QString kode, kota, nama;
    QVariant bunga, waktu, realisasi;  // null: an empty cell
};

// The work list: loan code, member number, name, rate, term, plafond; search
// in the code and the member number; the total of the ticked plafonds.
class DaftarRealisasi : public ledger::report::DaftarKerja<BarisRealisasi> {
public:
    DaftarRealisasi();
    // The current user's list rows (not the frozen set) in code order, every row ticked.
    static DaftarRealisasi baca(db::Connection& conn);
    double total_realisasi() const { return total(5); }
};

// The tick step, in one transaction: the list's ticks go to `status4` of
// those of its loans that are still candidates of `k` ('y' ticked, 'n' not);
// the previous frozen set goes. A list with no rows stores nothing.
void simpan_centang_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d);

// "Tampilkan", in one transaction: the ticks of `tampil` (the list on screen,
// possibly empty) go to those of its loans that are still candidates of `k`;
// then the current user's scratch rows become the candidates of `k` (T1 code,
// T2 name, T3 member number, n1 rate, n2 term, n3 plafond). Other users' rows
// stay. With no candidate the previous rows stay.
struct HasilTampil {
    int baris = 0;   // candidates listed
    QString uraian;  // the description
};
HasilTampil tampilkan_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& tampil);

// What "Cetak Rekap" and "Cetak Bukti" leave: their rows and the description.
struct PilihRealisasi {
    ledger::report::Data baris;
    QString uraian;
};

// "Cetak Rekap", in one transaction: the ticks stored (a listed loan that is
// no longer a candidate of `k` refuses it with the recap's three-line text,
// nothing stored), the ticked selection frozen; `RealKol`'s rows (kode, nama,
// waktu, bunga, batas_kredit) come back.
PilihRealisasi rekap_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d);

// "Cetak Bukti": the same, a listed loan that is no longer a candidate left
// alone; one receipt row per loan (the cells of `kolom_bukti_angs`).
PilihRealisasi bukti_realisasi(db::Connection& conn, const KriteriaRealisasi& k, const DaftarRealisasi& d);

// One receipt's cells from a loan: method word, instalment figures (empty
// when the term is not above 0), rate, the plafond in words.
QVariantList bukti_pinjaman(const QString& kode, const QString& nama, const QString& sektor, const QString& metode,
                            double batas_kredit, double waktu, double bunga);

// The ticked rows as a workbook: codes, member numbers, names and terms as
// text, the rate as a number, the plafond as an amount; the total row.
ledger::report::LembarExcel lembar_realisasi(const DaftarRealisasi& d);

// The recap: title, date, description, one line per loan, the total and the
// three signatures.
ledger::report::Layout layout_RealKol();
ledger::report::Laporan laporan_realkol(ledger::report::Data baris, const QString& uraian, const QDate& tanggal);
void daftar_laporan_realkol();

inline constexpr const char* kCaptionRealisasi = "Realisasi Kolektif";

// "Posting". Before the lock, with nothing written: "Data harus dilengkapi ! "
// (no credit account), a posting date outside the transaction dates, the
// guard of 'real' (No gives `dijalankan` false), " Belum ada data peminjam !"
// when nothing is frozen, a credit account that is not a detail account.
// Under the lock each loan of the frozen set is read again and paid out only
// while still a candidate; none left gives " Belum ada data peminjam !" and
// the lock back. Each loan: a card line "REALISASI - AUTO " for its plafond,
// `pinjaman` the plafond, `Status` 'p', `shu` 0, `ke` one up (`tanggal`
// kept). One journal: a debit per loan product on its receivable account
// (akun_piutang), the credit on the chosen account. Any other failure rolls
// everything back and keeps the lock taken.
HasilJasa posting_realisasi(db::Connection& conn, const MasukanJasa& m, const KemajuanJasa& kemajuan = {});

}  // namespace loans
