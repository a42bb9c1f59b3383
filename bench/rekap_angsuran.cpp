// "Cetak Rekap" and "Excel" of the flat instalment window over 100,000 listed
// loans, one in a thousand unticked: the recap (the ticks stored, the posting
// set's rows written as the window's print rows, read back and laid out as
// POSTANG, in one transaction) and the workbook of the ticked rows. Beside
// each, its floor: the recap's same writes and read through the bare C API
// with every text of every page formatted and placed; the workbook's same
// cells handed straight to the xlsx writer.
#include "core/format.h"
#include "core/helpers.h"
#include "core/session.h"
#include "core/uang.h"
#include "angsuran_floor.h"
#include "ledger/report/layout.h"
#include "loans/daftar_angsuran.h"
#include "loans/rekap_angsuran.h"

#include <QLocale>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace {

constexpr int kPinjaman = 100000;
const QDate kTanggal(2024, 3, 15);
// Lets the recap's floor open a second connection to the same file that core::db() uses. Both
// sides therefore work on the same rows, and each must commit before the other can write.
QString g_path;

const loans::BentukAngsuran& flat() { return loans::bentuk_angsuran(loans::MetodeAngsuran::Flat); }

// Criteria with only the date set; the other fields keep their defaults. The recap passes it twice
// to pilih_angsuran.
loans::KriteriaBatch semua() {
    loans::KriteriaBatch k;
    k.tanggal = kTanggal;
    return k;
}

// The list is built on the first call and shared by all four benchmarks, so they see the same
// ticks and the same order. The first call needs core::db() to be set already.
loans::DaftarAngsuran& daftar() {
    static loans::DaftarAngsuran d = [] {
        loans::DaftarAngsuran d = loans::tampilkan_angsuran(core::db(), flat(), semua(), QStringLiteral("tidak")).daftar;
        // Unticks rows 0, 1000, 2000 and so on up to 99000, which is 100 of 100,000 and leaves the
        // 99,900 that the checks expect. It runs before the sort, so the rows are picked by their
        // position in the list as first built.
        for (int i = 0; i < d.size(); i += 1000) d.centang(i, false);
        d.urut(2, true);  // sorted by name: the recap still goes by code
        return d;
    }();
    return d;
}

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, false);
    {
        db::Transaction tx(*conn);
        bare::pinjaman_flat(*conn, kPinjaman);
        // Leaves exactly one row in perusahaan, so the floor's LIMIT 1 query has a single possible
        // answer.
        conn->execute("DELETE FROM perusahaan");
        conn->execute("INSERT INTO perusahaan (kode, nama, alamat, email) VALUES ('01', 'KSP Maju', 'Jl. Kenanga 7', 'BH')");
        tx.commit();
    }
    core::sesi().user_id = "01";
    core::set_db(std::move(conn));
    // Builds the shared list now, so that its cost falls in the setup and not in the first timed
    // pass. It has to come after the session user and the database are set.
    daftar();
}

void RekapAngsuran(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    for (auto _ : state) {
        db::Connection& conn = core::db();
        db::Transaction tx(conn);
        const loans::SetAngsuran s = loans::pilih_angsuran(conn, flat(), d, semua(), semua());
        auto lap = loans::rekap_angsuran(conn, flat(), s, QStringLiteral("genap"), kTanggal);
        // The page count is taken before the commit, so this work is inside the transaction as
        // well as the timing, as the page building is in the floor.
        const int halaman = lap->jumlah_halaman();
        tx.commit();
        if (lap->data().baris() != kPinjaman - kPinjaman / 1000 || halaman < 2) state.SkipWithError("wrong recap");
    }
    // The rate counts all listed loans, the unticked ones included, since their ticks are stored
    // too. The floor uses the same figure, which keeps the two rates comparable.
    state.counters["loans/s"] = benchmark::Counter(double(kPinjaman) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RekapAngsuran)->Unit(benchmark::kMillisecond)->Iterations(3);

// One drawn text on a page.
struct Teks {
    // Position on the page itself: the design's box already moved by the left margin and the
    // band's y.
    QRect kotak;
    QString teks;
};

// Each pass stores the ticks, replaces the print rows, reads them back and places the texts page
// by page, all in one transaction. The statements and the design's fields are prepared once,
// outside the timed loop.
void RekapAngsuranFloor(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // The conditions on keterangan and status2 mean that a loan no longer flat or active updates
    // no row, which the change count in the loop then notices.
    bare::Statement tanda(h, "UPDATE pelanggan SET status4 = ? WHERE kode = ? AND keterangan = 'f' AND status2 = 'a'");
    // Clears only the rows marked 'POFlat' for this user. The insert and the read below carry the
    // same mark, so the three must agree.
    bare::Statement hapus(h, "DELETE FROM temp_report WHERE user_id = '01' AND T15 = 'POFlat'");
    bare::Statement tambah(h, "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, n3, "
                              "n4, n5, c1, c2, c3, c4, c5, T15) VALUES ('01', ?, ?, ?, '', ?, '', '', '', '', '', ?, ?, "
                              "?, ?, ?, 0, 0, 0, 0, 0, 'POFlat')");
    bare::Statement baca(h, "SELECT T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, n3, n4, n5, c1, c2, c3, c4, c5 "
                            "FROM temp_report WHERE user_id = '01' AND T15 = 'POFlat' ORDER BY id");
    bare::Statement per(h, "SELECT nama FROM perusahaan ORDER BY kode LIMIT 1");
    // The design: the detail's fields (column in the row read, format) and the bands' heights.
    const ledger::report::Layout layout = loans::layout_POSTANG();
    // A design field made ready for the loop: sel is the column of the row read, or -1 for a text
    // that is printed as it stands in teks.
    struct Tempat {
        QRect kotak;
        int sel;
        bool uang;
        QString teks;
    };
    // Must list the columns in the order of the SELECT in baca, because a name's index here is
    // used as the column number there. 0 to 9 are texts, and numbers start at 10 with n1.
    const QStringList kolom{"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10",
                            "n1", "n2", "n3", "n4", "n5", "c1", "c2", "c3", "c4", "c5"};
    // A field whose name is not in kolom gets -1 from indexOf and so prints its own name as fixed
    // text.
    std::vector<Tempat> detail, kepala, kaki;
    for (const auto& k : layout.bagian_ke(2).kontrol)
        detail.push_back({k.kotak, k.jenis == ledger::report::Jenis::Field ? int(kolom.indexOf(k.teks)) : -1,
                          !k.format.isEmpty(), k.teks});
    for (const auto& k : layout.bagian_ke(1).kontrol) kepala.push_back({k.kotak, -1, false, k.teks});
    for (const auto& k : layout.bagian_ke(4).kontrol)
        kaki.push_back({k.kotak, k.jenis == ledger::report::Jenis::Jumlah ? int(kolom.indexOf(k.teks)) : -1, true, k.teks});
    const int tinggi_kepala = layout.bagian_ke(1).tinggi, tinggi_detail = layout.bagian_ke(2).tinggi;
    const int tinggi_kaki = layout.bagian_ke(4).tinggi;
    // The lowest y a band may reach; one that would pass it goes to a new page.
    const int bawah = layout.tinggi_kertas - layout.margin_bawah;
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);

    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // Holds pointers into the shared list, which is valid because nothing in the loop adds,
        // removes or moves its rows.
        std::vector<const loans::BarisAngsuran*> set;
        for (int i = 0; i < d.size(); ++i) {
            const loans::BarisAngsuran& r = d.baris(i);
            const std::string kode = r.kode.toStdString();
            tanda.text(1, r.centang ? "y" : "n").text(2, kode.c_str()).run();
            if (sqlite3_changes(h) != 1) state.SkipWithError("a listed loan is gone");
            if (r.centang) set.push_back(&r);
        }
        // The list is sorted by name, while the recap goes by code. Only the pointers are sorted,
        // so the shared list keeps its order, and stable_sort leaves equal codes as they were
        // listed.
        std::stable_sort(set.begin(), set.end(), [](auto* a, auto* b) { return a->kode < b->kode; });
        // Without this, the rows of the previous pass would still be there and the recap would
        // grow with every pass.
        hapus.run();
        for (const loans::BarisAngsuran* r : set) {
            const std::string kode = r->kode.toStdString(), nama = r->nama.toStdString(),
                              waktu = QLocale().toString(r->waktu.toDouble(), 'g', 15).toStdString(),
                              realisasi = QString::number(r->realisasi.toDouble(), 'f', 2).toStdString();
            // T4 is a constant in the statement, so the fourth parameter lands in T5. Parameters 5
            // to 9 fill n1 to n5: rounded instalment, ke, principal, interest and rate.
            tambah.text(1, kode.c_str()).text(2, nama.c_str()).text(3, waktu.c_str()).text(4, realisasi.c_str());
            tambah.real(5, core::bulatkan_ratusan(r->angsuran.toDouble())).real(6, r->ke.toDouble());
            tambah.real(7, core::bulat_sen(r->pokok.toDouble())).real(8, core::bulat_sen(r->jasa.toDouble()));
            tambah.real(9, core::bulat_sen(r->persen.toDouble())).run();
        }
        per.row();
        const QString koperasi = QString::fromStdString(per.string(0));
        per.reset();
        // The pages: a header on each, the lines, the footer with its sums after the last.
        std::vector<std::vector<Teks>> halaman;
        std::vector<qint64> jumlah(size_t(kolom.size()), 0);
        // Starting at the bottom makes the first line open the first page, so that page needs no
        // case of its own.
        int y = bawah;
        // Opens a page, places the header texts at the top margin and leaves y just below the
        // header, where the next band goes.
        const auto halaman_baru = [&] {
            halaman.emplace_back();
            y = layout.margin_atas;
            for (const Tempat& t : kepala) halaman.back().push_back({t.kotak.translated(layout.margin_kiri, y), t.teks});
            y += tinggi_kepala;
        };
        while (baca.row()) {
            // The whole line has to fit. A band ending exactly at bawah still stays on the page.
            if (y + tinggi_detail > bawah) halaman_baru();
            for (const Tempat& t : detail) {
                QString teks = t.teks;
                // Three cases: a number column, a text column, or -1 for fixed text, which keeps
                // the value set above. A text column with a money format is parsed back to a
                // number first.
                if (t.sel >= 10) {
                    const double v = baca.number(t.sel);
                    teks = t.uang ? core::format_angka(v, uang) : QString::number(v);
                } else if (t.sel >= 0) {
                    teks = QString::fromStdString(baca.string(t.sel));
                    if (t.uang) teks = core::format_angka(teks.toDouble(), uang);
                }
                halaman.back().push_back({t.kotak.translated(layout.margin_kiri, y), teks});
            }
            // Columns 10, 12 and 13 are n1, n3 and n4: rounded instalment, principal and interest.
            // They are summed as whole sen in integers, so 99,900 additions gather no rounding
            // error.
            for (int c : {10, 12, 13}) jumlah[size_t(c)] += core::sen(baca.number(c));
            y += tinggi_detail;
        }
        baca.reset();
        // The footer is never split: if it does not fit under the last line, it gets a new page
        // with a header of its own.
        if (y + tinggi_kaki > bawah) halaman_baru();
        for (const Tempat& t : kaki)
            halaman.back().push_back({t.kotak.translated(layout.margin_kiri, y),
                                      t.sel >= 0 ? core::format_angka(core::dari_sen(jumlah[size_t(t.sel)]), uang) : t.teks});
        const QString jumlah_halaman = QString::number(halaman.size()), tanggal = QLocale().toString(kTanggal, "dd-MMM-yyyy");
        // A second walk over the pages is needed because their total is known only once the last
        // is laid out. '%p' becomes the page's own number, counted from 1, and '%P' the total.
        for (size_t i = 0; i < halaman.size(); ++i)
            for (Teks& t : halaman[i]) {
                if (t.teks == QLatin1String("%p")) t.teks = QString::number(i + 1);
                else if (t.teks == QLatin1String("%P")) t.teks = jumlah_halaman;
                else if (t.teks.isEmpty()) t.teks = koperasi + tanggal;  // the run-time captions
            }
        db.exec("COMMIT");
        if (set.size() != size_t(kPinjaman - kPinjaman / 1000) || halaman.size() < 2) state.SkipWithError("wrong recap");
        benchmark::DoNotOptimize(halaman.data());
    }
    state.counters["loans/s"] = benchmark::Counter(double(kPinjaman) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RekapAngsuranFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each pass writes over the same workbook in a temporary directory, which is removed when the
// benchmark returns. Computing the totals and building the sheet are timed along with the writing.
void EksporAngsuran(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    QTemporaryDir dir;
    for (auto _ : state) {
        const auto l = loans::lembar_angsuran(d, loans::total_ekspor(flat(), d));
        ledger::report::tulis_workbook(dir.filePath("angsuran.xlsx"), l);
        if (l.baris.size() != size_t(kPinjaman - kPinjaman / 1000)) state.SkipWithError("wrong rows");
    }
    state.counters["rows/s"] = benchmark::Counter(double(kPinjaman) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EksporAngsuran)->Unit(benchmark::kMillisecond)->Iterations(3);

// Goes straight from the list to the writer, with no sheet built in between. The headings, widths
// and formats are created anew in each pass because they belong to that pass's workbook.
void EksporAngsuranFloor(benchmark::State& state) {
    loans::DaftarAngsuran& d = daftar();
    QTemporaryDir dir;
    const std::string path = dir.filePath("floor.xlsx").toStdString();
    const char* judul[] = {"No. Pinjaman", "Nama", "Realisasi", "Jangka Waktu", "Suku Jasa", "Angsuran Pokok",
                           "Angsuran Jasa", "Total Angsuran", "Total Angsuran (Pembulatan)"};
    // Runs parallel to judul: nine entries each, matching the fixed 9 in the column loop.
    const double lebar[] = {15, 30, 15, 12.57, 8.57, 15, 15, 26.57, 26.57};
    for (auto _ : state) {
        lxw_workbook_options opsi{};
        // In this mode the writer keeps only the current row in memory, so rows must be written
        // from top to bottom. The code does so: headings in row 0, then the loans, then the
        // totals.
        opsi.constant_memory = LXW_TRUE;  // as the program writes its workbooks
        lxw_workbook* wb = workbook_new_opt(path.c_str(), &opsi);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* uang = workbook_add_format(wb);
        format_set_num_format(uang, "#,##0.00");
        lxw_format* kepala = workbook_add_format(wb);
        format_set_bold(kepala);
        format_set_pattern(kepala, LXW_PATTERN_SOLID);
        format_set_bg_color(kepala, ledger::report::kWarnaJudul);
        for (lxw_col_t c = 0; c < 9; ++c) {
            worksheet_set_column(ws, c, c, lebar[c], nullptr);
            worksheet_write_string(ws, 0, c, judul[c], kepala);
        }
        lxw_row_t r = 1;
        const QLocale l;
        for (int i = 0; i < d.size(); ++i) {
            const loans::BarisAngsuran& b = d.baris(i);
            // Skipped before r moves on, so the unticked loans leave no blank rows in the sheet.
            if (!b.centang) continue;
            worksheet_write_string(ws, r, 0, b.kode.toUtf8().constData(), nullptr);
            worksheet_write_string(ws, r, 1, b.nama.toUtf8().constData(), nullptr);
            worksheet_write_number(ws, r, 2, b.realisasi.toDouble(), uang);
            // Joins two numbers in one text cell: a loan with ke 3 and waktu 12 shows '3 / 12'.
            const QString jangka = l.toString(b.ke.toDouble(), 'g', 15) + QStringLiteral(" / ") +
                                   l.toString(b.waktu.toDouble(), 'g', 15);
            worksheet_write_string(ws, r, 3, jangka.toUtf8().constData(), nullptr);
            worksheet_write_number(ws, r, 4, b.persen.toDouble(), nullptr);
            worksheet_write_number(ws, r, 5, b.pokok.toDouble(), uang);
            worksheet_write_number(ws, r, 6, b.jasa.toDouble(), uang);
            worksheet_write_number(ws, r, 7, b.angsuran.toDouble(), uang);
            worksheet_write_number(ws, r, 8, b.dibulatkan.toDouble(), uang);
            ++r;
        }
        // The list's running totals of the ticked rows, as the window shows them.
        worksheet_write_number(ws, r, 5, d.total(2), uang);
        // Total n belongs under column n + 3, so totals 2 to 5 fill columns 5 to 8. They share row
        // r, the first free row after the loans.
        worksheet_write_number(ws, r, 6, d.total(3), uang);
        worksheet_write_number(ws, r, 7, d.total(4), uang);
        worksheet_write_number(ws, r, 8, d.total(5), uang);
        // Closing is what puts the file together, so write errors can surface here. It also frees
        // the workbook with its sheet and formats, which must not be used afterwards.
        if (workbook_close(wb) != LXW_NO_ERROR) state.SkipWithError("workbook not written");
        // r began at 1 below the headings and is not moved by the totals, so 99,900 loans leave it
        // at 99,901.
        if (r != lxw_row_t(kPinjaman - kPinjaman / 1000 + 1)) state.SkipWithError("wrong rows");
    }
    state.counters["rows/s"] = benchmark::Counter(double(kPinjaman) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EksporAngsuranFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Each pair names a benchmark and its floor, one for the recap and one for the workbook.
int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("rekap_angsuran.db")); },
                          {{"RekapAngsuran", "RekapAngsuranFloor"}, {"EksporAngsuran", "EksporAngsuranFloor"}});
}
