// The borrower side on 100,000 active, transacted loans (half of them paid
// off): the collective deactivation, and opening the loan entry form (built
// and shown, on the offscreen platform) with its three lists of the
// occupations, sectors and sub-sectors of active loans. Each stands beside its
// floor: the same statements through the bare C API, the form's window as
// plain widgets.
#include "floor.h"
#include "jendela_floor.h"
#include "core/database.h"
#include "loans/isipelanggan_form.h"
#include "loans/pemeliharaan_pinjaman.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPinjaman = 100000;
// The setup marks even-numbered loans as paid off, so this half is exact only while kPinjaman is
// even; with an odd count there would be one more and the check in NonAktifKolektif would fail.
constexpr int kLunas = kPinjaman / 2;
QString g_path;

// Keeps the path for the floors, which open connections of their own, and leaves its own
// connection in core::db() for the benchmarks of the program's code.
void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    conn->execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('P1', 'Flat', 'FLAT', 0, 0, '01')");
    for (int i = 0; i < kPinjaman; ++i) {
        const bool lunas = i % 2 == 0;
        // The remainders fix how many distinct values the form must list: 30 occupations, 50
        // sectors and 200 sub-sectors. Loan 7, being odd, becomes L-000007 in SEKTOR 7 with
        // 1,000,000 still owed and 50,000 of interest.
        conn->execute("INSERT INTO pelanggan (kode, nama, propinsi, kontak, deskripsi, perkiraan, keterangan, Status, "
                      "status2, pinjaman, totalbunga, tanggal) VALUES (?, ?, ?, ?, ?, 'Flat', 'f', 'p', 'a', ?, ?, "
                      "'2024-01-31')",
                      {QString("L-%1").arg(i, 6, 10, QChar('0')), QString("Peminjam %1").arg(i),
                       QString("PEKERJAAN %1").arg(i % 30), QString("SEKTOR %1").arg(i % 50),
                       QString("SUB SEKTOR %1").arg(i % 200), lunas ? 0.0 : 1000000.0, lunas ? 0.0 : 50000.0});
    }
    tx.commit();
    core::set_db(std::move(conn));
}

void NonAktifKolektif(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The pass before has deactivated the paid-off half. Without this reset, made off the
        // clock, the next pass would find nothing to do and its count would not be 50,000.
        core::db().execute("UPDATE pelanggan SET status2 = 'a'");
        state.ResumeTiming();
        if (loans::nonaktif_kolektif_pinjaman(core::db()) != kLunas) state.SkipWithError("not every paid-off loan");
    }
}
BENCHMARK(NonAktifKolektif)->Unit(benchmark::kMillisecond)->Iterations(5);

void NonAktifKolektifFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement ada(db.handle(), "SELECT 1 FROM pelanggan WHERE status2 = 'a' AND Status <> 'b' LIMIT 1");
    for (auto _ : state) {
        state.PauseTiming();
        db.exec("UPDATE pelanggan SET status2 = 'a'");
        state.ResumeTiming();
        // The write lock is taken before the look for an active loan, so no other connection can
        // change the loans between that look and the update.
        db.exec("BEGIN IMMEDIATE");
        ada.row();
        ada.reset();
        // A remainder between -1 and 1 counts as paid, so 0.4 left over from rounding still
        // qualifies while 1,000,000 does not. A loan with no date stays active.
        db.exec("UPDATE pelanggan SET status2 = 'ta' WHERE status2 = 'a' AND Status <> 'b' AND pinjaman > -1 AND "
                "pinjaman < 1 AND totalbunga > -1 AND totalbunga < 1 AND tanggal IS NOT NULL AND tanggal <> ''");
        db.exec("COMMIT");
    }
}
BENCHMARK(NonAktifKolektifFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void OpenIsipelanggan(benchmark::State& state) {
    // Deactivation leaves just the odd-numbered loans active, and those cover 25 sectors and 100
    // sub-sectors. All are made active again so that the counts of 50 and 200 below hold.
    core::db().execute("UPDATE pelanggan SET status2 = 'a'");
    for (auto _ : state) {
        auto* f = new loans::Isipelanggan;
        f->show();
        if (f->txtkontak->count() != 50 || f->Combo4->count() != 200) state.SkipWithError("a list is incomplete");
        delete f;
    }
    loans::Isipelanggan f;
    state.counters["widgets"] = double(f.findChildren<QWidget*>().size());
}
BENCHMARK(OpenIsipelanggan)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The form's window as plain widgets (jendela_floor.h says what that leaves
// out) and its reads: the two switches, the products, the first product's
// row, the last code and the three lists.
void OpenIsipelangganFloor(benchmark::State& state) {
    // Declared outside the block so that the window's copy outlives the form it is taken from; the
    // form is gone before timing starts.
    std::unique_ptr<bare::Jendela> jendela;
    {
        loans::Isipelanggan form;
        jendela = std::make_unique<bare::Jendela>(&form);
    }
    bare::Database db(g_path);
    db.exec("UPDATE pelanggan SET status2 = 'a'");
    bare::Statement saklar(db.handle(), "SELECT Status FROM tambahan WHERE aplikasi = ? ORDER BY id LIMIT 1");
    bare::Statement produk(db.handle(), "SELECT nama FROM produk WHERE jenis IN ('FLAT', 'RC', 'EFEKTIF', 'ANUITAS', "
                                        "'TANPA BUNGA') ORDER BY id");
    bare::Statement satu(db.handle(), "SELECT nama, jenis, saldo, bunga FROM produk WHERE nama = ? AND jenis IN "
                                      "('FLAT', 'RC', 'EFEKTIF', 'ANUITAS', 'TANPA BUNGA') ORDER BY id LIMIT 1");
    bare::Statement kdpin(db.handle(), "SELECT Nilai, nilai2 FROM tambahan2 WHERE kode = 'kdPin' ORDER BY id LIMIT 1");
    // Walks the distinct values of a column by asking for the smallest one above the last, instead
    // of sorting 100,000 rows: PEKERJAAN 0, PEKERJAAN 1, PEKERJAAN 10 and so on in text order. MIN
    // over no rows gives NULL, which ends the recursion and is filtered out. EXISTS then drops
    // values held by inactive loans alone. The column name is joined into the text because SQL
    // cannot bind an identifier.
    const auto daftar = [](const char* kolom) {
        return "WITH RECURSIVE v(x) AS (SELECT MIN(" + std::string(kolom) + ") FROM pelanggan UNION ALL SELECT (SELECT MIN(" +
               kolom + ") FROM pelanggan WHERE " + kolom + " > v.x) FROM v WHERE v.x IS NOT NULL) SELECT x FROM v WHERE " +
               "x IS NOT NULL AND EXISTS (SELECT 1 FROM pelanggan p WHERE p." + kolom + " = v.x AND p.status2 = 'a') " +
               "ORDER BY x";
    };
    bare::Statement propinsi(db.handle(), daftar("propinsi").c_str());
    bare::Statement kontak(db.handle(), daftar("kontak").c_str());
    bare::Statement deskripsi(db.handle(), daftar("deskripsi").c_str());
    for (auto _ : state) {
        // The twin's lists hold the values the form listed.
        QWidget* w = jendela->bangun();
        w->show();
        std::vector<std::string> rows;
        for (const char* s : {"EditFlat", "split"}) {
            saklar.text(1, s);
            if (saklar.row()) rows.push_back(saklar.string(0));
            saklar.reset();
        }
        for (bare::Statement* s : {&produk, &kdpin, &propinsi, &kontak, &deskripsi}) {
            while (s->row()) rows.push_back(s->string(0));
            // A statement read to its end must be reset before the next pass can run it from the
            // first row.
            s->reset();
        }
        satu.text(1, "Flat");
        if (satu.row()) rows.push_back(satu.string(1));
        satu.reset();
        benchmark::DoNotOptimize(rows.data());
        delete w;
    }
    // One more window, built off the clock, gives a widget count to set beside the one
    // OpenIsipelanggan reports.
    QWidget* w = jendela->bangun();
    state.counters["widgets"] = double(w->findChildren<QWidget*>().size());
    delete w;
}
BENCHMARK(OpenIsipelangganFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(
        argc, argv, [](const QDir& dir) { siapkan(dir.filePath("pinjaman.db")); },
        {{"NonAktifKolektif", "NonAktifKolektifFloor"}, {"OpenIsipelanggan", "OpenIsipelangganFloor"}});
}
