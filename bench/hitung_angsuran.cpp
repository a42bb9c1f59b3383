// The instalment computation of "Tampilkan" over 100,000 active flat loans
// (and 10,000 of another method): the interest part computed again for the
// whole selection, the principal part and instalment of every loan of the
// method, in one transaction under the save lock. Beside it, its floor: the
// same reads and updates through the bare engine in one transaction.
#include "core/session.h"
#include "floor.h"
#include "loans/angsuran.h"
#include "posting/hitung_angsuran.h"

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
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, batas_kredit, bunga, waktu) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
        "SELECT printf('A-%06d', i), 'Peminjam ' || i, 'an', 'a', 5000000, 10000000, 1, 12 FROM n");
    tx.commit();
    core::sesi().user_id = "01";
    core::set_db(std::move(conn));
}

void HitungAngsuran(benchmark::State& state) {
    loans::KriteriaBatch k;
    k.tanggal = QDate(2024, 3, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            posting::hitung_angsuran(core::db(), loans::Metode::Flat, k, QStringLiteral("tidak")).dihitung);
}
BENCHMARK(HitungAngsuran)->Unit(benchmark::kMillisecond)->Iterations(5);

void FloorHitungAngsuran(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement ambil(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    bare::Statement semua(h, "SELECT id, kode, batas_kredit, bunga, waktu, pinjaman, totalbunga, tbunga "
                             "FROM pelanggan WHERE keterangan = 'f' AND status2 = 'a' AND "
                             "(CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END) >= 1 "
                             "ORDER BY kode");
    bare::Statement pilih(h, "SELECT id FROM pelanggan WHERE keterangan = 'f' AND status2 = 'a' AND "
                             "(CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END) >= 1 "
                             "ORDER BY kode");
    bare::Statement pm(h, "SELECT Nilai FROM tambahan2 WHERE kode = 'pm'");
    bare::Statement bunga(h, "UPDATE pelanggan SET tbunga = ?, status4 = 'n' WHERE id = ?");
    bare::Statement pokok(h, "UPDATE pelanggan SET bunga2 = ?, angsuran = ? WHERE id = ?");
    struct Baris {
        long long id;
        std::string kode;
        loans::Pinjaman p;
    };
    std::vector<Baris> baris;
    std::unordered_map<long long, size_t> letak;
    std::vector<size_t> dipilih;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        ambil.run();
        baris.clear();
        letak.clear();
        dipilih.clear();
        while (semua.row()) {
            Baris b{semua.integer(0), semua.string(1), {}};
            b.p.metode = loans::Metode::Flat;
            b.p.batas_kredit = semua.number(2);
            b.p.bunga = semua.number(3);
            b.p.waktu = semua.number(4);
            b.p.pinjaman = semua.number(5);
            b.p.totalbunga = semua.number(6);
            b.p.tbunga = semua.number(7);
            letak.emplace(b.id, baris.size());
            baris.push_back(std::move(b));
        }
        semua.reset();
        while (pilih.row()) dipilih.push_back(letak.at(pilih.integer(0)));
        pilih.reset();
        const double batas = pm.row() ? pm.number(0) : 0;
        pm.reset();
        for (size_t i : dipilih) {
            Baris& b = baris[i];
            b.p.tbunga = loans::bunga_angsuran(b.p, batas, true);
            bunga.real(1, b.p.tbunga).int64(2, b.id).run();
        }
        for (const Baris& b : baris) {
            const double pk = *loans::pokok_angsuran(b.p);
            pokok.real(1, pk).real(2, pk + b.p.tbunga).int64(3, b.id).run();
        }
        lepas.run();
        db.exec("COMMIT");
        benchmark::DoNotOptimize(baris.size());
    }
}
BENCHMARK(FloorHitungAngsuran)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("hitung_angsuran.db")); },
                          {{"HitungAngsuran", "FloorHitungAngsuran"}});
}
