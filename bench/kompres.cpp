// The roll-up's three large steps on generated data, each beside its floor
// (the same statements through the bare C API): the journal step over
// 1,000,000 lines of 1,000 accounts, the savings step over 100,000 accounts
// with 2,000,000 card lines, the loan step over 50,000 loans with 1,000,000
// card lines. A step changes its database, so every round starts from a copy.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "ledger/kompres.h"

#include <QFile>
#include <cmath>

namespace {

// The first three are the generated sources, which the rounds only copy from; g_kerja is the
// working copy that a step changes.
QString g_jurnal, g_simpanan, g_pinjaman, g_kerja;
// The cutoff day itself belongs to the rolled-up period: the floors repeat it as text and compare
// with <=.
const QDate kBatas(2024, 6, 30);

// Offsets run from 0 to 364, which in the leap year 2024 is 1 January to 30 December. Offset 181
// is 30 June, so offsets up to 181 fall within the cutoff. ISO text sorts in date order, which the
// comparisons in SQL depend on.
QString tanggal(int i) { return QDate(2024, 1, 1).addDays(i % 365).toString(Qt::ISODate); }

void database_jurnal(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // The journal floor raises a counter in this user's row with an UPDATE, which would change
    // nothing if the row did not exist.
    conn->execute("INSERT INTO hitung (user_id) SELECT '01' WHERE NOT EXISTS (SELECT 1 FROM hitung WHERE user_id = '01')");
    for (int a = 0; a < 1000; ++a)
        conn->execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES (?, 'Akun', ?, 'D')",
                      {QString("A.%1").arg(a, 4, 10, QChar('0')), a % 2 ? "AKTIVA" : "HUTANG"});
    for (int i = 0; i < 1000000; ++i) {
        const QString nomor = QString("GL%1").arg(i / 2, 7, 10, QChar('0'));
        // The header is written with the first line of the pair, so there are 500,000 headers for
        // 1,000,000 lines.
        if (i % 2 == 0) conn->execute("INSERT INTO hjurnal (nomor, tanggal, jumlah) VALUES (?, ?, 1)", {nomor, tanggal(i / 2)});
        conn->execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
                      "VALUES (?, ?, ?, 'x', ?, ?, 'Belum')",
                      {nomor, tanggal(i / 2), QString("A.%1").arg(i % 1000, 4, 10, QChar('0')), i % 2 ? 0.0 : 100.0,
                       i % 2 ? 100.0 : 0.0});
    }
    tx.commit();
}

void database_simpanan(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // i / 100000 is the deposit round, 0 to 19, and i % 100000 the account. Rounds lie 18 days
    // apart and each adds 1,000, so the stored balance is 1,000 times the round plus one. Rounds 0
    // to 10 fall within the cutoff, the last of them on 29 June with a balance of 11,000; nine
    // later rounds stay outside.
    for (int i = 0; i < 2000000; ++i)
        conn->execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, keterangan, debet, kredit, sisa, cetak) "
                      "VALUES (?, ?, ?, 'Setor', 0, 1000, ?, ?)",
                      {QString("PN%1").arg(i), tanggal(i / 100000 * 18), QString("S-%1").arg(i % 100000, 6, 10, QChar('0')),
                       1000.0 * (i / 100000 + 1), i % 3 ? "s" : "b"});
    tx.commit();
}

void database_pinjaman(const QString& path) {
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // Odd loans get Status 'p' and even ones 'a', so the floor's filter takes in half of them,
    // 25,000.
    for (int p = 0; p < 50000; ++p)
        conn->execute("INSERT INTO pelanggan (kode, Status, status2, pinjaman) VALUES (?, ?, 'a', 0)",
                      {QString("P-%1").arg(p, 6, 10, QChar('0')), p % 2 ? "p" : "a"});
    for (int i = 0; i < 1000000; ++i) {
        const int p = i % 50000, k = i / 50000;
        conn->execute("INSERT INTO piutang (kode_pelanggan, tanggal, nomor, debet, kredit) VALUES (?, ?, ?, ?, ?)",
                      {QString("P-%1").arg(p, 6, 10, QChar('0')), tanggal(k * 9), QString("RN%1").arg(i),
                       k == 0 ? 19000.0 : 0.0, k == 0 ? 0.0 : 1000.0});
    }
    tx.commit();
}

// Runs `step` on a fresh copy of `asal` each round.
void bulat(benchmark::State& state, const QString& asal, const std::function<void(const QString&)>& step) {
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy refuses to overwrite an existing file, so the last round's copy must be
        // removed first.
        QFile::remove(g_kerja);
        QFile::copy(asal, g_kerja);
        // The clock starts before the step opens its database, so opening counts in the time of
        // the program and of the floor alike.
        state.ResumeTiming();
        step(g_kerja);
    }
}

void program(benchmark::State& state, const QString& asal, const std::function<void(db::Connection&)>& step) {
    // The connection lives only inside this lambda and is gone before the next round replaces the
    // file.
    bulat(state, asal, [&](const QString& path) {
        auto conn = db::open(path, core::password_database(), db::OpenMode::Existing);
        core::sesi().user_id = "01";
        step(*conn);
    });
}

void Jurnal(benchmark::State& state) {
    program(state, g_jurnal, [](db::Connection& c) { ledger::rekap_jurnal(c, kBatas); });
}
// Two rounds are enough to repeat a step of this size; each one needs its own full copy of the
// source.
BENCHMARK(Jurnal)->Unit(benchmark::kMillisecond)->Iterations(2);

void JurnalBareC(benchmark::State& state) {
    bulat(state, g_jurnal, [](const QString& path) {
        bare::Database db(path);
        sqlite3* h = db.handle();
        db.exec("BEGIN IMMEDIATE");
        // The mark goes to 'n' here and back to 'y' just before the commit. Both changes sit in
        // one transaction, so another connection does not see the step half done.
        db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        // Old 'Valid' marks are taken back first, so that afterwards only the opening lines
        // inserted further down carry that mark.
        db.exec("UPDATE djurnal SET valid = 'Belum' WHERE valid IS NULL OR valid = '' OR valid = 'Valid'");
        // The lines up to the cutoff are grouped once per account; joining back on the smallest id
        // gives the description of the account's first line, and the result keeps the order of
        // those first lines.
        bare::Statement g(h, "SELECT g.perkiraan, f.deskripsi, f.debet, f.kredit, g.debet, g.kredit, "
                             "(SELECT MIN(c.grup) FROM coa c WHERE c.perkiraan = g.perkiraan) FROM (SELECT perkiraan, "
                             "MIN(id) AS pertama, MIN(CASE WHEN debet <> 0 THEN id END), MIN(CASE WHEN kredit <> 0 "
                             "THEN id END), SUM(debet) AS debet, SUM(kredit) AS kredit FROM djurnal WHERE tanggal <= "
                             "'2024-06-30' GROUP BY perkiraan) g JOIN djurnal f ON f.id = g.pertama ORDER BY g.pertama");
        struct A {
            std::string akun, deskripsi;
            double d, k;
        };
        std::vector<A> akun;
        double t = 0;
        // The totals must be in memory before the deletes, which remove the lines they come from.
        // Only debits are summed in t, for the amount of the new header.
        while (g.row()) {
            akun.push_back({g.string(0), g.string(1), g.number(4), g.number(5)});
            t += g.number(4);
        }
        db.exec("DELETE FROM djurnal WHERE tanggal <= '2024-06-30'");
        db.exec("DELETE FROM hjurnal WHERE tanggal <= '2024-06-30'");
        db.exec("UPDATE hitung SET GL = GL + 1 WHERE user_id = '01'");
        bare::Statement tulis(h, "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) "
                                 "VALUES ('GL1', '2024-06-30', ?, ?, ?, ?, ?, 'Valid')");
        // Each account gets two lines, its debit total and then its credit total, with a running
        // balance. Totals of 500 and 200 give balances of 500 and 300. Both lines are written even
        // when one side is zero.
        for (const A& a : akun) {
            tulis.text(1, a.akun.c_str()).text(2, a.deskripsi.c_str()).real(3, a.d).real(4, 0).real(5, a.d).run();
            tulis.text(1, a.akun.c_str()).text(2, a.deskripsi.c_str()).real(3, 0).real(4, a.k).real(5, a.d - a.k).run();
        }
        bare::Statement header(h, "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                                  "VALUES ('GL1', '2024-06-30', '-', 'Saldo Awal', ?)");
        header.real(1, t).run();
        db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        db.exec("COMMIT");
    });
}
BENCHMARK(JurnalBareC)->Unit(benchmark::kMillisecond)->Iterations(2);

void Simpanan(benchmark::State& state) {
    program(state, g_simpanan, [](db::Connection& c) { ledger::rekap_simpanan(c, kBatas, true); });
}
BENCHMARK(Simpanan)->Unit(benchmark::kMillisecond)->Iterations(2);

void SimpananBareC(benchmark::State& state) {
    bulat(state, g_simpanan, [](const QString& path) {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        // The newest line of each account within the cutoff becomes its opening line: here the
        // line of 29 June moves to 30 June and its credit becomes the balance, 11,000. A missing
        // balance counts as 0.
        db.exec("UPDATE hutang SET tanggal = '2024-06-30', keterangan = 'Saldo Per 30 Jun 24', debet = 0, "
                "kredit = COALESCE(sisa, 0) WHERE id IN (SELECT MAX(id) FROM hutang WHERE tanggal <= '2024-06-30' "
                "GROUP BY kode_pemasok)");
        // The subquery finds the same lines again because their new date, the cutoff itself, still
        // passes the <= test. Ten of each account's eleven lines go, 1,000,000 in all.
        db.exec("DELETE FROM hutang WHERE tanggal <= '2024-06-30' AND id NOT IN (SELECT MAX(id) FROM hutang WHERE "
                "tanggal <= '2024-06-30' GROUP BY kode_pemasok)");
        db.exec("DELETE FROM dtrhutang");
        db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        db.exec("COMMIT");
    });
}
BENCHMARK(SimpananBareC)->Unit(benchmark::kMillisecond)->Iterations(2);

void Pinjaman(benchmark::State& state) {
    program(state, g_pinjaman, [](db::Connection& c) { ledger::rekap_pinjaman(c, kBatas); });
}
BENCHMARK(Pinjaman)->Unit(benchmark::kMillisecond)->Iterations(2);

void PinjamanBareC(benchmark::State& state) {
    bulat(state, g_pinjaman, [](const QString& path) {
        bare::Database db(path);
        sqlite3* h = db.handle();
        db.exec("BEGIN IMMEDIATE");
        db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        // The inner join leaves out loans that have no card line up to the cutoff.
        bare::Statement g(h, "SELECT p.kode, g.debet, g.kredit FROM pelanggan p JOIN (SELECT kode_pelanggan, "
                             "SUM(debet) AS debet, SUM(kredit) AS kredit FROM piutang WHERE tanggal <= '2024-06-30' "
                             "GROUP BY kode_pelanggan) g ON g.kode_pelanggan = p.kode WHERE p.Status = 'p' AND "
                             "p.pinjaman = 0");
        std::vector<std::string> lunas;
        // Debit and credit are compared in whole cents, 1,900,000 on both sides here, so a
        // rounding error in a sum of reals cannot make a paid loan look open. The codes are
        // collected first and the deletes run after the read.
        while (g.row())
            if (std::llround(g.number(1) * 100) == std::llround(g.number(2) * 100)) lunas.push_back(g.string(0));
        // The delete goes by the loan alone, without a date; in this data it removes 20 lines for
        // each loan.
        bare::Statement hapus(h, "DELETE FROM piutang WHERE kode_pelanggan = ?");
        for (const std::string& k : lunas) hapus.text(1, k.c_str()).run();
        db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        db.exec("COMMIT");
    });
}
BENCHMARK(PinjamanBareC)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_jurnal = dir.filePath("jurnal.db");
            g_simpanan = dir.filePath("simpanan.db");
            g_pinjaman = dir.filePath("pinjaman.db");
            // Only the path is set here; each round creates the file itself.
            g_kerja = dir.filePath("kerja.db");
            database_jurnal(g_jurnal);
            database_simpanan(g_simpanan);
            database_pinjaman(g_pinjaman);
        },
        {{"Jurnal", "JurnalBareC"}, {"Simpanan", "SimpananBareC"}, {"Pinjaman", "PinjamanBareC"}});
}
