// The loan transaction list on 1,000,000 loan card lines over two years
// (about 1,370 a day) of 10,000 loans: one day's listing, the first block of a
// search (a common code text found at once, and a borrower's name on 100
// lines that needs the whole card read), and the reversal of one repayment
// (checks before the lock, then lock, numbers, loan row, card line, journal
// and running totals in one transaction). Each beside its floor: the same
// reads and writes through the bare engine.
#include "core/clock.h"
#include "core/session.h"
#include "floor.h"
#include "loans/daftar_transaksi_pinjaman.h"

namespace {

constexpr int kBaris = 1000000;
// The floor's search spells this limit out as 256 in its SQL, so change both together or the pair
// no longer returns the same number of rows.
constexpr int kBlok = 256;
const char* const kKode = "L-004242";
QString g_path;
// Set once in siapkan. The floor only inserts new card lines and updates the loan, so this line
// keeps its amounts and each of its rounds reads the same -1000, -800 and -200.
qint64 g_balik = 0;  // the line reversed again and again

void siapkan(const QString& path) {
    g_path = path;
    auto conn = bare::database_baru(path, true);
    db::Transaction tx(*conn);
    // Loans L-000000 to L-009999, with no gaps, so the i % 10000 of the card lines below finds a
    // loan for each line.
    conn->execute(
        "INSERT INTO pelanggan (kode, nama, keterangan, batas_kredit, bunga, waktu, periode, tgl_registrasi, tanggal, "
        "perkiraan, kodes, Status, status2, status3, pinjaman, totalbunga, tbunga, bungapenuh, bungaterbayar, ke) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
        "SELECT printf('L-%06d', i), printf('Peminjam %04d', i), 'f', 1000000000, 1.5, 12, 'b', '2023-01-01', "
        "'2023-01-01', 'Pinjaman', '', 'p', 'a', '01.Lancar', 900000000, 15000, 0, 180000, 30000, 3 FROM n");
    // Repayments under the sample's code, and every seventh line a batch interest line.
    conn->execute(
        "INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, no_ref, keterangan, ke, "
        "debet, kredit, sisa, pokok, bunga, Status, cetak, nomor_jurnal) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
        "SELECT i + 1 FROM n WHERE i < 999999) SELECT printf('RN%02d%02d01%05d', 1 + (i / 41667) % 12, 23 + i / 500000, "
        "i % 100000), date('2023-01-01', '+' || (i * 730 / 1000000) || ' days'), NULL, printf('L-%06d', i % 10000), "
        "printf('Peminjam %04d', i % 10000), '-', CASE WHEN i % 7 = 0 THEN 'JASA - AUTO' ELSE 'Angsuran Pinjaman' END, "
        "i % 12, CASE WHEN i % 7 = 0 THEN 200 ELSE 0 END, CASE WHEN i % 7 = 0 THEN 0 ELSE 1000 END, i, "
        "CASE WHEN i % 7 = 0 THEN 0 ELSE 800 END, 200, 'b', 's', '-' FROM n");
    tx.commit();
    // Picks the newest repayment of the sample loan and passes over the interest lines. With i %
    // 10000 = 4242 the last candidate is i = 994242, which leaves 4 when divided by 7 and so is a
    // repayment: kredit 1000, split into pokok 800 and bunga 200.
    g_balik = conn->scalar("SELECT MAX(id) FROM piutang WHERE kode_pelanggan = ? AND keterangan = 'Angsuran Pinjaman'",
                           {kKode})
                  .toLongLong();
    // Moves the connection away, so the lookup through conn has to come first.
    core::set_db(std::move(conn));
    core::sesi().user_id = "01";
}

// Day 439 after 2023-01-01. The seed's i * 730 / 1000000 gives 439 for i = 601370 to 602739, which
// makes 1,370 rows. The floor binds the same day as text, so a new date has to be changed there as
// well.
const QDate kHari(2024, 3, 15);

void DayList(benchmark::State& state) {
    size_t n = 0;
    for (auto _ : state) n = loans::daftar_transaksi_pinjaman(core::db(), kHari, kHari).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(DayList)->Unit(benchmark::kMillisecond)->Iterations(30);

// The list's columns of every row the statement finds, the texts as the
// program's rows hold them.
size_t baca(bare::Statement& q) {
    // Built anew on each call, so the growth of the vector and the making of the QStrings count in
    // the floor's time.
    std::vector<std::tuple<long long, QString, QString, QString, QString, QString, QString,
                           double, double, double, double>>
        rows;
    while (q.row())
        rows.emplace_back(q.integer(0), q.qstring(1), q.qstring(2), q.qstring(3), q.qstring(4), q.qstring(5),
                          q.qstring(6), q.number(7), q.number(8), q.number(9), q.number(10));
    // SQLite refuses new bindings on a statement that is still being stepped, so the reset has to
    // come before the caller's next round.
    q.reset();
    return rows.size();
}

// Ends in an open WHERE for the caller's condition. The column order is a contract with baca: 0
// the id, 1 to 6 texts, 7 to 10 numbers.
constexpr const char* kPilih = "SELECT id, nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, keterangan, ke, "
                               "pokok, bunga, sisa FROM piutang WHERE ";

void DayListBareC(benchmark::State& state) {
    bare::Database db(g_path);
    // BETWEEN includes both ends, so the same day bound twice selects that one day. The limit is
    // the largest signed 64-bit integer and cuts nothing off.
    bare::Statement q(db.handle(), (std::string(kPilih) + "tanggal BETWEEN ? AND ? ORDER BY tanggal, nomor, id "
                                                         "LIMIT 9223372036854775807 OFFSET 0")
                                       .c_str());
    for (auto _ : state) {
        q.text(1, "2024-03-15").text(2, "2024-03-15");
        benchmark::DoNotOptimize(baca(q));
    }
}
BENCHMARK(DayListBareC)->Unit(benchmark::kMillisecond)->Iterations(30);

// The counter holds the rows of the last round, at most kBlok. A lower figure means the search ran
// out of matches before the block was full.
void cari(benchmark::State& state, const char* teks) {
    size_t n = 0;
    for (auto _ : state) n = loans::cari_transaksi_pinjaman(core::db(), QString::fromLatin1(teks), 0, kBlok).size();
    state.counters["rows"] = double(n);
}

void cari_bare(benchmark::State& state, const char* teks) {
    bare::Database db(g_path);
    // The text goes into the pattern as it is, so this serves only search texts without %, _ or a
    // backslash, which LIKE would read as wildcards or as the escape character.
    const std::string pola = std::string("%") + teks + "%";
    bare::Statement q(db.handle(),
                      (std::string(kPilih) +
                       "(lower(nomor) LIKE lower(?) ESCAPE '\\' OR lower(kode_pelanggan) LIKE lower(?) ESCAPE '\\' OR "
                       "lower(nama_pelanggan) LIKE lower(?) ESCAPE '\\' OR lower(keterangan) LIKE lower(?) ESCAPE '\\') "
                       "ORDER BY tanggal, nomor, id LIMIT 256 OFFSET 0")
                          .c_str());
    for (auto _ : state) {
        // The four LIKE conditions each have their own parameter, and all take the same pattern.
        for (int i = 1; i <= 4; ++i) q.text(i, pola.c_str());
        benchmark::DoNotOptimize(baca(q));
    }
}

// Six of every seven lines carry 'Angsuran Pinjaman'. In list order the 256th match is i = 298, so
// a read that follows that order can stop after 299 lines.
void SearchFirstRowsCommon(benchmark::State& state) { cari(state, "angsuran"); }
void SearchFirstRowsCommonBareC(benchmark::State& state) { cari_bare(state, "angsuran"); }
// Only the lines with i % 10000 = 4321 match, 100 of them. That is fewer than the block of 256, so
// the limit never ends the read early.
void SearchFirstRowsRare(benchmark::State& state) { cari(state, "peminjam 4321"); }
void SearchFirstRowsRareBareC(benchmark::State& state) { cari_bare(state, "peminjam 4321"); }
BENCHMARK(SearchFirstRowsCommon)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SearchFirstRowsCommonBareC)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SearchFirstRowsRare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SearchFirstRowsRareBareC)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReverseOneLine(benchmark::State& state) {
    size_t n = 0;
    // Adds up over all rounds, unlike the row counters of the lists, which keep only the last
    // round's value.
    for (auto _ : state) n += loans::jurnal_balik_pinjaman(core::db(), g_balik, core::hari_ini()).disimpan;
    state.counters["reversals"] = double(n);
}
// Each round writes to the database, so the fixed count also bounds how far the card and the
// sample loan drift from their seeded state. The floor uses the same count.
BENCHMARK(ReverseOneLine)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same reads before the lock and again under it, and the same writes.
void ReverseOneLineBareC(benchmark::State& state) {
    // A second connection beside core::db(). The statements are prepared here, outside the timed
    // loop, so the floor pays only for running them.
    bare::Database db(g_path);
    sqlite3* h = db.handle();
    bare::Statement setelan(h, "SELECT Nilai, nilai2 FROM tambahan2 WHERE kode = ? ORDER BY id LIMIT 1");
    // The subquery fetches the loan's perkiraan in the same read. It arrives as column 11 and is
    // the product name that `link` looks up.
    bare::Statement baris(h, "SELECT nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, keterangan, ke, pokok, "
                             "bunga, debet, kredit, (SELECT perkiraan FROM pelanggan T WHERE T.kode = "
                             "piutang.kode_pelanggan ORDER BY T.id LIMIT 1) AS produk FROM piutang WHERE id = ?");
    bare::Statement sandi(h, "SELECT kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu "
                             "FROM jenistran WHERE keterangan = ? ORDER BY id LIMIT 1");
    bare::Statement pinjaman(h, "SELECT kode, keterangan, perkiraan, Status, tanggal, pinjaman, totalbunga, "
                                "bungaterbayar, bunga, tbunga, ke FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1");
    // The inner join yields a row only if the product's linked account also exists in coa.
    // Otherwise the plan falls back to the 'bkj' entry.
    bare::Statement link(h, "SELECT produk.link, coa.deskripsi FROM coa INNER JOIN produk ON coa.perkiraan = produk.link "
                            "WHERE produk.nama = ? ORDER BY produk.id LIMIT 1");
    bare::Statement hubung(h, "SELECT perkiraan, deskripsi FROM penghubung WHERE kode = ? ORDER BY id LIMIT 1");
    // Changes a row only while the flag is 'y', so the number of changed rows tells whether the
    // lock was obtained.
    bare::Statement kunci(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
    bare::Statement lepas(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
    bare::Statement baca_rn(h, "SELECT RN FROM hitung WHERE user_id = ?");
    // The counter runs from 1 to 99999 and then starts again at 1: 99998 becomes 99999, then 1. A
    // NULL counts as 0 and becomes 1.
    bare::Statement naik_rn(h, "UPDATE hitung SET RN = CASE WHEN COALESCE(RN, 0) >= 99999 THEN 1 ELSE COALESCE(RN, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement baca_gl(h, "SELECT GL FROM hitung WHERE user_id = ?");
    bare::Statement naik_gl(h, "UPDATE hitung SET GL = CASE WHEN COALESCE(GL, 0) >= 99999 THEN 1 ELSE COALESCE(GL, 0) + 1 END "
                               "WHERE user_id = ?");
    bare::Statement ubah(h, "UPDATE pelanggan SET Status = 'p', tanggal = ?, pinjaman = ?, totalbunga = ?, "
                            "bungaterbayar = ?, tbunga = ?, ke = ? WHERE kode = ?");
    // debet is fixed at 0, so parameter 5 is kredit: the reversal is entered as a negative credit,
    // not as a debit.
    bare::Statement kartu(h, "INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, "
                             "jatuh_tempo, tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) "
                             "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 'b', ?, 'b', ?, ?, ?, ?)");
    bare::Buku buku(h);
    const std::string mmyy = core::hari_ini().toString("MMyy").toStdString();
    const std::string tgl = core::hari_ini().toString(Qt::ISODate).toStdString();
    // Shared by the lambdas and the loop. `tanggal` is the loan's own date, written back
    // unchanged, while `tgl` above is today's date for the new entries.
    struct Baca {
        std::string nomor, no_ref, kode, nama, ket, lawan, lawan_nama, akun, akun_nama, bg, bg_nama, tanggal;
        double A = 0, P = 0, I = 0, pinjaman = 0, totalbunga = 0, bungaterbayar = 0, tbunga = 0, ke = 0;
        long long ke_baris = 0;
    } r;
    auto kode_sandi = [&](const std::string& ket) {
        sandi.text(1, ket.c_str());
        if (!sandi.row()) throw std::runtime_error("no code");
        r.lawan = sandi.string(2);
        r.lawan_nama = sandi.string(3);
        sandi.reset();
    };
    // What the reversal reads each time it plans: the line, its code (at the
    // pick and again), the loan, its receivable account and 'bg'.
    auto rencana = [&] {
        baris.int64(1, g_balik);
        if (!baris.row()) throw std::runtime_error("no line");
        r.nomor = baris.string(0);
        r.no_ref = baris.string(2);
        r.kode = baris.string(3);
        r.nama = baris.string(4);
        r.ket = baris.string(5);
        r.ke_baris = baris.integer(6);
        // The signs are turned here, once. For the sample line P = -800, I = -200 and A = -(0 +
        // 1000) = -1000. The sum of debet and kredit gives the amount whichever of the two columns
        // holds it.
        r.P = -baris.number(7);
        r.I = -baris.number(8);
        r.A = -(baris.number(9) + baris.number(10));
        const std::string produk = baris.string(11);
        baris.reset();
        kode_sandi(r.ket);
        kode_sandi(r.ket);
        pinjaman.text(1, r.kode.c_str());
        if (!pinjaman.row()) throw std::runtime_error("no loan");
        r.tanggal = pinjaman.string(4);
        r.pinjaman = pinjaman.number(5);
        r.totalbunga = pinjaman.number(6);
        r.bungaterbayar = pinjaman.number(7);
        r.tbunga = pinjaman.number(9);
        r.ke = pinjaman.number(10);
        pinjaman.reset();
        link.text(1, produk.c_str());
        if (link.row()) {
            r.akun = link.string(0);
            r.akun_nama = link.string(1);
        } else {
            // `hubung` serves this lookup and the one for 'bg' below, so it has to be reset in
            // between.
            hubung.text(1, "bkj");
            hubung.row();
            r.akun = hubung.string(0);
            r.akun_nama = hubung.string(1);
            hubung.reset();
        }
        link.reset();
        hubung.text(1, "bg");
        hubung.row();
        r.bg = hubung.string(0);
        r.bg_nama = hubung.string(1);
        hubung.reset();
    };
    for (auto _ : state) {
        // The values are thrown away; only the cost of reading them belongs to the floor.
        for (const char* k : {"tgl_transaksi_awal", "tgl_transaksi_akhir"}) {
            setelan.text(1, k);
            setelan.row();
            setelan.reset();
        }
        rencana();
        // Takes SQLite's write lock at once, so no other connection can change the rows between
        // the second plan and the writes.
        db.exec("BEGIN IMMEDIATE");
        kunci.run();
        // Has to follow kunci.run() directly, because the next UPDATE or INSERT replaces the
        // count.
        if (sqlite3_changes(h) != 1) throw std::runtime_error("the save lock is taken");
        // Overwrites the plan made before the lock. The new balances are computed from these
        // values, so using the earlier ones could undo a change committed in between.
        rencana();
        // Subtracting the negative amounts puts the debt back. From the seeded loan: pinjaman
        // 900000000 becomes 900001000, totalbunga 15000 becomes 15200, bungaterbayar 30000 becomes
        // 29800 and ke 3 becomes 2.
        const double pinjaman_baru = r.pinjaman - r.A;
        ubah.text(1, r.tanggal.c_str()).real(2, pinjaman_baru).real(3, r.totalbunga - r.I).real(4, r.bungaterbayar + r.I);
        ubah.real(5, r.tbunga).real(6, r.ke - 1).text(7, r.kode.c_str()).run();
        const std::string rn = bare::nomor_baru(baca_rn, naik_rn, "RN", mmyy);
        const std::string gl = bare::nomor_baru(baca_gl, naik_gl, "GL", mmyy);
        kartu.text(1, rn.c_str()).text(2, r.kode.c_str()).text(3, r.no_ref.c_str()).text(4, r.nama.c_str());
        kartu.real(5, r.A).real(6, pinjaman_baru).text(7, tgl.c_str()).text(8, tgl.c_str()).text(9, r.ket.c_str());
        kartu.real(10, r.P).real(11, r.I).int64(12, r.ke_baris).text(13, gl.c_str()).run();
        // Names the number of the line being reversed, not the new RN number, so the journal
        // points back to the original entry.
        const std::string ket = "JB No: " + r.nomor + " Pj No: " + r.kode;
        buku.header(gl.c_str(), tgl.c_str(), r.no_ref.c_str(), ket.c_str(), r.A, "pt", nullptr);
        // The three lines balance: -1000 in the first amount column against -800 and -200 in the
        // second.
        buku.line(gl.c_str(), tgl.c_str(), r.lawan, r.lawan_nama.c_str(), r.A, 0);
        buku.line(gl.c_str(), tgl.c_str(), r.akun, r.akun_nama.c_str(), 0, r.P);
        buku.line(gl.c_str(), tgl.c_str(), r.bg, r.bg_nama.c_str(), 0, r.I);
        buku.simpan();
        buku.lupakan();
        // Runs inside the same transaction that took the flag, so the 'n' is never committed and
        // other connections keep seeing 'y'.
        lepas.run();
        db.exec("COMMIT");
    }
}
BENCHMARK(ReverseOneLineBareC)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    // The pairs are matched by text with the names BENCHMARK takes from the functions, so renaming
    // a function means changing its string here too.
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("daftar_pinjaman.db")); },
                          {{"DayList", "DayListBareC"},
                           {"SearchFirstRowsCommon", "SearchFirstRowsCommonBareC"},
                           {"SearchFirstRowsRare", "SearchFirstRowsRareBareC"},
                           {"ReverseOneLine", "ReverseOneLineBareC"}});
}
