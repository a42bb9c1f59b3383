// Start-up to the login window: open the sample database (key derivation and
// schema check) and check a login against it.
#include "app/modules.h"
#include "core/database.h"
#include "core/module.h"
#include "core/users.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Times two cumulative stages: the first loop opens a connection and drops it on each pass, and
// the second repeats that open and then checks the first user's login, so the gap between the two
// figures is the cost of the login check. The program folder must be set before either loop runs,
// because both build the database path from it.
static void OpenSampleDatabase(benchmark::State& state) {
    for (auto _ : state) {
        auto conn = core::buka_file(core::folder_program() + "/ksp.db");
        benchmark::DoNotOptimize(conn.get());
    }
}
BENCHMARK(OpenSampleDatabase)->Unit(benchmark::kMillisecond);

static void OpenAndLogIn(benchmark::State& state) {
    for (auto _ : state) {
        auto conn = core::buka_file(core::folder_program() + "/ksp.db");
        auto r = core::cek_login(*conn, core::kUserPertama, core::kPasswordPertama);
        if (r.status != core::HasilLogin::Berhasil) state.SkipWithError("login failed");
    }
}
BENCHMARK(OpenAndLogIn)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    core::set_folder_program(QStringLiteral(KSP_BUILD_DIR));
    app::daftar_semua_modul();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
