// The profit-and-loss statements over five years of 1,000,000 journal lines
// on a 500-account chart: the month, every line up to a day, and two months
// side by side, each built into the user's scratch rows, read back and laid
// out to its pages in one transaction; beside each its floor, the same reads
// and writes through the bare C API: the chart, the section captions, one
// grouped sum per period, the user's rows counted, replaced and read back,
// the cooperative's name and the two signatures.
#include "core/database.h"
#include "core/session.h"
#include "db/connection.h"
#include "db/open.h"
#include "floor.h"
#include "reports/hasil_usaha.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {

QString g_db;

constexpr int kAkun = 500;
constexpr int kBaris = 1000000;

// Accounts by their number: a fifth on the balance sheet, the rest spread
// over the six sections.
const char* const kKode2[] = {"a", "b", "c", "e", "f", "g"};
// Runs parallel to kKode2: the same index, `i % 6`, picks an account's section letter and its
// group name, so the two arrays must keep one order.
const char* const kGrup[] = {"PENDAPATAN", "HPP", "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};

// Every fifth number gets prefix 01, the others 04 to 09 by `i % 6`. Account 7 becomes "05.1007"
// and account 10 "01.1010". Adding 1000 keeps the last part at four digits and different for each
// account.
std::string kode_akun(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "%02d.%04d", i % 5 == 0 ? 1 : 4 + i % 6, 1000 + i);
    return k;
}

void buat(const QString& path) {
    bare::database_baru(path, false);
    bare::Database db(path);
    bare::Statement akun(db.handle(), "INSERT INTO coa (perkiraan, deskripsi, grup, kode, kode2, sak, tingkat) "
                                      "VALUES (?, ?, ?, ?, ?, ?, 'D')");
    db.exec("BEGIN");
    // Clears whatever chart the new database came with, so that it holds exactly the kAkun
    // accounts written below.
    db.exec("DELETE FROM coa");
    for (int i = 0; i < kAkun; ++i) {
        const std::string k = kode_akun(i), nama = "Akun " + k;
        // Balance-sheet accounts get kode 'n' and the others 'r'. floor_build keeps only 'r', so
        // 100 of the 500 accounts have journal lines that are summed but never reach the
        // statement.
        const bool neraca = i % 5 == 0;
        akun.text(1, k.c_str()).text(2, nama.c_str()).text(3, neraca ? "AKTIVA" : kGrup[i % 6]);
        akun.text(4, neraca ? "n" : "r").text(5, neraca ? "1" : kKode2[i % 6]).text(6, neraca ? "AKTIVA" : kGrup[i % 6]).run();
    }
    bare::Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                       "VALUES (?, ?, ?, 'x', ?, ?, 0)");
    for (int j = 0; j < kBaris / 2; ++j) {
        const std::string nomor = "GL" + std::to_string(j);
        // Sixty journals in a row cover each month of 2020 to 2024 once, then the day moves on; it
        // stops at 28 so that it exists in every month. Journal 65 has month 1 + 5, year 2020 + 5
        // % 5 and day 1 + 1: 2020-06-02.
        const std::string tgl =
            QDate(2020 + (j / 12) % 5, 1 + j % 12, 1 + (j / 60) % 28).toString(Qt::ISODate).toStdString();
        // 7 and 13 share no factor with 500, so each side visits the whole chart every 500
        // journals. The two sides never name the same account: that would need 6j + 1 to be a
        // multiple of 500, and it is odd.
        const std::string d = kode_akun((j * 7) % kAkun), k = kode_akun((j * 13 + 1) % kAkun);
        // A quarter is exact in binary, so sums of these amounts carry no rounding error. Journal
        // 1000 gets 1000 + 3 + 0.25 = 1003.25.
        const double x = 1000 + j % 997 + 0.25;
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, d.c_str()).real(4, x).real(5, 0).run();
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, k.c_str()).real(4, 0).real(5, x).run();
    }
    db.exec("COMMIT");
    // Gives SQLite's planner statistics on the finished tables, for the statements and their
    // floors alike.
    db.exec("ANALYZE");
}

// The connection is opened outside the timed loop, while the transaction with its commit is
// inside. The page and row counters show the last iteration.
void statement(benchmark::State& state, const char* nama, const ledger::report::Parameter& p) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    int halaman = 0, rows = 0;
    for (auto _ : state) {
        db::Transaction tx(*conn);
        ledger::report::Laporan lap = reports::buat_hasil_usaha(*conn, QString::fromLatin1(nama), p);
        halaman = lap.jumlah_halaman();
        rows = lap.data().baris();
        tx.commit();
    }
    state.counters["pages"] = halaman;
    state.counters["rows"] = rows;
}

void Monthly(benchmark::State& state) { statement(state, "DataReport15", {{"bulan", " 6"}, {"tahun", "2024"}}); }
BENCHMARK(Monthly)->Unit(benchmark::kMillisecond)->Iterations(5);

// The day itself counts, so the matching floor asks for dates before 2024-07-01.
void UpToADay(benchmark::State& state) { statement(state, "DataReport15Tahunan", {{"tanggal", "30/06/2024"}}); }
BENCHMARK(UpToADay)->Unit(benchmark::kMillisecond)->Iterations(5);

void Comparative(benchmark::State& state) {
    statement(state, "DataReport16", {{"bulan1", " 6"}, {"tahun1", "2023"}, {"bulan2", " 6"}, {"tahun2", "2024"}});
}
BENCHMARK(Comparative)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the floor

struct Akun {
    std::string kode, nama;
    int bagian;
    // Whole hundredths, one slot per period. With a single period the second slot stays 0, which
    // lets the totals below run over both without a check.
    std::array<long long, 2> nilai{};
};

// One build through the bare C API; `periode`: each period's [from, before)
// bounds, an empty from for none.
size_t floor_build(bare::Database& db, const std::vector<std::pair<std::string, std::string>>& periode) {
    static const char* const kPsak[] = {"PENDAPATAN", "HPP", "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};
    sqlite3* h = db.handle();
    bare::Statement bagan(h, "SELECT perkiraan, deskripsi, tingkat, kode, kode2, grup2, grup3 FROM coa ORDER BY perkiraan");
    bare::Statement psak(h, "SELECT sak FROM psak WHERE grup = ? ORDER BY id");
    // Both sums take the upper bound as parameter 1, so the loop below binds it the same way
    // whichever statement it picked; only `rentang` has a second one.
    bare::Statement sampai(h, "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? GROUP BY perkiraan");
    bare::Statement rentang(h, "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? AND "
                               "tanggal >= ? GROUP BY perkiraan");
    bare::Statement hitung(h, "SELECT COUNT(*) FROM temp_report WHERE user_id = ?");
    bare::Statement hapus(h, "DELETE FROM temp_report WHERE user_id = ?");
    bare::Statement tulis(h, "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5) VALUES (?, ?, ?, ?, ?, ?)");
    bare::Statement baca(h, "SELECT T1, T2, T3, T4, T5 FROM temp_report WHERE user_id = ? ORDER BY id");
    // The letterhead's name and the two signatures in one read.
    bare::Statement kepala(h, "SELECT (SELECT nama FROM perusahaan ORDER BY id LIMIT 1), "
                              "(SELECT nama FROM pengurus WHERE Jabatan = 'Jurubuku' ORDER BY id LIMIT 1), "
                              "(SELECT nama FROM pengurus WHERE Jabatan = 'Manager' ORDER BY id LIMIT 1)");

    // The build reads long before it writes. Taking the write lock now avoids having to upgrade a
    // read transaction later, which can fail if another connection has written meanwhile.
    db.exec("BEGIN IMMEDIATE");
    std::vector<std::unordered_map<std::string, std::pair<long long, long long>>> jumlah(periode.size());
    for (size_t p = 0; p < periode.size(); ++p) {
        bare::Statement& q = periode[p].first.empty() ? sampai : rentang;
        q.text(1, periode[p].second.c_str());
        if (!periode[p].first.empty()) q.text(2, periode[p].first.c_str());
        while (q.row()) {
            // Sums become whole hundredths here, 1003.25 giving 100325, so all later adding and
            // subtracting is exact.
            auto& [d, k] = jumlah[p][q.string(0)];
            d += std::llround(q.number(1) * 100);
            k += std::llround(q.number(2) * 100);
        }
        // A comparison runs `rentang` twice; it must be reset before new bounds can be bound.
        q.reset();
    }
    std::array<std::vector<Akun>, 6> bagian;
    while (bagan.row()) {
        if (bagan.string(3) != "r" || bagan.string(2) != "D") continue;
        const std::string k2 = bagan.string(4);
        for (int i = 0; i < 6; ++i)
            if (k2 == kKode2[i]) {
                // Income sections (0 and 3) count credits less debits, the others debits less
                // credits, so a usual balance comes out positive. Debits of 200.25 and credits of
                // 1000.25 give 80000 in section 0. An account without lines in a period keeps 0.
                Akun a{bagan.string(0), bagan.string(1), i};
                for (size_t p = 0; p < periode.size(); ++p)
                    if (auto it = jumlah[p].find(a.kode); it != jumlah[p].end())
                        a.nilai[p] = (i == 0 || i == 3) ? it->second.second - it->second.first
                                                        : it->second.first - it->second.second;
                bagian[size_t(i)].push_back(std::move(a));
            }
    }
    bagan.reset();
    std::array<std::string, 6> sak;
    std::array<std::array<long long, 2>, 6> total{};
    for (int i = 0; i < 6; ++i) {
        // An empty section needs no caption and its totals stay 0; one with accounts must have a
        // psak row, or the build throws.
        if (bagian[size_t(i)].empty()) continue;
        psak.text(1, kPsak[i]);
        if (!psak.row()) throw std::runtime_error("psak");
        sak[size_t(i)] = psak.string(0);
        psak.reset();
        for (const Akun& a : bagian[size_t(i)])
            for (size_t p = 0; p < 2; ++p) total[size_t(i)][p] += a.nilai[p];
    }
    hitung.text(1, "01").row();
    benchmark::DoNotOptimize(hitung.integer(0));
    hitung.reset();
    // Removes the user's earlier rows, so the read back below finds this build alone.
    hapus.text(1, "01").run();
    const bool dua = periode.size() == 2;
    // std::to_string writes six decimals: 80000 becomes "800.000000", which std::stod turns back
    // into 800 below.
    const auto angka = [](long long sen) { return std::to_string(double(sen) / 100); };
    const auto baris = [&](const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4,
                           const std::string& t5) {
        tulis.text(1, "01").text(2, t1.c_str()).text(3, t2.c_str()).text(4, t3.c_str()).text(5, t4.c_str());
        tulis.text(6, t5.c_str()).run();
    };
    // Writes a blank row, then the result, with the second period in T4 and the first in T5.
    const auto ringkas = [&](const std::string& teks, const std::array<long long, 2>& v) {
        baris("", "", "", "", "");
        baris("", "", teks, dua ? angka(v[1]) : "", angka(v[0]));
    };
    std::array<long long, 2> bruto{}, sebelum{}, shu{};
    for (size_t p = 0; p < 2; ++p) {
        // Section totals of 1000, 400, 300, 50, 20 and 30 give 300 gross, 330 before tax and 300
        // after it.
        bruto[p] = total[0][p] - total[1][p] - total[2][p];
        sebelum[p] = bruto[p] + total[3][p] - total[4][p];
        shu[p] = sebelum[p] - total[5][p];
    }
    // Rows are read back by id, so the order of these inserts is the order of the statement. The
    // three results stand outside the section check and are written even when their section is
    // empty.
    for (int i = 0; i < 6; ++i) {
        if (!bagian[size_t(i)].empty()) {
            baris(sak[size_t(i)], "", "", "", "");
            for (const Akun& a : bagian[size_t(i)])
                baris("", a.kode, a.nama, dua ? angka(a.nilai[1]) : angka(a.nilai[0]), dua ? angka(a.nilai[0]) : "");
            // Totals put a single period in T5, whereas the account rows above put it in T4; with
            // two periods both use T4 for the second and T5 for the first.
            baris("", "", "      TOTAL " + sak[size_t(i)], dua ? angka(total[size_t(i)][1]) : "", angka(total[size_t(i)][0]));
        }
        if (i == 2) ringkas("      SISA HASIL USAHA BRUTO", bruto);
        if (i == 4) ringkas("      SHU SEBELUM PAJAK", sebelum);
        if (i == 5) ringkas("      SISA HASIL USAHA", shu);
    }
    hitung.text(1, "01").row();
    hitung.reset();
    // The rows handed to the layout as it gets them: the texts as Qt
    // strings, the amounts as numbers.
    struct Keluar {
        QString t1, t2, t3;
        double t4, t5;
    };
    const auto q = [](const std::string& t) { return QString::fromStdString(t); };
    std::vector<Keluar> out;
    baca.text(1, "01");
    while (baca.row()) {
        // Captions, blank rows and unused columns hold empty texts, on which std::stod would
        // throw; they become 0.
        const std::string t4 = baca.string(3), t5 = baca.string(4);
        out.push_back({q(baca.string(0)), q(baca.string(1)), q(baca.string(2)), t4.empty() ? 0 : std::stod(t4),
                       t5.empty() ? 0 : std::stod(t5)});
    }
    baca.reset();
    kepala.row();
    benchmark::DoNotOptimize(kepala.string(0));
    kepala.reset();
    db.exec("COMMIT");
    benchmark::DoNotOptimize(out.data());
    return out.size();
}

void floor(benchmark::State& state, const std::vector<std::pair<std::string, std::string>>& periode) {
    bare::Database db(g_db);
    size_t rows = 0;
    for (auto _ : state) rows = floor_build(db, periode);
    state.counters["rows"] = double(rows);
}

void MonthlyBareC(benchmark::State& state) { floor(state, {{"2024-06-01", "2024-07-01"}}); }
BENCHMARK(MonthlyBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

// The empty start makes floor_build choose the sum with no lower bound.
void UpToADayBareC(benchmark::State& state) { floor(state, {{"", "2024-07-01"}}); }
BENCHMARK(UpToADayBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void ComparativeBareC(benchmark::State& state) {
    floor(state, {{"2023-06-01", "2023-07-01"}, {"2024-06-01", "2024-07-01"}});
}
BENCHMARK(ComparativeBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { buat(g_db = dir.filePath("hasil_usaha.db")); },
        {{"Monthly", "MonthlyBareC"}, {"UpToADay", "UpToADayBareC"}, {"Comparative", "ComparativeBareC"}});
}
