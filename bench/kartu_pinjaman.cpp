// The loan desk's card side on a loan of 1,000 lines among 2,000,000 loan
// card lines: the card shown (loaded and put in the grid's model), the
// recompute of a drifted chain under the save lock, and the paper card's
// selection (the unprinted lines laid out on the card). Each beside its
// floor: the same reads and writes through the bare C API.
#include "core/kartu.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "loans/bpiutang_kartu_form.h"
#include "loans/kartu_pinjaman_meja.h"
#include "loans/kartu_pinjaman_ulang.h"
#include "loans/pilih_pinjaman.h"

#include <cmath>

namespace {

// The setup gives this code the lines where i % 2000 = 0, which is 1,000 of the 2,000,000. Lines
// with i % 100000 = 42 would also print as L-000042, so they go to L-000043 instead; without that
// branch the loan would hold 1,020 lines and the count checks would throw.
const char* const kKode = "L-000042";
// Must equal the 2,000,000 generated lines divided by the 2,000 in the setup's CASE. The show and
// print benchmarks throw on any other count, so change these numbers together.
constexpr size_t kBaris = 1000;
QString g_path;

void siapkan(const QString& path) {
    // Kept for the benchmarks, which each open their own connection on this file.
    g_path = path;
    auto conn = bare::database_baru(path, false);
    core::siapkan_kartu_pinjaman(*conn);
    // Both bulk inserts commit together, so a failed setup leaves no borrowers without card lines.
    db::Transaction tx(*conn);
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, batas_kredit, bunga, waktu, periode, tgl_registrasi, perkiraan, "
        "Status, status2, status3, pinjaman, totalbunga, bungapenuh, bungaterbayar, ke) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
        "SELECT printf('L-%06d', i), 'Peminjam ' || i, 'f', 1000000 + i, 1.5, 12, 'b', '2023-01-15', 'Pinjaman', "
        "'p', 'a', '01.Lancar', 900000, 15000, 180000, 30000, 3 FROM n");
    // One line in 2,000 belongs to the big loan; all of its lines wait for the card.
    conn->execute(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, ke, debet, kredit, sisa, "
        "pokok, bunga, Status, cetak) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999999) "
        "SELECT printf('RN%011d', i), date('2020-01-01', '+' || (i / 1400) || ' days'), "
        "CASE WHEN i % 2000 = 0 THEN 'L-000042' WHEN i % 100000 = 42 THEN 'L-000043' ELSE printf('L-%06d', i % 100000) END, "
        "'Peminjam', 'ANGSURAN', "
        "i % 12, CASE WHEN i % 3 = 0 THEN 1500 ELSE 0 END, 1000 + i % 7, i, 1000, i % 7, 'b', "
        "CASE WHEN i % 2000 = 0 THEN 'b' ELSE 's' END FROM n");
    tx.commit();
}

void ShowLoanCard(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    // The model outlives the loop, so each pass also pays for replacing the card shown by the pass
    // before.
    loans::ModelKartuPinjaman model;
    for (auto _ : state) {
        auto k = loans::muat_kartu(*conn, kKode);
        model.isi(std::move(*k));
        // A wrong row count stops the run, so a time is not reported for a smaller or larger card
        // than its floor reads.
        if (size_t(model.jumlah_baris()) != kBaris) throw std::runtime_error("wrong card");
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(ShowLoanCard)->Unit(benchmark::kMillisecond)->Iterations(30);

// The loan's row and its lines newest first, each cell as the grid shows it, and the totals.
void ShowLoanCardBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // Prepared once outside the loop, so the floor pays for binding, stepping and reading but not
    // for parsing the SQL.
    bare::Statement row(db.handle(), "SELECT kode, nama, periode, keterangan, perkiraan, status3, kodes, tgl_registrasi, "
                                     "batas_kredit, bunga, waktu, pinjaman, totalbunga, bungapenuh, bungaterbayar, ke "
                                     "FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1");
    bare::Statement q(db.handle(), "SELECT tanggal, nomor, keterangan, ke, debet, kredit, sisa, pokok, bunga, id FROM piutang "
                                   "WHERE kode_pelanggan = ? AND Status = 'b' ORDER BY id DESC");
    const QLocale loc;
    for (auto _ : state) {
        row.text(1, kKode);
        row.row();
        double s = row.number(8);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next pass depends on this.
        row.reset();
        std::vector<QStringList> v;
        std::vector<long long> id;
        long long debet = 0, kredit = 0;
        q.text(1, kKode);
        while (q.row()) {
            // The first ten characters keep the date and drop any time after it; 2020-01-01
            // becomes 01/01/2020.
            QStringList sel{QDate::fromString(QString::fromStdString(q.string(0)).left(10), Qt::ISODate)
                                .toString(QStringLiteral("dd/MM/yyyy")),
                            QString::fromStdString(q.string(1)),
                            QString::fromStdString(q.string(2)), QString::fromStdString(q.string(3))};
            // Columns 4 to 8 are the five amounts (debet, kredit, sisa, pokok, bunga), each
            // written with two decimals in the default locale's style.
            for (int c = 4; c < 9; ++c) sel << loc.toString(q.number(c), 'f', 2);
            // Totals are kept in whole hundredths so that a thousand additions gather no
            // floating-point error: 1500 counts as 150000.
            debet += std::llround(q.number(4) * 100);
            kredit += std::llround(q.number(5) * 100);
            v.push_back(std::move(sel));
            id.push_back(q.integer(9));
        }
        q.reset();
        if (v.size() != kBaris) throw std::runtime_error("wrong card");
        // The result uses both the loan row and the totals, so the compiler cannot drop those
        // reads.
        benchmark::DoNotOptimize(s + double(debet - kredit));
    }
}
BENCHMARK(ShowLoanCardBareC)->Unit(benchmark::kMillisecond)->Iterations(30);

// Every line's balance wrong before each run, so the recompute rewrites all of them.
void geser_saldo(db::Connection& conn) {
    // A recompute leaves the stored balances right, so adding 1 puts every one of them off again.
    // Without this, passes after the first would find nothing to rewrite.
    conn.execute("UPDATE piutang SET sisa = sisa + 1 WHERE kode_pelanggan = ?", {QString(kKode)});
}

void RecomputeLoanCard(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    for (auto _ : state) {
        // The shift is itself an update of 1,000 rows, so it is kept out of the measured time.
        state.PauseTiming();
        geser_saldo(*conn);
        state.ResumeTiming();
        benchmark::DoNotOptimize(loans::hitung_ulang_kartu_pinjaman(*conn, kKode).pinjaman);
    }
}
BENCHMARK(RecomputeLoanCard)->Unit(benchmark::kMillisecond)->Iterations(10);

void RecomputeLoanCardBareC(benchmark::State& state) {
    // This connection only shifts the balances. Its update has committed by the time the bare
    // handle begins its own transaction, so the two do not wait on each other.
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // Taking the lock is a conditional update: it changes a row only while the flag is 'y', so the
    // number of changed rows tells whether the lock was free.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    // The order by id matters, because each balance is built on the line before it.
    bare::Statement baca(h, "SELECT id, nomor, sisa, debet, kredit, bunga FROM piutang WHERE kode_pelanggan = ? "
                            "AND Status = 'b' ORDER BY id");
    bare::Statement tulis(h, "UPDATE piutang SET sisa = ? WHERE id = ?");
    bare::Statement akun(h, "UPDATE pelanggan SET pinjaman = ?, totalbunga = ? WHERE kode = ?");
    for (auto _ : state) {
        state.PauseTiming();
        geser_saldo(*conn);
        state.ResumeTiming();
        // Takes SQLite's write lock before the first read, so no other connection can change the
        // chain between reading it and writing the new balances.
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        if (sqlite3_changes(h) != 1) throw std::runtime_error("the save lock is taken");
        long long saldo = 0, bunga = 0;
        // Changes are collected first and written after the read ends, so the table is not updated
        // under an open cursor.
        std::vector<std::pair<long long, double>> ubah;
        baca.text(1, kKode);
        while (baca.row()) {
            const long long debet = std::llround(baca.number(3) * 100), kredit = std::llround(baca.number(4) * 100),
                            b = std::llround(baca.number(5) * 100);
            // The running balance in hundredths, debit raising it and credit lowering it. The
            // first line (1500 debit, 1000 credit) gives 500.00; the second (no debit, 1005
            // credit) gives -505.00.
            saldo += debet - kredit;
            // An exact comparison works because a right balance was stored from this same
            // division, so equal hundredths give the same double.
            if (baca.number(2) != double(saldo) / 100) ubah.emplace_back(baca.integer(0), double(saldo) / 100);
            // Interest counts as added on a line with a debit and as taken off on any other. The
            // loan's second line has interest 5 and no debit, so it lowers the total by 5.
            if (b != 0) bunga += debet != 0 ? b : -b;
        }
        baca.reset();
        for (const auto& [id, s] : ubah) tulis.real(1, s).real(2, double(id)).run();
        akun.real(1, double(saldo) / 100).real(2, double(bunga) / 100).text(3, kKode).run();
        // The lock is given back inside the transaction, so other connections do not see it taken;
        // they see the finished recompute or nothing of it.
        lepas.run();
        db.exec("COMMIT");
    }
}
BENCHMARK(RecomputeLoanCardBareC)->Unit(benchmark::kMillisecond)->Iterations(10);

void PrintSelectionLoanCard(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    const savings::CetakKartu c = loans::cetak_kartu_pinjaman(kKode);
    // The card's geometry is read once before the loop, as the floor reads its two settings, so
    // the loop times only reading, choosing and laying out.
    const savings::GeometriKartu g = savings::baca_geometri(*conn, c.kunci_ba, c.kunci_bt);
    for (auto _ : state) {
        const auto h = savings::susun_halaman(savings::baris_dicetak(c.baca(*conn), c.aturan), 1, g, c.aturan);
        // All of the loan's lines were made with cetak 'b', so the full count is expected on each
        // pass. A selection that marked lines as printed would fail here on the second one.
        if (h.dicetak.size() != kBaris) throw std::runtime_error("wrong selection");
        benchmark::DoNotOptimize(h.baris.baris());
    }
}
BENCHMARK(PrintSelectionLoanCard)->Unit(benchmark::kMillisecond)->Iterations(100);

void PrintSelectionLoanCardBareC(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT id, nomor, tanggal, keterangan, debet, kredit, sisa, cetak FROM piutang "
                                   "WHERE kode_pelanggan = ? AND Status = 'b' AND (cetak = 'b' OR cetak IS NULL OR "
                                   "cetak = '') ORDER BY id");
    // Reads one setting as a whole number and throws if its row is absent, since the layout below
    // cannot be worked out without it.
    const auto nilai = [&](const char* kode) {
        bare::Statement t(db.handle(), "SELECT Nilai FROM tambahan2 WHERE kode = ?");
        t.text(1, kode);
        if (!t.row()) throw std::runtime_error("no card line setting");
        return int(t.number(0));
    };
    const int ba = nilai("ba1"), bt = nilai("bt1");
    for (auto _ : state) {
        // The page: the lines with their card line numbers, three blank rows at the fold.
        std::vector<QVariantList> halaman;
        std::vector<long long> dicetak;
        int n = 1;
        q.text(1, kKode);
        while (q.row()) {
            if (q.string(7).empty()) continue;
            if (n > ba) n = 1;
            // The three blank rows take up line numbers too. If bt were 16, a line due at 15 would
            // come after three blanks and be numbered 18. Each blank row has eight cells, as many
            // as a real one.
            if (n + 1 == bt) {
                for (int i = 0; i < 3; ++i) halaman.emplace_back(8);
                n += 3;
            }
            // Two characters from position 6 of the number: RN00001998000 gives 19. A number
            // shorter than six characters would make substr throw.
            halaman.push_back({n, QString::fromStdString(q.string(1).substr(6, 2)),
                               QString::fromStdString(q.string(2)), QString::fromStdString(q.string(3)), q.number(4),
                               q.number(5), q.number(6), QString::fromStdString(q.string(7))});
            dicetak.push_back(q.integer(0));
            ++n;
        }
        q.reset();
        if (dicetak.size() != kBaris) throw std::runtime_error("wrong selection");
        benchmark::DoNotOptimize(halaman.data());
    }
}
BENCHMARK(PrintSelectionLoanCardBareC)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    // Each pair holds a benchmark and its floor under the function names that BENCHMARK registers,
    // so renaming a function means changing it here too.
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("kartu_pinjaman.db")); },
                                        {{"ShowLoanCard", "ShowLoanCardBareC"},
                                         {"RecomputeLoanCard", "RecomputeLoanCardBareC"},
                                         {"PrintSelectionLoanCard", "PrintSelectionLoanCardBareC"}});
}
