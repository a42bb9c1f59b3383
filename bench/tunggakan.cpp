// The arrears list of every active loan (d14) over 100,000 loans: the user's
// earlier rows deleted, one row per loan written, the listed rows read back
// and every page laid out, in one transaction; beside the same reads and
// writes through the bare C API, with each listed cell's text made as the
// detail lines show it and every page laid out by hand from the list's design.
#include "floor.h"
#include "halaman_floor.h"
#include "core/clock.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/tunggakan.h"

#include <QDate>
#include <QLocale>

namespace {

constexpr int kPinjaman = 100000;
QString g_path;
const QDate kHariIni(2024, 3, 15);

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement loan(db.handle(),
                             "INSERT INTO pelanggan (kode, nama, alamat, telepon, keterangan, status2, tgl_registrasi, "
                             "waktu, periode, batas_kredit, bunga, pinjaman, totalbunga, bungaterbayar, ke) "
                             "VALUES (?, ?, ?, ?, ?, 'a', ?, ?, ?, ?, 1.5, ?, ?, ?, ?)");
        const char* const metode[] = {"f", "rc", "mn", "an", "st"};
        char kode[16], nama[32], alamat[48], telepon[16], tanggal[16];
        for (int i = 0; i < kPinjaman; ++i) {
            // Codes out of insertion order, so the sorts do real work.
            std::snprintf(kode, sizeof kode, "P%06d", (i * 7919) % kPinjaman);
            std::snprintf(nama, sizeof nama, "Peminjam %d", i);
            std::snprintf(alamat, sizeof alamat, "Jl. Melati %d", i % 500);
            std::snprintf(telepon, sizeof telepon, "0812%06d", i);
            std::snprintf(tanggal, sizeof tanggal, "%04d-%02d-%02d", 2022 + i % 3, i % 12 + 1, i % 28 + 1);
            const double P = 5000000 + i % 1000 * 1000, ke = i % 12;
            loan.text(1, kode).text(2, nama).text(3, alamat).text(4, telepon).text(5, metode[i % 5]).text(6, tanggal);
            loan.real(7, 12 + i % 3 * 12).text(8, i % 4 ? "b" : "m").real(9, P);
            loan.real(10, P - ke * P / 24 + 75000).real(11, 75000).real(12, ke * 75000).real(13, ke).run();
        }
        db.exec("COMMIT");
    }
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
    core::set_jam(QDateTime(kHariIni, QTime(10, 0)));
}

void ArrearsAll(benchmark::State& state) {
    int baris = 0;
    for (auto _ : state) {
        db::Transaction tx(core::db());
        ledger::report::Laporan lap = reports::laporan_tunggakan(core::db(), {{"kode", "d14"}});
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        tx.commit();
        baris = lap.data().baris();
    }
    state.counters["listed"] = baris;
}
BENCHMARK(ArrearsAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void ArrearsAllFloor(benchmark::State& state) {
    bare::Database db(g_path);
    bare::Statement pinjaman(db.handle(),
                             "SELECT kode, nama, tgl_registrasi, waktu, periode, keterangan, alamat, telepon, "
                             "batas_kredit, bunga, pinjaman, totalbunga, bungaterbayar, ke FROM pelanggan "
                             "WHERE status2 = 'a' AND pinjaman <> 0 ORDER BY kode");
    bare::Statement hitung(db.handle(), "SELECT COUNT(*) FROM temp_report WHERE user_id = '01'");
    bare::Statement hapus(db.handle(), "DELETE FROM temp_report WHERE user_id = '01'");
    bare::Statement tulis(db.handle(),
                          "INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, T6, T7, T8, T9, n1, n2, n3, n4, n5, "
                          "c1, c5) VALUES ('01', ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?)");
    bare::Statement baca(db.handle(),
                         "SELECT id, T1, T2, T3, T4, T5, T6, T7, T8, T9, n1, n2, n3, n4, n5, c1, c5 FROM temp_report "
                         "WHERE user_id = '01' AND (c5 > 1 OR n5 >= 1.5) ORDER BY T1, id");
    const QString bulat = QString::fromLatin1(ledger::report::kFormatBulat);
    const QLocale loc;
    // Per control of the detail and of the report footer: the column of the
    // read it shows or sums (-1: none), from the list's own design.
    const ledger::report::Layout layout = ledger::report::laporan_terdaftar(QStringLiteral("tungflat")).layout();
    const auto kolom = [](const QString& sel) {
        const int n = sel.mid(1).toInt();
        const char16_t awal = sel[0].toLower().unicode();
        return awal == u't' ? n : awal == u'n' ? 9 + n : n == 1 ? 15 : 16;
    };
    std::vector<int> detail, total;
    {
        const bare::SusunHalaman desain(layout);
        for (const auto& k : desain.isi(2)) detail.push_back(k.jenis == ledger::report::Jenis::Field ? kolom(k.teks) : -1);
        for (const auto& k : desain.isi(4)) total.push_back(k.jenis == ledger::report::Jenis::Jumlah ? kolom(k.teks) : -1);
    }
    int baris = 0;
    size_t halaman = 0;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        hitung.row();
        benchmark::DoNotOptimize(hitung.integer(0));
        hitung.reset();
        hapus.run();
        int urut = 0, nomor = 0;
        while (pinjaman.row()) {
            reports::PinjamanTunggakan p;
            p.tgl_registrasi = QDate::fromString(QString::fromStdString(pinjaman.string(2)), Qt::ISODate);
            p.waktu = pinjaman.number(3);
            p.periode = QString::fromStdString(pinjaman.string(4));
            p.keterangan = QString::fromStdString(pinjaman.string(5));
            p.batas_kredit = pinjaman.number(8);
            p.bunga = pinjaman.number(9);
            const reports::AngkaTunggakan a = reports::angka_tunggakan(p, kHariIni);
            const double sisa = pinjaman.number(10) - pinjaman.number(11), ke = pinjaman.number(13);
            // Interest in arrears: the larger of the schedule's due less the
            // paid and the billed interest unpaid; a loan behind on either,
            // its principal in whole rupiah, is numbered among the listed.
            const double c5 = std::max(a.ie - pinjaman.number(12), pinjaman.number(11));
            const bool tampil = c5 > 1 || sisa - a.pe >= 1.5;
            ++urut;
            if (tampil) ++nomor;
            const std::string kode = pinjaman.string(0), nama = pinjaman.string(1), tgl = pinjaman.string(2),
                              waktu = QString::number(p.waktu, 'g', 15).toStdString(),
                              no = std::to_string(tampil ? nomor : urut), per = pinjaman.string(4),
                              ket = pinjaman.string(5),
                              alamat = pinjaman.string(6) + " / " + pinjaman.string(7);
            tulis.text(1, kode.c_str()).text(2, nama.c_str()).text(3, tgl.c_str()).text(4, waktu.c_str());
            tulis.text(5, no.c_str()).text(6, per.c_str()).text(7, ket.c_str()).text(8, alamat.c_str());
            tulis.real(9, ke > p.waktu ? p.waktu : ke).real(10, p.batas_kredit).real(11, sisa).real(12, a.pe);
            tulis.real(13, sisa - a.pe).real(14, a.e - ke + 1);
            tulis.real(15, c5).run();
        }
        pinjaman.reset();
        // Each listed loan's two lines on its page: the number it is listed
        // under, its date of realisation "14-Mar-24", its amounts rounded.
        bare::SusunHalaman susun(layout);
        double jumlah[17] = {};
        baris = 0;
        while (baca.row()) {
            ++baris;
            susun.baris([&](size_t i) {
                const int c = detail[i];
                if (c == 5) return QString::number(baris);
                if (c == 3)
                    return loc.toString(QDate::fromString(baca.qstring(3), Qt::ISODate), QStringLiteral("dd-MMM-yy"));
                if (c >= 10) return core::format_angka(baca.number(c), bulat);
                return baca.qstring(c);
            });
            for (int c : total)
                if (c >= 0) jumlah[c] += baca.number(c);
        }
        baca.reset();
        db.exec("COMMIT");
        susun.selesai([&](size_t i) { return core::format_angka(jumlah[total[i]], bulat); });
        halaman = susun.halaman.size();
    }
    state.counters["listed"] = baris;
    state.counters["pages"] = double(halaman);
}
BENCHMARK(ArrearsAllFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("tunggakan.db")); },
                          {{"ArrearsAll", "ArrearsAllFloor"}});
}
