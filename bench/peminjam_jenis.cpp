// The borrowers of one interest method on 100,000 loans, 20,000 of them flat:
// the report as its OK button builds it (the query, the due dates, every page
// laid out, in the handler's transaction), beside the same read through the
// bare C API with each cell's text made as the detail line shows it.
#include "floor.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/laporan7.h"
#include "reports/peminjam_jenis.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

// Times one report against a hand-written read of the same rows. siapkan fills a file through the
// bare API, closes it, and opens it again as the program's shared connection. DPeminjamJenis
// builds the report on that connection, while DPeminjamJenisFloor opens its own on the same path.
// Both hold a transaction during the read and compare their row count with kFlat, so the data
// pattern in siapkan and that constant must change together.
constexpr int kPinjaman = 100000;
// Method 'f' falls on each i divisible by 5, and those loans all get status 'a', so the filter on
// both columns finds exactly this many.
constexpr int kFlat = kPinjaman / 5;
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        // The block closes this connection, and finalises its statement, before the program opens
        // the file below.
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement loan(db.handle(),
                             "INSERT INTO pelanggan (kode, nama, alamat, keterangan, status2, tgl_registrasi, waktu, "
                             "periode, batas_kredit, bunga, pinjaman, nama_sales) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const char* const metode[] = {"f", "rc", "mn", "an", "st"};
        char kode[16], nama[32], alamat[48], tanggal[16], avalis[32];
        // The code takes i * 7919 modulo 100,000. As 7919 shares no factor with 100,000, no code
        // repeats, and the largest product, 791,892,081, still fits an int.
        for (int i = 0; i < kPinjaman; ++i) {
            // Codes out of insertion order, so the sort by code does real work.
            std::snprintf(kode, sizeof kode, "P%06d", (i * 7919) % kPinjaman);
            std::snprintf(nama, sizeof nama, "Peminjam %d", i);
            std::snprintf(alamat, sizeof alamat, "Jl. Melati %d, Kelurahan %d", i % 500, i % 40);
            const int bulan = i % 12 + 1;
            const bool tiga_puluh_satu = bulan == 1 || bulan == 3 || bulan == 5 || bulan == 7 || bulan == 8 || bulan >= 10;
            // Keeps the day valid for its month: up to 31 in months that have it, up to 28 in the
            // rest. November passes the test "bulan >= 10", so it is excluded here.
            std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-%02d", 2020 + i % 5, bulan,
                          tiga_puluh_satu && bulan != 11 ? i % 31 + 1 : i % 28 + 1);
            std::snprintf(avalis, sizeof avalis, "Avalis %d", i % 300);
            const bool flat = i % 5 == 0;
            loan.text(1, kode).text(2, nama).text(3, alamat).text(4, metode[i % 5]);
            // Status 't' goes only to loans with i % 10 equal to 1, which have method "rc". Terms
            // are 6, 12, 18 or 24 months.
            loan.text(5, flat || i % 10 != 1 ? "a" : "t").text(6, tanggal).real(7, 6 + i % 4 * 6);
            loan.text(8, i % 3 ? "b" : "m").real(9, 5000000 + i % 1000 * 1000).real(10, 1.5).real(11, 2500000.5 + i % 777);
            loan.text(12, avalis).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

void DPeminjamJenis(benchmark::State& state) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        // The choice is passed as the whole text with its label; the stored method is just "f",
        // which is what the floor binds.
        ledger::report::Laporan lap = ledger::report::buat_laporan(
            QStringLiteral("DPeminjamJenis"), core::db(), {{reports::kPilihan, QStringLiteral("f  (Flat)")}});
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        tx.commit();
        if (lap.data().baris() != kFlat) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(DPeminjamJenis)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same rows read, their due dates counted and every cell's text made.
void DPeminjamJenisFloor(benchmark::State& state) {
    bare::Database db(g_path);
    // Prepared once outside the loop; the reset at the end of a pass makes it ready for the next.
    bare::Statement q(db.handle(), "SELECT kode, nama, alamat, tgl_registrasi, waktu, batas_kredit, bunga, pinjaman, "
                                   "nama_sales FROM pelanggan WHERE keterangan = ? AND status2 = 'a' ORDER BY kode");
    const QString bulat = QString::fromLatin1(ledger::report::kFormatBulat);
    const QLocale loc;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        q.text(1, "f");
        std::vector<QString> teks;
        // Nine texts per loan, 180,000 in all, reserved at once so the vector does not regrow
        // while timed.
        teks.reserve(size_t(kFlat) * 9);
        long long total = 0;
        while (q.row()) {
            const QDate daftar = QDate::fromString(QString::fromStdString(q.string(3)), Qt::ISODate);
            // addMonths falls back to the last day of a shorter month: loan 650, registered
            // 2020-03-31 for 18 months, is due 2021-09-30. The term was bound as a real, hence the
            // rounding to int.
            const QDate tempo = daftar.addMonths(int(std::nearbyint(q.number(4))));
            teks.push_back(QString::fromStdString(q.string(0)));
            teks.push_back(QString::fromStdString(q.string(1)));
            teks.push_back(QString::fromStdString(q.string(2)));
            teks.push_back(daftar.toString(QStringLiteral("dd/MM/yyyy")));
            teks.push_back(tempo.toString(QStringLiteral("dd/MM/yyyy")));
            teks.push_back(core::format_angka(q.number(5), bulat));
            teks.push_back(loc.toString(q.number(6), 'g', QLocale::FloatingPointShortest));
            teks.push_back(core::format_angka(q.number(7), bulat));
            teks.push_back(QString::fromStdString(q.string(8)));
            // Summed in hundredths, so 2,500,000.5 adds 250,000,050 and no rounding error builds
            // up over the rows.
            total += std::llround(q.number(7) * 100);
        }
        q.reset();
        db.exec("COMMIT");
        // Formats the total as well, and keeps the compiler from dropping the sum as unused.
        benchmark::DoNotOptimize(core::format_angka(double(total) / 100, bulat));
        if (teks.size() != size_t(kFlat) * 9) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(DPeminjamJenisFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("peminjam_jenis.db")); },
                          {{"DPeminjamJenis", "DPeminjamJenisFloor"}});
}
