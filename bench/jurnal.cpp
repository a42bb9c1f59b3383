// Posting 100,000 two-line journals into a 1,000-account chart in one
// transaction, beside its floor (the same writes through the bare C API) and
// beside the same number of header and line inserts through the program's own
// connection: the cost of keeping the running totals.
#include "app/modules.h"
#include "floor.h"
#include "posting.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "ledger/jurnal.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <optional>
#include <benchmark/benchmark.h>

namespace {

using posting::akun;
using posting::kJurnal;

// Starts from an empty file on each call: the old database is deleted first, so no journal of an
// earlier run is left in the totals. No connection to the path may still be open when this is
// called. The caller owns the returned connection.
std::unique_ptr<db::Connection> bagan(const QString& path) {
    QFile::remove(path);
    auto conn = db::open(path, core::password_database(), db::OpenMode::Create);
    db::Schema::global().apply(*conn);
    posting::isi_bagan(*conn);
    return conn;
}

// The chart's totals and the lines' sums after a run: the posting and its floor
// must leave the same.
QString jejak(db::Connection& conn) {
    // The subquery orders the accounts by id so that two databases list them in the same sequence
    // and their strings can be compared. total() gives 0.0 on an empty table, where sum() would
    // give NULL and turn the whole joined text into NULL.
    return conn.scalar("SELECT group_concat(perkiraan || ' ' || debet1 || ' ' || kredit1 || ' ' || saldo1, ',') "
                       "FROM (SELECT * FROM coa ORDER BY id)").toString() +
           conn.scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(saldo) FROM djurnal").toString();
}

// On false the callers leave their loop at once, before the rate is set.
[[nodiscard]] bool periksa_hasil(benchmark::State& state, db::Connection& conn) {
    return bare::periksa_jejak(state, jejak(conn));
}

void PostJournals(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto conn = bagan(dir.filePath("b.db"));
        state.ResumeTiming();
        posting::posting(*conn);
        state.PauseTiming();
        if (!periksa_hasil(state, *conn)) return;
        state.ResumeTiming();
    }
    // kIsRate divides the count by the measured time: 100,000 journals in 2 seconds show as 50,000
    // per second.
    state.counters["journals/s"] = benchmark::Counter(kJurnal * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PostJournals)->Unit(benchmark::kMillisecond)->Iterations(1);

void PostJournalsBareC(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("b.db");
    std::vector<std::string> kode;
    // The account codes are made before the loop, so the conversion from QString stays out of the
    // measured time.
    for (int i = 0; i < posting::kAkun; ++i) kode.push_back(akun(i).toStdString());
    for (auto _ : state) {
        state.PauseTiming();
        // The program builds the chart and its connection is closed at once, before the bare
        // connection opens the same file.
        bagan(path).reset();
        // Held in an optional so that it can be closed at a chosen point, before the check opens
        // the file again.
        std::optional<bare::Database> db(std::in_place, path);
        state.ResumeTiming();
        db->exec("BEGIN IMMEDIATE");
        {
            bare::Buku buku(db->handle());
            char nomor[24], tgl[16];
            for (int j = 0; j < kJurnal; ++j) {
                std::snprintf(nomor, sizeof nomor, "GL032401%06d", j);
                // Days run from 1 to 28: j = 27 gives the 28th, j = 28 the 1st again.
                std::snprintf(tgl, sizeof tgl, "2024-03-%02d", 1 + j % 28);
                buku.header(nomor, tgl, "-", "bench", 1000, nullptr, "e");
                buku.line(nomor, tgl, kode[size_t(j % posting::kAkun)], "a", 1000, 0);
                // With 1,000 accounts the two lines never hit the same one: the codes differ by 6j
                // + 3, which is odd and so no multiple of 1,000. For j = 143 they are accounts 143
                // and 4.
                buku.line(nomor, tgl, kode[size_t((j * 7 + 3) % posting::kAkun)], "b", 0, 1000);
            }
            // The chart's totals written once, at the end of the run, as the
            // program does.
            buku.simpan();
        }
        // The commit is inside the measured time, as the cost of making the writes durable belongs
        // to the floor.
        db->exec("COMMIT");
        state.PauseTiming();
        db.reset();
        if (!periksa_hasil(state, *db::open(path, core::password_database(), db::OpenMode::Existing))) return;
        state.ResumeTiming();
    }
    state.counters["journals/s"] = benchmark::Counter(kJurnal * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PostJournalsBareC)->Unit(benchmark::kMillisecond)->Iterations(1);

void BareInserts(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto conn = bagan(dir.filePath("b.db"));
        state.ResumeTiming();
        db::Transaction tx(*conn);
        // This loop writes headers and lines but leaves coa alone, so there are no totals to
        // compare with the posting's and no check follows.
        for (int j = 0; j < kJurnal; ++j) {
            const QString nomor = QString("GL032401%1").arg(j, 6, 10, QChar('0'));
            const QString tgl = QDate(2024, 3, 1 + j % 28).toString(Qt::ISODate);
            conn->execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {nomor, tgl, "-", "bench", 1000.0, QVariant(), "e"});
            // k = 0 is the debit line and k = 1 the credit line, on the same accounts as in the
            // floor above.
            for (int k = 0; k < 2; ++k)
                conn->execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) VALUES (?, ?, ?, ?, ?, ?, ?, 'Belum')",
                              {nomor, tgl, akun(k ? (j * 7 + 3) % 1000 : j % 1000), "a", k ? 0.0 : 1000.0, k ? 1000.0 : 0.0, 0.0});
        }
        tx.commit();
    }
    state.counters["journals/s"] = benchmark::Counter(kJurnal * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BareInserts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    app::daftar_semua_modul();
    // The pair is matched by benchmark name, so renaming either function means changing the text
    // here too. BareInserts belongs to no pair.
    bare::run_with_ratios(&argc, argv, {{"PostJournals", "PostJournalsBareC"}});
    return 0;
}
