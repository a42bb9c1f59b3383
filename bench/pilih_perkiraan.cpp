// The account picker over a 5,000-account chart: opening it (list filled) and
// searching it by name.
#include "floor.h"
#include "app/modules.h"
#include "core/database.h"
#include "db/open.h"
#include "db/schema.h"
#include "ledger/pilih_perkiraan_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Account codes run from 06.20000 to 06.24999, all of one length, so they sort by number. Row 120
// is "Biaya cabang 2 kegiatan 120": 100 branches of 50 accounts.
void siapkan(const QString& path) {
    auto conn = bare::database_baru(path, true);
    db::Transaction tx(*conn);
    for (int i = 0; i < 5000; ++i)
        conn->execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, ?, 'BIAYA', 'D')",
                      {QString("06.%1").arg(20000 + i), QString("Biaya cabang %1 kegiatan %2").arg(i / 50).arg(i)});
    tx.commit();
    core::set_db(std::move(conn));
}

void OpenPicker(benchmark::State& state) {
    for (auto _ : state) {
        // Built anew on each turn, so filling the list is part of the time.
        auto* p = new ledger::Dperkiraan_sok;
        benchmark::DoNotOptimize(p->model->rowCount());
        delete p;
    }
}
BENCHMARK(OpenPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void SearchPicker(benchmark::State& state) {
    ledger::Dperkiraan_sok p;
    int n = 0;
    for (auto _ : state) {
        // The number sets how many descriptions contain the text: "kegiatan 7" is in 111 of them
        // (7, 70 to 79, 700 to 799), "kegiatan 4321" in one. After 5,000 searches the sequence
        // repeats.
        p.Text3->setText(QString("kegiatan %1").arg(n++ % 5000));
        p.cari();
        benchmark::DoNotOptimize(p.model->rowCount());
    }
}
BENCHMARK(SearchPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("bench.db")); });
}
