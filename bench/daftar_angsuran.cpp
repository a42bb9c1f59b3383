// "Tampilkan" of the flat instalment window over 100,000 active flat loans:
// the computation, the user's work rows and the list read back, in one
// transaction under the save lock; beside it the bare-engine floor doing the
// same reads and writes. Then a tick with its totals, "Pilih semua" and the
// marks of the posting set over the whole list.
#include "angsuran_floor.h"
#include "core/helpers.h"
#include "core/session.h"
#include "loans/daftar_angsuran.h"

#include <cmath>

namespace {

// Set by siapkan so that the floor can open its own connection on the file the program's side
// uses.
QString g_path;
constexpr int kPinjaman = 100000;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    // All loans go in under one transaction, committed before set_db takes the connection: the
    // floor reads the file through a second connection, which sees only committed rows.
    db::Transaction tx(*conn);
    bare::pinjaman_flat(*conn, kPinjaman);
    tx.commit();
    // The floor's SQL spells out the same '01'; change both together, or the two sides no longer
    // name the same user.
    core::sesi().user_id = "01";
    core::set_db(std::move(conn));
}

loans::KriteriaBatch semua() {
    loans::KriteriaBatch k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

const loans::BentukAngsuran& flat() { return loans::bentuk_angsuran(loans::MetodeAngsuran::Flat); }

void TampilkanAngsuran(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            loans::tampilkan_angsuran(core::db(), flat(), semua(), QStringLiteral("tidak")).daftar.size());
}
BENCHMARK(TampilkanAngsuran)->Unit(benchmark::kMillisecond)->Iterations(3);

// The statements are prepared once, before the loop, so an iteration pays for binding and stepping
// but not for parsing SQL.
void FloorTampilkanAngsuran(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::HitungAngsuranFloor f(h);
    bare::Statement hapus(h, "DELETE FROM temp_report WHERE user_id = '01'");
    // A negative totalbunga is added back before the test: pinjaman 900 with totalbunga -100
    // counts as 1000. With a totalbunga of zero or more, pinjaman is tested as it stands.
    bare::Statement pilih(h, "SELECT id, kode, nama, kontak, tgl_registrasi, batas_kredit, waktu, bunga, ke, bunga2, "
                             "tbunga, angsuran, pinjaman, totalbunga FROM pelanggan WHERE keterangan = 'f' AND "
                             "status2 = 'a' AND (CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman "
                             "END) >= 1 ORDER BY kode");
    bare::Statement tutup(h, "UPDATE pelanggan SET bunga2 = ?, angsuran = ? WHERE id = ?");
    // Parameters 1 to 10 fill T1 to T10 and 11 to 15 fill n1 to n5; the bindings in the loop
    // depend on this order.
    bare::Statement tambah(h, "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, n3, "
                              "n4, n5, c1, c2, c3, c4, c5) VALUES ('01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, 0, 0, 0, 0, 0)");
    // The columns come in the order of the fields of Baris, which is filled by position: n3, n4,
    // n5 and n1 become pokok, jasa, angsuran and bulat.
    bare::Statement baca(h, "SELECT id, T1, T2, n3, n4, n5, n1, T5, T6, T8, T10 FROM temp_report "
                            "WHERE user_id = '01' ORDER BY T1, id");
    struct Baris {
        long long id;
        std::string kode, nama;
        double pokok, jasa, angsuran, bulat, realisasi, waktu, persen, ke;
    };
    std::vector<Baris> daftar;
    for (auto _ : state) {
        // IMMEDIATE takes SQLite's write lock at the start, so the later writes need no upgrade
        // from a read lock.
        db.exec("BEGIN IMMEDIATE");
        f.hitung(true, [&] {
            hapus.run();
            while (pilih.row()) {
                loans::Pinjaman p;
                p.batas_kredit = pilih.number(5);
                p.waktu = pilih.number(6);
                p.bunga = pilih.number(7);
                double pokok = pilih.number(9);
                p.tbunga = pilih.number(10);
                double angsuran = pilih.number(11);
                p.pinjaman = pilih.number(12);
                p.totalbunga = pilih.number(13);
                // Such a loan gets neither a work row nor an update.
                if (p.tbunga < 0) continue;
                // On a closing instalment the remainder replaces both amounts, in the loan as well
                // as in the work row. The update runs while pilih is still stepping over the same
                // table; it changes only bunga2 and angsuran, which pilih neither filters nor
                // sorts on.
                if (loans::penutup_angsuran(p, pokok)) {
                    pokok = angsuran = loans::sisa_angsuran(p);
                    tutup.real(1, pokok).real(2, angsuran).int64(3, pilih.integer(0)).run();
                }
                // Rounding comes after the closing case, so the amount in words follows the
                // replaced instalment.
                const double bulat = loans::dibulatkan_angsuran(angsuran);
                const std::string kata = loans::terbilang_angsuran(bulat).toStdString();
                // Named strings keep the c_str() pointers valid until tambah has run.
                const std::string kode = pilih.string(1), nama = pilih.string(2), kontak = pilih.string(3),
                                  tgl = pilih.string(4);
                tambah.text(1, kode.c_str()).text(2, nama.c_str()).text(3, kontak.c_str()).text(4, tgl.c_str());
                tambah.real(5, p.batas_kredit).real(6, p.waktu).text(7, kata.c_str()).real(8, p.bunga);
                // A zero instalment stores NULL instead of dividing by it; otherwise 1,200,000 /
                // 100,000 gives 12.
                if (angsuran == 0)
                    tambah.null(9);
                else
                    tambah.real(9, p.batas_kredit / angsuran);
                tambah.real(10, pilih.number(8)).real(11, bulat).real(12, pilih.number(8));
                tambah.real(13, pokok).real(14, p.tbunga).real(15, angsuran).run();
            }
            pilih.reset();
            // clear() keeps the capacity, so later iterations fill the vector without growing it
            // again.
            daftar.clear();
            while (baca.row())
                daftar.push_back({baca.integer(0), baca.string(1), baca.string(2), baca.number(3), baca.number(4),
                                  baca.number(5), baca.number(6), baca.number(7), baca.number(8), baca.number(9),
                                  baca.number(10)});
            baca.reset();
        });
        db.exec("COMMIT");
        benchmark::DoNotOptimize(daftar.size());
    }
}
BENCHMARK(FloorTampilkanAngsuran)->Unit(benchmark::kMillisecond)->Iterations(3);

// Built on the first call, which each caller makes before its timed loop. The benchmarks share
// this one list, so marks left by one are still there for the next.
loans::DaftarAngsuran& daftar() {
    static loans::DaftarAngsuran d =
        loans::tampilkan_angsuran(core::db(), flat(), semua(), QStringLiteral("tidak")).daftar;
    return d;
}

void CentangAngsuran(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    bool v = false;
    for (auto _ : state) {
        d.centang(kPinjaman / 2, v);
        // Flipping the value makes each pass after the first change the mark instead of setting it
        // to what it already is.
        v = !v;
        benchmark::DoNotOptimize(loans::total_angsuran(d, QStringLiteral("genap")).selisih);
    }
}
BENCHMARK(CentangAngsuran)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bare::kPemanasan);

void PilihSemuaAngsuran(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    bool v = false;
    for (auto _ : state) {
        d.pilih_semua(v);
        v = !v;
        benchmark::DoNotOptimize(loans::total_angsuran(d, QStringLiteral("genap")).selisih);
    }
}
BENCHMARK(PilihSemuaAngsuran)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void TandaAngsuran(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    // Sets the marks afresh, whatever the earlier benchmarks left, then takes one off so that the
    // set is not simply the whole list.
    d.pilih_semua(true);
    d.centang(7, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(loans::pilih_angsuran(core::db(), flat(), d, semua(), semua()).baris.size());
}
BENCHMARK(TandaAngsuran)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("daftar_angsuran.db")); },
                          {{"TampilkanAngsuran", "FloorTampilkanAngsuran"}});
}
