// The month-end close of a cooperative of 100,000 members (100,000 voluntary
// and 100,000 mandatory accounts, 10,000 time deposits, 50,000 loans of four
// interest methods, a year of history: about 2,500,000 card lines): every
// monthly run in order, then the trial balance and the balance sheet, each
// run's seconds as a counter and the whole as the time. On the embedded file
// and, when KSP_BENCH_PG names a server database whose user may create
// databases, on PostgreSQL (the cooperative built once and copied as a
// template for each close). The books are checked after the first close.
#include "core/clock.h"
#include "core/session.h"
#include "floor.h"
#include "support/koperasi.h"
#include "ui/prompter.h"

#include <QElapsedTimer>
#include <QUrl>
#include <cstdio>

namespace {

// KSP_BENCH_ANGGOTA gives another size, for a quick look.
const int kAnggota = qEnvironmentVariableIsSet("KSP_BENCH_ANGGOTA") ? qEnvironmentVariableIntValue("KSP_BENCH_ANGGOTA") : 100000;
const QDate kTutup(2024, 3, 31);
QString g_awal, g_kerja;

QString url_pg(const QString& nama) {
    QUrl url(qEnvironmentVariable("KSP_BENCH_PG"));
    url.setPath(QLatin1Char('/') + nama);
    return url.toString();
}
const QString kSumberPg = QStringLiteral("ksp_bench_koperasi");
const QString kKerjaPg = QStringLiteral("ksp_bench_tutup");

std::unique_ptr<db::Connection> admin_pg() {
    return db::open(qEnvironmentVariable("KSP_BENCH_PG"), core::password_database(), db::OpenMode::Existing);
}

void bangun(db::Connection& conn, const char* mesin) {
    QElapsedTimer t;
    t.start();
    test::buat_koperasi(conn, {.anggota = kAnggota, .benih = 1, .akhir = kTutup});
    std::printf("%s: the cooperative of %d members built in %.1f s\n", mesin, kAnggota, double(t.elapsed()) / 1000);
}

void siapkan(const QDir& dir) {
    core::sesi().user_id = "01";
    core::set_jam(QDateTime(kTutup, QTime(17, 0)));
    g_awal = dir.filePath("koperasi.db");
    g_kerja = dir.filePath("tutup.db");
    bangun(*bare::database_baru(g_awal, false), "embedded");
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return;
    auto admin = admin_pg();
    admin->exec("DROP DATABASE IF EXISTS " + kSumberPg + " WITH (FORCE)");
    admin->exec("CREATE DATABASE " + kSumberPg);
    auto conn = db::open(url_pg(kSumberPg), core::password_database(), db::OpenMode::Existing);
    db::Schema::global().apply(*conn);
    db::Schema::global().populate(*conn, false);
    bangun(*conn, "PostgreSQL");
    // A server database in use has its planner statistics, which the
    // autovacuum gathers after the first minutes; a copy made at once would
    // have none, and the planner would take the tables for empty.
    conn->exec("ANALYZE");
}

void tutup(benchmark::State& state, bool server) {
    ui::ScriptedPrompter prompter;
    bool diperiksa = false;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<db::Connection> conn;
        if (server) {
            auto admin = admin_pg();
            admin->exec("DROP DATABASE IF EXISTS " + kKerjaPg + " WITH (FORCE)");
            admin->exec("CREATE DATABASE " + kKerjaPg + " TEMPLATE " + kSumberPg);
            conn = db::open(url_pg(kKerjaPg), core::password_database(), db::OpenMode::Existing);
        } else {
            bare::salin_file(g_awal, g_kerja);
            conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
        }
        state.ResumeTiming();
        const auto langkah = test::tutup_bulan(*conn, kTutup);
        state.PauseTiming();
        for (const test::LangkahTutup& l : langkah) {
            state.counters[l.nama.toStdString()] = l.detik;
            if (!l.nama.startsWith(QLatin1String("Neraca")) && l.nama != QLatin1String("Saldo minimum") && l.jumlah <= 0)
                state.SkipWithError(("nothing posted by " + l.nama).toStdString().c_str());
        }
        if (!diperiksa) {
            const QStringList salah = test::periksa_buku(*conn);
            if (!salah.isEmpty()) state.SkipWithError(salah.first().toStdString().c_str());
            diperiksa = true;
        }
        conn.reset();
        if (server) admin_pg()->exec("DROP DATABASE IF EXISTS " + kKerjaPg + " WITH (FORCE)");
        state.ResumeTiming();
    }
}

void CloseEmbedded(benchmark::State& state) { tutup(state, false); }
BENCHMARK(CloseEmbedded)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void CloseServer(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) {
        state.SkipWithError("KSP_BENCH_PG names no server database");
        for (auto _ : state) {
        }
        return;
    }
    tutup(state, true);
}
BENCHMARK(CloseServer)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int rc = bare::jalankan(argc, argv, siapkan);
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) admin_pg()->exec("DROP DATABASE IF EXISTS " + kSumberPg + " WITH (FORCE)");
    return rc;
}
