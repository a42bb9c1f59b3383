// The backup copy of a database with 1,000,000 journal lines (500,000
// two-line journals), beside two floors, the engine's own backup over bare
// handles in one step and in the program's steps, and a plain copy of the
// same file for scale: it moves the encrypted pages without decrypting them
// and would copy a half-written commit of another workstation, so it is no
// floor of a backup. Also the
// engine's quick check of that file, which decides whether start-up can
// afford to check every database it opens.
#include "app/modules.h"
#include "core/database.h"
#include "core/database_file.h"
#include "db/open.h"
#include "db/salin.h"
#include "db/schema.h"
#include "floor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int kJurnal = 500000;
QString g_path, g_folder;

void siapkan(const QString& path) {
    {
        auto conn = bare::database_baru(path, true);
    }
    QElapsedTimer t;
    t.start();
    bare::Database db(path);
    db.exec("BEGIN");
    bare::Statement h(db.handle(), "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) "
                                   "VALUES (?, ?, '-', ?, 1000, NULL, 'e')");
    bare::Statement d(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, "
                                   "valid) VALUES (?, ?, ?, 'Setoran anggota', ?, ?, 0, 'Belum')");
    const QDate awal(2020, 1, 1);
    for (int j = 0; j < kJurnal; ++j) {
        const std::string nomor = QStringLiteral("GL%1").arg(j, 8, 10, QLatin1Char('0')).toStdString();
        const std::string tgl = awal.addDays(qint64(j) * 1827 / kJurnal).toString(Qt::ISODate).toStdString();
        const std::string ket = "Transaksi " + std::to_string(j);
        h.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, ket.c_str()).run();
        for (int k = 0; k < 2; ++k)
            d.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, k ? "04.1101" : "01.1101").real(4, k ? 0 : 1000)
                .real(5, k ? 1000 : 0).run();
    }
    db.exec("COMMIT");
    fprintf(stderr, "generated %d journals, %d lines, %.0f MB in %.1f s\n", kJurnal, 2 * kJurnal,
            double(QFileInfo(path).size()) / 1e6, t.elapsed() / 1000.0);
}

void count_bytes(benchmark::State& state) {
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(g_path).size());
}

void BackupCopy(benchmark::State& state) {
    const QString target = QDir(g_folder).filePath("Backup.db");
    for (auto _ : state) core::salin_database_aktif(core::db(), target);
    count_bytes(state);
}
BENCHMARK(BackupCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void PlainFileCopy(benchmark::State& state) {
    const std::filesystem::path from(g_path.toStdString()), to(QDir(g_folder).filePath("Plain.db").toStdString());
    for (auto _ : state) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        // The backup's file is on disk when it ends; so must the floor's be.
        QFile f(QString::fromStdString(to.string()));
        f.open(QIODevice::ReadWrite);
        ::fsync(f.handle());
    }
    count_bytes(state);
}
BENCHMARK(PlainFileCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The engine's own copy over bare handles: the source's pages decrypted and
// encrypted again for the copy, `langkah` pages per step (-1: all in one
// step, which holds the source's read lock throughout, so no workstation
// commits until it ends). The program's copy is taken while workstations
// write, so it must step as the program does (256 pages, the source released
// between steps), write a file beside the target, open that once with the key
// and rename it onto the target: the stepped floor does the same.
void backup_bare(benchmark::State& state, int langkah) {
    const QString target = QDir(g_folder).filePath("Bare.db"), sementara = target + ".salin";
    const QByteArray key = core::password_database().toUtf8();
    for (auto _ : state) {
        QFile::remove(sementara);
        bare::Database src(g_path);
        sqlite3* dst = nullptr;
        sqlite3_open_v2(sementara.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_key(dst, key.constData(), key.size());
        sqlite3_exec(dst, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src.handle(), "main");
        int rc = SQLITE_OK;
        while (b && (rc = sqlite3_backup_step(b, langkah)) == SQLITE_OK) {
        }
        if (rc != SQLITE_DONE) state.SkipWithError("backup failed");
        sqlite3_backup_finish(b);
        sqlite3_close_v2(dst);
        if (langkah > 0) {
            bare::Database cek(sementara);
            QFile::remove(target);
            QFile::rename(sementara, target);
        }
    }
    count_bytes(state);
}

void BackupBareC(benchmark::State& state) { backup_bare(state, -1); }
BENCHMARK(BackupBareC)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BackupBareCSteps(benchmark::State& state) { backup_bare(state, 256); }
BENCHMARK(BackupBareCSteps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void QuickCheck(benchmark::State& state) {
    for (auto _ : state)
        if (core::periksa_database(core::db()) != "ok") state.SkipWithError("quick_check failed");
    count_bytes(state);
}
BENCHMARK(QuickCheck)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void OpenWithoutCheck(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::buka_file(g_path).get());
}
BENCHMARK(OpenWithoutCheck)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_folder = dir.path();
            g_path = dir.filePath("bench.db");
            siapkan(g_path);
            core::set_db(core::buka_file(g_path));
        },
        {{"BackupCopy", "BackupBareC"}, {"BackupCopy", "BackupBareCSteps"}});
}
