// The SHU deposit over 100,000 voluntary accounts of 80,000 members with SHU:
// the work list joined to the members, "Pilih Semua" with its totals, the
// recap, the workbook, and the run (a card line, interest and a balance per
// account, each member's SHU paid once and cleared, one journal). Beside the
// run, its floor: the same reads of the frozen set and the members, the same
// card-line inserts, account and member updates and the journal with the
// chart's running totals in one transaction through the bare C API. It leaves
// out the run's bookkeeping: the posting date's check, the lock row, the
// counters and the check of the accounts before the lock.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "run_floor.h"
#include "kolektif_bench.h"
#include "ledger/report/excel.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "ui/prompter.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <benchmark/benchmark.h>

namespace {

// Builds one sample database with its work list and recap already saved, then times the reading
// steps and the posting run on it. g_contoh is that sample; g_kerja is the file a run leaves
// behind, and jejak sums it up. ShuRun and ShuRunBareC go through the same bare::ulang_run with
// the same two files and the same jejak, and main names them as a pair. The floor spells out in
// literals what the program receives as arguments (15 March 2024, account 03.500, user '01'), so a
// change on one side has to be made on the other.
constexpr int kRekening = 100000;
constexpr int kAnggota = 80000;
QString g_contoh, g_kerja, g_xlsx;

const savings::BentukKolektif& bentuk() { return savings::bentuk_kolektif(savings::Kolektif::Shu); }

savings::KriteriaKolektif semua() {
    // Only the date is set below; the other criteria keep the defaults of their type.
    savings::KriteriaKolektif k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

// Two voluntary products taking turns; the first 20,000 members own two accounts.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    {
        // One transaction around the 180,000 inserts, so that they share one commit instead of
        // being synced to disk one by one.
        db::Transaction tx(*conn);
        // Names tie these tables together: pemasok.produk holds 'Tab A' or 'Tab B', the floor
        // joins it to produk.nama, and that product's link is the account credited in the journal.
        for (const char* sql :
             {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.500', 'SHU', 'MODAL', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.110', 'Tab A', 'HUTANG', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('02.120', 'Tab B', 'HUTANG', 'D')",
              "INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('T1', 'Tab A', 'Tabungan', 1.5, 0, "
              "'02.110')",
              "INSERT INTO produk (kode, nama, jenis, bunga, saldo, link) VALUES ('T2', 'Tab B', 'Tabungan', 3, 0, "
              "'02.120')",
              "UPDATE hitung SET GL = 0, PN = 0 WHERE user_id = '01'"})
            conn->execute(QString::fromLatin1(sql));
        // Member a is due 1000 + a + 500.25, so A-000000 has 1500.25 and A-079999 has 81499.25.
        for (int a = 0; a < kAnggota; ++a)
            conn->execute("INSERT INTO anggota (NoAng, nama, shusim, shupin) VALUES (?, 'Anggota', ?, ?)",
                          {QString("A-%1").arg(a, 6, 10, QChar('0')), 1000.0 + a, 500.25});
        // Accounts r and r + 80,000 belong to one member, and as 80,000 is even they share a
        // product too. '2024-02-14' lies 30 days before the posting date, which is the 30.0 in the
        // floor's interest. Odd accounts have a batas_kredit of 0, so half of the rows take the
        // branch that fills it.
        for (int r = 0; r < kRekening; ++r)
            conn->execute("INSERT INTO pemasok (kode, fax, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, "
                          "Status, status2, status4, status5, kodepos) VALUES (?, ?, 'Penabung', 't', ?, ?, ?, "
                          "'2024-02-14', 0, 'a', 'a', 'y', 'n', 'GURU')",
                          {QString("T-%1").arg(r, 6, 10, QChar('0')), QString("A-%1").arg(r % kAnggota, 6, 10, QChar('0')),
                           r % 2 ? "Tab B" : "Tab A", 100000.0 + r, r % 2 ? 0.0 : 50000.0});
        tx.commit();
    }
    // The floor starts from the rows this leaves in temp_report; without them it would find no
    // account to post.
    savings::buat_daftar_kolektif(*conn, bentuk(), semua());
    savings::simpan_rekap_kolektif(*conn, bentuk(), savings::DaftarKolektif::baca(*conn, bentuk()));
}

void ListBuild(benchmark::State& state) { bench_kolektif::daftar(state, g_contoh, bentuk(), semua()); }
BENCHMARK(ListBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void PilihSemua(benchmark::State& state) { bench_kolektif::pilih_semua(state, g_contoh, bentuk()); }
// No fixed iteration count here, unlike its neighbours: the library picks one by elapsed time
// after the warm-up.
BENCHMARK(PilihSemua)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void Recap(benchmark::State& state) { bench_kolektif::rekap(state, g_contoh, bentuk()); }
BENCHMARK(Recap)->Unit(benchmark::kMillisecond)->Iterations(3);

void Excel(benchmark::State& state) { bench_kolektif::excel(state, g_contoh, bentuk(), g_xlsx); }
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The balances and the card lines after a run: the run and its floor must leave the same.
QString jejak() {
    // total() gives 0.0 where sum() would give NULL for a table without rows, and a NULL would
    // turn the whole joined text into NULL.
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(kredit) || ' ' || total(sisa) FROM hutang").toString() + " " +
           conn->scalar("SELECT total(tabungan) || ' ' || total(tbunga) FROM pemasok").toString() + " " +
           conn->scalar("SELECT total(shusim) + total(shupin) FROM anggota").toString() + " " +
           conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(kredit) FROM djurnal").toString() + " " +
           conn->scalar("SELECT total(debet1) || ' ' || total(kredit1) || ' ' || total(saldo1) FROM coa").toString();
}

void ShuRun(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g_contoh, g_kerja}, bare::buka_program,
        [&](db::Connection& conn) -> std::string {
            const auto h = savings::posting_kolektif(conn, bentuk(),
                                                     {QDate(2024, 3, 15), "03.500", "SHU", "Semua", {}});
            // The returned text is a failure message and an empty one means success, as with the
            // {} of posting_bare. Without this check a run that skipped accounts would look fast.
            return h.rekening != kRekening ? "not every account was posted" : "";
        },
        jejak, "accounts/s", kRekening);
}
BENCHMARK(ShuRun)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string posting_bare(bare::Database& db) {
    // An account as it stood before the run. The new balance and interest are computed from this
    // copy once the query has ended.
    struct Awal {
        std::string kode, nama, produk, fax;
        double tabungan, tbunga, bunga;
        bool batas_kosong;
    };
    sqlite3* h = db.handle();
    // Takes the write lock before the first read, so no other connection can change the accounts
    // between these reads and the updates.
    db.exec("BEGIN IMMEDIATE");
    std::vector<Awal> awal;
    std::map<std::string, std::string> akun;  // a product's account
    {
        // What the run reads again under the lock: the account with its
        // product's rate and the flags it checks.
        bare::Statement q(h, "SELECT pemasok.kode, pemasok.nama, pemasok.produk, pemasok.fax, pemasok.tabungan, "
                             "pemasok.tbunga, produk.bunga, COALESCE(pemasok.batas_kredit, 0) = 0, "
                             "pemasok.jenis, pemasok.status2, pemasok.status5, produk.link "
                             "FROM temp_report JOIN pemasok ON pemasok.kode = temp_report.T1 "
                             "LEFT JOIN produk ON produk.nama = pemasok.produk "
                             "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'shu' "
                             "ORDER BY pemasok.kode");
        while (q.row())
            if (q.string(8) == "t" && q.string(9) != "ta" && q.string(10) == "n") {
                // Column 7 is the result of the SQL comparison: 1 when batas_kredit is 0 or NULL.
                awal.push_back({q.string(0), q.string(1), q.string(2), q.string(3), q.number(4), q.number(5),
                                q.number(6), q.number(7) != 0});
                akun[q.string(2)] = q.string(11);
            }
    }
    // The amount due per member, rounded to two decimals. The IN list yields a member once even
    // when two of the listed accounts belong to it.
    std::map<std::string, double> shu;
    {
        bare::Statement q(h, "SELECT NoAng, shusim, shupin FROM anggota WHERE NoAng IN (SELECT pemasok.fax "
                             "FROM temp_report JOIN pemasok ON pemasok.kode = temp_report.T1 "
                             "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'shu')");
        while (q.row()) shu[q.string(0)] = std::round((q.number(1) + q.number(2)) * 100) / 100;
    }
    bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                             "debet, kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, '2024-03-15', ?, ?, "
                             "'AUTO', 'STR-SHU (AUTO)', 0, ?, ?, 'b', 'b', 'Semua', 'GL0324010001')");
    // The third parameter is a flag: 1 replaces batas_kredit with the amount paid, 0 keeps the old
    // value. T-000001 goes from 0 to 1501.25, while T-000000 keeps its 50000.
    bare::Statement rekening(h, "UPDATE pemasok SET tabungan = ?, tbunga = ?, tanggal = '2024-03-15', "
                                "batas_kredit = CASE WHEN ? THEN ? ELSE batas_kredit END, Status = 'p' WHERE kode = ?");
    bare::Statement anggota(h, "UPDATE anggota SET shusim = 0, shupin = 0 WHERE NoAng = ?");
    char nomor[24];
    std::map<std::string, double> total;
    // Points at keys inside shu. This holds because std::map nodes do not move and nothing is
    // inserted or erased from here on.
    std::vector<const std::string*> dibayar;
    for (size_t r = 0; r < awal.size(); ++r) {
        const Awal& a = awal[r];
        double jumlah = 0;
        // The first account in kode order gets the member's amount, and -1 then marks it as paid.
        // A-000000 puts 1500.25 on T-000000; T-080000 finds the -1 and gets 0, yet still has its
        // card line and interest. A fax without a member also gives 0.
        const auto m = shu.find(a.fax);
        if (m != shu.end() && m->second >= 0) {
            jumlah = m->second;
            m->second = -1;
            dibayar.push_back(&m->first);
        }
        const double saldo = a.tabungan + jumlah;
        // Interest runs on the balance before the deposit: T-000000 adds 100000 * 1.5 / 100 * 30 /
        // 30 = 1500.
        const double tbunga = a.tbunga + a.tabungan * (a.bunga / 100) * (30.0 / 30);
        // Counts from 00001 to 99999 and starts again, so r = 99999 gets 00001 once more.
        std::snprintf(nomor, sizeof nomor, "PN032401%05d", int(r % 99999 + 1));
        kartu.text(1, nomor).text(2, a.kode.c_str()).text(3, a.nama.c_str()).real(4, jumlah).real(5, saldo).run();
        rekening.real(1, saldo).real(2, tbunga).real(3, a.batas_kosong ? 1 : 0).real(4, jumlah).text(5, a.kode.c_str()).run();
        // The per-product totals of the journal.
        total[a.produk] += jumlah;
    }
    // A member enters dibayar at most once, so one update clears it however many accounts it owns.
    for (const std::string* n : dibayar) anggota.text(1, n->c_str()).run();
    // The journal: the SHU account debited, each product's account credited.
    double semua = 0;
    // The debit is the sum of the credits, so the journal balances by construction. For the sample
    // it is 3,319,980,000: 80,000 times 1500.25, plus 0 + 1 + ... + 79,999.
    for (const auto& [produk, jumlah] : total) semua += jumlah;
    bare::Buku buku(h);
    buku.header("GL0324010001", "2024-03-15", "-", "POSTING SHU : SHU", semua, "ht", nullptr);
    buku.line("GL0324010001", "2024-03-15", "03.500", "SHU", semua, 0);
    for (const auto& [produk, jumlah] : total)
        buku.line("GL0324010001", "2024-03-15", akun[produk], produk.c_str(), 0, jumlah);
    buku.simpan();
    db.exec("COMMIT");
    return {};
}

void ShuRunBareC(benchmark::State& state) {
    bare::ulang_run(state, {g_contoh, g_kerja}, bare::buka_bare, posting_bare, jejak, "accounts/s", kRekening);
}
BENCHMARK(ShuRunBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_contoh = dir.filePath("contoh.db");
            g_kerja = dir.filePath("kerja.db");
            g_xlsx = dir.filePath("shu.xlsx");
            // Set before the sample is built; the floor filters temp_report on this same user.
            core::sesi().user_id = "01";
            database_contoh(g_contoh);
        },
        {{"ShuRun", "ShuRunBareC"}});
}
