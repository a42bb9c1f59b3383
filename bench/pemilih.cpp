// The saver picker and the savings card report on 150,000 savings accounts and
// 1,000,000 card lines: opening the picker (the count and the first block of
// rows), a search by code or name, and laying out the card report of an
// account with 5,000 lines; each beside the same reads through the bare engine,
// the card's floor laying out the same pages by hand.
#include "floor.h"
#include "halaman_floor.h"
#include "core/format.h"
#include "ledger/report/registry.h"
#include "ledger/report/report.h"
#include "savings/dpemasok2_form.h"
#include "savings/ksimpanan.h"
#include "ui/daftar_model.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const char* const kAkunBesar = "S-000042";
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    db::Transaction tx(*conn);
    // One in ten inactive, one in ten passive; every kind.
    conn->execute(
        "INSERT INTO pemasok (kode, nama, jenis, Status, status2, status5, tabungan, batas_kredit) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 149999) "
        "SELECT printf('S-%06d', i), 'Penabung ' || i, CASE i % 3 WHEN 0 THEN 't' WHEN 1 THEN 'w' ELSE 'd' END, 'b', "
        "CASE i % 10 WHEN 0 THEN 'ta' WHEN 1 THEN 'pa' ELSE 'a' END, 'n', i * 10.5, 0 FROM n");
    // One line in 200 belongs to the big account: 5,000 of 1,000,000.
    conn->execute(
        "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, sisa, "
        "Status, cetak) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
        "SELECT printf('PN%011d', i), date('2020-01-01', '+' || (i / 700) || ' days'), "
        "CASE WHEN i % 200 = 0 THEN 'S-000042' ELSE printf('S-%06d', i % 150000) END, 'Penabung', '-', "
        "'SETORAN TUNAI', 0, 1000 + i % 7, i, 'b', 'b' FROM n");
    tx.commit();
    core::set_db(std::move(conn));
}

void OpenSaverPicker(benchmark::State& state) { bare::buka_pemilih<savings::DPemasok2>(state); }
BENCHMARK(OpenSaverPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

QString teks_cari(int i) { return bare::teks_cari("Penabung", "S-0", i); }

void SearchSaverPicker(benchmark::State& state) { bare::cari_pemilih<savings::DPemasok2>(state, teks_cari); }
BENCHMARK(SearchSaverPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The rows read and every page laid out, as the preview does.
void CardReport5000Lines(benchmark::State& state) {
    for (auto _ : state) {
        auto lap = savings::laporan_KSimpanan(core::db(), QString::fromLatin1(kAkunBesar));
        benchmark::DoNotOptimize(lap.jumlah_halaman());
    }
}
BENCHMARK(CardReport5000Lines)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// ---- the floor: the same reads through the bare engine

void FloorOpenSaverPicker(benchmark::State& state) {
    bare::Database db(g_path);
    for (auto _ : state)
        benchmark::DoNotOptimize(bare::hitung_dan_blok(
            db.handle(), "SELECT COUNT(*) FROM pemasok WHERE status2 IN ('a', 'pa')",
            "SELECT jenis, kode, nama, tabungan FROM pemasok WHERE status2 IN ('a', 'pa') ORDER BY kode LIMIT ?", {}));
}
BENCHMARK(FloorOpenSaverPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorSearchSaverPicker(benchmark::State& state) {
    bare::cari_pemilih_bare(
        state, g_path, teks_cari,
        "SELECT COUNT(*) FROM pemasok WHERE status2 IN ('a', 'pa') AND (lower(kode) LIKE ?1 OR lower(nama) "
        "LIKE ?1)",
        "SELECT jenis, kode, nama FROM pemasok WHERE status2 IN ('a', 'pa') AND (lower(kode) LIKE ?1 OR "
        "lower(nama) LIKE ?1) ORDER BY kode LIMIT ?2");
}
BENCHMARK(FloorSearchSaverPicker)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The card's floor: the cooperative's and the saver's names for the page
// header, the account's lines, and every page laid out by hand from the
// card's own design, each cell's text made as the card shows it (the date
// day first, the amounts through their format).
void FloorCardReport5000Lines(benchmark::State& state) {
    bare::Database db(g_path);
    const ledger::report::Layout layout = ledger::report::laporan_terdaftar(QStringLiteral("KSimpanan")).layout();
    // Per detail control: the column of the read it shows (-1: a label) and its format.
    const QStringList kolom = {"nama_pemasok", "tanggal", "nomor", "keterangan", "debet", "kredit", "sisa"};
    std::vector<std::pair<int, QString>> detail;
    for (const auto& k : bare::SusunHalaman(layout).isi(2))
        detail.emplace_back(k.jenis == ledger::report::Jenis::Field ? int(kolom.indexOf(k.teks)) : -1, k.format);
    size_t halaman = 0;
    for (auto _ : state) {
        bare::Statement kop(db.handle(), "SELECT nama FROM perusahaan ORDER BY id LIMIT 1");
        bare::Statement nama(db.handle(), "SELECT nama FROM pemasok WHERE kode = ?");
        const QString koperasi = kop.row() ? kop.qstring(0) : QString();
        nama.text(1, kAkunBesar);
        const QString penabung = nama.row() ? nama.qstring(0) : QString();
        benchmark::DoNotOptimize(koperasi.size() + penabung.size());
        bare::Statement q(db.handle(),
                          "SELECT nama_pemasok, tanggal, nomor, keterangan, debet, kredit, sisa FROM hutang "
                          "WHERE kode_pemasok = ? ORDER BY id, tanggal");
        q.text(1, kAkunBesar);
        bare::SusunHalaman susun(layout);
        while (q.row())
            susun.baris([&](size_t i) {
                const auto& [c, format] = detail[i];
                if (c == 1) return QString::fromStdString(bare::tanggal_tampil(q.view(c)));
                if (!format.isEmpty()) return core::format_angka(q.number(c), format);
                return q.qstring(c);
            });
        susun.selesai([](size_t) { return QString(); });
        halaman = susun.halaman.size();
    }
    state.counters["pages"] = double(halaman);
}
BENCHMARK(FloorCardReport5000Lines)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("pemilih.db")); },
                                        {{"OpenSaverPicker", "FloorOpenSaverPicker"},
                                         {"SearchSaverPicker", "FloorSearchSaverPicker"},
                                         {"CardReport5000Lines", "FloorCardReport5000Lines"}});
}
