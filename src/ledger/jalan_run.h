// The frame every batch run that posts a journal stands in: the posting date
// within the transaction dates, the batch-run guard of its kind, its own
// "nothing to post", every account its journal names known before the lock
// (all offenders named at once), then the save lock and one transaction with
// the run date (core::simpan_posting); under the lock the amounts within the
// ceiling, the accounts checked again, the journal's GL number and the card
// lines' numbers in blocks, and the one journal. A refusal before the first
// write (core::DitolakSebelumTulis) gives the lock back with nothing written
// and no number drawn; any other failure rolls back and keeps the lock.
//
//   ledger::KerangkaRun k(QStringLiteral("pf"), tanggal, QStringLiteral(" Ada kesalahan Proses ..."));
//   k.ada = [](db::Connection& c) { if (!ada_beku(c, "pf")) ledger::tak_ada(kBelumAdaPeminjam); };
//   k.akun = [&](ledger::AkunRun& a) { bg = a.peran("bg"); a << m.perkiraan; };
//   if (!ledger::jalankan_run(conn, k, [&](ledger::Run& run) {
//           ... read the set under the lock; run.tak_ada(...) when none is left ...
//           run.batas("Jasa pinjaman " + kode, jasa);   // each amount, and the total
//           run.periksa(akun);                          // refused: the lock goes back
//           const auto rn = run.blok("RN", n);          // after the GL number
//           ... per row: a card line numbered rn.berikut(), run.maju(i + 1, n) ...
//           run.catat_jurnal(no_ref, keterangan, total, "pt", baris);  // GL number, posting date
//       }))
//       return;  // a second run in the period was declined
//
// The card lines are the accounts' own: the savings plug (savings::Run over
// ledger::Run, savings/jalan_simpanan.h) numbers savings card lines from a PN
// block and sums the products' totals, the loans plug (loans::KartuRun,
// loans/jalan_pinjaman.h) writes loan card lines from an RN block.
#pragma once

#include "core/simpan.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace core {
class Penomoran;
}
namespace db {
class Connection;
}

namespace ledger {

// Refuses accounts a journal may not name, all of them at once, each once:
// missing from the chart ("Data tidak ditemukan : " and the number) or not a
// detail account, one message a line. Throws JurnalDitolak.
void periksa_akun_run(db::Connection& conn, const QStringList& perkiraan);

// The accounts a run's journal names, gathered so that one check names every
// offender: accounts by number, the linking accounts of roles ('bg', 'bkj'),
// and refusals the run words itself.
class AkunRun {
public:
    explicit AkunRun(db::Connection& conn) : conn_(conn) {}
    db::Connection& conn() const { return conn_; }

    AkunRun& operator<<(const QString& perkiraan);
    AkunRun& operator<<(const QStringList& perkiraan);
    // The role's linking account; a role whose row is missing or names no
    // account is named with the others ("Data tidak ditemukan : bg") and
    // gives an empty account.
    AkunPenghubung peran(const QString& kode);
    // A refusal in the run's own words, named with the others.
    void tolak(const QString& teks);

    // Throws JurnalDitolak naming every offender, one a line, in the order met.
    void periksa() const;

private:
    db::Connection& conn_;
    QStringList perkiraan_;
    QStringList salah_;
};

// "Nothing to post" in the run's own words (no title; no icon unless the
// window always showed one), before the lock. Under the lock it is Run::tak_ada.
[[noreturn]] void tak_ada(const QString& teks, ui::Icon icon = ui::Icon::None);

// The next numbers of a block drawn under the lock, in order.
class BlokNomor {
public:
    BlokNomor() = default;
    explicit BlokNomor(std::vector<QString> nomor) : nomor_(std::move(nomor)) {}
    const QString& berikut() { return nomor_.at(size_t(ke_++)); }
    int size() const { return int(nomor_.size()); }

private:
    std::vector<QString> nomor_;
    int ke_ = 0;
};

// What a run holds under the lock. A plug of the accounts a run writes
// (savings::Run) derives from it, taking over the frame's run as it starts.
class Run {
public:
    Run(db::Connection& conn, core::Penomoran& nomor, const QDate& tanggal, std::function<void(int, int)> kemajuan);
    Run(Run&&) = default;

    db::Connection& conn;

    // Before the first write: the accounts the journal will name, every
    // offender at once. A refusal (core::DitolakSebelumTulis) gives the lock back.
    void periksa(const QStringList& perkiraan);
    void periksa(const AkunRun& akun);
    // An amount the run posts, refused by name beyond what a double holds to
    // the cent ("<nama> terlalu besar, ..."), and added, by its size in whole
    // cents, to the run's total, refused as "Total posting" beyond the same ceiling.
    void batas(const QString& nama, double jumlah);
    // The same parts apart: the amount alone, and whole cents the total takes.
    void batas_jumlah(const QString& nama, double jumlah) const;
    void batas_total(qint64 sen);
    // "Nothing to post" under the lock: nothing was written, the lock goes back.
    [[noreturn]] void tak_ada(const QString& teks, ui::Icon icon = ui::Icon::None) const;
    [[noreturn]] void tolak(const QString& teks, const QString& judul = QStringLiteral("Pesan")) const;

    // The journal's GL number, drawn the first time it is asked for.
    const QString& gl();
    // `jumlah` numbers of the prefix as one block, after the GL number: the
    // same numbers as one-by-one draws, the wrap after 99,999 included.
    BlokNomor blok(const QString& awalan, int jumlah);

    // After each row, with the rows done and to do.
    void maju(int selesai, int jumlah) const {
        if (kemajuan_) kemajuan_(selesai, jumlah);
    }
    // The run's one journal.
    void catat_jurnal(const HeaderJurnal& h, const std::vector<BarisJurnal>& baris);
    // The same under the run's GL number, dated the posting date, its text cut to 50.
    void catat_jurnal(const QString& no_ref, const QString& keterangan, double jumlah, const QString& kode,
                      const std::vector<BarisJurnal>& baris);

private:
    core::Penomoran& nomor_;
    QDate tanggal_;
    std::function<void(int, int)> kemajuan_;
    QString gl_;
    qint64 total_sen_ = 0;
};

// What a run's frame is given; a plug's settings (savings::KerangkaRun) add
// theirs to these.
struct KerangkaRun {
    // The failure text shown without a title, the lock kept after a failure.
    KerangkaRun(QString kode_posting, QDate tanggal, const QString& pesan_gagal);

    QString kode_posting;  // the kind in `posting`
    QDate tanggal;         // the posting date
    core::OpsiSimpan opsi;
    // A run dated by the clock, not by the clerk, has no date to check.
    bool cek_tanggal = true;
    // The control a refused posting date sends the user to; empty: none.
    QString kolom_tanggal;
    // Before the lock, after the guard: throws when there is nothing to post.
    std::function<void(db::Connection&)> ada;
    // The accounts the journal names, as far as they are known before the lock.
    std::function<void(AkunRun&)> akun;
};

// The run: the date, the guard of the kind (No: false, nothing written),
// `ada`, `akun` checked; then core::simpan_posting with `isi` under the lock.
bool jalankan_run(db::Connection& conn, const KerangkaRun& k, const std::function<void(Run&)>& isi,
                  const std::function<void(int, int)>& kemajuan = {});

}  // namespace ledger
