// The minimum-balance reset of 100,000 voluntary accounts beside its floor
// (the same guard read, lock, run date and one update through the bare C API
// in one transaction), and the collectibility bonus list over them: every
// account's days counted and stored, then one person's listing.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "core/setelan.h"
#include "db/open.h"
#include "floor.h"
#include "savings/bonus_kolektibilitas.h"
#include "savings/posting_saldo_minimum.h"

#include <QFile>

namespace {

// Times the program's minimum-balance reset, the same writes through plain SQLite statements, and
// the bonus listing. The start file is built once; each iteration copies it over the working file,
// opens that, runs the timed part and closes it, with all but the timed part under a paused timer.
// Both resets are then checked through a fresh connection by the same query, so their rates
// compare equal work.
constexpr int kRekening = 100000;
// Account r belongs to person r % 50, which gives each person 2000 accounts. Since 50 is even, a
// person's accounts share one parity: those of Petugas 7 (7, 57, 107...) are all odd and so all
// opened on 2024-03-11.
constexpr int kKontak = 50;
QString g_awal, g_kerja;

// Accounts of one product, half opened this month (days to count), fifty
// persons in charge.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    conn->execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('T1', 'Tab 1', 'Tabungan', 1)");
    core::simpan_setelan(*conn, "sm", 100000, {});
    // The base starts at 500000 while the balance is 2000000 or more, so no account has the two
    // equal before a reset. The check after the run depends on this: a match can only come from
    // the update.
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tgl_registrasi, kontak, "
                      "Status, status2, status5) VALUES (?, 'Penabung Sukarela', 't', 'Tab 1', ?, 500000, ?, ?, 'p', "
                      "'a', 'n')",
                      {QString("T-%1").arg(r, 6, 10, QChar('0')), 2000000.0 + r,
                       r % 2 ? QStringLiteral("2024-03-11") : QStringLiteral("2023-06-01"),
                       QStringLiteral("Petugas %1").arg(r % kKontak)});
    tx.commit();
}

void salin() {
    // QFile::copy does not overwrite an existing file, so the old working copy has to go first. If
    // it cannot be removed, the copy fails and the throw ends the run.
    QFile::remove(g_kerja);
    if (!QFile::copy(g_awal, g_kerja)) throw std::runtime_error("copy failed");
}

void periksa(benchmark::State& state) {
    // Called after the run's own connection is closed, so it sees only what was committed.
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    if (conn->scalar("SELECT COUNT(*) FROM pemasok WHERE batas_kredit = tabungan").toInt() != kRekening)
        state.SkipWithError("not every base was reset");
}

void Reset(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        salin();
        auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
        core::sesi().user_id = "01";
        state.ResumeTiming();
        savings::posting_saldo_minimum(*conn, QDate(2024, 3, 21));
        state.PauseTiming();
        conn.reset();
        periksa(state);
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kRekening * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Reset)->Unit(benchmark::kMillisecond)->Iterations(5);

void ResetBareC(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        salin();
        // Held in an optional so that the file can be closed by hand while the timer is paused.
        // The inner block ends first, which destroys its statements before their database.
        std::optional<bare::Database> db(std::in_place, g_kerja);
        state.ResumeTiming();
        {
            sqlite3* h = db->handle();
            bare::Statement guard(h, "SELECT tanggal FROM posting WHERE kode = 'psm'");
            // Only the cost of the read matters here; the date does not steer the floor, nor does
            // the count below.
            guard.row();
            bare::Statement(h, "SELECT COUNT(*) FROM pemasok WHERE jenis = 't' AND status2 = 'a'").row();
            db->exec("BEGIN IMMEDIATE");
            // The flag goes down and up again inside one transaction, so other connections never
            // see the n, and a rollback would restore the old value.
            bare::Statement(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'").run();
            bare::Statement(h, "UPDATE posting SET tanggal = '2024-03-21' WHERE kode = 'psm'").run();
            bare::Statement(h, "UPDATE pemasok SET batas_kredit = tabungan WHERE jenis = ? AND status2 = ?")
                .text(1, "t")
                .text(2, "a")
                .run();
            bare::Statement(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'").run();
            db->exec("COMMIT");
        }
        state.PauseTiming();
        db.reset();
        periksa(state);
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kRekening * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(ResetBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void Bonus(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        salin();
        auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
        state.ResumeTiming();
        const ledger::report::Laporan lap =
            savings::tampil_bonus_kolektibilitas(*conn, {"Petugas 7", savings::JenisBonus::Sukarela, "0.40"});
        state.PauseTiming();
        if (lap.data().baris() != kRekening / kKontak) state.SkipWithError("the list lost accounts");
        conn.reset();
        state.ResumeTiming();
    }
    // The rate counts all 100,000 accounts, not the 2000 listed, because the days are counted for
    // every account.
    state.counters["accounts/s"] = benchmark::Counter(kRekening * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Bonus)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_awal = dir.filePath("awal.db");
            g_kerja = dir.filePath("kerja.db");
            core::sesi().user_id = "01";
            // The same date as both resets use, ten days after the odd accounts were opened.
            core::set_jam(QDateTime(QDate(2024, 3, 21), QTime(9, 0)));
            database_contoh(g_awal);
        },
        {{"Reset", "ResetBareC"}});
}
