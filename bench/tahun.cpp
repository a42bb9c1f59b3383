// A cooperative's whole year (tests/support/tahun.h) for 100,000 members
// (KSP_BENCH_ANGGOTA gives another size): each month three desk days of
// deposits, withdrawals, transfers, loans disbursed and paid, reversals, new
// members and closed accounts (KSP_BENCH_TRANSAKSI saves a day, 1,000 by
// default), then the whole close with its statements, and in December the
// surplus set aside, shared out and deposited (timed apart from the close:
// it is the year's work, not the month's). Each month's desk time and close
// time are printed as it ends, with every step of the close, and kept as
// counters; after December a table gives each step's seconds month by month,
// so a step whose cost grows with the months of history stands out. The books
// are checked after the last month. On the embedded file and, when KSP_BENCH_PG names a
// server database whose user may create databases, on PostgreSQL.
#include "core/clock.h"
#include "core/session.h"
#include "floor.h"
#include "support/tahun.h"
#include "ui/prompter.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

const int kAnggota = qEnvironmentVariableIsSet("KSP_BENCH_ANGGOTA") ? qEnvironmentVariableIntValue("KSP_BENCH_ANGGOTA") : 100000;
const int kTransaksi =
    qEnvironmentVariableIsSet("KSP_BENCH_TRANSAKSI") ? qEnvironmentVariableIntValue("KSP_BENCH_TRANSAKSI") : 1000;
const QString kSumberPg = QStringLiteral("ksp_bench_tahun_sumber");
const QString kKerjaPg = QStringLiteral("ksp_bench_tahun");
QString g_awal, g_kerja;

void bangun(db::Connection& conn, const char* mesin) {
    QElapsedTimer t;
    t.start();
    test::buat_koperasi(conn, {.anggota = kAnggota, .benih = 1, .akhir = QDate(2024, 1, 31)});
    test::siapkan_tahun(conn);
    std::printf("%s: the cooperative of %d members built in %.1f s\n", mesin, kAnggota, double(t.elapsed()) / 1000);
    std::fflush(stdout);
}

void siapkan(const QDir& dir) {
    core::sesi().user_id = "01";
    core::set_jam(QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    g_awal = dir.filePath("koperasi.db");
    g_kerja = dir.filePath("tahun.db");
    bangun(*bare::database_baru(g_awal, false), "embedded");
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return;
    bare::cetak_setelan_pg();
    auto conn = bare::database_baru_pg(kSumberPg);
    bangun(*conn, "PostgreSQL");
    // A working database has its planner statistics, which the autovacuum
    // gathers after the first minutes; a fresh copy would have none.
    conn->exec("ANALYZE");
}

void tahun(benchmark::State& state, bool server) {
    if (server && qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) {
        state.SkipWithError("KSP_BENCH_PG names no server database");
        for (auto _ : state) {
        }
        return;
    }
    const char* mesin = server ? "server" : "embedded";
    ui::ScriptedPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        auto conn = bare::salinan(server, server ? kSumberPg : g_awal, server ? kKerjaPg : g_kerja);
        state.ResumeTiming();
        test::Tahun t(*conn, {.anggota = kAnggota, .benih = 1, .tahun = 2024, .hari = 3, .transaksi = kTransaksi});
        std::printf("%s: month  desk s (saves, refused)  close s  (the slowest runs)\n", mesin);
        test::BulanTahun b;
        // Each step's month-1 time: a step that later takes more than twice it is named.
        std::map<QString, double> bulan_1;
        // Each step's seconds by month, in the order the close runs them; a
        // name met twice in a month (the statement run again) keeps both.
        std::vector<std::pair<QString, std::vector<double>>> per_langkah;
        QStringList lambat_tahun;
        for (int bulan = 1; bulan <= 12; ++bulan) {
            b = t.bulan(bulan);
            const test::MejaBulan& m = b.meja;
            const int simpan = m.simpan();
            std::vector<test::LangkahTutup> lambat = b.tutup;
            std::sort(lambat.begin(), lambat.end(), [](const auto& x, const auto& y) { return x.detik > y.detik; });
            QStringList rincian;
            for (size_t i = 0; i < std::min<size_t>(3, lambat.size()); ++i)
                rincian << QStringLiteral("%1 %2").arg(lambat[i].nama).arg(lambat[i].detik, 0, 'f', 1);
            std::printf("%s: %5d  %6.1f (%d, %d)  %7.1f  (%s)\n", mesin, bulan, m.detik, simpan, m.ditolak, b.detik_tutup,
                        qPrintable(rincian.join(QStringLiteral(", "))));
            if (b.detik_shu > 0) std::printf("%s: the year's surplus set aside, shared out and deposited in %.1f s\n", mesin, b.detik_shu);
            QStringList semua;
            std::map<QString, int> kali;
            for (const test::LangkahTutup& l : b.tutup) {
                // A run's list and recap apart from its posting: the two hold the database for different reasons.
                semua << (l.detik_rekap >= 0.05 ? QStringLiteral("%1 %2 (list %3)").arg(l.nama).arg(l.detik, 0, 'f', 1).arg(l.detik_rekap, 0, 'f', 1)
                                                : QStringLiteral("%1 %2").arg(l.nama).arg(l.detik, 0, 'f', 1));
                const int ke = kali[l.nama]++;
                size_t i = 0;
                for (int lewat = 0; i < per_langkah.size(); ++i)
                    if (per_langkah[i].first == l.nama && lewat++ == ke) break;
                if (i == per_langkah.size()) per_langkah.push_back({l.nama, std::vector<double>(12, -1)});
                per_langkah[i].second[size_t(bulan - 1)] = l.detik;
            }
            std::printf("%s:   steps: %s\n", mesin, qPrintable(semua.join(QStringLiteral(", "))));
            for (const test::LangkahTutup& l : b.tutup) {
                if (bulan == 1) {
                    bulan_1[l.nama] = l.detik;
                } else if (const auto a = bulan_1.find(l.nama); a != bulan_1.end() && a->second > 0 && l.detik > 2 * a->second) {
                    const QString teks = QStringLiteral("month %1: %2 %3 s, month 1 %4 s")
                                             .arg(bulan)
                                             .arg(l.nama)
                                             .arg(l.detik, 0, 'f', 1)
                                             .arg(a->second, 0, 'f', 1);
                    std::printf("%s:   over twice its month-1 time: %s\n", mesin, qPrintable(teks));
                    lambat_tahun << teks;
                }
            }
            std::fflush(stdout);
            const QString n = QString::number(bulan).rightJustified(2, QLatin1Char('0'));
            state.counters[("Desk" + n).toStdString()] = m.detik;
            state.counters[("Close" + n).toStdString()] = b.detik_tutup;
            if (b.detik_shu > 0) state.counters["Surplus"] = b.detik_shu;
        }
        std::printf("%s: each step's seconds by month\n%s: %-28s", mesin, mesin, "step");
        for (int bulan = 1; bulan <= 12; ++bulan) std::printf(" %5d", bulan);
        std::printf("\n");
        for (const auto& [nama, detik] : per_langkah) {
            std::printf("%s: %-28s", mesin, qPrintable(nama.left(28)));
            for (const double d : detik) {
                if (d < 0) std::printf("     -");
                else std::printf(" %5.1f", d);
            }
            std::printf("\n");
        }
        state.counters["StepsOverTwiceMonth1"] = double(lambat_tahun.size());
        if (!lambat_tahun.isEmpty())
            std::printf("%s: steps over twice their month-1 time:\n  %s\n", mesin,
                        qPrintable(lambat_tahun.join(QStringLiteral("\n  "))));
        state.PauseTiming();
        QElapsedTimer c;
        c.start();
        // Every check but the line-at-a-time recompute, which over millions
        // of journal lines is a run of its own, not a month-end check.
        const QStringList salah = test::periksa_bulan(*conn, b, true, false);
        std::printf("%s: the checks after December in %.1f s: %s\n", mesin, double(c.elapsed()) / 1000,
                    salah.isEmpty() ? "the books tie" : qPrintable(salah.join(QStringLiteral("\n  "))));
        std::fflush(stdout);
        conn.reset();
        if (server) bare::hapus_pg(kKerjaPg);
        state.ResumeTiming();
        if (!salah.isEmpty()) {
            state.SkipWithError(salah.first().toStdString().c_str());
            break;
        }
    }
}

void YearEmbedded(benchmark::State& state) { tahun(state, false); }
BENCHMARK(YearEmbedded)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
void YearServer(benchmark::State& state) { tahun(state, true); }
BENCHMARK(YearServer)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int rc = bare::jalankan(argc, argv, siapkan);
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) bare::hapus_pg(kSumberPg);
    return rc;
}
