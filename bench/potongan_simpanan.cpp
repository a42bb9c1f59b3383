// The deduction from 100,000 flagged voluntary accounts in five products, two
// of them with a locked minimum that a quarter of their accounts would break:
// the recap into the user's scratch rows, the workbook, and the run (the
// accounts selected and computed again, the accrual, a debit card line and the
// account update for each one deducted, the counters, one journal, the run
// date). Beside the run, its floor: the same select and the same writes in
// one transaction through the bare C API.
#include "core/clock.h"
#include "ledger/report/excel.h"
#include "savings/potongan_simpanan.h"
#include "run_floor.h"
#include "ui/prompter.h"

#include <QFile>
#include <optional>

namespace {

constexpr int kRekening = 100000;
// A balance of 60,000 is the lowest that keeps a 50,000 minimum after this deduction. Each product
// has 20,000 accounts, so products 1 and 3 skip 5,000 each and 90,000 accounts are deducted.
constexpr double kPotongan = 10000;
// Products 1 and 3 lock 50,000; their accounts below 60,000 (5 of each 20) are skipped.
constexpr int kDipotong = kRekening - 2 * (kRekening / bare::kProdukTabungan) / 4;
QString g_awal, g_kerja, g_xlsx;

// Used both to fill the product table and by the floor's own check, so the two agree. Zero means
// the product has no minimum.
double minimum_produk(int p) { return p == 1 || p == 3 ? 50000 : 0; }
// A percentage for 30 days, as the floor divides it by 100 and multiplies by days over 30.
// Products 1 to 5 get 0.5 to 2.5.
double bunga_produk(int p) { return 0.5 * p; }

void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    bare::bagan_tabungan(
        *conn, {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('04.100', 'Pendapatan Adm', 'PENDAPATAN', 'D')"},
        bunga_produk, minimum_produk);
    // The product follows r % 5 and the balance step r / 5 % 20, so each product gets all twenty
    // balances from 55,000 to 74,000. Rows 0 to 4 hold 55,000, rows 5 to 9 hold 56,000, and row
    // 100 starts over.
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, Status, "
                      "status2, status5, status_pot) VALUES (?, 'Penabung Sukarela', 't', ?, ?, 50000, '2024-03-01', "
                      "12.5, 'p', 'a', 'n', 'y')",
                      {QString("T-%1").arg(r, 6, 10, QChar('0')),
                       QStringLiteral("Tab %1").arg(r % bare::kProdukTabungan + 1),
                       55000.0 + (r / bare::kProdukTabungan % 20) * 1000});
    tx.commit();
}

void Rekap(benchmark::State& state) {
    // Works on a copy, so the rows the recap writes do not end up in the template that the posting
    // runs start from.
    bare::salin_file(g_awal, g_kerja);
    auto conn = bare::buka_program(g_kerja);
    for (auto _ : state) {
        const savings::RekapPotongan r = savings::rekap_potongan_simpanan(*conn, kPotongan, std::nullopt);
        state.PauseTiming();
        // All 100,000 accounts must be selected, but only the 90,000 that can bear the deduction
        // may appear as rows. SkipWithError does not leave the loop by itself, hence the break.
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
    auto conn = bare::buka_program(g_kerja);
    for (auto _ : state) {
        ledger::report::tulis_workbook(g_xlsx, savings::lembar_potongan_simpanan(*conn, kPotongan, std::nullopt));
        state.PauseTiming();
        if (QFile(g_xlsx).size() == 0) state.SkipWithError("no workbook");
        // Removed while the clock is stopped, so the next iteration writes a new file instead of
        // replacing an old one.
        QFile::remove(g_xlsx);
        state.ResumeTiming();
    }
}
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

QString jejak() { return bare::jejak_tabungan(g_kerja, QStringLiteral("2024-03-31")); }

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    // The credit account matches the coa row added in database_contoh, and the amount is the one
    // the recap uses.
    const savings::MasukanPotongan m{kPotongan, "ADM-Biaya Administrasi", std::nullopt, "04.100", "Pendapatan Adm",
                                     QDate(2024, 3, 31)};
    bare::ulang_run(
        state, {g_awal, g_kerja}, bare::buka_program,
        [&](db::Connection& conn) -> std::string {
            return savings::posting_potongan_simpanan(conn, m).rekening != kDipotong ? "not every account was deducted"
                                                                                     : "";
        },
        jejak, "accounts/s", kDipotong);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string posting_bare(bare::Database& db) {
    bare::simpan(db, [](sqlite3* h) {
        bare::Statement(h, "UPDATE posting SET tanggal = '2024-03-31' WHERE kode = 'pp'").run();
        bare::KartuTabungan kartu(h, "2024-03-31", "0424", "GL0424010001");
        bare::Statement rekening(h, "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, "
                                    "tanggal = '2024-03-31', tbunga = ? WHERE kode = ?");
        // The cursor stays open while the loop updates the same table. The update leaves kode, the
        // sort key, unchanged, and a row is rewritten only after it has been read.
        bare::Statement q(h, "SELECT kode, nama, tabungan, batas_kredit, produk, tanggal, tbunga FROM pemasok "
                             "WHERE jenis = 't' AND tabungan > 0 AND status2 = 'a' AND status5 = 'n' AND "
                             "status_pot = 'y' ORDER BY kode");
        const QDate hari(2024, 3, 31);
        while (q.row()) {
            // Takes the product number from the last character, so "Tab 3" gives 3. This holds
            // only while product numbers have one digit.
            const int p = q.string(4).back() - '0';
            const double saldo = q.number(2);
            const double minimum = minimum_produk(p);
            // Compared in whole cents, so the limit is exact: 59,000 would fall to 49,000 and is
            // skipped, while 60,000 lands on 50,000 and is deducted.
            if (minimum > 0 && bare::sen(saldo) - bare::sen(kPotongan) < bare::sen(minimum)) continue;
            // A balance below the deduction is taken whole, so it cannot turn negative. The
            // fixture's lowest balance is 55,000, so here the full 10,000 applies.
            const double potongan = saldo > kPotongan ? kPotongan : saldo;
            const double hari_lalu =
                double(QDate::fromString(QString::fromStdString(q.string(5)), Qt::ISODate).daysTo(hari));
            // Interest accrues on the balance before the deduction. From 1 to 31 March is 30 days,
            // so 55,000 in product 2 at 1 percent adds 550 to the stored 12.5, giving 562.5.
            const double tbunga = q.number(6) + saldo * (bunga_produk(p) / 100) * (hari_lalu / 30);
            // Also decides the new base: 55,000 leaves 45,000, which is below the stored 50,000
            // and replaces it, while 60,000 leaves exactly 50,000 and the base stays.
            const long long sisa = bare::sen(saldo) - bare::sen(potongan);
            const std::string kode = q.string(0);
            // The minimum-balance base comes down with the balance, as a withdrawal's does.
            const double batas = sisa < bare::sen(q.number(3)) ? double(sisa) / 100 : q.number(3);
            rekening.real(1, double(sisa) / 100).real(2, batas).real(3, tbunga).text(4, kode.c_str()).run();
            kartu.baris(kode, q.string(1), {"auto", "ADM-Biaya Administrasi"}, potongan, 0, sisa);
            kartu.tambah(p, bare::sen(potongan));
        }
        // Comes after the loop because the per-product totals gathered by tambah are complete only
        // then.
        kartu.selesai({"GL0424010001", "2024-03-31", "auto", "ADM-Biaya Administrasi Apr/24", "04.100",
                       "Pendapatan Adm", false});
    });
    return {};
}

void PostingBareC(benchmark::State& state) {
    bare::ulang_run(state, {g_awal, g_kerja}, bare::buka_bare, posting_bare, jejak, "accounts/s", kDipotong);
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
            // The clock stands in April while the posting is dated 31 March. The floor's 0424
            // numbers and its "Apr/24" text follow the clock's month, not the posting date.
            core::set_jam(QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
            database_contoh(g_awal);
        },
        {{"Posting", "PostingBareC"}});
}
