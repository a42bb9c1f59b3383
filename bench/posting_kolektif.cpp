// The collective deposit run over 100,000 accounts frozen by a recap: the run
// date, a card line and an account update per account with its interest, the
// counters, one journal. Beside it, its floor: the same read of the frozen set
// under the lock (the flags the run checks again, the name, product, last
// movement and deposit of each account, the products' rates), the interest,
// the same 100,000 card-line inserts and account updates and the per-product
// totals, in one transaction through the bare C API.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "run_floor.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "ui/prompter.h"

#include <QFile>
#include <cstdio>
#include <map>
#include <optional>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRekening = 100000;
QString g_contoh, g_kerja;

std::string kode(int r) {
    char k[16];
    std::snprintf(k, sizeof k, "T-%06d", r);
    return k;
}

// Accounts with a balance and a last movement on 1 March, the work list and
// the recap that freezes all of them.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    {
        db::Transaction tx(*conn);
        for (const char* sql : {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.100', 'Kas', 'AKTIVA', 'D')",
                                "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.110', 'Tabungan', 'HUTANG', 'D')",
                                "INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) "
                                "VALUES ('T1', 'Tabungan Sukarela', 'Tabungan', 1.5, 0, '02.110')",
                                "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
            conn->execute(QString::fromLatin1(sql));
        for (int r = 0; r < kRekening; ++r)
            conn->execute("INSERT INTO pemasok (kode, fax, nama, jenis, produk, tabungan, nilaiproduk, tanggal, tbunga, "
                          "batas_kredit, Status, status2, status3, status4, status5) VALUES (?, ?, 'Penabung Kolektif', "
                          "'t', 'Tabungan Sukarela', ?, 50000, '2024-03-01', 0, ?, 'a', 'a', 'y', 'y', 'n')",
                          {QString::fromStdString(kode(r)), QString("A-%1").arg(r, 6, 10, QChar('0')), 1000.0 + r,
                           r % 2 ? 0.0 : 1000.0});
        tx.commit();
    }
    const auto& b = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    savings::KriteriaKolektif k;
    k.tanggal = QDate(2024, 3, 15);
    savings::buat_daftar_kolektif(*conn, b, k);
    savings::simpan_rekap_kolektif(*conn, b, savings::DaftarKolektif::baca(*conn));
}

// The accounts' balances and interest and the card lines' sums after a run:
// the run and its floor must leave the same.
QString jejak() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(kredit) || ' ' || total(sisa) FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || round(total(tbunga), 2) || ' ' || total(batas_kredit) "
                        "FROM pemasok WHERE Status = 'p'")
               .toString();
}

void DepositRun(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    core::sesi().user_id = "01";
    const auto& b = savings::bentuk_kolektif(savings::Kolektif::Setoran);
    bare::ulang_run(
        state, {g_contoh, g_kerja}, bare::buka_program,
        [&](db::Connection& conn) -> std::string {
            const auto h = savings::posting_kolektif(conn, b, {QDate(2024, 3, 15), "01.100", "Kas", "Semua"});
            return h.rekening != kRekening ? "not every account was posted" : "";
        },
        jejak, "accounts/s", kRekening);
}
BENCHMARK(DepositRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// Days from a stored "YYYY-MM-DD" to 15 March 2024, by the civil calendar.
long hari_ke_15_maret(const std::string& t) {
    const auto hari = [](int y, int m, int d) {
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400, doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        return long(era) * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
    };
    if (t.size() < 10) return 0;
    return hari(2024, 3, 15) - hari(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
}

std::string posting_bare(bare::Database& db) {
    struct Awal {
        std::string kode, nama, produk, tanggal;
        double tabungan, batas, tbunga, jumlah;
    };
    sqlite3* h = db.handle();
    db.exec("BEGIN IMMEDIATE");
    // The products' rates, read once.
    std::map<std::string, double> bunga;
    {
        bare::Statement q(h, "SELECT nama, bunga FROM produk");
        while (q.row()) bunga.emplace(q.string(0), q.number(1));
    }
    // What the run reads again under its lock: the frozen set as the
    // accounts hold it now, with the flags it checks, the name for the
    // card, the product, the last movement and the deposit.
    std::vector<Awal> awal;
    {
        bare::Statement q(h, "SELECT pemasok.kode, pemasok.nama, pemasok.produk, pemasok.tanggal, "
                             "pemasok.tabungan, pemasok.batas_kredit, pemasok.tbunga, pemasok.nilaiproduk, "
                             "pemasok.jenis, pemasok.status2, pemasok.status3, pemasok.status5 FROM temp_report "
                             "JOIN pemasok ON pemasok.kode = temp_report.T1 "
                             "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'skr' "
                             "ORDER BY pemasok.kode");
        while (q.row())
            if (q.string(8) == "t" && q.string(9) != "ta" && q.string(10) == "y" && q.string(11) == "n")
                awal.push_back({q.string(0), q.string(1), q.string(2), q.string(3), q.number(4), q.number(5),
                                q.number(6), q.number(7)});
    }
    bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                             "debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '2024-03-15', ?, "
                             "?, 'AUTO', 'STR-SETORAN (AUTO)', 0, ?, ?, 'b', 'b', 'Semua', 'GL0324010001')");
    bare::Statement rekening(h, "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, "
                                "tanggal = '2024-03-15', tbunga = ? WHERE kode = ?");
    char nomor[24];
    std::map<std::string, double> total;  // the journal's per-product credits
    for (size_t r = 0; r < awal.size(); ++r) {
        const Awal& a = awal[r];
        const double saldo = a.tabungan + a.jumlah;
        const double tbunga = a.tbunga + a.tabungan * (bunga[a.produk] / 100) * (hari_ke_15_maret(a.tanggal) / 30.0);
        std::snprintf(nomor, sizeof nomor, "PN032401%05d", int(r % 99999 + 1));
        kartu.text(1, nomor).text(2, a.kode.c_str()).text(3, a.nama.c_str()).real(4, a.jumlah).real(5, saldo).run();
        rekening.real(1, saldo).real(2, a.batas == 0 ? a.jumlah : a.batas);
        rekening.real(3, tbunga).text(4, a.kode.c_str()).run();
        total[a.produk] += a.jumlah;
    }
    benchmark::DoNotOptimize(total.size());
    db.exec("COMMIT");
    return {};
}

void DepositRunBareC(benchmark::State& state) {
    bare::ulang_run(state, {g_contoh, g_kerja}, bare::buka_bare, posting_bare, jejak, "accounts/s", kRekening);
}
BENCHMARK(DepositRunBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_contoh = dir.filePath("contoh.db");
            g_kerja = dir.filePath("kerja.db");
            core::sesi().user_id = "01";
            database_contoh(g_contoh);
        },
        {{"DepositRun", "DepositRunBareC"}});
}
