// The mandatory savings posting over 100,000 mandatory accounts: the work
// list with the product's deposit, "Pilih Semua" with its totals, the recap
// storing ticks and deposits, the workbook, and the run (a card line and a
// balance per account, one journal). Beside the run, its floor: the same read
// of the frozen set and the same card-line inserts and balance updates in one
// transaction through the bare C API.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "run_floor.h"
#include "kolektif_bench.h"
#include "ledger/report/excel.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "ui/prompter.h"

#include <QFile>
#include <cstdio>
#include <map>
#include <optional>
#include <benchmark/benchmark.h>

namespace {

// The fixture, the check on the posted count and the accounts/s rate all use this size. Account
// codes are padded to six digits, so their text order matches their number order only up to
// 1,000,000 accounts.
constexpr int kRekening = 100000;
QString g_contoh, g_kerja, g_xlsx;

const savings::BentukKolektif& wajib() { return savings::bentuk_kolektif(savings::Kolektif::Wajib); }

// Only the date is set and the other criteria keep their defaults. It is the same 15 March 2024
// that WajibRun posts with and that the floor writes as a literal, so the three must change
// together.
savings::KriteriaKolektif semua() {
    savings::KriteriaKolektif k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

// Two mandatory products taking turns, a principal share on every other account.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    {
        // One transaction spans all the inserts, which spares a commit per account. Its block
        // closes before the list is built, so the list and the recap start from committed rows.
        db::Transaction tx(*conn);
        // Each product's link names a coa row inserted before it, and its bunga holds an amount,
        // not a percentage. The counters in hitung start at 0, in line with the floor's numbers,
        // which begin at 1.
        for (const char* sql :
             {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.100', 'Kas', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.310', 'Wajib Guru', 'HUTANG', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.320', 'Wajib Umum', 'HUTANG', 'D')",
              "INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('W1', 'Wajib Guru', 'Wajib', 50000, 0, "
              "'02.310')",
              "INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('W2', 'Wajib Umum', 'Wajib', 25000, 0, "
              "'02.320')",
              "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
            conn->execute(QString::fromLatin1(sql));
        // Even rows get Wajib Guru with 50,000 in batas_kredit, odd rows Wajib Umum with 0. The
        // values of jenis, status2 and status5 are the ones posting_bare filters on, so changing
        // them here would empty its set.
        for (int r = 0; r < kRekening; ++r)
            conn->execute("INSERT INTO pemasok (kode, fax, nama, jenis, produk, tabungan, batas_kredit, Status, status2, "
                          "status4, status5, kodepos) VALUES (?, ?, 'Anggota Wajib', 'w', ?, ?, ?, 'a', 'a', 'y', 'n', "
                          "'GURU')",
                          {QString("W-%1").arg(r, 6, 10, QChar('0')), QString("A-%1").arg(r, 6, 10, QChar('0')),
                           r % 2 ? "Wajib Umum" : "Wajib Guru", 100000.0 + r, r % 2 ? 0.0 : 50000.0});
        tx.commit();
    }
    // The list must exist before it can be read back and stored as the recap. Doing both in the
    // template leaves the runs only the posting of an already frozen set.
    savings::buat_daftar_kolektif(*conn, wajib(), semua());
    savings::simpan_rekap_kolektif(*conn, wajib(), savings::DaftarKolektif::baca(*conn, wajib()));
}

void ListBuild(benchmark::State& state) { bench_kolektif::daftar(state, g_contoh, wajib(), semua()); }
BENCHMARK(ListBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void PilihSemua(benchmark::State& state) { bench_kolektif::pilih_semua(state, g_contoh, wajib()); }
// The library does not combine a fixed iteration count with a warm-up time, so here it chooses the
// count itself, unlike the other benchmarks with their three iterations.
BENCHMARK(PilihSemua)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void Recap(benchmark::State& state) { bench_kolektif::rekap(state, g_contoh, wajib()); }
BENCHMARK(Recap)->Unit(benchmark::kMillisecond)->Iterations(3);

void Excel(benchmark::State& state) { bench_kolektif::excel(state, g_contoh, wajib(), g_xlsx); }
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The balances and the card lines after a run: the run and its floor must leave the same.
QString jejak() {
    // A new connection on the working file sees only what the run committed. In the queries,
    // total() yields 0.0 for an empty table where sum() would yield NULL and blank the whole
    // concatenated text.
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(kredit) || ' ' || total(sisa) FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) FROM pemasok").toString();
}

void WajibRun(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g_contoh, g_kerja}, bare::buka_program,
        [&](db::Connection& conn) -> std::string {
            const auto h = savings::posting_kolektif(conn, wajib(),
                                                     {QDate(2024, 3, 15), "01.100", "Kas", "Semua", "Simp Wajib"});
            // An empty text stands for success. A run that posts even one account fewer than the
            // fixture holds returns the message instead.
            return h.rekening != kRekening ? "not every account was posted" : "";
        },
        jejak, "accounts/s", kRekening);
}
BENCHMARK(WajibRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// Loads the whole frozen set into memory before writing, so no cursor is open on pemasok while its
// rows are updated.
std::string posting_bare(bare::Database& db) {
    struct Awal {
        std::string kode, nama, produk;
        double tabungan, jumlah;
    };
    sqlite3* h = db.handle();
    // IMMEDIATE takes SQLite's write lock before the read, so no other writer can change a balance
    // between reading it here and storing the new one.
    db.exec("BEGIN IMMEDIATE");
    std::vector<Awal> awal;
    {
        // What the run reads again under the lock: the name for the
        // card, the product for the totals, the flags it checks.
        bare::Statement q(h, "SELECT pemasok.kode, pemasok.nama, pemasok.produk, pemasok.tabungan, "
                             "COALESCE(temp_report.n2, 0), pemasok.jenis, pemasok.status2, pemasok.status5 "
                             "FROM temp_report JOIN pemasok ON pemasok.kode = temp_report.T1 "
                             "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pw' "
                             "ORDER BY pemasok.kode");
        while (q.row())
            if (q.string(5) == "w" && q.string(6) == "a" && q.string(7) == "n")
                awal.push_back({q.string(0), q.string(1), q.string(2), q.number(3), q.number(4)});
    }
    // Prepared once and bound again for each account. The deposit goes to kredit with debet fixed
    // at 0, and each line carries the same journal number.
    bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                             "debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '2024-03-15', ?, ?, "
                             "'AUTO', 'Simp Wajib Semua', 0, ?, ?, 'b', 'b', 'Semua', 'GL0324010001')");
    bare::Statement rekening(h, "UPDATE pemasok SET tabungan = ? WHERE kode = ?");
    char nomor[24];
    std::map<std::string, double> total;
    for (size_t r = 0; r < awal.size(); ++r) {
        const Awal& a = awal[r];
        // The new balance goes to both the card line and the account. For example, 100,002 with a
        // deposit of 50,000 becomes 150,002 in sisa and in tabungan.
        const double saldo = a.tabungan + a.jumlah;
        // The running part stays within five digits, 00001 to 99999. Index 99,998 gives 99999 and
        // index 99,999 starts again at 00001.
        std::snprintf(nomor, sizeof nomor, "PN032401%05d", int(r % 99999 + 1));
        kartu.text(1, nomor).text(2, a.kode.c_str()).text(3, a.nama.c_str()).real(4, a.jumlah).real(5, saldo).run();
        rekening.real(1, saldo).text(2, a.kode.c_str()).run();
        // The per-product totals of the journal.
        double& t = total[a.produk];
        t += a.jumlah;
    }
    // The totals are not written anywhere here, so this keeps the compiler from dropping the work
    // of adding them up.
    benchmark::DoNotOptimize(total.size());
    db.exec("COMMIT");
    return {};
}

void WajibRunBareC(benchmark::State& state) {
    bare::ulang_run(state, {g_contoh, g_kerja}, bare::buka_bare, posting_bare, jejak, "accounts/s", kRekening);
}
BENCHMARK(WajibRunBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_contoh = dir.filePath("contoh.db");
            g_kerja = dir.filePath("kerja.db");
            g_xlsx = dir.filePath("wajib.xlsx");
            // The user has to be set before the fixture is built, because the floor looks for the
            // recap rows under user_id '01'.
            core::sesi().user_id = "01";
            database_contoh(g_contoh);
        },
        {{"WajibRun", "WajibRunBareC"}});
}
