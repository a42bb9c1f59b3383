// The borrower list's balance print on 100,000 loans (a fifth of them
// inactive) with 2,000,000 card lines: the rows of the category "Semua" as at
// a day, computed and written to the user's scratch rows, beside the same
// grouped read and writes through the bare C API; and `rPelanggan2` laid out
// over 50,000 and 100,000 rows, beside formatting the same cells alone, to
// show that the layout grows linearly.
#include "floor.h"
#include "core/format.h"
#include "core/session.h"
#include "loans/kategori.h"
#include "loans/laporan_pinjaman.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

// The balance benchmarks work out their expected row count from this number: siapkan repays one
// loan in ten by kTanggal, so 100,000 - 10,000 = 90,000 loans must still owe. Changing how siapkan
// picks the repaid loans means changing those checks as well.
constexpr int kPinjaman = 100000;
constexpr int kBarisKartu = 20;  // card lines per loan: 2,000,000 in all
// The two floor benchmarks bind this same day as the text "2025-06-30", so the two must be changed
// together.
const QDate kTanggal(2025, 6, 30);
QString g_path;
// Principal and interest are summed separately for debit and credit lines, and the caller
// subtracts: pd - pk is the principal still owed, bd - bk the interest. The LEFT JOIN keeps a loan
// with no line up to the day, with NULL sums. The dates compare as text, which gives calendar
// order because they are stored as year-month-day.
const char* const kSqlSaldo =
    "SELECT p.kode, p.nama, g.pd, g.pk, g.bd, g.bk FROM pelanggan p LEFT JOIN ("
    "SELECT kode_pelanggan, SUM(CASE WHEN debet <> 0 THEN pokok ELSE 0 END) AS pd, "
    "SUM(CASE WHEN kredit <> 0 THEN pokok ELSE 0 END) AS pk, "
    "SUM(CASE WHEN debet <> 0 THEN bunga ELSE 0 END) AS bd, "
    "SUM(CASE WHEN kredit <> 0 THEN bunga ELSE 0 END) AS bk "
    "FROM piutang WHERE tanggal <= ? GROUP BY kode_pelanggan) g ON g.kode_pelanggan = p.kode "
    "ORDER BY p.kode";


void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        // One transaction holds all 2,100,000 inserts; without it SQLite would commit each row on
        // its own.
        db.exec("BEGIN IMMEDIATE");
        bare::Statement loan(db.handle(), "INSERT INTO pelanggan (kode, nama, status2, perkiraan, periode) "
                                          "VALUES (?, ?, ?, 'UMUM', 'b')");
        bare::Statement line(db.handle(), "INSERT INTO piutang (kode_pelanggan, tanggal, debet, kredit, pokok, bunga, "
                                          "\"Status\") VALUES (?, ?, ?, ?, ?, ?, 'b')");
        char kode[16], nama[32], tanggal[16];
        for (int i = 0; i < kPinjaman; ++i) {
            std::snprintf(kode, sizeof kode, "P%06d", i);
            std::snprintf(nama, sizeof nama, "Peminjam %d", i);
            // Every repaid loan (i % 10 == 0) is also inactive, while those with i % 10 == 5 are
            // inactive but still owe. So 10,000 of the 90,000 expected rows are inactive loans,
            // and a filter that dropped them would fail the count.
            loan.text(1, kode).text(2, nama).text(3, i % 5 == 0 ? "t" : "a").run();
            // The disbursement, then monthly instalments; one loan in ten is
            // repaid by the day, and the last lines fall after it.
            const double pokok = 1200000 + i % 1000, bunga = 144000.5;
            line.text(1, kode).text(2, "2024-01-05").real(3, pokok + bunga).real(4, 0).real(5, pokok).real(6, bunga).run();
            for (int k = 1; k < kBarisKartu; ++k) {
                const bool lunas = i % 10 == 0 && k == kBarisKartu - 1;
                // k = 11 gives 2024-12-05 and k = 12 gives 2025-01-05. The lines for k = 18 and 19
                // fall in July and August 2025, after kTanggal, so 17 instalments count for a
                // running loan: loan 1 owes 1,200,001 - 850,000 = 350,001 principal and 144,000.5
                // - 102,000 = 42,000.5 interest.
                std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-05", 2024 + k / 12, k % 12 + 1);
                // The 18 instalments before the last have paid 900,000 principal and 108,000
                // interest, so the last pays 300,000 + i % 1000 and 36,000.5, which brings both
                // balances to exactly zero.
                const double p = lunas ? pokok - (kBarisKartu - 2) * 50000 : 50000;
                const double b = lunas ? bunga - (kBarisKartu - 2) * 6000 : 6000;
                // These are k = 17, 18 and 19, all dated 2025-06-01. On their monthly dates the
                // last two would fall after kTanggal and the loan would still show a balance.
                const bool akhir = i % 10 == 0 && k >= kBarisKartu - 3;  // a repaid loan's last lines
                line.text(1, kode).text(2, akhir ? "2025-06-01" : tanggal).real(3, 0).real(4, p + b).real(5, p).real(6, b).run();
            }
        }
        db.exec("COMMIT");
    }
    // The block above has closed the bare connection by now; the program's own connection is the
    // one the non-floor benchmarks reach through core::db().
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

void SaldoPerTanggalSemua(benchmark::State& state) {
    loans::KategoriPinjaman semua;
    semua.per_periode = 'Y';
    for (auto _ : state) {
        // The report writes scratch rows, so each pass commits them, as the floor does with its
        // own BEGIN and COMMIT.
        db::Transaction tx(core::db());
        const auto lap = loans::laporan_saldo_per_tanggal(core::db(), semua, {}, kTanggal);
        tx.commit();
        // A wrong count marks the run as an error, so a query that became quick by losing loans
        // cannot pass as a good time.
        if (lap.data().baris() != kPinjaman - kPinjaman / 10) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(SaldoPerTanggalSemua)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rows alone: every loan of "Semua" with its balances, before any is written.
void BarisSaldoSemua(benchmark::State& state) {
    loans::KategoriPinjaman semua;
    semua.per_periode = 'Y';
    // The filter is built once, outside the timed loop.
    const auto s = loans::saring_kategori(semua);
    for (auto _ : state) {
        int owing = 0;
        loans::saldo_per_tanggal(core::db(), *s, kTanggal, QStringLiteral("p.kode, p.nama"),
                                 [&](const db::Query&, const loans::SaldoPerTanggal&) { ++owing; });
        if (owing != kPinjaman - kPinjaman / 10) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(BarisSaldoSemua)->Unit(benchmark::kMillisecond)->Iterations(3);

void BarisSaldoSemuaFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement saldo(db.handle(), kSqlSaldo);
    for (auto _ : state) {
        saldo.text(1, "2025-06-30");
        int owing = 0;
        std::vector<std::string> kode;
        while (saldo.row()) {
            // Amounts are rounded to whole cents before subtracting, so the test for zero below is
            // exact and not upset by floating-point remainders.
            const long long p = std::llround(saldo.number(2) * 100) - std::llround(saldo.number(3) * 100);
            const long long b = std::llround(saldo.number(4) * 100) - std::llround(saldo.number(5) * 100);
            if (p == 0 && b == 0) continue;
            kode.push_back(saldo.string(0));
            ++owing;
        }
        // SQLite refuses to bind a statement that has been stepped and not reset, so the next pass
        // depends on this.
        saldo.reset();
        if (owing != kPinjaman - kPinjaman / 10) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(BarisSaldoSemuaFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// The grouped sums, one scratch row per loan that owes, and the rows read back.
void SaldoPerTanggalSemuaFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement saldo(db.handle(), kSqlSaldo);
    bare::Statement hapus(db.handle(), "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tulis(db.handle(), "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, n1, n2, n3, n4, n5, c1, "
                                       "c2, c3, c4, c5) VALUES ('01', ?, ?, '', '', '', ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)");
    bare::Statement baca(db.handle(), "SELECT T1, T2, n1, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY id");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // Rows left by the pass before must go first, or the read back would find 180,000 on the
        // second pass.
        hapus.run();
        saldo.text(1, "2025-06-30");
        int posisi = 0;
        while (saldo.row()) {
            // The position counts skipped loans too, so the numbers written have gaps: P000000 is
            // repaid and takes 1, and the first row written is P000001 with 2.
            ++posisi;
            const long long p = std::llround(saldo.number(2) * 100) - std::llround(saldo.number(3) * 100);
            const long long b = std::llround(saldo.number(4) * 100) - std::llround(saldo.number(5) * 100);
            if (p == 0 && b == 0) continue;
            const std::string kode = saldo.string(0), nama = saldo.string(1);
            tulis.text(1, kode.c_str()).text(2, nama.c_str()).real(3, posisi).real(4, p / 100.0).real(5, b / 100.0);
            tulis.real(6, (p + b) / 100.0).run();
        }
        saldo.reset();
        std::vector<std::string> rows;
        while (baca.row()) rows.push_back(baca.string(0));
        baca.reset();
        db.exec("COMMIT");
        if (rows.size() != size_t(kPinjaman - kPinjaman / 10)) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(SaldoPerTanggalSemuaFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

ledger::report::Data baris_laporan(int n) {
    ledger::report::Data d({"t1", "t2", "n1", "n2", "n3", "n4"});
    for (int i = 0; i < n; ++i)
        d.tambah({QString("P%1").arg(i, 6, 10, QChar('0')), QString("Peminjam %1").arg(i), i + 1, 1200000.5 + i,
                  144000.25, 1344000.75 + i});
    return d;
}

void LayoutRPelanggan2(benchmark::State& state) {
    const ledger::report::Data data = baris_laporan(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A new report is made for each pass with the clock stopped, so no pass can reuse pages
        // laid out by another; the clock covers the request for the page count.
        ledger::report::Laporan lap(loans::layout_rPelanggan2(), data);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lap.jumlah_halaman());
    }
    // Counting rows as items gives a rate per second: linear growth shows as about the same rate
    // at 50,000 and 100,000 rows.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayoutRPelanggan2)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The texts of every cell, formatted as the detail line shows them, and nothing else.
void LayoutRPelanggan2Floor(benchmark::State& state) {
    const ledger::report::Data data = baris_laporan(int(state.range(0)));
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);
    for (auto _ : state) {
        std::vector<QString> teks;
        // Six texts a row: number, code, name and three amounts. Reserving them keeps regrowth of
        // the vector out of the time.
        teks.reserve(size_t(data.baris()) * 6);
        for (int r = 0; r < data.baris(); ++r) {
            teks.push_back(data.nilai(r, 2).toString());
            teks.push_back(data.nilai(r, 0).toString());
            teks.push_back(data.nilai(r, 1).toString());
            for (int c = 3; c < 6; ++c) teks.push_back(core::format_angka(data.nilai(r, c).toDouble(), uang));
        }
        benchmark::DoNotOptimize(teks.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayoutRPelanggan2Floor)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Each pair names a benchmark and its floor as plain strings, which must match the registered
    // function names.
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("laporan_pinjaman.db")); },
                          {{"BarisSaldoSemua", "BarisSaldoSemuaFloor"},
                           {"SaldoPerTanggalSemua", "SaldoPerTanggalSemuaFloor"},
                           {"LayoutRPelanggan2", "LayoutRPelanggan2Floor"}});
}
