// The borrower list on 100,000 active loans (and 20,000 inactive ones):
// opening `Dpelanggan` (the value lists of the frame "Tampilkan" and the first
// block), its count and both totals read a range of loans at a time as the
// list reads them between the user's keys (on the file and, when KSP_BENCH_PG
// names a server, on PostgreSQL), a search by name, and a category (sector
// and payroll billing). Each stands beside its floor: the same reads through
// the bare C API (or libpq) with prepared statements.
#include "bertahap_floor.h"
#include "floor.h"
#include "jendela_floor.h"
#include "core/database.h"
#include "loans/daftar_pinjaman.h"
#include "loans/dpelanggan_form.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAktif = 100000;
constexpr int kTidakAktif = 20000;
QString g_path;

const QString kPgPinjaman = QStringLiteral("ksp_bench_daftar_pinjaman");
qint64 g_bunga_sen = 0, g_pokok_sen = 0;  // the active loans' totals, in cents

void isi_pinjaman(db::Connection& conn) {
    conn.execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('P1', 'KREDIT USAHA', 'FLAT', 0)");
    conn.execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('P2', 'KREDIT MIKRO', 'EFEKTIF', 0)");
    const char* const metode[] = {"f", "mn", "an", "rc", "st"};
    db::Transaction tx(conn);
    for (int i = 0; i < kAktif + kTidakAktif; ++i) {
        const bool ta = i % 6 == 5;
        conn.send("INSERT INTO pelanggan (kode, nama, kota, fax, kontak, deskripsi, kode_sales, nama_sales, "
                  "perkiraan, keterangan, periode, status6, Status, status2, pinjaman, totalbunga, "
                  "tgl_registrasi, tanggal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'p', ?, ?, ?, "
                  "'2024-01-05', '2024-06-01')",
                  QVariantList{QString("L-%1").arg(i, 6, 10, QChar('0')), QString("Peminjam %1").arg(i),
                               QString("A-%1").arg(i / 2, 6, 10, QChar('0')), QString("BPKB-%1").arg(i),
                               QString("SEKTOR %1").arg(i % 20), QString("SUB %1").arg(i % 50),
                               QString("S%1").arg(i % 40, 2, 10, QChar('0')), QString("AO %1").arg(i % 40),
                               i % 2 ? "KREDIT USAHA" : "KREDIT MIKRO", metode[i % 5], i % 3 ? "b" : "m",
                               i % 4 ? "y" : "n", ta ? "ta" : "a", 5000000.0 + i, 125000.25 + i % 1000});
    }
    tx.commit();
}

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    isi_pinjaman(*conn);
    {
        db::JumlahBertahap j = loans::ringkasan_pinjaman_bertahap(loans::saringan_aktif());
        j.habiskan(*conn);
        g_bunga_sen = j.jumlah(0);
        g_pokok_sen = j.jumlah(1);
    }
    core::set_db(std::move(conn));
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return;
    bare::cetak_setelan_pg();
    auto pg = bare::database_baru_pg(kPgPinjaman);
    isi_pinjaman(*pg);
    pg->exec("VACUUM (ANALYZE)");
}

const char* const kRingkas = "SELECT COUNT(*), SUM(CASE WHEN totalbunga IS NULL THEN 0 ELSE ROUND(totalbunga * 100) "
                             "END), SUM(CASE WHEN pinjaman IS NULL OR totalbunga IS NULL THEN 0 ELSE "
                             "ROUND((pinjaman - totalbunga) * 100) END) FROM pelanggan WHERE status2 = 'a'";
const char* const kBlok = "SELECT kode, nama, tgl_registrasi, nama_sales, totalbunga, pinjaman, keterangan "
                          "FROM pelanggan WHERE status2 = 'a'";

// The count and sums, then the first block of 256 rows.
void ringkas_dan_blok(bare::Statement& ringkas, bare::Statement& blok) {
    ringkas.row();
    benchmark::DoNotOptimize(ringkas.number(2));
    ringkas.reset();
    std::vector<std::string> rows;
    while (blok.row()) rows.push_back(blok.string(0) + blok.string(1));
    blok.reset();
}

// The window with its first block; the count and totals follow between the
// user's keys (BorrowerListFigures).
void OpenBorrowerList(benchmark::State& state) {
    for (auto _ : state) {
        auto* d = new loans::Dpelanggan;
        if (d->model->jumlah() != ui::kBlokDaftar || d->model->kunci(d->model->index(0, 1)) != "L-000000")
            state.SkipWithError("the first block is not the list's first rows");
        delete d;
    }
}
BENCHMARK(OpenBorrowerList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The window as plain widgets (jendela_floor.h says what that leaves out),
// the products, the three value lists of the frame "Tampilkan", each walked
// along its column's index as the program does, and the first block.
void OpenBorrowerListFloor(benchmark::State& state) {
    std::unique_ptr<bare::Jendela> jendela;
    {
        loans::Dpelanggan form;
        jendela = std::make_unique<bare::Jendela>(&form);
    }
    bare::Database db(g_path);
    bare::Statement produk(db.handle(), "SELECT nama FROM produk WHERE jenis IN ('FLAT', 'RC', 'EFEKTIF', 'ANUITAS', "
                                        "'TANPA BUNGA') ORDER BY kode");
    std::vector<std::unique_ptr<bare::Statement>> nilai;
    for (const std::string k : {"kontak", "deskripsi", "nama_sales"})
        nilai.push_back(std::make_unique<bare::Statement>(
            db.handle(), ("WITH RECURSIVE v(x) AS (SELECT MIN(" + k + ") FROM pelanggan UNION ALL SELECT (SELECT MIN(" +
                          k + ") FROM pelanggan WHERE " + k + " > v.x) FROM v WHERE v.x IS NOT NULL) SELECT x FROM v "
                          "WHERE x IS NOT NULL AND EXISTS (SELECT 1 FROM pelanggan p WHERE p." + k +
                          " = v.x AND (status2 = 'a'))").c_str()));
    bare::Statement blok(db.handle(), (std::string(kBlok) + " ORDER BY kode LIMIT 256").c_str());
    for (auto _ : state) {
        QWidget* w = jendela->bangun();
        std::vector<std::string> nama;
        while (produk.row()) nama.push_back(produk.string(0));
        produk.reset();
        for (auto& n : nilai) {
            while (n->row()) nama.push_back(n->string(0));
            n->reset();
        }
        std::vector<std::string> rows;
        while (blok.row()) rows.push_back(blok.string(0) + blok.string(1));
        blok.reset();
        benchmark::DoNotOptimize(rows.data());
        delete w;
    }
}
BENCHMARK(OpenBorrowerListFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The count and both totals of the active loans as the list reads them, a
// range of loans at a time, with the change stamp before and after.
void BorrowerListFigures(benchmark::State& state, bool server) {
    if (bare::tanpa_server_daftar(state, server)) return;
    auto conn = bare::koneksi_daftar(server, g_path, kPgPinjaman);
    const db::Seleksi s = loans::saringan_aktif();
    for (auto _ : state) {
        db::JumlahBertahap j = loans::ringkasan_pinjaman_bertahap(s);
        j.habiskan(*conn);
        if (j.banyak() != kAktif || j.jumlah(0) != g_bunga_sen || j.jumlah(1) != g_pokok_sen)
            state.SkipWithError("the figures are wrong");
    }
}
BENCHMARK_CAPTURE(BorrowerListFigures, Embedded, false)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bare::kPemanasan);
BENCHMARK_CAPTURE(BorrowerListFigures, Server, true)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void BorrowerListFiguresFloor(benchmark::State& state, bool server) {
    if (bare::tanpa_server_daftar(state, server)) return;
    auto m = bare::mesin_lantai(server, g_path, kPgPinjaman);
    for (auto _ : state) {
        const bare::JumlahLantai r = bare::jumlah_bertahap_lantai(
            *m, "pelanggan", "status2 = 'a'",
            {"CASE WHEN totalbunga IS NULL THEN 0 ELSE ROUND(totalbunga * 100) END",
             "CASE WHEN pinjaman IS NULL OR totalbunga IS NULL THEN 0 ELSE ROUND((pinjaman - totalbunga) * 100) END"},
            db::kLangkahJumlah);
        if (r.banyak != kAktif || r.jumlah[0] != g_bunga_sen || r.jumlah[1] != g_pokok_sen)
            state.SkipWithError("the figures are wrong");
    }
}
BENCHMARK_CAPTURE(BorrowerListFiguresFloor, Embedded, false)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bare::kPemanasan);
BENCHMARK_CAPTURE(BorrowerListFiguresFloor, Server, true)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bare::kPemanasan);

// What "Mulai Cari" runs on a name that matches one loan in ten.
void SearchBorrowerList(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const auto s = loans::saringan_cari(loans::CariPinjaman::nama, QString("Peminjam %1").arg(i++ % 10));
        benchmark::DoNotOptimize(loans::ringkasan_pinjaman(core::db(), s));
        benchmark::DoNotOptimize(loans::daftar_pinjaman(core::db(), s, 256));
    }
}
BENCHMARK(SearchBorrowerList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void SearchBorrowerListFloor(benchmark::State& state) {
    bare::Database db(g_path);
    const std::string syarat = " AND lower(nama) LIKE lower(?) ESCAPE '\\'";
    bare::Statement ringkas(db.handle(), (std::string(kRingkas) + syarat).c_str());
    bare::Statement blok(db.handle(), (std::string(kBlok) + syarat + " ORDER BY kode LIMIT 256").c_str());
    int i = 0;
    for (auto _ : state) {
        const std::string pola = "%Peminjam " + std::to_string(i++ % 10) + "%";
        ringkas.text(1, pola.c_str());
        blok.text(1, pola.c_str());
        ringkas_dan_blok(ringkas, blok);
    }
}
BENCHMARK(SearchBorrowerListFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// What "Tampilkan" runs for one sector billed through payroll.
void CategoryBorrowerList(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        loans::KategoriPinjaman k;
        k.semua = false;
        k.sektor = QString("SEKTOR %1").arg(i++ % 20);
        k.tagihan = QStringLiteral("YA");
        const auto s = *loans::saring_kategori(k);
        benchmark::DoNotOptimize(loans::ringkasan_pinjaman(core::db(), s));
        benchmark::DoNotOptimize(loans::daftar_pinjaman(core::db(), s, 256));
    }
}
BENCHMARK(CategoryBorrowerList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void CategoryBorrowerListFloor(benchmark::State& state) {
    bare::Database db(g_path);
    const std::string syarat = " AND kontak = ? AND status6 = 'y'";
    bare::Statement ringkas(db.handle(), (std::string(kRingkas) + syarat).c_str());
    bare::Statement blok(db.handle(), (std::string(kBlok) + syarat + " ORDER BY kode LIMIT 256").c_str());
    int i = 0;
    for (auto _ : state) {
        const std::string sektor = "SEKTOR " + std::to_string(i++ % 20);
        ringkas.text(1, sektor.c_str());
        blok.text(1, sektor.c_str());
        ringkas_dan_blok(ringkas, blok);
    }
}
BENCHMARK(CategoryBorrowerListFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    const int rc = bare::jalankan<QApplication>(
        argc, argv, [](const QDir& dir) { siapkan(dir.filePath("daftar_pinjaman.db")); },
        {{"OpenBorrowerList", "OpenBorrowerListFloor"},
         {"BorrowerListFigures/Embedded", "BorrowerListFiguresFloor/Embedded"},
         {"BorrowerListFigures/Server", "BorrowerListFiguresFloor/Server"},
         {"SearchBorrowerList", "SearchBorrowerListFloor"},
         {"CategoryBorrowerList", "CategoryBorrowerListFloor"}});
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) bare::hapus_pg(kPgPinjaman);
    return rc;
}
