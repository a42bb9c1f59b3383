// The report engine: lay out and record a grouped list of many rows (page
// header, a group every 50 rows with sums, five fields a row, report totals).
// Layout time must grow linearly with the rows.
#include "ledger/report/common.h"
#include "ledger/report/report.h"

#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

using namespace ledger::report;

namespace {

// Times the layout and recording of a synthetic savings list at four sizes, from 5000 to 40000
// rows. The layout and the rows meet through column names such as kredit, so a name changed in one
// must be changed in the other. The benchmark builds both once, then changes a label in each
// iteration so that the recording has a new layout to do.
Layout daftar() {
    Layout l(QStringLiteral("Daftar Simpanan"));
    const int h = tambah_kepala_umum(l, QStringLiteral("Daftar Simpanan"));
    Bagian& ph = l.kepala_halaman();
    const struct {
        const char* name;
        int x;
        const char* text;
    } heads[] = {{"Label11", 72, "No. Rekening"}, {"Label12", 1500, "Nama"}, {"Label13", 5000, "Setoran"},
                 {"Label14", 6600, "Penarikan"}, {"Label15", 8200, "Saldo"}};
    // These x offsets repeat those of the detail fields below; a heading stays over its column
    // only while both change together.
    for (const auto& c : heads) ph.label(c.name, {c.x, h, 1500, 225}, c.text);
    ph.garis("Line1", {0, h + 260, l.lebar_isi(), 0});
    const int g = l.grup({"produk"});
    l.kepala_grup(g).field("txtproduk", "produk", {0, 30, 4000, 225}).bold();
    Bagian& d = l.detail();
    d.field("Text1", "kode", {72, 0, 1400, 225});
    d.field("Text2", "nama", {1500, 0, 3400, 225});
    d.field("Text3", "kredit", {5000, 0, 1500, 225}, kFormatUang, Rata::Kanan);
    d.field("Text4", "debet", {6600, 0, 1500, 225}, kFormatUang, Rata::Kanan);
    d.field("Text5", "saldo", {8200, 0, 1600, 225}, kFormatKurung, Rata::Kanan);
    Bagian& gf = l.kaki_grup(g);
    gf.jumlah("Function3", "kredit", {5000, 30, 1500, 225});
    gf.jumlah("Function4", "debet", {6600, 30, 1500, 225});
    gf.jumlah("Function5", "saldo", {8200, 30, 1600, 225}, kFormatKurung);
    Bagian& rf = l.kaki_laporan();
    rf.jumlah("Function1", "kredit", {5000, 30, 1500, 225});
    rf.jumlah("Function2", "debet", {6600, 30, 1500, 225});
    tambah_tanda_tangan(rf, 400, l.lebar_isi());
    l.kaki_halaman().label("lblCetak", {0, 0, 3000, 225}, QStringLiteral("Dicetak %d"));
    return l;
}

Data baris(int n) {
    Data d({"produk", "kode", "nama", "kredit", "debet", "saldo"});
    // Integer division keeps a group's rows adjacent: rows 0 to 49 get PRODUK 0000 and row 50
    // starts PRODUK 0001. The balance factor runs from -3 to 3, so row 0 holds -37037.01 and
    // negative amounts are laid out too.
    for (int i = 0; i < n; ++i)
        d.tambah({QStringLiteral("PRODUK %1").arg(i / 50, 4, 10, QLatin1Char('0')),
                  QStringLiteral("01.%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Anggota nomor %1").arg(i),
                  1000.0 * (i % 97) + 0.5, 250.25 * (i % 13), 12345.67 * ((i % 7) - 3)});
    return d;
}

void LayOutAndRecord(benchmark::State& state) {
    Laporan lap(daftar(), baris(int(state.range(0))));
    qint64 pages = 0;
    for (auto _ : state) {
        lap.layout().set_teks("Label2", QStringLiteral("KSP Sejahtera Bersama"));  // lays out afresh
        const Rekaman r = lap.rekam();
        // Summed over all iterations: the first counter divides it back to the pages of one
        // report, the second divides it by the time.
        pages += qint64(r.halaman.size());
        benchmark::DoNotOptimize(r.halaman.data());
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    // The row count is the N against which Complexity() fits the timings.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LayOutAndRecord)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Set before the benchmarks run, because a default-constructed QLocale takes the default in
    // force at that moment.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
