// The member bill and position lists over 100,000 members (nine in ten
// active, two sectors of 50 sub-sectors): the all-members bill with rounding
// (e2), the loan position (e15) and one sector's sub-sector totals (e23),
// each written to the user's scratch rows and read back in one transaction,
// beside the same reads and writes through the bare C API. "...Halaman"
// adds the layout of every page, which the preview needs for its page count.
#include "floor.h"

#include "core/helpers.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/langkah.h"
#include "reports/laporan7.h"

#include <cmath>

namespace {

constexpr int kAnggota = 100000;
QString g_path;

// One set of parameters serves all three lists. The floors repeat its effect by hand: the sector
// as a bound text, the rounding as a bit mask.
const ledger::report::Parameter kGenap = {{reports::kQuestion, QStringLiteral("genap")},
                                          {reports::kPilihan, QStringLiteral("SEKTOR 1")}};

// Fills the file on a bare connection that is closed by the end of its block, before the program's
// connection is opened on the same path.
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
        // Sector and sub-sector both come from i, and an odd i gives an odd remainder by 50, so
        // SEKTOR 1 holds only SUB 01, SUB 03 and on to SUB 49. That is where the 25 rows expected
        // of the sub-sector totals come from, each over 2,000 members.
        for (int i = 0; i < kAnggota; ++i) {
            std::snprintf(no, sizeof no, "A-%06d", i);
            std::snprintf(nama, sizeof nama, "Anggota %d", i);
            std::snprintf(sektor, sizeof sektor, "SEKTOR %d", i % 2);
            std::snprintf(link, sizeof link, "SUB %02d", i % 50);
            // Runs from 118050 to 119040 in steps of ten, so most values are not whole hundreds.
            const double angs = 118050 + 10 * (i % 100);
            tambah.text(1, no).text(2, nama).text(3, sektor).text(4, link).text(5, i % 10 ? "a" : "ta");
            // kewajiban is stored as the sum of its parts: 50000 + angs + 25025, then 30000 for
            // the potlain of 20000 and the simpLain of 10000. Member 1 has 50000 + 118060 + 25025
            // + 30000 = 223085.
            tambah.real(6, angs).real(7, 25025).real(8, 50000 + angs + 25025 + 30000).real(9, 5000000).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(g_path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
    // One untimed build of each, so that the first one timed does not pay for
    // the file's first reads and the scratch table's first growth.
    {
        db::Transaction tx(core::db());
        ledger::report::buat_laporan("TagihanAng", core::db(), kGenap);
        ledger::report::buat_laporan("LapKeuAng1", core::db(), kGenap);
        ledger::report::buat_laporan("TagihanAngSubSekTotal", core::db(), kGenap);
        tx.commit();
    }
}


// Builds the list once per pass and checks its row count, so a list that comes out short shows up
// as an error and not as a good time. With halaman the pages are laid out as well, after the
// commit, so layout time is not spent inside the transaction.
void bangun(benchmark::State& state, const char* nama, int baris, bool halaman) {
    // As the browser builds it: its bar follows the rows.
    reports::PasangLangkah bar([](int, int) {});
    for (auto _ : state) {
        db::Transaction tx(core::db());
        auto lap = ledger::report::buat_laporan(nama, core::db(), kGenap);
        tx.commit();
        if (halaman) benchmark::DoNotOptimize(lap.jumlah_halaman());
        if (lap.data().baris() != baris) state.SkipWithError("wrong number of rows");
    }
}

// Follows the i % 10 rule in siapkan, which makes every tenth member "ta": 100,000 - 10,000 =
// 90,000. Change one and the other has to follow.
constexpr int kAktif = kAnggota - kAnggota / 10;

// A plain run and its Halaman twin differ only in the page layout, so the gap between their times
// is the cost of that layout.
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

// The floor: the members read, one scratch row each (the amounts the list
// raises raised), the rows read back.
void floor(benchmark::State& state, const char* sql, int kolom, unsigned bulat, int baris, bool sektor,
           const std::string& sel, int teks, int angka) {
    // sql gives three texts and then kolom - 3 numbers. sel is the column list for reading the
    // scratch rows back, with teks and angka as its counts of text and number columns. The
    // statements are prepared once, outside the timing.
    bare::Database db(g_path);
    bare::TempReport temp(db, sel, teks, angka);
    bare::Statement q(db.handle(), sql);
    // Wraps the list's own query, so the count follows the same filter and grouping; for the
    // sub-sector totals it counts groups, not members.
    bare::Statement hitung(db.handle(), ("SELECT COUNT(*) FROM (" + std::string(sql) + ") x").c_str());
    for (auto _ : state) {
        // Only the sub-sector query has a parameter. Both statements need it bound, and both are
        // reset after use so that the next pass can bind again.
        if (sektor) q.text(1, "SEKTOR 1");
        temp.mulai();
        // The bar's maximum.
        if (sektor) hitung.text(1, "SEKTOR 1");
        if (!hitung.row() || hitung.integer(0) != baris) state.SkipWithError("wrong count");
        hitung.reset();
        while (q.row()) {
            const std::string t1 = q.string(0), t2 = q.string(1), t3 = q.string(2);
            // Hides the parameter of the same name inside this loop. A scratch row takes nine
            // numbers, and those the query does not supply are written as 0.
            double angka[9];
            for (int a = 0; a < 9; ++a) {
                angka[a] = a < kolom - 3 ? q.number(3 + a) : 0.0;
                // Bit a of bulat marks number a for rounding, and the shift is done before the &.
                // The mask 0b1110 picks numbers 1 to 3 and leaves 0 and 4 as read.
                if (bulat >> a & 1u) angka[a] = core::bulatkan_ratusan(angka[a]);
            }
            temp.tambah(t1.c_str(), t2.c_str(), t3.c_str(), angka);
        }
        q.reset();
        // Closes what temp.mulai began for this pass; the count it returns has to equal the rows
        // written.
        if (temp.selesai() != size_t(baris)) state.SkipWithError("wrong number of rows");
    }
}

// Eight columns leave five numbers. The mask rounds angspinj, angsbrg and kewajiban, while
// setwajib and the sum of the deductions stay as they are.
void TagihanAngFloor(benchmark::State& s) {
    floor(s,
          "SELECT NoAng, nama, sektor, setwajib, angspinj, angsbrg, kewajiban, COALESCE(potlain, 0) + "
          "COALESCE(potlain2, 0) + COALESCE(potlain3, 0) + COALESCE(simpLain, 0) FROM anggota WHERE status2 = 'a' "
          "ORDER BY NoAng",
          8, 0b1110, kAktif, false, "T1, T2, T3, n1, n2, n3, n4, n5, c1", 3, 6);
}
// Ten columns leave seven numbers, and a mask of 0 rounds none of them. The last is a sum made in
// SQL, where COALESCE matters: a single NULL part would turn the whole sum into NULL.
void LapKeuAng1Floor(benchmark::State& s) {
    floor(s,
          "SELECT NoAng, nama, sektor, pinjaman, PinjBarang, angspinj, angsbrg, setwajib, potlain, "
          "COALESCE(setwajib, 0) + COALESCE(angspinj, 0) + COALESCE(angsbrg, 0) + COALESCE(potlain, 0) "
          "FROM anggota WHERE status2 = 'a' ORDER BY NoAng",
          10, 0, kAktif, false, "T1, T2, T3, n1, n2, n3, n4, n5, c1, c2, c3", 3, 8);
}
// The two empty texts keep the numbers starting at column 3, where the shared loop expects them.
// Here the totals are rounded after SUM, once per sub-sector and not per member.
void TagihanAngSubSekTotalFloor(benchmark::State& s) {
    floor(s,
          "SELECT link, '', '', SUM(setwajib), SUM(angspinj), SUM(angsbrg), SUM(kewajiban), "
          "COALESCE(SUM(potlain), 0) + COALESCE(SUM(potlain2), 0) + COALESCE(SUM(potlain3), 0) "
          "+ COALESCE(SUM(simpLain), 0) FROM anggota WHERE sektor = ? GROUP BY link ORDER BY link",
          8, 0b1110, 25, true, "T1, n2, n3, n4, n5, c1", 1, 5);
}
BENCHMARK(TagihanAngFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LapKeuAng1Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TagihanAngSubSekTotalFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The Halaman runs have no floor, so only the plain runs are paired.
    return bare::jalankan(argc, argv, siapkan,
                          {{"TagihanAng", "TagihanAngFloor"},
                           {"LapKeuAng1", "LapKeuAng1Floor"},
                           {"TagihanAngSubSekTotal", "TagihanAngSubSekTotalFloor"}});
}
