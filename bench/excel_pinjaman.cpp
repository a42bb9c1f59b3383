// The borrower list's workbook on 100,000 active loans (and 20,000 inactive
// ones) with 2,000,000 card lines: the export with current balances, the
// export as at a day over every loan, and opening the inactive borrowers
// `PLGTA` over its 20,000 loans. Each stands beside its floor: the same rows
// read through the bare C API with prepared statements and, for the exports,
// the same sheet handed to the same writer.
#include "floor.h"
#include "core/clock.h"
#include "core/session.h"
#include "ledger/report/excel.h"
#include "loans/excel_pinjaman.h"
#include "loans/plgta_form.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// siapkan marks every sixth loan inactive, so these two have to stay at five to one: 120,000 / 6
// gives the 20,000 that the checks below expect.
constexpr int kAktif = 100000;
constexpr int kTidakAktif = 20000;
constexpr int kBarisKartu = 20;  // card lines per active loan: 2,000,000 in all
// ExportPerTanggalFloor binds the same day again as the text 2025-06-30.
const QDate kTanggal(2025, 6, 30);
const char* const kMetode[] = {"f", "mn", "an", "rc", "st"};
QString g_path;

// baris_floor reads these columns by position, from kode at 0 to payroll at 19, so their order is
// fixed.
const char* const kKolom =
    "kode, kota, nama, alamat, perkiraan, kontak, deskripsi, propinsi, nama_sales, batas_kredit, bunga, ke, waktu, "
    "totalbunga, pinjaman, tbunga, tanggal, keterangan, status6, payroll";

void siapkan(const QString& path) {
    g_path = path;
    // Creates the file and closes the connection at once, so that the bare one has the file to
    // itself.
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement loan(db.handle(),
                             "INSERT INTO pelanggan (kode, kota, nama, alamat, perkiraan, kontak, deskripsi, propinsi, "
                             "nama_sales, batas_kredit, bunga, ke, waktu, totalbunga, pinjaman, tbunga, tanggal, "
                             "keterangan, status6, payroll, status2, periode) VALUES (?, ?, ?, 'Jl. Melati 5', "
                             "'KREDIT USAHA', 'DAGANG', 'PASAR', 'PEDAGANG', 'ANDI', ?, 1.5, 4, 12, 20000, ?, 0, "
                             "'2025-06-05', ?, 'y', '2025-02-25', ?, 'b')");
        bare::Statement line(db.handle(), "INSERT INTO piutang (kode_pelanggan, tanggal, debet, kredit, pokok, bunga, "
                                          "\"Status\") VALUES (?, ?, ?, ?, ?, ?, 'b')");
        char kode[16], kota[16], nama[32], tanggal[16];
        for (int i = 0; i < kAktif + kTidakAktif; ++i) {
            const bool ta = i % 6 == 5;
            std::snprintf(kode, sizeof kode, "P%06d", i);
            std::snprintf(kota, sizeof kota, "%06d", i / 2);
            std::snprintf(nama, sizeof nama, "Peminjam %d", i);
            const double P = 12000000 + i % 1000;
            loan.text(1, kode).text(2, kota).text(3, nama).real(4, P).real(5, P / 2).text(6, kMetode[i % 5]);
            loan.text(7, ta ? "ta" : "a").run();
            // Inactive loans get no card lines, so they owe nothing on any day and the export as
            // at a day has to leave them out.
            if (ta) continue;
            // The amounts are whole numbers or halves, which a double holds exactly, so the
            // balances come out exact and can be compared with 0.
            const double pokok = 1200000 + i % 1000, bunga = 144000.5;
            line.text(1, kode).text(2, "2024-01-05").real(3, pokok + bunga).real(4, 0).real(5, pokok).real(6, bunga).run();
            for (int k = 1; k < kBarisKartu; ++k) {
                // Payments run monthly from 2024-02-05 (k = 1) through 2025-01-05 (k = 12) to
                // 2025-08-05 (k = 19). Seventeen fall on or before 2025-06-30 and pay 850,000 of a
                // principal of at least 1,200,000, so every active loan still owes on that day.
                std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-05", 2024 + k / 12, k % 12 + 1);
                line.text(1, kode).text(2, tanggal).real(3, 0).real(4, 56000).real(5, 50000).real(6, 6000).run();
            }
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
    // The clock is fixed so that results do not depend on the day of the run.
    core::set_jam(QDateTime(QDate(2025, 7, 15), QTime(9, 0)));
}

// The dereference takes for granted that saring_kategori returns a value when just this one field
// is set.
db::Seleksi semua(char scope) {
    loans::KategoriPinjaman k;
    k.per_periode = scope;
    return *loans::saring_kategori(k);
}

void ExportSaatIni(benchmark::State& state) {
    QTemporaryDir dir;
    const auto s = semua('N');
    for (auto _ : state) {
        const auto l = loans::lembar_pinjaman(core::db(), s, std::nullopt, [](int, int, const QString&) {});
        // One row more than there are loans; the floors add an empty row at the end to match.
        if (l.baris.size() != size_t(kAktif + 1)) state.SkipWithError("not every active loan");
        ledger::report::tulis_workbook(dir.filePath("pinjaman.xlsx"), l);
    }
}
BENCHMARK(ExportSaatIni)->Unit(benchmark::kMillisecond)->Iterations(3);

void ExportPerTanggal(benchmark::State& state) {
    QTemporaryDir dir;
    const auto s = semua('Y');
    for (auto _ : state) {
        const auto l = loans::lembar_pinjaman(core::db(), s, kTanggal, [](int, int, const QString&) {});
        if (l.baris.size() != size_t(kAktif + 1)) state.SkipWithError("not every owing loan");
        ledger::report::tulis_workbook(dir.filePath("pinjaman.xlsx"), l);
    }
}
BENCHMARK(ExportPerTanggal)->Unit(benchmark::kMillisecond)->Iterations(3);

// One loan's 21 cells from a bare row (columns as kKolom, balances given), a
// flat estimate standing for every method.
QVariantList baris_floor(const bare::Statement& q, double bunga_saldo, double pokok_saldo) {
    QVariantList b;
    // Nine texts, three loan terms, three balances, four computed amounts and two closing texts
    // make the 21.
    b.reserve(21);
    for (int c = 0; c < 9; ++c) b << QString::fromStdString(q.string(c));
    const double P = q.number(9), r = q.number(10) / 100, n = q.number(12);
    b << P << q.number(10) << QString::number(q.number(11) - 1) + " / " + QString::number(n);
    b << bunga_saldo << pokok_saldo << bunga_saldo + pokok_saldo;
    // For P = 12,000,000 at 1.5 percent over 12 this gives 1,000,000, then 180,000, then 1,180,000
    // twice.
    b << P / n << P * r << P / n + P * r << P / n + P * r;
    b << QString::fromStdString(q.string(18)) << QString::fromStdString(q.string(19));
    return b;
}

// The heads and widths of the program's sheet, read once before any timing.
ledger::report::LembarExcel lembar_floor() {
    // Static, so the program's query runs on the first call only. The floors call this function
    // once before their loop to keep that cost out of the timing.
    static const auto kolom = loans::lembar_pinjaman_ta(core::db()).kolom;
    ledger::report::LembarExcel l;
    l.kolom = kolom;
    return l;
}

void ExportSaatIniFloor(benchmark::State& state) {
    QTemporaryDir dir;
    bare::Database db(g_path);
    lembar_floor();
    bare::Statement q(db.handle(),
                      (std::string("SELECT ") + kKolom + " FROM pelanggan WHERE status2 = 'a' ORDER BY kode").c_str());
    for (auto _ : state) {
        // Column 13 is the interest balance and column 14 holds both balances together, so the
        // principal is the difference: for loan 0, 6,000,000 - 20,000 = 5,980,000.
        auto l = lembar_floor();
        while (q.row()) l.baris.push_back(baris_floor(q, q.number(13), q.number(14) - q.number(13)));
        q.reset();
        l.baris.push_back(QVariantList(21));
        ledger::report::tulis_workbook(dir.filePath("floor.xlsx"), l);
    }
}
BENCHMARK(ExportSaatIniFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void ExportPerTanggalFloor(benchmark::State& state) {
    QTemporaryDir dir;
    bare::Database db(g_path);
    // The names come in the order of kKolom, so baris_floor can read this row too, and the four
    // sums follow at 20 to 23.
    std::string sql = "SELECT ";
    for (const char* k : {"kode", "kota", "nama", "alamat", "perkiraan", "kontak", "deskripsi", "propinsi",
                          "nama_sales", "batas_kredit", "bunga", "ke", "waktu", "totalbunga", "pinjaman", "tbunga",
                          "tanggal", "keterangan", "status6", "payroll"})
        sql += std::string("p.") + k + ", ";
    // The CASEs split the card by side: lines with a debet add to what was lent, lines with a
    // kredit to what was paid. The LEFT JOIN keeps loans without lines, and their sums are NULL.
    sql += "g.pd, g.pk, g.bd, g.bk FROM pelanggan p LEFT JOIN ("
           "SELECT kode_pelanggan, SUM(CASE WHEN debet <> 0 THEN pokok ELSE 0 END) AS pd, "
           "SUM(CASE WHEN kredit <> 0 THEN pokok ELSE 0 END) AS pk, "
           "SUM(CASE WHEN debet <> 0 THEN bunga ELSE 0 END) AS bd, "
           "SUM(CASE WHEN kredit <> 0 THEN bunga ELSE 0 END) AS bk "
           "FROM piutang WHERE tanggal <= ? GROUP BY kode_pelanggan) g ON g.kode_pelanggan = p.kode ORDER BY p.kode";
    bare::Statement q(db.handle(), sql.c_str());
    lembar_floor();
    for (auto _ : state) {
        auto l = lembar_floor();
        q.text(1, "2025-06-30");
        while (q.row()) {
            const double pokok = q.number(20) - q.number(21), bunga = q.number(22) - q.number(23);
            // Drops loans that owe nothing, among them the inactive ones, whose NULL sums SQLite
            // reads as 0. Loan 0 stays, with 350,000 principal and 42,000.5 interest.
            if (pokok == 0 && bunga == 0) continue;
            l.baris.push_back(baris_floor(q, bunga, pokok));
        }
        q.reset();
        l.baris.push_back(QVariantList(21));
        if (l.baris.size() != size_t(kAktif + 1)) state.SkipWithError("not every owing loan");
        ledger::report::tulis_workbook(dir.filePath("floor.xlsx"), l);
    }
}
BENCHMARK(ExportPerTanggalFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void OpenPLGTA(benchmark::State& state) {
    for (auto _ : state) {
        // The check relies on the list being filled once the constructor returns. Creating and
        // deleting the form are both timed.
        auto* p = new loans::PLGTA;
        if (p->model->jumlah() != kTidakAktif) state.SkipWithError("the list is incomplete");
        delete p;
    }
}
// Passes made during the warm-up are not counted, so first-use costs stay out of the result.
BENCHMARK(OpenPLGTA)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void OpenPLGTAFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT batas_kredit, kode, nama FROM pelanggan WHERE status2 = 'ta' ORDER BY kode");
    for (auto _ : state) {
        std::vector<QVariantList> rows;
        while (q.row())
            rows.push_back({q.number(0), QString::fromStdString(q.string(1)), QString::fromStdString(q.string(2))});
        q.reset();
        if (rows.size() != size_t(kTidakAktif)) state.SkipWithError("the list is incomplete");
    }
}
BENCHMARK(OpenPLGTAFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    // PLGTA is a form, and Qt allows widgets only under a QApplication, hence the explicit type.
    return bare::jalankan<QApplication>(
        argc, argv, [](const QDir& dir) { siapkan(dir.filePath("excel_pinjaman.db")); },
        {{"ExportSaatIni", "ExportSaatIniFloor"},
         {"ExportPerTanggal", "ExportPerTanggalFloor"},
         {"OpenPLGTA", "OpenPLGTAFloor"}});
}
