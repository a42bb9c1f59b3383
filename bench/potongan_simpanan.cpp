// The deduction from 100,000 flagged voluntary accounts in five products, two
// of them with a locked minimum that a quarter of their accounts would break:
// the recap into the user's scratch rows, the workbook, and the run (the
// accounts selected and computed again, the accrual, a debit card line and the
// account update for each one deducted, the counters, one journal, the run
// date). Beside the run, its floor: the same select and the same writes in
// one transaction through the bare C API.
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "ledger/report/excel.h"
#include "savings/potongan_simpanan.h"
#include "ui/prompter.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRekening = 100000;
constexpr int kProduk = 5;
constexpr double kPotongan = 10000;
// Products 1 and 3 lock 50,000; their accounts below 60,000 (5 of each 20) are skipped.
constexpr int kDipotong = kRekening - 2 * (kRekening / kProduk) / 4;
QString g_awal, g_kerja, g_xlsx;

double minimum_produk(int p) { return p == 1 || p == 3 ? 50000 : 0; }
double bunga_produk(int p) { return 0.5 * p; }

void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    for (const char* sql :
         {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('04.100', 'Pendapatan Adm', 'PENDAPATAN', 'D')",
          "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.900', 'Laba Berjalan', 'MODAL', 'D')",
          "DELETE FROM penghubung WHERE kode = 'rl'",
          "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'Laba Berjalan')",
          "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
        conn->execute(QString::fromLatin1(sql));
    for (int p = 1; p <= kProduk; ++p) {
        const QString akun = QStringLiteral("02.11%1").arg(p);
        conn->execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, ?, 'HUTANG', 'D')",
                      {akun, QStringLiteral("Tabungan %1").arg(p)});
        conn->execute("INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES (?, ?, 'Tabungan', ?, ?, ?)",
                      {QStringLiteral("T%1").arg(p), QStringLiteral("Tab %1").arg(p), bunga_produk(p),
                       minimum_produk(p), akun});
    }
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, Status, "
                      "status2, status5, status_pot) VALUES (?, 'Penabung Sukarela', 't', ?, ?, 50000, '2024-03-01', "
                      "12.5, 'p', 'a', 'n', 'y')",
                      {QString("T-%1").arg(r, 6, 10, QChar('0')), QStringLiteral("Tab %1").arg(r % kProduk + 1),
                       55000.0 + (r / kProduk % 20) * 1000});
    tx.commit();
}

std::unique_ptr<db::Connection> buka() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    return conn;
}

void Rekap(benchmark::State& state) {
    bare::salin_file(g_awal, g_kerja);
    auto conn = buka();
    for (auto _ : state) {
        const savings::RekapPotongan r = savings::rekap_potongan_simpanan(*conn, kPotongan, std::nullopt);
        state.PauseTiming();
        if (r.dipilih != kRekening || r.baris.baris() != kDipotong) {
            state.SkipWithError("the recap lost accounts");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

void Excel(benchmark::State& state) {
    bare::salin_file(g_awal, g_kerja);
    auto conn = buka();
    for (auto _ : state) {
        ledger::report::tulis_workbook(g_xlsx, savings::lembar_potongan_simpanan(*conn, kPotongan, std::nullopt));
        state.PauseTiming();
        if (QFile(g_xlsx).size() == 0) state.SkipWithError("no workbook");
        QFile::remove(g_xlsx);
        state.ResumeTiming();
    }
}
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

QString jejak() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) || ' ' || total(sisa) "
                        "FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || total(tbunga) || ' ' || count(*) FROM pemasok "
                        "WHERE tanggal = '2024-03-31'").toString() + " " +
           conn->scalar("SELECT total(debet1) || ' ' || total(kredit1) || ' ' || total(saldo1) FROM coa").toString() +
           " " + conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) FROM djurnal").toString();
}

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    const savings::MasukanPotongan m{kPotongan, "ADM-Biaya Administrasi", std::nullopt, "04.100", "Pendapatan Adm",
                                     QDate(2024, 3, 31)};
    for (auto _ : state) {
        state.PauseTiming();
        bare::salin_file(g_awal, g_kerja);
        auto conn = buka();
        state.ResumeTiming();
        const auto h = savings::posting_potongan_simpanan(*conn, m);
        state.PauseTiming();
        conn.reset();
        if (h.rekening != kDipotong) {
            state.SkipWithError("not every account was deducted");
            break;
        }
        if (!bare::periksa_jejak(state, jejak())) return;
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kDipotong * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

long long sen(double x) { return std::llround(x * 100); }

void PostingBareC(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bare::salin_file(g_awal, g_kerja);
        std::optional<bare::Database> db(std::in_place, g_kerja);
        state.ResumeTiming();
        {
            sqlite3* h = db->handle();
            db->exec("BEGIN IMMEDIATE");
            bare::Statement(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'").run();
            bare::Statement(h, "UPDATE posting SET tanggal = '2024-03-31' WHERE kode = 'pp'").run();
            bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                     "debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '2024-03-31', ?, "
                                     "?, 'auto', 'ADM-Biaya Administrasi', ?, 0, ?, 'b', 'b', NULL, 'GL0424010001')");
            bare::Statement rekening(h, "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, "
                                        "tanggal = '2024-03-31', tbunga = ? WHERE kode = ?");
            char nomor[24];
            int pn = 0;
            long long total = 0, per_produk[kProduk + 1] = {};
            bare::Statement q(h, "SELECT kode, nama, tabungan, batas_kredit, produk, tanggal, tbunga FROM pemasok "
                                 "WHERE jenis = 't' AND tabungan > 0 AND status2 = 'a' AND status5 = 'n' AND "
                                 "status_pot = 'y' ORDER BY kode");
            const QDate hari(2024, 3, 31);
            while (q.row()) {
                const int p = q.string(4).back() - '0';
                const double saldo = q.number(2);
                const double minimum = minimum_produk(p);
                if (minimum > 0 && sen(saldo) - sen(kPotongan) < sen(minimum)) continue;
                const double potongan = saldo > kPotongan ? kPotongan : saldo;
                const double hari_lalu = double(QDate::fromString(QString::fromStdString(q.string(5)), Qt::ISODate)
                                                    .daysTo(hari));
                const double tbunga = q.number(6) + saldo * (bunga_produk(p) / 100) * (hari_lalu / 30);
                const double sisa = double(sen(saldo) - sen(potongan)) / 100;
                const std::string kode = q.string(0);
                rekening.real(1, sisa).real(2, q.number(3)).real(3, tbunga).text(4, kode.c_str()).run();
                std::snprintf(nomor, sizeof nomor, "PN042401%05d", ++pn % 100000);
                const std::string nama = q.string(1);
                kartu.text(1, nomor).text(2, kode.c_str()).text(3, nama.c_str()).real(4, potongan).real(5, sisa).run();
                per_produk[p] += sen(potongan);
                total += sen(potongan);
            }
            bare::Buku buku(h);
            buku.header("GL0424010001", "2024-03-31", "auto", "ADM-Biaya Administrasi Apr/24", double(total) / 100, "ht",
                        nullptr);
            for (int p = 1; p <= kProduk; ++p)
                buku.line("GL0424010001", "2024-03-31", "02.11" + std::to_string(p), "Tabungan",
                          double(per_produk[p]) / 100, 0);
            buku.line("GL0424010001", "2024-03-31", "04.100", "Pendapatan Adm", 0, double(total) / 100);
            buku.simpan();
            bare::Statement(h, "UPDATE hitung SET GL = GL + 1, PN = ? WHERE user_id = '01'").int64(1, pn % 100000).run();
            bare::Statement(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'").run();
            db->exec("COMMIT");
        }
        state.PauseTiming();
        db.reset();
        if (!bare::periksa_jejak(state, jejak())) return;
        state.ResumeTiming();
    }
    state.counters["accounts/s"] = benchmark::Counter(kDipotong * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PostingBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_awal = dir.filePath("awal.db");
            g_kerja = dir.filePath("kerja.db");
            g_xlsx = dir.filePath("potongan.xlsx");
            core::sesi().user_id = "01";
            core::set_jam(QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
            database_contoh(g_awal);
        },
        {{"Posting", "PostingBareC"}});
}
