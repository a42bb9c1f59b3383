// Opening the flat instalment window over 100,000 active flat loans (and
// 10,000 of another method): the last run of the kind, the logo switch and
// the five criteria lists of distinct values, then the window built around
// them. Beside it, the floor: the same reads through the bare engine.
#include "core/session.h"
#include "floor.h"
#include "loans/bayar_angsuran.h"
#include "loans/bayar_angsuran_form.h"

#include <QApplication>
#include <QComboBox>

#include <set>

namespace {

// FloorBukaAngsuran opens its own handle on this path, while the program's code is given
// core::db().
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // 40 products, 25 sectors, 300 sub-sectors, 500 officers, 60 occupations;
    // one loan in a hundred paid off, one in fifty without a sub-sector.
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, perkiraan, kontak, deskripsi, nama_sales, "
        "propinsi, payroll) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
        "SELECT printf('F-%06d', i), 'Peminjam ' || i, 'f', 'a', CASE WHEN i % 100 = 0 THEN 0 ELSE 1000000 + i END, "
        "'PRODUK ' || (i % 40), 'SEKTOR ' || (i % 25), CASE WHEN i % 50 = 0 THEN NULL ELSE 'SUB ' || (i % 300) END, "
        "'AVALIS ' || (i % 500), 'PEKERJAAN ' || (i % 60), '2024-03-01' FROM n");
    // These loans must stay out of the flat lists: ANUITAS 0 to 6 and LAIN would show up there if
    // the keterangan filter were lost.
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, perkiraan, kontak) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
        "SELECT printf('A-%06d', i), 'Peminjam ' || i, 'an', 'a', 5000000, 'ANUITAS ' || (i % 7), 'LAIN' FROM n");
    conn->execute("INSERT INTO posting (kode, tanggal) VALUES ('pa', '2024-02-29')");
    // The commit has to come first, because the floor's separate handle sees only committed rows.
    tx.commit();
    core::sesi().user_id = "01";
    core::set_db(std::move(conn));
}

// Times the reads alone; OpenPOFlat adds building and deleting the form, so the gap between the
// two is roughly the window's cost.
void BukaAngsuran(benchmark::State& state) {
    const auto& b = loans::bentuk_angsuran(loans::MetodeAngsuran::Flat);
    for (auto _ : state) benchmark::DoNotOptimize(loans::buka_angsuran(core::db(), b).pilihan.avalis.size());
}
BENCHMARK(BukaAngsuran)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenPOFlat(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new loans::FormAngsuran(loans::MetodeAngsuran::Flat);
        benchmark::DoNotOptimize(f->Combo3->count());
        delete f;
    }
}
BENCHMARK(OpenPOFlat)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The statements are prepared once, ahead of the loop, so a pass pays only for running them.
void FloorBukaAngsuran(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement posting(h, "SELECT tanggal FROM posting WHERE kode = 'pa'");
    bare::Statement logo(h, "SELECT Status FROM tambahan WHERE aplikasi = 'logo'");
    // One query serves all five lists. DISTINCT works on whole combinations: the seeded values
    // repeat every 3,000 loans, and dropping the paid-off multiples of 100 leaves 2,970
    // combinations for the sets to split.
    bare::Statement daftar(h, "SELECT DISTINCT perkiraan, kontak, deskripsi, nama_sales, propinsi FROM pelanggan "
                              "WHERE keterangan = 'f' AND status2 = 'a' AND pinjaman > 0");
    for (auto _ : state) {
        // A missing row counts as 0. Each statement is reset after its read so that the next pass
        // starts it from the beginning.
        size_t n = posting.row() ? posting.string(0).size() : 0;
        posting.reset();
        n += logo.row() ? logo.string(0).size() : 0;
        logo.reset();
        // Fresh sets for each pass, one per column, since a value recurs in many combinations.
        // Sub-sectors come to 294: of the 300 remainders, the six multiples of 50 are seeded as
        // NULL.
        std::set<std::string> nilai[5];
        while (daftar.row())
            for (int c = 0; c < 5; ++c)
                if (std::string v = daftar.string(c); !v.empty()) nilai[c].insert(std::move(v));
        daftar.reset();
        for (const auto& s : nilai) n += s.size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(FloorBukaAngsuran)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    // Both benchmarks are paired with the same floor, which builds no window, so OpenPOFlat's
    // figure against it includes the widgets.
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("angsuran.db")); },
                                        {{"BukaAngsuran", "FloorBukaAngsuran"}, {"OpenPOFlat", "FloorBukaAngsuran"}});
}
