// The collective deposit on 100,000 voluntary accounts: the work list built
// into the user's scratch rows and read back, "Pilih Semua" with its totals,
// the recap's ticks and frozen set, and the workbook written. Beside the list
// and the recap, their floors: the same reads and writes through the bare C API.
#include "app/modules.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "ledger/report/excel.h"
#include "savings/kolektif.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRekening = 100000;
// Both paths stay empty until the setup in main fills them. They are globals because a registered
// benchmark function receives nothing but its State.
QString g_path, g_xlsx;

// The whole fill is one transaction. Left to itself, SQLite would commit each of the 100,000
// inserts separately.
void database_besar(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    conn->execute("INSERT INTO produk (kode, nama, jenis, saldo) VALUES ('T1', 'Tabungan Sukarela', 'Tabungan', 0)");
    // Codes are padded to six digits, so their text order is also their numeric order: r = 42
    // gives T-000042 and A-000042 with a balance of 1,042. The fixed type and status values pass
    // the filter of the bare floor, so every account enters its list.
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, fax, nama, jenis, produk, tabungan, nilaiproduk, status2, status3, "
                      "status4, status5, kodepos) VALUES (?, ?, 'Penabung Kolektif', 't', 'Tabungan Sukarela', ?, 50000, "
                      "'a', 'y', 'y', 'n', 'GURU')",
                      {QString("T-%1").arg(r, 6, 10, QChar('0')), QString("A-%1").arg(r, 6, 10, QChar('0')),
                       1000.0 + r});
    tx.commit();
}

// Only the date is set; the other criteria keep their defaults.
savings::KriteriaKolektif semua() {
    savings::KriteriaKolektif k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

// The connection is opened before the loop, so a round times just the rebuild of the list and the
// read back.
void ListBuild(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    const auto& b = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    for (auto _ : state) {
        savings::buat_daftar_kolektif(*conn, b, semua());
        benchmark::DoNotOptimize(savings::DaftarKolektif::baca(*conn).size());
    }
}
// A fixed count makes the library run exactly five rounds instead of choosing a number from the
// elapsed time.
BENCHMARK(ListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// The statements are prepared once, outside the loop, so the rounds pay for stepping and writing
// but not for parsing SQL.
void ListBuildBareC(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement pilih(h, "SELECT kode, fax, nama, tabungan, nilaiproduk, tabungan + nilaiproduk, status5 FROM pemasok "
                             "WHERE jenis = 't' AND status2 <> 'ta' AND status3 = 'y' AND status5 = 'n' ORDER BY kode");
    bare::Statement hapus(h, "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tambah(h, "INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, n3, c1) VALUES ('01', ?, ?, ?, ?, ?, ?, 0)");
    bare::Statement baca(h, "SELECT id, T1, T2, T3, n1, n2, n3 FROM temp_report WHERE user_id = '01' ORDER BY T1, id");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // The user's old rows go first; without this the second round would read back 200,000 rows
        // instead of 100,000.
        hapus.run();
        while (pilih.row()) {
            // The texts are held in local strings so that the pointers bound to the insert stay
            // valid until it has run.
            const std::string kode = pilih.string(0), fax = pilih.string(1), nama = pilih.string(2);
            tambah.text(1, kode.c_str()).text(2, fax.c_str()).text(3, nama.c_str());
            // The third amount is the balance after the deposit, computed by the select: 1,042 +
            // 50,000 = 51,042 for T-000042.
            tambah.real(4, pilih.number(3)).real(5, pilih.number(4)).real(6, pilih.number(5)).run();
        }
        // The reset lets the next round step the select from its first row again.
        pilih.reset();
        db.exec("COMMIT");
        // Each row adds its second amount and the length of its code, 50,000 + 8 here, so the
        // columns are really fetched and the read cannot be dropped as unused.
        double s = 0;
        while (baca.row()) s += baca.number(5) + double(baca.string(1).size());
        baca.reset();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(ListBuildBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void PilihSemua(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    savings::buat_daftar_kolektif(*conn, savings::bentuk_kolektif(savings::Kolektif::Setoran), semua());
    savings::DaftarKolektif d = savings::DaftarKolektif::baca(*conn);
    bool v = false;
    // The rounds touch only the list already read into memory. The value alternates, off then on,
    // so that a round does not merely set again what the previous one set.
    for (auto _ : state) {
        d.pilih_semua(v);
        v = !v;
        benchmark::DoNotOptimize(d.total_akhir());
    }
}
BENCHMARK(PilihSemua)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void Recap(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    const auto& b = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    savings::buat_daftar_kolektif(*conn, b, semua());
    savings::DaftarKolektif d = savings::DaftarKolektif::baca(*conn);
    // Each round unticks another third, so two thirds of the ticks change.
    int k = 0;
    for (auto _ : state) {
        // Setting the ticks is kept off the clock; only the saving of the recap is timed.
        state.PauseTiming();
        // Round k unticks the rows whose index has the same remainder by 3 as k: rows 0, 3, 6 in
        // the first round, then 1, 4, 7 while 0, 3, 6 are ticked again.
        for (int i = 0; i < d.size(); ++i) d.centang(i, i % 3 != k % 3);
        ++k;
        state.ResumeTiming();
        benchmark::DoNotOptimize(savings::simpan_rekap_kolektif(*conn, b, d).baris());
    }
}
BENCHMARK(Recap)->Unit(benchmark::kMillisecond)->Iterations(5);

// This floor does not build the list itself. It works on the scratch rows that a benchmark run
// earlier left for user '01'; with none there, the loop has no account to tick.
void RecapBareC(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement kosong(h, "UPDATE temp_report SET c1 = 0 WHERE user_id = '01'");
    bare::Statement baris(h, "SELECT id, T1 FROM temp_report WHERE user_id = '01' ORDER BY T1, id");
    // The last condition skips accounts that already hold the wanted tick, so only real changes
    // are written. NULL needs its own test because NULL <> 'y' is not true in SQL.
    bare::Statement tanda(h, "UPDATE pemasok SET status4 = ? WHERE kode = ? AND jenis = 't' AND status2 <> 'ta' AND "
                             "status3 = 'y' AND status5 = 'n' AND (status4 IS NULL OR status4 <> ?)");
    bare::Statement beku(h, "UPDATE temp_report SET c1 = 1 WHERE id = ? AND user_id = '01'");
    bare::Statement rekap(h, "SELECT p.kode, p.fax, p.nama, p.tabungan, p.batas_kredit, p.nilaiproduk, "
                             "p.tabungan + p.nilaiproduk, p.status5 FROM temp_report t JOIN pemasok p ON p.kode = t.T1 "
                             "WHERE t.user_id = '01' AND t.c1 = 1 AND p.status4 = 'y' ORDER BY p.kode");
    std::vector<std::pair<long long, std::string>> rows;
    while (baris.row()) rows.emplace_back(baris.integer(0), baris.string(1));
    baris.reset();
    size_t k = 0;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // The frozen marks are cleared first, or a row ticked in the last round and unticked in
        // this one would stay in the recap.
        kosong.run();
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool ya = i % 3 != k % 3;
            tanda.text(1, ya ? "y" : "n").text(2, rows[i].second.c_str()).text(3, ya ? "y" : "n").run();
            if (ya) {
                // The id is bound as a real. SQLite compares it by value with the integer key, and
                // a double holds whole numbers exactly up to 2^53.
                beku.real(1, double(rows[i].first)).run();
            }
        }
        // The recap is read before the commit; it sees the new ticks because it runs on the
        // connection that wrote them.
        long long n = 0;
        while (rekap.row()) n += rekap.string(0).size() + rekap.string(2).size() + (long long)rekap.number(6);
        rekap.reset();
        db.exec("COMMIT");
        ++k;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(RecapBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void Excel(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    const auto& b = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    savings::buat_daftar_kolektif(*conn, b, semua());
    savings::DaftarKolektif d = savings::DaftarKolektif::baca(*conn);
    // The list is read once, so a round covers building the sheet and writing the workbook, to the
    // same path each time.
    for (auto _ : state) ledger::report::tulis_workbook(g_xlsx, savings::lembar_kolektif(b, d));
}
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Each pair names a benchmark and its floor. PilihSemua and Excel have no floor and so appear
    // in no pair.
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_path = dir.filePath("kolektif.db");
            g_xlsx = dir.filePath("kolektif.xlsx");
            database_besar(g_path);
        },
        {{"ListBuild", "ListBuildBareC"}, {"Recap", "RecapBareC"}});
}
