// Deleting every journal of a database holding 1,000,000 journal lines, under
// the save lock in one transaction, beside its floor: the same two DELETE
// statements through the bare C API. Each run starts from a copy of the full
// file (the copy is not timed).
#include "app/modules.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"
#include "ledger/hapus_jurnal.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Counts detail lines, not journals: two lines per journal makes 500,000 headers.
constexpr int kBaris = 1000000;
QString g_penuh, g_kerja;

void database_besar(const QString& path) {
    auto conn = bare::database_baru(path, true);
    bare::Database db(path);
    bare::Statement kepala(db.handle(), "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) "
                                        "VALUES (?, '2023-06-01', '-', 'lama', 1000, 'kas')");
    bare::Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                       "VALUES (?, '2023-06-01', '01.1101', 'x', 1000, 0, 0)");
    db.exec("BEGIN");
    // `j` runs to 499,999 and ends each journal number, so no two headers share one; the inner
    // loop writes both detail lines under that same number.
    for (int j = 0; j < kBaris / 2; ++j) {
        const std::string nomor = "GL06230190" + std::to_string(j);
        kepala.text(1, nomor.c_str()).run();
        for (int k = 0; k < 2; ++k) baris.text(1, nomor.c_str()).run();
    }
    db.exec("COMMIT");
}

// The old working file goes first because QFile::copy refuses to overwrite. Its -wal and -shm go
// too: SQLite would otherwise find a log beside the fresh copy that belongs to the previous one.
// On the first run there is nothing to remove, so those results are ignored.
void salin_penuh(benchmark::State& state) {
    state.PauseTiming();
    QFile::remove(g_kerja);
    QFile::remove(g_kerja + "-wal");
    QFile::remove(g_kerja + "-shm");
    if (!QFile::copy(g_penuh, g_kerja)) throw std::runtime_error("copy failed");
    state.ResumeTiming();
}

void DeleteAllJournals(benchmark::State& state) {
    core::sesi().user_id = "01";
    for (auto _ : state) {
        salin_penuh(state);
        // The connection lives for one iteration, so it is gone before the next copy replaces the
        // file. Opening it is timed here, as it is in the floor.
        auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
        ledger::hapus_semua_jurnal(*conn);
    }
}
BENCHMARK(DeleteAllJournals)->Unit(benchmark::kMillisecond)->Iterations(3);

void DeleteAllJournalsBareC(benchmark::State& state) {
    for (auto _ : state) {
        salin_penuh(state);
        bare::Database db(g_kerja);
        // IMMEDIATE takes the write lock before the first DELETE instead of during it.
        db.exec("BEGIN IMMEDIATE");
        db.exec("DELETE FROM hjurnal");
        db.exec("DELETE FROM djurnal");
        db.exec("COMMIT");
    }
}
BENCHMARK(DeleteAllJournalsBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            // Both paths must be set before any benchmark runs, since salin_penuh reads them; the
            // full file is built once and then only copied.
            g_penuh = dir.filePath("penuh.db");
            g_kerja = dir.filePath("kerja.db");
            database_besar(g_penuh);
        },
        {{"DeleteAllJournals", "DeleteAllJournalsBareC"}});
}
