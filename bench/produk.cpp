// Savings products over 100,000 accounts: renaming a product used by all of
// them (the product row and the cascade into the accounts, one transaction),
// and opening the product list.
#include "floor.h"
#include "core/database.h"
#include "savings/produk.h"
#include "savings/produk_form.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Both the number of accounts seeded and the count the rename must report, so changing it here
// keeps the setup and the check in step.
constexpr int kAkun = 100000;

// Accounts refer to their product by name, not by code, which is why a rename has to rewrite them.
// The seeding is one transaction, and the finished connection goes to core::set_db, where the
// benchmarks pick it up through core::db().
void siapkan(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (int i = 0; i < 40; ++i)
        conn->execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, ?, 1, 0, '-')",
                      {QString("P%1").arg(i, 2, 10, QChar('0')), QString("Produk %1").arg(i),
                       i % 3 == 0 ? "Tabungan" : i % 3 == 1 ? "Deposito" : "FLAT"});
    // 'Produk 0' is the name the loop above gives to P00 (i = 0), so the whole set of accounts
    // hangs on the one product that gets renamed.
    for (int i = 0; i < kAkun; ++i)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, status2) VALUES (?, ?, 't', 'Produk 0', 'a')",
                      {QString("S-%1").arg(i), QString("Penabung %1").arg(i)});
    tx.commit();
    core::set_db(std::move(conn));
}

void RenameProductOf100kAccounts(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        // The counter moves before use, so successive passes of a run write different names:
        // 'Produk Nol 1', then 'Produk Nol 2'. The product type alternates with it, Wajib on odd
        // passes and Sukarela on even ones.
        const QString nama = QString("Produk Nol %1").arg(++i);
        const int n = savings::ubah_produk(core::db(), {"P00", nama, "0.5", "0", i % 2 ? savings::JenisProduk::Wajib
                                                                                      : savings::JenisProduk::Sukarela,
                                                        "-"})
                          .value_or(-1);
        // A rename that returns no value became -1 above, which can never equal kAkun, so it ends
        // here just like a wrong count.
        if (n != kAkun) state.SkipWithError("not every account followed");
    }
}
BENCHMARK(RenameProductOf100kAccounts)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenProductList(benchmark::State& state) {
    for (auto _ : state) {
        // Creation and deletion both happen inside the timed loop, so the figure covers the full
        // life of the object.
        auto* d = new savings::DPRODUK;
        benchmark::DoNotOptimize(d->model->jumlah());
        delete d;
    }
}
BENCHMARK(OpenProductList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("produk.db")); });
}
