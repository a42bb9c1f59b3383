// Consolidation on a source of 1,000,000 journal lines over a 1,000-account
// chart: the monthly movement written into the scratch columns, and the send
// of that month (movements computed again, one journal posted in the target).
// The movement stands beside its floor: the same grouped query and updates
// through the bare C API.
#include "app/modules.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"
#include "ledger/konsolidasi.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBaris = 1000000;
constexpr int kAkun = 1000;
QString g_sumber, g_tujuan;

// Odd numbers give cost accounts and even ones asset accounts: 7 becomes 06.5007 and 4 becomes
// 01.5004.
std::string kode_akun(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "%02d.%04d", i % 2 ? 6 : 1, 5000 + i);
    return k;
}

// With jurnal false the database gets the chart alone, as the target of the send needs. Both
// charts come from the same loop, so a code stored in link exists on either side.
void buat(const QString& path, bool jurnal) {
    auto conn = bare::database_baru(path, true);
    // The rows go in through a second, bare handle on the file that database_baru has just
    // prepared.
    bare::Database db(path);
    bare::Statement akun(db.handle(), "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat, link) VALUES (?, 'akun', ?, 'D', ?)");
    db.exec("BEGIN");
    for (int i = 0; i < kAkun; ++i) {
        const std::string k = kode_akun(i);
        akun.text(1, k.c_str()).text(2, i % 2 ? "BIAYA" : "AKTIVA").text(3, k.c_str()).run();
    }
    if (jurnal) {
        bare::Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                           "VALUES (?, ?, ?, 'x', ?, ?, 0)");
        // Two years of journals, each a cost paid from an asset account.
        for (int j = 0; j < kBaris / 2; ++j) {
            // Twelve journals fill the months of 2023, the next twelve those of 2024, and the day
            // moves on after every 24, staying within 1 to 28 so that it exists in each month.
            // Journal 14 is dated 1 March 2024 and moves 1,000 from 01.5004 to 06.5029.
            const std::string nomor = "GL" + std::to_string(j);
            const std::string tgl = QDate(2023 + (j / 12) % 2, 1 + j % 12, 1 + (j / 24) % 28).toString(Qt::ISODate).toStdString();
            const std::string biaya = kode_akun(2 * (j % (kAkun / 2)) + 1), aset = kode_akun(2 * ((j / 7) % (kAkun / 2)));
            baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, biaya.c_str()).real(4, 1000).real(5, 0).run();
            baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, aset.c_str()).real(4, 0).real(5, 1000).run();
        }
    }
    db.exec("COMMIT");
}

void MonthlyMovement(benchmark::State& state) {
    auto conn = db::open(g_sumber, core::password_database(), db::OpenMode::Existing);
    // Every round computes the same month, so the rounds can share one database without a fresh
    // copy.
    for (auto _ : state) benchmark::DoNotOptimize(ledger::simpan_mutasi(*conn, {3, 2024}));
}
BENCHMARK(MonthlyMovement)->Unit(benchmark::kMillisecond)->Iterations(10);

void MonthlyMovementBareC(benchmark::State& state) {
    bare::Database db(g_sumber);
    // Accounts without movement do not appear in the grouped query, so old figures must be cleared
    // first. In this data March 2024 reaches only 125 of the 500 cost accounts.
    bare::Statement nol(db.handle(), "UPDATE coa SET debet2 = 0, kredit2 = 0, saldo2 = 0 WHERE tingkat = 'D'");
    bare::Statement mutasi(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal BETWEEN ? AND ? "
                                        "GROUP BY perkiraan");
    bare::Statement tulis(db.handle(), "UPDATE coa SET debet2 = ?, kredit2 = ?, saldo2 = ? WHERE perkiraan = ? AND tingkat = 'D'");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        nol.run();
        mutasi.text(1, "2024-03-01").text(2, "2024-03-31");
        // The grouped rows are copied out and the query reset before the updates start.
        std::vector<std::tuple<std::string, double, double>> rows;
        while (mutasi.row()) rows.emplace_back(mutasi.string(0), mutasi.number(1), mutasi.number(2));
        mutasi.reset();
        // The third figure is debit less credit for every account, whatever its group, so an asset
        // account that only pays out ends up negative.
        for (const auto& [k, d, c] : rows) tulis.real(1, d).real(2, c).real(3, d - c).text(4, k.c_str()).run();
        db.exec("COMMIT");
    }
}
BENCHMARK(MonthlyMovementBareC)->Unit(benchmark::kMillisecond)->Iterations(10);

void SendMonth(benchmark::State& state) {
    auto sumber = db::open(g_sumber, core::password_database(), db::OpenMode::Existing);
    auto tujuan = db::open(g_tujuan, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    QString nomor;
    for (auto _ : state)
        nomor = ledger::kirim_konsolidasi(*sumber, *tujuan, {QDate(2024, 3, 31), "bench", {3, 2024}});
    // The lines are counted after the loop, off the clock, and only for the journal number that
    // the last round returned.
    state.counters["lines"] = tujuan->scalar("SELECT COUNT(*) FROM djurnal WHERE nomor = ?", {nomor}).toDouble();
}
BENCHMARK(SendMonth)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // The source gets chart and journals, the target only the chart. SendMonth has no floor and is
    // in no pair.
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_sumber = dir.filePath("sumber.db");
            g_tujuan = dir.filePath("tujuan.db");
            buat(g_sumber, true);
            buat(g_tujuan, false);
        },
        {{"MonthlyMovement", "MonthlyMovementBareC"}});
}
