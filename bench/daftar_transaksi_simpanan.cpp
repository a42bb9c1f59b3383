// The savings transaction list on a card of 1,000,000 lines over two years
// (about 1,370 a day): one day's listing, the first block of a search (a
// common text found at once, and a name on 200 lines that needs the whole
// card read), and the reversal of one line (checks, lock, numbers, accrual,
// account row, card line, journal and totals in one transaction). The listing
// and the searches stand beside their floor: the same query through the bare
// C API.
#include "app/modules.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"
#include "savings/daftar_transaksi_simpanan.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The product i * 730 in database_besar is an int. It reaches 729,999,270 at this count and would
// overflow at 3,000,000 lines.
constexpr int kBaris = 1000000;
// Line i belongs to account i % kNama, so each account gets 1,000,000 / 5,000 = 200 lines.
constexpr int kNama = 5000;
// cari_bare spells the same 256 out in its SQL, so the two have to change together.
constexpr int kBlok = 256;
QString g_path;
qint64 g_balik = 0;  // the line reversed again and again

std::string tanggal_ke(int hari) { return QDate(2023, 1, 1).addDays(hari).toString(Qt::ISODate).toStdString(); }

void database_besar(const QString& path) {
    {
        // This connection fills the small tables and closes at the end of the block, before the
        // bare connection starts the bulk load.
        auto conn = bare::database_baru(path, true);
        db::Transaction tx(*conn);
        // The sample brings its own codes; the bench's two take their place.
        conn->execute("DELETE FROM jenistran WHERE kode IN ('ST', 'TT') "
                      "OR keterangan IN ('SETORAN TUNAI', 'PENARIKAN TUNAI')");
        conn->execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai) "
                      "VALUES ('ST', 'SETORAN TUNAI', 'Tab/Dep', '01.1101', 'Kas', '+')");
        conn->execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai) "
                      "VALUES ('TT', 'PENARIKAN TUNAI', 'Tab/Dep', '01.1101', 'Kas', '-')");
        // The codes have to match those the card lines get from snprintf further down: 7 gives
        // T-00007 and Penabung 0007 in both places. Otherwise a card line would name an account
        // that is not there.
        for (int r = 0; r < kNama; ++r)
            conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, "
                          "status2, status5) VALUES (?, ?, 't', 'Tabungan Sukarela', 100000000, 50000, '2024-12-31', 0, "
                          "'a', 'n')",
                          {QString("T-%1").arg(r, 5, 10, QChar('0')), QString("Penabung %1").arg(r, 4, 10, QChar('0'))});
        tx.commit();
    }
    bare::Database db(path);
    bare::Statement tulis(db.handle(), "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, "
                                       "keterangan, debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) "
                                       "VALUES (?, ?, ?, ?, '-', ?, ?, ?, 1000, 'b', 's', 'lama', '-')");
    // One transaction for the whole load; without it SQLite would commit, and wait for the disk,
    // once for each of the million inserts.
    db.exec("BEGIN");
    for (int i = 0; i < kBaris; ++i) {
        char nomor[32], kode[16], nama[32];
        std::snprintf(nomor, sizeof nomor, "PN%02d%02d01%05d", 1 + (i / 41667) % 12, 23 + i / 500000, i % 100000);
        std::snprintf(kode, sizeof kode, "T-%05d", i % kNama);
        std::snprintf(nama, sizeof nama, "Penabung %04d", i % kNama);
        // Integer division spreads the lines evenly: i = 0 falls on 2023-01-01, i = 601370 on day
        // 439, which is 2024-03-15, and the last line on 2024-12-30.
        const std::string tgl = tanggal_ke(i * 730 / kBaris);
        // Every third line is a withdrawal with 5,000 in debet, the others are deposits with
        // 10,000 in kredit. The other side stays 0, which lets the query for g_balik pick deposits
        // by kredit > 0.
        const bool setor = i % 3 != 0;
        tulis.text(1, nomor).text(2, tgl.c_str()).text(3, kode).text(4, nama);
        tulis.text(5, setor ? "SETORAN TUNAI" : "PENARIKAN TUNAI").real(6, setor ? 0 : 5000).real(7, setor ? 10000 : 0);
        tulis.run();
    }
    db.exec("COMMIT");
    // A deposit line (i = 1) of account T-00001.
    bare::Statement q(db.handle(), "SELECT MAX(id) FROM hutang WHERE kode_pemasok = 'T-00001' AND kredit > 0");
    if (!q.row()) throw std::runtime_error("no line to reverse");
    g_balik = q.integer(0);
}

void DayList(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    const QDate hari(2024, 3, 15);
    size_t n = 0;
    for (auto _ : state) n = savings::daftar_transaksi_simpanan(*conn, hari, hari).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(DayList)->Unit(benchmark::kMillisecond)->Iterations(30);

// The list's columns of every row the statement finds, the texts as the
// program's rows hold them.
size_t baca(bare::Statement& q) {
    // Column numbers 0 to 9 follow the order in kPilih; a column added there has to be added here
    // too.
    std::vector<std::tuple<long long, QString, QString, QString, QString, QString, QString,
                           double, double, double>>
        rows;
    while (q.row())
        rows.emplace_back(q.integer(0), q.qstring(1), q.qstring(2), q.qstring(3), q.qstring(4), q.qstring(5),
                          q.qstring(6), q.number(7), q.number(8), q.number(9));
    // SQLite refuses new bindings on a statement that has been stepped and not reset, and the
    // callers bind again on the next pass.
    q.reset();
    return rows.size();
}

constexpr const char* kPilih =
    "SELECT id, nomor, tanggal, no_ref, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa FROM hutang WHERE ";

void DayListBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // LIMIT is the largest signed 64-bit number, so it cuts nothing off. The joined SQL text lives
    // only to the end of this declaration.
    bare::Statement q(db.handle(), (std::string(kPilih) + "tanggal BETWEEN ? AND ? ORDER BY tanggal, nomor, id "
                                                         "LIMIT 9223372036854775807 OFFSET 0")
                                       .c_str());
    for (auto _ : state) {
        q.text(1, "2024-03-15").text(2, "2024-03-15");
        benchmark::DoNotOptimize(baca(q));
    }
}
BENCHMARK(DayListBareC)->Unit(benchmark::kMillisecond)->Iterations(30);

void cari(benchmark::State& state, const char* teks) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    size_t n = 0;
    for (auto _ : state) n = savings::cari_transaksi_simpanan(*conn, QString::fromLatin1(teks), 0, kBlok).size();
    state.counters["rows"] = double(n);
}

void cari_bare(benchmark::State& state, const char* teks) {
    bare::Database db(g_path);
    // Neither search text holds a % or an underscore, so the pattern needs no escaping.
    const std::string pola = std::string("%") + teks + "%";
    bare::Statement q(db.handle(),
                      (std::string(kPilih) +
                       "(lower(nomor) LIKE lower(?) ESCAPE '\\' OR lower(kode_pemasok) LIKE lower(?) ESCAPE '\\' OR "
                       "lower(nama_pemasok) LIKE lower(?) ESCAPE '\\' OR lower(keterangan) LIKE lower(?) ESCAPE '\\') "
                       "ORDER BY tanggal, nomor, id LIMIT 256 OFFSET 0")
                          .c_str());
    for (auto _ : state) {
        for (int i = 1; i <= 4; ++i) q.text(i, pola.c_str());
        benchmark::DoNotOptimize(baca(q));
    }
}

// The first day alone has 1,370 lines, 457 of them withdrawals, so the oldest lines are enough to
// fill a block of 256.
void SearchFirstRowsCommon(benchmark::State& state) { cari(state, "penarikan"); }
void SearchFirstRowsCommonBareC(benchmark::State& state) { cari_bare(state, "penarikan"); }
// The 200 matches are fewer than the block of 256, so the limit never ends the search early.
void SearchFirstRowsRare(benchmark::State& state) { cari(state, "penabung 4321"); }
void SearchFirstRowsRareBareC(benchmark::State& state) { cari_bare(state, "penabung 4321"); }
BENCHMARK(SearchFirstRowsCommon)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SearchFirstRowsCommonBareC)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SearchFirstRowsRare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SearchFirstRowsRareBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each pass writes to the file, so this benchmark stands last and the ones before it read the card
// as it was built. The reversals are dated 2024-12-31, one day after the last card line.
void ReverseOneLine(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    size_t n = 0;
    for (auto _ : state) {
        const auto h = savings::jurnal_balik_simpanan(*conn, g_balik, QDate(2024, 12, 31));
        n += h.disimpan;
    }
    state.counters["reversals"] = double(n);
}
BENCHMARK(ReverseOneLine)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    // The pairs hold the names under which BENCHMARK registered the functions, the program's case
    // first and its floor second; a renamed function has to be renamed here too.
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_path = dir.filePath("besar.db");
            database_besar(g_path);
        },
        {{"DayList", "DayListBareC"},
         {"SearchFirstRowsCommon", "SearchFirstRowsCommonBareC"},
         {"SearchFirstRowsRare", "SearchFirstRowsRareBareC"}});
}
