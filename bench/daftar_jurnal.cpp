// The journal list over 1,000,000 journal lines (500,000 two-line journals
// spread evenly over five years, about 8,300 a month): opening the list on one
// month, each tab's month query, the lines of one journal, the duplicate
// number check over every header, and an account's lines of a month for the
// reconciliation. Opening the list is measured beside its floor: the list's
// window built as plain widgets (bench/hjurnal_floor.h) and the same first
// block of the month read through the bare C API.
#include "app/modules.h"
#include "core/clock.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "ledger/daftar_jurnal.h"
#include "ledger/hjurnal_form.h"
#include "ledger/valid.h"
#include "floor.h"
#include "hjurnal_floor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kJurnal = 500000;
const QDate kAwal(2020, 1, 1);
// Five years with two leap days, 2020 and 2024: 5 * 365 + 2.
constexpr int kHari = 1827;  // 2020-01-01 .. 2024-12-31
QString g_path;

void siapkan(const QString& path) {
    auto conn = bare::database_baru(path, true);
    QElapsedTimer t;
    t.start();
    // One transaction holds the 1.5 million inserts; without it each would commit by itself.
    db::Transaction tx(*conn);
    // Taken in turn by j % 4, so each source gets 125,000 journals. Those with a null kode carry
    // status 'e', the others a null status.
    const QVariant sumber[4] = {QVariant(), QStringLiteral("kas"), QStringLiteral("ht"), QStringLiteral("pt")};
    for (int j = 0; j < kJurnal; ++j) {
        const QString nomor = QStringLiteral("GL%1").arg(j, 8, 10, QLatin1Char('0'));
        // Integer division spreads the journals in date order, about 273 a day: j = 250,000 gives
        // day 913, 2022-07-02, and the last j gives day 1826, 2024-12-31.
        const QString tgl = kAwal.addDays(qint64(j) * kHari / kJurnal).toString(Qt::ISODate);
        const QVariant& kode = sumber[j % 4];
        conn->execute(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) "
                                     "VALUES (?, ?, '-', ?, 1000, ?, ?)"),
                      {nomor, tgl, QStringLiteral("Transaksi %1").arg(j), kode,
                       kode.isNull() ? QVariant(QStringLiteral("e")) : QVariant()});
        // The first line debits 1000 to 01.1101 and the second credits 1000 to 04.1101, so each
        // journal balances and each account has one line per journal.
        for (int k = 0; k < 2; ++k)
            conn->execute(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, "
                                         "valid) VALUES (?, ?, ?, 'x', ?, ?, 0, 'Belum')"),
                          {nomor, tgl, k ? QStringLiteral("04.1101") : QStringLiteral("01.1101"), k ? 0.0 : 1000.0,
                           k ? 1000.0 : 0.0});
    }
    // Committed before the connection is handed over, so that the floor's own connection can see
    // the rows.
    tx.commit();
    fprintf(stderr, "generated %d journals, %d lines in %.1f s\n", kJurnal, 2 * kJurnal, t.elapsed() / 1000.0);
    core::set_db(std::move(conn));
}

// Building and deleting the form are both timed. The row count is taken before the delete, as the
// model is reached through the form.
void OpenListOnOneMonth(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        auto* f = new ledger::Hjurnal;
        rows = f->model(0)->rows().size();
        delete f;
    }
    state.counters["journals"] = double(rows);
}
BENCHMARK(OpenListOnOneMonth)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenListOnOneMonthBareC(benchmark::State& state) {
    struct Baris {
        long long id;
        std::string nomor, tanggal, no_ref, keterangan, status;
        double jumlah;
    };
    bare::Database db(g_path);
    // The month must stay the one the clock is set to in main, and 256 is the size of the block
    // read. Preparing here keeps the parsing out of the timing.
    bare::Statement q(db.handle(), bare::sql_jurnal_blok_pertama(QDate(2024, 3, 1), 256).c_str());
    size_t rows = 0;
    for (auto _ : state) {
        // A fresh vector each pass, so its allocations count towards the floor. The fields are
        // filled by position, with jumlah last as column 6.
        std::vector<Baris> out;
        while (q.row())
            out.push_back({q.integer(0), q.string(1), q.string(2), q.string(3), q.string(4), q.string(5), q.number(6)});
        q.reset();
        rows = out.size();
        // Opening the list builds its window, not shown here (the program's
        // iteration builds and deletes the form, unshown).
        delete bare::jendela_hjurnal(int(out.size()));
    }
    state.counters["journals"] = double(rows);
}
BENCHMARK(OpenListOnOneMonthBareC)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void MonthOfATab(benchmark::State& state) {
    size_t rows = 0;
    // The benchmark argument, 0 to 3, is cast straight to SumberJurnal, so the range registered
    // below must match the enum's values.
    for (auto _ : state) rows = ledger::isi_bulan(core::db(), ledger::SumberJurnal(state.range(0)), 3, 2024).size();
    state.counters["journals"] = double(rows);
}
BENCHMARK(MonthOfATab)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void LinesOfOneJournal(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const int j = (n++ * 7919) % kJurnal;
        // Number and date repeat the formulas in siapkan and must change with them, or the lookup
        // finds nothing: j = 7919 gives GL00007919 on day 28, 2020-01-29.
        const QString nomor = QStringLiteral("GL%1").arg(j, 8, 10, QLatin1Char('0'));
        const QString tgl = kAwal.addDays(qint64(j) * kHari / kJurnal).toString(Qt::ISODate);
        benchmark::DoNotOptimize(ledger::baris_jurnal(core::db(), nomor, tgl).size());
    }
}
BENCHMARK(LinesOfOneJournal)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bare::kPemanasan);

// siapkan gives each journal its own number, so this times the check when there are no duplicates
// to report.
void DuplicateNumbers(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ledger::nomor_double(core::db()).size());
}
BENCHMARK(DuplicateNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each journal puts one line on 01.1101 and all lines are stored as 'Belum', so no line of the
// month drops out as already validated.
void AccountMonthForReconciliation(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state)
        rows = ledger::baris_belum_valid(core::db(), QStringLiteral("01.1101"), QDate(2024, 3, 1), QDate(2024, 3, 31))
                   .size();
    state.counters["lines"] = double(rows);
}
BENCHMARK(AccountMonthForReconciliation)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    // QApplication is needed because the list and its floor build widgets.
    return bare::jalankan<QApplication>(
        argc, argv,
        [](const QDir& dir) {
            // Fixes the program's clock inside March 2024, the month the floor reads, so the run
            // does not depend on the day it is made.
            core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
            g_path = dir.filePath("bench.db");
            // g_path is set first, here and not in siapkan; the floor opens the file by it.
            siapkan(g_path);
        },
        {{"OpenListOnOneMonth", "OpenListOnOneMonthBareC"}});
}
