// The revolving interest posting over 100,000 revolving loans: the recap
// (`jhari` and `bunga2` of every loan in one transaction and the rows of the
// preview), the run (a card line and a loan update per loan, half of them
// with a share into a savings account; the counters, one journal, the run
// date) and the workbook. Beside the recap and the run, their floors: the same
// reads and writes in one transaction through the bare C API.
#include "core/clock.h"
#include "core/setelan.h"
#include "jasa_floor.h"
#include "ledger/report/excel.h"
#include "loans/jasa_rc.h"
#include "ui/prompter.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

// Has to stay even: there are half as many savings accounts as loans, loan r belongs to account r
// / 2, and the check in Posting expects exactly half of the loans to share.
constexpr int kPinjaman = 100000;
// Filled in by main before a benchmark runs. The recaps copy awal onto kerja and write to the
// copy, the postings are given rekap and kerja, and Excel opens rekap.
bare::BerkasRun g;
QString g_xlsx;
// The recap's figures per loan, looked up by the loan code in capitals. Both postings use it, so
// it has to come from a recap over the same loans.
loans::SetRekapRC g_set;

// Revolving loans last moved on different days of March, the even ones of a
// product that shares 20 % into the borrower's savings account (one account
// per two loans).
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    // One transaction around all 150,000 inserts; without it SQLite would commit each insert by
    // itself.
    db::Transaction tx(*conn);
    // posting_bare repeats this product name, the 20 % and the 5 % of SHU as literals, so a change
    // here has to be made there too.
    bare::bagan_jasa(*conn, "RC", "RC USAHA", 20, "RC PRIBADI");
    core::simpan_saklar(*conn, "RCBulat", true);
    core::simpan_setelan(*conn, "pm", 1000, {});
    for (int r = 0; r < kPinjaman / 2; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, Status, status2, status5) "
                      "VALUES (?, 'Penabung', 't', 'Tab A', 100000, 100000, 'a', 'a', 'n')",
                      {QString("S-%1").arg(r, 6, 10, QChar('0'))});
    // For r = 7 this gives loan R-000007 with 5,000,007 outstanding, 7 of interest already waiting
    // in tbunga, product RC PRIBADI, account S-000003 and 8 March. Loan 6 has the same account and
    // is the one that shares into it. The dates run from 1 to 20 March, so none lies after the run
    // date.
    for (int r = 0; r < kPinjaman; ++r)
        conn->execute("INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, totalbunga, batas_kredit, "
                      "bunga, tbunga, shu, ke, perkiraan, kodes, tanggal) VALUES (?, 'Peminjam RC', 'rc', 'a', ?, 0, "
                      "20000000, 1.5, ?, 0, 3, ?, ?, ?)",
                      {QString("R-%1").arg(r, 6, 10, QChar('0')), 5000000.0 + r, double(r % 1000),
                       r % 2 ? "RC PRIBADI" : "RC USAHA", QString("S-%1").arg(r / 2, 6, 10, QChar('0')),
                       QDate(2024, 3, 1 + r % 20)});
    tx.commit();
}

void salin(const QString& dari) { bare::salin_file(dari, g.kerja); }

std::unique_ptr<db::Connection> buka(const QString& path) { return bare::buka_program(path); }

void Rekap(benchmark::State& state) {
    salin(g.awal);
    auto conn = buka(g.kerja);
    for (auto _ : state) {
        const loans::RekapJasaRC r = loans::rekap_jasa_rc(*conn);
        if (r.baris.baris() != kPinjaman) state.SkipWithError("the recap lost loans");
    }
    state.counters["loans/s"] = benchmark::Counter(kPinjaman * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

void RekapBareC(benchmark::State& state) {
    salin(g.awal);
    bare::Database db(g.kerja);
    sqlite3* h = db.handle();
    // Two subqueries without a FROM give exactly one row, even when a setting is absent.
    bare::Statement setelan(h, "SELECT (SELECT Status FROM tambahan WHERE aplikasi = 'RCBulat'), "
                               "(SELECT Nilai FROM tambahan2 WHERE kode = 'pm')");
    bare::Statement pilih(h, "SELECT id, kode, nama, pinjaman, tanggal, bunga, tbunga FROM pelanggan WHERE keterangan = "
                             "'rc' AND status2 = 'a' AND pinjaman > 0 AND tanggal IS NOT NULL AND tanggal <> '' "
                             "ORDER BY kode");
    bare::Statement tulis(h, "UPDATE pelanggan SET jhari = ?, bunga2 = ? WHERE id = ?");
    // Has to match the clock that main sets, or the floor would count other days than the
    // program's recap.
    const QDate hari(2024, 3, 20);
    struct Baris {
        long long id;
        std::string kode, nama;
        double pinjaman;
        QDate tanggal;
        double bunga, tbunga, jhari, bunga2;
    };
    // What the preview shows of a loan: the date and the rate as text.
    struct Tampil {
        std::string kode, nama, tanggal, bunga;
        double pinjaman, jhari, tbunga, bunga2, saldo;
    };
    // The figures that tell whether a loan has changed between recap and posting, with the rate
    // beside them.
    struct Jejak {
        QDate tanggal;
        double tbunga, pinjaman, bunga, bunga2;
    };
    for (auto _ : state) {
        setelan.row();
        const bool rcbulat = setelan.string(0) == "y";
        const double pm = setelan.number(1);
        setelan.reset();
        std::vector<Baris> baris;
        // Takes the write lock before the read, so no other connection can change a loan between
        // its selection and its update.
        db.exec("BEGIN IMMEDIATE");
        // The selection is read to its end before the first update, so the updates never run
        // against an open scan of the same table.
        while (pilih.row())
            baris.push_back({pilih.integer(0), pilih.string(1), pilih.string(2), pilih.number(3),
                             QDate::fromString(QString::fromStdString(pilih.string(4)), Qt::ISODate), pilih.number(5),
                             pilih.number(6), 0, 0});
        pilih.reset();
        std::unordered_map<std::string, Jejak> set;
        set.reserve(baris.size());
        std::vector<Tampil> tampil;
        tampil.reserve(baris.size());
        char tgl[16], bunga[32];
        for (Baris& b : baris) {
            long long d = b.tanggal.daysTo(hari);
            // With the switch on, a 31-day month counts one day less, but not below zero: from 8
            // to 20 March is 12 days, counted as 11.
            if (rcbulat && hari.daysInMonth() == 31) d = d > 0 ? d - 1 : 0;
            // The rate is for a month of 30 days and one run charges at most one month: 45 days
            // still give 1.
            const double f = std::min(double(d) / 30, 1.0);
            b.jhari = double(d);
            // For R-000007: 5,000,007 * 1.5 % * 11 / 30 = 27,500.04, rounded to 27,500, plus the 7
            // waiting makes 27,507. A balance of exactly pm earns nothing, and its waiting
            // interest is left out as well. The inputs are not written back, so each iteration
            // gets the same result.
            b.bunga2 = b.pinjaman > pm ? b.tbunga + std::nearbyint(b.pinjaman * (b.bunga / 100) * f) : 0;
            tulis.real(1, b.jhari).real(2, b.bunga2).int64(3, b.id).run();
            set.emplace(b.kode, Jejak{b.tanggal, b.tbunga, b.pinjaman, b.bunga, b.bunga2});
            std::snprintf(tgl, sizeof tgl, "%02d/%02d/%04d", b.tanggal.day(), b.tanggal.month(), b.tanggal.year());
            std::snprintf(bunga, sizeof bunga, "%g", b.bunga);
            tampil.push_back({b.kode, b.nama, tgl, bunga, b.pinjaman, b.jhari, b.tbunga, b.bunga2, b.pinjaman + b.bunga2});
        }
        db.exec("COMMIT");
        // Nothing reads the rows afterwards; this keeps the compiler from dropping the work of
        // building them.
        benchmark::DoNotOptimize(tampil.data());
    }
    state.counters["loans/s"] = benchmark::Counter(kPinjaman * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(RekapBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

QString jejak() { return bare::jejak_jasa(g.kerja); }

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g.rekap, g.kerja}, bare::buka_program,
        [](db::Connection& conn) -> std::string {
            // The date is the recap's day, and g_set holds what that recap found. Only the even
            // loans have the sharing product, hence the half; an empty string means that the run
            // is complete.
            const auto h = loans::posting_jasa_rc(conn, g_set, {QDate(2024, 3, 20), "04.100", "Pendapatan Jasa", {}});
            return h.pinjaman != kPinjaman || h.split != kPinjaman / 2 ? "not every loan was posted" : "";
        },
        jejak, "loans/s", kPinjaman);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

// The run's floor in one transaction: lock, check all loans, post them one by one, then write the
// journal from the sums. A loan that differs from the recap throws before the first card line is
// written.
std::string posting_bare(bare::Database& db) {
    struct Calon {
        long long id;
        std::string kode, nama, produk, kodes, tanggal;
        double pinjaman, totalbunga, shu, tbunga, bunga, jhari, bunga2;
        long long ke;
    };
    sqlite3* h = db.handle();
    db.exec("BEGIN IMMEDIATE");
    db.exec("UPDATE posting SET tanggal = '2024-03-20' WHERE kode = 'pr'");
    // The selection as it is now, under the lock, each loan checked against the recap.
    std::vector<Calon> calon;
    calon.reserve(kPinjaman);
    {
        bare::Statement q(h, "SELECT id, kode, nama, perkiraan, kodes, pinjaman, totalbunga, shu, ke, tanggal, "
                             "tbunga, bunga, jhari, bunga2 FROM pelanggan WHERE keterangan = 'rc' AND status2 = "
                             "'a' AND pinjaman > 0 AND tanggal IS NOT NULL AND tanggal <> '' ORDER BY kode");
        while (q.row()) {
            // The values follow the order of the fields in Calon, not that of the query: the date
            // is column 9 and the counter `ke`, column 8, comes last. Most fields are doubles, so
            // a swapped pair would still compile.
            Calon c{q.integer(0), q.string(1), q.string(2), q.string(3), q.string(4), q.string(9),
                    q.number(5),  q.number(6), q.number(7), q.number(10), q.number(11), q.number(12),
                    q.number(13), q.integer(8)};
            const auto s = g_set.constFind(QString::fromStdString(c.kode).toUpper());
            // Exact comparison of doubles works here because SQLite stores a REAL as the same
            // 8-byte value and returns it unchanged.
            if (s == g_set.constEnd() || s->bunga2 != c.bunga2 || s->tbunga != c.tbunga ||
                s->pinjaman != c.pinjaman || s->tanggal != QDate::fromString(QString::fromStdString(c.tanggal), Qt::ISODate))
                throw std::runtime_error("changed since the recap");
            calon.push_back(std::move(c));
        }
    }
    // Built after the lock is taken, since its constructor reads the savings balances that bagi
    // then carries forward in memory.
    bare::LantaiJasa lantai(h, "2024-03-20", "Jasa Pinjaman");
    // tbunga goes to 0 because bunga2 already contains it, and the date moves to the run date,
    // from which the next recap counts its days.
    bare::Statement pinjaman(h, "UPDATE pelanggan SET pinjaman = ?, totalbunga = ?, shu = ?, tbunga = 0, "
                                "tanggal = '2024-03-20', jhari = ?, bunga2 = ? WHERE id = ?");
    for (const Calon& c : calon) {
        // R-000006 has 12 counted days: 30,000 plus 6 waiting is 30,006, so the new balance is
        // 5,030,012. Its savings account gets 20 %, 6,001.20, and shu grows by 5 %, 1,500.30.
        const double baru = c.pinjaman + c.bunga2;
        lantai.kartu(c.kode, c.nama, c.bunga2, baru, c.ke);
        if (c.produk == "RC USAHA") lantai.bagi(c.kodes, c.bunga2 * 20 / 100);
        pinjaman.real(1, baru).real(2, c.totalbunga + c.bunga2).real(3, c.shu + c.bunga2 * 5 / 100);
        pinjaman.real(4, c.jhari).real(5, c.bunga2).real(6, double(c.id)).run();
    }
    // Has to follow the loop, because the journal's amounts are the totals that kartu and bagi
    // have added up in cents.
    lantai.jurnal("-", "Jasa Pinjaman");
    db.exec("COMMIT");
    return {};
}

void PostingBareC(benchmark::State& state) {
    // Same files, sums and loan count as Posting; just the way of opening and the run itself
    // differ.
    bare::ulang_run(state, {g.rekap, g.kerja}, bare::buka_bare, posting_bare, jejak, "loans/s", kPinjaman);
}
BENCHMARK(PostingBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Excel": the recap query read again and the workbook written (opening it is the desktop's).
void Excel(benchmark::State& state) {
    // Opens the recapped file itself instead of a working copy, as the sheet needs the recap's
    // values in it.
    auto conn = buka(g.rekap);
    for (auto _ : state) ledger::report::tulis_workbook(g_xlsx, loans::lembar_jasa_rc(loans::baca_rekap_rc(*conn)));
}
BENCHMARK(Excel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            // The clock is set before the recap below, which is to count its days up to 20 March
            // like the floor does.
            core::set_jam(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
            g_xlsx = dir.filePath("rc.xlsx");
            // g gets its value only when siapkan_run returns, so the two callbacks must work from
            // their own arguments and not from g.
            g = bare::siapkan_run(dir, database_contoh, [](db::Connection& c) { g_set = loans::rekap_jasa_rc(c).set; });
        },
        {{"Rekap", "RekapBareC"}, {"Posting", "PostingBareC"}});
}
