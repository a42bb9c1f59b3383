// The activity of voluntary savings and the due time deposits on 100,000
// voluntary accounts, 5,000 time deposits and 1,000,000 card lines over five
// years: each list as its OK button builds it (for the activity list the
// latest dates, the user's scratch rows written and read back; every page
// laid out; in the handler's transaction), beside the same reads and writes
// through the bare C API with each cell's text made as the detail shows it.
#include "floor.h"
#include "core/format.h"
#include "core/session.h"
#include "core/uang.h"
#include "ledger/report/registry.h"
#include "reports/keaktifan.h"

#include <QDate>

namespace {

// Numbers 0 to 99,999 become voluntary accounts and the next 5,000 time deposits, in one shared
// range of 105,000.
constexpr int kAkun = 100000;
constexpr int kDeposito = 5000;
constexpr int kBaris = 1000000;
QString g_path;
// Row counts of the program's latest builds, which the floors compare with their own. A list's
// program run has to come before its floor: a floor run alone finds 0 here and reports an error.
long long g_aktif = 0, g_tempo = 0;

// The floors bind this same month as text, so a change here has to be made in both of them too.
const ledger::report::Parameter kMaret{{QStringLiteral("dari"), QStringLiteral("2024-03-01")},
                                       {QStringLiteral("sampai"), QStringLiteral("2024-03-31")}};

// Fills the file through a bare connection and opens the program's connection only after the
// commit, when the tables are complete and the write lock is gone.
void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    bare::Database db(path);
    db.exec("PRAGMA cache_size = -400000");  // the whole build in memory until the commit
    db.exec("BEGIN IMMEDIATE");
    {
        bare::Statement akun(db.handle(), "INSERT INTO pemasok (kode, nama, jenis, status2, tabungan, jatuh_tempo) "
                                          "VALUES (?, ?, ?, ?, ?, ?)");
        char kode[16], nama[32], tanggal[16];
        // 7919 shares no factor with 105,000, so the code number differs for every i: 0, 7919,
        // 15838 and so on, with i = 14 wrapping round to 5866.
        for (int i = 0; i < kAkun + kDeposito; ++i) {
            const bool deposito = i >= kAkun;
            // Codes out of insertion order, so the sort by code does real work.
            std::snprintf(kode, sizeof kode, "%s.%06d", deposito ? "02" : "01", (i * 7919) % (kAkun + kDeposito));
            std::snprintf(nama, sizeof nama, "Penabung %d", i);
            // A date in March 2024 needs i % 36 == 7: i = 7 gives year 2023 + 1, month 2 + 1 and
            // day 8. Days stop at 28, so February needs no special case.
            std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-%02d", 2023 + i % 3, i / 3 % 12 + 1, i % 28 + 1);
            akun.text(1, kode).text(2, nama).text(3, deposito ? "d" : "t").text(4, i % 10 == 3 ? "pa" : "a");
            // A zero balance (i % 10 is 7) never meets a "pa" status (i % 10 is 3), so the
            // activity filter keeps 85,000 of the voluntary accounts. The .125 is exact in binary
            // and halfway between two cents, which gives rounding to cents something to decide.
            akun.real(5, i % 20 == 7 ? 0 : 100000.125 + i % 1000).text(6, tanggal).run();
        }
        bare::Statement kartu(db.handle(), "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, debet, "
                                           "kredit, sisa) VALUES (?, ?, ?, ?, 0, 50000, 50000)");
        const QDate awal(2020, 1, 1);
        const int hari = int(awal.daysTo(QDate(2024, 12, 31))) + 1;
        char nomor[24];
        for (int i = 0; i < kBaris; ++i) {
            const std::string t = awal.addDays(int((long long)i * hari / kBaris)).toString(Qt::ISODate).toStdString();
            // 104729 shares no factor with 100,000, so each run of 100,000 lines visits every
            // voluntary account once and each account ends with ten lines. The product passes 100
            // billion, hence the long long. The code below repeats the formula used for the
            // accounts, so every line finds its account.
            const int r = int((long long)i * 104729 % kAkun);
            std::snprintf(kode, sizeof kode, "01.%06d", (r * 7919) % (kAkun + kDeposito));
            std::snprintf(nomor, sizeof nomor, "PN%07d", i);
            kartu.text(1, nomor).text(2, t.c_str()).text(3, kode).text(4, "Penabung").run();
        }
    }
    db.exec("COMMIT");
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    // The activity floor deletes and writes its scratch rows under this same id.
    core::sesi().user_id = "01";
}

// The page count is asked for before the commit, so the layout counts as part of the handler's
// transaction. The row count goes out through baris for the floor to check.
void jalankan(benchmark::State& state, const char* laporan, long long& baris) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        ledger::report::Laporan lap = ledger::report::buat_laporan(QString::fromLatin1(laporan), core::db(), kMaret);
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        tx.commit();
        baris = lap.data().baris();
    }
}

void simpaktif(benchmark::State& state) { jalankan(state, "simpaktif", g_aktif); }
BENCHMARK(simpaktif)->Unit(benchmark::kMillisecond)->Iterations(3);

void depjatuhtem(benchmark::State& state) { jalankan(state, "depjatuhtem", g_tempo); }
BENCHMARK(depjatuhtem)->Unit(benchmark::kMillisecond)->Iterations(5);

// An empty date stays an empty text; "2024-03-08" becomes "08/03/2024".
QString teks_tanggal(const std::string& iso) {
    return iso.empty() ? QString()
                       : QDate::fromString(QString::fromStdString(iso), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
}

// The same latest dates, the user's rows deleted and written, read back in
// the order written with each cell's text made.
void simpaktifFloor(benchmark::State& state) {
    bare::Database db(g_path);
    // The LEFT JOIN keeps an account with no line outside the month, with a NULL date. ISO dates
    // sort as text, so the open bound "2024-04-01" takes in all of 31 March even where a time
    // follows the date.
    bare::Statement q(db.handle(),
                      "SELECT m.kode, m.nama, m.tabungan, substr(h.akhir, 1, 10) FROM pemasok m "
                      "LEFT JOIN (SELECT kode_pemasok, MAX(tanggal) AS akhir FROM hutang "
                      "WHERE tanggal < ? OR tanggal >= ? GROUP BY kode_pemasok) h ON h.kode_pemasok = m.kode "
                      "WHERE m.status2 = 'a' AND m.jenis = 't' AND m.tabungan > 0 ORDER BY m.kode");
    bare::Statement hapus(db.handle(), "DELETE FROM temp_report WHERE user_id = ?");
    bare::Statement tulis(db.handle(), "INSERT INTO temp_report (user_id, T1, T2, T3, n2) VALUES (?, ?, ?, ?, ?)");
    bare::Statement baca(db.handle(), "SELECT T1, T2, T3, n2 FROM temp_report WHERE user_id = ? ORDER BY id");
    const QString kurung = QString::fromLatin1(ledger::report::kFormatKurung);
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // Without this the second pass would read back the first pass's rows as well and fail the
        // count below.
        hapus.text(1, "01").run();
        q.text(1, "2024-03-01").text(2, "2024-04-01");
        while (q.row()) {
            const std::string kode = q.string(0), nama = q.string(1), akhir = q.string(3);
            tulis.text(1, "01").text(2, kode.c_str()).text(3, nama.c_str());
            if (akhir.empty()) tulis.null(4);
            else tulis.text(4, akhir.c_str());
            tulis.real(5, core::bulat_sen(q.number(2))).run();
        }
        // SQLite refuses new bindings on a statement that is still running, so each one is reset
        // before the next pass binds it.
        q.reset();
        std::vector<QString> teks;
        baca.text(1, "01");
        while (baca.row()) {
            teks.push_back(QString::fromStdString(baca.string(0)));
            teks.push_back(QString::fromStdString(baca.string(1)));
            teks.push_back(teks_tanggal(baca.string(2)));
            teks.push_back(core::format_angka(baca.number(3), kurung));
        }
        baca.reset();
        db.exec("COMMIT");
        // Four cells a row: 85,000 rows make 340,000 texts.
        if ((long long)teks.size() != g_aktif * 4 || g_aktif == 0) state.SkipWithError("not the program's rows");
    }
}
BENCHMARK(simpaktifFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void depjatuhtemFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT kode, nama, tabungan, substr(jatuh_tempo, 1, 10), jenis FROM pemasok "
                                   "WHERE jatuh_tempo >= ? AND jatuh_tempo < ? AND jenis = 'd' AND status2 = 'a' "
                                   "ORDER BY jatuh_tempo, kode");
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        q.text(1, "2024-03-01").text(2, "2024-04-01");
        std::vector<QString> teks;
        long long total = 0;
        while (q.row()) {
            teks.push_back(teks_tanggal(q.string(3)));
            teks.push_back(QString::fromStdString(q.string(0)));
            teks.push_back(QString::fromStdString(q.string(1)));
            teks.push_back(core::format_angka(q.number(2), uang));
            // Summed in whole cents, so no binary fraction builds up over the rows; llround takes
            // 100000.125 to 10000013 cents, the half going away from zero.
            total += std::llround(q.number(2) * 100);
        }
        q.reset();
        db.exec("COMMIT");
        // Nothing else uses the total's text, and DoNotOptimize keeps the work of making it from
        // being dropped.
        benchmark::DoNotOptimize(core::format_angka(double(total) / 100, uang));
        if ((long long)teks.size() != g_tempo * 4 || g_tempo == 0) state.SkipWithError("not the program's rows");
    }
}
BENCHMARK(depjatuhtemFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("keaktifan.db")); },
                          {{"simpaktif", "simpaktifFloor"}, {"depjatuhtem", "depjatuhtemFloor"}});
}
