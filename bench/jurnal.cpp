// Posting 100,000 two-line journals into a 1,000-account chart in one
// transaction, beside the same number of bare header and line inserts through
// the same engine: the cost of keeping the running totals.
#include "app/modules.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "ledger/jurnal.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kJurnal = 100000;
const char* const kGrup[] = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "HPP", "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};

std::unique_ptr<db::Connection> bagan(const QString& path) {
    QFile::remove(path);
    auto conn = db::open(path, core::password_database(), db::OpenMode::Create);
    db::Schema::global().apply(*conn);
    db::Transaction tx(*conn);
    for (int i = 0; i < 1000; ++i)
        conn->execute("INSERT INTO coa (perkiraan, grup, tingkat, debet1, kredit1, saldo1) VALUES (?, ?, 'D', 0, 0, 0)",
                      {QString("%1.%2").arg(i % 9 + 1, 2, 10, QChar('0')).arg(i, 4, 10, QChar('0')), kGrup[i % 9]});
    conn->execute("INSERT INTO penghubung (kode, perkiraan) VALUES ('rl', '03.0002')");
    tx.commit();
    return conn;
}

QString akun(int i) { return QString("%1.%2").arg(i % 9 + 1, 2, 10, QChar('0')).arg(i, 4, 10, QChar('0')); }

void PostJournals(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto conn = bagan(dir.filePath("b.db"));
        state.ResumeTiming();
        db::Transaction tx(*conn);
        ledger::Pembukuan buku(*conn);
        for (int j = 0; j < kJurnal; ++j) {
            const QString nomor = QString("GL032401%1").arg(j, 6, 10, QChar('0'));
            buku.catat_jurnal({nomor, QDate(2024, 3, 1 + j % 28), "-", "bench", 1000, {}, "e"},
                              {{akun(j % 1000), "a", 1000, 0}, {akun((j * 7 + 3) % 1000), "b", 0, 1000}});
        }
        tx.commit();
    }
    state.counters["journals/s"] = benchmark::Counter(kJurnal * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PostJournals)->Unit(benchmark::kMillisecond)->Iterations(1);

void BareInserts(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto conn = bagan(dir.filePath("b.db"));
        state.ResumeTiming();
        db::Transaction tx(*conn);
        for (int j = 0; j < kJurnal; ++j) {
            const QString nomor = QString("GL032401%1").arg(j, 6, 10, QChar('0'));
            const QString tgl = QDate(2024, 3, 1 + j % 28).toString(Qt::ISODate);
            conn->execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {nomor, tgl, "-", "bench", 1000.0, QVariant(), "e"});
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
