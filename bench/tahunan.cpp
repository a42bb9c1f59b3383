// The annual statements over 1,000,000 journal lines of five years on a
// 500-account chart of the nine groups, every account with a cash-flow
// class: the changes in equity and in financial position of one year, and
// the cash flow of two years side by side; each beside its floor doing the
// same reads and writes through the bare C API.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/connection.h"
#include "db/open.h"
#include "arus_kas_floor.h"
#include "floor.h"
#include "lajur_floor.h"
#include "ledger/report/registry.h"
#include "reports/arus_kas.h"
#include "reports/mutasi_tahunan.h"

#include <benchmark/benchmark.h>
#include <QDate>
#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

// Builds one journal file, then times three yearly reports on it, each beside a floor that
// computes from the same tables. The two statement floors share one template: sums per account are
// loaded into a vector in account order, netted into a parallel vector, and the chosen rows are
// then sorted and copied out. The cash flow floor adds the accounts up by class instead, and
// writes its lines to the database and reads them back within a transaction. Group and class
// tables defined here drive both the seeding and the floor, so their order matters.
QString g_db;

constexpr int kAkun = 500;
constexpr int kBaris = 1000000;
// The position decides more than the name: the first three groups are seeded as balance sheet
// accounts, and the remainder by nine also gives the code prefix, so MODAL at index 2 gets codes
// starting with "03".
const char* const kGrup[] = {"AKTIVA", "HUTANG", "MODAL", "PENDAPATAN", "HPP",
                             "BIAYA", "PENDAPATAN LAIN", "BIAYA LAIN", "PAJAK"};
// The cash flow floor uses the index in this table as its class number, with 0 for the cash
// accounts. Reordering it would send amounts to the wrong lines.
const char* const kKelas[] = {"s", "o01", "o02", "o03", "o04", "o05", "o06", "o07",
                              "o08", "i01", "i02", "d01", "d02", "d03"};

// The prefix follows the group and the suffix keeps the code unique: 0 gives 01.1000 and 10 gives
// 02.1010.
std::string kode_akun(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "%02d.%04d", 1 + i % 9, 1000 + i);
    return k;
}

void buat(const QString& path) {
    auto conn = bare::database_baru(path, false);
    bare::Database db(path);
    bare::Statement akun(db.handle(), "INSERT INTO coa (perkiraan, deskripsi, grup, kode, kode2, sak, tingkat, arus, "
                                      "debet1, kredit1) VALUES (?, 'akun', ?, ?, ?, ?, 'D', ?, 0, 0)");
    db.exec("BEGIN");
    // Clears any chart rows and 'rl' link already in the new file, so that the accounts and the
    // link are exactly those added below.
    db.exec("DELETE FROM coa");
    db.exec("DELETE FROM penghubung WHERE kode = 'rl'");
    for (int i = 0; i < kAkun; ++i) {
        const std::string k = kode_akun(i);
        const bool neraca = i % 9 < 3;
        // Nine groups and fourteen classes share no factor, so the two cycles drift apart and
        // every group meets every class within 126 accounts.
        akun.text(1, k.c_str()).text(2, kGrup[i % 9]).text(3, neraca ? "n" : "r").text(4, neraca ? "1" : "a")
            .text(5, kGrup[i % 9]).text(6, kKelas[i % 14]).run();
    }
    // Account 2 is 03.1002, an equity account, as the floor's "03" filter needs for the 'rl' row
    // to show in the equity statement.
    const std::string rl = kode_akun(2);
    bare::Statement link(db.handle(), "INSERT INTO penghubung (kode, perkiraan) VALUES ('rl', ?)");
    link.text(1, rl.c_str()).run();
    bare::Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                       "VALUES (?, ?, ?, 'x', ?, ?, 0)");
    // Each number makes two lines, a debit and a credit of the same amount, so the journal
    // balances and half the line count is enough.
    for (int j = 0; j < kBaris / 2; ++j) {
        const std::string nomor = "GL" + std::to_string(j);
        // The day stays within 28 and so exists in every month. Entry 67 gives year 2020 + 2,
        // month 1 + 13 % 12 = 2 and day 1 + 1, which is 2022-02-02.
        const std::string tgl = QDate(2020 + j % 5, 1 + (j / 5) % 12, 1 + (j / 60) % 28).toString(Qt::ISODate).toStdString();
        const int a = (j * 7) % kAkun;
        int b = (j * 13 + 1) % kAkun;
        if (b == a) b = (b + 1) % kAkun;
        const std::string d = kode_akun(a), k = kode_akun(b);
        // A quarter is exact in binary, so the sums of these amounts carry no rounding error into
        // the cents.
        const double x = 1000 + j % 997 + 0.25;
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, d.c_str()).real(4, x).real(5, 0).run();
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, k.c_str()).real(4, 0).real(5, x).run();
    }
    db.exec("COMMIT");
    // Gives the query planner statistics of the filled tables, gathered after the last insert.
    db.exec("ANALYZE");
}

// The floor has the same year written as fixed bounds, 2023-01-01 and 2024-01-01; change both
// together or the pair no longer compares.
const ledger::report::Parameter kTahun{{"bulan", " 6"}, {"tahun", "2023"}};

template <const char* Nama>
void Statement(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    // Fixes the program's clock at a moment after the last journal year, so the run does not
    // depend on today's date.
    core::set_jam(QDateTime(QDate(2025, 6, 20), QTime(9, 0)));
    // Calls the registered data function directly, so rows are produced but no pages are laid out.
    const auto& e = ledger::report::laporan_terdaftar(QString::fromLatin1(Nama));
    int rows = 0;
    for (auto _ : state) rows = e.data(*conn, kTahun).baris();
    state.counters["rows"] = rows;
}
// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kModal[] = "PerubahanModal";
constexpr char kPosisi[] = "MutasiTahunan";
void EquityChangesYear(benchmark::State& s) { Statement<kModal>(s); }
void PositionChangesYear(benchmark::State& s) { Statement<kPosisi>(s); }
BENCHMARK(EquityChangesYear)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PositionChangesYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// Up to the first page shown: the rows, the captions and the pages laid out.
void PositionChangesFirstPage(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::set_jam(QDateTime(QDate(2025, 6, 20), QTime(9, 0)));
    int halaman = 0;
    for (auto _ : state) halaman = ledger::report::buat_laporan("MutasiTahunan", *conn, kTahun).jumlah_halaman();
    state.counters["pages"] = halaman;
}
BENCHMARK(PositionChangesFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the floor of the two statements: the chart, the 'rl' link, the sums
// to the year's end and of the year in two grouped queries, netting, on the
// equity statement the surplus of all years and of the year added to the
// 'rl' account's own lines (the position statement lists its own lines when
// it has any), the openings in the normal sense, the rows chosen, ordered and
// handed on.

template <bool Modal>
void StatementBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::Statement akun(db.handle(), "SELECT perkiraan, grup, kode, kode2, sak, deskripsi FROM coa WHERE tingkat = 'D' "
                                      "ORDER BY perkiraan");
    bare::Statement rl_q(db.handle(), "SELECT perkiraan FROM penghubung WHERE kode = 'rl'");
    // The bound is exclusive, so the whole of a year is taken in by passing 1 January of the next
    // one.
    bare::Statement sampai(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? "
                                        "GROUP BY perkiraan");
    bare::Statement rentang(db.handle(), "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? "
                                         "AND tanggal >= ? GROUP BY perkiraan");
    // All four sums are in cents: d and k run from the first journal line to the year's end, d2
    // and k2 cover the year alone.
    struct Akun {
        std::string kode, grup, jenis, kode2, sak, nama;
        long long d = 0, k = 0, d2 = 0, k2 = 0;
    };
    size_t n = 0;
    for (auto _ : state) {
        std::vector<Akun> semua;
        std::unordered_map<std::string, size_t> indeks;
        // Maps each code to its place in semua. From here on semua must keep its order and size,
        // because lajur runs parallel to it and rows points into it.
        while (akun.row()) {
            indeks.emplace(akun.string(0), semua.size());
            semua.push_back({akun.string(0), akun.string(1), akun.string(2), akun.string(3), akun.string(4), akun.string(5)});
        }
        akun.reset();
        rl_q.row();
        // Throws when the linked account is not among the detail accounts, since nothing could
        // carry the surplus then.
        const size_t rl = indeks.at(rl_q.string(0));
        rl_q.reset();
        // The member pointers let one loop fill either pair of sums. A journal account that is not
        // in the chart stops the run, so no amount is dropped silently.
        const auto jumlah = [&](bare::Statement& q, long long Akun::*d, long long Akun::*k) {
            while (q.row()) {
                const auto it = indeks.find(q.string(0));
                if (it == indeks.end()) throw std::runtime_error("no detail account");
                semua[it->second].*d += std::llround(q.number(1) * 100);
                semua[it->second].*k += std::llround(q.number(2) * 100);
            }
            q.reset();
        };
        sampai.text(1, "2024-01-01");
        jumlah(sampai, &Akun::d, &Akun::k);
        rentang.text(1, "2024-01-01").text(2, "2023-01-01");
        jumlah(rentang, &Akun::d2, &Akun::k2);
        // Both results are built with the sign of a credit, because they are added to the credit
        // side below. The position statement leaves h at zero.
        long long h = 0, hm = 0;
        for (const Akun& a : semua) {
            if (Modal) h -= bare::sisi_hasil(a.grup) * (a.d - a.k);
            hm -= bare::sisi_hasil(a.grup) * (a.d2 - a.k2);
        }
        std::vector<bare::BarisLajur> lajur(semua.size());
        for (size_t i = 0; i < semua.size(); ++i) {
            const Akun& a = semua[i];
            bare::BarisLajur& b = lajur[i];
            // Nets the total onto one side: debit 500 and credit 200 give 300 and 0, debit 200 and
            // credit 500 give 0 and 300. The year's own movements stay gross.
            b.d = a.d > a.k ? a.d - a.k : 0;
            b.k = a.d > a.k ? 0 : a.k - a.d;
            b.d2 = a.d2;
            b.k2 = a.k2;
            // Has to come before buka, which works out the openings from the figures in the row;
            // added later, the surplus would be missing from them.
            if (Modal && i == rl) {
                b.k += h;
                b.k2 += hm;
            }
            b.buka(a.grup);
        }
        // The 'rl' account takes over the kode2 of the first other account in its group that is
        // not 'd', so the sort below places it among them.
        if (!Modal)
            for (const Akun& a : semua)
                if (&a != &semua[rl] && a.grup == semua[rl].grup && a.kode2 != "d") {
                    semua[rl].kode2 = a.kode2;
                    break;
                }
        // Looks at both sides, not at the net, so an account whose debits and credits cancel out
        // still counts as having lines.
        const bool rl_berbaris = semua[rl].d != 0 || semua[rl].k != 0;
        std::vector<const Akun*> rows;
        for (size_t i = 0; i < semua.size(); ++i)
            if (Modal ? semua[i].kode.rfind("03", 0) == 0 : i != rl || rl_berbaris) rows.push_back(&semua[i]);
        // The sort must be stable: the accounts were read in code order, and that order has to
        // survive within each kode2.
        std::stable_sort(rows.begin(), rows.end(), [](const Akun* a, const Akun* b) { return a->kode2 < b->kode2; });
        // Numbers each group by the place of its first row. Emplace leaves a known key as it is,
        // so keys X, Y, X get 0, 1, 0, and the stable sort then brings the two X rows together
        // without ordering groups by name.
        std::unordered_map<std::string, size_t> pertama;
        std::vector<std::pair<size_t, const Akun*>> g;
        for (const Akun* a : rows) {
            const std::string kunci = Modal ? a->grup + '\0' + a->sak : a->kode2 + '\0' + a->grup + '\0' + a->sak;
            g.emplace_back(pertama.emplace(kunci, g.size()).first->second, a);
        }
        std::stable_sort(g.begin(), g.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        struct Keluar {
            std::string kode2, grup, sak, kode, nama;
            std::array<double, 6> uang;
        };
        std::vector<Keluar> out;
        out.reserve(g.size());
        for (const auto& [urut, a] : g) {
            // The distance from the start of semua gives back the account's index, which is also
            // its index in lajur.
            const bare::BarisLajur& b = lajur[size_t(a - semua.data())];
            // The amounts go out as opening, movement and closing, each as debit then credit,
            // turned from cents back into units.
            out.push_back({a->kode2, a->grup, a->sak, a->kode, a->nama,
                           {double(b.d3) / 100, double(b.k3) / 100, double(b.d2) / 100, double(b.k2) / 100,
                            double(b.d) / 100, double(b.k) / 100}});
        }
        benchmark::DoNotOptimize(out.data());
        n = out.size();
    }
    state.counters["rows"] = double(n);
}
void EquityChangesYearBareC(benchmark::State& s) { StatementBareC<true>(s); }
void PositionChangesYearBareC(benchmark::State& s) { StatementBareC<false>(s); }
BENCHMARK(EquityChangesYearBareC)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PositionChangesYearBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the cash flow of two years

const ledger::report::Parameter kDuaTahun{{"dari", "2022-05-01"}, {"sampai", "2023-09-30"}};

void CashFlowTwoYears(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    int halaman = 0;
    for (auto _ : state) {
        db::Transaction tx(*conn);
        auto lap = reports::laporan_arus_kas_tahunan(*conn, kDuaTahun);
        halaman = lap->jumlah_halaman();
        tx.commit();
    }
    state.counters["pages"] = halaman;
}
BENCHMARK(CashFlowTwoYears)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the classed accounts by number; per year the year's sums and
// the sums before it per account (four grouped queries), the classes added
// up in account order in cents; the user's rows replaced by the 31 lines of
// both years and read back; the cooperative's name and the two signatures;
// one transaction.
void CashFlowTwoYearsBareC(benchmark::State& state) {
    bare::Database db(g_db);
    bare::SqlArusKas sql(db.handle());
    // The names bind to the members by position, so they must follow the order in which SqlArusKas
    // declares them.
    auto& [akun, rentang, sebelum, hapus, tulis, baca, nama, pengurus] = sql;
    size_t rows = 0;
    for (auto _ : state) {
        // Takes the write lock before the first read, so the sums and the lines written from them
        // belong to one state of the database.
        db.exec("BEGIN IMMEDIATE");
        std::vector<int> kelas;
        std::unordered_map<std::string, size_t> indeks;
        while (akun.row()) {
            const std::string arus = akun.string(1);
            // An account whose class is not in the table stays out of the index, and its sums are
            // passed over by the lookups below.
            for (int i = 0; i < 14; ++i)
                if (arus == kKelas[i]) {
                    indeks.emplace(akun.string(0), kelas.size());
                    kelas.push_back(i);
                }
        }
        akun.reset();
        // Per year: the 19 detail lines, in cents, and the opening.
        std::array<std::array<long long, 19>, 2> l{};
        std::array<long long, 2> awal{};
        // Each pair is the exclusive end and then the start. Index 0 is 2022 and index 1 is 2023,
        // which is why the later year is read from l[1].
        const char* const batas[2][2] = {{"2023-01-01", "2022-01-01"}, {"2024-01-01", "2023-01-01"}};
        for (int y = 0; y < 2; ++y) {
            // Per account: debit and credit within the year, then debit and credit before it.
            // Accounts without lines keep their zeros.
            std::vector<std::array<double, 4>> s(kelas.size(), std::array<double, 4>{});
            sql.bind_rentang(batas[y][1], batas[y][0]);
            while (rentang.row())
                if (auto it = indeks.find(rentang.string(0)); it != indeks.end())
                    s[it->second][0] = rentang.number(1), s[it->second][1] = rentang.number(2);
            rentang.reset();
            sebelum.text(1, batas[y][1]);
            while (sebelum.row())
                if (auto it = indeks.find(sebelum.string(0)); it != indeks.end())
                    s[it->second][2] = sebelum.number(1), s[it->second][3] = sebelum.number(2);
            sebelum.reset();
            std::array<double, 14> bersih{}, masuk{}, keluar{};
            double kas = 0;
            for (size_t i = 0; i < kelas.size(); ++i) {
                const int c = kelas[i];
                const double d = s[i][0], k = s[i][1];
                // The opening cash comes from the sums before the year, debit less credit, over
                // the cash accounts alone.
                if (c == 0) kas += s[i][2] - s[i][3];
                else if (c == 1 || c == 3) bersih[size_t(c)] += k - d;
                else if (c == 4 || c == 6 || c == 7 || c == 8 || c == 13) bersih[size_t(c)] += d - k;
                else masuk[size_t(c)] += k, keluar[size_t(c)] += d;
            }
            // Money going out is negative. With debit 900 and credit 200, class 4 nets to 700 and
            // its line shows -700. The order here is the order of the 19 detail lines.
            const double v[] = {bersih[1], -keluar[2], masuk[2], bersih[3], -bersih[4], masuk[5], -keluar[5],
                                -bersih[6], -bersih[7], -bersih[8], -keluar[9], masuk[9], -keluar[10], masuk[10],
                                masuk[11], masuk[12], -keluar[11], -keluar[12], -bersih[13]};
            // Rounds to cents once per line, after all accounts of the class have been added.
            for (int i = 0; i < 19; ++i) l[size_t(y)][size_t(i)] = std::llround(v[i] * 100);
            awal[size_t(y)] = std::llround(kas * 100);
        }
        // Without this delete every pass would add another 31 rows for the user, and the read-back
        // would grow.
        hapus.text(1, "01").run();
        for (int r = 0; r < 31; ++r) {
            const std::string t1 = "    Penerimaan Simpanan Anggota dan Pihak Lain";
            const std::string t2 = std::to_string(double(l[1][size_t(r % 19)] + awal[1]) / 100);
            const std::string t3 = std::to_string(double(l[0][size_t(r % 19)] + awal[0]) / 100);
            tulis.text(1, "01").text(2, t1.c_str()).text(3, t2.c_str()).text(4, t3.c_str()).run();
        }
        struct Baris {
            std::string t1;
            double t2, t3;
        };
        std::vector<Baris> out;
        baca.text(1, "01");
        while (baca.row()) out.push_back({baca.string(0), std::stod(baca.string(1)), std::stod(baca.string(2))});
        baca.reset();
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
        sql.kepala();
        db.exec("COMMIT");
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(CashFlowTwoYearsBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The path is assigned inside the set-up function, so g_db must not be read before that has
    // run.
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { buat(g_db = dir.filePath("tahunan.db")); },
        {{"EquityChangesYear", "EquityChangesYearBareC"},
         {"PositionChangesYear", "PositionChangesYearBareC"},
         {"CashFlowTwoYears", "CashFlowTwoYearsBareC"}});
}
