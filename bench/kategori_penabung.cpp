// The saver list's category filter, balance print and sheets on 150,000
// accounts (120,000 active or passive, 30,000 inactive) with 2,000,000 card
// lines: a filter with all six criteria (count, total and the first block),
// the balances as of a day filled into `temp_report` and laid out as
// `rPemasok4`, and the sheet with the day's and with the current balances
// written as a workbook. Each stands beside its floor: the same reads and
// writes through the bare C API with prepared statements.
#include "floor.h"
#include "halaman_floor.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/excel.h"
#include "savings/daftar_penabung.h"
#include "savings/kategori_penabung.h"
#include "savings/laporan_penabung.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int kAkun = 150000;
constexpr int kBaris = 2000000;
// The floors write this day into their SQL as a date before 2024-07-01, which keeps the whole of
// 30 June. Changing the day means changing those texts as well.
const QDate kHari(2024, 6, 30);
QString g_path;

// Six digits with leading zeros, so that sorting the codes as text gives the same order as sorting
// the numbers.
std::string kode_akun(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "S-%06d", i);
    return b;
}

void siapkan(const QString& path) {
    g_path = path;
    // The program's connection stays open for the benchmarks, while the bulk rows go in through a
    // second, bare connection on the same file.
    core::set_db(bare::database_baru(path, false));
    // Committed before the bare connection begins its long transaction, because SQLite allows one
    // writer at a time.
    core::db().execute("INSERT INTO produk (kode, nama, jenis, bunga) VALUES ('W', 'WAJIB', 'w', 25000)");
    bare::Database db(path);
    db.exec("BEGIN");
    bare::Statement akun(db.handle(),
                         "INSERT INTO pemasok (kode, nama, fax, kontak, kodepos, deskripsi, alamat, jenis, produk, "
                         "Status, status2, status3, nilaiproduk, status6, tabungan, batas_kredit, payroll) VALUES "
                         "(?, ?, ?, ?, ?, ?, 'Jl. Mawar', ?, ?, 'p', ?, 'y', 50000, ?, ?, 100000, '2023-02-09')");
    for (int i = 0; i < kAkun; ++i) {
        // The groups nest: 40 officers, 20 sectors and 5 sub-sectors all come from i, so an
        // account of AO 3 is also in SEKTOR 3 and SUB 3. This is what lets the six criteria find
        // rows together.
        const std::string kode = kode_akun(i), nama = "Penabung " + std::to_string(i),
                          fax = "A-" + std::to_string(i / 2), ao = "AO " + std::to_string(i % 40),
                          sektor = "SEKTOR " + std::to_string(i % 20), sub = "SUB " + std::to_string(i % 5);
        // The test for 5 comes first, so account 35 is 'w' although it also divides by 7.
        const char* jenis = i % 5 == 0 ? "w" : i % 7 == 0 ? "d" : "t";
        akun.text(1, kode.c_str()).text(2, nama.c_str()).text(3, fax.c_str()).text(4, ao.c_str());
        akun.text(5, sektor.c_str()).text(6, sub.c_str()).text(7, jenis).text(8, jenis[0] == 'w' ? "WAJIB" : "SIBUHAR");
        // One account in five is 'ta', which makes the 30,000 inactive ones. Of the others, those
        // divisible by 9 are 'pa' and the rest 'a'.
        akun.text(9, i % 5 == 1 ? "ta" : i % 9 == 0 ? "pa" : "a").text(10, i % 2 ? "y" : "n");
        akun.real(11, 1250000.50 + i).run();
    }
    bare::Statement baris(db.handle(),
                          "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, debet, kredit, sisa) "
                          "VALUES (?, ?, ?, 'Penabung', ?, ?, 0)");
    // Lines spread over two years, one in ten a withdrawal.
    for (int n = 0; n < kBaris; ++n) {
        // 7919 shares no factor with 150,000, so the steps visit every account before repeating,
        // and each gets 13 or 14 lines. The LL is needed because the product reaches about 15.8
        // billion, beyond a 32-bit int.
        const std::string kode = kode_akun(int((n * 7919LL) % kAkun)), nomor = "PN" + std::to_string(n);
        // Dates run from 2023-07-01 to 2025-06-29. Offsets 0 to 365 fall on or before the report
        // day and the later ones after it, so the date condition really leaves lines out.
        const QByteArray tanggal = QDate(2023, 7, 1).addDays(n % 730).toString(Qt::ISODate).toLatin1();
        const bool tarik = n % 10 == 0;
        baris.text(1, nomor.c_str()).text(2, tanggal.constData()).text(3, kode.c_str());
        baris.real(4, tarik ? 20000 : 0).real(5, tarik ? 0 : 150000.25).run();
    }
    db.exec("COMMIT");
    // Gives SQLite's planner statistics on the filled tables, so it chooses its plans for the real
    // sizes.
    db.exec("ANALYZE");
    // The floor's scratch rows use this same user, written out as '01' in its SQL.
    core::sesi().user_id = QStringLiteral("01");
}

// The criteria match accounts with i % 40 = 3 that are of type 't' and status 'a', which leaves
// out multiples of 7 and 9. That is 2,858 accounts, the first being S-000003, so the block of 256
// is full.
savings::KategoriPenabung enam() {
    savings::KategoriPenabung k;
    k.semua = false;
    k.jenis = QStringLiteral("SIMP. SUKARELA");
    k.produk = QStringLiteral("SIBUHAR");
    k.sektor = QStringLiteral("SEKTOR 3");
    k.sub_sektor = QStringLiteral("SUB 3");
    k.jawab = QStringLiteral("AO 3");
    k.tagihan = QStringLiteral("SEMUA");
    return k;
}

// The benchmarks pass 'Y' for balances on a day and 'N' for current ones. The floors mirror this:
// the first reads accounts of every status, the second only 'a' and 'pa'.
db::Seleksi semua(char scope) {
    savings::KategoriPenabung k;
    k.per_tanggal = scope;
    return *savings::buka_kategori(k);
}

// What "Tampilkan" runs: the rule, the count and total, the first block.
void FilterSixCriteria(benchmark::State& state) {
    for (auto _ : state) {
        const auto s = savings::buka_kategori(enam());
        const auto r = savings::ringkasan_penabung(core::db(), *s);
        if (r.jumlah == 0) state.SkipWithError("the filter finds nothing");
        benchmark::DoNotOptimize(savings::daftar_penabung(core::db(), *s, 0, 256));
    }
}
BENCHMARK(FilterSixCriteria)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FilterSixCriteriaFloor(benchmark::State& state) {
    bare::Database db(g_path);
    // Shared by both statements, so the total and the listed block describe the same accounts.
    const char* kondisi = " FROM pemasok WHERE status2 = ? AND jenis = ? AND kodepos = ? AND deskripsi = ? AND "
                          "produk = ? AND kontak = ? AND (status6 = ? OR status6 = ?)";
    // Each balance is rounded to whole hundredths before it is added, so the sum does not drift
    // with the number of rows.
    bare::Statement hitung(db.handle(), (std::string("SELECT COUNT(*), SUM(ROUND(COALESCE(tabungan, 0) * 100))") +
                                         kondisi).c_str());
    bare::Statement blok(db.handle(), (std::string("SELECT kode, nama, tgl_registrasi, tabungan, jenis, produk, "
                                                   "status2") + kondisi + " ORDER BY kode LIMIT 256").c_str());
    // The order must follow the question marks in kondisi. The last two values fill the OR on
    // status6, so accounts with either mark pass, as SEMUA asks in the program's filter.
    const char* nilai[] = {"a", "t", "SEKTOR 3", "SUB 3", "SIBUHAR", "AO 3", "y", "n"};
    for (auto _ : state) {
        for (bare::Statement* s : {&hitung, &blok}) {
            for (int i = 0; i < 8; ++i) s->text(i + 1, nilai[i]);
            std::vector<std::string> rows;
            while (s->row()) rows.push_back(s->string(0));
            s->reset();
        }
    }
}
BENCHMARK(FilterSixCriteriaFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

// The left join keeps accounts with no lines up to the day; their sum is NULL. The order by code
// decides the row numbers of the print.
const char* const kSaldoBare =
    "SELECT p.kode, p.nama, g.saldo FROM pemasok p LEFT JOIN (SELECT kode_pemasok, SUM(kredit) - SUM(debet) AS saldo "
    "FROM hutang WHERE tanggal < ? GROUP BY kode_pemasok) g ON g.kode_pemasok = p.kode ORDER BY p.kode";

// The per-date print: every account of every status, its balance on the day,
// its scratch row, the rows read back and laid out on pages.
void PrintPerDate(benchmark::State& state) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        // The balances are filled first, as the argument of the report call, and both steps run in
        // the transaction opened above.
        auto lap = savings::laporan_rPemasok4(core::db(), savings::isi_saldo_per_tanggal(core::db(), semua('Y'), kHari),
                                              QStringLiteral("Semua"), QStringLiteral("30/06/2024"));
        if (lap.jumlah_halaman() < 2) state.SkipWithError("nothing printed");
        state.counters["pages"] = lap.jumlah_halaman();
        tx.commit();
    }
}
BENCHMARK(PrintPerDate)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor makes the same rows, reads them back and lays them out on the
// report's pages, its texts made as the report makes them.
void PrintPerDateFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement saldo(db.handle(), kSaldoBare);
    // Runs at the start of each pass; otherwise the rows of the pass before would be read back and
    // printed again.
    bare::Statement hapus(db.handle(), "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tambah(db.handle(), "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, n1, n2, n3, n4, n5, c1, "
                                        "c2, c3, c4, c5) VALUES ('01', ?, ?, '', '', '', ?, ?, 0, 0, 0, 0, 0, 0, 0, 0)");
    bare::Statement baca(db.handle(), "SELECT T1, T2, T3, T4, T5, n1, n2, n3, n4, n5, c1, c2, c3, c4, c5 FROM "
                                      "temp_report WHERE user_id = '01' ORDER BY id");
    bare::Statement perusahaan(db.handle(), "SELECT nama FROM perusahaan ORDER BY id LIMIT 1");
    const ledger::report::Layout layout = savings::layout_rPemasok4();
    // Per detail control: what it shows of a row read back (T1, T2, n1, n2).
    std::vector<std::pair<int, QString>> sel;
    const bare::SusunHalaman desain(layout);
    const char* const kolom[] = {"t1", "t2", "n1", "n2"};
    // Matches each detail control to a column by name, ignoring case. A control that names none of
    // the four keeps -1 and prints as empty text.
    for (const auto& k : desain.isi(2)) {
        int c = -1;
        for (int i = 0; i < 4; ++i)
            if (k.teks.compare(QLatin1String(kolom[i]), Qt::CaseInsensitive) == 0) c = i;
        sel.emplace_back(c, k.format);
    }
    struct Baris {
        QString t1, t2;
        double n1, n2;
    };
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        hapus.run();
        // The day after kHari, because the query compares with less than.
        saldo.text(1, "2024-07-01");
        int posisi = 0;
        while (saldo.row()) {
            // Counted before accounts with a zero balance are skipped, so the printed numbers can
            // have gaps: if the third account is empty, the rows read 1, 2, 4.
            ++posisi;
            // Rounding to hundredths first means that a sum off zero only by floating-point noise
            // still counts as zero.
            const long long sen = std::llround(saldo.number(2) * 100);
            if (sen == 0) continue;
            const std::string kode = saldo.string(0), nama = saldo.string(1);
            tambah.text(1, kode.c_str()).text(2, nama.c_str()).real(3, posisi).real(4, double(sen) / 100).run();
        }
        saldo.reset();
        std::vector<Baris> rows;
        while (baca.row())
            rows.push_back({QString::fromUtf8(baca.string(0)), QString::fromUtf8(baca.string(1)), baca.number(5),
                            baca.number(6)});
        baca.reset();
        // The rows are in memory by now, so the write lock is not held while the pages are laid
        // out.
        db.exec("COMMIT");

        // A fresh copy for each pass, since the label texts below are written into it.
        ledger::report::Layout l = layout;
        if (perusahaan.row()) l.set_teks(QStringLiteral("Label2"), QString::fromStdString(perusahaan.string(0)));
        perusahaan.reset();
        l.set_teks(QStringLiteral("Label12"), QStringLiteral("Semua"));
        l.set_teks(QStringLiteral("Label17"), QStringLiteral("30/06/2024"));
        bare::SusunHalaman h(l);
        double total = 0;
        for (const Baris& b : rows) {
            total += b.n2;
            // The index counts the detail controls of the layout. It fits sel because sel was
            // built from the same layout in the same order.
            h.baris([&](size_t i) {
                const auto& [c, format] = sel[i];
                switch (c) {
                case 0: return b.t1;
                case 1: return b.t2;
                case 2: return format.isEmpty() ? QString::number(b.n1) : core::format_angka(b.n1, format);
                case 3: return format.isEmpty() ? QString::number(b.n2) : core::format_angka(b.n2, format);
                }
                return QString();
            });
        }
        // Only controls of the sum kind show the grand total; the others get empty text here.
        h.selesai([&](size_t i) {
            const auto& k = desain.isi(4)[i];
            return k.jenis == ledger::report::Jenis::Jumlah ? core::format_angka(total, k.format) : QString();
        });
        if (h.halaman.size() < 2) state.SkipWithError("nothing printed");
        state.counters["pages"] = double(h.halaman.size());
    }
}
BENCHMARK(PrintPerDateFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

void ExportPerDate(benchmark::State& state) {
    // The directory and the workbook in it are removed when the benchmark ends. Each pass writes
    // over the same file name.
    QTemporaryDir dir;
    for (auto _ : state) {
        const auto l = savings::lembar_penabung(core::db(), semua('Y'), kHari, QStringLiteral("30/06/2024"));
        if (l.baris.empty()) state.SkipWithError("no account");
        ledger::report::tulis_workbook(dir.filePath("hari.xlsx"), l);
    }
}
BENCHMARK(ExportPerDate)->Unit(benchmark::kMillisecond)->Iterations(3);

void ExportCurrent(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        // With no day given, the sheet carries the current balances, the case in which the floor
        // reads tabungan instead of summing the card lines.
        const auto l = savings::lembar_penabung(core::db(), semua('N'), std::nullopt, {});
        if (l.baris.empty()) state.SkipWithError("no account");
        ledger::report::tulis_workbook(dir.filePath("kini.xlsx"), l);
    }
}
BENCHMARK(ExportCurrent)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floors read the same rows bare and hand the same sheet to the writer.
void ekspor_bare(benchmark::State& state, bool per_hari) {
    QTemporaryDir dir;
    bare::Database db(g_path);
    // Sixteen columns, 0 to 15, with the balance added as column 16 by both queries below. Adding
    // or moving a column shifts the indexes used in the loop.
    const std::string kolom = "p.kode, p.fax, p.nama, p.alamat, p.produk, p.kodepos, p.deskripsi, p.kontak, p.jenis, "
                              "p.batas_kredit, p.tabungan, p.status3, p.nilaiproduk, p.status6, p.payroll, (SELECT "
                              "MAX(bunga) FROM produk WHERE nama = p.produk)";
    const std::string sql =
        per_hari ? "SELECT " + kolom + ", g.saldo FROM pemasok p LEFT JOIN (SELECT kode_pemasok, SUM(kredit) - "
                                       "SUM(debet) AS saldo FROM hutang WHERE tanggal < '2024-07-01' GROUP BY "
                                       "kode_pemasok) g ON g.kode_pemasok = p.kode ORDER BY p.kode"
                 : "SELECT " + kolom + ", p.tabungan FROM pemasok p WHERE (status2 = 'a' OR status2 = 'pa') "
                                       "ORDER BY p.kode";
    bare::Statement q(db.handle(), sql.c_str());
    // A condition that matches no account gives a sheet without rows, made once before timing, so
    // that the floor can take over its column headings.
    const auto kosong =
        savings::lembar_penabung(core::db(), savings::seleksi_penabung().dan("1 = 0"), std::nullopt, {});
    for (auto _ : state) {
        ledger::report::LembarExcel l;
        l.kolom = kosong.kolom;
        l.total = true;
        while (q.row()) {
            const double saldo = q.number(16);
            // Applies to the day's balances only; the sheet of current balances keeps accounts at
            // zero.
            if (per_hari && std::llround(saldo * 100) == 0) continue;
            QVariantList b;
            for (int c = 0; c < 8; ++c) b << QString::fromStdString(q.string(c));
            const bool w = q.string(8) == "w";
            // For type 'w' the balance is split into batas_kredit and the remainder, and the next
            // cell comes from the product's bunga. Account 0 gives 100000, 1150000.50, 1250000.50
            // and 25000. Other types put 0 in both parts and use nilaiproduk, so account 2 gives
            // 0, 0, 1250002.50 and 50000.
            b << (w ? q.number(9) : 0.0) << (w ? saldo - q.number(9) : 0.0) << saldo
              << (w ? q.number(15) : q.number(12)) << QString::fromStdString(q.string(13))
              << QString::fromStdString(q.string(14));
            l.baris.push_back(std::move(b));
        }
        // The query has no parameters, so a reset is enough to run it again in the next pass.
        q.reset();
        ledger::report::tulis_workbook(dir.filePath("floor.xlsx"), l);
    }
}

void ExportPerDateFloor(benchmark::State& state) { ekspor_bare(state, true); }
BENCHMARK(ExportPerDateFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
void ExportCurrentFloor(benchmark::State& state) { ekspor_bare(state, false); }
BENCHMARK(ExportCurrentFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The setup must finish before any benchmark runs, because the benchmarks use both the path
    // and the shared connection that it sets.
    return bare::jalankan<QApplication>(
        argc, argv, [](const QDir& dir) { siapkan(dir.filePath("kategori_penabung.db")); },
                          {{"FilterSixCriteria", "FilterSixCriteriaFloor"},
                           {"PrintPerDate", "PrintPerDateFloor"},
                           {"ExportPerDate", "ExportPerDateFloor"},
                           {"ExportCurrent", "ExportCurrentFloor"}});
}
