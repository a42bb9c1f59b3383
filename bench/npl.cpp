// Collectibility over 100,000 active loans (and 10,000 inactive or repaid that
// stay as they are): "Update" classes every loan by its arrears, writes each
// class, the five summary rows and the run date in one transaction. Beside it,
// its floor: the same read, the same arithmetic and the same writes through the
// bare C API. And the window `npl` opened over that database.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "run_floor.h"
#include "loans/npl.h"
#include "loans/npl_form.h"

#include <QDate>
#include <QFile>
#include <array>
#include <cstdio>
#include <optional>
#include <benchmark/benchmark.h>

namespace {

// Measures one classing run twice over equal data, and the opening of its window. The setup in
// main builds a template database at g_contoh. NplUpdate runs the program's own update and
// NplUpdateBareC the hand-written kelas_bare, both through bare::ulang_run with the same two paths
// and with jejak to read back the result. NplWindowOpen prepares the working file itself and
// classes it once before timing. The setup must also set the clock to kHari, because kelas_bare
// has that date built in.
constexpr int kAktif = 100000;
// Loans numbered from kAktif up. Even ones get status2 't'; odd ones stay 'a' with totalbunga
// equal to pinjaman, so nothing is left to pay.
constexpr int kLain = 10000;
// kelas_bare repeats this date as the text '2025-06-15' and as the year 2025 and month 6 in its
// arithmetic, so change them all together.
const QDate kHari(2025, 6, 15);
QString g_contoh, g_kerja;

// Registered over the last four years, monthly but every fifth weekly, with
// instalment numbers that put them in every class; no class text yet.
void database_contoh(const QString& path) {
    // Lets go of the program's connection before the bare one opens the same file.
    bare::database_baru(path, false).reset();
    bare::Database db(path);
    db.exec("BEGIN IMMEDIATE");
    bare::Statement loan(db.handle(), "INSERT INTO pelanggan (kode, nama, tgl_registrasi, periode, ke, pinjaman, "
                                      "totalbunga, batas_kredit, status2, status3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '')");
    char kode[16], nama[32], tanggal[16];
    for (int i = 0; i < kAktif + kLain; ++i) {
        std::snprintf(kode, sizeof kode, "P%06d", i);
        std::snprintf(nama, sizeof nama, "Peminjam %d", i);
        // The latest date is 1,459 days on, 2025-05-30, so no loan is registered after kHari and
        // no elapsed count is negative.
        const QDate reg = QDate(2021, 6, 1).addDays(i % 1460);
        std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-%02d", reg.year(), reg.month(), reg.day());
        const bool lain = i >= kAktif;
        const double pinjaman = 1000000 + (i % 997) * 1000.5;
        loan.text(1, kode).text(2, nama).text(3, tanggal).text(4, i % 5 == 0 ? "m" : "b").real(5, i % 40);
        loan.real(6, pinjaman).real(7, lain && i % 2 ? pinjaman : 50000.25).real(8, pinjaman);
        loan.text(9, lain && i % 2 == 0 ? "t" : "a").run();
    }
    // Every new database brings these settings; the bench sets its own.
    db.exec("DELETE FROM tambahan2 WHERE kode IN ('Lancar', 'perhatian', 'Kurang', 'Ragu', 'pLancar', 'pperhatian', "
            "'pKurang', 'pRagu', 'pMacet')");
    // The first four are the upper bounds handed to kelas, the last five the percentage applied to
    // the balance of each class.
    db.exec("INSERT INTO tambahan2 (kode, Nilai) VALUES ('Lancar', 0), ('perhatian', 3), ('Kurang', 6), ('Ragu', 12), "
            "('pLancar', 0.5), ('pperhatian', 0.5), ('pKurang', 10), ('pRagu', 20), ('pMacet', 100)");
    db.exec("COMMIT");
}

// The classes and the summary a run left: the run and its floor must leave the same.
QString jejak() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    QString s;
    // The fixed order makes the text comparable between two runs, whatever order the rows were
    // written in.
    auto q = conn->query("SELECT status3, count(*) FROM pelanggan GROUP BY status3 ORDER BY status3");
    while (q.next()) s += q.value(0).toString() + "=" + q.value(1).toString() + " ";
    auto k = conn->query("SELECT status, jumlah, persen, PEMINJAM, jumlahp FROM kolektibilitas ORDER BY id");
    while (k.next())
        s += QStringLiteral("%1:%2/%3/%4/%5 ")
                 .arg(k.value(0).toString())
                 .arg(k.value(1).toDouble(), 0, 'g', 12)
                 .arg(k.value(2).toDouble(), 0, 'g', 12)
                 .arg(k.value(3).toDouble())
                 .arg(k.value(4).toDouble(), 0, 'f', 2);
    return s + conn->scalar("SELECT tanggal FROM posting WHERE kode = 'npl'").toString();
}

// The lambda answers with an empty text on success and a message on failure. The expected count is
// kAktif because the inactive and repaid loans must stay out.
void NplUpdate(benchmark::State& state) {
    bare::ulang_run(
        state, {g_contoh, g_kerja}, bare::buka_program,
        [&](db::Connection& conn) -> std::string {
            const loans::RingkasanNpl r = loans::update_kolektibilitas(conn);
            return r.total_peminjam != kAktif ? "not every loan was classed" : "";
        },
        jejak, "loans/s", kAktif);
}
BENCHMARK(NplUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

// Bounds are inclusive and must ascend, as the first match wins. With 0, 3, 6, 12: arrears of 0 or
// less give class 0, 3 gives 1, 4 gives 2, 12 gives 3 and 13 gives 4.
int kelas(double x, const std::array<double, 4>& b) {
    if (x <= b[0]) return 0;
    if (x <= b[1]) return 1;
    if (x <= b[2]) return 2;
    if (x <= b[3]) return 3;
    return 4;
}

// Reads the settings, then all open loans into memory, and only then writes, so no update touches
// pelanggan while the query is still walking it. Everything happens in one transaction.
std::string kelas_bare(bare::Database& db) {
    // These arrays share the class number as index but serve different columns: kTeks goes into
    // pelanggan.status3, kStatus finds the row in kolektibilitas, kBatas and kPersen are keys in
    // tambahan2.
    static const char* const kTeks[5] = {"01.Lancar", "02.Dalam Perhatian", "02.Kurang Lancar", "03.Diragukan",
                                         "04.Macet"};
    static const char* const kStatus[5] = {"Lancar", "Dalam Perhatian", "Kurang Lancar", "Diragukan", "Macet"};
    static const char* const kBatas[4] = {"Lancar", "perhatian", "Kurang", "Ragu"};
    static const char* const kPersen[5] = {"pLancar", "pperhatian", "pKurang", "pRagu", "pMacet"};
    const long long hari = kHari.toJulianDay();
    sqlite3* h = db.handle();
    db.exec("BEGIN IMMEDIATE");
    // Set back to 'y' just before the commit, so the 'n' is not committed on its own.
    db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    db.exec("UPDATE posting SET tanggal = '2025-06-15' WHERE kode = 'npl'");
    std::array<double, 4> batas{};
    std::array<double, 5> persen{};
    {
        bare::Statement n(h, "SELECT Nilai FROM tambahan2 WHERE kode = ?");
        for (int i = 0; i < 4; ++i) {
            n.text(1, kBatas[i]);
            batas[size_t(i)] = n.row() ? n.number(0) : 0;
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            n.reset();
        }
        for (int i = 0; i < 5; ++i) {
            n.text(1, kPersen[i]);
            persen[size_t(i)] = n.row() ? n.number(0) : 0;
            n.reset();
        }
    }
    // pokok is the open balance in hundredths, so the sums are exact integers; berubah marks a
    // loan whose stored class text differs from the new one.
    struct Pinjaman {
        long long id;
        long long pokok;
        int kelas;
        bool berubah;
    };
    std::vector<Pinjaman> daftar;
    {
        // A repaid loan drops out here: its two amounts were bound from the same double, so their
        // difference is exactly zero.
        bare::Statement q(h, "SELECT id, periode, tgl_registrasi, ke, pinjaman, totalbunga, status3 FROM pelanggan "
                             "WHERE status2 = 'a' AND (pinjaman - totalbunga) > 0 ORDER BY kode");
        while (q.row()) {
            int y = 0, m = 0, d = 0;
            std::sscanf(q.string(2).c_str(), "%d-%d-%d", &y, &m, &d);
            // Instalments due so far. Monthly loans count calendar months and ignore the day:
            // 2024-11-30 gives 12 * 1 + (6 - 11) = 7. Weekly ones count whole weeks by integer
            // division: 2025-05-30 is 16 days back, giving 2.
            const double n = q.string(1) == "b" ? 12.0 * (2025 - y) + (6 - m)
                                               : double((hari - QDate(y, m, d).toJulianDay()) / 7);
            // With 7 instalments due and ke at 5, the arrears are 7 - 5 + 1 = 3, which is class 1
            // under the bench's bounds.
            const int k = kelas(n - q.number(3) + 1, batas);
            daftar.push_back({q.integer(0), std::llround((q.number(4) - q.number(5)) * 100), k,
                              q.string(6) != kTeks[k]});
        }
    }
    bare::Statement ubah(h, "UPDATE pelanggan SET status3 = ? WHERE id = ?");
    std::array<long long, 5> pokok{};
    std::array<int, 5> jumlah{};
    for (const Pinjaman& p : daftar) {
        pokok[size_t(p.kelas)] += p.pokok;
        ++jumlah[size_t(p.kelas)];
        // Rows that already hold the right text are not written. The template's status3 is empty,
        // so there every open loan differs.
        if (p.berubah) {
            ubah.text(1, kTeks[p.kelas]).real(2, double(p.id)).run();
        }
    }
    // Divisor for the shares below; the open balances in the template keep it above zero.
    long long semua = 0;
    for (long long v : pokok) semua += v;
    bare::Statement ringkas(h, "UPDATE kolektibilitas SET jumlah = ?, persen = ?, PEMINJAM = ?, jumlahp = ? "
                               "WHERE status = ?");
    for (int i = 0; i < 5; ++i) {
        const double rp = double(pokok[size_t(i)]) / 100;
        ringkas.real(1, rp / 1000000).real(2, double(pokok[size_t(i)]) / double(semua) * 100);
        // Multiplying by the percentage and rounding before dividing by 100 leaves two decimals:
        // 949,999.75 at 0.5 gives 474,999.875, rounded to 475,000, stored as 4,750.00.
        ringkas.real(3, jumlah[size_t(i)]).real(4, std::llround(rp * persen[size_t(i)]) / 100.0);
        ringkas.text(5, kStatus[i]).run();
    }
    db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    db.exec("COMMIT");
    return {};
}

void NplUpdateBareC(benchmark::State& state) {
    bare::ulang_run(state, {g_contoh, g_kerja}, bare::buka_bare, kelas_bare, jejak, "loans/s", kAktif);
}
BENCHMARK(NplUpdateBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window as the menu opens it: bounds, percentages, the stored summary and
// the two charts.
void NplWindowOpen(benchmark::State& state) {
    bare::salin_file(g_contoh, g_kerja);
    // The window's constructor is given no connection, so the shared one must be in place first,
    // and the summary filled by the update that follows.
    core::set_db(db::open(g_kerja, core::password_database(), db::OpenMode::Existing));
    loans::update_kolektibilitas(core::db());
    for (auto _ : state) {
        auto* f = new loans::npl;
        benchmark::DoNotOptimize(f);
        // Only construction is timed; destroying the window is left out.
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    core::set_db(nullptr);
}
BENCHMARK(NplWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(
        argc, argv,
        [](const QDir& dir) {
            g_contoh = dir.filePath("contoh.db");
            g_kerja = dir.filePath("kerja.db");
            core::sesi().user_id = "01";
            // update_kolektibilitas is given no date, so the clock is fixed to the day that
            // kelas_bare uses.
            core::set_jam(QDateTime(kHari, QTime(9, 0)));
            database_contoh(g_contoh);
        },
        {{"NplUpdate", "NplUpdateBareC"}});
}
