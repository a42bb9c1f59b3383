// The month-end close of a cooperative of 100,000 members (100,000 voluntary
// and 100,000 mandatory accounts, 10,000 time deposits, 50,000 loans of four
// interest methods, a year of history: about 2,900,000 card lines, each desk
// transaction its own journal: about 5,800,000 journal lines): every monthly
// run in the order a bookkeeper runs them, then the trial balance, the profit
// and loss and the balance sheet, each run's list and recap and its posting
// timed apart as counters and the whole as the time. On the embedded file
// and, when KSP_BENCH_PG names a server database whose user may create
// databases, on PostgreSQL (the cooperative built once and copied as a
// template for each close). The server is to run as a cooperative runs it,
// durable (scripts/pg-cluster start durable): its fsync, synchronous_commit
// and full_page_writes are printed before the first close. The books are
// checked after the first close.
// Beside the program's close, on each engine, its floor (tutup_bulan_floor.h:
// the same rows through bare prepared statements, pipelined on the server)
// and the same close as set statements (tutup_bulan_set.h); the three must
// leave the same rows to the cent. At the end, per engine and step, the
// program's seconds beside the floor's and the set statements' and their
// ratios (the median of the iterations; KSP_BENCH_ULANG sets their number,
// 2 by default), with the load average of the machine while they ran.
#include "core/clock.h"
#include "core/session.h"
#include "floor.h"
#include "pg_floor.h"
#include "savings/bunga_berjangka.h"
#include "savings/bunga_simpanan.h"
#include "support/koperasi.h"
#include "tutup_bulan_floor.h"
#include "tutup_bulan_set.h"
#include "ui/prompter.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// KSP_BENCH_ANGGOTA gives another size, for a quick look.
const int kAnggota = qEnvironmentVariableIsSet("KSP_BENCH_ANGGOTA") ? qEnvironmentVariableIntValue("KSP_BENCH_ANGGOTA") : 100000;
const QDate kTutup(2024, 3, 31);
QString g_awal, g_kerja;

const QString kSumberPg = QStringLiteral("ksp_bench_koperasi");
const QString kKerjaPg = QStringLiteral("ksp_bench_tutup");

void bangun(db::Connection& conn, const char* mesin) {
    QElapsedTimer t;
    t.start();
    test::buat_koperasi(conn, {.anggota = kAnggota, .benih = 1, .akhir = kTutup});
    std::printf("%s: the cooperative of %d members built in %.1f s: %s card lines, %s journal lines\n", mesin, kAnggota,
                double(t.elapsed()) / 1000,
                qPrintable(conn.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM hutang) + (SELECT COUNT(*) FROM piutang)"))
                               .toString()),
                qPrintable(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM djurnal")).toString()));
    std::fflush(stdout);
}

// The machine's load average over the last minute (it is shared).
double beban() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.readLine().split(' ').value(0).toDouble();
}

// Each close's steps, kept for the table printed at the end: per engine and
// way (program, floor, set), per step its seconds in each iteration.
struct Detik {
    std::vector<double> rekap, posting;
};
std::map<std::string, std::map<int, std::map<std::string, Detik>>> g_detik;
std::map<std::string, std::vector<std::string>> g_urutan;
std::map<std::string, std::vector<double>> g_beban;

void siapkan(const QDir& dir) {
    core::sesi().user_id = "01";
    core::set_jam(QDateTime(kTutup, QTime(17, 0)));
    g_awal = dir.filePath("koperasi.db");
    g_kerja = dir.filePath("tutup.db");
    bangun(*bare::database_baru(g_awal, false), "embedded");
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return;
    bare::cetak_setelan_pg();
    auto conn = bare::database_baru_pg(kSumberPg);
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
        return QStringLiteral("SUM(%1)").arg(test::sen_sql(QLatin1String(kolom)));
    };
    // A running balance repeats the account's whole balance on every line:
    // over millions of journal lines their sum in cents passes the largest
    // integer, so each is taken modulo a prime (a fingerprint, not a total).
    const auto saldo = [](const char* kolom) {
        return QStringLiteral("SUM(%1 % 1000000007)").arg(test::sen_sql(QLatin1String(kolom)));
    };
    const QString sql[] = {
        QStringLiteral("SELECT COUNT(*), ") + j("debet") + ", " + j("kredit") + ", " + saldo("sisa") + " FROM hutang",
        QStringLiteral("SELECT COUNT(*), ") + j("debet") + ", " + j("kredit") + ", " + saldo("sisa") + ", " + j("bunga") + ", " +
            j("pokok") + ", SUM(ke), COUNT(ke) FROM piutang",
        QStringLiteral("SELECT ") + j("tabungan") + ", " + j("batas_kredit") + ", " + j("tbunga") + ", " + j("bunga") + ", "
        "" + j("pajak") + ", SUM(jhari), SUM(nilaiproduk), SUM(CASE WHEN status4 = 'y' THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN Status = 'p' THEN 1 ELSE 0 END), MAX(tanggal) FROM pemasok",
        QStringLiteral("SELECT ") + j("pinjaman") + ", " + j("totalbunga") + ", " + j("shu") + ", " + j("tbunga") + ", "
        "SUM(jhari), " + j("bunga2") + ", SUM(CASE WHEN status4 = 'y' THEN 1 ELSE 0 END), MAX(tanggal), SUM(ke), " +
        j("bungaterbayar") + ", " + j("angsuran") + " FROM pelanggan",
        QStringLiteral("SELECT COUNT(*), ") + j("debet") + ", " + j("kredit") + ", " + saldo("saldo") + " FROM djurnal",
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
        auto conn = bare::salinan(server, server ? kSumberPg : g_awal, server ? kKerjaPg : g_kerja);
        struct Langkah {
            std::string nama;
            double detik, rekap;
        };
        std::vector<Langkah> langkah;
        const auto cetak = [&](const std::string& nama) {
            if (per_langkah) std::printf("  %s: %s\n", nama.c_str(), qPrintable(jejak(*conn)));
        };
        if (cara == Cara::Program) {
            state.ResumeTiming();
            for (const test::LangkahTutup& l : test::tutup_bulan(*conn, kTutup, [&](const test::LangkahTutup& l) {
                     cetak(l.nama.toStdString());
                 })) {
                langkah.push_back({l.nama.toStdString(), l.detik, l.detik_rekap});
                if (l.posting && l.jumlah <= 0) state.SkipWithError(("nothing posted by " + l.nama).toStdString().c_str());
            }
            state.PauseTiming();
        } else {
            const savings::SetelanBunga bunga = savings::baca_setelan_bunga(*conn);
            const savings::SetelanBerjangka berjangka = savings::baca_setelan_berjangka(*conn);
            std::unique_ptr<bare::Mesin> m;
            if (server) m = std::make_unique<bare::MesinPg>(bare::url_pg(kKerjaPg).toStdString(), core::password_database().toStdString());
            else m = std::make_unique<bare::MesinSqlite>(g_kerja);
            const auto hasil = [&](const bare::LangkahLantai& l) { cetak(l.nama); };
            state.ResumeTiming();
            const auto semua = cara == Cara::Lantai ? bare::lantai_tutup_bulan(*m, kTutup, bunga, berjangka, hasil)
                                                    : bare::set_tutup_bulan(*m, kTutup, bunga, berjangka, hasil);
            state.PauseTiming();
            for (const bare::LangkahLantai& l : semua) langkah.push_back({l.nama, l.detik, l.detik_rekap});
        }
        const std::string mesin = server ? "server" : "embedded";
        auto& simpan = g_detik[mesin][int(cara)];
        auto& urutan = g_urutan[mesin];
        double total = 0;
        for (const Langkah& l : langkah) {
            if (l.rekap > 0) {
                state.counters[l.nama + " rekap"] = l.rekap;
                state.counters[l.nama + " posting"] = l.detik - l.rekap;
            } else {
                state.counters[l.nama] = l.detik;
            }
            total += l.detik;
            Detik& d = simpan[l.nama];
            d.rekap.push_back(l.rekap);
            d.posting.push_back(l.detik - l.rekap);
            if (std::find(urutan.begin(), urutan.end(), l.nama) == urutan.end()) urutan.push_back(l.nama);
        }
        state.counters["Total"] = total;
        state.counters["load"] = beban();
        g_beban[mesin].push_back(beban());
        if (!diperiksa) {
            const QStringList salah = test::periksa_buku(*conn);
            if (!salah.isEmpty()) state.SkipWithError(salah.first().toStdString().c_str());
            // A difference ends the loop below, before the timer resumes.
            (void)bare::periksa_jejak(state, jejak(*conn), server ? "server" : "embedded");
            diperiksa = true;
        }
        conn.reset();
        if (server) bare::hapus_pg(kKerjaPg);
        if (state.error_occurred()) break;
        state.ResumeTiming();
    }
}

// Each run's seconds are counters of the same names in the three cases: the
// program, its floor (the same rows through bare prepared statements) and
// the set statements.
const int kUlang = qEnvironmentVariableIsSet("KSP_BENCH_ULANG") ? qEnvironmentVariableIntValue("KSP_BENCH_ULANG") : 2;
void CloseEmbedded(benchmark::State& state) { tutup(state, false, Cara::Program); }
BENCHMARK(CloseEmbedded)->Unit(benchmark::kSecond)->Iterations(kUlang)->UseRealTime();
void CloseEmbeddedFloor(benchmark::State& state) { tutup(state, false, Cara::Lantai); }
BENCHMARK(CloseEmbeddedFloor)->Unit(benchmark::kSecond)->Iterations(kUlang)->UseRealTime();
void CloseEmbeddedSet(benchmark::State& state) { tutup(state, false, Cara::Set); }
BENCHMARK(CloseEmbeddedSet)->Unit(benchmark::kSecond)->Iterations(kUlang)->UseRealTime();

void CloseServer(benchmark::State& state) { tutup(state, true, Cara::Program); }
BENCHMARK(CloseServer)->Unit(benchmark::kSecond)->Iterations(kUlang)->UseRealTime();
void CloseServerFloor(benchmark::State& state) { tutup(state, true, Cara::Lantai); }
BENCHMARK(CloseServerFloor)->Unit(benchmark::kSecond)->Iterations(kUlang)->UseRealTime();
void CloseServerSet(benchmark::State& state) { tutup(state, true, Cara::Set); }
BENCHMARK(CloseServerSet)->Unit(benchmark::kSecond)->Iterations(kUlang)->UseRealTime();

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Per engine, each step's list and recap and its posting: the program's
// seconds, the floor's and the set statements' (medians), and the program's
// over each; "-" where a way did not run.
void cetak_tabel() {
    for (const auto& [mesin, cara] : g_detik) {
        std::printf("\n%s (load average while it ran: %s)\n", mesin.c_str(), [&] {
            std::string out;
            for (double b : g_beban[mesin]) {
                char t[16];
                std::snprintf(t, sizeof t, "%s%.1f", out.empty() ? "" : " ", b);
                out += t;
            }
            return out;
        }().c_str());
        std::printf("%-36s %9s %9s %9s %7s %7s\n", "step", "program", "floor", "set", "p/floor", "p/set");
        double jumlah[3] = {0, 0, 0};
        const auto baris = [&](const std::string& judul, const std::string& nama, bool rekap) {
            double d[3] = {-1, -1, -1};
            for (int c = 0; c < 3; ++c) {
                const auto ca = cara.find(c);
                if (ca == cara.end()) continue;
                const auto l = ca->second.find(nama);
                if (l == ca->second.end()) continue;
                d[c] = median(rekap ? l->second.rekap : l->second.posting);
                jumlah[c] += d[c];
            }
            const auto angka = [](const char* bentuk, double v) {
                char b[32];
                std::snprintf(b, sizeof b, bentuk, v);
                return std::string(b);
            };
            const auto sel = [&](double v) { return v < 0 ? std::string("-") : angka("%.3f", v); };
            const auto rasio = [&](int c) { return d[0] < 0 || d[c] <= 0 ? std::string("-") : angka("%.2f", d[0] / d[c]); };
            std::printf("%-36s %9s %9s %9s %7s %7s\n", judul.c_str(), sel(d[0]).c_str(), sel(d[1]).c_str(), sel(d[2]).c_str(),
                        rasio(1).c_str(), rasio(2).c_str());
        };
        for (const std::string& nama : g_urutan[mesin]) {
            bool ada_rekap = false;
            for (const auto& [c, langkah] : cara)
                if (const auto l = langkah.find(nama); l != langkah.end() && median(l->second.rekap) > 0) ada_rekap = true;
            if (ada_rekap) {
                baris(nama + ": list and recap", nama, true);
                baris(nama + ": posting", nama, false);
            } else {
                baris(nama, nama, false);
            }
        }
        std::printf("%-36s %9.2f %9.2f %9.2f\n", "whole close", jumlah[0], jumlah[1], jumlah[2]);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int rc = bare::jalankan(argc, argv, siapkan,
                                  {{"CloseEmbedded", "CloseEmbeddedFloor"}, {"CloseEmbedded", "CloseEmbeddedSet"},
                                   {"CloseServer", "CloseServerFloor"}, {"CloseServer", "CloseServerSet"}});
    cetak_tabel();
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) bare::hapus_pg(kSumberPg);
    return rc;
}
