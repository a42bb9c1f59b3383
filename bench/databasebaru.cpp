// Making a new database of a type whose chart has 300 accounts: the template
// copied, opened, filled and renamed into place.
#include "floor.h"
#include "app/modules.h"
#include "core/database.h"
#include "core/databasebaru.h"
#include "db/open.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAkun = 300;

void siapkan_template() {
    QDir(core::folder_program()).mkpath(QStringLiteral("New"));
    auto conn = bare::database_baru(core::file_template(), false);
    db::Transaction tx(*conn);
    // Nine groups, each a 'G' account, three 'SG' accounts and detail accounts
    // under them, up to 300 accounts in all.
    const char* grup[] = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "HPP", "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};
    int n = 0;
    // Nine groups of 34 would make 306 accounts, so the test on n cuts the last group to 28.
    for (int g = 0; g < 9 && n < kAkun; ++g)
        for (int a = 0; a < 34 && n < kAkun; ++a, ++n) {
            const QString nomor = QStringLiteral("%1.%2").arg(g + 1, 2, 10, QLatin1Char('0')).arg(1000 + a);
            // Within a group a = 0 is the 'G' account, a = 1, 12 and 23 are the 'SG' accounts and
            // the rest are 'D'. The last group ends at a = 27 and still has all three 'SG'
            // accounts.
            const QString tingkat = a == 0 ? QStringLiteral("G") : a % 11 == 1 ? QStringLiteral("SG") : QStringLiteral("D");
            conn->execute(QStringLiteral("INSERT INTO coa_template (kodecoa, perkiraan, deskripsi, tingkat, grup, saldo, "
                                         "kode, kode2, sak, arus) VALUES ('9999', ?, ?, ?, ?, 0, 'n', '1', ?, 'b')"),
                          {nomor, QStringLiteral("Akun %1").arg(nomor), tingkat, QString::fromLatin1(grup[g]),
                           QString::fromLatin1(grup[g])});
        }
    // All nine codes point to 01.1002, which the loop has made as the first 'D' account of the
    // first group (g = 0, a = 2).
    for (const char* kode : {"kas", "bkb", "umb", "ag", "sp", "bkj", "umj", "bg", "rl"})
        conn->execute(QStringLiteral("INSERT INTO penghubung_template (kodecoa, kode, perkiraan, deskripsi) "
                                     "VALUES ('9999', ?, '01.1002', 'Akun 01.1002')"),
                      {QString::fromLatin1(kode)});
    tx.commit();
}

void NewDatabaseWith300Accounts(benchmark::State& state) {
    const QString target = QDir(core::folder_program()).filePath(QStringLiteral("Baru.db"));
    for (auto _ : state) {
        // Each pass has to create the file anew, so the one from the pass before goes first. If
        // there is none, remove just returns false.
        QFile::remove(target);
        core::buat_database_baru(target, QStringLiteral("9999"), nullptr);
    }
    // Counted in the file the last pass left behind; a full copy of the template's chart shows
    // 300.
    state.counters["accounts"] = double(core::buka_file(target)->scalar(QStringLiteral("SELECT count(*) FROM coa")).toInt());
}
// Wall time, because copying and writing files waits on the disk, which CPU time does not show.
BENCHMARK(NewDatabaseWith300Accounts)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir&) { siapkan_template(); });
}
