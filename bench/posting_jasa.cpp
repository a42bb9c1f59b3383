// The monthly interest of annuity loans at "Tampilkan", over 50,000 and
// 100,000 active loans of the method (the time should double, not more): the
// interest computed into `tbunga` in one transaction, the work list built
// into the user's scratch rows and read back, "Pilih Semua" and the workbook.
// Beside the computation and the list, their floors: the same reads and
// writes through the bare C API.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "ledger/report/excel.h"
#include "loans/posting_jasa.h"

#include <cmath>

namespace {

// The two databases stand in the same order as the sizes in kPinjaman; the number each benchmark
// receives picks one of them.
QString g_path[2], g_xlsx;
constexpr int kPinjaman[2] = {50000, 100000};

// Fills a new database with n annuity loans and a tenth as many flat ones. The balances start at
// 5,000,000, far above the 1,000 set for 'pm', so all the annuity loans get interest.
void database_besar(const QString& path, int n) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    conn->execute("UPDATE tambahan2 SET Nilai = 1000 WHERE kode = 'pm'");
    for (int r = 0; r < n; ++r)
        conn->execute("INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, totalbunga, batas_kredit, bunga, "
                      "kontak, perkiraan) VALUES (?, 'Peminjam Anuitas', 'an', 'a', ?, ?, 20000000, 1.5, 'DAGANG', 'KMK')",
                      {QString("P-%1").arg(r, 6, 10, QChar('0')), 5000000.0 + r, double(r % 1000)});
    // Loans of other methods, which the selection passes over.
    for (int r = 0; r < n / 10; ++r)
        conn->execute("INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, batas_kredit, bunga) "
                      "VALUES (?, 'Peminjam Flat', 'f', 'a', 1000000, 2000000, 2)",
                      {QString("F-%1").arg(r, 6, 10, QChar('0'))});
    tx.commit();
}

loans::KriteriaBatch semua() {
    loans::KriteriaBatch k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

const loans::BentukJasa& anuitas() { return loans::bentuk_jasa(loans::MetodeJasa::Anuitas); }

// Opens one of the databases and signs in user 01, whose scratch rows the floor of the list names
// literally.
std::unique_ptr<db::Connection> buka(int i) {
    auto conn = db::open(g_path[i], core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    return conn;
}

void Hitung(benchmark::State& state, int i) {
    auto conn = buka(i);
    // The result goes to DoNotOptimize so that the compiler cannot treat the call as unused.
    for (auto _ : state) benchmark::DoNotOptimize(loans::hitung_jasa(*conn, anuitas(), semua()));
}
BENCHMARK_CAPTURE(Hitung, 50k, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Hitung, 100k, 1)->Unit(benchmark::kMillisecond)->Iterations(5);

void HitungBareC(benchmark::State& state, int i) {
    bare::Database db(g_path[i]);
    sqlite3* h = db.handle();
    bare::Statement pm(h, "SELECT Nilai FROM tambahan2 WHERE kode = 'pm'");
    // Takes active annuity loans that still owe at least 1, in order of code. The flat loans fail
    // the test on keterangan.
    bare::Statement pilih(h, "SELECT id, pinjaman, totalbunga, batas_kredit, bunga FROM pelanggan "
                             "WHERE keterangan = 'an' AND status2 = 'a' AND pinjaman >= 1 ORDER BY kode");
    bare::Statement tulis(h, "UPDATE pelanggan SET tbunga = ? WHERE id = ?");
    struct Baris {
        long long id;
        double pinjaman, totalbunga, bunga;
    };
    // Kept outside the loop: clear() leaves the storage in place, so later passes do not allocate
    // it again.
    std::vector<Baris> baris;
    for (auto _ : state) {
        // When the 'pm' row is absent the threshold is 0, and every loan selected gets interest.
        const double batas = pm.row() ? pm.number(0) : 0;
        pm.reset();
        baris.clear();
        while (pilih.row()) baris.push_back({pilih.integer(0), pilih.number(1), pilih.number(2), pilih.number(4)});
        // The selection is read to the end and closed before the updates start, so no cursor is
        // open on the table while its rows change.
        pilih.reset();
        db.exec("BEGIN IMMEDIATE");
        for (const Baris& b : baris) {
            // The rate is applied to the balance without its interest part. For loan 1234 that is
            // 1.5 % of 5,001,234 - 234, or 75,015. Halves go to the even number under the default
            // rounding mode, so 2.5 becomes 2. The columns read here are not written, so repeated
            // passes give the same result.
            const double j = b.pinjaman > batas ? std::nearbyint(b.bunga / 100 * (b.pinjaman - b.totalbunga)) : 0;
            // The id is bound as a real; SQLite compares it by value with the integer id, and a
            // double holds whole numbers exactly up to 2^53.
            tulis.real(1, j).real(2, double(b.id)).run();
        }
        db.exec("COMMIT");
        benchmark::DoNotOptimize(baris.size());
    }
}
BENCHMARK_CAPTURE(HitungBareC, 50k, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HitungBareC, 100k, 1)->Unit(benchmark::kMillisecond)->Iterations(5);

void Daftar(benchmark::State& state, int i) {
    auto conn = buka(i);
    // Run once before the clock starts, because the list is built from the interest this leaves in
    // tbunga.
    loans::hitung_jasa(*conn, anuitas(), semua());
    for (auto _ : state) {
        loans::buat_daftar_jasa(*conn, anuitas(), semua());
        benchmark::DoNotOptimize(loans::DaftarJasa::baca(*conn, anuitas()).total_jasa());
    }
}
BENCHMARK_CAPTURE(Daftar, 50k, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Daftar, 100k, 1)->Unit(benchmark::kMillisecond)->Iterations(5);

void DaftarBareC(benchmark::State& state, int i) {
    bare::Database db(g_path[i]);
    sqlite3* h = db.handle();
    // The floor computes no interest itself. It relies on tbunga having been filled in this file
    // by a benchmark that ran earlier.
    bare::Statement pilih(h, "SELECT kode, nama, batas_kredit, bunga, tbunga, id FROM pelanggan WHERE keterangan = 'an' "
                             "AND status2 = 'a' AND pinjaman >= 1 AND tbunga > 0 ORDER BY kode");
    bare::Statement hapus(h, "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tambah(h, "INSERT INTO temp_report (user_id, T1, T2, n1, n2, n3, n4, c1) "
                              "VALUES ('01', ?, ?, ?, ?, ?, ?, 0)");
    bare::Statement baca(h, "SELECT id, T1, T2, n1, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY T1, id");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // Old rows of the user are removed in the same transaction that adds the new ones, so a
        // reader sees either the old list or the new one whole.
        hapus.run();
        while (pilih.row()) {
            // The locals keep the text alive until tambah.run(). The reading cursor may stay open
            // meanwhile, since the inserts go to another table.
            const std::string kode = pilih.string(0), nama = pilih.string(1);
            tambah.text(1, kode.c_str()).text(2, nama.c_str());
            // The loan's id travels in n4 as a real and is read back below as an integer into
            // tampil.
            tambah.real(3, pilih.number(2)).real(4, pilih.number(3)).real(5, pilih.number(4)).real(6, pilih.number(5));
            tambah.run();
        }
        pilih.reset();
        db.exec("COMMIT");
        // The list in memory with its ticked total in cents.
        struct Baris {
            long long id;
            std::string kode, nama;
            double realisasi, bunga, jasa;
            long long tampil;
        };
        std::vector<Baris> d;
        long long total = 0;
        while (baca.row()) {
            d.push_back({baca.integer(0), baca.string(1), baca.string(2), baca.number(3), baca.number(4),
                         baca.number(5), baca.integer(6)});
            // Each amount is turned into cents before it is added, so 75,015 adds 7,501,500 and
            // the total stays exact.
            total += std::llround(d.back().jasa * 100);
        }
        baca.reset();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK_CAPTURE(DaftarBareC, 50k, 0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(DaftarBareC, 100k, 1)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Tampilkan" as the form runs it.
void Tampilkan(benchmark::State& state, int i) {
    auto conn = buka(i);
    for (auto _ : state) {
        // The order matters: the list is built from the interest just computed, and baca reads the
        // scratch rows just written.
        loans::hitung_jasa(*conn, anuitas(), semua());
        loans::buat_daftar_jasa(*conn, anuitas(), semua());
        benchmark::DoNotOptimize(loans::DaftarJasa::baca(*conn, anuitas()).size());
    }
}
BENCHMARK_CAPTURE(Tampilkan, 50k, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Tampilkan, 100k, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

void PilihSemua(benchmark::State& state) {
    auto conn = buka(1);
    loans::hitung_jasa(*conn, anuitas(), semua());
    loans::buat_daftar_jasa(*conn, anuitas(), semua());
    loans::DaftarJasa d = loans::DaftarJasa::baca(*conn, anuitas());
    bool v = false;
    for (auto _ : state) {
        d.pilih_semua(v);
        // Flipping the choice makes each pass set the opposite of what the one before left, so no
        // two passes in a row ask for the same state.
        v = !v;
        benchmark::DoNotOptimize(d.total_jasa());
    }
}
BENCHMARK(PilihSemua)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void Excel(benchmark::State& state) {
    auto conn = buka(1);
    loans::hitung_jasa(*conn, anuitas(), semua());
    loans::buat_daftar_jasa(*conn, anuitas(), semua());
    // The list is read before the timing, which leaves the sheet's making and the writing of the
    // file to be measured; each pass writes to the same path.
    const loans::DaftarJasa d = loans::DaftarJasa::baca(*conn, anuitas());
    for (auto _ : state) ledger::report::tulis_workbook(g_xlsx, loans::lembar_jasa(d));
}
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            // Both databases are made before any benchmark runs, and the benchmarks of one size
            // share a file. Tampilkan, PilihSemua and Excel have no floor and so are absent from
            // the pairs below.
            for (int i = 0; i < 2; ++i) {
                g_path[i] = dir.filePath(QString("jasa%1.db").arg(i));
                database_besar(g_path[i], kPinjaman[i]);
            }
            g_xlsx = dir.filePath("jasa.xlsx");
        },
        {{"Hitung/50k", "HitungBareC/50k"},
         {"Hitung/100k", "HitungBareC/100k"},
         {"Daftar/50k", "DaftarBareC/50k"},
         {"Daftar/100k", "DaftarBareC/100k"}});
}
