// A year's cash flow statement over 1,000,000 journal lines on a 2,000-account
// chart, every account carrying a cash-flow class (cash, the thirteen
// activities, outside the cash flow, none): the class sums of the year and
// the opening cash, the 31 rows written into the user's scratch rows and read
// back, the pages laid out; beside its floor, the same two grouped sums, the
// same rows written and read through the bare C API in one transaction.
#include "buku_besar.h"
#include "core/database.h"
#include "core/session.h"
#include "db/connection.h"
#include "db/open.h"
#include "arus_kas_floor.h"
#include "floor.h"
#include "reports/arus_kas.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <array>
#include <unordered_map>

namespace {

QString g_db;

const char* const kKelas[] = {"s",   "o01", "o02", "o03", "o04", "o05", "o06", "o07",
                              "o08", "i01", "i02", "d01", "d02", "d03", "b",   ""};

void buat(const QString& path) {
    bare::buku_besar(path);
    bare::Database db(path);
    std::string sql = "UPDATE coa SET arus = CASE CAST(substr(perkiraan, 4) AS INTEGER) % 16";
    for (int i = 0; i < 16; ++i) sql += " WHEN " + std::to_string(i) + " THEN '" + kKelas[i] + "'";
    sql += " END WHERE tingkat = 'D'";
    db.exec(sql.c_str());
}

void CashFlowYear(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    const ledger::report::Parameter p{{"dari", "2024-01-01"}, {"sampai", "2024-12-31"}};
    int halaman = 0;
    for (auto _ : state) {
        db::Transaction tx(*conn);
        auto lap = reports::laporan_arus_kas(*conn, p);
        halaman = lap->jumlah_halaman();
        tx.commit();
    }
    state.counters["pages"] = halaman;
}
BENCHMARK(CashFlowYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the classified accounts by number, the year's sums (of the
// journals that touch cash) and the sums before it per account in two
// grouped queries, the classes added up in account order, the user's rows
// replaced by the 31 lines and read back, the cooperative's name and the two
// signatures read, in one transaction.
void CashFlowYearBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::SqlArusKas sql(db.handle());
    auto& [akun, rentang, sebelum, hapus, tulis, baca, nama, pengurus] = sql;
    struct A {
        int kelas;  // index in kKelas
        double d = 0, k = 0, d0 = 0, k0 = 0;
    };
    size_t rows = 0;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        std::vector<A> semua;
        std::unordered_map<std::string, size_t> indeks;
        while (akun.row()) {
            const std::string arus = akun.string(1);
            int kelas = -1;
            for (int i = 0; i < 14; ++i)
                if (arus == kKelas[i]) kelas = i;
            if (kelas < 0) continue;
            indeks.emplace(akun.string(0), semua.size());
            semua.push_back({kelas});
        }
        akun.reset();
        sql.bind_rentang("2024-01-01", "2025-01-01");
        while (rentang.row())
            if (auto it = indeks.find(rentang.string(0)); it != indeks.end()) {
                semua[it->second].d = rentang.number(1);
                semua[it->second].k = rentang.number(2);
            }
        rentang.reset();
        sebelum.text(1, "2024-01-01");
        while (sebelum.row())
            if (auto it = indeks.find(sebelum.string(0)); it != indeks.end()) {
                semua[it->second].d0 = sebelum.number(1);
                semua[it->second].k0 = sebelum.number(2);
            }
        sebelum.reset();
        std::array<double, 14> bersih{}, masuk{}, keluar{};
        double awal = 0;
        for (const A& a : semua) {
            if (a.kelas == 0) {
                awal += a.d0 - a.k0;
                continue;
            }
            switch (a.kelas) {
            case 1: case 3: bersih[size_t(a.kelas)] += a.k - a.d; break;
            case 4: case 6: case 7: case 8: case 13: bersih[size_t(a.kelas)] += a.d - a.k; break;
            default:
                masuk[size_t(a.kelas)] += a.k;
                keluar[size_t(a.kelas)] += a.d;
            }
        }
        const double l[] = {bersih[1], -keluar[2], masuk[2], bersih[3], -bersih[4], masuk[5], -keluar[5], -bersih[6],
                            -bersih[7], -bersih[8], -keluar[9], masuk[9], -keluar[10], masuk[10], masuk[11],
                            masuk[12], -keluar[11], -keluar[12], -bersih[13]};
        const double op = l[0] + l[1] + l[2] + l[3] + l[4] + l[5] + l[6] + l[7] + l[8] + l[9];
        const double inv = l[10] + l[11] + l[12] + l[13], dana = l[14] + l[15] + l[16] + l[17] + l[18];
        const double naik = op + inv + dana;
        hapus.text(1, "01").run();
        std::string t[31][3];
        int n = 0;
        for (int r = 0; r < 31; ++r) {
            t[r][0] = "    Penerimaan Simpanan Anggota dan Pihak Lain " + std::to_string(r);
            if (r < 19) t[r][1] = std::to_string(l[r]);
            else t[r][2] = std::to_string(r == 27 ? naik : r == 28 ? awal : r == 29 ? naik + awal : op + inv + dana);
            tulis.text(1, "01").text(2, t[r][0].c_str()).text(3, t[r][1].c_str()).text(4, t[r][2].c_str()).run();
            ++n;
        }
        // The rows handed to the layout, as the statement hands them: the
        // amounts as numbers, an empty cell as none.
        struct Baris {
            std::string t1;
            double t2, t3;
            bool ada2, ada3;
        };
        std::vector<Baris> out;
        baca.text(1, "01");
        while (baca.row()) {
            const std::string t2 = baca.string(1), t3 = baca.string(2);
            out.push_back({baca.string(0), t2.empty() ? 0 : std::stod(t2), t3.empty() ? 0 : std::stod(t3), !t2.empty(),
                           !t3.empty()});
        }
        baca.reset();
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
        sql.kepala();
        db.exec("COMMIT");
        benchmark::DoNotOptimize(n);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(CashFlowYearBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { buat(g_db = dir.filePath("arus_kas.db")); },
        {{"CashFlowYear", "CashFlowYearBareC"}});
}
