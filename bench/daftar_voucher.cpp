// The voucher list on a database of 200,000 vouchers with 1,000,000 lines: one
// month's list, a search over every voucher, and the reversal of a 20-line
// voucher (lock, numbers, header, lines, journal and totals in one
// transaction). The list and the search stand beside their floor: the same
// query through the bare C API.
#include "app/modules.h"
#include "cashbank/daftar_voucher.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The 20-line voucher is one of these: 199,999 vouchers of five lines and one of twenty make
// 1,000,015 lines.
constexpr int kVoucher = 200000;
constexpr int kBarisPerVoucher = 5;
QString g_path;
// The digits 99 stand where the generated numbers have 01, so this number cannot collide with one
// of them.
const QString kBesar = QStringLiteral("KK01239900001");  // the 20-line voucher

void database_besar(const QString& path) {
    auto conn = bare::database_baru(path, true);
    bare::Database db(path);
    sqlite3* h = db.handle();
    bare::Statement kepala(h, "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan, "
                              "deskripsi, nomor_jurnal) VALUES (?, ?, '-', ?, 0, ?, 'o', '01.1101', 'Kas', '-')");
    bare::Statement rincian(h, "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                               "VALUES (?, ?, '06.1201', 'Biaya Alat Tulis dan Cetakan', ?, 0)");
    db.exec("BEGIN");
    // Writes the header and then its lines. The header's kredit is 1,000 for each line and so
    // equals the debet of the lines together: 5,000 for five, 20,000 for twenty.
    auto tulis = [&](const std::string& nomor, const std::string& tgl, const char* ket, int baris) {
        kepala.text(1, nomor.c_str()).text(2, tgl.c_str()).text(3, ket).real(4, 1000.0 * baris).run();
        for (int k = 0; k < baris; ++k) rincian.text(1, nomor.c_str()).text(2, tgl.c_str()).real(3, 1000).run();
    };
    // Two years of vouchers, spread evenly over the months.
    for (int i = 0; i < kVoucher - 1; ++i) {
        char nomor[32];
        // The running part starts again after 100,000 vouchers, but 100,000 % 12 is 4, so i and i
        // + 100000 fall in different months and the numbers stay distinct.
        std::snprintf(nomor, sizeof nomor, "KK%02d%02d01%05d", 1 + i % 12, 23 + (i / 12) % 2, i % 100000);
        // Days stop at 28 so that the date is valid in February too. The month moves first, then
        // the year, then the day: i = 13 gives 2024-02-01 and i = 24 gives 2023-01-02. March 2024
        // gets the 8,333 vouchers with i % 24 = 14.
        const std::string tgl = QDate(2023 + (i / 12) % 2, 1 + i % 12, 1 + (i / 24) % 28).toString(Qt::ISODate).toStdString();
        // One voucher in a thousand carries the word the search looks for, which makes 200 hits.
        tulis(nomor, tgl, i % 1000 == 0 ? "Bayar listrik kantor" : "Belanja alat tulis", kBarisPerVoucher);
    }
    tulis(kBesar.toStdString(), "2023-01-31", "Belanja besar", 20);
    db.exec("COMMIT");
}

// The list's six columns of every row the statement finds for its two values.
auto baca_kepala(bare::Statement& q, const char* a, const char* b) {
    std::vector<std::tuple<std::string, std::string, std::string, std::string, double, double>> rows;
    // Both statements take exactly two texts: the two ends of the month, or the same pattern
    // twice.
    q.text(1, a).text(2, b);
    while (q.row()) rows.emplace_back(q.string(0), q.string(1), q.string(2), q.string(3), q.number(4), q.number(5));
    q.reset();
    return rows;
}

void MonthList(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    size_t n = 0;
    for (auto _ : state)
        n = cashbank::daftar_voucher(*conn, cashbank::Buku::Kas, QDate(2024, 3, 1), QDate(2024, 3, 31)).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(MonthList)->Unit(benchmark::kMillisecond)->Iterations(30);

void MonthListBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // ISO dates compare as text in calendar order, so BETWEEN takes in the month with both its end
    // days.
    bare::Statement q(db.handle(), "SELECT nomor, tanggal, no_ref, keterangan, debet, kredit FROM hkasbank "
                                   "WHERE tanggal BETWEEN ? AND ? ORDER BY id, tanggal");
    for (auto _ : state) benchmark::DoNotOptimize(baca_kepala(q, "2024-03-01", "2024-03-31"));
}
BENCHMARK(MonthListBareC)->Unit(benchmark::kMillisecond)->Iterations(30);

void Search(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    size_t n = 0;
    for (auto _ : state) n = cashbank::cari_voucher(*conn, cashbank::Buku::Kas, QStringLiteral("listrik")).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(Search)->Unit(benchmark::kMillisecond)->Iterations(10);

void SearchBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // A pattern with a leading % cannot be looked up in an index, so every header has to be
    // tested.
    bare::Statement q(db.handle(), "SELECT nomor, tanggal, no_ref, keterangan, debet, kredit FROM hkasbank "
                                   "WHERE lower(nomor) LIKE lower(?) ESCAPE '\\' OR lower(keterangan) LIKE lower(?) "
                                   "ESCAPE '\\' ORDER BY id, tanggal");
    for (auto _ : state) benchmark::DoNotOptimize(baca_kepala(q, "%listrik%", "%listrik%"));
}
BENCHMARK(SearchBareC)->Unit(benchmark::kMillisecond)->Iterations(10);

// The number and the date are those database_besar stored for the 20-line voucher. The reversals
// are dated in March 2024, the month the list benchmarks read, so they come after those; run
// earlier, they could change what the lists find.
void ReverseTwentyLines(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cashbank::jurnal_balik(*conn, cashbank::Buku::Kas, kBesar, QStringLiteral("2023-01-31"), QDate(2024, 3, 15)));
}
BENCHMARK(ReverseTwentyLines)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    // ReverseTwentyLines has no bare counterpart and so is not among the pairs.
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_path = dir.filePath("besar.db");
            database_besar(g_path);
        },
        {{"MonthList", "MonthListBareC"}, {"Search", "SearchBareC"}});
}
