// The time-deposit interest of 100,000 deposits due on one day into 100,000
// savings accounts in five products, tax on for half of them: the recap
// (every deposit's interest and tax stored, the set frozen) and the run over
// the recap set (an interest card line per deposit, a tax line for half, the
// target's balance, base, date and accrued interest, the counters, one
// journal, the run date). Beside the run, its floor: the same read of the set
// with its targets under the lock and the same writes in one transaction
// through the bare C API.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "core/setelan.h"
#include "db/open.h"
#include "floor.h"
#include "savings/bunga_berjangka.h"
#include "ui/prompter.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kDeposito = 100000;
constexpr int kProduk = 5;
const QDate kHari(2024, 5, 15);
QString g_awal, g_rekap, g_kerja;

// Five savings products on their own accounts, a deposit product at 6 % a
// year, the expense and tax accounts, the settings; deposits of 50,000,000
// (interest 250,000, taxed) and 2,000,000 (10,000, not), each into its own
// target account.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (const char* sql :
         {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('06.200', 'Biaya Jasa Berjangka', 'BIAYA', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.400', 'Hutang Pajak', 'HUTANG', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.900', 'Laba Berjalan', 'MODAL', 'D')",
          "DELETE FROM penghubung WHERE kode = 'rl'",
          "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'Laba Berjalan')",
          "INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('D6', 'Depo 6', 'Deposito', 6)",
          "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
        conn->execute(QString::fromLatin1(sql));
    for (int p = 1; p <= kProduk; ++p) {
        const QString akun = QStringLiteral("02.11%1").arg(p);
        conn->execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, ?, 'HUTANG', 'D')",
                      {akun, QStringLiteral("Tabungan %1").arg(p)});
        conn->execute("INSERT INTO produk (kode, nama, jenis, bunga, link) VALUES (?, ?, 'Tabungan', ?, ?)",
                      {QStringLiteral("T%1").arg(p), QStringLiteral("Tab %1").arg(p), 0.75 + 0.25 * p, akun});
    }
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
                      {target, QStringLiteral("Tab %1").arg(r % kProduk + 1), 1000000.0 + r});
    }
    tx.commit();
}

void salin(const QString& dari) { bare::salin_file(dari, g_kerja); }

std::unique_ptr<db::Connection> buka() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    return conn;
}

void Rekap(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        salin(g_awal);
        auto conn = buka();
        state.ResumeTiming();
        const savings::RekapBerjangka r = savings::hitung_bunga_berjangka(*conn);
        state.PauseTiming();
        if (r.baris.baris() != kDeposito) state.SkipWithError("the recap lost deposits");
        conn.reset();
        state.ResumeTiming();
    }
    state.counters["deposits/s"] = benchmark::Counter(kDeposito * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a run leaves: the lines', targets' and chart's sums; the run and its
// floor must leave the same.
QString jejak() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) || ' ' || total(sisa) "
                        "FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || round(total(tbunga), 4) || ' ' || total(batas_kredit) || ' ' || "
                        "count(*) FROM pemasok WHERE tanggal = '2024-05-15'").toString() + " " +
           conn->scalar("SELECT total(debet1) || ' ' || total(kredit1) || ' ' || total(saldo1) FROM coa").toString() +
           " " + conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) FROM djurnal").toString();
}

[[nodiscard]] bool periksa_hasil(benchmark::State& state) { return bare::periksa_jejak(state, jejak()); }

const savings::MasukanBerjangka kMasukan{kHari, "06.200", "Biaya Jasa Berjangka"};

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        salin(g_rekap);
        auto conn = buka();
        state.ResumeTiming();
        const auto h = savings::posting_bunga_berjangka(*conn, kMasukan);
        state.PauseTiming();
        conn.reset();
        if (h.deposito != kDeposito || h.kartu != kDeposito * 3 / 2) {
            state.SkipWithError("not every deposit was posted");
            return;
        }
        if (!periksa_hasil(state)) return;
        state.ResumeTiming();
    }
    state.counters["deposits/s"] = benchmark::Counter(kDeposito * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

long long sen(double x) { return std::llround(x * 100); }

void PostingBareC(benchmark::State& state) {
    struct Calon {
        std::string kode, nama, produk, tanggal;
        double tabungan, batas, tbunga;
        double bunga, pajak;
    };
    for (auto _ : state) {
        state.PauseTiming();
        salin(g_rekap);
        std::optional<bare::Database> db(std::in_place, g_kerja);
        state.ResumeTiming();
        {
            sqlite3* h = db->handle();
            // Before the lock, one pass over the set: the targets' products and
            // whether any target is missing or blocked.
            {
                bare::Statement q(
                    h, "SELECT pemasok.produk, MAX(CASE WHEN pemasok.id IS NULL OR pemasok.status5 IS NULL OR "
                       "LOWER(TRIM(pemasok.status5)) <> 'n' THEN 1 ELSE 0 END) FROM temp_report "
                       "JOIN pemasok dep ON dep.kode = temp_report.T1 LEFT JOIN pemasok ON pemasok.kode = TRIM(dep.email) "
                       "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pd' "
                       "AND dep.jenis = 'd' AND dep.status2 = 'a' AND dep.status5 = 'n' AND dep.batas_kredit >= 1000000 "
                       "AND dep.jatuh_tempo >= '2024-05-15' AND dep.tgl_registrasi <> '2024-05-15' "
                       "AND SUBSTR(dep.tgl_registrasi, 9, 2) IN ('15', '15', '15', '15') GROUP BY pemasok.produk");
                int produk = 0;
                while (q.row())
                    if (q.integer(1) == 0) ++produk;
                if (produk != kProduk) state.SkipWithError("the targets did not check");
            }
            db->exec("BEGIN IMMEDIATE");
            bare::Statement(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'").run();
            bare::Statement(h, "UPDATE posting SET tanggal = '2024-05-15' WHERE kode = 'pd'").run();
            // The set's deposits that earn today, with their targets, under the lock.
            std::vector<Calon> calon;
            {
                bare::Statement q(
                    h, "SELECT pemasok.kode, pemasok.nama, pemasok.produk, pemasok.tanggal, pemasok.tabungan, "
                       "pemasok.batas_kredit, pemasok.tbunga, temp_report.n3, temp_report.n4 FROM temp_report "
                       "JOIN pemasok dep ON dep.kode = temp_report.T1 LEFT JOIN pemasok ON pemasok.kode = TRIM(dep.email) "
                       "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pd' "
                       "AND dep.jenis = 'd' AND dep.status2 = 'a' AND dep.status5 = 'n' AND dep.batas_kredit >= 1000000 "
                       "AND dep.jatuh_tempo >= '2024-05-15' AND dep.tgl_registrasi <> '2024-05-15' "
                       "AND SUBSTR(dep.tgl_registrasi, 9, 2) IN ('15', '15', '15', '15') ORDER BY dep.kode");
                while (q.row())
                    calon.push_back({q.string(0), q.string(1), q.string(2), q.string(3), q.number(4), q.number(5),
                                     q.number(6), q.number(7), q.number(8)});
            }
            bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                     "debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '2024-05-15', ?, "
                                     "?, ?, ?, ?, ?, ?, 'b', 'b', NULL, 'GL0524010001')");
            bare::Statement rekening(h, "UPDATE pemasok SET tabungan = ?, batas_kredit = ?, tanggal = '2024-05-15', "
                                        "tbunga = ? WHERE kode = ?");
            char nomor[24];
            int pn = 0;
            long long total_bunga = 0, total_pajak = 0, per_produk[kProduk + 1] = {};
            for (const Calon& c : calon) {
                const int hari = 14;  // 1 to 15 May, as every target was last moved on the 1st
                const double suku = 0.75 + 0.25 * (c.produk.back() - '0');
                const double tbunga = c.tbunga + double(hari) / 30.0 * (suku / 100.0 * c.tabungan);
                long long saldo = sen(c.tabungan) + sen(c.bunga);
                std::snprintf(nomor, sizeof nomor, "PN052401%05d", ++pn % 100000);
                kartu.text(1, nomor).text(2, c.kode.c_str()).text(3, c.nama.c_str()).text(4, "-");
                kartu.text(5, "Jasa Simp.Berjangka").real(6, 0).real(7, c.bunga).real(8, double(saldo) / 100).run();
                if (c.pajak != 0) {
                    saldo -= sen(c.pajak);
                    std::snprintf(nomor, sizeof nomor, "PN052401%05d", ++pn % 100000);
                    kartu.text(1, nomor).text(2, c.kode.c_str()).text(3, c.nama.c_str()).text(4, "auto");
                    kartu.text(5, "PPh Final (AUTO)").real(6, c.pajak).real(7, 0).real(8, double(saldo) / 100).run();
                    total_pajak += sen(c.pajak);
                }
                per_produk[c.produk.back() - '0'] += sen(c.bunga) - sen(c.pajak);
                total_bunga += sen(c.bunga);
                rekening.real(1, double(saldo) / 100).real(2, c.batas == 0 ? c.bunga : c.batas).real(3, tbunga);
                rekening.text(4, c.kode.c_str()).run();
            }
            bare::Buku buku(h);
            buku.header("GL0524010001", "2024-05-15", "-", "Jasa Simp.Berjangka 15/05/24", double(total_bunga) / 100,
                        "ht", nullptr);
            buku.line("GL0524010001", "2024-05-15", "06.200", "Biaya Jasa Berjangka", double(total_bunga) / 100, 0);
            for (int p = 1; p <= kProduk; ++p) {
                const std::string akun = "02.11" + std::to_string(p);
                buku.line("GL0524010001", "2024-05-15", akun, "Tabungan", 0, double(per_produk[p]) / 100);
            }
            buku.line("GL0524010001", "2024-05-15", "02.400", "Hutang Pajak", 0, double(total_pajak) / 100);
            buku.simpan();
            bare::Statement(h, "UPDATE hitung SET GL = GL + 1, PN = ? WHERE user_id = '01'").int64(1, pn % 100000).run();
            bare::Statement(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'").run();
            db->exec("COMMIT");
        }
        state.PauseTiming();
        db.reset();
        if (!periksa_hasil(state)) return;
        state.ResumeTiming();
    }
    state.counters["deposits/s"] = benchmark::Counter(kDeposito * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PostingBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_awal = dir.filePath("awal.db");
            g_rekap = dir.filePath("rekap.db");
            g_kerja = dir.filePath("kerja.db");
            core::sesi().user_id = "01";
            core::set_jam(QDateTime(kHari, QTime(9, 0)));
            database_contoh(g_awal);
            QFile::copy(g_awal, g_rekap);
            auto conn = db::open(g_rekap, core::password_database(), db::OpenMode::Existing);
            savings::hitung_bunga_berjangka(*conn);
        },
        {{"Posting", "PostingBareC"}});
}
