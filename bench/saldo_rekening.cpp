// The balance lists over 100,000 savings accounts (voluntary, a fifth of them
// mandatory of two products) and 100,000 loans: the voluntary balances (c4)
// and the loan balances (d2), each written to the user's scratch rows and
// read back in one transaction, and the mandatory savings bill (e6), one
// joined query grouped by the engine; beside the same reads and writes
// through the bare C API. "...Halaman" adds the layout of every page.
#include "floor.h"

#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/langkah.h"

namespace {

constexpr int kRekening = 100000;
QString g_path;

void siapkan(const QDir& dir) {
    g_path = dir.filePath("saldo_rekening.db");
    bare::database_baru(g_path, false).reset();
    {
        bare::Database db(g_path);
        db.exec("BEGIN");
        db.exec("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('W1', 'Simpanan Wajib', 'Wajib', 50000), "
                "('W2', 'Simpanan Pokok', 'Wajib', 25000)");
        bare::Statement tabungan(db.handle(), "INSERT INTO pemasok (kode, nama, fax, jenis, produk, status2, tabungan) "
                                              "VALUES (?, ?, ?, ?, ?, 'a', ?)");
        bare::Statement pinjaman(db.handle(), "INSERT INTO pelanggan (kode, nama, kota, status2, pinjaman, totalbunga) "
                                              "VALUES (?, ?, ?, ?, ?, ?)");
        char kode[16], nama[32], fax[16];
        for (int i = 0; i < kRekening; ++i) {
            std::snprintf(kode, sizeof kode, "S%06d", i);
            std::snprintf(nama, sizeof nama, "Penabung %d", i);
            std::snprintf(fax, sizeof fax, "A-%06d", i / 2);
            const bool wajib = i % 5 == 0;
            tabungan.text(1, kode).text(2, nama).text(3, fax).text(4, wajib ? "w" : "t");
            tabungan.text(5, wajib ? (i % 2 ? "Simpanan Pokok" : "Simpanan Wajib") : "Sukarela");
            tabungan.real(6, i % 10 == 1 ? 0 : 150000.5 + i).run();
            std::snprintf(kode, sizeof kode, "P%06d", i);
            pinjaman.text(1, kode).text(2, nama).text(3, fax).text(4, i % 5 ? "a" : "ta");
            pinjaman.real(5, i % 10 == 3 ? 0 : 4000000 + i).real(6, 50000).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(g_path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
    // One untimed build of each, so that the first one timed does not pay for
    // the file's first reads and the scratch table's first growth.
    {
        db::Transaction tx(core::db());
        ledger::report::buat_laporan("SaldoTabungan", core::db(), {});
        ledger::report::buat_laporan("SaldoPinjaman", core::db(), {});
        ledger::report::buat_laporan("simpang1", core::db(), {});
        tx.commit();
    }
}

// Balances other than zero: nine in ten voluntary accounts of four in five.
constexpr int kTabungan = kRekening * 4 / 5 - kRekening / 10;
constexpr int kPinjaman = kRekening - kRekening / 10;
constexpr int kWajib = kRekening / 5;

void bangun(benchmark::State& state, const char* nama, int baris, bool halaman, bool transaksi) {
    // As the browser builds it: its bar follows the rows.
    reports::PasangLangkah bar([](int, int) {});
    for (auto _ : state) {
        std::optional<db::Transaction> tx;
        if (transaksi) tx.emplace(core::db());
        auto lap = ledger::report::buat_laporan(nama, core::db(), {});
        if (tx) tx->commit();
        if (halaman) benchmark::DoNotOptimize(lap.jumlah_halaman());
        if (lap.data().baris() != baris) state.SkipWithError("wrong number of rows");
    }
}

void SaldoTabungan(benchmark::State& s) { bangun(s, "SaldoTabungan", kTabungan, false, true); }
void SaldoTabunganHalaman(benchmark::State& s) { bangun(s, "SaldoTabungan", kTabungan, true, true); }
void SaldoPinjaman(benchmark::State& s) { bangun(s, "SaldoPinjaman", kPinjaman, false, true); }
void SaldoPinjamanHalaman(benchmark::State& s) { bangun(s, "SaldoPinjaman", kPinjaman, true, true); }
void Simpang1(benchmark::State& s) { bangun(s, "simpang1", kWajib, false, false); }
void Simpang1Halaman(benchmark::State& s) { bangun(s, "simpang1", kWajib, true, false); }
BENCHMARK(SaldoTabungan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SaldoTabunganHalaman)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SaldoPinjaman)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SaldoPinjamanHalaman)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Simpang1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Simpang1Halaman)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of a balance list: the accounts read, one scratch row each, the
// rows read back.
void floor_saldo(benchmark::State& state, const char* sql, int angka, int baris) {
    bare::Database db(g_path);
    std::string sel = "T1, T2, n1";
    for (int a = 0; a < angka; ++a) sel += ", n" + std::to_string(a + 2);
    bare::TempReport temp(db, sel, 2, 1 + angka);
    bare::Statement q(db.handle(), sql);
    bare::Statement hitung(db.handle(), ("SELECT COUNT(*) FROM (" + std::string(sql) + ") x").c_str());
    for (auto _ : state) {
        temp.mulai();
        // The bar's maximum.
        if (!hitung.row() || hitung.integer(0) != baris) state.SkipWithError("wrong count");
        hitung.reset();
        while (q.row()) {
            const std::string kode = q.string(0), nama = q.string(1);
            double nilai[9] = {};
            for (int a = 0; a < angka; ++a) nilai[a] = q.number(2 + a);
            temp.tambah(kode.c_str(), nama.c_str(), "", nilai);
        }
        q.reset();
        if (temp.selesai() != size_t(baris)) state.SkipWithError("wrong number of rows");
    }
}

void SaldoTabunganFloor(benchmark::State& s) {
    floor_saldo(s, "SELECT kode, nama, tabungan FROM pemasok WHERE jenis = 't' AND tabungan <> 0 ORDER BY kode", 1,
                kTabungan);
}
void SaldoPinjamanFloor(benchmark::State& s) {
    floor_saldo(s,
                "SELECT kode, nama, pinjaman - COALESCE(totalbunga, 0), totalbunga, pinjaman FROM pelanggan "
                "WHERE pinjaman <> 0 ORDER BY kode",
                3, kPinjaman);
}
// The joined rows read into memory, as the engine groups them.
void Simpang1Floor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT p.fax, p.kode, p.nama, p.tabungan, p.batas_kredit, pr.bunga "
                                   "FROM pemasok p INNER JOIN produk pr ON pr.nama = p.produk "
                                   "WHERE p.jenis = 'w' AND p.status2 = 'a' ORDER BY p.fax, p.nama, p.kode");
    for (auto _ : state) {
        std::vector<std::tuple<std::string, std::string, std::string, double, double, double>> rows;
        while (q.row()) rows.emplace_back(q.string(0), q.string(1), q.string(2), q.number(3), q.number(4), q.number(5));
        q.reset();
        if (rows.size() != size_t(kWajib)) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(SaldoTabunganFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SaldoPinjamanFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Simpang1Floor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, siapkan,
                          {{"SaldoTabungan", "SaldoTabunganFloor"},
                           {"SaldoPinjaman", "SaldoPinjamanFloor"},
                           {"Simpang1", "Simpang1Floor"}});
}
