// The ledger card of a cash account with 200,000 of the 1,000,000 journal
// lines (two years): a month's and a year's card (the opening sum and the
// lines with their headers, totals in cents) beside their floor, the same two
// indexed reads through the bare C API keeping the same values; what the
// card's form reads to show a month (its figures and the list's first block)
// beside the same reads on the bare engine; the detail of one journal.
#include "floor.h"
#include "reports/bbantu.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kJurnal = 500000;  // two lines each
QString g_db;

void buat(const QString& path) {
    auto conn = bare::database_baru(path, false);
    bare::Database db(path);
    bare::Statement akun(db.handle(), "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, 'akun', ?, 'D')");
    db.exec("BEGIN");
    db.exec("DELETE FROM coa");
    char k[16];
    for (int i = 0; i < 2000; ++i) {
        std::snprintf(k, sizeof k, "%02d.%04d", i % 2 ? 4 : 1, 1000 + i);
        akun.text(1, k).text(2, i % 2 ? "PENDAPATAN" : "AKTIVA").run();
    }
    bare::Statement kepala(db.handle(), "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, kode) "
                                         "VALUES (?, ?, 'REF', 'transaksi', 'kas')");
    bare::Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) "
                                       "VALUES (?, ?, ?, 'x', ?, ?, 0)");
    for (int j = 0; j < kJurnal; ++j) {
        const std::string nomor = "GL" + std::to_string(j);
        const std::string tgl =
            QDate(2023 + (j / 12) % 2, 1 + j % 12, 1 + (j / 24) % 28).toString(Qt::ISODate).toStdString();
        // Two journals in five move the cash account 01.1000.
        std::string d, c;
        std::snprintf(k, sizeof k, "01.%04d", 1000 + 2 * ((j * 7) % 1000));
        d = j % 5 < 2 ? "01.1000" : k;
        std::snprintf(k, sizeof k, "04.%04d", 1001 + 2 * ((j * 13) % 999));
        c = k;
        if (j % 5 == 1) std::swap(d, c);
        const double x = 1000 + j % 997 + 0.25;
        kepala.text(1, nomor.c_str()).text(2, tgl.c_str()).run();
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, d.c_str()).real(4, x).real(5, 0).run();
        baris.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, c.c_str()).real(4, 0).real(5, x).run();
    }
    db.exec("COMMIT");
    db.exec("ANALYZE");
}

void Kartu(benchmark::State& state, QDate dari, QDate sampai) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    size_t rows = 0;
    for (auto _ : state) {
        const reports::KartuBukuBantu k = reports::isi_data(*conn, QStringLiteral("01.1000"), dari, sampai);
        rows = k.baris.size();
        benchmark::DoNotOptimize(k.saldo_akhir);
    }
    state.counters["rows"] = double(rows);
}

// The account's balance before `dari` in cents, from the bare opening sum.
long long saldo_awal_sen(bare::Statement& awal, const char* dari) {
    awal.text(1, "01.1000").text(2, dari);
    awal.row();
    const long long sen = std::llround(awal.number(0) * 100) - std::llround(awal.number(1) * 100);
    awal.reset();
    return sen;
}

// The same two reads on the bare engine: the opening sum, then the lines with
// their headers kept as rows, totals in cents.
void KartuBareC(benchmark::State& state, const char* dari, const char* sesudah) {
    bare::Database db(g_db);
    bare::Statement awal(db.handle(), "SELECT SUM(debet), SUM(kredit) FROM djurnal WHERE perkiraan = ? AND tanggal < ?");
    bare::Statement baris(db.handle(),
                          "SELECT d.nomor, d.tanggal, h.no_ref, h.keterangan, d.debet, d.kredit FROM djurnal d "
                          "JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                          "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? "
                          "ORDER BY d.tanggal, d.id");
    struct B {
        std::string nomor, tanggal, ref, ket;
        double d, k;
    };
    size_t rows = 0;
    for (auto _ : state) {
        long long saldo = saldo_awal_sen(awal, dari);
        std::vector<B> semua;
        long long d = 0, k = 0;
        baris.text(1, "01.1000").text(2, dari).text(3, sesudah);
        while (baris.row()) {
            semua.push_back({baris.string(0), baris.string(1), baris.string(2), baris.string(3), baris.number(4),
                             baris.number(5)});
            d += std::llround(semua.back().d * 100);
            k += std::llround(semua.back().k * 100);
        }
        baris.reset();
        saldo += d - k;
        rows = semua.size();
        benchmark::DoNotOptimize(saldo);
    }
    state.counters["rows"] = double(rows);
}

void CardMonth(benchmark::State& s) { Kartu(s, {2024, 6, 1}, {2024, 6, 30}); }
void CardMonthBareC(benchmark::State& s) { KartuBareC(s, "2024-06-01", "2024-07-01"); }
void CardYear(benchmark::State& s) { Kartu(s, {2024, 1, 1}, {2024, 12, 31}); }
void CardYearBareC(benchmark::State& s) { KartuBareC(s, "2024-01-01", "2025-01-01"); }
BENCHMARK(CardMonth)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CardMonthBareC)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CardYear)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CardYearBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the card's form reads to show a period: the figures from every line's
// amounts and the list's first block of lines with their headers.
void BukaKartu(benchmark::State& state, QDate dari, QDate sampai) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    size_t rows = 0;
    for (auto _ : state) {
        const reports::KartuBukuBantu k = reports::ringkasan_kartu(*conn, QStringLiteral("01.1000"), dari, sampai);
        const auto blok = reports::blok_kartu(*conn, QStringLiteral("01.1000"), dari, sampai, nullptr, 256);
        rows = blok.size();
        benchmark::DoNotOptimize(k.saldo_akhir);
    }
    state.counters["rows"] = double(rows);
}

// The same reads on the bare engine: the opening sum, every line's amounts in
// cents, the first 256 lines with their headers kept as rows.
void BukaKartuBareC(benchmark::State& state, const char* dari, const char* sesudah) {
    bare::Database db(g_db);
    bare::Statement awal(db.handle(), "SELECT SUM(debet), SUM(kredit) FROM djurnal WHERE perkiraan = ? AND tanggal < ?");
    bare::Statement jumlah(db.handle(),
                           "SELECT d.debet, d.kredit FROM djurnal d "
                           "JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                           "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? ORDER BY d.tanggal, d.id, h.id");
    bare::Statement baris(db.handle(),
                          "SELECT d.nomor, d.tanggal, h.no_ref, h.keterangan, d.debet, d.kredit, d.tanggal, d.id, h.id "
                          "FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                          "WHERE d.perkiraan = ? AND d.tanggal >= ? "
                          "AND d.tanggal < ? ORDER BY d.tanggal, d.id, h.id LIMIT 256");
    struct B {
        std::string nomor, tanggal, ref, ket;
        double d, k;
        std::string kunci;
        long long id, hid;
    };
    size_t rows = 0;
    for (auto _ : state) {
        long long saldo = saldo_awal_sen(awal, dari);
        long long d = 0, k = 0;
        jumlah.text(1, "01.1000").text(2, dari).text(3, sesudah);
        while (jumlah.row()) {
            d += std::llround(jumlah.number(0) * 100);
            k += std::llround(jumlah.number(1) * 100);
        }
        jumlah.reset();
        saldo += d - k;
        std::vector<B> blok;
        baris.text(1, "01.1000").text(2, dari).text(3, sesudah);
        while (baris.row())
            blok.push_back({baris.string(0), baris.string(1), baris.string(2), baris.string(3), baris.number(4),
                            baris.number(5), baris.string(6), baris.integer(7), baris.integer(8)});
        baris.reset();
        rows = blok.size();
        benchmark::DoNotOptimize(saldo);
    }
    state.counters["rows"] = double(rows);
}

void OpenCardMonth(benchmark::State& s) { BukaKartu(s, {2024, 6, 1}, {2024, 6, 30}); }
void OpenCardMonthBareC(benchmark::State& s) { BukaKartuBareC(s, "2024-06-01", "2024-07-01"); }
BENCHMARK(OpenCardMonth)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenCardMonthBareC)->Unit(benchmark::kMillisecond)->Iterations(10);

void JournalDetail(benchmark::State& state) {
    auto conn = db::open(g_db, core::password_database(), db::OpenMode::Existing);
    // GL250000 is dated as the builder dates journal 250000.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reports::detail_jurnal(*conn, QStringLiteral("GL250000"), QStringLiteral("2024-05-01")).debet);
}
BENCHMARK(JournalDetail)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv, [](const QDir& dir) { buat(g_db = dir.filePath("bbantu.db")); },
        {{"CardMonth", "CardMonthBareC"}, {"CardYear", "CardYearBareC"}, {"OpenCardMonth", "OpenCardMonthBareC"}});
}
