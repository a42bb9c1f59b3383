// The savings plug of the run frame (ledger/jalan_run.h): what every batch
// run that writes savings card lines shares beyond the frame and the ticked
// work list (ledger/report/daftar_kerja.h): the collective deposits and
// withdrawals, the savings interest, and the runs after them (mandatory
// savings, time deposits, deductions, the SHU deposit).
//
//   savings::KerangkaRun k{QStringLiteral("pt"), tanggal, " Ada kesalahan Proses ..."};
//   k.ada = [](db::Connection& c) { if (!ledger::report::ada_beku(c, "pt")) ledger::tak_ada(...); };
//   k.akun = [&](ledger::AkunRun& a) { a << perkiraan_biaya; };  // checked before the lock
//   k.produk = [](db::Connection& c) { return savings::produk_set_beku(c, "pt"); };
//   if (!savings::jalankan_run(conn, k, [&](savings::Run& run) {
//           ... read the set under the lock (sql_set_beku), decide who qualifies;
//               run.tak_ada(...) when none is left ...
//           run.batas_rekening(kode, jumlah);    // each amount within the ceiling
//           run.periksa(akun);                   // refused: the lock goes back
//           run.nomori(jumlah_baris);             // GL, then the PN block
//           ... per account: simpan_rekening, catat_kartu_simpanan with run.pn(),
//               run.total.tambah(produk, sen), run.maju(i + 1, n) ...
//           run.catat_jurnal(header, baris);      // one journal, one Pembukuan
//       }))
//       return;  // a second run in the period was declined
//
// A run's product totals become journal lines in the order the products were
// first met, in whole cents, each on the product's ledger account when the
// product is one of the run's kind ('Tabungan', or 'Wajib' for mandatory
// savings), else on the kind's linking account ('bkb', 'ag').
#pragma once

#include "ledger/jalan_run.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/report/daftar_kerja.h"
#include "ledger/total_akun.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace core {
class Penomoran;
}
namespace db {
class Connection;
}

namespace savings {

// A savings run's frozen set: the user's frozen scratch rows (`c1` 1, T1 the
// account's code) marked with the run's kind (ledger::report::kKolomJenisBeku;
// its reads ada_beku, jumlah_beku, kunci_beku). The set's rows joined to their
// accounts, for a run's own select list and order, taking the user and the
// kind as values:
//   conn.query("SELECT pemasok.kode, temp_report.n5 " + sql_set_beku() + " ORDER BY pemasok.kode",
//              {core::sesi().user_id, kode});
inline const QString& kKolomJenisSet = ledger::report::kKolomJenisBeku;
QString sql_set_beku();
// The products its accounts name, each once.
QStringList produk_set_beku(db::Connection& conn, const QString& kode);

// A product as the runs see it.
struct ProdukRun {
    QString jenis;  // as stored: "Tabungan", "Deposito", "Wajib"
    double bunga = 0;
    double saldo = 0;         // the locked minimum of a voluntary product
    QString link, deskripsi;  // its ledger account and that account's name in the chart
};

// Every product once for the whole run, by name without regard to case and
// blanks around it; the first of two with one name.
class ProdukSimpanan {
public:
    static ProdukSimpanan baca(db::Connection& conn);
    const ProdukRun* cari(const QString& nama) const;
    static QString kunci(const QString& nama) { return nama.trimmed().toUpper(); }
    // A run that reads the rates of products `nama` refuses those whose rate
    // is below zero (stored before the product form refused it), each named
    // once on its own line: the refusal's text, empty when there is none.
    QString suku_minus(const QStringList& nama) const;

private:
    QHash<QString, ProdukRun> produk_;
};

// Which products post on their own account, and the linking account of the others.
enum class KelompokRun {
    Sukarela,  // 'Tabungan' products; 'bkb'
    Wajib,     // 'Wajib' products; 'ag'
};

// The ledger accounts of a run's products and their totals.
class TotalProduk {
public:
    TotalProduk(db::Connection& conn, const ProdukSimpanan& produk, KelompokRun kelompok);

    // The account a product's total posts on. A missing or empty linking
    // account throws ledger::JurnalDitolak ("Data tidak ditemukan : bkb").
    ledger::AkunPenghubung akun(const QString& produk);
    // Gives `a` the accounts of these products, each once, in the order
    // given. A product of the run's kind without a ledger account is named
    // there by its name ("Data tidak ditemukan : perkiraan produk Tab A"), a
    // missing linking account by its role.
    void akun_untuk(ledger::AkunRun& a, const QStringList& produk);

    // Adds to the product's total; a product not met before comes last.
    void tambah(const QString& produk, qint64 sen) { total_.tambah(ProdukSimpanan::kunci(produk), sen); }
    qint64 total_sen() const { return total_.total_sen(); }
    double total() const { return total_.total(); }
    int size() const { return total_.size(); }
    // One line per product, in the order met, on the given side.
    void tambah_baris(std::vector<ledger::BarisJurnal>& baris, ledger::Sisi sisi);

private:
    db::Connection& conn_;
    const ProdukSimpanan& produk_;
    KelompokRun kelompok_;
    std::optional<ledger::AkunPenghubung> penghubung_;
    ledger::TotalPerKunci total_;
};

// Refuses accounts a journal may not name, all of them at once (the run
// frame's check, ledger/jalan_run.h).
using ledger::periksa_akun_run;

// The savings plug of the run frame: the frame's run (ledger::Run: the
// accounts checked, the ceiling, "nothing to post", progress, the one journal)
// with the products read once, their totals on their ledger accounts and the
// card lines' PN block.
class Run : public ledger::Run {
public:
    Run(ledger::Run&& run, KelompokRun kelompok);

    const ProdukSimpanan produk;
    TotalProduk total;

    // Refuses, before the first write, the accounts `akun` and those of the
    // products `produk` that a journal may not name, every offender at once.
    void periksa_produk(const QStringList& akun, const QStringList& produk);
    // An amount the run would post on one account ("Jumlah rekening " and its
    // code), and the run's total: refused beyond what a double holds to the cent.
    void batas_rekening(const QString& kode, double jumlah) { batas(QStringLiteral("Jumlah rekening ") + kode, jumlah); }
    // The journal's GL number, then `jumlah_pn` PN numbers as one block: the
    // same numbers as one-by-one draws, the wrap after 99,999 included, so a
    // number may repeat in a big run and readers find a line by its row key.
    void nomori(int jumlah_pn);
    // The next PN number of the block.
    const QString& pn() { return pn_.berikut(); }

private:
    ledger::BlokNomor pn_;
};

// The frame's settings of a savings run, and the plug's own.
struct KerangkaRun : ledger::KerangkaRun {
    KerangkaRun(QString kode_posting, QDate tanggal, const QString& pesan_gagal,
                KelompokRun kelompok = KelompokRun::Sukarela)
        : ledger::KerangkaRun(std::move(kode_posting), tanggal, pesan_gagal), kelompok(kelompok) {}

    KelompokRun kelompok;
    // The products whose accounts the journal may name, known before the
    // lock: their accounts join those `akun` names (the contra, the tax).
    std::function<QStringList(db::Connection&)> produk;
};

// The run on the frame (ledger::jalankan_run): the posting date within the
// transaction dates, the guard of the kind (No: false, nothing written),
// `ada`, every account the journal may name (`akun` and the products', before
// the lock, naming each offender); then under the lock `isi` with the savings plug. A failure in
// `isi` rolls everything back and keeps the lock; a refusal before its first
// write gives the lock back.
bool jalankan_run(db::Connection& conn, const KerangkaRun& k, const std::function<void(Run&)>& isi,
                  const std::function<void(int, int)>& kemajuan = {});

}  // namespace savings
