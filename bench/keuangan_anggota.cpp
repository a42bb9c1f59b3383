// The member bill and position lists over 100,000 members (nine in ten
// active, two sectors of 50 sub-sectors): the all-members bill with rounding
// (e2), the loan position (e15) and one sector's sub-sector totals (e23),
// each written to the user's scratch rows and read back in one transaction,
// beside the same reads and writes through the bare C API. "...Halaman"
// adds the layout of every page, which the preview needs for its page count.
#include "floor.h"

#include <array>
#include "core/helpers.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/laporan7.h"

#include <cmath>

namespace {

constexpr int kAnggota = 100000;
QString g_path;

void siapkan(const QDir& dir) {
    g_path = dir.filePath("keuangan_anggota.db");
    bare::database_baru(g_path, false).reset();
    {
        bare::Database db(g_path);
        bare::Statement tambah(db.handle(),
                               "INSERT INTO anggota (NoAng, nama, sektor, link, alamat, status2, setwajib, angspinj, "
                               "angsbrg, kewajiban, potlain, potlain2, potlain3, simpLain, pinjaman, PinjBarang) "
                               "VALUES (?, ?, ?, ?, 'Jl. Mawar', ?, 50000, ?, ?, ?, 20000, 0, 0, 10000, ?, 0)");
        db.exec("BEGIN");
        char no[16], nama[32], sektor[16], link[16];
        for (int i = 0; i < kAnggota; ++i) {
            std::snprintf(no, sizeof no, "A-%06d", i);
            std::snprintf(nama, sizeof nama, "Anggota %d", i);
            std::snprintf(sektor, sizeof sektor, "SEKTOR %d", i % 2);
            std::snprintf(link, sizeof link, "SUB %02d", i % 50);
            const double angs = 118050 + 10 * (i % 100);
            tambah.text(1, no).text(2, nama).text(3, sektor).text(4, link).text(5, i % 10 ? "a" : "ta");
            tambah.real(6, angs).real(7, 25025).real(8, 50000 + angs + 25025 + 30000).real(9, 5000000).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(g_path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

const ledger::report::Parameter kGenap = {{reports::kQuestion, QStringLiteral("genap")},
                                          {reports::kPilihan, QStringLiteral("SEKTOR 1")}};

void bangun(benchmark::State& state, const char* nama, int baris, bool halaman) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        auto lap = ledger::report::buat_laporan(nama, core::db(), kGenap);
        tx.commit();
        if (halaman) benchmark::DoNotOptimize(lap.jumlah_halaman());
        if (lap.data().baris() != baris) state.SkipWithError("wrong number of rows");
    }
}

constexpr int kAktif = kAnggota - kAnggota / 10;

void TagihanAng(benchmark::State& s) { bangun(s, "TagihanAng", kAktif, false); }
void TagihanAngHalaman(benchmark::State& s) { bangun(s, "TagihanAng", kAktif, true); }
void LapKeuAng1(benchmark::State& s) { bangun(s, "LapKeuAng1", kAktif, false); }
void LapKeuAng1Halaman(benchmark::State& s) { bangun(s, "LapKeuAng1", kAktif, true); }
void TagihanAngSubSekTotal(benchmark::State& s) { bangun(s, "TagihanAngSubSekTotal", 25, false); }
void TagihanAngSubSekTotalHalaman(benchmark::State& s) { bangun(s, "TagihanAngSubSekTotal", 25, true); }
BENCHMARK(TagihanAng)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TagihanAngHalaman)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LapKeuAng1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LapKeuAng1Halaman)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TagihanAngSubSekTotal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TagihanAngSubSekTotalHalaman)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: delete the user's rows, read the members, write one row each
// (the three amounts raised where the list raises them), read them back.
struct Floor {
    bare::Database db{g_path};
    bare::Statement hapus{db.handle(), "DELETE FROM temp_report WHERE user_id = '01'"};
    bare::Statement tulis{db.handle(), "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, n1, n2, n3, n4, n5, c1, "
                                       "c2, c3, c4, c5) VALUES ('01', ?, ?, ?, '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    bare::Statement baca{db.handle(), "SELECT T1, T2, T3, T4, T5, n1, n2, n3, n4, n5, c1, c2, c3, c4, c5 "
                                      "FROM temp_report WHERE user_id = '01' ORDER BY id"};

    int jalan(bare::Statement& q, unsigned bulat) {
        db.exec("BEGIN IMMEDIATE");
        hapus.run();
        int no = 0;
        while (q.row()) {
            const std::string t1 = q.string(0), t2 = q.string(1), t3 = q.string(2);
            tulis.text(1, t1.c_str()).text(2, t2.c_str()).text(3, t3.c_str()).real(4, ++no);
            for (int a = 0; a < 9; ++a) {
                double v = a < kolom - 3 ? q.number(3 + a) : 0.0;
                if (bulat >> a & 1u) v = core::bulatkan_ratusan(v);
                tulis.real(5 + a, v);
            }
            tulis.run();
        }
        q.reset();
        // Every cell the layout gets: five texts, ten amounts.
        std::vector<std::pair<std::array<std::string, 5>, std::array<double, 10>>> rows;
        while (baca.row()) {
            auto& r = rows.emplace_back();
            for (int c = 0; c < 5; ++c) r.first[size_t(c)] = baca.string(c);
            for (int c = 0; c < 10; ++c) r.second[size_t(c)] = baca.number(5 + c);
        }
        baca.reset();
        db.exec("COMMIT");
        return int(rows.size());
    }
    int kolom = 0;
};

void floor(benchmark::State& state, const char* sql, int kolom, unsigned bulat, int baris, bool sektor) {
    Floor f;
    f.kolom = kolom;
    bare::Statement q(f.db.handle(), sql);
    for (auto _ : state) {
        if (sektor) q.text(1, "SEKTOR 1");
        if (f.jalan(q, bulat) != baris) state.SkipWithError("wrong number of rows");
    }
}

void TagihanAngFloor(benchmark::State& s) {
    floor(s,
          "SELECT NoAng, nama, sektor, setwajib, angspinj, angsbrg, kewajiban, COALESCE(potlain, 0) + "
          "COALESCE(potlain2, 0) + COALESCE(potlain3, 0) + COALESCE(simpLain, 0) FROM anggota WHERE status2 = 'a' "
          "ORDER BY NoAng",
          8, 0b1110, kAktif, false);
}
void LapKeuAng1Floor(benchmark::State& s) {
    floor(s,
          "SELECT NoAng, nama, sektor, pinjaman, PinjBarang, angspinj, angsbrg, setwajib, potlain, "
          "COALESCE(setwajib, 0) + COALESCE(angspinj, 0) + COALESCE(angsbrg, 0) + COALESCE(potlain, 0) "
          "FROM anggota WHERE status2 = 'a' ORDER BY NoAng",
          10, 0, kAktif, false);
}
void TagihanAngSubSekTotalFloor(benchmark::State& s) {
    floor(s,
          "SELECT link, '', '', SUM(setwajib), SUM(angspinj), SUM(angsbrg), SUM(kewajiban), "
          "COALESCE(SUM(potlain), 0) + COALESCE(SUM(potlain2), 0) + COALESCE(SUM(potlain3), 0) "
          "+ COALESCE(SUM(simpLain), 0) FROM anggota WHERE sektor = ? GROUP BY link ORDER BY link",
          8, 0b1110, 25, true);
}
BENCHMARK(TagihanAngFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LapKeuAng1Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TagihanAngSubSekTotalFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, siapkan,
                          {{"TagihanAng", "TagihanAngFloor"},
                           {"LapKeuAng1", "LapKeuAng1Floor"},
                           {"TagihanAngSubSekTotal", "TagihanAngSubSekTotalFloor"}});
}
