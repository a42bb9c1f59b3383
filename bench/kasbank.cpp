// One voucher saved at the desk on a database whose journal already holds
// 1,000,000 lines: lock, numbers, header, lines, journal and running totals in
// one transaction. The save must not grow with the journal.
#include "app/modules.h"
#include "cashbank/voucher.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBaris = 1000000;

std::unique_ptr<db::Connection> database_besar(const QString& path) {
    QFile::remove(path);
    auto conn = db::open(path, core::password_database(), db::OpenMode::Create);
    db::Schema::global().apply(*conn);
    db::Schema::global().populate(*conn, true);
    const char* const akun[] = {"01.1101", "04.1201", "04.1202", "06.1201", "01.1111", "02.1101"};
    db::Transaction tx(*conn);
    for (int j = 0; j < kBaris / 2; ++j) {
        const QString nomor = QString("GL0124019%1").arg(j, 6, 10, QChar('0'));
        const QString tgl = QDate(2023, 1 + j % 12, 1 + j % 28).toString(Qt::ISODate);
        conn->execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) VALUES (?, ?, '-', 'lama', 1000, 'kas')",
                      {nomor, tgl});
        for (int k = 0; k < 2; ++k)
            conn->execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) VALUES (?, ?, ?, 'x', ?, ?, 0)",
                          {nomor, tgl, QString(akun[(j + k) % 6]), k ? 0.0 : 1000.0, k ? 1000.0 : 0.0});
    }
    tx.commit();
    return conn;
}

void SaveVoucherOnLargeJournal(benchmark::State& state) {
    QTemporaryDir dir;
    auto conn = database_besar(dir.filePath("besar.db"));
    core::sesi().user_id = "01";
    cashbank::Voucher v;
    v.jenis = cashbank::JenisVoucher::KasMasuk;
    v.tanggal = QDate(2024, 3, 15);
    v.no_ref = "-";
    v.keterangan = "bench";
    v.baris = {{"04.1201", "", 100000}, {"04.1202", "", 50000}};
    for (auto _ : state) benchmark::DoNotOptimize(cashbank::simpan_voucher(*conn, v, cashbank::Persetujuan::untuk(v)));
    state.counters["djurnal"] = conn->scalar("SELECT COUNT(*) FROM djurnal").toDouble();
}
BENCHMARK(SaveVoucherOnLargeJournal)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    app::daftar_semua_modul();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
