// The routine deduction slips of 100,000 active members with 100,000 loans and
// 150,000 savings accounts: the slips computed into the user's scratch rows,
// and the slips read back and laid out up to the first page, each beside its
// floor (the same reads and writes through the bare SQLite API).
#include "floor.h"
#include "core/clock.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/session.h"
#include "core/uang.h"
#include "ledger/report/registry.h"
#include "members/keuangan.h"
#include "reports/potongan_rutin.h"

#include <QDate>
#include <QHash>
#include <cmath>

namespace {

constexpr int kAnggota = 100000;
// As many loans as members. The multiplier 3 used below shares no factor with 100,000, so each
// member gets exactly one loan.
constexpr int kPinjaman = 100000;
// Half as many again as the members, so the first 50,000 member numbers own two accounts and the
// others one.
constexpr int kSimpanan = 150000;
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    // Creates the file and drops the returned connection at once, since the rows are written
    // through a bare handle. That handle closes with the block below, before the program opens its
    // own connection.
    bare::database_baru(path, false).reset();
    {
        bare::Database d(path);
        d.exec("BEGIN IMMEDIATE");
        d.exec("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('SW', 'WAJIB', 'Wajib', 50000)");
        // The statements are declared after the database handle, so they are destroyed before it,
        // as SQLite wants statements finalized before the connection closes.
        bare::Statement a(d.handle(), "INSERT INTO anggota (NoAng, nama, sektor, link, pekerjaan, potlain, potlain2, "
                                      "potlain3, Status, status2) VALUES (?, ?, ?, ?, 'PNS', ?, 0, 0, 'b', 'a')");
        char no[16], nama[32], sektor[16], link[16], kode[16];
        // 7919 is prime and does not divide 100,000, so the numbers come out scattered but without
        // duplicates: i = 1 gives A-007919 and i = 13 gives A-002947. The product stays below the
        // int limit at this size.
        for (int i = 0; i < kAnggota; ++i) {
            // Numbers out of insertion order, so the order by number does real work.
            std::snprintf(no, sizeof no, "A-%06d", (i * 7919) % kAnggota);
            std::snprintf(nama, sizeof nama, "Anggota %d", i);
            std::snprintf(sektor, sizeof sektor, "SEKTOR %d", i % 40);
            std::snprintf(link, sizeof link, "SUB %d", i % 7);
            // Every third member gets 0 for potlain, the others 10,000.
            a.text(1, no).text(2, nama).text(3, sektor).text(4, link).real(5, i % 3 ? 10000 : 0).run();
        }
        bare::Statement l(d.handle(), "INSERT INTO pelanggan (kode, kota, keterangan, batas_kredit, bunga, waktu, ke, "
                                      "pinjaman, totalbunga, tanggal, tbunga, status2) "
                                      "VALUES (?, ?, ?, 12000000, 1.5, 24, ?, ?, 25000, ?, 1000, 'a')");
        const char* const metode[] = {"f", "mn", "an", "rc", "st"};
        char tanggal[16];
        for (int i = 0; i < kPinjaman; ++i) {
            std::snprintf(kode, sizeof kode, "P-%06d", i);
            std::snprintf(no, sizeof no, "A-%06d", (i * 3) % kAnggota);
            // The months run from January to March and the days stop at 28, so each combination is
            // a real date, February included.
            std::snprintf(tanggal, sizeof tanggal, "2024-%02d-%02d", 1 + i % 3, 1 + i % 28);
            l.text(1, kode).text(2, no).text(3, metode[i % 5]).real(4, 1 + i % 24);
            // One loan in ten has nothing left in pinjaman. The floor's loan query drops these, so
            // 90,000 loans reach the instalment rule.
            l.real(5, i % 10 == 9 ? 0 : 6000000.0 + i).text(6, tanggal).run();
        }
        bare::Statement s(d.handle(), "INSERT INTO pemasok (kode, fax, jenis, produk, status2, status3, status5, "
                                      "nilaiproduk) VALUES (?, ?, ?, ?, ?, ?, 'n', 25000)");
        const char* const jenis[] = {"t", "w", "d"};
        for (int i = 0; i < kSimpanan; ++i) {
            std::snprintf(kode, sizeof kode, "S-%06d", i);
            std::snprintf(no, sizeof no, "A-%06d", i % kAnggota);
            // The types rotate t, w, d, and only type w gets the WAJIB product, whose name the
            // floor joins on to find the amount.
            s.text(1, kode).text(2, no).text(3, jenis[i % 3]).text(4, i % 3 == 1 ? "WAJIB" : "SUKARELA");
            // The status values make the filters matter: 'pa' still counts for type t but not for
            // type w, and an 'n' in status3 removes a type t account from the sum.
            s.text(5, i % 11 == 0 ? "pa" : "a").text(6, i % 5 == 0 ? "n" : "y").run();
        }
        d.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
    // Pins the program's clock to the date that SlipHitungFloor uses for its instalments. If one
    // moved without the other, the two computations would work from different days.
    core::set_jam(QDateTime(QDate(2024, 4, 15), QTime(9, 0)));
}

// What both runs leave: the rows, their total and the last words.
QString jejak() {
    // n16 is the slip's total, T5 that total in words and n6 the first loan instalment, so the
    // trace covers the sum, the wording and the loan rule.
    db::Query q = core::db().query(
        "SELECT COUNT(*), SUM(n16), MAX(T5), SUM(n6) FROM temp_report WHERE user_id = '01'");
    q.next();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(q.value(0).toString(), QString::number(q.value(1).toDouble(), 'f', 2), q.value(2).toString(),
             QString::number(q.value(3).toDouble(), 'f', 2));
}

void SlipHitung(benchmark::State& state) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        const int n = reports::isi_potongan_rutin(core::db(), {std::nullopt, QStringLiteral("genap")});
        tx.commit();
        // Every member is inserted with status2 'a', so one slip per member is expected.
        if (n != kAnggota) state.SkipWithError("wrong number of slips");
    }
    (void)bare::periksa_jejak(state, jejak(), "hitung");  // after the loop: nothing more is timed
}
BENCHMARK(SlipHitung)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the members, the three grouped sums, the per-loan rule, and one
// prepared insert per slip, in one transaction.
void SlipHitungFloor(benchmark::State& state) {
    bare::Database d(g_path);
    // Passed to the instalment rule and equal to the clock date set in siapkan.
    const QDate hari = QDate(2024, 4, 15);
    for (auto _ : state) {
        d.exec("BEGIN IMMEDIATE");
        // One slip in the making: the savings sums, the three fixed deductions, and the loans both
        // as separate slots and as a sum kept in cents.
        struct M {
            std::string no, nama, sektor, pekerjaan;
            double wajib = 0, lain = 0, pot[3] = {0, 0, 0};
            std::vector<std::pair<std::string, double>> slot;
            core::JumlahSen pinjaman;
        };
        std::vector<M> m;
        // Maps the upper-cased member number to a position in m. Positions stay valid when the
        // vector grows and moves its elements, while pointers would not.
        QHash<QString, size_t> ix;
        {
            bare::Statement q(d.handle(), "SELECT a.NoAng, a.nama, a.sektor, a.link, a.pekerjaan, a.potlain, "
                                          "a.potlain2, a.potlain3 FROM anggota a WHERE a.status2 = 'a' ORDER BY a.NoAng");
            while (q.row()) {
                M r;
                r.no = q.string(0);
                r.nama = q.string(1);
                r.sektor = q.string(2) + " / " + q.string(3);
                r.pekerjaan = q.string(4);
                for (int k = 0; k < 3; ++k) r.pot[k] = q.number(5 + k);
                ix.insert(QString::fromStdString(r.no).toUpper(), m.size());
                m.push_back(std::move(r));
            }
        }
        // Runs one query whose first column is a member number and hands each row to f together
        // with that member's slip. Both sides are upper-cased, so case does not matter, and rows
        // without an active member are ignored.
        const auto jumlah = [&](const char* sql, auto f) {
            bare::Statement q(d.handle(), sql);
            while (q.row()) {
                const auto it = ix.constFind(QString::fromStdString(q.string(0)).toUpper());
                if (it != ix.constEnd()) f(m[*it], q);
            }
        };
        jumlah("SELECT s.fax, SUM(r.bunga) FROM pemasok s JOIN produk r ON s.produk = r.nama WHERE s.jenis = 'w' "
               "AND s.status2 = 'a' AND s.status5 = 'n' GROUP BY s.fax",
               [](M& r, bare::Statement& q) { r.wajib += q.number(1); });
        jumlah("SELECT s.fax, SUM(s.nilaiproduk) FROM pemasok s WHERE s.jenis = 't' AND (s.status2 = 'a' OR "
               "s.status2 = 'pa') AND s.status3 = 'y' AND s.status5 = 'n' GROUP BY s.fax",
               [](M& r, bare::Statement& q) { r.lain += q.number(1); });
        // Ordering by id fixes which loan takes which slot, since slots are filled in the order of
        // arrival.
        jumlah("SELECT l.kota, l.kode, l.ke, l.waktu, l.keterangan, l.batas_kredit, l.bunga, l.pinjaman, "
               "l.totalbunga, l.tanggal, l.tbunga FROM pelanggan l WHERE l.status2 = 'a' AND l.pinjaman > 0 "
               "ORDER BY l.id",
               [&](M& r, bare::Statement& q) {
                   members::PinjamanHitung l;
                   l.ke = q.number(2);
                   l.waktu = q.number(3);
                   l.keterangan = QString::fromStdString(q.string(4));
                   l.batas_kredit = q.number(5);
                   l.bunga = q.number(6);
                   l.pinjaman = q.number(7);
                   l.totalbunga = q.number(8);
                   l.tanggal = QDate::fromString(QString::fromStdString(q.string(9)), Qt::ISODate);
                   l.tbunga = q.number(10);
                   // The floor calls the program's own instalment function instead of a copy of
                   // the rule, and rounds each instalment before it is added up.
                   const double a = core::bulatkan_ratusan(reports::angsuran_potongan(l, false, hari));
                   // The slip has ten loan slots. An eleventh loan gets no slot of its own but is
                   // still added to r.pinjaman and so to the total. The cast to qint64 removes the
                   // decimals that to_string prints for a double: loan 0 reads "P-000000  1/24 :
                   // Rp ".
                   if (r.slot.size() < 10)
                       r.slot.push_back({q.string(1) + "  " + std::to_string(qint64(l.ke)) + "/" +
                                             std::to_string(qint64(l.waktu)) + " : Rp ",
                                         a});
                   r.pinjaman += a;
               });
        {
            // Clears the user's earlier slips within the same transaction. Without it each
            // iteration would add another 100,000 rows and the trace would grow with the iteration
            // count.
            bare::Statement hapus(d.handle(), "DELETE FROM temp_report WHERE user_id = ?");
            hapus.text(1, "01").run();
        }
        // Builds 32 parameters: 1 is the user, 2 to 16 are T1 to T15, and 17 to 32 are n1 to n16.
        // The bindings below depend on this order.
        std::string sql = "INSERT INTO temp_report (user_id";
        for (int i = 1; i <= 15; ++i) sql += ", T" + std::to_string(i);
        for (int i = 1; i <= 16; ++i) sql += ", n" + std::to_string(i);
        sql += ") VALUES (?";
        for (int i = 0; i < 31; ++i) sql += ", ?";
        sql += ")";
        bare::Statement ins(d.handle(), sql.c_str());
        for (const M& r : m) {
            core::JumlahSen j;
            j += r.wajib;
            j += r.lain;
            for (double p : r.pot) j += p;
            // The two parts are added as whole cents and only then turned back into an amount, so
            // the sum gathers no floating-point error before the final rounding.
            const double total = core::bulatkan_ratusan(core::dari_sen(j.sen() + r.pinjaman.sen()));
            const std::string kata =
                ("# " + core::terbilang(total, core::Gaya::Kapital) + " #").toStdString();
            ins.text(1, "01").text(2, r.no.c_str()).text(3, r.nama.c_str()).text(4, r.sektor.c_str());
            ins.text(5, r.pekerjaan.c_str()).text(6, kata.c_str());
            // SQLite keeps old bindings when a statement is reset, so unused slots are bound to
            // null explicitly. Otherwise a member without loans could show the previous member's
            // loan.
            for (int k = 0; k < 10; ++k)
                if (size_t(k) < r.slot.size()) ins.text(7 + k, r.slot[size_t(k)].first.c_str());
                else ins.null(7 + k);
            ins.real(17, r.wajib).real(18, r.lain).real(19, r.pot[0]).real(20, r.pot[1]).real(21, r.pot[2]);
            // The amounts sit in n6 to n15, parallel to the texts in T6 to T15: slot k uses
            // parameters 7 + k and 22 + k.
            for (int k = 0; k < 10; ++k)
                if (size_t(k) < r.slot.size()) ins.real(22 + k, r.slot[size_t(k)].second);
                else ins.null(22 + k);
            ins.real(32, total).run();
        }
        d.exec("COMMIT");
    }
    (void)bare::periksa_jejak(state, jejak(), "hitung");  // after the loop: nothing more is timed
}
BENCHMARK(SlipHitungFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the computed rows to the first page: the user's rows by member number,
// every slip laid out (the page count shows on the first page).
void SlipHalaman(benchmark::State& state) {
    for (auto _ : state) {
        ledger::report::Laporan lap =
            ledger::report::buat_laporan(QString::fromLatin1(reports::kPotonganRutinv2), core::db(), {});
        // Asking for the page count is what calls for the layout of all slips, and DoNotOptimize
        // keeps the otherwise unused result.
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        if (lap.data().baris() != kAnggota) state.SkipWithError("wrong number of slips");
    }
}
BENCHMARK(SlipHalaman)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same rows read in the same order and every cell's text made
// as the slip shows it.
void SlipHalamanFloor(benchmark::State& state) {
    bare::Database d(g_path);
    std::string sql = "SELECT ";
    // Result columns 0 to 14 are the texts and 15 to 30 the numbers, which is where the two loops
    // over c divide.
    for (int i = 1; i <= 15; ++i) sql += "T" + std::to_string(i) + ", ";
    for (int i = 1; i <= 16; ++i) sql += "n" + std::to_string(i) + (i < 16 ? ", " : " ");
    sql += "FROM temp_report WHERE user_id = '01' ORDER BY T1, id";
    const QString format = QString::fromLatin1(ledger::report::kFormatKurung);
    for (auto _ : state) {
        // Computes nothing itself: it reads the rows that a slip computation has left for user 01,
        // so one of those benchmarks has to run first.
        bare::Statement q(d.handle(), sql.c_str());
        std::vector<QString> teks;
        // Room for 3,100,000 strings is taken up front, so the vector does not regrow and move
        // them during the read.
        teks.reserve(size_t(kAnggota) * 31);
        while (q.row()) {
            for (int c = 0; c < 15; ++c) teks.push_back(QString::fromStdString(q.string(c)));
            // A null amount, such as an unused loan slot, becomes an empty text instead of a
            // formatted zero.
            for (int c = 15; c < 31; ++c)
                teks.push_back(q.kosong(c) ? QString() : core::format_angka(q.number(c), format));
        }
        // Each row adds exactly 31 texts, so the size shows whether all 100,000 slips were read.
        if (teks.size() != size_t(kAnggota) * 31) state.SkipWithError("wrong number of slips");
    }
}
BENCHMARK(SlipHalamanFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("potongan_rutin.db")); },
                          {{"SlipHitung", "SlipHitungFloor"}, {"SlipHalaman", "SlipHalamanFloor"}});
}
