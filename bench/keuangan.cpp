// The member financial summary on 100,000 members, 50,000 loans and 150,000
// savings accounts: the whole-register run beside its floor (the same reads
// and writes through the bare SQLite API), and the one-member update.
#include "floor.h"
#include "core/database.h"
#include "core/uang.h"
#include "members/keuangan.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAnggota = 100000;
constexpr int kPinjaman = 50000;
constexpr int kSimpanan = 150000;

// Zero-padded to six digits, so text order equals number order: 42 gives "A-000042".
QString nomor(int i) { return QStringLiteral("A-%1").arg(i, 6, 10, QLatin1Char('0')); }
// Repeats every 180 days, from 2024-01-01 to 2024-06-28. As a payroll date it falls on both sides
// of the 30 April limit in kOpsi, so the date filters have rows to refuse.
QString tanggal(int i) { return QDate(2024, 1, 1).addDays(i % 180).toString(Qt::ISODate); }

QString g_path;

// Writes all the rows in one transaction and then hands the same connection to core::set_db, so
// the program's runs use it while the floor opens its own on g_path.
void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // Only WAJIB has a product row. The SUKARELA accounts match none, which is why the floor joins
    // produk with a LEFT JOIN: an inner one would drop their balances from the sums.
    conn->execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('SW', 'WAJIB', 'w', 50000)");
    for (int i = 0; i < kAnggota; ++i)
        conn->execute("INSERT INTO anggota (NoAng, nama, Status, status2, potlain, potlain2, potlain3) "
                      "VALUES (?, ?, 'b', ?, 10000, 0, 0)",
                      {nomor(i), QString("Anggota %1").arg(i), i % 10 == 0 ? "ta" : "a"});
    static const char* metode[] = {"f", "mn", "an", "rc", "st"};
    // Loan i belongs to member 2i, so even-numbered members have one loan each and odd-numbered
    // ones none. Every fourth is a TOKO loan, every tenth has a zero balance and every seventh has
    // status6 "n"; the floor's query leaves out the last two groups.
    for (int i = 0; i < kPinjaman; ++i)
        conn->execute("INSERT INTO pelanggan (kode, kota, keterangan, kode_sales, batas_kredit, waktu, bunga, pinjaman, "
                      "totalbunga, ke, tanggal, tbunga, shu, totalangsur, status6, payroll, Status, status2) "
                      "VALUES (?, ?, ?, ?, 12000000, 24, 1.5, ?, 25000, 3, ?, 1000, 500, 20000, ?, ?, 'p', 'a')",
                      {QString("P-%1").arg(i), nomor((i * 2) % kAnggota), metode[i % 5], i % 4 == 0 ? "TOKO" : "001",
                       i % 10 == 9 ? 0.0 : 6000000.0 + i, tanggal(i), i % 7 == 0 ? "n" : "y", tanggal(i * 3)});
    static const char* jenis[] = {"t", "w", "d"};
    // The first 50,000 members get two accounts and the others one. Type and product go together:
    // i % 3 == 1 is both "w" and WAJIB, the pair that earns the product's 50,000 in the floor.
    for (int i = 0; i < kSimpanan; ++i)
        conn->execute("INSERT INTO pemasok (kode, fax, jenis, produk, tabungan, batas_kredit, status2, status3, "
                      "nilaiproduk, status6, payroll, Status) VALUES (?, ?, ?, ?, ?, 100000, 'a', ?, 25000, 'y', ?, 'p')",
                      {QString("S-%1").arg(i), nomor(i % kAnggota), jenis[i % 3], i % 3 == 1 ? "WAJIB" : "SUKARELA",
                       500000.0 + i, i % 5 == 0 ? "y" : "n", tanggal(i)});
    // Committed while conn still owns the connection that tx works on; only then does the
    // ownership move.
    tx.commit();
    core::set_db(std::move(conn));
}

// The floor has this date as the open bound "2024-05-01" in its loan and savings reads; the two
// have to change together.
const members::OpsiUpdate kOpsi{false, QDate(2024, 4, 30), true};

void UpdateRegister(benchmark::State& state) {
    for (auto _ : state) members::update_keuangan_anggota(core::db(), kOpsi);
}
BENCHMARK(UpdateRegister)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the program's three reads and its one prepared update per
// member, in one transaction, straight on the engine.
void UpdateRegisterFloor(benchmark::State& state) {
    bare::Database d(g_path);
    // Read once, outside the timed loop, and passed to the instalment calculation for every loan.
    const QDate hari = QDate::currentDate();
    for (auto _ : state) {
        d.exec("BEGIN IMMEDIATE");
        // One member's sums while the loans and accounts are read. The stored angspinj and angsbrg
        // are kept because an inactive member's bill is worked out from them.
        struct M {
            long long id;
            bool aktif;
            double lain, angspinj, angsbrg;
            core::JumlahSen b, ab, p, ap, shu, ta, w, rutin, s, pokok, wajib, tot;
        };
        std::vector<M> m;
        // Maps a member's id to its place in m. A place stays valid when the vector grows, where a
        // pointer would not.
        std::unordered_map<long long, size_t> ix;
        {
            bare::Statement q(d.handle(), "SELECT id, NoAng, CASE WHEN status2 = 'a' THEN 1 ELSE 0 END, potlain, "
                                          "potlain2, potlain3, angspinj, angsbrg FROM anggota ORDER BY NoAng");
            while (q.row()) {
                ix.emplace(q.integer(0), m.size());
                // Values follow the order of the fields in M. The three potlain columns are added
                // into lain at once, here 10000 + 0 + 0, and the sums start empty.
                m.push_back({q.integer(0), q.integer(2) == 1, q.number(3) + q.number(4) + q.number(5), q.number(6),
                             q.number(7), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
            }
        }
        {
            // Only active members' loans are read, so an inactive member's loan sums stay zero.
            // The test payroll >= '0' refuses empty text, which sorts before '0', and NULL, which
            // passes no comparison.
            bare::Statement q(d.handle(),
                              "SELECT a.id, CASE WHEN l.kode_sales = 'TOKO' THEN 1 ELSE 0 END, l.pinjaman, l.totalbunga, "
                              "l.batas_kredit, l.bunga, l.waktu, l.keterangan, l.ke, l.tanggal, l.tbunga, l.shu, "
                              "l.totalangsur FROM pelanggan l JOIN anggota a ON a.NoAng = l.kota WHERE l.pinjaman > 0 "
                              "AND a.status2 = 'a' AND l.status6 = 'y' AND l.payroll >= '0' AND l.payroll < ?");
            q.text(1, "2024-05-01");
            while (q.row()) {
                // at() would throw for an unknown id, but the join takes ids from anggota, which
                // the same transaction has just read in full.
                M& r = m[ix.at(q.integer(0))];
                members::PinjamanHitung l;
                l.barang = q.integer(1) == 1;
                l.pinjaman = q.number(2);
                l.totalbunga = q.number(3);
                l.batas_kredit = q.number(4);
                l.bunga = q.number(5);
                l.waktu = q.number(6);
                l.keterangan = QString::fromStdString(q.string(7));
                l.ke = q.number(8);
                l.tanggal = QDate::fromString(QString::fromStdString(q.string(9)), Qt::ISODate);
                l.tbunga = q.number(10);
                // The instalment goes to ab for a TOKO loan and to ap for any other, beside the
                // balance less totalbunga. Loan 1 is not TOKO: 6000001 - 25000 adds 5975001 to p
                // of member 2.
                const double a = members::angsuran_satu_pinjaman(l, members::Varian::SemuaAnggota, true, hari);
                (l.barang ? r.b : r.p) += l.pinjaman - l.totalbunga;
                (l.barang ? r.ab : r.ap) += a;
                r.shu += q.number(11);
                r.ta += q.number(12);
            }
        }
        {
            // The two CASE columns without an ELSE give NULL when their conditions fail, and
            // SQLite converts NULL to 0.0 as a double, so the loop can add them untested.
            bare::Statement q(d.handle(),
                              "SELECT a.id, CASE WHEN s.jenis = 't' OR s.jenis = 'd' THEN 1 WHEN s.jenis = 'w' THEN 2 "
                              "ELSE 0 END, s.tabungan, s.batas_kredit, CASE WHEN (s.status2 = 'a' OR s.status2 = 'pa') "
                              "AND s.status3 = 'y' AND s.status6 = 'y' AND s.payroll >= '0' AND s.payroll < ? THEN "
                              "s.nilaiproduk END, CASE WHEN s.jenis = 'w' AND s.status6 = 'y' AND s.payroll >= '0' AND "
                              "s.payroll < ? THEN r.bunga END FROM pemasok s JOIN anggota a ON a.NoAng = s.fax "
                              "LEFT JOIN produk r ON r.nama = s.produk");
            q.text(1, "2024-05-01").text(2, "2024-05-01");
            while (q.row()) {
                M& r = m[ix.at(q.integer(0))];
                const long long j = q.integer(1);
                if (j == 1) r.s += q.number(2);
                // A "w" balance is split in two: account 1 holds 500001, of which batas_kredit
                // puts 100000 in pokok and the remaining 400001 goes to wajib.
                if (j == 2) {
                    r.pokok += q.number(3);
                    r.wajib += q.number(2) - q.number(3);
                }
                if (j) r.tot += q.number(2);
                r.rutin += q.number(4);
                r.w += q.number(5);
            }
        }
        // All three reads are finished before the first update, so no scan of anggota runs while
        // its rows change. The second statement leaves the loan columns out, so inactive members
        // keep what is stored there.
        bare::Statement aktif(d.handle(),
                              "UPDATE anggota SET PinjBarang = ?, angsbrg = ?, pinjaman = ?, angspinj = ?, totpin = ?, "
                              "shupin = ?, totalangsur = ?, setwajib = ?, simpLain = ?, kewajiban = ?, Simpanan = ?, "
                              "SimPokok = ?, simWajib = ?, totsimp = ? WHERE id = ?");
        bare::Statement lain(d.handle(), "UPDATE anggota SET setwajib = ?, simpLain = ?, kewajiban = ?, Simpanan = ?, "
                                         "SimPokok = ?, simWajib = ?, totsimp = ? WHERE id = ?");
        for (const M& r : m) {
            const double ap = r.aktif ? r.ap.rupiah() : r.angspinj, ab = r.aktif ? r.ab.rupiah() : r.angsbrg;
            // Member 1 has no loan, a "w" account worth 50000 and a lain of 10000, and neither of
            // its accounts adds to rutin, so kewajiban is 60000.
            const double kw = r.w.rupiah() + ap + ab + r.lain + r.rutin.rupiah();
            bare::Statement& u = r.aktif ? aktif : lain;
            int i = 1;
            // Values are bound by position through i, so both lists have to follow the question
            // marks in the SQL. An active member binds seven loan values first; the eight after
            // them are the same for both statements.
            const auto bind = [&](double v) { u.real(i++, v); };
            if (r.aktif)
                for (double v : {r.b.rupiah(), ab, r.p.rupiah(), ap, r.b.rupiah() + r.p.rupiah(), r.shu.rupiah(),
                                 r.ta.rupiah()})
                    bind(v);
            for (double v : {r.w.rupiah(), r.rutin.rupiah(), kw, r.s.rupiah(), r.pokok.rupiah(), r.wajib.rupiah(),
                             r.tot.rupiah(), double(r.id)})  // the key last, as the engine compares it
                bind(v);
            u.run();
        }
        d.exec("COMMIT");
    }
}
BENCHMARK(UpdateRegisterFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void UpdateOneMember(benchmark::State& state) {
    int i = 0;
    // 7919 shares no factor with 100,000, so the calls jump about the register and reach every
    // member before one repeats: 0, 7919, 15838 and so on.
    for (auto _ : state) members::update_keuangan_satu_anggota(core::db(), nomor((i++ * 7919) % kAnggota));
}
BENCHMARK(UpdateOneMember)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    // UpdateOneMember has no floor and so appears in no pair.
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("keuangan.db")); },
                          {{"UpdateRegister", "UpdateRegisterFloor"}});
}
