// The lists the report codes fill on their parameter forms, on 100,000
// savings accounts, loans and members: the code looked up, then the distinct
// persons in charge of savers, account officers of loans, loan sectors and
// member sectors read in the order the rows come; beside the same four
// DISTINCT reads through the bare engine.
#include "floor.h"
#include "reports/kode_laporan.h"

namespace {

constexpr int kBaris = 100000;
QString g_path;

const char* const kDaftar[] = {
    "select distinct kontak from pemasok",
    "select distinct nama_sales from pelanggan",
    "select distinct kontak from pelanggan",
    "select distinct sektor from anggota",
};

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (int i = 0; i < kBaris; ++i) {
        const QString n = QString::number(i);
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, Status, status2, kontak, batas_kredit) "
                      "VALUES (?, ?, 't', 'b', 'a', ?, 0)",
                      {"S-" + n, "Penabung " + n, QString("Petugas %1").arg(i % 300)});
        conn->execute("INSERT INTO pelanggan (kode, nama, keterangan, Status, status2, nama_sales, kontak, pinjaman) "
                      "VALUES (?, ?, 'f', 'b', 'a', ?, ?, 0)",
                      {"P-" + n, "Peminjam " + n, QString("Avalis %1").arg(i % 300), QString("Sektor %1").arg(i % 50)});
        conn->execute("INSERT INTO anggota (NoAng, nama, sektor, Status, status2) VALUES (?, ?, ?, 'b', 'a')",
                      {"A-" + n, "Anggota " + n, QString("SEKTOR %1").arg(i % 20)});
    }
    tx.commit();
    core::set_db(std::move(conn));
}

void DispatchLists(benchmark::State& state) {
    db::Connection& conn = core::db();
    for (auto _ : state) {
        qsizetype n = 0;
        for (const char* sql : kDaftar) {
            const reports::BarisKode* b = reports::cari_kode(QStringLiteral("d16"));
            benchmark::DoNotOptimize(b);
            n += reports::baca_daftar(conn, QString::fromLatin1(sql)).size();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(DispatchLists)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The same reads, each value taken as text and kept; nulls left out.
void FloorDispatchLists(benchmark::State& state) {
    bare::Database db(g_path);
    for (const char* sql : kDaftar) {  // the program's connection has a warm cache too
        bare::Statement q(db.handle(), sql);
        while (q.row()) {
        }
    }
    for (auto _ : state) {
        std::vector<std::string> isi;
        for (const char* sql : kDaftar) {
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db.handle(), sql, -1, &q, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
            while (sqlite3_step(q) == SQLITE_ROW)
                if (sqlite3_column_type(q, 0) != SQLITE_NULL)
                    isi.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                                     size_t(sqlite3_column_bytes(q, 0)));
            sqlite3_finalize(q);
        }
        benchmark::DoNotOptimize(isi.size());
    }
}
BENCHMARK(FloorDispatchLists)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("katalog.db")); },
                          {{"DispatchLists", "FloorDispatchLists"}});
}
