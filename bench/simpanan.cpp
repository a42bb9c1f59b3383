// One deposit saved at the savings desk on a database whose journal holds
// 1,000,000 lines and whose savings card holds 1,000,000 lines: the checks,
// lock, numbers, account row, card line, journal and running totals in one
// transaction, and the lock given back. The save must not grow with either
// table. Beside it, its floor: the same reads and writes through the bare C API.
#include "app/modules.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/session.h"
#include "db/open.h"
#include "db/schema.h"
#include "floor.h"
#include "savings/transaksi_simpanan.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Loads a large card and journal once, then saves the same deposit of 150,000 to account T-04242
// over and over, through the program and through a floor of prepared statements. Both work on
// g_path itself, so their saves pile up there. The floor keeps the order of one save: take the
// lock row, read account, code, product and ledger account, draw two numbers, write account, card
// line and journal, release the lock, commit. A taken lock or a missing account, code, product or
// ledger account throws, so a broken sample cannot pass for a fast save.
constexpr int kBaris = 1000000;
constexpr int kRekening = 10000;
QString g_path;

void database_besar(const QString& path) {
    auto conn = bare::database_baru(path, true);
    db::Transaction tx(*conn);
    // The sample may bring the kind already; the benchmark's own row replaces it.
    conn->execute("DELETE FROM jenistran WHERE keterangan = 'SETORAN TUNAI'");
    // perkiraan is the cash side of the journal: the floor debits 01.1101 and credits the account
    // linked to the product.
    conn->execute("INSERT INTO jenistran (kode, keterangan, tipe, perkiraan, deskripsi, Nilai) "
                  "VALUES ('ST', 'SETORAN TUNAI', 'Tab/Dep', '01.1101', 'Kas', '+')");
    // The product 'Tabungan Sukarela' is not inserted here. It has to come with the new database,
    // or the floor stops at "no product".
    for (int r = 0; r < kRekening; ++r)
        conn->execute("INSERT INTO pemasok (kode, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, status2, "
                      "status5) VALUES (?, 'Penabung', 't', 'Tabungan Sukarela', 100000000, 50000, '2024-01-01', 0, 'a', 'n')",
                      {QString("T-%1").arg(r, 5, 10, QChar('0'))});
    // The lines go round the accounts, 100 for each of the 10,000, with sisa rising by 1000 a
    // turn: T-04242 has 1000 at i = 4242 and 100000 at i = 994242.
    for (int i = 0; i < kBaris; ++i) {
        // Days stop at 28, so the date is valid in February too.
        const QString tgl = QDate(2023, 1 + i % 12, 1 + i % 28).toString(Qt::ISODate);
        conn->execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, "
                      "sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, ?, ?, 'Penabung', '-', 'SETORAN TUNAI', 0, 1000, "
                      "?, 'b', 's', 'lama', ?)",
                      {QString("PN0123019%1").arg(i, 7, 10, QChar('0')), tgl,
                       QString("T-%1").arg(i % kRekening, 5, 10, QChar('0')), 1000.0 * (i / kRekening + 1),
                       QString("GL0123019%1").arg(i / 2, 6, 10, QChar('0'))});
    }
    const char* const akun[] = {"01.1101", "02.1101", "04.1201", "02.1102", "01.1111", "06.1201"};
    // Journal j debits akun[j % 6] and credits the next one in the ring: j = 5 debits 06.1201 and
    // credits 01.1101. Two lines for each of the 500,000 journals make up kBaris.
    for (int j = 0; j < kBaris / 2; ++j) {
        const QString nomor = QString("GL0124019%1").arg(j, 6, 10, QChar('0'));
        const QString tgl = QDate(2023, 1 + j % 12, 1 + j % 28).toString(Qt::ISODate);
        conn->execute("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) VALUES (?, ?, '-', 'lama', 1000, 'ht')",
                      {nomor, tgl});
        // k = 0 is the debit of 1000 and k = 1 the credit of 1000, so the journal balances.
        for (int k = 0; k < 2; ++k)
            conn->execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo) VALUES (?, ?, ?, 'x', ?, ?, 0)",
                          {nomor, tgl, QString(akun[(j + k) % 6]), k ? 0.0 : 1000.0, k ? 1000.0 : 0.0});
    }
    tx.commit();
    savings::siapkan_meja_simpanan(*conn);
}

void SaveDepositOnLargeCard(benchmark::State& state) {
    auto conn = db::open(g_path, core::password_database(), db::OpenMode::Existing);
    core::sesi().user_id = "01";
    savings::TransaksiSimpanan t;
    // Account, kind and amount are repeated as literals in the floor; change them together.
    t.kode = "T-04242";
    t.sandi = "SETORAN TUNAI";
    t.tanggal = core::hari_ini();
    t.no_ref = "-";
    t.ket = "SETORAN TUNAI";
    t.jumlah = 150000;
    // Each iteration is a real save that stays in the file: 200 of them raise the balance by
    // 30,000,000.
    for (auto _ : state) benchmark::DoNotOptimize(savings::simpan_transaksi(*conn, t));
    // Counted after the loop, outside the timed part, because a COUNT over a million rows would
    // swamp the time of a save.
    state.counters["hutang"] = conn->scalar("SELECT COUNT(*) FROM hutang").toDouble();
    state.counters["djurnal"] = conn->scalar("SELECT COUNT(*) FROM djurnal").toDouble();
}
BENCHMARK(SaveDepositOnLargeCard)->Unit(benchmark::kMillisecond)->Iterations(200);

void SaveDepositOnLargeCardBareC(benchmark::State& state) {
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    // 'y' means free. The WHERE clause matches only a free lock, so testing and taking it are one
    // statement.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    // Like the two above, the statements from here on are compiled once before the timing and
    // reused through reset. ORDER BY id LIMIT 1 settles duplicates: the lowest id wins.
    bare::Statement rekening(h, "SELECT kode, nama, jenis, produk, tabungan, batas_kredit, tanggal, tbunga, Status, status2, "
                                "status5 FROM pemasok WHERE kode = ? ORDER BY id LIMIT 1");
    bare::Statement sandi(h, "SELECT perkiraan, deskripsi, Nilai FROM jenistran WHERE keterangan = ? ORDER BY id LIMIT 1");
    bare::Statement produk(h, "SELECT bunga, saldo FROM produk WHERE nama = ? ORDER BY id LIMIT 1");
    // Gives no row when the product's link has no account in coa, which ends the save with "no
    // ledger account".
    bare::Statement link(h, "SELECT produk.link, coa.deskripsi FROM coa INNER JOIN produk ON coa.perkiraan = produk.link "
                            "WHERE produk.nama = ? ORDER BY produk.id LIMIT 1");
    bare::Statement saklar(h, "SELECT Status FROM tambahan WHERE aplikasi = 'Password'");
    bare::Statement baca_pn(h, "SELECT PN FROM hitung WHERE user_id = ?");
    // The counter runs from 1 to 99999 and then back to 1; a NULL counter becomes 1 as well.
    bare::Statement naik_pn(h, "UPDATE hitung SET PN = CASE WHEN COALESCE(PN, 0) >= 99999 THEN 1 ELSE COALESCE(PN, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement baca_gl(h, "SELECT GL FROM hitung WHERE user_id = ?");
    bare::Statement naik_gl(h, "UPDATE hitung SET GL = CASE WHEN COALESCE(GL, 0) >= 99999 THEN 1 ELSE COALESCE(GL, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement ubah(h, "UPDATE pemasok SET Status = 'p', tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? "
                            "WHERE kode = ?");
    bare::Statement kartu(h, "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                             "kredit, sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, 'b', 'b', ?, ?)");
    bare::Buku buku(h);
    // Month and date are fixed before the loop, so formatting them is not part of the measured
    // time.
    const std::string mmyy = core::hari_ini().toString("MMyy").toStdString();
    const std::string tgl = core::hari_ini().toString(Qt::ISODate).toStdString();
    const double jumlah = 150000;
    for (auto _ : state) {
        // One transaction, as the program's save: the lock taken and given back inside it.
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        // sqlite3_changes reports on the latest update, so it has to be asked before anything else
        // writes. Zero rows means the lock is held.
        if (sqlite3_changes(h) != 1) throw std::runtime_error("the save lock is taken");
        rekening.text(1, "T-04242");
        if (!rekening.row()) throw std::runtime_error("no account");
        // Copied into variables before the reset, because SQLite's column values are no longer
        // valid after it.
        const std::string kode = rekening.string(0), nama = rekening.string(1), nama_produk = rekening.string(3);
        const double saldo = rekening.number(4), tbunga = rekening.number(7);
        rekening.reset();
        sandi.text(1, "SETORAN TUNAI");
        if (!sandi.row()) throw std::runtime_error("no code");
        const std::string lawan = sandi.string(0), lawan_nama = sandi.string(1);
        sandi.reset();
        produk.text(1, nama_produk.c_str());
        if (!produk.row()) throw std::runtime_error("no product");
        produk.reset();
        // The value read plays no part in what the floor writes; the statement is there for the
        // cost of the read.
        saklar.row();
        saklar.reset();
        link.text(1, nama_produk.c_str());
        if (!link.row()) throw std::runtime_error("no ledger account");
        const std::string akun = link.string(0), akun_nama = link.string(1);
        link.reset();
        // Both counters move inside the transaction, so a save that is rolled back gives its
        // numbers back too.
        const std::string pn = bare::nomor_baru(baca_pn, naik_pn, "PN", mmyy);
        const std::string gl = bare::nomor_baru(baca_gl, naik_gl, "GL", mmyy);
        // 50000 is the batas_kredit that T-04242 was loaded with and tbunga goes back as read, so
        // those two keep their values while balance, date and Status are set.
        ubah.real(1, saldo + jumlah).real(2, 50000).text(3, tgl.c_str()).real(4, tbunga).text(5, kode.c_str()).run();
        kartu.text(1, pn.c_str()).text(2, tgl.c_str()).text(3, kode.c_str()).text(4, nama.c_str()).text(5, "-");
        kartu.text(6, "SETORAN TUNAI").real(7, jumlah).real(8, saldo + jumlah).text(9, "SETORAN TUNAI").text(10, gl.c_str()).run();
        buku.header(gl.c_str(), tgl.c_str(), "-", "SETORAN TUNAI a/n Penabung", jumlah, "ht", nullptr);
        // Cash is debited and the product's account credited with the same amount, so the two
        // lines balance.
        buku.line(gl.c_str(), tgl.c_str(), lawan, lawan_nama.c_str(), jumlah, 0);
        buku.line(gl.c_str(), tgl.c_str(), akun, akun_nama.c_str(), 0, jumlah);
        buku.simpan();
        buku.lupakan();
        // Given back before the COMMIT, so other connections never see the lock row at 'n'.
        lepas.run();
        db.exec("COMMIT");
    }
}
BENCHMARK(SaveDepositOnLargeCardBareC)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            g_path = dir.filePath("besar.db");
            // The benchmarks open g_path by themselves, so the sample has to be committed and
            // complete when this call returns.
            database_besar(g_path);
        },
        {{"SaveDepositOnLargeCard", "SaveDepositOnLargeCardBareC"}});
}
