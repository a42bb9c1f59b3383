// The register lists of the report browser on 100,000 savings accounts and
// 100,000 loans: the voluntary savers (c1), the borrowers (d1) and the
// outstanding principal per collectibility class (d12), each as the browser
// builds it (the query, every page laid out), beside the same read through
// the bare C API with each cell's text made and put where the page shows it.
#include "floor.h"
#include "halaman_floor.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/daftar_register.h"

#include <map>

namespace {

constexpr int kJumlah = 100000;
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement tab(db.handle(), "INSERT INTO pemasok (kode, nama, alamat, kota, produk, jenis, status2, tabungan) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        bare::Statement loan(db.handle(), "INSERT INTO pelanggan (kode, nama, alamat, kota, keterangan, status2, status3, "
                                          "pinjaman, totalbunga) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const char* const jenis[] = {"t", "t", "w", "d"};
        const char* const kelas[] = {"", "01.Lancar", "02.Kurang Lancar", "03.Diragukan", "04.Macet"};
        char kode[16], nama[32], alamat[48], kota[16];
        for (int i = 0; i < kJumlah; ++i) {
            // Codes out of insertion order, so the sort by code does real work.
            std::snprintf(kode, sizeof kode, "S%06d", (i * 7919) % kJumlah);
            std::snprintf(nama, sizeof nama, "Anggota %d", i);
            std::snprintf(alamat, sizeof alamat, "Jl. Melati %d, Kelurahan %d", i % 500, i % 40);
            std::snprintf(kota, sizeof kota, "A%05d", i % 40000);
            tab.text(1, kode).text(2, nama).text(3, alamat).text(4, kota).text(5, "SIMPEDA").text(6, jenis[i % 4]);
            tab.text(7, i % 3 ? "a" : "pa").real(8, 100000 + i % 977).run();
            kode[0] = 'P';
            loan.text(1, kode).text(2, nama).text(3, alamat).text(4, kota).text(5, i % 2 ? "f" : "rc");
            loan.text(6, i % 10 ? "a" : "t").text(7, kelas[i % 5]).real(8, 2500000.5 + i % 777).real(9, i % 5 * 1000.0).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

void jalankan(benchmark::State& state, reports::Prosedur p) {
    bare::ulangi(state, [&] {
        reports::Konteks k{core::db(), [](int, int) {}, [](const QString&) {}, {}};
        std::optional<ledger::report::Laporan> lap = p(k);
        benchmark::DoNotOptimize(lap->jumlah_halaman());
        if (lap->data().baris() == 0) state.SkipWithError("no rows");
    });
}

void c1(benchmark::State& s) { jalankan(s, reports::tampil_daftar_penabung); }
void d1(benchmark::State& s) { jalankan(s, reports::tampil_daftar_peminjam); }
void d12(benchmark::State& s) { jalankan(s, reports::tampil_kolektibilitas); }
BENCHMARK(c1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(d1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(d12)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every row of a list read, its cells' texts made and put at their places on
// the pages, the layout's design taken from the program's own (`laporan`);
// `kolom` the columns of `sql` in order. The cooperative's name is read for
// the page header, as the report reads it.
void daftar_floor(benchmark::State& state, const char* laporan, const char* sql, const char* param,
                  const std::vector<const char*>& kolom) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), sql);
    bare::Statement perusahaan(db.handle(), "SELECT kode, nama, alamat, telepon, fax, email FROM perusahaan "
                                            "ORDER BY id LIMIT 1");
    const ledger::report::Layout layout = ledger::report::laporan_terdaftar(QString::fromLatin1(laporan)).layout();
    // Per detail control: the column it shows and its format.
    std::vector<std::pair<int, QString>> sel;
    const bare::SusunHalaman desain(layout);
    for (const auto& k : desain.isi(2)) {
        int c = -1;
        for (size_t i = 0; i < kolom.size(); ++i)
            if (k.teks.compare(QLatin1String(kolom[i]), Qt::CaseInsensitive) == 0) c = int(i);
        sel.emplace_back(c, k.format);
    }
    bare::ulangi(state, [&] {
        ledger::report::Layout l = layout;
        perusahaan.row();
        l.set_teks(QStringLiteral("Label2"), QString::fromStdString(perusahaan.string(1)));
        perusahaan.reset();
        bare::SusunHalaman h(l);
        if (param) q.text(1, param);
        while (q.row())
            h.baris([&](size_t i) {
                const auto& [c, format] = sel[i];
                if (c < 0) return QString();
                return format.isEmpty() ? QString::fromStdString(q.string(c)) : core::format_angka(q.number(c), format);
            });
        q.reset();
        h.selesai([](size_t) { return QString(); });
        if (h.halaman.size() < 2) state.SkipWithError("no rows");
        benchmark::DoNotOptimize(h.halaman.data());
    });
}

void c1Floor(benchmark::State& s) {
    daftar_floor(s, "rpemasok", "SELECT kode, nama, alamat, kota, produk FROM pemasok WHERE jenis = ? ORDER BY kode",
                 "t", {"kode", "nama", "alamat", "kota", "produk"});
}
void d1Floor(benchmark::State& s) {
    daftar_floor(s, "rpelanggan", "SELECT kode, nama, alamat, kota, keterangan, pinjaman FROM pelanggan ORDER BY kode",
                 nullptr, {"kode", "nama", "alamat", "kota", "keterangan", "pinjaman"});
}
// The classes' sums and the total, each class's text made once.
void d12Floor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT COALESCE(status3, '') AS status3, kode, pinjaman - totalbunga AS pokok "
                                   "FROM pelanggan WHERE status2 = ? ORDER BY COALESCE(status3, ''), kode");
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);
    bare::ulangi(state, [&] {
        q.text(1, "a");
        std::map<std::string, double> kelas;
        double total = 0;
        while (q.row()) {
            const double pokok = q.number(2);
            kelas[q.string(0)] += pokok;
            total += pokok;
        }
        q.reset();
        std::vector<QString> teks;
        for (const auto& [k, v] : kelas) {
            teks.push_back(QString::fromStdString(k));
            teks.push_back(core::format_angka(v, uang));
        }
        teks.push_back(core::format_angka(total, uang));
        benchmark::DoNotOptimize(teks.data());
    });
}
BENCHMARK(c1Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(d1Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(d12Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("daftar_register.db")); },
                          {{"c1", "c1Floor"}, {"d1", "d1Floor"}, {"d12", "d12Floor"}});
}
