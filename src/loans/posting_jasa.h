// The monthly interest posting of flat, annuity and effective loans: three
// forms of one design, what differs between them a row of one table
// (`bentuk_jasa`). "Tampilkan" runs two steps of the batch-run recipe:
//  1. `hitung_jasa`: every selected loan's interest for the month into
//     `pelanggan.tbunga`, by the method's rule (angsuran.h), in one
//     transaction;
//  2. `buat_daftar_jasa`: the loans with interest into the user's scratch
//     rows, read back as the ticked work list `DaftarJasa`.
// Both select through the batch filter (saring_batch.h) over their own base.
// "Rekap Jasa" is `rekap_jasa`: the ticks stored, the posting set chosen by
// the filter as it stands and frozen for the run (proses_jasa.h), the recap
// `POSTINGF` (postingf.h) over it.
#pragma once

#include "ledger/report/daftar_kerja.h"
#include "ledger/report/excel.h"
#include "loans/saring_batch.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace loans {

enum class MetodeJasa { Flat, Anuitas, Efektif };

struct BentukJasa {
    MetodeJasa metode;
    QString nama_form;        // PostingPiutang / PostingPiutangA / PostingPiutangE1
    QString caption;
    QString kode_metode;      // `pelanggan.keterangan`: 'f', 'an', 'mn'
    QString kode_posting;     // the run's kind in `posting`: 'pf', 'pan', 'pm'
    QString frame_perkiraan;  // caption of the income account's frame
    QString judul;            // Label9
    QString penjelasan;       // Label8
    QString label_progres;    // the posting's hidden progress label
    QString judul_realisasi;  // heading of the list's amount column
    bool isi_tanggal;         // the hidden "ISI FIELD TANGGAL"
    QString keterangan_kartu; // the run's loan card text: its trailing blanks tell the forms apart
    QString awal_jurnal;      // the run's journal text before the selection description
};

const BentukJasa& bentuk_jasa(MetodeJasa m);

// The loans a method computes: active, of the method, owing at least one
// rupiah; in code order.
db::Seleksi dasar_hitung(const BentukJasa& b);
// The loans it lists: those of them with interest this month.
db::Seleksi dasar_daftar(const BentukJasa& b);
// The loans the recap puts in the posting set: those of them not unticked
// (`status4` other than 'n'; an empty one is no tick either way, and does not pass).
db::Seleksi dasar_posting(const BentukJasa& b);

// One loan's interest for the month by the form's method; `pm` the balance
// that no longer earns interest. Whole rupiah, halves to even.
double bunga_jasa(MetodeJasa m, double pinjaman, double totalbunga, double batas_kredit, double bunga, double pm);

// The values the five filter lists offer: the distinct product, sector,
// sub-sector, account officer and occupation among the method's active loans
// that owe anything, each sorted.
using PilihanJasa = PilihanBatch;
PilihanJasa pilihan_jasa(db::Connection& conn, const BentukJasa& b);

inline constexpr const char* kBelumAdaPeminjam = " Belum ada data peminjam !";
inline constexpr const char* kBelumAdaDiposting = " Belum ada data peminjam yang akan diposting !";

// Computes and stores `tbunga` of every loan of the selection, in one
// transaction (the loans outside it keep theirs); `kemajuan(done, total)`
// after each loan. Returns the number of loans. Refuses a posting date
// outside the transaction dates, and an empty selection with
// " Belum ada data peminjam !"; nothing written either way.
int hitung_jasa(db::Connection& conn, const BentukJasa& b, const KriteriaBatch& k,
                const std::function<void(int, int)>& kemajuan = {});

// Builds the current user's work list (T1 code, T2 name, n1 the plafond on the
// flat form or the outstanding amount, n2 rate, n3 interest, n4 the loan's
// id) in one transaction. A selection without a
// loan with interest is refused with " Belum ada data peminjam yang akan
// diposting !", and the previous list stays. Returns the rows written.
int buat_daftar_jasa(db::Connection& conn, const BentukJasa& b, const KriteriaBatch& k);

struct BarisJasa : ledger::report::BarisKerja {
    qint64 tampil_id = 0;  // the loan's id, by which the first column sorts
    QString kode, nama;
    QVariant realisasi, bunga, jasa;  // null: an empty cell
};

// The work list: code, name, plafond or outstanding amount, rate, interest; search by code or name;
// the total of the ticked interest.
class DaftarJasa : public ledger::report::DaftarKerja<BarisJasa> {
public:
    DaftarJasa() : DaftarJasa(bentuk_jasa(MetodeJasa::Anuitas)) {}
    explicit DaftarJasa(const BentukJasa& b);
    static DaftarJasa baca(db::Connection& conn, const BentukJasa& b);
    double total_jasa() const { return total(4); }
};

// The list's search, case-sensitive in code or name; the same text after a
// hit on the last row finds that row again.
inline constexpr ledger::report::AturanCari kCariJasa{Qt::CaseSensitive, true};

// The ticked rows as a workbook: "No. Pinjaman", "Nama", "Sisa Pinjaman",
// "Suku Jasa", "Jasa"; codes and names as text, amounts as numbers; under the
// last row the total of the ticked interest alone.
ledger::report::LembarExcel lembar_jasa(const DaftarJasa& d);

// What "Rekap Jasa" leaves: the recap rows (t1 code, t2 name, t3 the rate as
// text with two decimals, n1 the plafond on the flat form or the outstanding
// amount to the cent, n2 the interest to the cent), in code order, and the
// selection description for `Text2`.
struct RekapJasa {
    ledger::report::Data baris;
    QString uraian;
};

// The recap, in one transaction: the listed loans that are still active
// loans of the method owing at least 1 get `status4` 'y' when ticked, 'n' and
// `tbunga` 0 when not (a list with no rows writes no tick); the posting set,
// chosen by the filter `k` as it stands now, replaces the current user's
// previous recap rows, frozen for the run. A failure stores nothing and throws
// (the form shows the recap's three-line failure text).
RekapJasa rekap_jasa(db::Connection& conn, const BentukJasa& b, const KriteriaBatch& k, const DaftarJasa& d);

// The flat form's date repair: every flat loan without a last-transaction
// date gets its registration date, in one transaction. Returns the loans
// changed.
int isi_field_tanggal(db::Connection& conn);

}  // namespace loans
