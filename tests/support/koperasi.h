// A whole cooperative for the month-end close, of any size and the same every
// time for one seed: members, savings of every kind, time deposits, loans of
// every interest method, and a year of history written through the program's
// own card writers and journal posting (a journal per desk transaction); then
// the close itself, every monthly run in the order a cooperative runs them,
// and the ledger checks that must hold before and after it. Shared by the
// close's test and its benchmark.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace test {

struct UkuranKoperasi {
    int anggota = 1000;
    unsigned benih = 1;
    QDate akhir = QDate(2024, 3, 31);  // the month the close closes; the history is the year before it
    // Each desk transaction of the history (a deposit, a disbursement, an
    // instalment) posts its own journal of cash against its account, as the
    // desks do: millions of journal lines for a large cooperative. Off, each
    // month's deposits, the disbursements and the instalments post one
    // summary journal each (a few dozen lines, a quick build).
    bool jurnal_per_transaksi = true;
};

// Writes the cooperative into an open database that holds the schema and its
// fixed rows and nothing else, in one transaction.
void buat_koperasi(db::Connection& conn, const UkuranKoperasi& u);

// One run of the close: its name, the journal it wrote and that journal's
// debit total (empty when the run found nothing), and its time; of that time,
// what its list and recap took before the posting (0 for a step that has none).
// `posting` is false for the steps that post no journal (the minimum-balance
// reset and the statements).
struct LangkahTutup {
    QString nama;
    QString nomor_jurnal;
    double jumlah = 0;
    double detik = 0;
    double detik_rekap = 0;
    bool posting = true;
    // An interest run's recap as the window showed it before the posting:
    // the interest on `akun` (the loans' interest receivable, the savings'
    // interest expense) and the tax on `akun_pajak`, in cents; -1 for a step
    // without a recap.
    qint64 rekap = -1, rekap_pajak = -1;
    QString akun, akun_pajak;
};

// The month's close on `tanggal`, the last day of the month, in the order a
// bookkeeper runs it: the loan interest of each method and of the revolving
// loans, the instalments of each method paid, the collective deposits, the
// mandatory savings, the savings interest, the time-deposit interest, the
// deductions on voluntary savings, the minimum-balance reset, then the trial
// balance, the profit and loss and the balance sheet of the month. `langkah`
// hears each run as it ends.
std::vector<LangkahTutup> tutup_bulan(db::Connection& conn, const QDate& tanggal,
                                      const std::function<void(const LangkahTutup&)>& langkah = {});

// The weekly loans: they pay their instalments and interest at the desk, week
// by week, as they are paid; the close's monthly runs leave them out.
QStringList kode_mingguan(db::Connection& conn);
// Unticks the weekly loans on a run's work list (rows with a `kode`).
template <class Daftar>
void lewati_mingguan(db::Connection& conn, Daftar& d) {
    const QStringList mingguan = kode_mingguan(conn);
    for (int i = 0; i < d.size(); ++i)
        if (mingguan.contains(d.baris(i).kode)) d.centang(i, false);
}

// One method's instalments of the close ('f', 'an' or 'mn'): the payment list
// as the window builds it, every loan ticked, then the run over it, the
// members paying the rounded instalments into cash. The run's journal number;
// `detik_rekap`, when given, gets the list's seconds.
QString angsuran_bulan(db::Connection& conn, const QDate& tanggal, const QString& kode_metode,
                       double* detik_rekap = nullptr);

// The checks of the books any day, each fault found named, empty when they
// hold:
// Every journal balanced to the cent, no journal number twice, no line
// without its header.
QStringList periksa_jurnal(db::Connection& conn);
// Each detail account's running totals and balance equal to its journal
// lines; the result account's balance equal to its own lines and the profit
// and loss.
QStringList periksa_total_akun(db::Connection& conn);
// Every savings and loan balance equal to its card lines, and the cards of
// each ledger account summed equal to that account's balance.
QStringList periksa_kartu(db::Connection& conn);
// All three.
QStringList periksa_buku(db::Connection& conn);

// An amount expression as whole cents, for sums a server may add in any order.
QString sen_sql(const QString& x);

// Each row of `sql` a fault added to `salah`: its first column named after
// `judul`, the others (figures) after it.
void daftar_salah(db::Connection& conn, QStringList& salah, const QString& judul, const QString& sql,
                  const QVariantList& ikat = {});

}  // namespace test
