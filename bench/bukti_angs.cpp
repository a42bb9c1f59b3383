// The receipt layout `Bukti_angs` over 10,000 of the user's scratch rows (a
// collective run's receipts): the rows read through TempReport, the run-time
// captions read and set, and every receipt laid out. Beside it, its floor: the
// same rows and captions read through the bare C API, every text the receipts
// show formatted and put at its place on its page (three receipts a page, the
// places taken from the layout's design), and nothing else.
#include "core/clock.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/session.h"
#include "floor.h"
#include "ledger/report/common.h"
#include "loans/bukti_angs.h"

#include <QLocale>

namespace {

constexpr int kBukti = 10000;
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, true);
    core::sesi().user_id = "01";
    {
        db::Transaction tx(*conn);
        ledger::report::TempReport t(*conn, loans::kolom_bukti_angs());
        for (int i = 0; i < kBukti; ++i) {
            const double pokok = 500000 + i % 1000, jasa = 75000.5;
            t.tambah({QString("P-%1").arg(i, 6, 10, QChar('0')), QString("Peminjam nomor %1").arg(i), "DAGANG",
                      "15/01/2024", QString::number(5000000 + i), "10",
                      "# Lima Ratus Tujuh Puluh Lima Ribu Rupiah #", QString::number(i % 10 + 1),
                      core::bulatkan_ratusan(pokok + jasa), pokok, jasa, pokok + jasa});
        }
        // Another workstation's receipts, which are none of these.
        for (int i = 0; i < kBukti; ++i)
            conn->execute("INSERT INTO temp_report (user_id, T1, n1) VALUES ('02', 'X', 1)");
        tx.commit();
    }
    core::set_db(std::move(conn));
}

void BuktiAngs(benchmark::State& state) {
    bare::ulangi(state, [&] {
        ledger::report::Laporan lap = loans::laporan_bukti_angs(core::db());
        if (lap.data().baris() != kBukti || lap.jumlah_halaman() != (kBukti + 2) / 3)
            state.SkipWithError("wrong number of receipts");
    });
    state.counters["receipts/s"] = benchmark::Counter(double(kBukti) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BuktiAngs)->Unit(benchmark::kMillisecond)->Iterations(5);

void BuktiAngsFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement per(db.handle(), "SELECT nama, alamat, telepon, fax, email FROM perusahaan ORDER BY kode LIMIT 1");
    bare::Statement bendahara(db.handle(), "SELECT nama FROM pengurus WHERE Jabatan = 'Bendahara' ORDER BY id LIMIT 1");
    bare::Statement logo(db.handle(), "SELECT \"Status\" FROM tambahan WHERE aplikasi = 'logo'");
    bare::Statement baca(db.handle(), "SELECT T1, T2, T3, T4, T5, T6, T7, T8, n1, n3, n4, n5 FROM temp_report "
                                      "WHERE user_id = '01' ORDER BY id");
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);
    // The receipt's design: each drawn control's box, and its text or the cell it shows.
    struct Tempat {
        QRect kotak;
        QString teks;
        int sel = -1;
    };
    std::vector<Tempat> desain;
    const ledger::report::Layout layout = loans::layout_Bukti_angs();
    for (const auto& k : layout.bagian_ke(2).kontrol) {
        if (!k.tampil) continue;  // the logo: the switch is off
        const int sel = loans::kolom_bukti_angs().indexOf(k.teks);
        desain.push_back({k.kotak, k.jenis == ledger::report::Jenis::Field ? QString() : k.teks,
                          k.jenis == ledger::report::Jenis::Field ? sel : -1});
    }
    const int tinggi = layout.bagian_ke(2).tinggi;
    bare::ulangi(state, [&] {
        std::vector<QString> teks;
        teks.reserve(12);
        std::vector<std::vector<std::pair<QRect, QString>>> halaman;
        per.row();
        for (int c = 0; c < 5; ++c) teks.push_back(QString::fromStdString(per.string(c)));
        per.reset();
        bendahara.row();
        teks.push_back(QStringLiteral("( ") + QString::fromStdString(bendahara.string(0)) + QStringLiteral(" )"));
        bendahara.reset();
        logo.row();
        teks.push_back(QString::fromStdString(logo.string(0)));
        logo.reset();
        teks.push_back(QLocale().toString(core::hari_ini(), QStringLiteral("dd-MMM-yyyy")));
        int n = 0;
        while (baca.row()) {
            std::vector<QString> sel;
            sel.reserve(12);
            for (int c = 0; c < 8; ++c)
                sel.push_back(c == 4 ? core::format_angka(baca.number(c), uang) : QString::fromStdString(baca.string(c)));
            for (int c = 8; c < 12; ++c) sel.push_back(core::format_angka(baca.number(c), uang));
            if (n % 3 == 0) halaman.emplace_back();
            const int y = 500 + (n % 3) * tinggi;
            for (const Tempat& t : desain)
                halaman.back().emplace_back(t.kotak.translated(1000, y), t.sel >= 0 ? sel[size_t(t.sel)] : t.teks);
            ++n;
        }
        baca.reset();
        if (n != kBukti || halaman.size() != size_t(kBukti + 2) / 3) state.SkipWithError("wrong number of receipts");
        benchmark::DoNotOptimize(halaman.data());
        benchmark::DoNotOptimize(teks.data());
    });
    state.counters["receipts/s"] = benchmark::Counter(double(kBukti) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BuktiAngsFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("bukti_angs.db")); },
                          {{"BuktiAngs", "BuktiAngsFloor"}});
}
