// The collective disbursement over 100,000 approved loans: "Tampilkan" (the
// tick step of the list shown and the list rebuilt and read back), "Cetak
// Rekap" (ticks stored, the ticked set frozen, the recap's rows), "Cetak
// Bukti" over the 10,000 loans of one sector, and the run that pays out the
// 100,000 loans of the frozen set. Beside the run, its floor: the same read of
// the frozen set, the card lines, the loan updates, the counters, the run date
// and the journal through the bare C API.
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "run_floor.h"
#include "loans/bukti_angs.h"
#include "loans/realisasi_kolektif.h"
#include "ui/prompter.h"

#include <QFile>
#include <cstdio>
#include <optional>

namespace {

constexpr int kPinjaman = 100000;
QString g_contoh, g_kerja, g_daftar;

// Loans of three products: 'KMK' books on its own account, 'KUR' on 'bkj',
// the revolving 'RCK' on 'umj'; one in ten of sector S1.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    {
        db::Transaction tx(*conn);
        for (const char* sql :
             {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.100', 'Kas', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.210', 'Piutang KMK', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.220', 'Piutang Umum', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.230', 'Piutang RC', 'AKTIVA', 'D')",
              "DELETE FROM penghubung WHERE kode IN ('bkj', 'umj')",
              "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkj', '01.220', 'Piutang Umum')",
              "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('umj', '01.230', 'Piutang RC')",
              "INSERT INTO produk (kode, nama, jenis, link) VALUES ('L1', 'KMK', 'FLAT', '01.210')",
              "INSERT INTO produk (kode, nama, jenis, link) VALUES ('L2', 'KUR', 'FLAT', '')",
              "INSERT INTO produk (kode, nama, jenis, link) VALUES ('L3', 'RCK', 'RC', '')",
              "UPDATE hitung SET GL = 0, RN = 0 WHERE user_id = '01'"})
            conn->execute(QString::fromLatin1(sql));
        const char* produk[] = {"KMK", "KUR", "RCK"};
        const char* metode[] = {"f", "mn", "rc"};
        for (int r = 0; r < kPinjaman; ++r)
            conn->execute("INSERT INTO pelanggan (kode, nama, kota, perkiraan, keterangan, status2, Status, pinjaman, "
                          "totalbunga, batas_kredit, bunga, waktu, ke, shu, tanggal, kontak, nama_sales, propinsi) "
                          "VALUES (?, 'Peminjam Baru', ?, ?, ?, 'a', 'b', 0, 0, ?, 1.5, 12, 0, 0, '2024-03-01', ?, "
                          "'A1', 'P1')",
                          {QString("P-%1").arg(r, 6, 10, QChar('0')), QString("M-%1").arg(r, 6, 10, QChar('0')),
                           produk[r % 3], metode[r % 3], 1000000.0 + r * 100, r % 10 ? "S2" : "S1"});
        tx.commit();
    }
    const loans::DaftarRealisasi d = (loans::tampilkan_realisasi(*conn, {}, {}), loans::DaftarRealisasi::baca(*conn));
    loans::rekap_realisasi(*conn, {}, d);
}

std::unique_ptr<db::Connection> buka(const QString& path) {
    core::sesi().user_id = "01";
    return db::open(path, core::password_database(), db::OpenMode::Existing);
}

// "Tampilkan" with the 100,000 rows of the last list on screen: their ticks
// stored, the list rebuilt and read back.
void Tampilkan(benchmark::State& state) {
    auto conn = buka(g_daftar);
    loans::DaftarRealisasi d = loans::DaftarRealisasi::baca(*conn);
    for (auto _ : state) {
        loans::tampilkan_realisasi(*conn, {}, d);
        d = loans::DaftarRealisasi::baca(*conn);
        benchmark::DoNotOptimize(d.total_realisasi());
    }
}
BENCHMARK(Tampilkan)->Unit(benchmark::kMillisecond)->Iterations(3);

// The tick step alone over the 100,000 rows, every tenth row changing its
// tick at each pass (most loans keep theirs).
void Centang(benchmark::State& state) {
    auto conn = buka(g_daftar);
    loans::DaftarRealisasi d = loans::DaftarRealisasi::baca(*conn);
    bool v = false;
    for (auto _ : state) {
        for (int i = 0; i < d.size(); i += 10) d.centang(i, v);
        v = !v;
        loans::simpan_centang_realisasi(*conn, {}, d);
    }
}
BENCHMARK(Centang)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Cetak Rekap": the tick step of the 100,000 rows, one in ten unticked, the
// ticked set frozen and read for the recap.
void Rekap(benchmark::State& state) {
    auto conn = buka(g_daftar);
    loans::DaftarRealisasi d = loans::DaftarRealisasi::baca(*conn);
    for (int i = 0; i < d.size(); i += 10) d.centang(i, false);
    for (auto _ : state) benchmark::DoNotOptimize(loans::rekap_realisasi(*conn, {}, d).baris.baris());
}
BENCHMARK(Rekap)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Cetak Bukti" for the sector of 10,000 loans: ticks, the receipts' rows and
// the report ready to preview.
void Bukti(benchmark::State& state) {
    auto conn = buka(g_daftar);
    const loans::KriteriaRealisasi k{QStringLiteral("S1"), {}, {}};
    loans::tampilkan_realisasi(*conn, k, loans::DaftarRealisasi::baca(*conn));
    const loans::DaftarRealisasi d = loans::DaftarRealisasi::baca(*conn);
    for (auto _ : state) {
        loans::PilihRealisasi r = loans::bukti_realisasi(*conn, k, d);
        if (r.baris.baris() != kPinjaman / 10) state.SkipWithError("not every receipt");
        benchmark::DoNotOptimize(loans::laporan_bukti_angs(*conn, std::move(r.baris)));
    }
}
BENCHMARK(Bukti)->Unit(benchmark::kMillisecond)->Iterations(3);

// The loans and card lines after a run: the run and its floor must leave the same.
QString jejak() {
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    return conn->scalar("SELECT count(*) || ' ' || total(debet) || ' ' || total(sisa) || ' ' || total(ke) FROM piutang")
               .toString() +
           " " +
           conn->scalar("SELECT total(pinjaman) || ' ' || total(ke) FROM pelanggan WHERE Status = 'p'").toString() + " " +
           conn->scalar("SELECT group_concat(perkiraan || ':' || debet1 || ':' || kredit1 || ':' || saldo1, ' ') "
                        "FROM coa").toString();
}

void PostingRun(benchmark::State& state) {
    ui::ScriptedPrompter prompter;
    bare::ulang_run(
        state, {g_contoh, g_kerja}, bare::buka_program,
        [&](db::Connection& conn) -> std::string {
            const auto h = loans::posting_realisasi(conn, {QDate(2024, 3, 15), "01.100", "Kas", "Semua"});
            return h.pinjaman != kPinjaman ? "not every loan was paid out" : "";
        },
        jejak, "loans/s", kPinjaman);
}
BENCHMARK(PostingRun)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string posting_bare(bare::Database& db) {
    struct Calon {
        long long id;
        std::string kode, nama, produk, metode;
        double batas;
        long long ke;
    };
    sqlite3* h = db.handle();
    db.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'");
    db.exec("BEGIN IMMEDIATE");
    db.exec("UPDATE posting SET tanggal = '2024-03-15' WHERE kode = 'real'");
    if (sqlite3_changes(h) == 0) db.exec("INSERT INTO posting (kode, tanggal) VALUES ('real', '2024-03-15')");
    // The frozen set as the loans hold it now, under the lock.
    std::vector<Calon> calon;
    {
        bare::Statement q(h, "SELECT pelanggan.id, pelanggan.kode, pelanggan.nama, pelanggan.perkiraan, "
                             "pelanggan.keterangan, pelanggan.batas_kredit, pelanggan.ke, pelanggan.status2, "
                             "pelanggan.pinjaman, pelanggan.totalbunga, pelanggan.Status FROM temp_report "
                             "JOIN pelanggan ON pelanggan.kode = temp_report.T1 WHERE temp_report.user_id = '01' "
                             "AND temp_report.c1 = 1 AND COALESCE(temp_report.T15, '') = 'real' "
                             "ORDER BY pelanggan.kode");
        while (q.row())
            if (q.string(7) == "a" && q.number(5) > 0 && q.number(8) == 0 && q.number(9) == 0 &&
                q.string(10) == "b")
                calon.push_back({q.integer(0), q.string(1), q.string(2), q.string(3), q.string(4),
                                 q.number(5), q.integer(6)});
    }
    // Each product's receivable account, once.
    bare::Statement akun(h, "SELECT produk.link, coa.deskripsi FROM coa INNER JOIN produk ON coa.perkiraan = "
                            "produk.link WHERE produk.nama = ? ORDER BY produk.id LIMIT 1");
    bare::Statement hubung(h, "SELECT perkiraan, deskripsi FROM penghubung WHERE kode = ?");
    std::vector<std::pair<std::string, std::pair<std::string, long long>>> per_akun;
    std::unordered_map<std::string, size_t> indeks;
    std::vector<size_t> milik(calon.size());
    for (size_t i = 0; i < calon.size(); ++i) {
        const std::string kunci = calon[i].produk + (calon[i].metode == "rc" ? "|rc" : "|");
        auto it = indeks.find(kunci);
        if (it == indeks.end()) {
            std::string kode;
            akun.text(1, calon[i].produk.c_str());
            if (akun.row()) kode = akun.string(0);
            akun.reset();
            if (kode.empty()) {
                hubung.text(1, calon[i].metode == "rc" ? "umj" : "bkj");
                if (hubung.row()) kode = hubung.string(0);
                hubung.reset();
            }
            it = indeks.emplace(kunci, per_akun.size()).first;
            per_akun.push_back({kode, {kunci, 0}});
        }
        milik[i] = it->second;
    }
    bare::Statement hitung(h, "UPDATE hitung SET GL = GL + 1, RN = RN + ? WHERE user_id = '01'");
    hitung.int64(1, (long long)calon.size()).run();
    bare::Statement kartu(h, "INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, "
                             "no_ref, keterangan, debet, kredit, sisa, pokok, bunga, ke, Status, cetak, "
                             "nomor_jurnal) VALUES (?, '2024-03-15', NULL, ?, ?, '-', 'REALISASI - AUTO ', ?, 0, "
                             "?, ?, 0, ?, 'b', 'b', 'GL0424010001')");
    bare::Statement pinjaman(h, "UPDATE pelanggan SET pinjaman = ?, Status = 'p', shu = 0, ke = ? WHERE id = ?");
    char nomor[24];
    long long total = 0;
    for (size_t i = 0; i < calon.size(); ++i) {
        const Calon& c = calon[i];
        std::snprintf(nomor, sizeof nomor, "RN042401%05d", int(i % 99999 + 1));
        kartu.text(1, nomor).text(2, c.kode.c_str()).text(3, c.nama.c_str()).real(4, c.batas).real(5, c.batas);
        kartu.real(6, c.batas).int64(7, c.ke).run();
        pinjaman.real(1, c.batas).int64(2, c.ke + 1).int64(3, c.id).run();
        const long long sen = std::llround(c.batas * 100);
        per_akun[milik[i]].second.second += sen;
        total += sen;
    }
    bare::Buku buku(h);
    buku.header("GL0424010001", "2024-03-15", "Auto", "POSTING - REALISASI : Semua", double(total) / 100, "pt",
                nullptr);
    for (const auto& [kode, kt] : per_akun)
        buku.line("GL0424010001", "2024-03-15", kode, "Piutang", double(kt.second) / 100, 0);
    buku.line("GL0424010001", "2024-03-15", "01.100", "Kas", 0, double(total) / 100);
    buku.simpan();
    db.exec("COMMIT");
    db.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    return {};
}

void PostingRunBareC(benchmark::State& state) {
    bare::ulang_run(state, {g_contoh, g_kerja}, bare::buka_bare, posting_bare, jejak, "loans/s", kPinjaman);
}
BENCHMARK(PostingRunBareC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan<QApplication>(
        argc, argv,
        [](const QDir& dir) {
            g_contoh = dir.filePath("contoh.db");
            g_kerja = dir.filePath("kerja.db");
            core::sesi().user_id = "01";
            database_contoh(g_contoh);
            // The list steps change the ticks and the frozen set; the run starts from the recap's.
            g_daftar = dir.filePath("daftar.db");
            if (!QFile::copy(g_contoh, g_daftar)) throw std::runtime_error("copy failed");
        },
        {{"PostingRun", "PostingRunBareC"}});
}
