// The savings interest of 100,000 voluntary accounts in five products, tax
// on: the recap (every account computed and stored, the listed ones frozen
// with their figures), its workbook, and the run over the recap set (an
// interest card line per account, a tax line for four in ten, the
// account update, the counters, one journal, the run date). Beside the run,
// its floor: the same read of the recap set and the same writes in one
// transaction through the bare C API.
#include "core/clock.h"
#include "core/setelan.h"
#include "ledger/report/excel.h"
#include "savings/bunga_simpanan.h"
#include "run_floor.h"
#include "ui/prompter.h"

#include <QFile>
#include <optional>
#include <vector>

namespace {

constexpr int kRekening = 100000;
// One account in ten has a base below 'sm': computed, not listed.
constexpr int kDaftar = kRekening - kRekening / 10;
bare::BerkasRun g;
QString g_xlsx;

// Five savings products on their own accounts, the expense and tax accounts,
// the settings, and the accounts: a base of 500,000 or, every second one,
// 1,100,000 (whose interest is above the tax-free 10,000).
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    bare::bagan_tabungan(
        *conn,
        {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('06.100', 'Biaya Jasa', 'BIAYA', 'D')",
         "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.300', 'Hutang Pajak', 'HUTANG', 'D')"},
        [](int p) { return 0.75 + 0.25 * p; });
    core::simpan_saklar(*conn, "bungarata", false);
    core::simpan_saklar(*conn, "pajak", true);
    core::simpan_setelan(*conn, "sm", 100000, {});
    core::simpan_setelan(*conn, "potpajak", 10000, {});
    core::simpan_setelan(*conn, "nilpajak", 10, {});
    core::simpan_setelan(*conn, "namapajak", 0, "PPh");
    core::simpan_setelan(*conn, "noperpajak", 0, "02.300");
    core::simpan_setelan(*conn, "naperpajak", 0, "Hutang Pajak");
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tgl_registrasi, tanggal, "
                      "tbunga, Status, status2, status5) VALUES (?, 'Penabung Sukarela', 't', ?, ?, ?, '2023-06-01', "
                      "'2024-03-02', 12.5, 'p', 'a', 'n')",
                      {QString("T-%1").arg(r, 6, 10, QChar('0')), QStringLiteral("Tab %1").arg(r % bare::kProdukTabungan + 1),
                       2000000.0 + r, r % 10 == 9 ? 50000.0 : r % 2 ? 1100000.0 : 500000.0});
    tx.commit();
}

QString jejak() { return bare::jejak_tabungan(g.kerja, QStringLiteral("2024-03-31")); }

void Rekap(benchmark::State& state) {
    bare::ulang_run(
        state, {g.awal, g.kerja}, bare::buka_program,
        [](db::Connection& conn) -> std::string {
            const savings::RekapBunga r = savings::hitung_bunga_simpanan(conn, std::nullopt);
            return r.dihitung != kRekening || r.baris.baris() != kDaftar ? "the recap lost accounts" : "";
        },
        {}, "accounts/s", kRekening);
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

// The recap set as a workbook, written where the export writes it.
void Excel(benchmark::State& state) {
    bare::salin_file(g.rekap, g.kerja);
    auto conn = bare::buka_program(g.kerja);
    savings::RekapBunga r;
    r.setelan = savings::baca_setelan_bunga(*conn);
    r.baris = ledger::report::Data::dari_sql(
        *conn, "SELECT T1 AS kode, T2 AS nama, n1 AS tabungan, n2 AS batas_kredit, T4 AS bunga, n4 AS jhari, "
               "n5 AS bunga2, n6 AS pajak, n7 AS Saldo, n3 AS suku FROM temp_report WHERE c1 = 1 ORDER BY id");
    for (auto _ : state) {
        ledger::report::tulis_workbook(g_xlsx, savings::lembar_bunga_simpanan(r));
        state.PauseTiming();
        if (QFile(g_xlsx).size() == 0) state.SkipWithError("no workbook");
        QFile::remove(g_xlsx);
        state.ResumeTiming();
    }
}
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

const savings::MasukanBunga kMasukan{QDate(2024, 3, 31), "06.100", "Biaya Jasa", true, "PPh", "02.300",
                                     "Hutang Pajak"};

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g.rekap, g.kerja}, bare::buka_program,
        [](db::Connection& conn) -> std::string {
            const auto h = savings::posting_bunga_simpanan(conn, kMasukan);
            return h.rekening != kDaftar || h.kartu != kDaftar + kRekening * 4 / 10 ? "not every account was posted"
                                                                                    : "";
        },
        jejak, "accounts/s", kDaftar);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string posting_bare(bare::Database& db) {
    struct Calon {
        std::string kode, nama;
        double tabungan, batas;
        int produk;
        double bunga, pajak;
    };
    bare::simpan(db, [](sqlite3* h) {
        bare::Statement(h, "UPDATE posting SET tanggal = '2024-03-31' WHERE kode = 'pt'").run();
        // The recap set as the accounts hold it now, under the lock.
        std::vector<Calon> calon;
        {
            bare::Statement q(h, "SELECT pemasok.kode, pemasok.nama, pemasok.tabungan, pemasok.batas_kredit, "
                                 "pemasok.produk, temp_report.n5, temp_report.n6 FROM temp_report "
                                 "JOIN pemasok ON pemasok.kode = temp_report.T1 WHERE temp_report.user_id = '01' "
                                 "AND temp_report.c1 = 1 AND temp_report.T15 = 'pt' ORDER BY pemasok.kode");
            while (q.row())
                calon.push_back({q.string(0), q.string(1), q.number(2), q.number(3), q.string(4).back() - '0',
                                 q.number(5), q.number(6)});
        }
        bare::KartuTabungan kartu(h, "2024-03-31", "0324", "GL0324010001");
        bare::Statement rekening(h, "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, "
                                    "tanggal = '2024-03-31', tbunga = 0 WHERE kode = ?");
        for (const Calon& c : calon) {
            const long long saldo = kartu.bunga(c.kode, c.nama, c.produk, c.tabungan, c.bunga, c.pajak,
                                                {"auto", "JASA (AUTO)"}, {"auto", "PPh (AUTO)"});
            rekening.real(1, double(saldo) / 100).real(2, c.batas).text(3, c.kode.c_str()).run();
        }
        kartu.selesai({"GL0324010001", "2024-03-31", "auto", "POSTING Jasa Simpanan Apr/24", "06.100", "Biaya Jasa",
                       true, "02.300", "Hutang Pajak"});
    });
    return {};
}

void PostingBareC(benchmark::State& state) {
    bare::ulang_run(state, {g.rekap, g.kerja}, bare::buka_bare, posting_bare, jejak, "accounts/s", kDaftar);
}
BENCHMARK(PostingBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_xlsx = dir.filePath("bunga.xlsx");
            // Recapped on 30 March.
            core::set_jam(QDateTime(QDate(2024, 3, 30), QTime(9, 0)));
            g = bare::siapkan_run(dir, database_contoh,
                                  [](db::Connection& c) { savings::hitung_bunga_simpanan(c, std::nullopt); });
        },
        {{"Posting", "PostingBareC"}});
}
