// Savings accounts on 150,000 accounts (100,000 voluntary, 20,000 mandatory,
// 30,000 time deposits of which 20,000 are due and renew automatically):
// "ISI TANGGAL JATUH TEMPO" with every maturity to write, the roll-over of the
// 20,000 due deposits, and opening `DJT`. Each stands beside its floor: the
// same reads and writes through the bare C API with prepared statements.
#include "floor.h"
#include "core/clock.h"
#include "core/database.h"
#include "savings/djt_form.h"
#include "savings/jatuh_tempo.h"
#include "savings/pemasok.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Times two bulk date updates and the opening of a list, each against bare SQL. siapkan creates
// the accounts and leaves the connection with core, where the program's functions work; the floors
// open a second connection on g_path. The updates change their own input, so dates are put back
// before each pass with the timer paused. The bulk floors collect their changes first and write
// afterwards, and they call the program's own hitung_jatuh_tempo, so the date arithmetic is the
// same on both sides.
constexpr int kAkun = 150000;
// Deposits are the accounts with the lowest numbers, S-000000 to S-029999.
constexpr int kDeposito = 30000;
// The due ones are the first 20,000 deposits; pasang_deposito draws the line by code.
constexpr int kJatuh = 20000;
// The floors bind the same day as the text "2024-03-15"; keep them equal.
const QDate kHari(2024, 3, 15);
QString g_path;

// Every account carries a term, as old data does, so that the recompute has
// every row to write.
void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    // One transaction for all inserts, since SQLite would otherwise commit each row by itself.
    db::Transaction tx(*conn);
    for (int i = 0; i < kAkun; ++i) {
        const bool deposito = i < kDeposito;
        const char* jenis = deposito ? "d" : i < kDeposito + 20000 ? "w" : "t";
        const QDate reg = QDate(2022, 1, 1).addDays(i % 700);
        // Terms run from 1 to 12 months, so no account is without one.
        const int waktu = 1 + i % 12;
        conn->execute("INSERT INTO pemasok (kode, nama, alamat, jenis, status2, tabungan, tgl_registrasi, waktu, "
                      "jatuh_tempo, perpanjangan) VALUES (?, ?, 'Jl. Mawar', ?, 'a', 1000000, ?, ?, ?, 'Otomatis')",
                      {QString("S-%1").arg(i, 6, 10, QChar('0')), QString("Penabung %1").arg(i), jenis,
                       reg.toString(Qt::ISODate), waktu, QVariant()});
    }
    tx.commit();
    // The connection changes owner here, after the commit; from now on it is reached through
    // core::db().
    core::set_db(std::move(conn));
}

// The deposits' dates before each roll-over: 20,000 due, 10,000 not yet.
void pasang_deposito() {
    // Codes are compared as text, which matches number order only because they are padded to six
    // digits: 'S-019999' sorts before 'S-020000'.
    core::db().execute("UPDATE pemasok SET tgl_registrasi = '2023-01-31', jatuh_tempo = "
                       "CASE WHEN kode < ? THEN '2024-01-31' ELSE '2025-01-31' END WHERE jenis = 'd'",
                       {QString("S-%1").arg(kJatuh, 6, 10, QChar('0'))});
}

void IsiJatuhTempo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // With the dates emptied, each pass has all 150,000 rows to write again; otherwise a
        // second pass would find them already filled.
        core::db().execute("UPDATE pemasok SET jatuh_tempo = NULL");
        state.ResumeTiming();
        if (savings::isi_jatuh_tempo(core::db()) != kAkun) state.SkipWithError("not every row was written");
    }
}
BENCHMARK(IsiJatuhTempo)->Unit(benchmark::kMillisecond)->Iterations(5);

void IsiJatuhTempoFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement baca(db.handle(), "SELECT id, tgl_registrasi, waktu, jatuh_tempo FROM pemasok");
    bare::Statement tulis(db.handle(), "UPDATE pemasok SET jatuh_tempo = ? WHERE id = ?");
    for (auto _ : state) {
        state.PauseTiming();
        db.exec("UPDATE pemasok SET jatuh_tempo = NULL");
        state.ResumeTiming();
        db.exec("BEGIN IMMEDIATE");
        // Holds only the rows whose date differs, so the read can be finished and reset before the
        // first update.
        std::vector<std::pair<long long, std::string>> ubah;
        while (baca.row()) {
            const QDate reg = QDate::fromString(QString::fromStdString(baca.string(1)), Qt::ISODate);
            const std::string jatuh = savings::hitung_jatuh_tempo(reg, int(baca.integer(2))).toString(Qt::ISODate).toStdString();
            if (jatuh != baca.string(3)) ubah.emplace_back(baca.integer(0), jatuh);
        }
        baca.reset();
        // The id is bound as a real; SQLite compares numbers by value, and ids of this size are
        // exact in a double.
        for (const auto& [id, jatuh] : ubah) tulis.text(1, jatuh.c_str()).real(2, double(id)).run();
        db.exec("COMMIT");
    }
}
BENCHMARK(IsiJatuhTempoFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void RollOver20kDue(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A roll-over moves the maturities on, so without this the next pass would not start from
        // the same 20,000 due deposits.
        pasang_deposito();
        state.ResumeTiming();
        if (savings::perpanjang_jatuh_tempo(core::db(), kHari) != kJatuh) state.SkipWithError("not every due deposit moved");
    }
}
BENCHMARK(RollOver20kDue)->Unit(benchmark::kMillisecond)->Iterations(5);

void RollOver20kDueFloor(benchmark::State& state) {
    bare::Database db(g_path);
    // ISO dates sort as text in date order. Balance, status and renewal are alike for all deposits
    // here, so the date alone decides: 2024-01-31 is due, 2025-01-31 is not.
    bare::Statement baca(db.handle(), "SELECT id, jatuh_tempo, waktu FROM pemasok WHERE tabungan > 0 AND jenis = 'd' "
                                      "AND status2 = 'a' AND jatuh_tempo < ? AND perpanjangan = 'Otomatis'");
    bare::Statement tulis(db.handle(), "UPDATE pemasok SET tgl_registrasi = ?, jatuh_tempo = ? WHERE id = ?");
    for (auto _ : state) {
        state.PauseTiming();
        pasang_deposito();
        state.ResumeTiming();
        db.exec("BEGIN IMMEDIATE");
        std::vector<std::tuple<long long, std::string, std::string>> ubah;
        baca.text(1, "2024-03-15");
        while (baca.row()) {
            const QDate mulai = QDate::fromString(QString::fromStdString(baca.string(1)), Qt::ISODate);
            // The old maturity becomes the new start, and the term is counted from it. S-000000,
            // with a term of 1, gets tgl_registrasi 2024-01-31 and a maturity reckoned one month
            // from that day.
            ubah.emplace_back(baca.integer(0), baca.string(1),
                              savings::hitung_jatuh_tempo(mulai, int(baca.integer(2))).toString(Qt::ISODate).toStdString());
        }
        baca.reset();
        for (const auto& [id, mulai, jatuh] : ubah) tulis.text(1, mulai.c_str()).text(2, jatuh.c_str()).real(3, double(id)).run();
        db.exec("COMMIT");
        if (ubah.size() != size_t(kJatuh)) state.SkipWithError("not every due deposit moved");
    }
}
BENCHMARK(RollOver20kDueFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void OpenDJT(benchmark::State& state) {
    // Once is enough, as the timed loop only opens the list and changes no dates.
    pasang_deposito();
    // DJT is given no date, so the clock must stand at kHari before it is built; it is put back
    // after the loop.
    core::set_jam(QDateTime(kHari, QTime(9, 0)));
    for (auto _ : state) {
        auto* d = new savings::DJT;
        if (d->model->jumlah() != kJatuh) state.SkipWithError("the due list is incomplete");
        // Destroying the form counts in the measured time here.
        delete d;
    }
    core::set_jam({});
}
BENCHMARK(OpenDJT)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The list's first view: the count and the first block of rows.
void OpenDJTFloor(benchmark::State& state) {
    pasang_deposito();
    bare::Database db(g_path);
    // Shared by the count and the rows so the two cannot drift apart. It tests neither balance nor
    // renewal, unlike the roll-over's query.
    const char* kondisi = " FROM pemasok WHERE jenis = 'd' AND status2 = 'a' AND jatuh_tempo < ?";
    bare::Statement hitung(db.handle(), (std::string("SELECT COUNT(*)") + kondisi).c_str());
    bare::Statement blok(db.handle(), (std::string("SELECT alamat, kode, nama, jatuh_tempo, perpanjangan") + kondisi +
                                       " ORDER BY kode LIMIT 256").c_str());
    for (auto _ : state) {
        hitung.text(1, "2024-03-15");
        hitung.row();
        benchmark::DoNotOptimize(hitung.integer(0));
        hitung.reset();
        blok.text(1, "2024-03-15");
        // Stepping fetches up to 256 rows, but only the code of each is copied out.
        std::vector<std::string> rows;
        while (blok.row()) rows.push_back(blok.string(1));
        blok.reset();
    }
}
BENCHMARK(OpenDJTFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    // QApplication is needed because OpenDJT creates a real form.
    return bare::jalankan<QApplication>(
        argc, argv, [](const QDir& dir) { siapkan(dir.filePath("penabung.db")); },
        {{"IsiJatuhTempo", "IsiJatuhTempoFloor"}, {"RollOver20kDue", "RollOver20kDueFloor"}, {"OpenDJT", "OpenDJTFloor"}});
}
