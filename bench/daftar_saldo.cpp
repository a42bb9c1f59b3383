// The balances list and the balance recompute over 1,000,000 journal lines
// on a 2,000-account chart: the list of the current month (running totals
// and budgets), a past month end (the sums to that day, each account's
// balance by its group), the recompute per transaction (every line's balance
// rewritten, every account's totals) and of final balances only. The list,
// the month end and the per-transaction recompute each stand beside a floor
// doing the same reads and writes through the bare C API.
#include "buku_besar.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "reports/daftar_saldo.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <unordered_map>

namespace {

QString g_db;

std::unique_ptr<db::Connection> buka() { return db::open(g_db, core::password_database(), db::OpenMode::Existing); }

void OpenList(benchmark::State& state) {
    auto conn = buka();
    size_t rows = 0;
    for (auto _ : state) rows = reports::isi_daftar_saldo(*conn, 6, true, {}).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(OpenList)->Unit(benchmark::kMillisecond)->Iterations(20);

// The list's reads alone, its texts left as bytes: what the reading costs,
// not a floor of the list, which must hand its model texts in UTF-16 (the
// floor below).
void OpenListBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, deskripsi, tingkat, saldo1, b6 FROM coa WHERE tingkat = 'D' "
                                      "ORDER BY perkiraan");
    struct B {
        std::string kode, nama, tingkat;
        double saldo, anggaran, selisih;
    };
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<B> out;
        while (akun.row()) {
            const double s = akun.number(3), a = akun.number(4);
            out.push_back({akun.string(0), akun.string(1), akun.string(2), s, a,
                           double(std::llround(s * 100) - std::llround(a * 100)) / 100});
        }
        akun.reset();
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(OpenListBareC)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same reads with each row made the cells a Qt list model holds (texts in
// UTF-16, a blank where an amount is missing): no more than the program must
// hand its list, and what the reading above leaves out.
void OpenListBareCQt(benchmark::State& state) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, deskripsi, tingkat, saldo1, b6 FROM coa WHERE tingkat = 'D' "
                                      "ORDER BY perkiraan");
    const auto teks = [&akun](int c) {
        const std::string_view t = akun.view(c);
        return QVariant(QString::fromUtf8(t.data(), qsizetype(t.size())));
    };
    const auto angka = [&akun](int c) { return akun.kosong(c) ? QVariant() : QVariant(akun.number(c)); };
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<QVariantList> out;
        while (akun.row()) {
            const QVariant s = angka(3), a = angka(4);
            QVariant selisih;
            if (!s.isNull() && !a.isNull())
                selisih = double(std::llround(s.toDouble() * 100) - std::llround(a.toDouble() * 100)) / 100;
            out.push_back({teks(0), teks(1), teks(2), s, a, selisih});
        }
        akun.reset();
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(OpenListBareCQt)->Unit(benchmark::kMillisecond)->Iterations(20);

void MonthEnd(benchmark::State& state) {
    auto conn = buka();
    size_t rows = 0;
    for (auto _ : state) {
        const reports::SaldoBulan sb = reports::hitung_saldo_bulan(*conn, QDate(2024, 6, 30));
        rows = reports::isi_daftar_saldo(*conn, 6, false, sb).size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(MonthEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

// The detail accounts, the sums to the month end in one grouped query, each
// balance in the normal sense of its group, then the list's rows.
void MonthEndBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, grup FROM coa WHERE tingkat = 'D' ORDER BY perkiraan");
    bare::Statement jumlah(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? "
                                        "GROUP BY perkiraan");
    bare::Statement daftar(db.handle(), "SELECT perkiraan, deskripsi, tingkat, saldo1, b6 FROM coa WHERE tingkat = 'D' "
                                        "ORDER BY perkiraan");
    size_t rows = 0;
    for (auto _ : state) {
        std::unordered_map<std::string, std::pair<int, long long>> saldo;  // arah, cents
        while (akun.row()) {
            const std::string g = akun.string(1);
            const int arah = (g == "AKTIVA" || g == "BIAYA") ? 1 : -1;
            saldo.emplace(akun.string(0), std::make_pair(arah, 0LL));
        }
        akun.reset();
        jumlah.text(1, "2024-07-01");
        while (jumlah.row()) {
            auto& s = saldo.at(jumlah.string(0));
            s.second = s.first * (std::llround(jumlah.number(1) * 100) - std::llround(jumlah.number(2) * 100));
        }
        jumlah.reset();
        std::vector<std::pair<std::string, long long>> out;
        while (daftar.row()) out.emplace_back(daftar.string(0), saldo.at(daftar.string(0)).second);
        daftar.reset();
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(MonthEndBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void RecomputePerTransaction(benchmark::State& state) {
    auto conn = buka();
    core::sesi().user_id = "01";
    for (auto _ : state) reports::hitung_ulang_transaksi(*conn);
}
BENCHMARK(RecomputePerTransaction)->Unit(benchmark::kMillisecond)->Iterations(2);

// In one transaction: every line in date and entry order, its account's
// balance after it written back by row id, then every detail account's
// totals.
void RecomputePerTransactionBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, grup FROM coa WHERE tingkat = 'D' ORDER BY perkiraan");
    bare::Statement baris(db.handle(), "SELECT id, perkiraan, debet, kredit FROM djurnal ORDER BY tanggal, id");
    bare::Statement saldo(db.handle(), "UPDATE djurnal SET saldo = ? WHERE id = ?");
    bare::Statement total(db.handle(), "UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ? "
                                       "AND tingkat = 'D'");
    struct A {
        int arah_nomor, arah_grup;
        double d = 0, k = 0;
    };
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        std::unordered_map<std::string, A> semua;
        while (akun.row()) {
            const std::string p = akun.string(0), g = akun.string(1), a = p.substr(0, 2);
            const bool debet = a == "01" || a == "05" || a == "06" || a == "08" || a == "09";
            semua.emplace(p, A{debet ? 1 : -1, (g == "AKTIVA" || g == "BIAYA") ? 1 : -1});
        }
        akun.reset();
        struct L {
            long long id;
            std::string p;
            double d, k;
        };
        std::vector<L> lines;
        while (baris.row()) lines.push_back({baris.integer(0), baris.string(1), baris.number(2), baris.number(3)});
        baris.reset();
        for (const L& l : lines) {
            A& a = semua.at(l.p);
            a.d += l.d;
            a.k += l.k;
            saldo.real(1, double(std::llround(a.arah_nomor * (a.d - a.k) * 100)) / 100).int64(2, l.id).run();
        }
        for (const auto& [p, a] : semua)
            total.real(1, a.d).real(2, a.k).real(3, double(std::llround(a.arah_grup * (a.d - a.k) * 100)) / 100)
                .text(4, p.c_str())
                .run();
        db.exec("COMMIT");
    }
}
BENCHMARK(RecomputePerTransactionBareC)->Unit(benchmark::kMillisecond)->Iterations(2);

void RecomputeFinalBalances(benchmark::State& state) {
    auto conn = buka();
    core::sesi().user_id = "01";
    for (auto _ : state) reports::hitung_ulang_saldo_akhir(*conn);
}
BENCHMARK(RecomputeFinalBalances)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { bare::buku_besar(g_db = dir.filePath("saldo.db")); },
        {{"OpenList", "OpenListBareCQt"},
         {"MonthEnd", "MonthEndBareC"},
         {"RecomputePerTransaction", "RecomputePerTransactionBareC"}});
}
