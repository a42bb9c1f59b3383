// The saver list on 150,000 active and passive accounts (and 50,000 inactive
// ones): opening `DPemasok` (its first block and the criteria's lists), its
// count and total read a range of accounts at a time as the list reads them
// between the user's keys (on the file and, when KSP_BENCH_PG names a server,
// on PostgreSQL), a search by name, "Non Aktif Kolektif" setting 20,000 used
// empty accounts inactive, and the inactive savers' workbook of 50,000 rows.
// Each stands beside its floor: the same reads and writes through the bare C
// API (or libpq) with prepared statements.
#include "bertahap_floor.h"
#include "floor.h"
#include "jendela_floor.h"
#include "core/database.h"
#include "savings/daftar_penabung.h"
#include "savings/dpemasok_form.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAktif = 150000;
constexpr int kTidakAktif = 50000;
constexpr int kKosong = 20000;  // used, empty, dated: what the collective run takes
QString g_path;

const QString kPgPenabung = QStringLiteral("ksp_bench_daftar_penabung");
qint64 g_total_sen = 0;  // the balances of the listed accounts, in cents

void isi_penabung(db::Connection& conn) {
    conn.execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('W', 'WAJIB', 'w', 25000)");
    db::Transaction tx(conn);
    for (int i = 0; i < kAktif + kTidakAktif; ++i) {
        const bool ta = i % 4 == 0;
        const bool kosong = !ta && i % 10 == 1;
        const char* jenis = i % 5 == 0 ? "w" : i % 7 == 0 ? "d" : "t";
        conn.send("INSERT INTO pemasok (kode, nama, fax, kontak, kodepos, deskripsi, alamat, jenis, produk, Status, "
                  "status2, status3, nilaiproduk, status6, tabungan, batas_kredit, tanggal, tgl_registrasi, "
                  "payroll, status4) VALUES (?, ?, ?, ?, ?, 'SUB', 'Jl. Mawar', ?, ?, ?, ?, 'y', 50000, 'n', ?, "
                  "100000, '2024-02-01', '2023-01-09', '2023-02-09', ?)",
                  QVariantList{QString("S-%1").arg(i, 6, 10, QChar('0')), QString("Penabung %1").arg(i),
                               QString("A-%1").arg(i / 2, 6, 10, QChar('0')), QString("AO %1").arg(i % 40),
                               QString("SEKTOR %1").arg(i % 20), jenis, jenis[0] == 'w' ? "WAJIB" : "SIBUHAR",
                               kosong ? "p" : "b", ta ? "ta" : !kosong && i % 9 == 0 ? "pa" : "a",
                               kosong ? 0.0 : 1250000.50 + i, kosong ? "x" : ""});
    }
    tx.commit();
}

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    isi_penabung(*conn);
    {
        db::JumlahBertahap j = savings::ringkasan_penabung_bertahap(savings::saringan_daftar(std::nullopt));
        j.habiskan(*conn);
        g_total_sen = j.jumlah(0);
    }
    core::set_db(std::move(conn));
    if (qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) return;
    bare::cetak_setelan_pg();
    auto pg = bare::database_baru_pg(kPgPenabung);
    isi_penabung(*pg);
    pg->exec("VACUUM (ANALYZE)");
}

void kembalikan_kosong() { core::db().execute("UPDATE pemasok SET status2 = 'a' WHERE status4 = 'x'"); }

// The window with its first block; the count and total follow between the
// user's keys (SaverListFigures).
void OpenSaverList(benchmark::State& state) {
    for (auto _ : state) {
        auto* d = new savings::DPemasok;
        if (d->model->jumlah() != ui::kBlokDaftar || d->model->kunci(d->model->index(0, 1)) != "S-000001")
            state.SkipWithError("the first block is not the list's first rows");
        delete d;
    }
}
BENCHMARK(OpenSaverList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The window as plain widgets (jendela_floor.h says what that leaves out),
// the first block and the four value lists of the criteria, each walked along
// its column's index as the program does.
void OpenSaverListFloor(benchmark::State& state) {
    std::unique_ptr<bare::Jendela> jendela;
    {
        savings::DPemasok form;
        jendela = std::make_unique<bare::Jendela>(&form);
    }
    bare::Database db(g_path);
    const char* kondisi = " FROM pemasok WHERE (status2 = 'a' OR status2 = 'pa')";
    bare::Statement blok(db.handle(), (std::string("SELECT kode, nama, tgl_registrasi, tabungan, jenis, produk, "
                                                   "status2") + kondisi + " ORDER BY kode LIMIT 256").c_str());
    std::vector<std::unique_ptr<bare::Statement>> nilai;
    for (const std::string k : {"produk", "kodepos", "deskripsi", "kontak"})
        nilai.push_back(std::make_unique<bare::Statement>(
            db.handle(), ("WITH RECURSIVE v(x) AS (SELECT MIN(" + k + ") FROM pemasok UNION ALL SELECT (SELECT MIN(" +
                          k + ") FROM pemasok WHERE " + k + " > v.x) FROM v WHERE v.x IS NOT NULL) SELECT x FROM v "
                          "WHERE x IS NOT NULL AND EXISTS (SELECT 1 FROM pemasok p WHERE p." + k +
                          " = v.x AND (p.status2 = 'a' OR p.status2 = 'pa'))").c_str()));
    for (auto _ : state) {
        QWidget* w = jendela->bangun();
        std::vector<std::string> rows;
        while (blok.row()) rows.push_back(blok.string(0));
        blok.reset();
        for (auto& n : nilai) {
            while (n->row()) rows.push_back(n->string(0));
            n->reset();
        }
        benchmark::DoNotOptimize(rows.data());
        delete w;
    }
}
BENCHMARK(OpenSaverListFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The count and total of the whole list as the list reads them, a range of
// accounts at a time, with the change stamp before and after.
void SaverListFigures(benchmark::State& state, bool server) {
    if (bare::tanpa_server_daftar(state, server)) return;
    auto conn = bare::koneksi_daftar(server, g_path, kPgPenabung);
    const db::Seleksi s = savings::saringan_daftar(std::nullopt);
    for (auto _ : state) {
        db::JumlahBertahap j = savings::ringkasan_penabung_bertahap(s);
        j.habiskan(*conn);
        if (j.banyak() != kAktif || j.jumlah(0) != g_total_sen) state.SkipWithError("the figures are wrong");
    }
}
BENCHMARK_CAPTURE(SaverListFigures, Embedded, false)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);
BENCHMARK_CAPTURE(SaverListFigures, Server, true)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void SaverListFiguresFloor(benchmark::State& state, bool server) {
    if (bare::tanpa_server_daftar(state, server)) return;
    auto m = bare::mesin_lantai(server, g_path, kPgPenabung);
    for (auto _ : state) {
        const bare::JumlahLantai r = bare::jumlah_bertahap_lantai(
            *m, "pemasok", "(status2 = 'a' OR status2 = 'pa')", {"ROUND(COALESCE(tabungan, 0) * 100)"},
            db::kLangkahJumlah);
        if (r.banyak != kAktif || r.jumlah[0] != g_total_sen) state.SkipWithError("the figures are wrong");
    }
}
BENCHMARK_CAPTURE(SaverListFiguresFloor, Embedded, false)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bare::kPemanasan);
BENCHMARK_CAPTURE(SaverListFiguresFloor, Server, true)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// What "Mulai cari" runs: the count and total, then the first block; a name
// that matches one account in ten.
void SearchSaverList(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const savings::Saringan s = savings::Pencarian{savings::KolomCari::nama, QString("Penabung %1").arg(i++ % 10)};
        benchmark::DoNotOptimize(savings::ringkasan_penabung(core::db(), s));
        benchmark::DoNotOptimize(savings::daftar_penabung(core::db(), s, 0, 256));
    }
}
BENCHMARK(SearchSaverList)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void SearchSaverListFloor(benchmark::State& state) {
    bare::Database db(g_path);
    const char* kondisi = " FROM pemasok WHERE (status2 = 'a' OR status2 = 'pa') AND lower(nama) LIKE lower(?) "
                          "ESCAPE '\\'";
    bare::Statement hitung(db.handle(), (std::string("SELECT COUNT(*), SUM(ROUND(COALESCE(tabungan, 0) * 100))") +
                                         kondisi).c_str());
    bare::Statement blok(db.handle(), (std::string("SELECT kode, nama, tgl_registrasi, tabungan, jenis, produk, "
                                                   "status2") + kondisi + " ORDER BY kode LIMIT 256").c_str());
    int i = 0;
    for (auto _ : state) {
        const std::string pola = "%Penabung " + std::to_string(i++ % 10) + "%";
        hitung.text(1, pola.c_str());
        hitung.row();
        benchmark::DoNotOptimize(hitung.number(1));
        hitung.reset();
        blok.text(1, pola.c_str());
        std::vector<std::string> rows;
        while (blok.row()) rows.push_back(blok.string(0));
        blok.reset();
    }
}
BENCHMARK(SearchSaverListFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void NonAktifKolektif(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        kembalikan_kosong();
        state.ResumeTiming();
        if (savings::nonaktif_kolektif(core::db()).ditutup != kKosong) state.SkipWithError("not every empty account was taken");
    }
    kembalikan_kosong();
}
BENCHMARK(NonAktifKolektif)->Unit(benchmark::kMillisecond)->Iterations(5);

void NonAktifKolektifFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement ada(db.handle(), "SELECT 1 FROM pemasok WHERE status2 = 'a' AND Status <> 'b' LIMIT 1");
    // An account a loan or a time deposit still pays into stays active.
    bare::Statement ubah(db.handle(),
                         "UPDATE pemasok SET status2 = 'ta' WHERE status2 = 'a' AND Status <> 'b' AND tabungan = 0 "
                         "AND tanggal IS NOT NULL AND tanggal <> '' AND NOT pemasok.kode IN ("
                         "SELECT kodes FROM pelanggan WHERE status2 <> 'ta' AND kodes IS NOT NULL AND kodes <> '' "
                         "UNION ALL SELECT TRIM(email) FROM pemasok WHERE jenis = 'd' AND status2 <> 'ta' "
                         "AND COALESCE(tabungan, 0) >= 0.01 AND TRIM(email) IS NOT NULL)");
    for (auto _ : state) {
        state.PauseTiming();
        kembalikan_kosong();
        state.ResumeTiming();
        db.exec("BEGIN IMMEDIATE");
        ada.row();
        ada.reset();
        ubah.run();
        db.exec("COMMIT");
    }
    kembalikan_kosong();
}
BENCHMARK(NonAktifKolektifFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void ExportInactive(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        const auto l = savings::lembar_penabung_ta(core::db());
        if (l.baris.size() != size_t(kTidakAktif)) state.SkipWithError("not every inactive account");
        ledger::report::tulis_workbook(dir.filePath("pmsta.xlsx"), l);
    }
}
BENCHMARK(ExportInactive)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor reads the same rows bare and hands the same sheet to the writer.
void ExportInactiveFloor(benchmark::State& state) {
    QTemporaryDir dir;
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT kode, fax, nama, alamat, produk, kodepos, deskripsi, kontak, jenis, "
                                   "batas_kredit, tabungan, status3, nilaiproduk, status6, payroll, (SELECT MAX(bunga) "
                                   "FROM produk WHERE nama = pemasok.produk) FROM pemasok WHERE status2 = 'ta' "
                                   "ORDER BY kode");
    const auto kosong = savings::lembar_penabung_ta(core::db());
    for (auto _ : state) {
        ledger::report::LembarExcel l;
        l.kolom = kosong.kolom;
        l.total = true;
        while (q.row()) {
            QVariantList b;
            for (int c = 0; c < 8; ++c) b << QString::fromStdString(q.string(c));
            const bool w = q.string(8) == "w";
            b << (w ? q.number(9) : 0.0) << (w ? q.number(10) - q.number(9) : 0.0) << q.number(10)
              << (w ? q.number(15) : q.number(12)) << QString::fromStdString(q.string(13))
              << QString::fromStdString(q.string(14));
            l.baris.push_back(std::move(b));
        }
        q.reset();
        ledger::report::tulis_workbook(dir.filePath("floor.xlsx"), l);
    }
}
BENCHMARK(ExportInactiveFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const int rc = bare::jalankan<QApplication>(
        argc, argv, [](const QDir& dir) { siapkan(dir.filePath("daftar_penabung.db")); },
        {{"OpenSaverList", "OpenSaverListFloor"},
         {"SaverListFigures/Embedded", "SaverListFiguresFloor/Embedded"},
         {"SaverListFigures/Server", "SaverListFiguresFloor/Server"},
         {"SearchSaverList", "SearchSaverListFloor"},
         {"NonAktifKolektif", "NonAktifKolektifFloor"},
         {"ExportInactive", "ExportInactiveFloor"}});
    if (!qEnvironmentVariableIsEmpty("KSP_BENCH_PG")) bare::hapus_pg(kPgPenabung);
    return rc;
}
