// The loan desk on 100,000 active loans, 1,000,000 loan card lines and
// 1,000,000 journal lines: opening the desk (built and shown, on the offscreen
// platform; its floor builds and shows the same window as plain widgets), a
// loan loaded by its typed code, and one repayment saved (lock, numbers, loan
// row, card line, journal and running totals in one transaction); each beside
// the same reads and writes through the bare engine.
#include "core/clock.h"
#include "core/session.h"
#include "floor.h"
#include "jendela_floor.h"
#include "loans/bpiutang_form.h"
#include "loans/pilih_pinjaman.h"
#include "loans/transaksi_pinjaman.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The loan that both the program and the floor load and repay. It is number 4242 of the seeded
// loans, so its seeded figures follow from i = 4242, such as a batas_kredit of 1,000,004,242, and
// the floor's save repeats them as literals.
const char* const kKode = "L-004242";
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, true);
    db::Transaction tx(*conn);
    // 110,000 loans, one in eleven inactive: 100,000 active; every method.
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, batas_kredit, bunga, waktu, periode, tgl_registrasi, tanggal, "
        "perkiraan, kodes, Status, status2, status3, pinjaman, totalbunga, tbunga, bungapenuh, bungaterbayar, ke) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 109999) "
        "SELECT printf('L-%06d', i), 'Peminjam ' || i, "
        "CASE i % 5 WHEN 0 THEN 'f' WHEN 1 THEN 'mn' WHEN 2 THEN 'an' WHEN 3 THEN 'rc' ELSE 'st' END, "
        "1000000000 + i, 1.5, 12, 'b', '2023-01-15', '2023-01-15', 'Pinjaman', '', 'p', "
        "CASE WHEN i % 11 = 0 AND i <> 4242 THEN 'ta' ELSE 'a' END, '01.Lancar', 900000000, 15000, 0, 180000, 30000, 3 "
        "FROM n");
    // Card lines are dealt round the loans by i % 110000, so a loan gets nine or ten; loan 4242
    // gets ten, the last at i = 994242. Two neighbouring lines share a journal number through i /
    // 2.
    conn->execute(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, ke, debet, kredit, sisa, "
        "pokok, bunga, Status, cetak, nomor_jurnal) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 999999) SELECT printf('RN%011d', i), date('2020-01-01', '+' || (i / 700) || ' days'), "
        "printf('L-%06d', i % 110000), 'Peminjam', 'ANGSURAN', i % 12, 0, 1000, i, 1000, 0, 'b', 's', "
        "printf('GL%010d', i / 2) FROM n");
    conn->execute(
        "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) WITH RECURSIVE n(i) AS (SELECT 0 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < 499999) SELECT printf('GL%010d', i), date('2020-01-01', '+' || "
        "(i / 350) || ' days'), '-', 'lama', 1000, 'pt' FROM n");
    conn->execute(
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) WITH RECURSIVE "
        "n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) SELECT printf('GL%010d', i / 2), "
        "date('2020-01-01', '+' || (i / 700) || ' days'), CASE i % 2 WHEN 0 THEN '01.1101' ELSE '01.1201' END, 'x', "
        "CASE i % 2 WHEN 0 THEN 1000 ELSE 0 END, CASE i % 2 WHEN 0 THEN 0 ELSE 1000 END, 0, 'Belum' FROM n");
    tx.commit();
    // This needs conn, so it has to run before the connection is moved into the session below.
    loans::siapkan_meja_pinjaman(*conn);
    core::set_db(std::move(conn));
    core::sesi().user_id = "01";
}

void OpenLoanDesk(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new loans::bpiutang;
        f->show();
        // Reading a field's text gives the optimiser a result it must keep. Building, showing and
        // deleting the window are all inside the time.
        benchmark::DoNotOptimize(f->txtnomorp->text());
        delete f;
    }
    // One more desk is built after the timed loop only to count its widgets; the floor reports the
    // same counter, so the two windows can be compared in size.
    loans::bpiutang f;
    state.counters["widgets"] = double(f.findChildren<QWidget*>().size());
}
BENCHMARK(OpenLoanDesk)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void LoadLoanByCode(benchmark::State& state) {
    for (auto _ : state) {
        // The code is passed in lower case, as a user might type it, so finding the loan depends
        // on a lookup that ignores case.
        auto t = loans::muat_transaksi(core::db(), QString::fromLatin1(kKode).toLower(), loans::CaraMuat::Ketik);
        benchmark::DoNotOptimize(t->TotalPin);
    }
}
BENCHMARK(LoadLoanByCode)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void SaveRepaymentOnLargeCard(benchmark::State& state) {
    loans::TransaksiPinjaman t;
    t.kode = kKode;
    t.sandi = "Angsuran Pinjaman";
    t.tanggal = core::hari_ini();
    t.jatuh_tempo = t.tanggal.addMonths(1);
    t.no_ref = "-";
    // The amount is the sum of its parts, 100,000 principal + 50,000 interest. The same
    // transaction is saved again on each pass, so the loan and the tables keep changing as the
    // benchmark runs.
    t.jumlah = 150000;
    t.pokok = 100000;
    t.bunga = 50000;
    for (auto _ : state) benchmark::DoNotOptimize(loans::simpan_transaksi_pinjaman(core::db(), t));
    // The counts are taken after the loop, so they include the rows just saved and their cost is
    // not timed.
    state.counters["piutang"] = core::db().scalar("SELECT COUNT(*) FROM piutang").toDouble();
    state.counters["djurnal"] = core::db().scalar("SELECT COUNT(*) FROM djurnal").toDouble();
}
// The number of passes is fixed because every save adds rows; the floor uses the same 200, so both
// do the same number of saves.
BENCHMARK(SaveRepaymentOnLargeCard)->Unit(benchmark::kMillisecond)->Iterations(200);

// ---- the floor: the same reads and writes through the bare engine

// The desk's window as plain widgets (jendela_floor.h says what that leaves
// out) and the reads its opening makes: the date range of the date boxes, the
// approval switch and limit, the counter, the codes and the first code's account.
void FloorOpenLoanDesk(benchmark::State& state) {
    // Declared outside the block so that it outlives the real desk, which serves only as the model
    // to copy from and is gone before the timing starts.
    std::unique_ptr<bare::Jendela> jendela;
    {
        loans::bpiutang desk;
        jendela = std::make_unique<bare::Jendela>(&desk);
    }
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement rentang(h, "SELECT Nilai, nilai2 FROM tambahan2 WHERE kode = ? ORDER BY id LIMIT 1");
    bare::Statement saklar(h, "SELECT Status FROM tambahan WHERE aplikasi = 'Password' ORDER BY id LIMIT 1");
    bare::Statement batas(h, "SELECT Nilai, nilai2 FROM tambahan2 WHERE kode = 'Password' ORDER BY id LIMIT 1");
    bare::Statement rn(h, "SELECT RN FROM hitung WHERE user_id = '01'");
    bare::Statement kode(h, "SELECT kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu "
                            "FROM jenistran WHERE tipe = 'Pinjaman' ORDER BY id");
    bare::Statement sandi(h, "SELECT kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu "
                             "FROM jenistran WHERE keterangan = ? ORDER BY id LIMIT 1");
    for (auto _ : state) {
        // Each call builds a new window that the caller owns, hence the delete at the end of the
        // pass.
        QWidget* w = jendela->bangun();
        w->show();
        double s = 0;
        for (const char* k : {"tgl_transaksi_awal", "tgl_transaksi_akhir"}) {
            rentang.text(1, k);
            if (rentang.row()) s += double(rentang.string(1).size());
            rentang.reset();
        }
        // None of these three takes a parameter, so they only need stepping and resetting. The
        // values go into a sum merely to keep the reads in use.
        for (bare::Statement* q : {&saklar, &batas, &rn}) {
            if (q->row()) s += q->number(0);
            q->reset();
        }
        // The twin's code list holds the codes the desk listed.
        std::string pertama;
        // Every code is stepped through, as filling a list would need, but only the first is kept,
        // for the account lookup that follows.
        while (kode.row())
            if (pertama.empty()) pertama = kode.string(1);
        kode.reset();
        sandi.text(1, pertama.c_str());
        if (sandi.row()) s += double(sandi.string(2).size());
        sandi.reset();
        benchmark::DoNotOptimize(s);
        delete w;
    }
    QWidget* w = jendela->bangun();
    state.counters["widgets"] = double(w->findChildren<QWidget*>().size());
    delete w;
}
BENCHMARK(FloorOpenLoanDesk)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorLoadLoanByCode(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    const std::string kode = QString::fromLatin1(kKode).toLower().toStdString();
    for (auto _ : state) {
        // Both statements are prepared inside the loop, so the cost of preparing them counts in
        // every load.
        bare::Statement row(h, "SELECT kode, nama, periode, keterangan, perkiraan, status3, kodes, tgl_registrasi, "
                               "batas_kredit, bunga, waktu, pinjaman, totalbunga, bungapenuh, bungaterbayar, ke "
                               "FROM pelanggan WHERE kode = ? AND status2 = 'a' ORDER BY id LIMIT 1");
        row.text(1, kode.c_str());
        double s = row.row() ? row.number(8) + double(row.string(1).size()) : 0;
        bare::Statement q(h, "SELECT Status FROM tambahan WHERE aplikasi = 'split' ORDER BY id LIMIT 1");
        if (q.row()) s += double(q.string(0).size());
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(FloorLoadLoanByCode)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bare::kPemanasan);

void FloorSaveRepaymentOnLargeCard(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // The lock is taken only if it is free: with Status already 'n' the WHERE matches nothing and
    // no row changes.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    bare::Statement pinjaman(h, "SELECT kode, nama, keterangan, perkiraan, Status, tanggal, batas_kredit, pinjaman, "
                                "totalbunga, bunga, waktu, tbunga, bungapenuh, bungaterbayar, ke FROM pelanggan "
                                "WHERE kode = ? ORDER BY id LIMIT 1");
    bare::Statement sandi(h, "SELECT perkiraan, deskripsi, Nilai, angsuran, tipe FROM jenistran WHERE keterangan = ? "
                             "ORDER BY id LIMIT 1");
    // The product name comes from the loan's perkiraan, and the join drops a product whose link
    // has no account in coa; the read then falls back to another account.
    bare::Statement link(h, "SELECT produk.link, coa.deskripsi FROM coa INNER JOIN produk ON coa.perkiraan = produk.link "
                            "WHERE produk.nama = ? ORDER BY produk.id LIMIT 1");
    bare::Statement hubung(h, "SELECT perkiraan, deskripsi FROM penghubung WHERE kode = ? ORDER BY id LIMIT 1");
    bare::Statement saklar(h, "SELECT Status FROM tambahan WHERE aplikasi = 'Password'");
    bare::Statement baca_rn(h, "SELECT RN FROM hitung WHERE user_id = ?");
    // The counter runs from 1 to 99999 and then starts again at 1; a NULL counts as 0 and so
    // becomes 1.
    bare::Statement naik_rn(h, "UPDATE hitung SET RN = CASE WHEN COALESCE(RN, 0) >= 99999 THEN 1 ELSE COALESCE(RN, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement baca_gl(h, "SELECT GL FROM hitung WHERE user_id = ?");
    bare::Statement naik_gl(h, "UPDATE hitung SET GL = CASE WHEN COALESCE(GL, 0) >= 99999 THEN 1 ELSE COALESCE(GL, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement ubah(h, "UPDATE pelanggan SET Status = 'p', tanggal = ?, batas_kredit = ?, pinjaman = ?, totalbunga = ?, "
                            "tbunga = ?, bungapenuh = ?, bungaterbayar = ?, ke = ? WHERE kode = ?");
    bare::Statement kartu(h, "INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, "
                             "jatuh_tempo, tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) "
                             "VALUES (?, ?, '-', ?, 0, ?, ?, ?, ?, 'b', ?, 'b', ?, ?, ?, ?)");
    bare::Buku buku(h);
    // Month and year as four digits, so June 2025 gives 0625. The dates are worked out once,
    // before the timed loop.
    const std::string mmyy = core::hari_ini().toString("MMyy").toStdString();
    const std::string tgl = core::hari_ini().toString(Qt::ISODate).toStdString();
    const std::string jt = core::hari_ini().addMonths(1).toString(Qt::ISODate).toStdString();
    const double jumlah = 150000, pokok = 100000, bunga = 50000;
    // Each read twice, as the save checks before the lock and again under it.
    auto baca = [&](std::string& lawan, std::string& lawan_nama, std::string& akun, std::string& akun_nama,
                    std::string& bg, std::string& bg_nama, double& sisa, double& ke) {
        pinjaman.text(1, kKode);
        if (!pinjaman.row()) throw std::runtime_error("no loan");
        const std::string produk = pinjaman.string(3);
        sisa = pinjaman.number(7);
        ke = pinjaman.number(14);
        pinjaman.reset();
        // The switch's value is not used; the step is here for its cost.
        saklar.row();
        saklar.reset();
        sandi.text(1, "Angsuran Pinjaman");
        if (!sandi.row()) throw std::runtime_error("no code");
        lawan = sandi.string(0);
        lawan_nama = sandi.string(1);
        sandi.reset();
        link.text(1, produk.c_str());
        if (link.row()) {
            akun = link.string(0);
            akun_nama = link.string(1);
        } else {
            // A product without a linked account takes the one stored under "bkj". The reset at
            // the end of this branch matters, because the same statement is bound again with "bg"
            // just below.
            hubung.text(1, "bkj");
            hubung.row();
            akun = hubung.string(0);
            akun_nama = hubung.string(1);
            hubung.reset();
        }
        link.reset();
        hubung.text(1, "bg");
        hubung.row();
        bg = hubung.string(0);
        bg_nama = hubung.string(1);
        hubung.reset();
    };
    for (auto _ : state) {
        std::string lawan, lawan_nama, akun, akun_nama, bg, bg_nama;
        double sisa = 0, ke = 0;
        baca(lawan, lawan_nama, akun, akun_nama, bg, bg_nama, sisa, ke);
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        // Exactly one changed row means this connection took the lock. The check must follow the
        // update directly, since sqlite3_changes reports on the latest write.
        if (sqlite3_changes(h) != 1) throw std::runtime_error("the save lock is taken");
        // The balance and the instalment number written below come from this second read, which
        // overwrites the first, so they are current as of the lock.
        baca(lawan, lawan_nama, akun, akun_nama, bg, bg_nama, sisa, ke);
        // The new balance follows the one just read and falls by 150,000 a pass, so 200 passes
        // take 30,000,000 off the seeded 900,000,000. The interest figures start from the seeded
        // constants and are the same in each pass.
        ubah.text(1, tgl.c_str()).real(2, 1000004242).real(3, sisa - jumlah).real(4, 15000 - bunga).real(5, 0);
        ubah.real(6, 180000).real(7, 30000 + bunga).real(8, ke + 1).text(9, kKode).run();
        // Both numbers are drawn inside the transaction, so the counters and the rows that use
        // them are committed together or not at all.
        const std::string rn = bare::nomor_baru(baca_rn, naik_rn, "RN", mmyy);
        const std::string gl = bare::nomor_baru(baca_gl, naik_gl, "GL", mmyy);
        kartu.text(1, rn.c_str()).text(2, kKode).text(3, "Peminjam 4242").real(4, jumlah).real(5, sisa - jumlah);
        kartu.text(6, jt.c_str()).text(7, tgl.c_str()).text(8, "Angsuran Pinjaman").real(9, pokok).real(10, bunga);
        // The card line carries the instalment number as read, while the loan row has already
        // moved on by one: from the seeded 3, the first line gets 3 and the loan 4.
        kartu.real(11, ke).text(12, gl.c_str()).run();
        buku.header(gl.c_str(), tgl.c_str(), "-", "Angsuran Pinjaman a/n Peminjam 4242", jumlah, "pt", nullptr);
        // The three lines balance: 150,000 on one side against 100,000 principal and 50,000
        // interest on the other.
        buku.line(gl.c_str(), tgl.c_str(), lawan, lawan_nama.c_str(), jumlah, 0);
        buku.line(gl.c_str(), tgl.c_str(), akun, akun_nama.c_str(), 0, pokok);
        buku.line(gl.c_str(), tgl.c_str(), bg, bg_nama.c_str(), 0, bunga);
        buku.simpan();
        buku.lupakan();
        // The lock is released in the same transaction that took it. Left at 'n', it would make
        // the next pass throw.
        lepas.run();
        db.exec("COMMIT");
    }
}
BENCHMARK(FloorSaveRepaymentOnLargeCard)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    // The desk is made of widgets, which need a QApplication, so the runner is told to create that
    // type. The names in the pairs must match the benchmark functions above.
    return bare::jalankan<QApplication>(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("meja_pinjaman.db")); },
                                        {{"OpenLoanDesk", "FloorOpenLoanDesk"},
                                         {"LoadLoanByCode", "FloorLoadLoanByCode"},
                                         {"SaveRepaymentOnLargeCard", "FloorSaveRepaymentOnLargeCard"}});
}
