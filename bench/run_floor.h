// The pieces every posting run's benchmark shares, the program's run and its
// floor alike: each iteration starts from the same file, the run is timed, and
// what it left is compared with what the first run left. And the savings
// runs' own: their chart of five products, what such a run leaves, and the
// floor's save around its writes.
#pragma once

#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"

#include <QDir>
#include <QString>
#include <QVariant>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace bare {

// The working file of a run: `dari` copied over `kerja` before each iteration.
struct Berkas {
    QString dari, kerja;
};

// The program's connection to the working file, as a clerk's session opens it.
inline std::unique_ptr<db::Connection> buka_program(const QString& kerja) {
    auto conn = db::open(kerja, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    return conn;
}

// A run's files in the program folder: its start, the start after the
// recap, and the working copy each iteration starts from.
struct BerkasRun {
    QString awal, rekap, kerja;
};

// The start built by `contoh`, copied, and the copy recapped by `rekap`, as
// the clerk leaves it before the run.
inline BerkasRun siapkan_run(const QDir& dir, const std::function<void(const QString&)>& contoh,
                             const std::function<void(db::Connection&)>& rekap) {
    BerkasRun b{dir.filePath("awal.db"), dir.filePath("rekap.db"), dir.filePath("kerja.db")};
    core::sesi().user_id = "01";
    contoh(b.awal);
    salin_file(b.awal, b.rekap);
    rekap(*buka_program(b.rekap));
    return b;
}

inline std::unique_ptr<Database> buka_bare(const QString& kerja) { return std::make_unique<Database>(kerja); }

// One timed run per iteration: the copy and `buka(kerja)` untimed, `jalan` on
// what it opened timed, then closed and checked untimed. `jalan` returns what
// went wrong, or an empty text; `jejak` (when given) reads what the run left,
// which must be what the first run of the program left (`kunci` keeps the
// pairs of one benchmark program apart). A failure stops the benchmark with
// its timer paused. `banyak` rows a run counts as `satuan` per second.
template <class Buka, class Jalan>
void ulang_run(benchmark::State& state, const Berkas& berkas, Buka buka, Jalan jalan,
               const std::function<QString()>& jejak, const char* satuan, long long banyak,
               const std::string& kunci = {}) {
    for (auto _ : state) {
        state.PauseTiming();
        salin_file(berkas.dari, berkas.kerja);
        auto x = buka(berkas.kerja);
        state.ResumeTiming();
        const std::string salah = jalan(*x);
        state.PauseTiming();
        x.reset();
        if (!salah.empty()) {
            state.SkipWithError(salah.c_str());
            return;
        }
        if (jejak && !periksa_jejak(state, jejak(), kunci)) return;
        state.ResumeTiming();
    }
    state.counters[satuan] = benchmark::Counter(double(banyak) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// A floor's save, as the program's: the write lock, the save flag down,
// the writes, the flag up, the commit.
template <class Tulis>
void simpan(Database& db, Tulis tulis) {
    db.exec("BEGIN IMMEDIATE");
    db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'");
    tulis(db.handle());
    db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    db.exec("COMMIT");
}

// ---- the savings runs

constexpr int kProdukTabungan = 5;

// The result account, `sql` (the run's own accounts and settings), counters
// at 0, and five savings products T1..T5 ("Tab 1".."Tab 5") each on its own
// account 02.11p, at `bunga(p)` % and a locked minimum of `minimum(p)` (none
// when not given).
inline void bagan_tabungan(db::Connection& conn, std::initializer_list<const char*> sql,
                           const std::function<double(int)>& bunga,
                           const std::function<double(int)>& minimum = {}) {
    for (const char* s :
         {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.900', 'Laba Berjalan', 'MODAL', 'D')",
          "DELETE FROM penghubung WHERE kode = 'rl'",
          "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'Laba Berjalan')",
          "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
        conn.execute(QString::fromLatin1(s));
    for (const char* s : sql) conn.execute(QString::fromLatin1(s));
    for (int p = 1; p <= kProdukTabungan; ++p) {
        const QString akun = QStringLiteral("02.11%1").arg(p);
        conn.execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, ?, 'HUTANG', 'D')",
                     {akun, QStringLiteral("Tabungan %1").arg(p)});
        conn.execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, 'Tabungan', ?, ?, ?)",
                     {QStringLiteral("T%1").arg(p), QStringLiteral("Tab %1").arg(p), bunga(p),
                      minimum ? QVariant(minimum(p)) : QVariant(), akun});
    }
}

// What a savings run leaves: the card lines', the accounts moved on
// `tanggal`, the chart's and the journal lines' sums.
inline QString jejak_tabungan(const QString& kerja, const QString& tanggal) {
    auto conn = db::open(kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) || ' ' || total(sisa) "
                        "FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || round(total(tbunga), 4) || ' ' || total(batas_kredit) || ' ' || "
                        "count(*) FROM pemasok WHERE tanggal = ?", {tanggal}).toString() + " " +
           conn->scalar("SELECT total(debet1) || ' ' || total(kredit1) || ' ' || total(saldo1) FROM coa").toString() +
           " " + conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) FROM djurnal").toString();
}

inline long long sen(double x) { return std::llround(x * 100); }

// A card line's own texts.
struct TeksKartu {
    const char *no_ref, *keterangan;
};

// A savings run's journal: its header, the `lawan` account's line for the
// whole (on the debit side when `lawan_debet`), each product's account for
// its part on the other side, and (when `pajak` is given) the tax account's
// line.
struct JurnalTabungan {
    const char *nomor, *tanggal, *no_ref, *keterangan;
    const char *lawan, *nama_lawan;
    bool lawan_debet;
    const char *pajak = nullptr, *nama_pajak = nullptr;
};

// A savings run's writes inside the floor's save: the card lines (numbered
// "PN" + MMYY + "01" + five digits, as the run draws them), the sums by
// product, and at the end the journal and the counters.
class KartuTabungan {
public:
    KartuTabungan(sqlite3* h, const std::string& tanggal, const char* mmyy, const std::string& jurnal)
        : h_(h),
          mmyy_(mmyy),
          kartu_(h, ("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, "
                     "sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '" + tanggal + "', ?, ?, ?, ?, ?, ?, ?, 'b', "
                     "'b', NULL, '" + jurnal + "')").c_str()) {}

    void baris(const std::string& kode, const std::string& nama, TeksKartu teks, double debet, double kredit,
               long long sisa_sen) {
        char nomor[24];
        std::snprintf(nomor, sizeof nomor, "PN%s01%05d", mmyy_, ++pn_ % 100000);
        kartu_.text(1, nomor).text(2, kode.c_str()).text(3, nama.c_str()).text(4, teks.no_ref).text(5, teks.keterangan);
        kartu_.real(6, debet).real(7, kredit).real(8, double(sisa_sen) / 100).run();
    }

    // The interest line of an account holding `tabungan`, then its tax line
    // when taxed; the balance after, in cents.
    long long bunga(const std::string& kode, const std::string& nama, int produk, double tabungan, double bunga,
                    double pajak, TeksKartu teks_bunga, TeksKartu teks_pajak) {
        long long saldo = sen(tabungan) + sen(bunga);
        baris(kode, nama, teks_bunga, 0, bunga, saldo);
        if (pajak != 0) {
            saldo -= sen(pajak);
            baris(kode, nama, teks_pajak, pajak, 0, saldo);
            pajak_ += sen(pajak);
        }
        // The product's account takes the interest less the tax; the journal's
        // whole is the interest.
        per_produk_[produk] += sen(bunga) - sen(pajak);
        total_ += sen(bunga);
        return saldo;
    }

    // A product's part, which the whole counts too.
    void tambah(int produk, long long bagian) {
        per_produk_[produk] += bagian;
        total_ += bagian;
    }

    void selesai(const JurnalTabungan& j) {
        Buku buku(h_);
        const double semua = double(total_) / 100;
        buku.header(j.nomor, j.tanggal, j.no_ref, j.keterangan, semua, "ht", nullptr);
        if (j.lawan_debet) buku.line(j.nomor, j.tanggal, j.lawan, j.nama_lawan, semua, 0);
        for (int p = 1; p <= kProdukTabungan; ++p) {
            const double bagian = double(per_produk_[p]) / 100;
            buku.line(j.nomor, j.tanggal, "02.11" + std::to_string(p), "Tabungan", j.lawan_debet ? 0 : bagian,
                      j.lawan_debet ? bagian : 0);
        }
        if (!j.lawan_debet) buku.line(j.nomor, j.tanggal, j.lawan, j.nama_lawan, 0, semua);
        if (j.pajak) buku.line(j.nomor, j.tanggal, j.pajak, j.nama_pajak, 0, double(pajak_) / 100);
        buku.simpan();
        Statement(h_, "UPDATE hitung SET GL = GL + 1, PN = ? WHERE user_id = '01'").int64(1, pn_ % 100000).run();
    }

private:
    sqlite3* h_;
    const char* mmyy_;
    Statement kartu_;
    int pn_ = 0;
    long long total_ = 0, pajak_ = 0, per_produk_[kProdukTabungan + 1] = {};
};

}  // namespace bare
