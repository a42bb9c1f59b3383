// The payroll deduction bill of 100,000 members (nine in ten active) written
// as a workbook, and the import of one deduction from a source database of
// 1,000,000 loan card lines. Each stands beside its floor: the same reads and
// writes through the bare C API (and, for the bill, the same cells written
// straight with libxlsxwriter).
#include "floor.h"
#include "ledger/report/excel.h"
#include "members/tagihan.h"

#include <QTemporaryDir>
#include <cctype>
#include <xlsxwriter.h>

namespace {

// Fills two files through the bare C API, then opens the member file as the program's shared
// connection, which the two program benchmarks use. The floors open the same files by path on
// connections of their own. The export pair reads the member table and writes a workbook into a
// temporary folder. The import pair totals the loan lines per member in the source file and stores
// the totals in the member file, so these two rewrite the same column.
constexpr int kAnggota = 100000;
constexpr int kBaris = 1000000;
QString g_anggota, g_sumber;

// Zero-padding to six digits makes text order equal number order: 7 gives A-000007, 99999 gives
// A-099999. Both files take their member codes from here, which is what lets the import match
// them.
QString nomor(int i) { return QStringLiteral("A-%1").arg(i, 6, 10, QLatin1Char('0')); }

// Each file is filled inside its own block, so the bare handle and its statements are gone before
// the next step. The shared connection is opened last, on a complete member file.
void siapkan(const QDir& dir) {
    g_anggota = dir.filePath("anggota.db");
    g_sumber = dir.filePath("sumber.db");
    {
        bare::database_baru(g_anggota, false);
        bare::Database db(g_anggota);
        bare::Statement tambah(db.handle(),
                               "INSERT INTO anggota (NoAng, nama, sektor, link, pekerjaan, alamat, status2, setwajib, "
                               "simpLain, angspinj, angsbrg, potlain, potlain2, potlain3, kewajiban) "
                               "VALUES (?, ?, ?, 'SUB', 'PNS', 'Jl. Mawar', ?, 50000, 10000, ?, 0, 0, 0, 0, ?)");
        db.exec("BEGIN");
        for (int i = 0; i < kAnggota; ++i) {
            const std::string n = nomor(i).toStdString(), nama = "Anggota " + std::to_string(i),
                              sektor = "SEKTOR " + std::to_string(i % 20);
            // The last value bound is the sum of the other amounts. Member 7 has an instalment of
            // 7000, and 50000 + 10000 + 7000 gives 67000.
            const double angsuran = 1000 * (i % 500);
            // Numbers divisible by ten get 'ta' and the others 'a', which leaves 90,000 rows for
            // the queries that ask for status2 = 'a'.
            tambah.text(1, n.c_str()).text(2, nama.c_str()).text(3, sektor.c_str()).text(4, i % 10 ? "a" : "ta");
            tambah.real(5, angsuran).real(6, 60000 + angsuran).run();
        }
        db.exec("COMMIT");
    }
    {
        bare::database_baru(g_sumber, false);
        bare::Database db(g_sumber);
        bare::Statement baris(db.handle(), "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, debet, kredit, sisa, "
                                           "Status, cetak) VALUES (?, '2024-01-05', ?, 0, 100, ?, 'b', 'b')");
        db.exec("BEGIN");
        // Ten lines for each member number, in the order the desk adds them.
        for (int j = 0; j < kBaris; ++j) {
            const std::string no = "RN" + std::to_string(j), kode = nomor(j % kAnggota).toStdString();
            baris.text(1, no.c_str()).text(2, kode.c_str()).real(3, 100.0 * (j % 97)).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(g_anggota, core::password_database(), db::OpenMode::Existing));
}

void BillExport(benchmark::State& state) {
    QTemporaryDir dir;
    size_t n = 0;
    for (auto _ : state) {
        const auto l = members::lembar_tagihan(core::db(), std::nullopt, [](int, int, const QString&) {});
        ledger::report::tulis_workbook(dir.filePath("tagihan.xlsx"), l);
        n = l.baris.size();
    }
    state.counters["members"] = double(n);
}
BENCHMARK(BillExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BillExportBareC(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("floor.xlsx"));
    bare::Database db(g_anggota);
    // Prepared once for all passes; the reset after the row loop is what lets the next pass read
    // from the first row again.
    bare::Statement q(db.handle(), "SELECT NoAng, nama, sektor, link, pekerjaan, alamat, setwajib, simpLain, angspinj, "
                                   "angsbrg, potlain, potlain2, potlain3, kewajiban FROM anggota WHERE status2 = 'a' "
                                   "ORDER BY NoAng");
    for (auto _ : state) {
        lxw_workbook* wb = workbook_new(path.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* judul = workbook_add_format(wb);
        format_set_bold(judul);
        format_set_pattern(judul, LXW_PATTERN_SOLID);
        format_set_bg_color(judul, ledger::report::kWarnaJudul);
        lxw_format* uang = workbook_add_format(wb);
        format_set_num_format(uang, "#,##0.00");
        for (lxw_col_t c = 0; c < 15; ++c) {
            worksheet_set_column(ws, c, c, 20, nullptr);
            worksheet_write_string(ws, 0, c, "judul", judul);
        }
        double total[8] = {};
        // Row 0 holds the captions, so r starts at 1 and doubles as the printed sequence number.
        // After the loop it is the first free row, where the totals go.
        lxw_row_t r = 1;
        while (q.row()) {
            worksheet_write_string(ws, r, 0, std::to_string(r).c_str(), nullptr);
            // Query columns 0 to 5 are text and land in sheet columns 1 to 6; columns 6 to 13 are
            // amounts and land in 7 to 14. A change to the SELECT list must keep this split.
            for (int c = 0; c < 6; ++c) worksheet_write_string(ws, r, lxw_col_t(c + 1), q.string(c).c_str(), nullptr);
            for (int c = 0; c < 8; ++c) {
                const double v = q.number(c + 6);
                worksheet_write_number(ws, r, lxw_col_t(c + 7), v, uang);
                total[c] += v;
            }
            ++r;
        }
        q.reset();
        for (int c = 0; c < 8; ++c) worksheet_write_number(ws, r, lxw_col_t(c + 7), total[c], uang);
        // Closing is the step that writes the file, and it also frees the workbook, so each pass
        // has to create a new one.
        if (workbook_close(wb) != LXW_NO_ERROR) state.SkipWithError("workbook not written");
    }
}
BENCHMARK(BillExportBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

void Import(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) n = members::import_potongan(core::db(), 1, g_sumber, [](int, int, const QString&) {});
    state.counters["members"] = n;
    // Shows one result that can be worked out by hand: the ten source lines of this member have
    // remainders 1, 91, 84, 77, 70, 63, 56, 49, 42 and 35, together 568, so their sisa adds up to
    // 56800.
    state.counters["A-000001"] =
        core::db().scalar("SELECT potlain FROM anggota WHERE NoAng = 'A-000001'").toDouble();
}
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->Iterations(5);

void ImportBareC(benchmark::State& state) {
    for (auto _ : state) {
        std::unordered_map<std::string, double> sisa;
        {
            bare::Database src(g_sumber);
            bare::Statement q(src.handle(),
                              "SELECT kode_pelanggan, SUM(sisa) AS sisa FROM piutang GROUP BY kode_pelanggan");
            while (q.row()) {
                std::string k = q.string(0);
                for (char& ch : k) ch = char(std::toupper(static_cast<unsigned char>(ch)));
                // Adds instead of assigning, because two codes that differ only in case are folded
                // to one key.
                sisa[k] += q.number(1);
            }
        }
        bare::Database db(g_anggota);
        bare::Statement anggota(db.handle(), "SELECT id, NoAng FROM anggota WHERE status2 = 'a' ORDER BY NoAng");
        bare::Statement tulis(db.handle(), "UPDATE anggota SET potlain = ? WHERE id = ?");
        db.exec("BEGIN IMMEDIATE");
        // The members are read to the end before the first update, so no update runs under an open
        // read of the same table.
        std::vector<std::pair<long long, std::string>> daftar;
        while (anggota.row()) daftar.emplace_back(anggota.integer(0), anggota.string(1));
        for (auto& [id, no] : daftar) {
            for (char& ch : no) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            // A member without source lines is written as 0, which clears an amount left by an
            // earlier import.
            const auto it = sisa.find(no);
            // The statement binds no whole numbers; the key compares as a number.
            tulis.real(1, it == sisa.end() ? 0.0 : it->second).real(2, double(id)).run();
        }
        db.exec("COMMIT");
    }
}
BENCHMARK(ImportBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, siapkan, {{"BillExport", "BillExportBareC"}, {"Import", "ImportBareC"}});
}
