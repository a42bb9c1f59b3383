// The month's statements over 1,000,000 journal lines on a 2,000-account
// chart: the balance sheet to a month end (sums, netting, the result on the
// 'rl' account, rows in group order) beside its floor, the same grouped query
// read and netted through the bare C API; the balance sheet's pages laid out;
// the trial balance of the current month from the running totals and of a
// past month from the journal sums beside their floors;
// the budget comparison of profit and loss to a month end beside its floor;
// the balance sheet and the trial balance by group and the running totals'
// balance sheet, rows in four levels, beside theirs.
#include "core/clock.h"
#include "core/database.h"
#include "db/open.h"
#include "buku_besar.h"
#include "floor.h"
#include "ledger/report/registry.h"
#include "reports/neraca.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using bare::kode_akun;
QString g_db;

// The shared ledger with four group accounts per group and five sub-groups
// under each, every detail account under one of them.
void buat(const QString& path) {
    bare::buku_besar(path);
    bare::Database db(path);
    db.exec("BEGIN");
    db.exec("UPDATE coa SET grup2 = grup || ' ' || (CAST(substr(perkiraan, 4) AS INTEGER) % 4), "
            "grup3 = grup || ' ' || (CAST(substr(perkiraan, 4) AS INTEGER) % 4) || '.' || "
            "(CAST(substr(perkiraan, 4) AS INTEGER) / 4 % 5) WHERE tingkat = 'D'");
    db.exec("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat, debet1, kredit1, saldo1) "
            "SELECT DISTINCT substr(perkiraan, 1, 3) || '0' || (CAST(substr(perkiraan, 4) AS INTEGER) % 4) || '00', "
            "grup2, grup, 'G', 0, 0, 0 FROM coa WHERE tingkat = 'D'");
    db.exec("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat, grup2, debet1, kredit1, saldo1) "
            "SELECT DISTINCT substr(perkiraan, 1, 3) || '0' || (CAST(substr(perkiraan, 4) AS INTEGER) % 4) || "
            "(CAST(substr(perkiraan, 4) AS INTEGER) / 4 % 5) || '1', grup3, grup, 'SG', grup2, 0, 0, 0 "
            "FROM coa WHERE tingkat = 'D'");
    db.exec("COMMIT");
}

const ledger::report::Parameter kJuni{{"bulan", " 6"}, {"tahun", "2024"}};

void BalanceSheet(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    int rows = 0;
    for (auto _ : state) rows = reports::data_DataReport6(*conn, kJuni).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(BalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

// The journal sums to the end of June, each added to its account.
template <typename A>
void tambah_jumlah(bare::Statement& jumlah, std::vector<A>& semua, const std::unordered_map<std::string, size_t>& indeks) {
    jumlah.text(1, "2024-07-01");
    while (jumlah.row()) {
        A& a = semua[indeks.at(jumlah.string(0))];
        a.d += std::llround(jumlah.number(1) * 100);
        a.k += std::llround(jumlah.number(2) * 100);
    }
    jumlah.reset();
}

// The balance sheet's work on the bare engine: the detail accounts by number,
// the sums to the month end in one grouped query (or, for the running totals,
// the accounts' own totals), each account netted, the result by group added
// to the 'rl' account's netted credit, the balance-sheet rows kept (for the
// trial balance by group every row but those marked 'd', the 'rl' account by
// its own lines and only with some); with
// `grup`, the group and sub-group accounts by name and the rows sorted by
// group, their numbers and the detail number.
enum class Sumber { Jurnal, JurnalGrup, JurnalGrupPercobaan, TotalGrup };
void neraca_bare(benchmark::State& state, Sumber sumber) {
    const bool grup = sumber != Sumber::Jurnal, jurnal = sumber != Sumber::TotalGrup;
    bare::Database db(g_db);
    const bool percobaan = sumber == Sumber::JurnalGrupPercobaan;
    bare::Statement akun(db.handle(), "SELECT perkiraan, grup, kode, sak, deskripsi, grup2, grup3, debet1, kredit1, "
                                      "kode2 FROM coa WHERE tingkat = 'D' ORDER BY perkiraan");
    bare::Statement induk(db.handle(), "SELECT perkiraan, deskripsi, tingkat FROM coa WHERE tingkat IN ('G', 'SG') "
                                       "ORDER BY perkiraan");
    bare::Statement rl(db.handle(), "SELECT perkiraan FROM penghubung WHERE kode = 'rl'");
    bare::Statement jumlah(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? "
                                        "GROUP BY perkiraan");
    struct A {
        std::string kode, grup, jenis, sak, nama, grup2, grup3, kode2;
        long long d = 0, k = 0;
        int urut = 0;
        std::string g, sg;
    };
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<A> semua;
        std::unordered_map<std::string, size_t> indeks;
        while (akun.row()) {
            indeks.emplace(akun.string(0), semua.size());
            A a{akun.string(0), akun.string(1), akun.string(2), akun.string(3), akun.string(4)};
            if (percobaan) a.kode2 = akun.string(9);
            if (grup) {
                a.grup2 = akun.string(5);
                a.grup3 = akun.string(6);
            }
            if (!jurnal) {
                a.d = std::llround(akun.number(7) * 100);
                a.k = std::llround(akun.number(8) * 100);
            }
            semua.push_back(std::move(a));
        }
        akun.reset();
        rl.row();
        const size_t r = indeks.at(rl.string(0));
        rl.reset();
        long long hasil = 0;
        if (jurnal) tambah_jumlah(jumlah, semua, indeks);
        const bool rl_berbaris = semua[r].d != 0 || semua[r].k != 0;
        for (A& a : semua) {
            if (a.grup == "PENDAPATAN") hasil += a.k - a.d;
            else if (a.grup == "BIAYA") hasil -= a.d - a.k;
            const long long d = a.d, k = a.k;
            a.d = d > k ? d - k : 0;
            a.k = d > k ? 0 : k - d;
        }
        if (jurnal && !percobaan) semua[r].k += hasil;
        std::vector<A*> neraca;
        for (size_t i = 0; i < semua.size(); ++i)
            if (percobaan ? (i == r ? rl_berbaris : semua[i].kode2 != "d") : semua[i].jenis == "n")
                neraca.push_back(&semua[i]);
        if (grup) {
            std::unordered_map<std::string, std::string> g, sg;
            while (induk.row()) (induk.string(2) == "G" ? g : sg).emplace(induk.string(1), induk.string(0));
            induk.reset();
            static const std::vector<std::string> kUrut = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "HPP",
                                                           "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};
            for (A* a : neraca) {
                a->urut = int(std::find(kUrut.begin(), kUrut.end(), a->grup) - kUrut.begin());
                if (auto it = g.find(a->grup2); it != g.end()) a->g = it->second;
                if (auto it = sg.find(a->grup3); it != sg.end()) a->sg = it->second;
            }
            std::stable_sort(neraca.begin(), neraca.end(), [](const A* x, const A* y) {
                return std::tie(x->urut, x->g, x->sg, x->kode) < std::tie(y->urut, y->g, y->sg, y->kode);
            });
        }
        // The rows handed to the layout, as the statement hands them: the
        // texts as the Qt strings the layout draws.
        struct Baris {
            QString sak, g, nama_g, sg, nama_sg, kode, nama;
            double d, k, saldo;
        };
        const auto q = [](const std::string& t) { return QString::fromStdString(t); };
        std::vector<Baris> out;
        out.reserve(neraca.size());
        for (const A* a : neraca)
            out.push_back({q(a->sak), q(a->g), q(a->grup2), q(a->sg), q(a->grup3), q(a->kode), q(a->nama),
                           double(a->d) / 100, double(a->k) / 100, double(a->d - a->k) / 100});
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = double(rows);
}

void BalanceSheetBareC(benchmark::State& state) { neraca_bare(state, Sumber::Jurnal); }
BENCHMARK(BalanceSheetBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void BalanceSheetPages(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    const ledger::report::Data data = reports::data_DataReport6(*conn, kJuni);
    int pages = 0;
    for (auto _ : state) {
        ledger::report::Laporan lap(reports::layout_DataReport6(), data);
        pages = lap.jumlah_halaman();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BalanceSheetPages)->Unit(benchmark::kMillisecond)->Iterations(5);

// The trial balance of a month, the current one from the running totals, a
// past one from the journal sums to its month end. The first showing marks
// the result account 'd' once for good (one write and its sync); the loop
// times every showing after it, which reads only.
void trial_balance(benchmark::State& state, const QDate& hari) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(hari, QTime(9, 0)));
    reports::data_DataReport21(*conn, kJuni);
    int rows = 0;
    for (auto _ : state) rows = reports::data_DataReport21(*conn, kJuni).baris();
    state.counters["rows"] = rows;
}

void TrialBalanceCurrentMonth(benchmark::State& state) { trial_balance(state, QDate(2024, 6, 20)); }
BENCHMARK(TrialBalanceCurrentMonth)->Unit(benchmark::kMillisecond)->Iterations(20);

void TrialBalancePastMonth(benchmark::State& state) { trial_balance(state, QDate(2024, 12, 20)); }
BENCHMARK(TrialBalancePastMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

// The running totals of the detail accounts (or, for a past month, the
// accounts and their sums to the month end in one grouped query), read and
// kept as rows sorted by section and number; the result account looked up
// and left out with the accounts marked 'd', then listed by its own lines
// (read from the journal beside the running totals, which carry the result)
// under its group's section when it has any; the sections kept together
// where each first stands; the rows handed over with their texts as Qt
// strings, as the layout gets them.
void trial_balance_bare(benchmark::State& state, bool jurnal) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, grup, kode2, sak, deskripsi, debet1, kredit1 FROM coa "
                                      "WHERE tingkat = 'D' ORDER BY perkiraan");
    bare::Statement rl(db.handle(), "SELECT perkiraan FROM penghubung WHERE kode = 'rl'");
    bare::Statement jumlah(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? "
                                        "GROUP BY perkiraan");
    bare::Statement sendiri(db.handle(), "SELECT COALESCE(SUM(debet), 0), COALESCE(SUM(kredit), 0) FROM djurnal "
                                         "WHERE perkiraan = ?");
    struct A {
        std::string kode, grup, kode2, sak, nama;
        long long d, k;
    };
    struct Baris {
        QString kode2, grup, sak, kode, nama;
        double d, k, saldo;
    };
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<A> semua;
        std::unordered_map<std::string, size_t> indeks;
        while (akun.row()) {
            indeks.emplace(akun.string(0), semua.size());
            semua.push_back({akun.string(0), akun.string(1), akun.string(2), akun.string(3), akun.string(4),
                             jurnal ? 0 : std::llround(akun.number(5) * 100),
                             jurnal ? 0 : std::llround(akun.number(6) * 100)});
        }
        akun.reset();
        rl.row();
        const size_t r = indeks.at(rl.string(0));
        rl.reset();
        if (jurnal) {
            tambah_jumlah(jumlah, semua, indeks);
        } else {
            sendiri.text(1, semua[r].kode.c_str());
            sendiri.row();
            semua[r].d = std::llround(sendiri.number(0) * 100);
            semua[r].k = std::llround(sendiri.number(1) * 100);
            sendiri.reset();
        }
        std::vector<const A*> pilih;
        for (size_t i = 0; i < semua.size(); ++i)
            if (i != r && semua[i].kode2 != "d") pilih.push_back(&semua[i]);
        A rl_sendiri = semua[r];
        if (rl_sendiri.d != 0 || rl_sendiri.k != 0) {
            for (const A& a : semua)
                if (&a != &semua[r] && a.grup == rl_sendiri.grup && a.kode2 != "d") {
                    rl_sendiri.kode2 = a.kode2;
                    break;
                }
            pilih.push_back(&rl_sendiri);
        }
        std::stable_sort(pilih.begin(), pilih.end(), [](const A* a, const A* b) { return a->kode2 < b->kode2; });
        std::unordered_map<std::string, size_t> pertama;
        std::vector<size_t> grup(pilih.size()), posisi(pilih.size());
        for (size_t i = 0; i < pilih.size(); ++i) {
            grup[i] = pertama.emplace(pilih[i]->kode2 + '\0' + pilih[i]->grup + '\0' + pilih[i]->sak, i).first->second;
            posisi[i] = i;
        }
        std::stable_sort(posisi.begin(), posisi.end(), [&](size_t a, size_t b) { return grup[a] < grup[b]; });
        const auto q = [](const std::string& t) { return QString::fromStdString(t); };
        std::vector<Baris> out;
        out.reserve(pilih.size());
        for (size_t i : posisi) {
            const A& a = *pilih[i];
            out.push_back({q(a.kode2), q(a.grup), q(a.sak), q(a.kode), q(a.nama), double(a.d) / 100,
                           double(a.k) / 100, double(a.d - a.k) / 100});
        }
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = double(rows);
}

void TrialBalanceCurrentMonthBareC(benchmark::State& state) { trial_balance_bare(state, false); }
BENCHMARK(TrialBalanceCurrentMonthBareC)->Unit(benchmark::kMillisecond)->Iterations(20);

void TrialBalancePastMonthBareC(benchmark::State& state) { trial_balance_bare(state, true); }
BENCHMARK(TrialBalancePastMonthBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void BudgetComparison(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    int rows = 0;
    for (auto _ : state) rows = reports::data_anggaran(*conn, kJuni, false).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(BudgetComparison)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same on the bare engine: the detail accounts by number, June's budget
// column, the sums to the month end in one grouped query, each account's
// actual by its number and the result by group, the 'rl' account's own
// balance with the result, the profit-and-loss rows kept in section order.
void BudgetComparisonBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, grup, kode, kode2, sak, deskripsi, b6 FROM coa "
                                      "WHERE tingkat = 'D' ORDER BY perkiraan");
    bare::Statement rl(db.handle(), "SELECT perkiraan FROM penghubung WHERE kode = 'rl'");
    bare::Statement jumlah(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? "
                                        "GROUP BY perkiraan");
    struct A {
        std::string kode, grup, jenis, kode2, sak, nama;
        long long anggaran_penuh, aktual = 0, anggaran = 0;
    };
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<A> semua;
        std::unordered_map<std::string, size_t> indeks;
        while (akun.row()) {
            indeks.emplace(akun.string(0), semua.size());
            semua.push_back({akun.string(0), akun.string(1), akun.string(2), akun.string(3), akun.string(4),
                             akun.string(5), std::llround(akun.number(6) * 100)});
        }
        akun.reset();
        rl.row();
        const size_t r = indeks.at(rl.string(0));
        rl.reset();
        jumlah.text(1, "2024-07-01");
        long long hasil = 0;
        bool debet_rl = false;
        while (jumlah.row()) {
            A& a = semua[indeks.at(jumlah.string(0))];
            const long long d = std::llround(jumlah.number(1) * 100), k = std::llround(jumlah.number(2) * 100);
            const std::string p = a.kode.substr(0, 2);
            const bool debet = p == "01" || p == "05" || p == "06" || p == "08" || p == "09";
            a.aktual = debet ? d - k : k - d;
            if (&a == &semua[r]) debet_rl = debet;
            a.anggaran = a.anggaran_penuh;
            if (a.grup == "PENDAPATAN") hasil += k - d;
            else if (a.grup == "BIAYA") hasil -= d - k;
        }
        jumlah.reset();
        // The result counts as a credit of the 'rl' account.
        semua[r].aktual += debet_rl ? -hasil : hasil;
        std::vector<const A*> rl_rows;
        for (const A& a : semua)
            if (a.jenis == "r") rl_rows.push_back(&a);
        std::stable_sort(rl_rows.begin(), rl_rows.end(), [](const A* a, const A* b) { return a->kode2 < b->kode2; });
        rows = rl_rows.size();
        benchmark::DoNotOptimize(rl_rows.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BudgetComparisonBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void GroupBalanceSheet(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    int rows = 0;
    for (auto _ : state) rows = reports::data_grup(*conn, kJuni, false).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(GroupBalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

void GroupTrialBalance(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    int rows = 0;
    for (auto _ : state) rows = reports::data_grup(*conn, kJuni, true).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(GroupTrialBalance)->Unit(benchmark::kMillisecond)->Iterations(5);

void GroupBalanceSheetBareC(benchmark::State& state) { neraca_bare(state, Sumber::JurnalGrup); }
BENCHMARK(GroupBalanceSheetBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void GroupTrialBalanceBareC(benchmark::State& state) { neraca_bare(state, Sumber::JurnalGrupPercobaan); }
BENCHMARK(GroupTrialBalanceBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void RunningTotalsBalanceSheet(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    int rows = 0;
    for (auto _ : state) rows = reports::data_DataReport14(*conn).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(RunningTotalsBalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(20);

void RunningTotalsBalanceSheetBareC(benchmark::State& state) { neraca_bare(state, Sumber::TotalGrup); }
BENCHMARK(RunningTotalsBalanceSheetBareC)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { buat(g_db = dir.filePath("neraca.db")); },
        {{"BalanceSheet", "BalanceSheetBareC"}, {"TrialBalanceCurrentMonth", "TrialBalanceCurrentMonthBareC"},
         {"TrialBalancePastMonth", "TrialBalancePastMonthBareC"},
         {"BudgetComparison", "BudgetComparisonBareC"}, {"GroupBalanceSheet", "GroupBalanceSheetBareC"},
         {"GroupTrialBalance", "GroupTrialBalanceBareC"},
         {"RunningTotalsBalanceSheet", "RunningTotalsBalanceSheetBareC"}});
}
