// The month-end close of a cooperative of 100,000 members (100,000 voluntary
// and 100,000 mandatory accounts, 10,000 time deposits, 50,000 loans of four
// interest methods, a year of history: about 2,500,000 card lines): every
// monthly run in order, then the trial balance and the balance sheet, each
// run's seconds as a counter and the whole as the time. On the embedded file
// and, when KSP_BENCH_PG names a server database whose user may create
// databases, on PostgreSQL (the cooperative built once and copied as a
// template for each close). The books are checked after the first close.
// Beside the program's close, on each engine, its floor (tutup_bulan_floor.h:
// the same rows through bare prepared statements, pipelined on the server)
// and the same close as set statements (tutup_bulan_set.h); the three must
// leave the same rows to the cent, and the ratios of the program's time to
// each are printed at the end.
#include "core/clock.h"
#include "core/session.h"
#include "floor.h"
#include "pg_floor.h"
#include "posting/bunga_berjangka.h"
#include "posting/bunga_simpanan.h"
#include "support/koperasi.h"
#include "tutup_bulan_floor.h"
#include "tutup_bulan_set.h"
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

// What a close leaves, summed table by table in whole cents (amounts summed
// in another order may differ in the last bit): the program's close, its
// floor and its set statements must leave the same to the cent.
QString jejak(db::Connection& conn) {
    const auto j = [](const char* kolom) {
        return QStringLiteral("SUM(CAST(ROUND(%1 * 100) AS BIGINT))").arg(QLatin1String(kolom));
    };
    const QString sql[] = {
        QStringLiteral("SELECT COUNT(*), ") + j("debet") + ", " + j("kredit") + ", " + j("sisa") + " FROM hutang",
        QStringLiteral("SELECT COUNT(*), ") + j("debet") + ", " + j("kredit") + ", " + j("sisa") + ", " + j("bunga") + " "
        "FROM piutang",
        QStringLiteral("SELECT ") + j("tabungan") + ", " + j("batas_kredit") + ", " + j("tbunga") + ", " + j("bunga") + ", "
        "" + j("pajak") + ", SUM(jhari), SUM(nilaiproduk), SUM(CASE WHEN status4 = 'y' THEN 1 ELSE 0 END), "
        "MAX(tanggal) FROM pemasok",
        QStringLiteral("SELECT ") + j("pinjaman") + ", " + j("totalbunga") + ", " + j("shu") + ", " + j("tbunga") + ", "
        "SUM(jhari), " + j("bunga2") + ", SUM(CASE WHEN status4 = 'y' THEN 1 ELSE 0 END), MAX(tanggal) FROM pelanggan",
        QStringLiteral("SELECT COUNT(*), ") + j("debet") + ", " + j("kredit") + ", " + j("saldo") + " FROM djurnal",
        QStringLiteral("SELECT COUNT(*), ") + j("jumlah") + ", MAX(nomor) FROM hjurnal",
        QStringLiteral("SELECT ") + j("debet1") + ", " + j("kredit1") + ", " + j("saldo1") + ", "
        "SUM(CASE WHEN kode2 = 'd' THEN 1 ELSE 0 END) FROM coa",
        "SELECT GL, PN, RN FROM hitung WHERE user_id = '01'",
        "SELECT COUNT(*), MAX(tanggal) FROM posting",
        QStringLiteral("SELECT COUNT(*), ") + j("n1") + ", " + j("n2") + ", " + j("n3") + ", " + j("n4") + " FROM temp_report"};
    QStringList out;
    for (const QString& q : sql) {
        db::Query r = conn.query(q);
        QStringList sel;
        if (r.next())
            for (int c = 0; c < r.columnCount(); ++c) sel << r.value(c).toString();
        out << sel.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(" | "));
}

enum class Cara { Program, Lantai, Set };

void tutup(benchmark::State& state, bool server, Cara cara) {
    if (server && qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) {
        state.SkipWithError("KSP_BENCH_PG names no server database");
        for (auto _ : state) {
        }
        return;
    }
    ui::ScriptedPrompter prompter;
    bool diperiksa = false;
    // KSP_BENCH_JEJAK: what each run left, printed after it (slows the close).
    const bool per_langkah = qEnvironmentVariableIsSet("KSP_BENCH_JEJAK");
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
        std::vector<std::pair<std::string, double>> langkah;
        const auto cetak = [&](const std::string& nama) {
            if (per_langkah) std::printf("  %s: %s\n", nama.c_str(), qPrintable(jejak(*conn)));
        };
        if (cara == Cara::Program) {
            state.ResumeTiming();
            for (const test::LangkahTutup& l : test::tutup_bulan(*conn, kTutup, [&](const test::LangkahTutup& l) {
                     cetak(l.nama.toStdString());
                 })) {
                langkah.emplace_back(l.nama.toStdString(), l.detik);
                if (!l.nama.startsWith(QLatin1String("Neraca")) && l.nama != QLatin1String("Saldo minimum") && l.jumlah <= 0)
                    state.SkipWithError(("nothing posted by " + l.nama).toStdString().c_str());
            }
            state.PauseTiming();
        } else {
            const posting::SetelanBunga bunga = posting::baca_setelan_bunga(*conn);
            const posting::SetelanBerjangka berjangka = posting::baca_setelan_berjangka(*conn);
            std::unique_ptr<bare::Mesin> m;
            if (server) m = std::make_unique<bare::MesinPg>(url_pg(kKerjaPg).toStdString(), core::password_database().toStdString());
            else m = std::make_unique<bare::MesinSqlite>(g_kerja);
            const auto hasil = [&](const bare::LangkahLantai& l) { cetak(l.nama); };
            state.ResumeTiming();
            const auto semua = cara == Cara::Lantai ? bare::lantai_tutup_bulan(*m, kTutup, bunga, berjangka, hasil)
                                                    : bare::set_tutup_bulan(*m, kTutup, bunga, berjangka, hasil);
            state.PauseTiming();
            for (const bare::LangkahLantai& l : semua) langkah.emplace_back(l.nama, l.detik);
        }
        double total = 0;
        for (const auto& [nama, detik] : langkah) {
            state.counters[nama] = detik;
            total += detik;
        }
        state.counters["Total"] = total;
        if (!diperiksa) {
            const QStringList salah = test::periksa_buku(*conn);
            if (!salah.isEmpty()) state.SkipWithError(salah.first().toStdString().c_str());
            bare::periksa_jejak(state, jejak(*conn), server ? "server" : "embedded");
            diperiksa = true;
        }
        conn.reset();
        if (server) admin_pg()->exec("DROP DATABASE IF EXISTS " + kKerjaPg + " WITH (FORCE)");
        if (state.error_occurred()) break;
        state.ResumeTiming();
    }
}

// Each run's seconds are counters of the same names in the three cases: the
// program, its floor (the same rows through bare prepared statements) and
// the set statements.
void CloseEmbedded(benchmark::State& state) { tutup(state, false, Cara::Program); }
BENCHMARK(CloseEmbedded)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
void CloseEmbeddedFloor(benchmark::State& state) { tutup(state, false, Cara::Lantai); }
BENCHMARK(CloseEmbeddedFloor)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
void CloseEmbeddedSet(benchmark::State& state) { tutup(state, false, Cara::Set); }
BENCHMARK(CloseEmbeddedSet)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void CloseServer(benchmark::State& state) { tutup(state, true, Cara::Program); }
BENCHMARK(CloseServer)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
void CloseServerFloor(benchmark::State& state) { tutup(state, true, Cara::Lantai); }
BENCHMARK(CloseServerFloor)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
void CloseServerSet(benchmark::State& state) { tutup(state, true, Cara::Set); }
BENCHMARK(CloseServerSet)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int rc = bare::jalankan(argc, argv, siapkan,
                                  {{"CloseEmbedded", "CloseEmbeddedFloor"}, {"CloseEmbedded", "CloseEmbeddedSet"},
                                   {"CloseServer", "CloseServerFloor"}, {"CloseServer", "CloseServerSet"}});
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) admin_pg()->exec("DROP DATABASE IF EXISTS " + kSumberPg + " WITH (FORCE)");
    return rc;
}
