// One voucher saved at the desk on a database whose journal already holds
// 1,000,000 lines: lock, numbers, header, lines, journal and running totals in
// one transaction, and the lock given back. The save must not grow with the
// journal. Beside it, its floor: the same statements through the bare C API.
#include "app/modules.h"
#include "cashbank/voucher.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Counts journal lines, not entries: two lines to an entry make 500,000 headers.
constexpr int kBaris = 1000000;
QString g_path;

void database_besar(const QString& path) {
    auto conn = bare::database_baru(path, true);
    const char* const akun[] = {"01.1101", "04.1201", "04.1202", "06.1201", "01.1111", "02.1101"};
    // One transaction around all 1,500,000 inserts; committing each by itself would make the setup
    // far slower.
    db::Transaction tx(*conn);
    for (int j = 0; j < kBaris / 2; ++j) {
        const QString nomor = QString("GL0124019%1").arg(j, 6, 10, QChar('0'));
        // Days stop at 28, so each month and day pair is a real date; February needs no special
        // case.
        const QString tgl = QDate(2023, 1 + j % 12, 1 + j % 28).toString(Qt::ISODate);
        conn->execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) VALUES (?, ?, '-', 'lama', 1000, 'kas')",
                      {nomor, tgl});
        // The two lines of an entry balance: 1000 debit on one account, 1000 credit on the next in
        // the list. For j = 5 the debit goes to 02.1101 and the credit wraps round to 01.1101.
        for (int k = 0; k < 2; ++k)
            conn->execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) VALUES (?, ?, ?, 'x', ?, ?, 0)",
                          {nomor, tgl, QString(akun[(j + k) % 6]), k ? 0.0 : 1000.0, k ? 1000.0 : 0.0});
    }
    tx.commit();
}

void SaveVoucherOnLargeJournal(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    cashbank::Voucher v;
    v.jenis = cashbank::JenisVoucher::KasMasuk;
    v.tanggal = QDate(2024, 3, 15);
    v.no_ref = "-";
    v.keterangan = "bench";
    v.baris = {{"04.1201", "", 100000}, {"04.1202", "", 50000}};
    // Each pass saves another voucher from the same v, so the tables grow slightly during the run.
    // The approval is made anew inside the timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(cashbank::simpan_voucher(*conn, v, cashbank::Persetujuan::untuk(v)));
    // Counted after the loop, so the scan of the whole journal does not enter the timing.
    state.counters["djurnal"] = conn->scalar("SELECT COUNT(*) FROM djurnal").toDouble();
}
BENCHMARK(SaveVoucherOnLargeJournal)->Unit(benchmark::kMillisecond)->Iterations(200);

void SaveVoucherOnLargeJournalBareC(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // Matches a row only while the lock is free; the changed row count is checked right after it
    // runs.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    bare::Statement kas(h, "SELECT perkiraan, deskripsi FROM penghubung WHERE kode = 'kas' ORDER BY id LIMIT 1");
    // Only an account with tingkat 'D' is accepted, so a voucher line on any other account finds
    // no row and stops the save.
    bare::Statement nama(h, "SELECT deskripsi FROM coa WHERE perkiraan = ? AND tingkat = 'D' ORDER BY id LIMIT 1");
    bare::Statement baca_km(h, "SELECT KM FROM hitung WHERE user_id = ?");
    // The counter runs from 1 to 99999 and then starts again at 1. An empty counter is read as 0,
    // so the first step gives 1; 41 gives 42.
    bare::Statement naik_km(h, "UPDATE hitung SET KM = CASE WHEN COALESCE(KM, 0) >= 99999 THEN 1 ELSE COALESCE(KM, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement baca_gl(h, "SELECT GL FROM hitung WHERE user_id = ?");
    bare::Statement naik_gl(h, "UPDATE hitung SET GL = CASE WHEN COALESCE(GL, 0) >= 99999 THEN 1 ELSE COALESCE(GL, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement kepala(h, "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan, "
                              "deskripsi, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Here kredit comes before debet, the other way round from the header's statement, so
    // parameter 5 is the credit.
    bare::Statement rincian(h, "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, kredit, debet) "
                               "VALUES (?, ?, ?, ?, ?, ?)");
    bare::Buku buku(h);
    // Month and year come from the program's current day, not from the voucher's date; a day in
    // March 2024 gives 0324. It is worked out once for the whole run.
    const std::string mmyy = core::hari_ini().toString("MMyy").toStdString();
    const char* tgl = "2024-03-15";
    const std::pair<std::string, double> baris[] = {{"04.1201", 100000}, {"04.1202", 50000}};
    for (auto _ : state) {
        // One transaction, as the program's save: the lock taken and given back inside it.
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        if (sqlite3_changes(h) != 1) throw std::runtime_error("the save lock is taken");
        std::string deskripsi[2];
        // The account names are looked up before any number is drawn, so an unknown account stops
        // the work early. They are kept because both the voucher lines and the journal lines need
        // them.
        for (int i = 0; i < 2; ++i) {
            nama.text(1, baris[i].first.c_str());
            if (!nama.row()) throw std::runtime_error("no detail account");
            deskripsi[i] = nama.string(0);
            nama.reset();
        }
        if (!kas.row()) throw std::runtime_error("no cash account");
        // Copied into strings before the reset, since the column values SQLite hands out last only
        // until the statement moves on.
        const std::string kas_akun = kas.string(0), kas_nama = kas.string(1);
        kas.reset();
        const std::string nomor = bare::nomor_baru(baca_km, naik_km, "KM", mmyy);
        const std::string jurnal = bare::nomor_baru(baca_gl, naik_gl, "GL", mmyy);
        // The header carries the whole amount, 150000, as debit on the cash account, and also the
        // journal number. That is why both numbers are drawn before this insert.
        kepala.text(1, nomor.c_str()).text(2, tgl).text(3, "-").text(4, "bench").real(5, 150000).real(6, 0).text(7, "i");
        kepala.text(8, kas_akun.c_str()).text(9, kas_nama.c_str()).text(10, jurnal.c_str()).run();
        for (int i = 0; i < 2; ++i)
            rincian.text(1, nomor.c_str()).text(2, tgl).text(3, baris[i].first.c_str()).text(4, deskripsi[i].c_str())
                .real(5, baris[i].second).real(6, 0).run();
        // The journal entry balances: 150000 debit on cash against credits of 100000 and 50000. A
        // change to the amounts in baris must be carried into this total and into the voucher
        // header.
        buku.header(jurnal.c_str(), tgl, "-", "bench", 150000, "kas", nullptr);
        buku.line(jurnal.c_str(), tgl, kas_akun, kas_nama.c_str(), 150000, 0);
        for (int i = 0; i < 2; ++i) buku.line(jurnal.c_str(), tgl, baris[i].first, deskripsi[i].c_str(), 0, baris[i].second);
        buku.simpan();
        buku.lupakan();
        // Still before the commit, so no other connection sees the lock as taken.
        lepas.run();
        db.exec("COMMIT");
    }
}
BENCHMARK(SaveVoucherOnLargeJournalBareC)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            // The benchmarks take no arguments, so the path reaches them through this variable.
            g_path = dir.filePath("besar.db");
            database_besar(g_path);
        },
        {{"SaveVoucherOnLargeJournal", "SaveVoucherOnLargeJournalBareC"}});
}
