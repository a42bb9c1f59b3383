// The loan picker and its loads on 100,000 active loans and 2,000,000 loan card
// lines: opening the picker (the count and the first block of rows), a search
// by code or name, the card load of a loan with 1,000 lines and the transaction
// load; each beside the same reads through the bare engine.
#include "floor.h"
#include "loans/dpelanggan2_form.h"
#include "loans/pilih_pinjaman.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const char* const kPinjamanBesar = "L-000042";
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // 110,000 loans, one in eleven inactive: 100,000 active; every method.
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, batas_kredit, bunga, waktu, periode, tgl_registrasi, perkiraan, "
        "kodes, Status, status2, status3, pinjaman, totalbunga, bungapenuh, bungaterbayar, ke) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 109999) "
        "SELECT printf('L-%06d', i), 'Peminjam ' || i, "
        "CASE i % 5 WHEN 0 THEN 'f' WHEN 1 THEN 'mn' WHEN 2 THEN 'an' WHEN 3 THEN 'rc' ELSE 'st' END, "
        "1000000 + i, 1.5, 12, 'b', '2023-01-15', 'Pinjaman', '', 'p', CASE WHEN i % 11 = 0 AND i <> 42 THEN 'ta' ELSE "
        "'a' END, '01.Lancar', 900000, 15000, 180000, 30000, 3 FROM n");
    // One line in 2,000 belongs to the big loan: 1,000 of 2,000,000.
    conn->execute(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, ke, debet, kredit, sisa, "
        "pokok, bunga, Status, cetak) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999999) "
        "SELECT printf('RN%011d', i), date('2020-01-01', '+' || (i / 1400) || ' days'), "
        "CASE WHEN i % 2000 = 0 THEN 'L-000042' ELSE printf('L-%06d', i % 110000) END, 'Peminjam', 'ANGSURAN', "
        "i % 12, 0, 1000 + i % 7, i, 1000, i % 7, 'b', 'b' FROM n");
    tx.commit();
    core::set_db(std::move(conn));
}

void OpenLoanPicker(benchmark::State& state) { bare::buka_pemilih<loans::Dpelanggan2>(state); }
BENCHMARK(OpenLoanPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

QString teks_cari(int i) { return bare::teks_cari("Peminjam", "L-0", i); }

void SearchLoanPicker(benchmark::State& state) { bare::cari_pemilih<loans::Dpelanggan2>(state, teks_cari); }
BENCHMARK(SearchLoanPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void CardLoad1000Lines(benchmark::State& state) {
    for (auto _ : state) {
        auto k = loans::muat_kartu(core::db(), QString::fromLatin1(kPinjamanBesar));
        benchmark::DoNotOptimize(k->baris.size());
    }
}
BENCHMARK(CardLoad1000Lines)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void TransactionLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto t = loans::muat_transaksi(core::db(), QString::fromLatin1(kPinjamanBesar));
        benchmark::DoNotOptimize(t->TotalPin);
    }
}
BENCHMARK(TransactionLoad)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// ---- the floor: the same reads through the bare engine

void FloorOpenLoanPicker(benchmark::State& state) {
    bare::Database db(g_path);
    for (auto _ : state)
        benchmark::DoNotOptimize(bare::hitung_dan_blok(
            db.handle(), "SELECT COUNT(*) FROM pelanggan WHERE status2 = 'a'",
            "SELECT batas_kredit, kode, nama, bunga, waktu, keterangan, tgl_registrasi FROM pelanggan "
            "WHERE status2 = 'a' ORDER BY kode LIMIT ?",
            {}));
}
BENCHMARK(FloorOpenLoanPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorSearchLoanPicker(benchmark::State& state) {
    bare::cari_pemilih_bare(
        state, g_path, teks_cari,
        "SELECT COUNT(*) FROM pelanggan WHERE status2 = 'a' AND (lower(kode) LIKE ?1 OR lower(nama) LIKE ?1)",
        "SELECT batas_kredit, kode, nama FROM pelanggan WHERE status2 = 'a' AND (lower(kode) LIKE ?1 OR "
        "lower(nama) LIKE ?1) ORDER BY kode LIMIT ?2");
}
BENCHMARK(FloorSearchLoanPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The loan's row and its lines, newest first, summed.
double baca_pinjaman(sqlite3* h) {
    bare::Statement row(h, "SELECT kode, nama, periode, keterangan, perkiraan, status3, kodes, tgl_registrasi, "
                           "batas_kredit, bunga, waktu, pinjaman, totalbunga, bungapenuh, bungaterbayar, ke "
                           "FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1");
    row.text(1, kPinjamanBesar);
    row.row();
    return row.number(8) + double(row.string(1).size());
}

// The card's floor: the loan's row and its lines, each line made by `sel`
// into a row of `Baris`, the two totals to the cent.
template <class Baris, class Sel>
void kartu_bare(benchmark::State& state, Sel sel) {
    bare::Database db(g_path);
    for (auto _ : state) {
        double s = baca_pinjaman(db.handle());
        bare::Statement q(db.handle(),
                          "SELECT tanggal, nomor, keterangan, ke, debet, kredit, sisa, pokok, bunga FROM piutang "
                          "WHERE kode_pelanggan = ? AND Status = 'b' ORDER BY id DESC");
        q.text(1, kPinjamanBesar);
        std::vector<Baris> baris;
        long long debet = 0, kredit = 0;
        while (q.row()) {
            baris.push_back(sel(q));
            debet += std::llround(q.number(4) * 100);
            kredit += std::llround(q.number(5) * 100);
        }
        s += double(baris.size()) + bare::uang(double(debet - kredit) / 100).size();
        benchmark::DoNotOptimize(s);
    }
}

// Each line as the card shows it (the date, the texts, five amounts), its
// texts left as bytes: a reading, not the card's floor, which must hand its
// grid texts in UTF-16 (below).
void FloorCardLoad1000Lines(benchmark::State& state) {
    kartu_bare<std::array<std::string, 9>>(state, [](const bare::Statement& q) {
        std::array<std::string, 9> b;
        b[0] = bare::tanggal_tampil(q.view(0));
        for (int c = 1; c < 4; ++c) b[size_t(c)] = q.string(c);
        for (int c = 4; c < 9; ++c) b[size_t(c)] = bare::uang(q.number(c));
        return b;
    });
}
BENCHMARK(FloorCardLoad1000Lines)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The same floor with each cell made the text a Qt grid shows (UTF-16, a
// block of its own where the floor's short strings need none): no more than
// the program must hand its grid, and what the reading above leaves out.
void FloorCardLoad1000LinesQt(benchmark::State& state) {
    const auto teks = [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); };
    kartu_bare<QStringList>(state, [&teks](const bare::Statement& q) {
        QStringList sel;
        sel.reserve(9);
        sel << teks(bare::tanggal_tampil(q.view(0)));
        for (int c = 1; c < 4; ++c) sel << teks(q.view(c));
        for (int c = 4; c < 9; ++c) sel << teks(bare::uang(q.number(c)));
        return sel;
    });
}
BENCHMARK(FloorCardLoad1000LinesQt)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorTransactionLoad(benchmark::State& state) {
    bare::Database db(g_path);
    for (auto _ : state) {
        double s = baca_pinjaman(db.handle());
        bare::Statement q(db.handle(), "SELECT Status FROM tambahan WHERE aplikasi = 'split' ORDER BY id LIMIT 1");
        if (q.row()) s += double(q.string(0).size());
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(FloorTransactionLoad)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("pilih_pinjaman.db")); },
                                        {{"OpenLoanPicker", "FloorOpenLoanPicker"},
                                         {"SearchLoanPicker", "FloorSearchLoanPicker"},
                                         {"CardLoad1000Lines", "FloorCardLoad1000LinesQt"},
                                         {"TransactionLoad", "FloorTransactionLoad"}});
}
