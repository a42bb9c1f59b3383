// The ledger's self-checks on a year of generated data, each beside its floor
// (the same reads, arithmetic and scratch writes through the bare C API):
//  - the journal check over 250,000 journals with 1,000,000 lines (250 off by 11);
//  - the savings card check over 100,000 accounts with 2,000,000 card lines
//    (1,000 cards whose running balance is off);
//  - the loan card check over 50,000 loans with 1,000,000 card lines (1,000 off);
//  - the recompute of the 1,000 savings cards and of the 1,000 loan cards the
//    checks list, each run in one save.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "ledger/jurnal_salah.h"
#include "loans/kartu_pinjaman_ulang.h"
#include "savings/kartu_simpanan.h"

#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <benchmark/benchmark.h>

namespace {

constexpr int kJurnal = 250000;      // four lines each
constexpr int kPenabung = 100000;    // twenty lines each
constexpr int kPinjaman = 50000;     // twenty lines each
constexpr int kBaris = 20;
// Both rates give 1,000 bad cards: 100,000 / 100 and 50,000 / 50.
constexpr int kRusakPenabung = 100;  // every hundredth savings card is off
constexpr int kRusakPinjaman = 50;   // every fiftieth loan card is off
QString g_path;
// Filled by siapkan() with the codes of the bad cards. The checks take their expected counts from
// these lists and the recomputes take the cards to repair, so the data must be prepared before a
// benchmark runs.
QStringList g_penabung_rusak, g_pinjaman_rusak;

// Fills the file through the bare connection in one transaction, then opens the program's own
// connection on the result. Each group of inserts has its own block, so its statements are gone
// before the commit.
void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    bare::Database db(path);
    sqlite3* h = db.handle();
    db.exec("BEGIN IMMEDIATE");
    {
        bare::Statement hj(h, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) VALUES (?, ?, 'REF', 'Jurnal umum', 0)");
        bare::Statement dj(h, "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES (?, ?, ?, ?, ?)");
        char nomor[24], tanggal[16];
        const QDate awal(2024, 1, 1);
        for (int j = 0; j < kJurnal; ++j) {
            // Spreads the journals evenly over the 366 days of 2024: j = 0 falls on 1 January and
            // j = 249,999 on day offset 365, 31 December. The product stays below 92 million,
            // within an int.
            const QDate d = awal.addDays(j * 366 / kJurnal);
            std::snprintf(nomor, sizeof nomor, "GL%08d", j);
            std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-%02d", d.year(), d.month(), d.day());
            hj.text(1, nomor).text(2, tanggal).run();
            // Every thousandth journal is 11 off; every thousandth but 500 is off by 10, within the tolerance.
            const double a = 25000000.25 + j % 1000, b = 75000000.5;
            // The two credits add up to a + b - selisih, so debits less credits give exactly
            // selisih. For j = 0 the debits are 100,000,000.75 and the credits 99,999,989.75, a
            // difference of 11. The journals off by 10 sit right on the tolerance and must not be
            // listed.
            const double selisih = j % 1000 == 0 ? 11 : (j % 1000 == 500 ? 10 : 0);
            dj.text(1, nomor).text(2, tanggal).text(3, "01.100").real(4, a).real(5, 0).run();
            dj.text(1, nomor).text(2, tanggal).text(3, "01.200").real(4, b).real(5, 0).run();
            dj.text(1, nomor).text(2, tanggal).text(3, "02.100").real(4, 0).real(5, a + b - selisih - 1000).run();
            dj.text(1, nomor).text(2, tanggal).text(3, "04.100").real(4, 0).real(5, 1000).run();
        }
    }
    {
        bare::Statement akun(h, "INSERT INTO pemasok (kode, nama, tabungan, batas_kredit) VALUES (?, ?, ?, ?)");
        bare::Statement baris(h, "INSERT INTO hutang (kode_pemasok, nomor, tanggal, debet, kredit, sisa, Status) "
                                 "VALUES (?, ?, '2024-06-01', ?, ?, ?, 'b')");
        char kode[16], nama[32], nomor[24];
        for (int i = 0; i < kPenabung; ++i) {
            std::snprintf(kode, sizeof kode, "S%06d", i);
            std::snprintf(nama, sizeof nama, "Penabung %d", i);
            const bool rusak = i % kRusakPenabung == 0;
            if (rusak) g_penabung_rusak << kode;
            double sisa = 0;
            for (int k = 0; k < kBaris; ++k) {
                // Every fourth line is a withdrawal, the others are deposits. Account 0 gets 15
                // deposits of 50,000.25 and 5 withdrawals of 20,000.50, which leaves 650,001.25.
                const double debet = k % 4 == 3 ? 20000.5 : 0, kredit = k % 4 == 3 ? 0 : 50000.25 + i % 100;
                sisa += kredit - debet;
                std::snprintf(nomor, sizeof nomor, "PN%06d%02d", i, k);
                // On a bad card every line's running balance is 5 too high, while its debit and
                // credit stay right, so the true balance can still be worked out from the lines.
                baris.text(1, kode).text(2, nomor).real(3, debet).real(4, kredit).real(5, rusak ? sisa + 5 : sisa).run();
            }
            // The account itself gets the true balance even when its card is bad; the error lies
            // in the card lines alone.
            akun.text(1, kode).text(2, nama).real(3, sisa).real(4, sisa).run();
        }
    }
    {
        bare::Statement akun(h, "INSERT INTO pelanggan (kode, nama, pinjaman, totalbunga, tanggal, status2) "
                                "VALUES (?, ?, ?, ?, '2024-06-01', 'a')");
        bare::Statement baris(h, "INSERT INTO piutang (kode_pelanggan, nomor, tanggal, debet, kredit, pokok, bunga, sisa, "
                                 "Status) VALUES (?, ?, '2024-06-01', ?, ?, ?, ?, ?, 'b')");
        char kode[16], nama[32], nomor[24];
        for (int i = 0; i < kPinjaman; ++i) {
            std::snprintf(kode, sizeof kode, "P%06d", i);
            std::snprintf(nama, sizeof nama, "Peminjam %d", i);
            const bool rusak = i % kRusakPinjaman == 0;
            if (rusak) g_pinjaman_rusak << kode;
            double sisa = 0, bunga = 0;
            for (int k = 0; k < kBaris; ++k) {
                // The disbursement, then interest charged and instalments carrying interest paid.
                const bool cair = k == 0, tagih = k % 2 == 1;
                // Loan 0 is paid out 6,000,000, charged 60,000.50 on the ten odd lines and pays
                // 300,000.25 on the nine even lines after the first, which leaves 3,900,002.75.
                const double debet = cair ? 6000000 + i % 1000 : (tagih ? 60000.5 : 0);
                const double kredit = cair || tagih ? 0 : 300000.25;
                const double b = cair ? 0 : 60000.5;
                sisa += debet - kredit;
                // Interest on a debit line is charged and adds to the total; on a credit line it
                // is paid and comes off. Ten charges and nine payments leave 60,000.50 owed.
                bunga += b == 0 ? 0 : (debet != 0 ? b : -b);
                std::snprintf(nomor, sizeof nomor, "RN%06d%02d", i, k);
                // The principal is the credit less the interest: 239,999.75 on an instalment, and
                // -60,000.50 on a line that charges interest, which has no credit.
                baris.text(1, kode).text(2, nomor).real(3, debet).real(4, kredit).real(5, kredit - b).real(6, b);
                baris.real(7, rusak ? sisa - 7 : sisa).run();
            }
            akun.text(1, kode).text(2, nama).real(3, sisa).real(4, bunga).run();
        }
    }
    db.exec("COMMIT");
    // Opened after the commit, so the program's connection sees the complete data.
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    // The floors write and delete their scratch rows under the same user, '01'.
    core::sesi().user_id = "01";
}

// ---- the journal check

void CekJurnal(benchmark::State& state) {
    for (auto _ : state) {
        const auto j = ledger::cek_jurnal_tidak_balance(core::db(), {2024, 1, 1}, {2024, 12, 31});
        // One journal in a thousand is off by 11, so 250 are expected. A count of 500 would mean
        // that the journals off by exactly 10 were taken too.
        if (j.size() != size_t(kJurnal / 1000)) state.SkipWithError("wrong number of journals");
    }
}
BENCHMARK(CekJurnal)->Unit(benchmark::kMillisecond)->Iterations(3);

void CekJurnalFloor(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement hapus(h, "DELETE FROM jurnalsalah WHERE user_id = '01'");
    // The line dates are tested in the ON clause, not in WHERE, so a journal without lines in the
    // period still comes out as a row.
    bare::Statement q(h, "SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, SUM(d.debet), SUM(d.kredit) "
                         "FROM hjurnal h LEFT JOIN djurnal d ON d.nomor = h.nomor AND d.tanggal >= ? AND d.tanggal < ? "
                         "WHERE h.tanggal >= ? AND h.tanggal < ? "
                         "GROUP BY h.id, h.nomor, h.tanggal, h.no_ref, h.keterangan ORDER BY h.tanggal, h.id");
    bare::Statement tulis(h, "INSERT INTO jurnalsalah (user_id, nomor, tanggal, no_ref, keterangan, selisih) "
                             "VALUES ('01', ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // Clears the rows of the previous run, so the table does not grow from one iteration to
        // the next.
        hapus.run();
        // The upper bound is the day after the period and is excluded, so a date text that carries
        // a time on 31 December still counts.
        q.text(1, "2024-01-01").text(2, "2025-01-01").text(3, "2024-01-01").text(4, "2025-01-01");
        int n = 0;
        while (q.row()) {
            // Each sum is rounded to whole cents before subtracting, which keeps floating-point
            // residue out of the comparison. A difference of 11 becomes 1,100 and is listed; 10
            // becomes 1,000 and is passed over.
            const long long selisih = std::llround(q.number(4) * 100) - std::llround(q.number(5) * 100);
            if (std::llabs(selisih) <= 1000) continue;
            // The texts are copied into named strings because the pointers bound below must stay
            // valid until the insert has run.
            const std::string nomor = q.string(0), tanggal = q.string(1), ref = q.string(2), ket = q.string(3);
            tulis.text(1, nomor.c_str()).text(2, tanggal.c_str()).text(3, ref.c_str()).text(4, ket.c_str());
            tulis.real(5, selisih / 100.0).run();
            ++n;
        }
        // Ends the read before the commit and readies the query for the next iteration.
        q.reset();
        db.exec("COMMIT");
        if (n != kJurnal / 1000) state.SkipWithError("wrong number of journals");
    }
}
BENCHMARK(CekJurnalFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the card checks

void cek_kartu(benchmark::State& state, ledger::JenisKartu jenis, int harap) {
    for (auto _ : state) {
        const auto hasil = ledger::cek_kartu(core::db(), jenis, false);
        if (int(hasil.kartu.size()) != harap) state.SkipWithError("wrong number of cards");
    }
}

// Two ordered streams walked together, the cards off by more than 1 (or empty
// with a balance) written to the user's scratch rows.
void cek_kartu_floor(benchmark::State& state, const char* sql_akun, const char* sql_baris, bool simpanan, int harap) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // The account query must give code, name and balance; the line query code, debit, credit and
    // running balance. Both must sort by code in the case-insensitive order that the comparisons
    // below use, or the walk would skip lines. Within a code the lines must come in card order.
    bare::Statement akun(h, sql_akun), baris(h, sql_baris);
    bare::Statement hapus(h, "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tulis(h, "INSERT INTO temp_report (user_id, T1, T2, n1, n2, n3) VALUES ('01', ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        hapus.run();
        int n = 0;
        // One line is read ahead: ada tells whether baris stands on a line that no account has
        // taken yet.
        bool ada = baris.row();
        while (akun.row()) {
            const std::string kode = akun.string(0), nama = akun.string(1);
            const long long saldo_akun = std::llround(akun.number(2) * 100);
            long long saldo = 0, sisa = 0;
            bool ada_baris = false;
            // Lines of no account sort before the account that follows them.
            while (ada && sqlite3_stricmp(baris.string(0).c_str(), kode.c_str()) < 0) ada = baris.row();
            while (ada && sqlite3_stricmp(baris.string(0).c_str(), kode.c_str()) == 0) {
                const long long d = std::llround(baris.number(1) * 100), k = std::llround(baris.number(2) * 100);
                // A credit raises a savings balance, a debit raises a loan balance.
                saldo += simpanan ? k - d : d - k;
                // Overwritten on each line, so after the loop it holds the running balance of the
                // card's last line.
                sisa = std::llround(baris.number(3) * 100);
                ada_baris = true;
                ada = baris.row();
            }
            // A card with lines is compared with its own last running balance, in cents: 5 off is
            // 500 and 7 off is 700, both above 100. A card without lines is listed for any balance
            // other than zero.
            if (ada_baris ? std::llabs(sisa - saldo) > 100 : saldo_akun != 0) {
                // The stored figure that is wrong: the last running balance, or the account's
                // balance if there are no lines. Savings card 0 is written as 650,001.25,
                // 650,006.25 and a difference of 5.
                const long long n2 = ada_baris ? sisa : saldo_akun;
                tulis.text(1, kode.c_str()).text(2, nama.c_str()).real(3, saldo / 100.0).real(4, n2 / 100.0);
                tulis.real(5, (n2 - saldo) / 100.0).run();
                ++n;
            }
        }
        akun.reset();
        // Lines sorted after the last account are left unread, so the query may stand in
        // mid-stream here; the reset makes the next iteration start from its first row.
        baris.reset();
        db.exec("COMMIT");
        if (n != harap) state.SkipWithError("wrong number of cards");
    }
}

// The list's size is read when the benchmark runs, not when it is registered, since the list is
// still empty at that point.
void CekKartuSimpanan(benchmark::State& state) { cek_kartu(state, ledger::JenisKartu::Simpanan, g_penabung_rusak.size()); }
BENCHMARK(CekKartuSimpanan)->Unit(benchmark::kMillisecond)->Iterations(3);

void CekKartuSimpananFloor(benchmark::State& state) {
    cek_kartu_floor(state, "SELECT kode, nama, tabungan FROM pemasok ORDER BY kode",
                    "SELECT kode_pemasok, debet, kredit, sisa FROM hutang ORDER BY kode_pemasok, id", true,
                    g_penabung_rusak.size());
}
BENCHMARK(CekKartuSimpananFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void CekKartuPinjaman(benchmark::State& state) { cek_kartu(state, ledger::JenisKartu::Pinjaman, g_pinjaman_rusak.size()); }
BENCHMARK(CekKartuPinjaman)->Unit(benchmark::kMillisecond)->Iterations(3);

void CekKartuPinjamanFloor(benchmark::State& state) {
    // The false makes debits raise the balance, as a loan card needs.
    cek_kartu_floor(state, "SELECT kode, nama, pinjaman FROM pelanggan ORDER BY kode",
                    "SELECT kode_pelanggan, debet, kredit, sisa FROM piutang ORDER BY kode_pelanggan, id", false,
                    g_pinjaman_rusak.size());
}
BENCHMARK(CekKartuPinjamanFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the recomputes

// The listed cards broken again before each run: every line of each card off,
// so each run rewrites all of them.
void rusak_lagi(const char* sql, const QStringList& kode) {
    // Works on a short-lived connection of its own and commits before returning, so the recompute
    // that follows finds the lines already changed and the file unlocked.
    bare::Database db(g_path);
    bare::Statement u(db.handle(), sql);
    db.exec("BEGIN IMMEDIATE");
    for (const QString& k : kode) {
        const QByteArray b = k.toUtf8();
        u.text(1, b.constData()).run();
    }
    db.exec("COMMIT");
}

// A recompute leaves the listed cards right, so the card checks, which expect them to be off, are
// registered before it and must run first.
void HitungUlangSimpanan(benchmark::State& state) {
    for (auto _ : state) {
        // Breaking the cards again is kept out of the measured time. In the first run the lines
        // were already 5 too high from the preparation and so stand 10 too high.
        state.PauseTiming();
        rusak_lagi("UPDATE hutang SET sisa = sisa + 5 WHERE kode_pemasok = ?", g_penabung_rusak);
        state.ResumeTiming();
        savings::hitung_ulang_kartu_daftar(core::db(), g_penabung_rusak);
    }
}
BENCHMARK(HitungUlangSimpanan)->Unit(benchmark::kMillisecond)->Iterations(3);

void HitungUlangPinjaman(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        rusak_lagi("UPDATE piutang SET sisa = sisa - 7 WHERE kode_pelanggan = ?", g_pinjaman_rusak);
        state.ResumeTiming();
        loans::hitung_ulang_kartu_pinjaman_daftar(core::db(), g_pinjaman_rusak);
    }
}
BENCHMARK(HitungUlangPinjaman)->Unit(benchmark::kMillisecond)->Iterations(3);

// Per card: its valid lines in order, the changed running balances written, the
// account's balance (and the loan's interest) written; all under the lock row.
void hitung_ulang_floor(benchmark::State& state, const char* rusak, const char* sql_baris, const char* sql_akun,
                        bool simpanan, const QStringList& kode) {
    for (auto _ : state) {
        state.PauseTiming();
        rusak_lagi(rusak, kode);
        // The connection is opened while the clock stands still; preparing the statements below is
        // measured.
        bare::Database db(g_path);
        sqlite3* h = db.handle();
        state.ResumeTiming();
        // The query must give id, debit, credit, running balance and interest, in this order. The
        // order by id matters, since each balance builds on the line before.
        bare::Statement baris(h, sql_baris);
        bare::Statement ubah(h, simpanan ? "UPDATE hutang SET sisa = ? WHERE id = ?" : "UPDATE piutang SET sisa = ? WHERE id = ?");
        bare::Statement akun(h, sql_akun);
        db.exec("BEGIN IMMEDIATE");
        // The row is taken by turning 'y' into 'n' and given back before the commit. As both
        // happen in one transaction, other connections do not see the 'n'.
        db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        for (const QString& k : kode) {
            const QByteArray b = k.toUtf8();
            baris.text(1, b.constData());
            struct Tulis {
                long long id;
                double sisa;
            };
            // The changes are collected first and written after the query is reset, so the table
            // is not updated while its rows are being read.
            std::vector<Tulis> tulis;
            long long saldo = 0, bunga = 0;
            while (baris.row()) {
                const long long d = std::llround(baris.number(1) * 100), kr = std::llround(baris.number(2) * 100);
                saldo += simpanan ? kr - d : d - kr;
                // An exact comparison is enough: whole cents divided by 100 give the same double
                // as the stored amount when that is right, so a correct line is not rewritten.
                if (baris.number(3) != saldo / 100.0) tulis.push_back({baris.integer(0), saldo / 100.0});
                const long long bg = std::llround(baris.number(4) * 100);
                // The same rule as in siapkan(): interest on a debit line is added, on any other
                // line taken off. The savings query selects 0 here, so the total stays 0.
                if (bg != 0) bunga += d != 0 ? bg : -bg;
            }
            baris.reset();
            // The id is bound as a double, which holds whole numbers exactly up to 2^53, and
            // SQLite compares it with the integer column by value.
            for (const Tulis& t : tulis) ubah.real(1, t.sisa).real(2, double(t.id)).run();
            akun.real(1, saldo / 100.0);
            // The account code is the second parameter for savings but the third for loans, where
            // the interest total comes before it. The statements passed in must keep to these
            // positions.
            if (simpanan) akun.text(2, b.constData());
            else akun.real(2, bunga / 100.0).text(3, b.constData());
            akun.run();
        }
        db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        db.exec("COMMIT");
    }
}

void HitungUlangSimpananFloor(benchmark::State& state) {
    // Breaks the cards with the same update as the program's benchmark, so both have the same
    // lines to rewrite.
    hitung_ulang_floor(state, "UPDATE hutang SET sisa = sisa + 5 WHERE kode_pemasok = ?",
                       "SELECT id, debet, kredit, sisa, 0 FROM hutang WHERE kode_pemasok = ? AND Status = 'b' ORDER BY id",
                       "UPDATE pemasok SET tabungan = ? WHERE kode = ?", true, g_penabung_rusak);
}
BENCHMARK(HitungUlangSimpananFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void HitungUlangPinjamanFloor(benchmark::State& state) {
    hitung_ulang_floor(state, "UPDATE piutang SET sisa = sisa - 7 WHERE kode_pelanggan = ?",
                       "SELECT id, debet, kredit, sisa, bunga FROM piutang WHERE kode_pelanggan = ? AND Status = 'b' "
                       "ORDER BY id",
                       "UPDATE pelanggan SET pinjaman = ?, totalbunga = ? WHERE kode = ?", false, g_pinjaman_rusak);
}
BENCHMARK(HitungUlangPinjamanFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The pairs name each benchmark beside its floor by its registered name, so a renamed function
    // must be renamed here as well.
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("jurnal_salah.db")); },
                          {{"CekJurnal", "CekJurnalFloor"},
                           {"CekKartuSimpanan", "CekKartuSimpananFloor"},
                           {"CekKartuPinjaman", "CekKartuPinjamanFloor"},
                           {"HitungUlangSimpanan", "HitungUlangSimpananFloor"},
                           {"HitungUlangPinjaman", "HitungUlangPinjamanFloor"}});
}
