// Loan products over 100,000 loans: renaming a product used by all of them
// (the loans' rewrite and the product row, one transaction), beside the same
// two statements through the bare SQLite API on a copy of the same file.
#include "floor.h"
#include "core/database.h"
#include "loans/produkp.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPinjaman = 100000;
// Path of the second database, set in siapkan and opened by the floor benchmark. With a file each,
// neither side renames the other's product or waits for its lock.
QString g_floor;

// Builds one complete test database and returns its connection still open, leaving the caller to
// keep or close it. Loans point to their product by name: 'Produk 1' is P01, the one renamed, and
// 'Produk 3' is P03.
std::unique_ptr<db::Connection> isi(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (int i = 0; i < 20; ++i)
        conn->execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, ?, 0, 0, '01.1202')",
                      {QString("P%1").arg(i, 2, 10, QChar('0')), QString("Produk %1").arg(i),
                       i % 2 ? "FLAT" : "Tabungan"});
    // Every tenth loan gets status2 'ta' instead of 'a', 10,000 in all. The checks below expect
    // the full 100,000, so the rename must follow these loans too.
    for (int i = 0; i < kPinjaman; ++i)
        conn->execute("INSERT INTO pelanggan (kode, nama, perkiraan, keterangan, status2) VALUES (?, ?, 'Produk 1', 'f', ?)",
                      {QString("L-%1").arg(i, 6, 10, QChar('0')), QString("Peminjam %1").arg(i), i % 10 ? "a" : "ta"});
    // Loans of other products, which the rename must not touch.
    for (int i = 0; i < 20000; ++i)
        conn->execute("INSERT INTO pelanggan (kode, nama, perkiraan, keterangan, status2) VALUES (?, ?, 'Produk 3', 'f', 'a')",
                      {QString("M-%1").arg(i, 6, 10, QChar('0')), QString("Peminjam %1").arg(i)});
    tx.commit();
    return conn;
}

void siapkan(const QDir& dir) {
    g_floor = dir.filePath("floor.db");
    // Only the file is wanted here: reset() drops this connection at once, and the floor benchmark
    // opens its own later.
    isi(g_floor).reset();
    core::set_db(isi(dir.filePath("produkp.db")));
}

void RenameLoanProductOf100kLoans(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const QString nama = QString("Produk Satu %1").arg(++i);
        const int n = loans::ubah_produk_pinjaman(
            core::db(), {"P01", nama, "0", "0", i % 2 ? loans::Metode::Efektif : loans::Metode::Flat, "01.1202"});
        // The count catches errors both ways: a missed loan gives less than 100,000, while
        // touching the loans of 'Produk 3' as well would give 120,000.
        if (n != kPinjaman) state.SkipWithError("not every loan followed");
    }
}
BENCHMARK(RenameLoanProductOf100kLoans)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The statements are prepared once before the loop, so the passes time only binding, running and
// committing. The old name is read afresh in each pass because the pass before has changed it.
void RenameLoanProductOf100kLoansFloor(benchmark::State& state) {
    bare::Database d(g_floor);
    bare::Statement baca(d.handle(), "SELECT nama FROM produk WHERE kode = ?");
    bare::Statement pinjaman(d.handle(), "UPDATE pelanggan SET keterangan = ?, perkiraan = ? WHERE perkiraan = ?");
    bare::Statement produk(d.handle(), "UPDATE produk SET nama = ?, jenis = ? WHERE kode = ?");
    int i = 0;
    for (auto _ : state) {
        const std::string nama = "Produk Satu " + std::to_string(++i);
        // Takes the write lock before the old name is read, so no other connection can rename the
        // product between the read and the updates.
        d.exec("BEGIN IMMEDIATE");
        baca.text(1, "P01");
        if (!baca.row()) throw std::runtime_error("no product");
        const std::string lama = baca.string(0);
        // The name is already copied into lama. SQLite refuses new bindings on a statement that
        // has been stepped and not reset, so without this the next pass could not bind 'P01'
        // again.
        baca.reset();
        // The parameters are method, new name, old name. On a fresh file the first pass sets 'mn'
        // and 'Produk Satu 1' where perkiraan is 'Produk 1'.
        pinjaman.text(1, i % 2 ? "mn" : "f").text(2, nama.c_str()).text(3, lama.c_str()).run();
        // sqlite3_changes reports the latest finished write only, so it has to be asked before the
        // product row is updated.
        if (sqlite3_changes(d.handle()) != kPinjaman) state.SkipWithError("not every loan followed");
        produk.text(1, nama.c_str()).text(2, i % 2 ? "EFEKTIF" : "FLAT").text(3, "P01").run();
        d.exec("COMMIT");
    }
}
BENCHMARK(RenameLoanProductOf100kLoansFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

// The last argument names the program's benchmark together with its floor.
int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, siapkan,
                          {{"RenameLoanProductOf100kLoans", "RenameLoanProductOf100kLoansFloor"}});
}
