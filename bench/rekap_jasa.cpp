// The monthly interest of 100,000 annuity loans after "Tampilkan": the recap
// (ticks stored, the posting set chosen and frozen, its rows for the preview)
// and the run over the frozen set (a card line and a loan update per loan,
// half of them with a share into a savings account: a savings line and an
// account update; the counters, one journal, the run date). Beside the run,
// its floor: the same read of the frozen set and the same writes in one
// transaction through the bare C API.
#include "core/setelan.h"
#include "jasa_floor.h"
#include "loans/posting_jasa.h"
#include "loans/proses_jasa.h"
#include "ui/prompter.h"

#include <QFile>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

constexpr int kPinjaman = 100000;
bare::BerkasRun g;

const loans::BentukJasa& anuitas() { return loans::bentuk_jasa(loans::MetodeJasa::Anuitas); }

loans::KriteriaBatch semua() {
    loans::KriteriaBatch k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

// Loans with this month's interest, the even ones of a product that shares
// 2,5% into the borrower's savings account (one account per two loans), and
// their work list as "Tampilkan" leaves it.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    {
        db::Transaction tx(*conn);
        bare::bagan_jasa(*conn, "ANUITAS", "KMK", 2.5, "KUR");
        for (int r = 0; r < kPinjaman / 2; ++r)
            conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, Status, status2, status5) "
                          "VALUES (?, 'Penabung', 't', 'Tab A', 100000, 100000, 'a', 'a', 'n')",
                          {QString("S-%1").arg(r, 6, 10, QChar('0'))});
        for (int r = 0; r < kPinjaman; ++r)
            conn->execute("INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, totalbunga, batas_kredit, "
                          "bunga, tbunga, shu, ke, perkiraan, kodes, kontak) VALUES (?, 'Peminjam Anuitas', 'an', 'a', ?, "
                          "0, 20000000, 1.5, ?, 0, 3, ?, ?, 'DAGANG')",
                          {QString("P-%1").arg(r, 6, 10, QChar('0')), 5000000.0 + r, 15000.0 + r % 1000,
                           r % 2 ? "KUR" : "KMK", QString("S-%1").arg(r / 2, 6, 10, QChar('0'))});
        tx.commit();
    }
    loans::buat_daftar_jasa(*conn, anuitas(), semua());
}

void salin(const QString& dari) { bare::salin_file(dari, g.kerja); }

std::unique_ptr<db::Connection> buka() { return bare::buka_program(g.kerja); }

void Rekap(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        salin(g.awal);
        auto conn = buka();
        // The form holds the list already; one loan in a thousand unticked.
        loans::DaftarJasa d = loans::DaftarJasa::baca(*conn, anuitas());
        for (int i = 0; i < d.size(); i += 1000) d.centang(i, false);
        state.ResumeTiming();
        const loans::RekapJasa r = loans::rekap_jasa(*conn, anuitas(), semua(), d);
        state.PauseTiming();
        if (r.baris.baris() != kPinjaman - kPinjaman / 1000) state.SkipWithError("the recap lost loans");
        conn.reset();
        state.ResumeTiming();
    }
    state.counters["loans/s"] = benchmark::Counter(kPinjaman * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

QString jejak() { return bare::jejak_jasa(g.kerja); }

void Posting(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g.rekap, g.kerja}, bare::buka_program,
        [](db::Connection& conn) -> std::string {
            const auto h = loans::posting_jasa(conn, anuitas(), {QDate(2024, 3, 15), "04.100", "Pendapatan Jasa", "Semua"});
            return h.pinjaman != kPinjaman || h.split != kPinjaman / 2 ? "not every loan was posted" : "";
        },
        jejak, "loans/s", kPinjaman);
}
BENCHMARK(Posting)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string posting_bare(bare::Database& db) {
    struct Calon {
        long long id;
        std::string kode, nama, produk, kodes;
        double pinjaman, totalbunga, tbunga, shu;
        long long ke;
    };
    sqlite3* h = db.handle();
    db.exec("BEGIN IMMEDIATE");
    db.exec("UPDATE posting SET tanggal = '2024-03-15' WHERE kode = 'pan'");
    // The frozen set and the accounts it names, as they are now, under the lock.
    std::vector<Calon> calon;
    {
        bare::Statement q(h, "SELECT pelanggan.id, pelanggan.kode, pelanggan.nama, pelanggan.perkiraan, "
                             "pelanggan.kodes, pelanggan.pinjaman, pelanggan.totalbunga, pelanggan.tbunga, "
                             "pelanggan.shu, pelanggan.ke FROM temp_report JOIN pelanggan ON pelanggan.kode = "
                             "temp_report.T1 WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 "
                             "ORDER BY pelanggan.kode");
        while (q.row())
            calon.push_back({q.integer(0), q.string(1), q.string(2), q.string(3), q.string(4), q.number(5),
                             q.number(6), q.number(7), q.number(8), q.integer(9)});
    }
    bare::LantaiJasa lantai(h, "2024-03-15", "JASA - AUTO ");
    bare::Statement pinjaman(h, "UPDATE pelanggan SET pinjaman = ?, totalbunga = ?, shu = ? WHERE id = ?");
    for (const Calon& c : calon) {
        const double baru = c.pinjaman + c.tbunga;
        lantai.kartu(c.kode, c.nama, c.tbunga, baru, c.ke);
        if (c.produk == "KMK") lantai.bagi(c.kodes, c.tbunga * 2.5 / 100);
        pinjaman.real(1, baru).real(2, c.totalbunga + c.tbunga).real(3, c.shu + c.tbunga * 5 / 100);
        pinjaman.real(4, double(c.id)).run();
    }
    lantai.jurnal("Auto", "JASA ANUI : Semua");
    db.exec("COMMIT");
    return {};
}

void PostingBareC(benchmark::State& state) {
    bare::ulang_run(state, {g.rekap, g.kerja}, bare::buka_bare, posting_bare, jejak, "loans/s", kPinjaman);
}
BENCHMARK(PostingBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g = bare::siapkan_run(dir, database_contoh, [](db::Connection& c) {
                loans::rekap_jasa(c, anuitas(), semua(), loans::DaftarJasa::baca(c, anuitas()));
            });
        },
        {{"Posting", "PostingBareC"}});
}
