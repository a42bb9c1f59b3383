// The ledger reports of one cash account over the ledger the statement
// benchmarks share (1,000,000 lines) with 100,000 more lines of that account
// in 2024, 20,000 of them in March: the general ledger of the year (its
// balances and the day-grouped lines) and the cash movement of March (each
// line allocated to its journal's counter-lines, the scratch rows written and
// read back grouped, the balances), each beside a floor doing the same reads
// and writes through the bare C API.
#include "buku_besar.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "reports/buku_besar.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <unordered_map>

namespace {

QString g_db;
// The cash account is number 0 of the shared ledger's codes; the counter-accounts chosen in the
// fill start at 1.
const std::string kKas = bare::kode_akun(0);

void buat(const QString& path) {
    bare::buku_besar(path);
    bare::Database db(path);
    bare::Statement h(db.handle(), "INSERT INTO hjurnal (nomor, tanggal, keterangan, kode) VALUES (?, ?, 'kas', 'kas')");
    bare::Statement d(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The headers for the shared ledger are drawn from the lines present at that moment, so they
    // must be written before the cash journals. Run afterwards, the same insert would give each
    // cash journal a second header, and the joins on nomor would return its lines twice.
    db.exec("BEGIN");
    // Every journal of the shared ledger gets its header.
    db.exec("INSERT INTO hjurnal (nomor, tanggal, keterangan, kode) SELECT nomor, MIN(tanggal), 'x', 'x' FROM djurnal "
            "GROUP BY nomor");
    double saldo = 0;
    // Outside March the remainder by 11 picks the month: 0 and 1 give January and February, and 2
    // to 10 skip ahead to April to December. Journal 20000 leaves 2 and is dated 9 April.
    for (int j = 0; j < 100000; ++j) {
        // 20,000 in March, the rest over the other months.
        const QDate t = j < 20000 ? QDate(2024, 3, 1 + j % 31) : QDate(2024, 1 + (j % 11 < 2 ? j % 11 : j % 11 + 1), 1 + j % 28);
        const std::string nomor = "KS" + std::to_string(j), tgl = t.toString(Qt::ISODate).toStdString();
        // The result lies between 1 and the last account, so a journal never has cash on both
        // sides.
        const std::string lawan = bare::kode_akun(1 + (j * 7) % (bare::kAkunBukuBesar - 1));
        // Amounts run from 1,000.50 to 1,990.50. A half is exact in binary, so the running balance
        // collects no rounding error.
        const double x = 1000 + j % 991 + 0.5;
        // Two journals in three bring cash in. Journal 0 pays out 1,000.50 and leaves -1,000.50;
        // journal 1 brings in 1,001.50 and leaves 1.00.
        const bool masuk = j % 3 != 0;
        h.text(1, nomor.c_str()).text(2, tgl.c_str()).run();
        saldo += masuk ? x : -x;
        d.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, kKas.c_str()).text(4, "kas").real(5, masuk ? x : 0)
            .real(6, masuk ? 0 : x).real(7, saldo).run();
        // The counter-line mirrors the cash line, with debit and credit exchanged, so the journal
        // balances.
        d.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, lawan.c_str()).text(4, "lawan").real(5, masuk ? 0 : x)
            .real(6, masuk ? x : 0).real(7, 0).run();
    }
    db.exec("COMMIT");
    // ANALYZE gathers the statistics SQLite plans its queries with, so it comes after all rows are
    // in place.
    db.exec("ANALYZE");
}

std::unique_ptr<db::Connection> buka() { return db::open(g_db, core::password_database(), db::OpenMode::Existing); }

// The last day is given inclusively here, while the floors use the day after it as an open end.
ledger::report::Parameter periode(const char* dari, const char* sampai) {
    return {{"perkiraan", QString::fromStdString(kKas)}, {"dari", dari}, {"sampai", sampai}};
}

void GeneralLedgerYear(benchmark::State& state) {
    auto conn = buka();
    const QString kas = QString::fromStdString(kKas);
    int rows = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reports::saldo_buku_besar(*conn, kas, {2024, 1, 1}, {2024, 12, 31}));
        rows = reports::data_rdbesar(*conn, periode("2024-01-01", "2024-12-31")).baris();
    }
    // The row count goes out as a counter, so it can be set beside the floor's.
    state.counters["rows"] = rows;
}
BENCHMARK(GeneralLedgerYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first and last line's stored balance, then every line of the period
// with its header, by date and entry.
void GeneralLedgerYearBareC(benchmark::State& state) {
    bare::Database db(g_db);
    const char* dari = "2024-01-01";
    // With < on the following day, a stored date that carries a time on 31 December would still
    // fall within the year.
    const char* sesudah = "2025-01-01";
    bare::Statement pertama(db.handle(), "SELECT d.saldo, d.debet, d.kredit FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor "
                                         "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? "
                                         "ORDER BY d.tanggal, d.id LIMIT 1");
    // The id breaks ties between lines of the same day, in both directions, so first and last are
    // always the same two lines.
    bare::Statement akhir(db.handle(), "SELECT d.saldo FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor "
                                       "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? "
                                       "ORDER BY d.tanggal DESC, d.id DESC LIMIT 1");
    bare::Statement baris(db.handle(), "SELECT d.nomor, substr(d.tanggal, 1, 10), d.perkiraan, d.deskripsi, d.debet, "
                                       "d.kredit, h.keterangan, h.no_ref, d.debet - d.kredit FROM djurnal d JOIN hjurnal h "
                                       "ON h.nomor = d.nomor WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? "
                                       "ORDER BY d.tanggal, d.id");
    struct B {
        std::string nomor, tanggal, perkiraan, deskripsi, ket, ref;
        double d, k, m;
    };
    size_t rows = 0;
    for (auto _ : state) {
        // Both statements take the same three parameters, so one loop binds and reads them. The
        // fill puts cash lines in 2024, so each finds a row.
        for (bare::Statement* s : {&pertama, &akhir}) {
            s->text(1, kKas.c_str()).text(2, dari).text(3, sesudah);
            s->row();
            benchmark::DoNotOptimize(s->number(0));
            s->reset();
        }
        baris.text(1, kKas.c_str()).text(2, dari).text(3, sesudah);
        // The vector is built afresh each round, so the cost of copying the rows out is part of
        // the floor.
        std::vector<B> out;
        while (baris.row())
            out.push_back({baris.string(0), baris.string(1), baris.string(2), baris.string(3), baris.string(6),
                           baris.string(7), baris.number(4), baris.number(5), baris.number(8)});
        baris.reset();
        rows = out.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(GeneralLedgerYearBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void CashMovementMonth(benchmark::State& state) {
    auto conn = buka();
    // The user id is set before the report runs because its scratch rows are kept per user; the
    // floor writes '01' directly.
    core::sesi().user_id = "01";
    const QString kas = QString::fromStdString(kKas);
    int rows = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reports::saldo_buku_bantu(*conn, kas, {2024, 3, 1}, {2024, 3, 31}));
        rows = reports::data_ArusKas(*conn, periode("2024-03-01", "2024-03-31")).baris();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(CashMovementMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

// The opening sums and the period's movement; the journals' lines of the
// month; each account line allocated to its counter-lines; the user's rows
// replaced in one transaction and read back by counter-account.
void CashMovementMonthBareC(benchmark::State& state) {
    bare::Database db(g_db);
    const char* dari = "2024-03-01";
    const char* sesudah = "2024-04-01";
    bare::Statement awal(db.handle(), "SELECT SUM(debet), SUM(kredit) FROM djurnal WHERE perkiraan = ? AND tanggal < ?");
    bare::Statement mutasi(db.handle(), "SELECT d.debet, d.kredit FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor "
                                        "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? ORDER BY d.tanggal, d.id");
    // The subquery finds the journals that touch cash in the month, and the outer query returns
    // all their lines, the cash lines included, so one read supplies both sides of the allocation.
    bare::Statement baris(db.handle(), "SELECT d.tanggal, d.nomor, d.perkiraan, d.deskripsi, d.debet, d.kredit FROM djurnal d "
                                       "JOIN hjurnal h ON h.nomor = d.nomor WHERE d.tanggal >= ? AND d.tanggal < ? AND d.nomor IN "
                                       "(SELECT nomor FROM djurnal WHERE perkiraan = ? AND tanggal >= ? AND tanggal < ?) "
                                       "ORDER BY d.tanggal, d.nomor, d.perkiraan, d.id");
    bare::Statement hapus(db.handle(), "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tulis(db.handle(), "INSERT INTO temp_report (user_id, T1, T2, T3, T4, n1, n2, n3) "
                                       "VALUES ('01', ?, ?, ?, ?, ?, ?, ?)");
    bare::Statement baca(db.handle(), "SELECT T1, T2, T3, T4, T5, n1, n2, n3, n4 FROM temp_report WHERE user_id = '01' "
                                      "ORDER BY T3, id");
    // Amounts are held in whole cents, so the comparisons and subtractions of the allocation are
    // exact.
    struct L {
        std::string tanggal, nomor, perkiraan, deskripsi;
        long long d, k;
    };
    size_t rows = 0;
    for (auto _ : state) {
        awal.text(1, kKas.c_str()).text(2, dari);
        awal.row();
        benchmark::DoNotOptimize(awal.number(0) - awal.number(1));
        awal.reset();
        long long m = 0;
        mutasi.text(1, kKas.c_str()).text(2, dari).text(3, sesudah);
        while (mutasi.row()) m += std::llround(mutasi.number(0) * 100) - std::llround(mutasi.number(1) * 100);
        mutasi.reset();
        benchmark::DoNotOptimize(m);

        std::vector<L> semua;
        // For each journal number, the positions of its counter-lines in semua. Positions stay
        // valid while the vector grows; pointers to its elements would not.
        std::unordered_map<std::string, std::vector<size_t>> lawan;
        baris.text(1, dari).text(2, sesudah).text(3, kKas.c_str()).text(4, dari).text(5, sesudah);
        while (baris.row()) {
            semua.push_back({baris.string(0), baris.string(1), baris.string(2), baris.string(3),
                             std::llround(baris.number(4) * 100), std::llround(baris.number(5) * 100)});
            if (semua.back().perkiraan != kKas) lawan[semua.back().nomor].push_back(semua.size() - 1);
        }
        baris.reset();
        db.exec("BEGIN IMMEDIATE");
        // The last round's rows are removed in the same transaction that writes the new ones, so
        // they never add up.
        hapus.run();
        for (const L& b : semua) {
            if (b.perkiraan != kKas) continue;
            const bool masuk = b.d != 0;
            const long long jumlah = masuk ? b.d : b.k;
            auto it = lawan.find(b.nomor);
            // A cash line whose journal has no counter-line produces no row.
            if (it == lawan.end()) continue;
            // The positions are copied because the order depends on the cash line's side, and the
            // journal may hold another cash line.
            std::vector<size_t> u = it->second;
            // Cash coming in is matched with the credits of the counter-lines, cash going out with
            // their debits.
            const auto kap = [&](size_t i) { return masuk ? semua[i].k : semua[i].d; };
            // The largest counter-line comes first; the stable sort keeps equal ones in the order
            // of the query.
            std::stable_sort(u.begin(), u.end(), [&](size_t x, size_t y) { return kap(x) > kap(y); });
            long long sisa = jumlah;
            for (size_t i : u) {
                // If the largest counter-line exceeds the cash amount, it takes all of it and the
                // loop ends. Otherwise each line takes its own amount or what is left, whichever
                // is smaller: 100.00 against 60.00 and 50.00 gives 60.00 and 40.00.
                const long long a = kap(u[0]) > jumlah ? jumlah : (sisa > kap(i) ? kap(i) : sisa);
                const L& c = semua[i];
                // The allocated part stands on the side of the cash movement; the other figure is
                // the counter-line's own amount on its opposite side. For 1,001.50 coming in, the
                // row holds 1,001.50, 0 and a difference of 1,001.50.
                const long long n1 = masuk ? a : c.k, n2 = masuk ? c.d : a;
                // Turns 2024-03-05 into 05/03/2024; the stored date must have its ten characters,
                // or substr would throw.
                const std::string t = c.tanggal.substr(8, 2) + "/" + c.tanggal.substr(5, 2) + "/" + c.tanggal.substr(0, 4);
                tulis.text(1, t.c_str()).text(2, c.nomor.c_str()).text(3, c.perkiraan.c_str()).text(4, c.deskripsi.c_str())
                    .real(5, double(n1) / 100).real(6, double(n2) / 100).real(7, double(n1 - n2) / 100).run();
                if (kap(u[0]) > jumlah) break;
                sisa -= kap(i);
                // The loop goes on only while more than one unit is left after rounding: a rest of
                // 1.50 rounds to 2 and continues, a rest of 1.49 rounds to 1 and is dropped. A
                // rest below zero also ends it.
                if (!(u.size() > 1 && std::nearbyint(double(sisa) / 100) > 1)) break;
            }
        }
        db.exec("COMMIT");
        std::vector<std::tuple<std::string, std::string, std::string, std::string, double, double, double>> out;
        while (baca.row())
            out.emplace_back(baca.string(0), baca.string(1), baca.string(2), baca.string(3), baca.number(5), baca.number(6),
                             baca.number(7));
        baca.reset();
        // emplace leaves an existing key alone, so the map keeps the first row of each pair of
        // counter-account and description. The counter still reports all rows, not the groups.
        std::map<std::pair<std::string, std::string>, size_t> pertama;
        for (size_t i = 0; i < out.size(); ++i) pertama.emplace(std::make_pair(std::get<2>(out[i]), std::get<3>(out[i])), i);
        rows = out.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(CashMovementMonthBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The assignment inside the call sets the global path before the fill and the benchmarks use
    // it.
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { buat(g_db = dir.filePath("akun.db")); },
        {{"GeneralLedgerYear", "GeneralLedgerYearBareC"}, {"CashMovementMonth", "CashMovementMonthBareC"}});
}
