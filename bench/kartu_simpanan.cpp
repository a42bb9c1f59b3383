// The desk's card mode on an account of 5,000 lines among 1,000,000 card
// lines: the card shown (read newest first with its totals), the recompute of
// a drifted chain under the save lock, and the passbook's selection (the
// unprinted lines laid out on a page). Each beside its floor: the same reads
// and writes through the bare C API.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "floor.h"
#include "savings/cetak_kartu.h"
#include "savings/kartu_simpanan.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBaris = 1000000;
// Has to divide kBaris evenly, because the count checks expect exactly kBaris / kRekening lines on
// the card.
constexpr int kRekening = 200;  // 5,000 lines each
constexpr int kBelumCetak = 25;  // the newest lines of each account wait for the passbook
// Must be a code that kode() makes for a number below kRekening; this one is kode(42).
const char* const kKode = "T-00042";
QString g_path;

// Pads the number with zeros to five digits, so 42 gives T-00042.
QString kode(int r) { return QString("T-%1").arg(r, 5, 10, QChar('0')); }

void database_besar(const QString& path) {
    auto conn = bare::database_baru(path, true);
    db::Transaction tx(*conn);
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, status2, "
                      "status5) VALUES (?, 'Penabung', 't', 'Tabungan Sukarela', 0, 0, '2024-01-01', 0, 'a', 'n')",
                      {kode(r)});
    const int per = kBaris / kRekening;
    for (int i = 0; i < kBaris; ++i) {
        const int ke = i / kRekening;  // the line's place on its account's card
        // Two deposits of 2500, then one withdrawal of 1000, so each group of three adds 4000 to
        // the balance.
        const bool setor = ke % 3 != 2;
        // The place on the card also sets the date, one day per line from 2010-01-01, and the
        // print mark: places 4975 to 4999 get 'b', the rest 's'. Balances are stored as 0 and stay
        // wrong until a recompute.
        conn->execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, "
                      "sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, ?, ?, 'Penabung', '-', ?, ?, ?, 0, 'b', ?, 'x', ?)",
                      {QString("PN0123019%1").arg(i, 7, 10, QChar('0')),
                       QDate(2010, 1, 1).addDays(ke).toString(Qt::ISODate), kode(i % kRekening),
                       setor ? "SETORAN TUNAI" : "PENARIKAN TUNAI", setor ? 0.0 : 1000.0, setor ? 2500.0 : 0.0,
                       ke >= per - kBelumCetak ? "b" : "s", QString("GL0123019%1").arg(i, 7, 10, QChar('0'))});
    }
    tx.commit();
}

void ShowCard(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    // The loop lives in the helper, and this body is one pass of it; the floor below goes through
    // the same helper, so both are repeated alike.
    bare::ulangi(state, [&] {
        const savings::KartuTampil k = savings::baca_kartu_tampil(*conn, kKode);
        if (k.baris.size() != size_t(kBaris / kRekening)) throw std::runtime_error("wrong card");
        benchmark::DoNotOptimize(k.saldo);
    });
}
BENCHMARK(ShowCard)->Unit(benchmark::kMillisecond)->Iterations(30);

void ShowCardBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // Reads the newest line first, with all fourteen columns of the card, though only the amounts
    // enter the totals.
    bare::Statement q(db.handle(), "SELECT id, nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                                   "kredit, sisa, Status, cetak, ket, nomor_jurnal FROM hutang "
                                   "WHERE kode_pemasok = ? AND Status = 'b' ORDER BY id DESC");
    // The texts as the card's lines hold them for its view (UTF-16).
    struct Baris {
        // Rows are filled by position, so the order of these members and the order of values in
        // push_back must change together.
        long long id;
        QString nomor, tanggal, kode, nama, ref, ket1, status, cetak, ket, jurnal;
        double debet, kredit, sisa;
    };
    bare::ulangi(state, [&] {
        std::vector<Baris> v;
        long long kredit = 0, debet = 0;
        q.text(1, kKode);
        while (q.row()) {
            // The texts in columns 10 to 13 come before the amounts in columns 7 to 9, because the
            // struct holds its strings ahead of its numbers.
            v.push_back({q.integer(0), q.qstring(1), q.qstring(2), q.qstring(3), q.qstring(4), q.qstring(5),
                         q.qstring(6), q.qstring(10), q.qstring(11), q.qstring(12), q.qstring(13), q.number(7),
                         q.number(8), q.number(9)});
            // Added up in whole hundredths, so 5,000 additions stay exact.
            debet += std::llround(v.back().debet * 100);
            kredit += std::llround(v.back().kredit * 100);
        }
        q.reset();
        if (v.size() != size_t(kBaris / kRekening)) throw std::runtime_error("wrong card");
        // On a savings card the balance is credit less debit, the reverse of a loan card.
        benchmark::DoNotOptimize(kredit - debet);
    });
}
BENCHMARK(ShowCardBareC)->Unit(benchmark::kMillisecond)->Iterations(30);

// Every line's balance wrong before each run, so the recompute rewrites all of them.
void geser_saldo(db::Connection& conn) {
    // A finished recompute leaves the stored balances right, so this shift gives the next pass the
    // same full set of rows to write. In the first pass it turns the stored 0 into 1, which is no
    // balance on this card either.
    conn.execute("UPDATE hutang SET sisa = sisa + 1 WHERE kode_pemasok = ?", {QString(kKode)});
}

void Recompute(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    for (auto _ : state) {
        // Shifting 5,000 rows is preparation and stays outside the measured time.
        state.PauseTiming();
        geser_saldo(*conn);
        state.ResumeTiming();
        benchmark::DoNotOptimize(savings::hitung_ulang_kartu(*conn, kKode));
    }
}
BENCHMARK(Recompute)->Unit(benchmark::kMillisecond)->Iterations(10);

void RecomputeBareC(benchmark::State& state) {
    // Used only to shift the balances; the timed work runs on the bare handle below.
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // Changes a row only if the flag is still 'y'. The check of sqlite3_changes after it is what
    // turns this update into a lock.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    bare::Statement baca(h, "SELECT id, nomor, debet, kredit, sisa FROM hutang WHERE kode_pemasok = ? AND Status = 'b' "
                            "ORDER BY id");
    bare::Statement tulis(h, "UPDATE hutang SET sisa = ? WHERE id = ?");
    bare::Statement saldo(h, "UPDATE pemasok SET tabungan = ? WHERE kode = ?");
    for (auto _ : state) {
        state.PauseTiming();
        geser_saldo(*conn);
        state.ResumeTiming();
        // Holds SQLite's write lock from before the read, so the balances are worked out from
        // lines that cannot change until the commit.
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        if (sqlite3_changes(h) != 1) throw std::runtime_error("the save lock is taken");
        long long sen = 0;
        // Filled during the read and written after it, so no row is updated while the cursor is
        // still walking the card.
        std::vector<std::pair<long long, double>> ubah;
        baca.text(1, kKode);
        while (baca.row()) {
            // Credit raises the running balance and debit lowers it: the first three lines give
            // 2500, 5000 and 4000.
            sen += std::llround(baca.number(3) * 100) - std::llround(baca.number(2) * 100);
            // Only lines whose stored balance differs are written. The comparison can be exact
            // because a right balance came from this same division.
            if (baca.number(4) != double(sen) / 100) ubah.emplace_back(baca.integer(0), double(sen) / 100);
        }
        baca.reset();
        // Row ids are below 2^53: exact as a real, and found by the key all the same.
        for (const auto& [id, s] : ubah) tulis.real(1, s).real(2, double(id)).run();
        // The account takes the balance of the last line. For this card that is 1,666 groups of
        // 4000 plus two deposits, or 6,669,000.
        saldo.real(1, double(sen) / 100).text(2, kKode).run();
        // Inside the transaction, so the freed lock and the new balances become visible together.
        lepas.run();
        db.exec("COMMIT");
    }
}
BENCHMARK(RecomputeBareC)->Unit(benchmark::kMillisecond)->Iterations(10);

void PrintSelection(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    const savings::GeometriKartu g = savings::baca_geometri(*conn, "ba", "bt");
    for (auto _ : state) {
        const auto h = savings::susun_halaman(savings::baris_cetak_simpanan(*conn, kKode), 1, g);
        // Each account has 25 lines with cetak 'b', and the loop has to leave them unmarked, or
        // later passes would stop here.
        if (h.dicetak.empty()) throw std::runtime_error("nothing to print");
        benchmark::DoNotOptimize(h.baris.baris());
    }
}
BENCHMARK(PrintSelection)->Unit(benchmark::kMillisecond)->Iterations(100);

void PrintSelectionBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // Oldest first, the order in which the lines go on the page; 25 of the account's 5,000 lines
    // pass the filter.
    bare::Statement q(db.handle(), "SELECT id, nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                                   "kredit, sisa, Status, cetak, ket, nomor_jurnal FROM hutang WHERE kode_pemasok = ? "
                                   "AND Status = 'b' AND (cetak = 'b' OR cetak IS NULL OR cetak = '') ORDER BY id");
    for (auto _ : state) {
        // Keeps what a printed line needs: id, two characters of the number, date, the first three
        // letters of the text, and the amounts. A number starting PN0123019 gives 01, and SETORAN
        // TUNAI gives SET.
        std::vector<std::tuple<long long, std::string, std::string, std::string, double, double, double>> v;
        q.text(1, kKode);
        while (q.row())
            v.emplace_back(q.integer(0), q.string(1).substr(6, 2), q.string(2), q.string(6).substr(0, 3), q.number(7),
                           q.number(8), q.number(9));
        q.reset();
        if (v.empty()) throw std::runtime_error("nothing to print");
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(PrintSelectionBareC)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            // Set before the database is built, and read later by each benchmark when it opens its
            // own connection.
            g_path = dir.filePath("kartu.db");
            database_besar(g_path);
        },
        {{"ShowCard", "ShowCardBareC"}, {"Recompute", "RecomputeBareC"}, {"PrintSelection", "PrintSelectionBareC"}});
}
