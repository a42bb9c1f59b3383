// The time-deposit interest of 100,000 deposits due on one day into 100,000
// savings accounts in five products, tax on for half of them: the recap
// (every deposit's interest and tax stored, the set frozen) and the run over
// the recap set (an interest card line per deposit, a tax line for half, the
// target's balance, base, date and accrued interest, the counters, one
// journal, the run date). Beside the run, its floor: the same read of the set
// with its targets under the lock and the same writes in one transaction
// through the bare C API.
#include "core/clock.h"
#include "core/setelan.h"
#include "savings/bunga_berjangka.h"
#include "run_floor.h"
#include "ui/prompter.h"

#include <QFile>
#include <vector>

namespace {

constexpr int kDeposito = 100000;
const QDate kHari(2024, 5, 15);
bare::BerkasRun g;

// Five savings products, a deposit product at 6 % a year, the expense and
// tax accounts, the settings; deposits of 50,000,000 (interest 250,000,
// taxed) and 2,000,000 (10,000, not), each into its own target account.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    bare::bagan_tabungan(
        *conn,
        {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('06.200', 'Biaya Jasa Berjangka', 'BIAYA', 'D')",
         "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.400', 'Hutang Pajak', 'HUTANG', 'D')",
         "INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('D6', 'Depo 6', 'Deposito', 6)"},
        [](int p) { return 0.75 + 0.25 * p; });
    core::simpan_saklar(*conn, "pajak2", true);
    core::simpan_setelan(*conn, "potpajak2", 240000, {});
    core::simpan_setelan(*conn, "nilpajak2", 20, {});
    core::simpan_setelan(*conn, "namapajak2", 0, "PPh Final");
    core::simpan_setelan(*conn, "noperpajak2", 0, "02.400");
    core::simpan_setelan(*conn, "naperpajak2", 0, "Hutang Pajak");
    for (int r = 0; r < kDeposito; ++r) {
        const QString target = QString("S-%1").arg(r, 6, 10, QChar('0'));
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tgl_registrasi, "
                      "jatuh_tempo, email, Status, status2, status5) VALUES (?, 'Deposan', 'd', 'Depo 6', ?, ?, ?, "
                      "'2030-01-15', ?, 'p', 'a', 'n')",
                      {QString("D-%1").arg(r, 6, 10, QChar('0')), r % 2 ? 50000000.0 : 2000000.0,
                       r % 2 ? 50000000.0 : 2000000.0, QStringLiteral("2023-%1-15").arg(r % 12 + 1, 2, 10, QChar('0')),
                       target});
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tgl_registrasi, tanggal, "
                      "tbunga, Status, status2, status5) VALUES (?, 'Penabung', 't', ?, ?, 500000, '2023-06-01', "
                      "'2024-05-01', 12.5, 'p', 'a', 'n')",
                      {target, QStringLiteral("Tab %1").arg(r % bare::kProdukTabungan + 1), 1000000.0 + r});
    }
    tx.commit();
}

QString jejak() { return bare::jejak_tabungan(g.kerja, QStringLiteral("2024-05-15")); }

void Rekap(benchmark::State& state) {
    bare::ulang_run(
        state, {g.awal, g.kerja}, bare::buka_program,
        [](db::Connection& conn) -> std::string {
            const savings::RekapBerjangka r = savings::hitung_bunga_berjangka(conn);
            return r.baris.baris() != kDeposito ? "the recap lost deposits" : "";
        },
        {}, "deposits/s", kDeposito);
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g.rekap, g.kerja}, bare::buka_program,
        [](db::Connection& conn) -> std::string {
            const auto h = savings::posting_bunga_berjangka(conn, {kHari, "06.200", "Biaya Jasa Berjangka"});
            return h.deposito != kDeposito || h.kartu != kDeposito * 3 / 2 ? "not every deposit was posted" : "";
        },
        jejak, "deposits/s", kDeposito);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

// The deposits of the set that earn today, as the program reads them.
constexpr const char* kSet =
    " FROM temp_report JOIN pemasok dep ON dep.kode = temp_report.T1 LEFT JOIN pemasok ON pemasok.kode = "
    "TRIM(dep.email) WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pd' "
    "AND dep.jenis = 'd' AND dep.status2 = 'a' AND dep.status5 = 'n' AND dep.batas_kredit >= 1000000 "
    "AND dep.jatuh_tempo >= '2024-05-15' AND dep.tgl_registrasi <> '2024-05-15' "
    "AND SUBSTR(dep.tgl_registrasi, 9, 2) IN ('15', '15', '15', '15')";

std::string posting_bare(bare::Database& db) {
    struct Calon {
        std::string kode, nama, produk, tanggal;
        double tabungan, batas, tbunga;
        double bunga, pajak;
    };
    // Before the lock, one pass over the set: the targets' products and
    // whether any target is missing or blocked.
    {
        bare::Statement q(db.handle(), (std::string("SELECT pemasok.produk, MAX(CASE WHEN pemasok.id IS NULL OR "
                                                    "pemasok.status5 IS NULL OR LOWER(TRIM(pemasok.status5)) <> 'n' "
                                                    "THEN 1 ELSE 0 END)") + kSet + " GROUP BY pemasok.produk")
                                           .c_str());
        int produk = 0;
        while (q.row())
            if (q.integer(1) == 0) ++produk;
        if (produk != bare::kProdukTabungan) return "the targets did not check";
    }
    bare::simpan(db, [](sqlite3* h) {
        bare::Statement(h, "UPDATE posting SET tanggal = '2024-05-15' WHERE kode = 'pd'").run();
        // The set's deposits that earn today, with their targets, under the lock.
        std::vector<Calon> calon;
        {
            bare::Statement q(h, (std::string("SELECT pemasok.kode, pemasok.nama, pemasok.produk, pemasok.tanggal, "
                                              "pemasok.tabungan, pemasok.batas_kredit, pemasok.tbunga, temp_report.n3, "
                                              "temp_report.n4") + kSet + " ORDER BY dep.kode")
                                     .c_str());
            while (q.row())
                calon.push_back({q.string(0), q.string(1), q.string(2), q.string(3), q.number(4), q.number(5),
                                 q.number(6), q.number(7), q.number(8)});
        }
        bare::KartuTabungan kartu(h, "2024-05-15", "0524", "GL0524010001");
        bare::Statement rekening(h, "UPDATE pemasok SET tabungan = ?, batas_kredit = ?, tanggal = '2024-05-15', "
                                    "tbunga = ? WHERE kode = ?");
        for (const Calon& c : calon) {
            const int hari = 14;  // 1 to 15 May, as every target was last moved on the 1st
            const int produk = c.produk.back() - '0';
            const double suku = 0.75 + 0.25 * produk;
            const double tbunga = c.tbunga + double(hari) / 30.0 * (suku / 100.0 * c.tabungan);
            const long long saldo = kartu.bunga(c.kode, c.nama, produk, c.tabungan, c.bunga, c.pajak,
                                                {"-", "Jasa Simp.Berjangka"}, {"auto", "PPh Final (AUTO)"});
            rekening.real(1, double(saldo) / 100).real(2, c.batas == 0 ? c.bunga : c.batas).real(3, tbunga);
            rekening.text(4, c.kode.c_str()).run();
        }
        kartu.selesai({"GL0524010001", "2024-05-15", "-", "Jasa Simp.Berjangka 15/05/24", "06.200",
                       "Biaya Jasa Berjangka", true, "02.400", "Hutang Pajak"});
    });
    return {};
}

void PostingBareC(benchmark::State& state) {
    bare::ulang_run(state, {g.rekap, g.kerja}, bare::buka_bare, posting_bare, jejak, "deposits/s", kDeposito);
}
BENCHMARK(PostingBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            core::set_jam(QDateTime(kHari, QTime(9, 0)));
            g = bare::siapkan_run(dir, database_contoh, [](db::Connection& c) { savings::hitung_bunga_berjangka(c); });
        },
        {{"Posting", "PostingBareC"}});
}
