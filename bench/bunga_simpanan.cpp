// The savings interest of 100,000 voluntary accounts in five products, tax
// on: the recap (every account computed and stored, the listed ones frozen
// with their figures), its workbook, and the run over the recap set (an
// interest card line per account, a tax line for four in ten, the
// account update, the counters, one journal, the run date). Beside the run,
// its floor: the same read of the recap set and the same writes in one
// transaction through the bare C API.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "core/setelan.h"
#include "db/open.h"
#include "floor.h"
#include "ledger/report/excel.h"
#include "savings/bunga_simpanan.h"
#include "ui/prompter.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRekening = 100000;
constexpr int kProduk = 5;
// One account in ten has a base below 'sm': computed, not listed.
constexpr int kDaftar = kRekening - kRekening / 10;
QString g_awal, g_rekap, g_kerja, g_xlsx;

// Five savings products on their own accounts, the expense and tax accounts,
// the settings, and the accounts: a base of 500,000 or, every second one,
// 1,100,000 (whose interest is above the tax-free 10,000).
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (const char* sql :
         {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('06.100', 'Biaya Jasa', 'BIAYA', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.300', 'Hutang Pajak', 'HUTANG', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.900', 'Laba Berjalan', 'MODAL', 'D')",
          "DELETE FROM penghubung WHERE kode = 'rl'",
          "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'Laba Berjalan')",
          "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
        conn->execute(QString::fromLatin1(sql));
    for (int p = 1; p <= kProduk; ++p) {
        const QString akun = QStringLiteral("02.11%1").arg(p);
        conn->execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, ?, 'HUTANG', 'D')",
                      {akun, QStringLiteral("Tabungan %1").arg(p)});
        conn->execute("INSERT INTO produk (kode, nama, jenis, bunga, link) VALUES (?, ?, 'Tabungan', ?, ?)",
                      {QStringLiteral("T%1").arg(p), QStringLiteral("Tab %1").arg(p), 0.75 + 0.25 * p, akun});
    }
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
                      {QString("T-%1").arg(r, 6, 10, QChar('0')), QStringLiteral("Tab %1").arg(r % kProduk + 1),
                       2000000.0 + r, r % 10 == 9 ? 50000.0 : r % 2 ? 1100000.0 : 500000.0});
    tx.commit();
}

void salin(const QString& dari) {
    QFile::remove(g_kerja);
    if (!QFile::copy(dari, g_kerja)) throw std::runtime_error("copy failed");
}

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
        const savings::RekapBunga r = savings::hitung_bunga_simpanan(*conn, std::nullopt);
        state.PauseTiming();
        if (r.dihitung != kRekening || r.baris.baris() != kDaftar) state.SkipWithError("the recap lost accounts");
        conn.reset();
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kRekening * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

// The recap set as a workbook, written where the export writes it.
void Excel(benchmark::State& state) {
    salin(g_rekap);
    auto conn = buka();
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

// What a run leaves: the lines', accounts' and chart's sums; the run and its
// floor must leave the same.
QString jejak() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) || ' ' || total(sisa) "
                        "FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || total(tbunga) || ' ' || count(*) FROM pemasok "
                        "WHERE tanggal = '2024-03-31'").toString() + " " +
           conn->scalar("SELECT total(debet1) || ' ' || total(kredit1) || ' ' || total(saldo1) FROM coa").toString() +
           " " + conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) FROM djurnal").toString();
}

void periksa_hasil(benchmark::State& state) {
    static QString pertama;
    const QString j = jejak();
    if (pertama.isEmpty()) pertama = j;
    else if (j != pertama) state.SkipWithError("the run and its floor left different accounts");
}

const savings::MasukanBunga kMasukan{QDate(2024, 3, 31), "06.100", "Biaya Jasa", true, "PPh", "02.300",
                                     "Hutang Pajak"};

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        salin(g_rekap);
        auto conn = buka();
        state.ResumeTiming();
        const auto h = savings::posting_bunga_simpanan(*conn, kMasukan);
        state.PauseTiming();
        conn.reset();
        if (h.rekening != kDaftar || h.kartu != kDaftar + kRekening * 4 / 10) state.SkipWithError("not every account was posted");
        periksa_hasil(state);
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kDaftar * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

long long sen(double x) { return std::llround(x * 100); }

void PostingBareC(benchmark::State& state) {
    struct Calon {
        std::string kode, nama;
        double tabungan, batas;
        int produk;
        double bunga, pajak;
    };
    for (auto _ : state) {
        state.PauseTiming();
        salin(g_rekap);
        std::optional<bare::Database> db(std::in_place, g_kerja);
        state.ResumeTiming();
        {
            sqlite3* h = db->handle();
            db->exec("BEGIN IMMEDIATE");
            bare::Statement(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'").run();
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
            bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                     "debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '2024-03-31', ?, "
                                     "?, 'auto', ?, ?, ?, ?, 'b', 'b', NULL, 'GL0324010001')");
            bare::Statement rekening(h, "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, "
                                        "tanggal = '2024-03-31', tbunga = 0 WHERE kode = ?");
            char nomor[24];
            int pn = 0;
            long long total_bunga = 0, total_pajak = 0, per_produk[kProduk + 1] = {};
            for (const Calon& c : calon) {
                long long saldo = sen(c.tabungan);
                saldo += sen(c.bunga);
                std::snprintf(nomor, sizeof nomor, "PN032401%05d", ++pn % 100000);
                kartu.text(1, nomor).text(2, c.kode.c_str()).text(3, c.nama.c_str()).text(4, "JASA (AUTO)");
                kartu.real(5, 0).real(6, c.bunga).real(7, double(saldo) / 100).run();
                if (c.pajak != 0) {
                    saldo -= sen(c.pajak);
                    std::snprintf(nomor, sizeof nomor, "PN032401%05d", ++pn % 100000);
                    kartu.text(1, nomor).text(2, c.kode.c_str()).text(3, c.nama.c_str()).text(4, "PPh (AUTO)");
                    kartu.real(5, c.pajak).real(6, 0).real(7, double(saldo) / 100).run();
                    total_pajak += sen(c.pajak);
                }
                per_produk[c.produk] += sen(c.bunga) - sen(c.pajak);
                total_bunga += sen(c.bunga);
                rekening.real(1, double(saldo) / 100).real(2, c.batas).text(3, c.kode.c_str()).run();
            }
            bare::Buku buku(h);
            buku.header("GL0324010001", "2024-03-31", "auto", "POSTING Jasa Simpanan Apr/24", double(total_bunga) / 100,
                        "ht", nullptr);
            buku.line("GL0324010001", "2024-03-31", "06.100", "Biaya Jasa", double(total_bunga) / 100, 0);
            for (int p = 1; p <= kProduk; ++p) {
                const std::string akun = "02.11" + std::to_string(p);
                buku.line("GL0324010001", "2024-03-31", akun, "Tabungan", 0, double(per_produk[p]) / 100);
            }
            buku.line("GL0324010001", "2024-03-31", "02.300", "Hutang Pajak", 0, double(total_pajak) / 100);
            buku.simpan();
            bare::Statement(h, "UPDATE hitung SET GL = GL + 1, PN = ? WHERE user_id = '01'").int64(1, pn % 100000).run();
            bare::Statement(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'").run();
            db->exec("COMMIT");
        }
        state.PauseTiming();
        db.reset();
        periksa_hasil(state);
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kDaftar * state.iterations(), benchmark::Counter::kIsRate);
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
            g_xlsx = dir.filePath("bunga.xlsx");
            core::sesi().user_id = "01";
            // Recapped on 30 March.
            core::set_jam(QDateTime(QDate(2024, 3, 30), QTime(9, 0)));
            database_contoh(g_awal);
            QFile::copy(g_awal, g_rekap);
            auto conn = db::open(g_rekap, core::password_database(), db::OpenMode::Existing);
            savings::hitung_bunga_simpanan(*conn, std::nullopt);
        },
        {{"Posting", "PostingBareC"}});
}
