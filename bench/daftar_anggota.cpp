// The member lists on 100,000 members in five sectors of 20,000: the member
// list (e1), the loan-interest SHU list (e3) and the financial slip of one
// sector (e18), each as its builder makes it (the user's scratch rows
// replaced in one transaction, read back, every page laid out), beside the
// same reads and writes through the bare C API with each cell's text made
// and put where the page shows it.
#include "floor.h"
#include "halaman_floor.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/daftar_anggota.h"
#include "ui/tanggal.h"

#include <QLocale>

namespace {

constexpr int kJumlah = 100000;
const char* const kSektor[] = {"GURU", "PASAR", "TANI", "PNS", "SWASTA"};
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement ang(db.handle(),
                            "INSERT INTO anggota (NoAng, nama, tgl_registrasi, sektor, telp, status2, totpin, kewajiban, "
                            "shusim, shupin, potlain, potlain2, potlain3, simpLain, Simpanan, simWajib, SimPokok, totsimp, "
                            "pinjaman, PinjBarang, angsbrg, setwajib, angspinj) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        char no[16], nama[32], tgl[16], telp[16];
        for (int i = 0; i < kJumlah; ++i) {
            // Numbers out of insertion order, so the order by number does real work.
            std::snprintf(no, sizeof no, "A%06d", (i * 7919) % kJumlah);
            std::snprintf(nama, sizeof nama, "Anggota %d", i);
            std::snprintf(tgl, sizeof tgl, "20%02d-%02d-%02d", 10 + i % 14, 1 + i % 12, 1 + i % 28);
            std::snprintf(telp, sizeof telp, "0271-%06d", i);
            ang.text(1, no).text(2, nama).text(3, tgl).text(4, kSektor[i % 5]).text(5, telp);
            // Every twentieth member has left: the lists pass over them.
            ang.text(6, i % 20 ? "a" : "ta");
            for (int c = 7; c <= 23; ++c) ang.real(c, 1000.5 * (c + i % 97));
            ang.run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

void jalankan(benchmark::State& state, const std::function<ledger::report::Laporan()>& buat) {
    int halaman = 0;
    bare::ulangi(state, [&] {
        ledger::report::Laporan lap = buat();
        halaman = lap.jumlah_halaman();
        if (lap.data().baris() == 0) state.SkipWithError("no rows");
    });
    state.counters["pages"] = halaman;
}

void e1(benchmark::State& s) { jalankan(s, [] { return reports::laporan_daftar_anggota(core::db()); }); }
void e3(benchmark::State& s) { jalankan(s, [] { return reports::laporan_shu_jasa_pinjam(core::db()); }); }
void e18(benchmark::State& s) { jalankan(s, [] { return reports::laporan_keuangan_anggota(core::db(), "PASAR"); }); }
BENCHMARK(e1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(e3)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(e18)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of one list: in one transaction the source counted, the user's
// rows deleted, one row written per source row (`tulis` binds it), the rows
// counted and read back by id, and each cell the layout `laporan` shows made
// into its text (`teks`, by the cell's position among T1..T10, n1..n5,
// c1..c5, with the field's format) and put at its place on its page; the
// report footer's sums kept as the rows pass, and the cooperative's name read
// for the header (`sektor`, when given, is the header's sector).
// `tulis` runs the insert while the texts it bound still live.
void lantai(benchmark::State& state, const char* laporan, const char* sumber, const char* hitung, const char* param,
           const std::function<void(bare::Statement& q, bare::Statement& ins, int n)>& tulis,
           const std::function<QString(bare::Statement& r, int c, const QString& format)>& teks) {
    bare::Database db(g_path);
    bare::Statement jumlah(db.handle(), hitung);
    bare::Statement q(db.handle(), sumber);
    bare::Statement hapus(db.handle(), "DELETE FROM temp_report WHERE user_id = ?");
    bare::Statement ins(db.handle(),
                        "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, n3, n4, n5, "
                        "c1, c2, c3, c4, c5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bare::Statement hitung_baca(db.handle(), "SELECT COUNT(*) FROM temp_report WHERE user_id = ?");
    bare::Statement baca(db.handle(), "SELECT T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, n3, n4, n5, c1, c2, c3, "
                                      "c4, c5 FROM temp_report WHERE user_id = ? ORDER BY id");
    bare::Statement perusahaan(db.handle(), "SELECT kode, nama, alamat, telepon, fax, email FROM perusahaan "
                                            "ORDER BY id LIMIT 1");
    const ledger::report::Layout layout = ledger::report::laporan_terdaftar(QString::fromLatin1(laporan)).layout();
    // A cell's position among the twenty read back.
    const auto posisi = [](const QString& sel) {
        const int n = sel.mid(1).toInt();
        const char16_t awal = sel[0].toLower().unicode();
        return awal == u't' ? n - 1 : awal == u'n' ? 9 + n : 14 + n;
    };
    // Per control of the detail and of the report footer: the cell it shows
    // or sums (-1: none) and its format.
    std::vector<std::pair<int, QString>> detail, total;
    {
        const bare::SusunHalaman desain(layout);
        for (const auto& k : desain.isi(2))
            detail.emplace_back(k.jenis == ledger::report::Jenis::Field ? posisi(k.teks) : -1, k.format);
        for (const auto& k : desain.isi(4))
            total.emplace_back(k.jenis == ledger::report::Jenis::Jumlah ? posisi(k.teks) : -1, k.format);
    }
    size_t baris = 0;
    bare::ulangi(state, [&] {
        db.exec("BEGIN IMMEDIATE");
        if (param) jumlah.text(1, param);
        jumlah.row();
        const long long n_sumber = jumlah.integer(0);
        jumlah.reset();
        hapus.text(1, "01").run();
        if (param) q.text(1, param);
        int n = 0;
        while (q.row()) {
            ins.text(1, "01");
            tulis(q, ins, ++n);
        }
        q.reset();
        hitung_baca.text(1, "01").row();
        hitung_baca.reset();
        ledger::report::Layout l = layout;
        perusahaan.row();
        l.set_teks(QStringLiteral("Label2"), QString::fromStdString(perusahaan.string(1)));
        perusahaan.reset();
        if (param) l.set_teks(QStringLiteral("Label25"), QString::fromLatin1(param));
        bare::SusunHalaman h(l);
        std::vector<double> sum(total.size());
        baris = 0;
        baca.text(1, "01");
        while (baca.row()) {
            h.baris([&](size_t i) {
                const auto& [c, format] = detail[i];
                return c < 0 ? QString() : teks(baca, c, format);
            });
            for (size_t j = 0; j < total.size(); ++j)
                if (total[j].first >= 0) sum[j] += baca.number(total[j].first);
            ++baris;
        }
        baca.reset();
        h.selesai([&](size_t i) { return core::format_angka(sum[i], total[i].second); });
        db.exec("COMMIT");
        if (baris == 0 || n_sumber == 0) state.SkipWithError("no rows");
        benchmark::DoNotOptimize(h.halaman.data());
    });
    state.counters["rows"] = double(baris);
}

// A shown cell as the engine writes it: an amount in its field's format, a
// text as written, a number without a format in its shortest form.
QString sebagai_teks(bare::Statement& r, int c, const QString& format) {
    if (!format.isEmpty()) return core::format_angka(r.number(c), format);
    return c < 10 ? QString::fromStdString(r.string(c)) : QString::number(r.number(c), 'g', QLocale::FloatingPointShortest);
}

void e1Floor(benchmark::State& s) {
    lantai(
        s, "DaftarAng", "SELECT NoAng, nama, tgl_registrasi, sektor, telp FROM anggota WHERE status2 = 'a' ORDER BY NoAng",
        "SELECT COUNT(*) FROM anggota WHERE status2 = 'a'", nullptr,
        [](bare::Statement& q, bare::Statement& ins, int n) {
            const std::string no = q.string(0), nm = q.string(1), tgl = q.string(2), sek = q.string(3), tl = q.string(4);
            ins.text(2, no.c_str()).text(3, nm.c_str()).text(4, sek.c_str()).text(5, tl.c_str()).text(6, tgl.c_str());
            for (int c = 7; c <= 11; ++c) ins.text(c, "");
            ins.real(12, n);
            for (int c = 13; c <= 21; ++c) ins.real(c, 0);
            ins.run();
        },
        [](bare::Statement& r, int c, const QString& format) {
            // The list shows its date column "14-Mar-24".
            if (c == 4) return ui::tanggal_pendek(QString::fromStdString(r.string(c)));
            return sebagai_teks(r, c, format);
        });
}

void e3Floor(benchmark::State& s) {
    lantai(
        s, "JasaPinjam", "SELECT NoAng, nama, sektor, shupin FROM anggota WHERE status2 = 'a' ORDER BY NoAng",
        "SELECT COUNT(*) FROM anggota WHERE status2 = 'a'", nullptr,
        [](bare::Statement& q, bare::Statement& ins, int n) {
            const std::string no = q.string(0), nm = q.string(1), sek = q.string(2);
            ins.text(2, no.c_str()).text(3, nm.c_str()).text(4, sek.c_str());
            for (int c = 5; c <= 11; ++c) ins.text(c, "");
            ins.real(12, n).real(13, q.number(3));
            for (int c = 14; c <= 21; ++c) ins.real(c, 0);
            ins.run();
        },
        sebagai_teks);
}

void e18Floor(benchmark::State& s) {
    lantai(
        s, "Anggota3",
        "SELECT NoAng, nama, sektor, totpin, kewajiban, shusim, shupin, potlain, potlain2, potlain3, simpLain, "
        "Simpanan, simWajib, SimPokok, totsimp, pinjaman, PinjBarang, angsbrg, setwajib, angspinj "
        "FROM anggota WHERE status2 = 'a' AND sektor = ? ORDER BY NoAng",
        "SELECT COUNT(*) FROM anggota WHERE status2 = 'a' AND sektor = ?", "PASAR",
        [](bare::Statement& q, bare::Statement& ins, int) {
            const auto standar = [](double x) { return core::format_angka(x).toStdString(); };
            const std::string no = q.string(0), nm = q.string(1), sek = q.string(2);
            const std::string t4 = standar(q.number(3)), t5 = standar(q.number(4)), t6 = standar(q.number(5)),
                              t7 = standar(q.number(6)), t8 = standar(q.number(5) + q.number(6));
            ins.text(2, no.c_str()).text(3, nm.c_str()).text(4, sek.c_str()).text(5, t4.c_str()).text(6, t5.c_str());
            ins.text(7, t6.c_str()).text(8, t7.c_str()).text(9, t8.c_str()).text(10, "").text(11, "");
            ins.real(12, q.number(7) + q.number(8) + q.number(9) + q.number(10));
            for (int c = 13; c <= 21; ++c) ins.real(c, q.number(c - 2));
            ins.run();
        },
        sebagai_teks);
}
BENCHMARK(e1Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(e3Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(e18Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("daftar_anggota.db")); },
                          {{"e1", "e1Floor"}, {"e3", "e3Floor"}, {"e18", "e18Floor"}});
}
