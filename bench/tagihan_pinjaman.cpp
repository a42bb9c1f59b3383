// The next bill of 100,000 active loans of the four instalment methods, written
// back in one transaction under the save lock, and the loan bill list e8 prints
// from it (every loan owing something, grouped per member, every page laid
// out). Beside each its floor through the bare C API: the same rows read, the
// same bills computed by the same rules and written by one prepared update in
// one transaction; the same list rows read in the same order with each cell's
// text made and the group and report sums taken.
#include "floor.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"
#include "reports/laporan7.h"
#include "reports/tagihan_pinjaman.h"

#include <cmath>

namespace {

// Seeds one loan table, then times two jobs on it, each beside a hand-written floor. The program's
// versions work through the shared connection, while the floors open the same file on their own.
// The update pair rewrites the bill columns that the list pair later reads and sums. Neither
// update changes the balance or the status, so the set of loans selected stays the same from pass
// to pass.
constexpr int kPinjaman = 100000;
constexpr int kAnggota = 40000;
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    // Drops the connection that created the file before the bare handle opens it.
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement loan(db.handle(),
                             "INSERT INTO pelanggan (kode, nama, kota, kontak, nama_sales, keterangan, status2, waktu, "
                             "batas_kredit, bunga, pinjaman, totalbunga, ke) VALUES (?, ?, ?, ?, ?, ?, 'a', ?, ?, ?, ?, ?, ?)");
        const char* const metode[] = {"f", "an", "mn", "st"};
        char kode[16], nama[32], anggota[16], sektor[16], avalis[32];
        // 7919 shares no factor with 100,000, so the codes are a permutation without repeats: loan
        // 1 becomes P007919 and loan 2 P015838.
        for (int i = 0; i < kPinjaman; ++i) {
            // Codes and members out of insertion order, so the sorts do real work.
            std::snprintf(kode, sizeof kode, "P%06d", (i * 7919) % kPinjaman);
            // The product passes ten billion for the last loans, beyond a 32-bit int, hence the
            // LL. Loan 1 gives 104729 % 40000 = 24729. Over the whole run a member gets two or
            // three loans.
            const int a = int((i * 104729LL) % kAnggota);
            std::snprintf(anggota, sizeof anggota, "A-%06d", a);
            std::snprintf(nama, sizeof nama, "Anggota %d", a);
            std::snprintf(sektor, sizeof sektor, "Sektor %d", a % 25);
            std::snprintf(avalis, sizeof avalis, "Avalis %d", i % 300);
            // The term follows the same remainder as the method, so 'f' runs 12 months, 'an' 24,
            // 'mn' 36 and 'st' 48.
            const double waktu = 12 + i % 4 * 12;
            const double plafon = 5000000 + i % 1000 * 1000;
            // Stays below the term, so at least one instalment is open and the balance is above
            // zero, as both floor queries require. Loan 1 has term 24, principal 5001000 and ke 1,
            // which leaves 5001000 * 23 / 24 + 1 = 4792626.
            const int ke = i % int(waktu);
            loan.text(1, kode).text(2, nama).text(3, anggota).text(4, sektor).text(5, avalis).text(6, metode[i % 4]);
            loan.real(7, waktu).real(8, plafon).real(9, 1 + i % 3 * 0.5);
            loan.real(10, plafon * (waktu - ke) / waktu + i % 777).real(11, plafon * 0.02 * ke).real(12, ke).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

void UpdateBill(benchmark::State& state) {
    for (auto _ : state) {
        const reports::HasilTagihan h = reports::perbarui_tagihan(core::db(), QStringLiteral("genap"));
        // Updated and skipped loans together must account for every seeded loan; a loan missing
        // from both would make the timing meaningless.
        if (h.diperbarui + h.dilewati.size() != kPinjaman) state.SkipWithError("wrong number of loans");
    }
}
BENCHMARK(UpdateBill)->Unit(benchmark::kMillisecond)->Iterations(5);

void UpdateBillFloor(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // The save lock is a row whose Status goes from 'y' to 'n' while held. It is set back before
    // the commit, so other connections do not see it taken.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    bare::Statement pm(h, "SELECT Nilai FROM tambahan2 WHERE kode = 'pm'");
    bare::Statement baca(h, "SELECT id, keterangan, batas_kredit, bunga, waktu, pinjaman, totalbunga FROM pelanggan "
                            "WHERE keterangan IN ('f', 'an', 'mn', 'st') AND status2 = 'a' AND pinjaman > 0 ORDER BY kode");
    bare::Statement tulis(h, "UPDATE pelanggan SET tbunga = ?, bunga2 = ?, angsuran = ? WHERE id = ?");
    struct Baris {
        long long id;
        loans::Pinjaman p;
    };
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        // Without a 'pm' row the limit falls back to 0. The reset ends the read so the statement
        // can run again on the next pass.
        const double batas = pm.row() ? pm.number(0) : 0.0;
        pm.reset();
        // All loans are collected before the first update, because the updates go to the table
        // that the query is reading.
        std::vector<Baris> semua;
        while (baca.row()) {
            Baris b{baca.integer(0), {}};
            b.p.metode = loans::metode_dari_kode(QString::fromStdString(baca.string(1)));
            b.p.batas_kredit = baca.number(2);
            b.p.bunga = baca.number(3);
            b.p.waktu = baca.number(4);
            b.p.pinjaman = baca.number(5);
            b.p.totalbunga = baca.number(6);
            semua.push_back(b);
        }
        baca.reset();
        int n = 0;
        for (const Baris& b : semua) {
            // The rule may yield no bill for a loan; that loan is left unwritten and not counted
            // in n.
            if (const auto t = loans::tagihan_berikut(b.p, batas, true)) {
                tulis.real(1, t->tbunga).real(2, t->bunga2).real(3, t->angsuran).int64(4, b.id).run();
                ++n;
            }
        }
        lepas.run();
        db.exec("COMMIT");
        // Every seeded loan passes the query's filter, so a shorter list means wrong data, and n
        // == 0 means that no bill was written at all.
        if (semua.size() != size_t(kPinjaman) || n == 0) state.SkipWithError("wrong number of loans");
    }
}
BENCHMARK(UpdateBillFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

// e8 after its update: the list as the browser builds it, every page laid out.
void BillList(benchmark::State& state) {
    for (auto _ : state) {
        ledger::report::Laporan lap = ledger::report::buat_laporan(
            QStringLiteral("Pinjang1"), core::db(), {{QString::fromLatin1(reports::kQuestion), QStringLiteral("genap")}});
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        if (lap.data().baris() != kPinjaman) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(BillList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BillListFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement q(db.handle(), "SELECT kode, nama, nama_sales, batas_kredit, kota, pinjaman, bunga2, tbunga, "
                                   "angsuran, ke, waktu FROM pelanggan WHERE pinjaman > 0.1 ORDER BY kota, nama, kode");
    const QString bulat = QString::fromLatin1(ledger::report::kFormatBulat);
    // Fifteen significant digits without trailing zeros: 12.0 becomes "12", so the instalment cell
    // reads like "1/24".
    const auto angka = [](double v) { return QString::number(v, 'g', 15); };
    for (auto _ : state) {
        std::vector<QString> teks;
        // Eight cells per loan is the least needed; group headings and totals come on top, so the
        // vector can still grow.
        teks.reserve(size_t(kPinjaman) * 8);
        std::string kelompok;
        // Sums are kept in whole cents so that adding 100,000 amounts builds up no rounding error:
        // 1234.56 is added as 123456. The first three are per group, the last two for the whole
        // report.
        long long pokok = 0, jasa = 0, total = 0, sisa = 0, tagihan = 0;
        int grup = 0;
        // Ends a group by writing its three totals and zeroing them; the report sums are left to
        // run on.
        const auto tutup = [&] {
            teks.push_back(core::format_angka(double(pokok) / 100, bulat));
            teks.push_back(core::format_angka(double(jasa) / 100, bulat));
            teks.push_back(core::format_angka(double(total) / 100, bulat));
            pokok = jasa = total = 0;
        };
        while (q.row()) {
            // The separator keeps pairs such as "A" with "BC" and "AB" with "C" apart. Groups come
            // out whole because the query sorts by kota and nama first. A key always holds the
            // separator, so the first row differs from the empty start value and opens a group.
            std::string k = q.string(4) + '\x1f' + q.string(1);
            if (k != kelompok) {
                // The counter is still 0 at the first row, so no totals are written before the
                // first group.
                if (grup++) tutup();
                kelompok = std::move(k);
                teks.push_back(QString::fromStdString(q.string(4)));
                teks.push_back(QString::fromStdString(q.string(1)));
            }
            teks.push_back(QString::fromStdString(q.string(0)));
            teks.push_back(QString::fromStdString(q.string(2)));
            teks.push_back(angka(q.number(9)) + QStringLiteral("/") + angka(q.number(10)));
            teks.push_back(core::format_angka(q.number(3), bulat));
            teks.push_back(core::format_angka(q.number(5), bulat));
            teks.push_back(core::format_angka(q.number(6), bulat));
            teks.push_back(core::format_angka(q.number(7), bulat));
            teks.push_back(core::format_angka(q.number(8), bulat));
            pokok += std::llround(q.number(6) * 100);
            jasa += std::llround(q.number(7) * 100);
            total += std::llround(q.number(8) * 100);
            sisa += std::llround(q.number(5) * 100);
            tagihan += std::llround(q.number(8) * 100);
        }
        q.reset();
        // The last group has no following row to close it; with no rows at all there is nothing to
        // close.
        if (grup) tutup();
        benchmark::DoNotOptimize(core::format_angka(double(sisa) / 100, bulat));
        benchmark::DoNotOptimize(core::format_angka(double(tagihan) / 100, bulat));
        if (teks.size() < size_t(kPinjaman) * 8) state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(BillListFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("tagihan_pinjaman.db")); },
                          {{"UpdateBill", "UpdateBillFloor"}, {"BillList", "BillListFloor"}});
}
