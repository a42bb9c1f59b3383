// The transaction lists of one user and of a user, a code and an officer over
// one month, on 1,000,000 savings card lines over five years (ten users, four
// codes, twenty officers; the loan lines take no part in these reads): the list as its
// OK button builds it (the user looked up, the query, every page laid out, in
// the handler's transaction), beside the same reads through the bare C API
// with each cell's text made as the detail line shows it and the sums.
#include "floor.h"
#include "core/format.h"
#include "core/session.h"
#include "ledger/report/registry.h"
#include "reports/laporan7.h"
#include "reports/transaksi_user.h"

#include <QDate>

namespace {

constexpr int kBaris = 1000000;
constexpr int kRekening = 10000;
constexpr int kUser = 10;
constexpr int kAvalis = 20;
const char* const kKode[] = {"Setoran Tunai", "Penarikan Tunai", "Bunga Simpanan", "Administrasi Simpanan"};
QString g_path;
// Row counts of the program's last runs, which the floor cases take as the count they must reach.
// Each program case therefore has to run before its floor, as the order of registration has it; a
// floor run alone finds 0 here and is skipped with an error.
long long g_baris_user = 0, g_baris_kriteria = 0;

// The floor does not read these: lantai binds the same month as literals, so a change of month has
// to be made in both places.
const QString kDari = QStringLiteral("2024-03-01"), kSampai = QStringLiteral("2024-03-31");

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    bare::Database db(path);
    db.exec("PRAGMA cache_size = -400000");  // the whole build in memory until the commit
    db.exec("BEGIN IMMEDIATE");
    {
        // The insert statements live in this block so that they are out of scope before the COMMIT
        // below.
        bare::Statement user(db.handle(), "INSERT INTO user1 (\"user\", user_id, Password, Flag) VALUES (?, ?, '', '')");
        char nama[16], id[8];
        for (int u = 2; u <= kUser; ++u) {
            std::snprintf(nama, sizeof nama, "KASIR%d", u);
            std::snprintf(id, sizeof id, "%02d", u);
            user.text(1, nama).text(2, id).run();
        }
        bare::Statement akun(db.handle(), "INSERT INTO pemasok (kode, nama, kontak, jenis, status2, tabungan) "
                                          "VALUES (?, ?, ?, 't', 'a', 0)");
        char kode[16], avalis[16];
        for (int i = 0; i < kRekening; ++i) {
            std::snprintf(kode, sizeof kode, "01.%05d", i);
            std::snprintf(nama, sizeof nama, "Penabung %d", i);
            // The guarantor goes by account number modulo 20, so each of the twenty has 500
            // accounts.
            std::snprintf(avalis, sizeof avalis, "Avalis %d", i % kAvalis);
            akun.text(1, kode).text(2, nama).text(3, avalis).run();
        }
        bare::Statement simpan(db.handle(), "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, "
                                            "keterangan, debet, kredit, sisa) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        const QDate awal(2020, 1, 1);
        // Both end days count: 1826 days apart plus one makes 1827.
        const int hari = int(awal.daysTo(QDate(2024, 12, 31))) + 1;
        char nomor[24];
        for (int i = 0; i < kBaris; ++i) {
            const QDate t = awal.addDays(int((long long)i * hari / kBaris));
            const std::string tanggal = t.toString(Qt::ISODate).toStdString();
            const std::string mmyy = t.toString(QStringLiteral("MMyy")).toStdString();
            // The product passes the range of int, hence the long long. 7919 shares no factor with
            // 10,000, so any 10,000 lines in a row touch each account once. User, guarantor and
            // kind all follow from i modulo 20: i = 12 gives user 3, account 5028 (Avalis 8) and
            // Setoran Tunai, the very three rUserT2 asks for. Changing a count or the multiplier
            // can leave that list empty.
            const int u = i % kUser + 1, r = int((long long)i * 7919 % kRekening);
            std::snprintf(kode, sizeof kode, "01.%05d", r);
            std::snprintf(nama, sizeof nama, "Penabung %d", r);
            const bool setor = i % 4 != 1;
            std::snprintf(nomor, sizeof nomor, "PN%s%02d%05d", mmyy.c_str(), u, i % 100000);
            simpan.text(1, nomor).text(2, tanggal.c_str()).text(3, kode).text(4, nama).text(5, kKode[i % 4]);
            simpan.real(6, setor ? 0 : 25000 + i % 100).real(7, setor ? 50000 + i % 1000 : 0).real(8, 1000000 + i % 5000);
            simpan.run();
        }
    }
    db.exec("COMMIT");
    // Opened only after the commit, so the program's own connection finds the finished data.
    core::set_db(db::open(path, core::password_database(), db::OpenMode::Existing));
    core::sesi().user_id = "01";
}

ledger::report::Parameter periode() {
    return {{QStringLiteral("dari"), kDari}, {QStringLiteral("sampai"), kSampai}};
}

// Times a whole report per iteration and hands its row count back through baris, for the floor to
// be checked against.
void jalankan(benchmark::State& state, const char* laporan, const ledger::report::Parameter& p, long long& baris) {
    for (auto _ : state) {
        db::Transaction tx(core::db());
        ledger::report::Laporan lap = reports::laporan_transaksi(QString::fromLatin1(laporan), core::db(), p);
        benchmark::DoNotOptimize(lap.jumlah_halaman());
        tx.commit();
        baris = lap.data().baris();
    }
}

void rUserT(benchmark::State& state) {
    ledger::report::Parameter p = periode();
    p.insert(QLatin1String(reports::kPilihan), QStringLiteral("KASIR3"));
    jalankan(state, "rUserT", p, g_baris_user);
}
BENCHMARK(rUserT)->Unit(benchmark::kMillisecond)->Iterations(5);

void rUserT2(benchmark::State& state) {
    ledger::report::Parameter p = periode();
    // reports::kUser is the parameter's key; the plain kUser of this file is the number of users.
    p.insert(QLatin1String(reports::kUser), QStringLiteral("KASIR3"));
    p.insert(QLatin1String(reports::kKodeSandi), QStringLiteral("Setoran Tunai"));
    p.insert(QLatin1String(reports::kAvalis), QStringLiteral("Avalis 8"));
    jalankan(state, "rUserT2", p, g_baris_kriteria);
}
BENCHMARK(rUserT2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same reads: the user's id, the month's lines matched as the list
// matches them, each cell's text as the detail shows it, the sums.
void lantai(benchmark::State& state, const char* sql, bool kriteria, long long baris_program) {
    // The connection and both statements are made once, outside the timed loop, so an iteration
    // pays for binding and reading but not for preparing.
    bare::Database db(g_path);
    bare::Statement user(db.handle(), "SELECT user_id FROM user1 WHERE \"user\" = ?");
    bare::Statement q(db.handle(), sql);
    const QString bulat = QString::fromLatin1(ledger::report::kFormatBulat);
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        user.text(1, "KASIR3");
        std::string pola;
        // Six wildcards skip PN and the month, five skip the sequence, so the id is matched only
        // in places seven and eight: id 03 gives ______03_____. The pattern depends on the layout
        // siapkan gives nomor.
        if (user.row()) pola = "______" + user.string(0) + "_____";
        user.reset();
        // The upper bound is the first day after the month, because the queries test tanggal < ?.
        q.text(1, "2024-03-01").text(2, "2024-04-01").text(3, pola.c_str());
        if (kriteria) q.text(4, "Setoran Tunai").text(5, "Avalis 8");
        std::vector<QString> teks;
        long long jumlah = 0, sisa = 0, n = 0;
        while (q.row()) {
            teks.push_back(QString::fromStdString(q.string(0)));
            teks.push_back(QDate::fromString(QString::fromStdString(q.string(1)), Qt::ISODate)
                               .toString(QStringLiteral("dd/MM/yyyy")));
            teks.push_back(QString::fromStdString(q.string(2)));
            teks.push_back(QString::fromStdString(q.string(3)));
            teks.push_back(core::format_angka(q.number(4), bulat));
            // Sums are kept in whole cents, so 50012.00 adds 5001200 and no rounding error builds
            // up over the rows; the division by 100 comes only when the total is formatted.
            jumlah += std::llround(q.number(4) * 100);
            // The query by criteria returns five columns, 0 to 4; columns 5 and 6 exist only in
            // the user's query.
            if (!kriteria) {
                teks.push_back(QString::fromStdString(q.string(5)));
                teks.push_back(core::format_angka(q.number(6), bulat));
                sisa += std::llround(q.number(6) * 100);
            }
            ++n;
        }
        // SQLite refuses new bindings on a statement that was stepped and not reset, so the next
        // iteration depends on this.
        q.reset();
        db.exec("COMMIT");
        benchmark::DoNotOptimize(core::format_angka(double(jumlah) / 100, bulat));
        benchmark::DoNotOptimize(core::format_angka(double(sisa) / 100, bulat));
        // A floor that read other rows, or none, would be no measure of the program, so its time
        // is thrown out.
        if (n != baris_program || n == 0) state.SkipWithError("not the program's rows");
    }
}

// Withdrawals come out negative here, since one column carries both directions; rUserT2Floor shows
// the debit as a positive amount.
void rUserTFloor(benchmark::State& state) {
    lantai(state,
           "SELECT nomor, substr(tanggal, 1, 10), kode_pemasok, nama_pemasok, CASE WHEN COALESCE(debet, 0) = 0 "
           "THEN kredit ELSE -debet END, keterangan, sisa FROM hutang WHERE tanggal >= ? AND tanggal < ? "
           "AND nomor LIKE ? ESCAPE '\\' ORDER BY tanggal, nomor, id",
           false, g_baris_user);
}
BENCHMARK(rUserTFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

// The guarantor is stored on the account and not on the card line, hence the join. The kind is
// compared without regard to case, the guarantor exactly.
void rUserT2Floor(benchmark::State& state) {
    lantai(state,
           "SELECT a.nomor, substr(a.tanggal, 1, 10), a.kode_pemasok, a.nama_pemasok, CASE WHEN a.debet <> 0 "
           "THEN a.debet ELSE a.kredit END FROM hutang a JOIN pemasok m ON a.kode_pemasok = m.kode "
           "WHERE a.tanggal >= ? AND a.tanggal < ? AND a.nomor LIKE ? ESCAPE '\\' "
           "AND lower(a.keterangan) = lower(?) AND m.kontak = ? ORDER BY a.tanggal, a.nomor, a.id",
           true, g_baris_kriteria);
}
BENCHMARK(rUserT2Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The pairs repeat the benchmark function names as strings, so renaming a function means
    // renaming it here too.
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("transaksi_user.db")); },
                          {{"rUserT", "rUserTFloor"}, {"rUserT2", "rUserT2Floor"}});
}
