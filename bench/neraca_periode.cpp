// The worksheet of a month, the daily balance sheet and the comparative
// balance sheet of two month ends over 1,000,000 journal lines on a
// 2,000-account chart, each beside its floor: the same grouped sums read
// through the bare C API and carried to the same rows (netting, the 'rl'
// account's own lines with the result on the balance sheets and alone on the
// worksheet, openings, the normal sense by number, the liabilities and equity
// totals, the rows in the layout's order).
#include "buku_besar.h"
#include "core/clock.h"
#include "core/database.h"
#include "db/open.h"
#include "floor.h"
#include "lajur_floor.h"
#include "reports/neraca_lajur.h"
#include "reports/neraca_periode.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>

namespace {

// Assigned in main's setup lambda; the benchmarks open whatever path it holds then.
QString g_db;

// WorksheetBareC spells the same month as the dates 2024-06-01 and 2024-07-01, so a change here
// must be made there too.
const ledger::report::Parameter kJuni{{"bulan", " 6"}, {"tahun", "2024"}};

// The clock is set to 20 December 2024, which makes June a past month. Opening the connection and
// setting the clock stay outside the loop and are not timed.
void Worksheet(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2024, 12, 20), QTime(9, 0)));
    int rows = 0;
    for (auto _ : state) rows = reports::data_Report_NeracaLajur(*conn, kJuni).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(Worksheet)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor asks for the same day through the exclusive bound 2024-06-15.
void DailyBalanceSheet(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    int rows = 0;
    for (auto _ : state) rows = reports::data_NeracaHarian(*conn, {{"tanggal", "14/06/2024"}}).baris();
    state.counters["rows"] = rows;
}
BENCHMARK(DailyBalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

// The two month ends match the bounds 2023-04-01 and 2024-07-01 in the floor. The counter reports
// the rows of the built report's data.
void ComparativeBalanceSheet(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    const ledger::report::Parameter p{{"bulan1", " 3"}, {"tahun1", " 2023"}, {"bulan2", " 6"}, {"tahun2", " 2024"}};
    int pages = 0;
    for (auto _ : state) pages = reports::buat_neraca_komparatif(*conn, p).data().baris();
    state.counters["rows"] = pages;
}
BENCHMARK(ComparativeBalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the floors

struct Akun {
    // The order follows the columns of the account query, since baca fills these by position;
    // reorder both together.
    std::string kode, grup, jenis, kode2, sak, nama;
    // Whole hundredths, so sums and nettings are exact. They start as gross sums; the daily floor
    // later overwrites them with net sides, and the comparative floor keeps its second month end
    // in d and its first in k.
    long long d = 0, k = 0;
};

using bare::sisi_hasil;

// Holds the prepared statements for a whole benchmark so that the loop times running them, not
// preparing them. Each method resets what it has read, which lets the next iteration start from
// the first row. The database must outlive this object, hence its earlier declaration in each
// floor.
class Bagan {
public:
    explicit Bagan(sqlite3* h)
        : akun_(h, "SELECT perkiraan, grup, kode, kode2, sak, deskripsi FROM coa WHERE tingkat = 'D' "
                   "ORDER BY perkiraan"),
          rl_(h, "SELECT perkiraan FROM penghubung WHERE kode = 'rl'"),
          sampai_(h, "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? GROUP BY perkiraan"),
          rentang_(h, "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? AND tanggal >= ? "
                      "GROUP BY perkiraan") {}

    // Appends the accounts in number order and maps each number to its position. Copies of the
    // vector keep those positions, so one index serves them all. The 'rl' link must name a detail
    // account, or at() throws.
    void baca(std::vector<Akun>& semua, std::unordered_map<std::string, size_t>& indeks, size_t& rl) {
        while (akun_.row()) {
            indeks.emplace(akun_.string(0), semua.size());
            semua.push_back({akun_.string(0), akun_.string(1), akun_.string(2), akun_.string(3), akun_.string(4),
                             akun_.string(5)});
        }
        akun_.reset();
        rl_.row();
        rl = indeks.at(rl_.string(0));
        rl_.reset();
    }

    // The sums into the accounts' gross sides; sums of no detail account left out.
    void jumlah(std::vector<Akun>& semua, const std::unordered_map<std::string, size_t>& indeks, const char* sebelum,
                const char* mulai = nullptr) {
        // Without a start the sums run from the first journal line. The upper date is exclusive,
        // the start inclusive: 2024-06-01 up to 2024-07-01 covers exactly June.
        bare::Statement& q = mulai ? rentang_ : sampai_;
        q.text(1, sebelum);
        if (mulai) q.text(2, mulai);
        while (q.row()) {
            const auto it = indeks.find(q.string(0));
            if (it == indeks.end()) continue;
            // Rounds because a product may fall just short: 0.29 * 100 gives 28.999..., which
            // truncation would turn into 28. The amounts are added to what is there, so callers
            // pass accounts still at zero.
            semua[it->second].d += std::llround(q.number(1) * 100);
            semua[it->second].k += std::llround(q.number(2) * 100);
        }
        q.reset();
    }

private:
    bare::Statement akun_, rl_, sampai_, rentang_;
};

// The rows handed to the layout, as the statements hand them: the texts and
// the amounts in rupiah.
struct Keluar {
    std::string kode2, grup, sak, kode, nama;
    std::vector<double> uang;
};
// The callback gets the account itself, not a copy; the worksheet relies on its address. Copying
// the texts and amounts is part of the timed work, and DoNotOptimize keeps it from being dropped.
template <class F>
size_t serahkan(const std::vector<const Akun*>& rows, F uang) {
    std::vector<Keluar> out;
    out.reserve(rows.size());
    for (const Akun* a : rows) out.push_back({a->kode2, a->grup, a->sak, a->kode, a->nama, uang(*a)});
    benchmark::DoNotOptimize(out.data());
    return out.size();
}

// Credit counts as positive: with a factor of 1, debits of 300 and credits of 1000 add 700.
// Netting leaves d - k unchanged, so gross and net sides give the same result.
long long hasil(const std::vector<Akun>& semua) {
    long long h = 0;
    for (const Akun& a : semua) h -= sisi_hasil(a.grup) * (a.d - a.k);
    return h;
}

// The rows by section code, each section (code, group, caption) kept together.
template <class F>
void urut(std::vector<const Akun*>& rows, F kunci) {
    // Stable, so accounts with the same code stay in number order.
    std::stable_sort(rows.begin(), rows.end(), [](const Akun* a, const Akun* b) { return a->kode2 < b->kode2; });
    std::unordered_map<std::string, size_t> pertama;
    std::vector<std::pair<size_t, const Akun*>> g;
    // emplace keeps the first position seen for a key, so the keys X, Y, X get 0, 1, 0 and the
    // next stable sort yields X, X, Y.
    for (const Akun* a : rows) g.emplace_back(pertama.emplace(kunci(*a), g.size()).first->second, a);
    std::stable_sort(g.begin(), g.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < g.size(); ++i) rows[i] = g[i].second;
}

void WorksheetBareC(benchmark::State& state) {
    bare::Database db(g_db);
    Bagan bagan(db.handle());
    size_t n = 0;
    for (auto _ : state) {
        std::vector<Akun> akhir;
        std::unordered_map<std::string, size_t> indeks;
        size_t rl = 0;
        bagan.baca(akhir, indeks, rl);
        // Copied before any sums are added, so both sets start at zero and share positions.
        std::vector<Akun> mutasi = akhir;
        bagan.jumlah(akhir, indeks, "2024-07-01");
        bagan.jumlah(mutasi, indeks, "2024-07-01", "2024-06-01");
        // No row uses the month's result; it is computed only as timed work.
        const long long hm = hasil(mutasi);
        benchmark::DoNotOptimize(hm);
        // The 'rl' account by its own lines alone, as every other account.
        std::vector<bare::BarisLajur> lajur(akhir.size());
        for (size_t i = 0; i < akhir.size(); ++i) {
            const Akun& a = akhir[i];
            bare::BarisLajur& b = lajur[i];
            // Closing balance on one side: 500 debit against 800 credit gives 0 and 300. The
            // month's movements below stay gross.
            b.d = a.d > a.k ? a.d - a.k : 0;
            b.k = a.d > a.k ? 0 : a.k - a.d;
            b.d2 = mutasi[i].d;
            b.k2 = mutasi[i].k;
            // Called once the other four sides are set; nothing else here assigns d3 and k3, which
            // the rows hand over first.
            b.buka(a.grup);
        }
        // Listed, under its group's section, when it has lines of its own.
        std::string kode2_rl = akhir[rl].kode2;
        // Takes the code of the lowest-numbered other account in the group not marked 'd'; if
        // there is none, the account keeps its own code.
        for (size_t i = 0; i < akhir.size(); ++i)
            if (i != rl && akhir[i].grup == akhir[rl].grup && akhir[i].kode2 != "d") {
                kode2_rl = akhir[i].kode2;
                break;
            }
        akhir[rl].kode2 = kode2_rl;
        std::vector<const Akun*> rows;
        // These sides are still gross, so 500 against 500 is listed although its balance is zero.
        for (size_t i = 0; i < akhir.size(); ++i)
            if (i != rl || akhir[rl].d != 0 || akhir[rl].k != 0) rows.push_back(&akhir[i]);
        // The '\0' separators keep "A" + "BC" distinct from "AB" + "C".
        urut(rows, [](const Akun& a) { return a.kode2 + '\0' + a.grup + '\0' + a.sak; });
        n = serahkan(rows, [&](const Akun& a) {
            // The rows point into akhir, so the address gives the position in lajur; akhir must
            // not grow or be reordered once rows are collected.
            const bare::BarisLajur& b = lajur[size_t(&a - akhir.data())];
            return std::vector<double>{double(b.d3) / 100, double(b.k3) / 100, double(b.d2) / 100,
                                       double(b.k2) / 100, double(b.d) / 100,  double(b.k) / 100};
        });
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(WorksheetBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

// The balance-sheet rows: the 'n' accounts in number order, each (group,
// caption) together.
std::vector<const Akun*> neraca(const std::vector<Akun>& semua) {
    // The result points into semua, which must outlive it. Unlike urut, this does not sort by
    // section code: groups stand where their first account does.
    std::vector<const Akun*> rows;
    for (const Akun& a : semua)
        if (a.jenis == "n") rows.push_back(&a);
    std::unordered_map<std::string, size_t> pertama;
    std::vector<std::pair<size_t, const Akun*>> g;
    for (const Akun* a : rows) g.emplace_back(pertama.emplace(a->grup + '\0' + a->sak, g.size()).first->second, a);
    std::stable_sort(g.begin(), g.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < g.size(); ++i) rows[i] = g[i].second;
    return rows;
}

void DailyBalanceSheetBareC(benchmark::State& state) {
    bare::Database db(g_db);
    Bagan bagan(db.handle());
    size_t n = 0;
    for (auto _ : state) {
        std::vector<Akun> semua;
        std::unordered_map<std::string, size_t> indeks;
        size_t rl = 0;
        bagan.baca(semua, indeks, rl);
        bagan.jumlah(semua, indeks, "2024-06-15");
        const long long h = hasil(semua);
        for (Akun& a : semua) {
            const long long d = a.d, k = a.k;
            a.d = d > k ? d - k : 0;
            a.k = d > k ? 0 : k - d;
        }
        // Added after netting, so both sides can be filled: a net debit of 200 with a result of
        // 700 shows 200 and 700. A loss lowers the credit side, below zero if need be.
        semua[rl].k += h;
        n = serahkan(neraca(semua), [](const Akun& a) { return std::vector<double>{double(a.d) / 100, double(a.k) / 100}; });
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(DailyBalanceSheetBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void ComparativeBalanceSheetBareC(benchmark::State& state) {
    bare::Database db(g_db);
    Bagan bagan(db.handle());
    size_t n = 0;
    for (auto _ : state) {
        std::vector<Akun> dasar;
        std::unordered_map<std::string, size_t> indeks;
        size_t rl = 0;
        bagan.baca(dasar, indeks, rl);
        std::vector<Akun> tampil = dasar;
        long long total[2] = {0, 0};
        const char* const sebelum[2] = {"2023-04-01", "2024-07-01"};
        for (int p = 0; p < 2; ++p) {
            // A fresh copy for each month end, because jumlah adds to the sums it finds.
            std::vector<Akun> s = dasar;
            bagan.jumlah(s, indeks, sebelum[p]);
            for (size_t i = 0; i < s.size(); ++i) {
                const std::string awal = s[i].kode.substr(0, 2);
                // Debit-sense accounts show d - k, the others k - d: 900 debit and 400 credit
                // under "01" give 500, while 100 and 400 under "02" give 300.
                const bool debet = awal == "01" || awal == "05" || awal == "06" || awal == "08" || awal == "09";
                (p == 0 ? tampil[i].k : tampil[i].d) = debet ? s[i].d - s[i].k : s[i].k - s[i].d;
                if (awal == "02" || awal == "03") total[p] += s[i].k - s[i].d;
            }
            // The 'rl' account's own balance with the result.
            const long long h = hasil(s);
            (p == 0 ? tampil[rl].k : tampil[rl].d) += h;
            // Liabilities and equity include the result, which the loop over the accounts has not
            // counted.
            total[p] += h;
        }
        n = serahkan(neraca(tampil), [](const Akun& a) { return std::vector<double>{double(a.d) / 100, double(a.k) / 100}; });
        benchmark::DoNotOptimize(total);
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(ComparativeBalanceSheetBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The pairs spell the benchmark functions' names, so renaming a function means changing its string
// here.
int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { bare::buku_besar(g_db = dir.filePath("neraca_periode.db")); },
        {{"Worksheet", "WorksheetBareC"},
         {"DailyBalanceSheet", "DailyBalanceSheetBareC"},
         {"ComparativeBalanceSheet", "ComparativeBalanceSheetBareC"}});
}
