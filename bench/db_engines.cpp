// The database layer on each engine: rows written in one transaction through
// one cached statement, single-row look-ups by an indexed key, and a read of a
// whole table, and the batch posting of 100,000 journals in one transaction.
// The server runs when KSP_BENCH_PG names a database (for example
// postgresql://ksp@127.0.0.1:5432/bench) whose user may create a table there
// and, for the posting, a database of its own beside it; the password is the
// program's database password.
#include "app/modules.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"
#include "posting.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000;

// The library may call a benchmark function several times while it looks for an iteration count,
// so each call has to start from an empty table. On the server that means dropping a table a
// stopped run may have left; the embedded engine gets a new file.
std::unique_ptr<db::Connection> open_engine(bool server) {
    // Static, so the folder outlives the returned connection and is removed when the program ends.
    static QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
    if (server) {
        conn = bare::admin_pg();
        conn->exec("DROP TABLE IF EXISTS bench_rows");
    } else {
        QFile::remove(dir.filePath("bench.db"));
        conn = db::open(dir.filePath("bench.db"), core::password_database(), db::OpenMode::Create);
    }
    // ReadWholeTable sorts by id, which is not among these columns, so Schema::apply has to supply
    // it.
    db::Schema s;
    s.add({"bench_rows",
           {{"kode", db::Type::Key}, {"nama", db::Type::Text}, {"nilai", db::Type::Real}},
           {{"bench_rows_kode", {"kode"}, true}}});
    s.apply(*conn);
    return conn;
}

QString kode(int i) { return QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')); }

// Writes the same keys each time, A000000 to A000999, so the table should be empty when this is
// called.
void fill(db::Connection& conn) {
    db::Transaction tx(conn);
    for (int i = 0; i < kRows; ++i)
        conn.execute("INSERT INTO bench_rows (kode, nama, nilai) VALUES (?, ?, ?)",
                     {kode(i), QStringLiteral("Anggota %1").arg(i), i * 1500.5});
    tx.commit();
}

void InsertInOneTransaction(benchmark::State& state, bool server) {
    auto conn = open_engine(server);
    for (auto _ : state) {
        fill(*conn);
        // Emptying the table is not part of the measure, but without it the next fill would meet
        // its own keys again.
        state.PauseTiming();
        conn->execute("DELETE FROM bench_rows");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    if (server) conn->exec("DROP TABLE bench_rows");
}

void LookUpByKey(benchmark::State& state, bool server) {
    auto conn = open_engine(server);
    fill(*conn);
    int i = 0;
    for (auto _ : state) {
        // The key is stored as A000042 and asked for as a000042, so the row is found only if the
        // key column ignores case. The counter wraps after 1,000, which gives each row its turn.
        const QVariant v = conn->scalar("SELECT nilai FROM bench_rows WHERE kode = ?", {kode(i++ % kRows).toLower()});
        if (!v.isValid()) state.SkipWithError("row not found");
    }
    state.SetItemsProcessed(state.iterations());
    if (server) conn->exec("DROP TABLE bench_rows");
}

void ReadWholeTable(benchmark::State& state, bool server) {
    auto conn = open_engine(server);
    fill(*conn);
    for (auto _ : state) {
        double sum = 0;
        auto q = conn->query("SELECT kode, nama, nilai FROM bench_rows ORDER BY id");
        while (q.next()) sum += q.number("nilai");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    if (server) conn->exec("DROP TABLE bench_rows");
}

// A database with the program's whole schema and the posting's chart, dropped
// (on the server) when the run ends.
class DatabasePosting {
public:
    explicit DatabasePosting(bool server) : server_(server) {
        if (server) {
            conn = bare::database_pg(kNama);
        } else {
            conn = db::open(dir_.filePath("posting.db"), core::password_database(), db::OpenMode::Create);
        }
        db::Schema::global().apply(*conn);
        posting::isi_bagan(*conn);
    }
    // PostgreSQL will not drop a database that still has a session, so the connection closes
    // first. It is then also closed before dir_ is destroyed, which deletes the folder with the
    // embedded file.
    ~DatabasePosting() {
        conn.reset();
        if (server_) bare::hapus_pg(kNama);
    }
    std::unique_ptr<db::Connection> conn;

private:
    inline static const QString kNama = QStringLiteral("ksp_bench_posting");
    bool server_;
    QTemporaryDir dir_;
};

void PostJournals(benchmark::State& state, bool server) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be torn down inside the second pause; a plain local would
        // be destroyed at the end of the loop body, after timing has resumed.
        auto d = std::make_unique<DatabasePosting>(server);
        state.ResumeTiming();
        posting::posting(*d->conn);
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the total by the elapsed time.
    state.counters["journals/s"] =
        benchmark::Counter(posting::kJurnal * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    core::set_folder_program(QStringLiteral(KSP_BUILD_DIR));
    app::daftar_semua_modul();
    std::vector<bool> engines{false};
    // The embedded engine always runs; the server joins only if the variable is set and not empty.
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) engines.push_back(true);
    for (const bool server : engines) {
        const std::string engine = server ? "/server" : "/embedded";
        // Registered by hand, since the list of engines is known only at run time. This has to
        // happen before RunSpecifiedBenchmarks.
        benchmark::RegisterBenchmark(("InsertInOneTransaction" + engine).c_str(), InsertInOneTransaction, server)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LookUpByKey" + engine).c_str(), LookUpByKey, server)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ReadWholeTable" + engine).c_str(), ReadWholeTable, server)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PostJournals" + engine).c_str(), PostJournals, server)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
