// The SHU division on 100,000 members, 50,000 loans with 2,000,000 card lines
// and 100,000 mandatory savings accounts: each of the three runs beside its
// floor (the same grouped queries and updates, under the save lock, in one
// transaction, through the bare SQLite API), and the three prints (the
// user's scratch rows filled, read back and laid out in pages).
#include "floor.h"
#include "core/database.h"
#include "core/session.h"
#include "db/connection.h"
#include "shu/cetak_shu.h"
#include "shu/hitung_shu.h"

#include <QDate>
#include <QHash>
#include <benchmark/benchmark.h>
#include <unordered_map>

namespace {

// Fills one database, then times the three division runs, each next to a hand-written twin, and
// the three prints. The data moves in stages: interest on card lines becomes a share per loan,
// balances become a share per savings account, and both are then summed per member, so the member
// run depends on what the other two stored. The program's runs use the connection behind
// core::db(), while the floors open their own on the same file, g_path. The floors reset or
// overwrite the shares they compute, so their iterations can repeat on that one file.
constexpr int kAnggota = 100000;
constexpr int kPinjaman = 50000;
constexpr int kBaris = 2000000;
constexpr int kWajib = 100000;

// The loan floor binds this period again as the texts '2024-01-01' and '2024-12-31'; both places
// must change together.
const QDate kAwal(2024, 1, 1), kAkhir(2024, 12, 31);
constexpr double kDanaPinjaman = 250000000, kDanaSimpanan = 200000000;

QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    {
        auto conn = bare::database_baru(path, false);
        // This connection stays open behind core::db(), while the filling below goes through a
        // second, bare handle on the same file.
        core::set_db(std::move(conn));
    }
    bare::Database d(path);
    d.exec("BEGIN");
    // Two of the four kinds carry shu 'y'. Penalty lines have interest too, but the 'n' of their
    // kind keeps it out of the division.
    d.exec("INSERT INTO jenistran (kode, keterangan, perkiraan, tipe, shu) VALUES "
           "('ANG', 'ANGSURAN', '01.101', 'Pinjaman', 'y'), ('LNS', 'PELUNASAN', '01.101', 'Pinjaman', 'y'), "
           "('DND', 'DENDA', '01.101', 'Pinjaman', 'n'), ('REA', 'REALISASI', '01.101', 'Pinjaman', 'n')");
    d.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
           "INSERT INTO anggota (NoAng, nama, sektor, status2, simWajib, SimPokok) "
           "SELECT printf('A-%06d', i), 'Anggota ' || i, 'S' || (i % 20), CASE WHEN i % 10 = 0 THEN 'ta' ELSE 'a' END, "
           "100000 + i, 50000 FROM n");
    // kota holds the member's number. Loan i goes to member 2i, so even members have one loan each
    // and odd ones none: P-049999 belongs to A-099998.
    d.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
           "INSERT INTO pelanggan (kode, nama, kota, status2) "
           "SELECT printf('P-%06d', i), 'Peminjam ' || i, printf('A-%06d', (i * 2) % 100000), 'a' FROM n");
    // Forty lines a loan over eighteen months: repayments under both
    // qualifying codes, penalties, and disbursements with kredit 0.
    d.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999999) "
           "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, keterangan, debet, kredit, pokok, bunga, Status) "
           "SELECT printf('RN%08d', i), date('2023-07-01', '+' || ((i / 50000) * 14 % 549) || ' days'), "
           "printf('P-%06d', i % 50000), CASE i % 8 WHEN 0 THEN 'REALISASI' WHEN 1 THEN 'DENDA' WHEN 2 THEN 'PELUNASAN' "
           "ELSE 'ANGSURAN' END, 0, CASE WHEN i % 8 = 0 THEN 0 ELSE 150000 END, 125000, 25000 + (i % 997), 'b' FROM n");
    // fax holds the member's number, one 'w' account per member. The balances 150000 + i add up to
    // 19,999,950,000, the divisor of the savings division. status2 and status5 vary, but the
    // floors do not filter on them.
    d.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
           "INSERT INTO pemasok (kode, nama, fax, jenis, produk, status2, status5, tabungan) "
           "SELECT printf('W-%06d', i), 'Penabung ' || i, printf('A-%06d', i), 'w', 'WAJIB', "
           "CASE WHEN i % 7 = 0 THEN 'ta' ELSE 'a' END, CASE WHEN i % 11 = 0 THEN 'y' ELSE 'n' END, 150000 + i FROM n");
    // Has to come before the calls on core::db() below: they write through another connection,
    // which this open transaction would lock out.
    d.exec("COMMIT");
    // Gives the query planner statistics on the loaded tables; run before the filling, it would
    // not describe these rows.
    d.exec("ANALYZE");
    // Shares in place for the prints.
    shu::hitung_shu_pinjaman(core::db(), kAwal, kAkhir, kDanaPinjaman);
    shu::hitung_shu_simpanan(core::db(), kDanaSimpanan);
    // Comes last because it adds up the shares that the two calls before it stored per loan and
    // per account.
    shu::update_shu_anggota(core::db());
}

void LoanDivision(benchmark::State& state) {
    for (auto _ : state) shu::hitung_shu_pinjaman(core::db(), kAwal, kAkhir, kDanaPinjaman);
}
BENCHMARK(LoanDivision)->Unit(benchmark::kMillisecond)->Iterations(3);

// The lock row taken and given back inside the run's transaction.
struct Kunci {
    explicit Kunci(bare::Database& d) : d_(d) {
        d_.exec("BEGIN IMMEDIATE");
        bare::Statement(d.handle(), "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'").run();
    }
    // Runs when the loop body ends. Kunci is declared first there and locals are destroyed in
    // reverse order, so the statements made after it are gone before this COMMIT.
    ~Kunci() {
        bare::Statement(d_.handle(), "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'").run();
        d_.exec("COMMIT");
    }
    // Borrowed, so the database must outlive the lock.
    bare::Database& d_;
};

void LoanDivisionFloor(benchmark::State& state) {
    bare::Database d(g_path);
    for (auto _ : state) {
        Kunci k(d);
        // The qualifying kinds, case-folded so that a card line's keterangan matches in whatever
        // case it was written. A flag of 'Y' counts like 'y'.
        QSet<QString> sandi;
        {
            bare::Statement q(d.handle(), "SELECT keterangan, shu FROM jenistran WHERE tipe = 'Pinjaman' ORDER BY id");
            while (q.row())
                if (QString::fromStdString(q.string(1)).compare(QLatin1String("y"), Qt::CaseInsensitive) == 0)
                    sandi.insert(QString::fromStdString(q.string(0)).toCaseFolded());
        }
        bare::Statement ada(d.handle(), "SELECT 1 FROM pelanggan LIMIT 1");
        if (!ada.row()) throw std::runtime_error("no loan");
        // Interest per loan, in order of first appearance and under the code as first read. indeks
        // finds the entry by the folded code, so codes that differ only in case share one sum.
        std::vector<std::pair<std::string, double>> bunga;
        std::unordered_map<QString, size_t> indeks;
        double T = 0;
        {
            bare::Statement q(d.handle(), "SELECT kode_pelanggan, keterangan, SUM(bunga), COUNT(*) FROM piutang "
                                          "WHERE tanggal >= ? AND tanggal <= ? AND kredit <> 0 "
                                          "GROUP BY kode_pelanggan, keterangan");
            q.text(1, "2024-01-01").text(2, "2024-12-31");
            // One row per loan and kind. A kind outside sandi is dropped before it reaches T, so
            // the shares divide qualifying interest alone. In the sample 50,000 is a multiple of
            // 8, which gives a loan the same kind on its forty lines: 43,750 groups come back,
            // 6,250 of them penalties, and 37,500 loans earn a share.
            while (q.row()) {
                if (!sandi.contains(QString::fromStdString(q.string(1)).toCaseFolded())) continue;
                T += q.number(2);
                const std::string kode = q.string(0);
                // bunga.size() is the index the new entry is about to get, so the emplace_back has
                // to follow at once when baru is true.
                const auto [it, baru] = indeks.try_emplace(QString::fromStdString(kode).toCaseFolded(), bunga.size());
                if (baru) bunga.emplace_back(kode, 0);
                bunga[it->second].second += q.number(2);
            }
        }
        // Clears the loans that the loop below does not reach, 12,500 in the sample; they would
        // otherwise keep the share of an earlier run.
        bare::Statement(d.handle(), "UPDATE pelanggan SET shu = 0, totalangsur = 0").run();
        bare::Statement u(d.handle(), "UPDATE pelanggan SET totalangsur = ?, shu = ? WHERE kode = ?");
        // A loan with 25,000 out of a T of 1,000,000 would get 0.025 * 250,000,000 = 6,250,000.
        // Without any qualifying group bunga is empty, so nothing is divided by a T of 0.
        for (const auto& [kode, I] : bunga) u.real(1, I).real(2, I / T * kDanaPinjaman).text(3, kode.c_str()).run();
    }
}
BENCHMARK(LoanDivisionFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void SavingsDivision(benchmark::State& state) {
    for (auto _ : state) shu::hitung_shu_simpanan(core::db(), kDanaSimpanan);
}
BENCHMARK(SavingsDivision)->Unit(benchmark::kMillisecond)->Iterations(3);

void SavingsDivisionFloor(benchmark::State& state) {
    bare::Database d(g_path);
    for (auto _ : state) {
        Kunci k(d);
        // The LEFT JOIN keeps accounts whose fax matches no member, so their balances are still
        // part of S.
        bare::Statement q(d.handle(),
                          "SELECT COUNT(*), SUM(p.tabungan), SUM(CASE WHEN a.id IS NULL THEN p.tabungan END), "
                          "COUNT(CASE WHEN a.id IS NULL AND p.tabungan <> 0 THEN 1 END) "
                          "FROM pemasok p LEFT JOIN anggota a ON a.NoAng = p.fax WHERE p.jenis = 'w'");
        q.row();
        const double S = q.number(1);
        // S is already copied out; the read ends here, before the update rewrites the same rows.
        q.reset();
        // W-000000 gets 200,000,000 * (150,000 / 19,999,950,000), about 1500.00. A NULL balance
        // earns 0, in line with SUM, which skips it.
        bare::Statement u(d.handle(), "UPDATE pemasok SET shu = ? * (COALESCE(tabungan, 0) / ?) WHERE jenis = 'w'");
        u.real(1, kDanaSimpanan).real(2, S).run();
    }
}
BENCHMARK(SavingsDivisionFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void UpdateData(benchmark::State& state) {
    for (auto _ : state) shu::update_shu_anggota(core::db());
}
BENCHMARK(UpdateData)->Unit(benchmark::kMillisecond)->Iterations(3);

void UpdateDataFloor(benchmark::State& state) {
    bare::Database d(g_path);
    for (auto _ : state) {
        Kunci k(d);
        // One member's sums. NoAng keeps the first spelling met, and the final UPDATE looks the
        // member up by it.
        struct Total {
            std::string NoAng;
            double shupin = 0, shusim = 0, angsur = 0;
        };
        std::vector<Total> total;
        std::unordered_map<QString, size_t> indeks;
        // Finds or creates a member's entry. The reference is good until a later call adds an
        // entry, since the vector may then reallocate; the loops below finish with it within one
        // row.
        const auto ambil = [&](const std::string& NoAng) -> Total& {
            const auto [it, baru] = indeks.try_emplace(QString::fromStdString(NoAng).toCaseFolded(), total.size());
            if (baru) total.push_back({NoAng});
            return total[it->second];
        };
        {
            bare::Statement p(d.handle(), "SELECT kota, SUM(shu), SUM(totalangsur) FROM pelanggan "
                                          "WHERE kota IS NOT NULL GROUP BY kota");
            // Loans come first and create 50,000 entries in the sample; the savings query then
            // adds to those and creates the other 50,000.
            while (p.row()) {
                Total& t = ambil(p.string(0));
                t.shupin += p.number(1);
                t.angsur += p.number(2);
            }
            bare::Statement s(d.handle(), "SELECT fax, SUM(shu) FROM pemasok WHERE jenis = 'w' AND fax IS NOT NULL "
                                          "GROUP BY fax");
            while (s.row()) ambil(s.string(0)).shusim += s.number(1);
        }
        // Members with neither a loan nor a 'w' account have no entry in total, so this reset is
        // what brings them to 0.
        bare::Statement(d.handle(), "UPDATE anggota SET shupin = 0, shusim = 0, totalangsur = 0").run();
        bare::Statement u(d.handle(), "UPDATE anggota SET shupin = ?, shusim = ?, totalangsur = ? WHERE NoAng = ?");
        for (const Total& t : total) u.real(1, t.shupin).real(2, t.shusim).real(3, t.angsur).text(4, t.NoAng.c_str()).run();
    }
}
BENCHMARK(UpdateDataFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// A print as the form makes it: the rows written in one transaction, then
// the layout over them with every page laid out.
void cetak(benchmark::State& state, shu::CetakSHU jenis) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        shu::isi_cetak_shu(core::db(), jenis);
        // Reads through the connection that wrote the rows, so it sees them although they are not
        // committed yet.
        auto lap = shu::laporan_cetak_shu(core::db(), jenis);
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        tx.commit();
    }
}
void PrintPerLoan(benchmark::State& state) { cetak(state, shu::CetakSHU::Pinjaman); }
void PrintPerSavings(benchmark::State& state) { cetak(state, shu::CetakSHU::Simpanan); }
void PrintPerMember(benchmark::State& state) { cetak(state, shu::CetakSHU::Anggota); }
BENCHMARK(PrintPerLoan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PrintPerSavings)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PrintPerMember)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            core::sesi().user_id = QStringLiteral("01");
            siapkan(dir.filePath("shu.db"));
        },
        {{"LoanDivision", "LoanDivisionFloor"}, {"SavingsDivision", "SavingsDivisionFloor"}, {"UpdateData", "UpdateDataFloor"}});
}
