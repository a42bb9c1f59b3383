// The instalment computation of "Tampilkan" over 100,000 active flat loans,
// and as many effective and no-interest loans (and 10,000 annuity loans): the interest part computed again for the
// whole selection, the principal part and instalment of every loan of the
// method, in one transaction under the save lock. Beside it, its floor: the
// same reads and updates through the bare engine in one transaction.
#include "core/session.h"
#include "angsuran_floor.h"
#include "loans/angsuran.h"
#include "loans/hitung_angsuran.h"

#include <cmath>

namespace {

QString g_path;
constexpr int kPinjaman = 100000;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    conn->execute("UPDATE tambahan2 SET Nilai = 1000 WHERE kode = 'pm'");
    // One loan in four has paid interest that was never billed (totalbunga below 0).
    conn->execute(QStringLiteral(
                      "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, totalbunga, tbunga, "
                      "batas_kredit, bunga, waktu, status4, perkiraan, kontak) "
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                      "SELECT printf('F-%06d', i), 'Peminjam ' || i, 'f', 'a', 500000 + (i % 9000) * 1000, "
                      "CASE WHEN i % 4 = 0 THEN -(i % 7) * 180000 ELSE 0 END, 0, 12000000, 1.5, 12, 'y', "
                      "'PRODUK ' || (i % 40), 'SEKTOR ' || (i % 25) FROM n")
                      .arg(kPinjaman - 1));
    bare::pinjaman_flat(*conn, kPinjaman, QStringLiteral("mn"), QStringLiteral("E"));
    bare::pinjaman_flat(*conn, kPinjaman, QStringLiteral("st"), QStringLiteral("S"));
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, batas_kredit, bunga, waktu) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
        "SELECT printf('A-%06d', i), 'Peminjam ' || i, 'an', 'a', 5000000, 10000000, 1, 12 FROM n");
    tx.commit();
    core::sesi().user_id = "01";
    core::set_db(std::move(conn));
}

void HitungAngsuran(benchmark::State& state, loans::Metode m) {
    loans::KriteriaBatch k;
    k.tanggal = QDate(2024, 3, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(loans::hitung_angsuran(core::db(), m, k, QStringLiteral("tidak")).dihitung);
}
BENCHMARK_CAPTURE(HitungAngsuran, flat, loans::Metode::Flat)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HitungAngsuran, efektif, loans::Metode::Efektif)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HitungAngsuran, tanpa_bunga, loans::Metode::TanpaBunga)->Unit(benchmark::kMillisecond)->Iterations(5);

void FloorHitungAngsuran(benchmark::State& state, loans::Metode m) {
    bare::Database db(g_path);
    bare::HitungAngsuranFloor f(db.handle(), m);
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        const size_t n = f.hitung(true, [] {});
        db.exec("COMMIT");
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK_CAPTURE(FloorHitungAngsuran, flat, loans::Metode::Flat)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FloorHitungAngsuran, efektif, loans::Metode::Efektif)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FloorHitungAngsuran, tanpa_bunga, loans::Metode::TanpaBunga)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("hitung_angsuran.db")); },
                          {{"HitungAngsuran/flat", "FloorHitungAngsuran/flat"},
                           {"HitungAngsuran/efektif", "FloorHitungAngsuran/efektif"},
                           {"HitungAngsuran/tanpa_bunga", "FloorHitungAngsuran/tanpa_bunga"}});
}
