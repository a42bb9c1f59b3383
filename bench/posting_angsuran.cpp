// "Posting" of the flat, effective and no-interest instalment windows, each
// over a list of 100,000 ticked loans
// of three products (one of them without a loan product row), instalments
// rounded up to hundreds: the ticks written into the loans, then the run (the
// loans read again under the lock, the run date, the counters, a card line
// and a loan update per loan, one journal of up to six lines). Beside each,
// its floor: the same reads, marks, inserts and updates through the bare C API.
#include "core/database.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/open.h"
#include "floor.h"
#include "loans/daftar_angsuran.h"
#include "loans/posting_angsuran.h"
#include "ui/prompter.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

constexpr int kPinjaman = 100000;
// The sample database and the working copy. The runs change the copy, which is made afresh from
// the sample for each pass, so all passes start from the same loans and counters.
QString g_contoh, g_kerja;

// The windows measured, each with its own loans and list.
struct Profil {
    loans::MetodeAngsuran metode;
    const char* awalan;  // of the loans' codes
    // Empty until database_contoh fills it. The benchmarks dereference it without a check, so the
    // setup must have run first.
    std::optional<loans::DaftarAngsuran> daftar;
    const loans::BentukAngsuran& b() const { return loans::bentuk_angsuran(metode); }
};
Profil g_profil[] = {{loans::MetodeAngsuran::Flat, "F", {}},
                     {loans::MetodeAngsuran::Efektif, "E", {}},
                     {loans::MetodeAngsuran::TanpaBunga, "S", {}}};
// Indexes into g_profil, so the order here must follow the order of its rows.
enum { kFlat, kEfektif, kTanpaBunga };

// Sets the date and leaves the other criteria at their defaults. The same value serves for
// building the lists and for both criteria of pilih_angsuran.
loans::KriteriaBatch semua() {
    loans::KriteriaBatch k;
    k.tanggal = QDate(2024, 3, 15);
    return k;
}

// Loans of each method with their interest billed, and the list "Tampilkan" leaves.
void database_contoh(const QString& path) {
    auto conn = bare::database_baru(path, false);
    {
        // The inner block ends the transaction before the connection is handed to core::set_db.
        db::Transaction tx(*conn);
        // KMK and KUR get a product row with a receivable account of its own; LAIN gets none, so
        // its principal must fall to the bkj account 01.290. The three links are deleted before
        // they are inserted, so that each has a single row. Zeroed counters make the first journal
        // GL0324010001 and the first card line RN03240100001, numbers the floor writes as
        // constants.
        for (const char* sql :
             {"INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.100', 'Kas', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.130', 'Piutang Jasa', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.200', 'Piutang KMK', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.210', 'Piutang KUR', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('01.290', 'Piutang Lain', 'AKTIVA', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('04.200', 'Pembulatan', 'PENDAPATAN LAIN', 'D')",
              "INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES ('03.900', 'Laba Berjalan', 'MODAL', 'D')",
              "DELETE FROM penghubung WHERE kode IN ('bg', 'bkj', 'rl')",
              "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bg', '01.130', 'Piutang Jasa')",
              "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkj', '01.290', 'Piutang Lain')",
              "INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'Laba Berjalan')",
              "INSERT INTO produk (kode, nama, jenis, link) VALUES ('L1', 'KMK', 'FLAT', '01.200')",
              "INSERT INTO produk (kode, nama, jenis, link) VALUES ('L2', 'KUR', 'FLAT', '01.210')",
              "UPDATE hitung SET GL = 0, RN = 0 WHERE user_id = '01'"})
            conn->execute(QString::fromLatin1(sql));
        // The recursion stops at i = 99,999, which gives 100,000 loans numbered from 0. Loan 5
        // gets ke 5 and product LAIN, since 5 % 3 is 2; ke stays at 10 or below, short of the 12
        // in waktu. The %06d meant for printf survives QString::arg because the three arguments go
        // to the lower markers %1, %2 and %3; a fourth argument would replace part of it.
        for (const Profil& p : g_profil)
            conn->execute(QStringLiteral(
                              "INSERT INTO pelanggan (kode, nama, keterangan, status2, pinjaman, totalbunga, tbunga, "
                              "batas_kredit, bunga, waktu, ke, bungaterbayar, tgl_registrasi, status4, perkiraan) "
                              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "SELECT printf('%2-%06d', i), 'Peminjam ' || i, '%3', 'a', 6000000 + i, 180000, 180000, "
                              "12000000 + i, 1.5, 12, i % 11, 1000, '2023-01-05', 'y', "
                              "CASE i % 3 WHEN 0 THEN 'KMK' WHEN 1 THEN 'KUR' ELSE 'LAIN' END FROM n")
                              .arg(kPinjaman - 1)
                              .arg(QString::fromLatin1(p.awalan), p.b().kode_metode));
        tx.commit();
    }
    core::set_db(std::move(conn));
    // The lists are built once and stay in memory. They fit every working copy because a copy
    // holds the same loans with the same amounts.
    for (Profil& p : g_profil) {
        p.daftar = loans::tampilkan_angsuran(core::db(), p.b(), semua(), QStringLiteral("bunga")).daftar;
        if (p.daftar->size() != kPinjaman) throw std::runtime_error("the list lost loans");
    }
    // Gives up the sample's connection before the benchmarks begin copying its file.
    core::set_db(nullptr);
}

// What a run leaves: the card lines, the loans, the journal and the chart;
// the run and its floor must leave the same.
QString jejak(const loans::BentukAngsuran& b) {
    // Opens a connection of its own, so the caller must have closed the run's connection first.
    // Seven results are joined into one string; the money totals of the cards and of the loan
    // balances are rounded to two decimals, so that tiny differences in floating-point sums do not
    // count as a different outcome.
    auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
    QStringList j;
    for (const char* sql :
         {"SELECT count(*) || ' ' || round(total(kredit), 2) || ' ' || round(total(sisa), 2) || ' ' || total(ke) "
          "FROM piutang",
          "SELECT round(total(pinjaman), 2) || ' ' || total(totalbunga) || ' ' || total(ke) || ' ' || "
          "total(bungaterbayar) || ' ' || total(tbunga) || ' ' || count(DISTINCT tanggal) || ' ' || "
          "sum(status4 = 'y') FROM pelanggan",
          "SELECT group_concat(jumlah) FROM hjurnal",
          "SELECT group_concat(perkiraan || ':' || debet || ':' || kredit, ' ') FROM djurnal",
          "SELECT group_concat(perkiraan || ':' || saldo1, ' ') FROM coa",
          "SELECT GL || ' ' || RN FROM hitung WHERE user_id = '01'"})
        j << conn->scalar(QString::fromLatin1(sql)).toString();
    // Asked apart from the others because the row depends on the method's kode_posting.
    j << conn->scalar(QStringLiteral("SELECT tanggal FROM posting WHERE kode = ?"), {b.kode_posting}).toString();
    return j.join(QLatin1Char('|'));
}

// The floor repeats this date and these accounts as literals in its SQL and journal lines, so a
// change here has to be made there too, or the two traces will differ.
const loans::MasukanAngsuran kMasukan{QDate(2024, 3, 15), "01.100", "Kas", "04.200", "Pembulatan", "genap"};

void PostingAngsuran(benchmark::State& state, int profil) {
    const Profil& pr = g_profil[profil];
    const loans::BentukAngsuran& b = pr.b();
    ui::ScriptedPrompter prompter;
    // The counters used are those of user 01, the row that database_contoh set to zero and jejak
    // reads back.
    core::sesi().user_id = "01";
    for (auto _ : state) {
        state.PauseTiming();
        // Copying and opening are kept off the clock. A fresh copy is needed because a run lowers
        // the balances and advances the counters, which no longer match the amounts in the list.
        bare::salin_file(g_contoh, g_kerja);
        auto conn = db::open(g_kerja, core::password_database(), db::OpenMode::Existing);
        state.ResumeTiming();
        // The choice of loans is passed as a callback, so writing the ticks is timed as part of
        // the run.
        const auto h = loans::posting_angsuran(*conn, b, kMasukan, [&] {
            return loans::pilih_angsuran(*conn, b, *pr.daftar, semua(), semua());
        });
        state.PauseTiming();
        // Closes the file before jejak opens it and before the next pass copies over it.
        conn.reset();
        if (h.pinjaman != kPinjaman) {
            state.SkipWithError("not every loan was paid");
            return;
        }
        // Run and floor hand in their traces under the same nama_form, which ties the two together
        // for the comparison.
        if (!bare::periksa_jejak(state, jejak(b), b.nama_form.toStdString())) return;
        // The clock has to be running again when the pass ends, since the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
    // The loans of all passes, divided by the measured time: three passes of 100,000 in 6 seconds
    // would show as 50,000 a second.
    state.counters["loans/s"] = benchmark::Counter(kPinjaman * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(PostingAngsuran, flat, kFlat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PostingAngsuran, efektif, kEfektif)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PostingAngsuran, tanpa_bunga, kTanpaBunga)->Unit(benchmark::kMillisecond)->Iterations(3);

void PostingAngsuranBareC(benchmark::State& state, int profil) {
    const Profil& pr = g_profil[profil];
    const loans::BentukAngsuran& b = pr.b();
    // Converted once before the loop, so the floor is not charged for turning QString into UTF-8
    // text.
    const std::string metode = b.kode_metode.toStdString(), jenis = b.kode_posting.toStdString();
    const std::string no_ref = b.no_ref.toStdString(), uraian = (b.awal_jurnal + QStringLiteral("Semua")).toStdString();
    // A loan as the database holds it under the lock, to be compared with the list row before it
    // is paid.
    struct Pinjaman {
        long long id;
        std::string nama, status2, produk;
        double pinjaman, totalbunga, ke, bungaterbayar;
    };
    for (auto _ : state) {
        state.PauseTiming();
        bare::salin_file(g_contoh, g_kerja);
        // Held in an optional so that the connection can be closed in the middle of a pass, before
        // the trace is read.
        std::optional<bare::Database> db(std::in_place, g_kerja);
        state.ResumeTiming();
        {
            // The block ends the life of the statements prepared inside it before db.reset()
            // closes the connection they belong to.
            sqlite3* h = db->handle();
            const loans::DaftarAngsuran& d = *pr.daftar;
            // The marks, in a transaction of their own as the window writes them.
            db->exec("BEGIN IMMEDIATE");
            {
                bare::Statement tanda(h, ("UPDATE pelanggan SET status4 = ? WHERE kode = ? AND keterangan = '" +
                                          metode + "' AND status2 = 'a'")
                                             .c_str());
                for (int i = 0; i < d.size(); ++i) {
                    // The string is kept in a local because the statement is given a bare pointer
                    // to its text, which must stay valid until run().
                    const std::string kode = d.baris(i).kode.toStdString();
                    tanda.text(1, d.baris(i).centang ? "y" : "n").text(2, kode.c_str()).run();
                }
            }
            db->exec("COMMIT");

            // The lock is taken before the loans are read, so the balances checked and reduced
            // below cannot be changed by another connection before the commit.
            db->exec("BEGIN IMMEDIATE");
            // The flag goes to 'n' here and back to 'y' just before the commit. Both changes are
            // in one transaction, so other connections do not see the state in between.
            bare::Statement(h, "UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'").run();
            // The run date: the kind's row read again and written, added when missing.
            bool ada_posting = false;
            {
                // The read sits in its own block so that its statement is finished before the same
                // table is written.
                bare::Statement baca(h, ("SELECT tanggal FROM posting WHERE kode = '" + jenis + "'").c_str());
                ada_posting = baca.row();
            }
            bare::Statement(h, (ada_posting ? "UPDATE posting SET tanggal = '2024-03-15' WHERE kode = '" + jenis + "'"
                                            : "INSERT INTO posting (kode, tanggal) VALUES ('" + jenis + "', '2024-03-15')")
                                   .c_str())
                .run();
            // The products and the loans as they stand, read once under the lock.
            std::unordered_map<std::string, std::pair<std::string, std::string>> produk;
            {
                // The left join keeps a product whose account is absent from the chart. If two
                // products share a name, emplace keeps the first one read.
                bare::Statement q(h, "SELECT produk.nama, produk.link, coa.deskripsi FROM produk LEFT JOIN coa ON "
                                     "coa.perkiraan = produk.link");
                while (q.row()) produk.emplace(q.string(0), std::pair{q.string(1), q.string(2)});
            }
            std::unordered_map<std::string, Pinjaman> pinjaman;
            pinjaman.reserve(size_t(d.size()));
            {
                // Takes the method's loans whatever their status; an inactive one is caught by the
                // comparison in the main loop.
                bare::Statement q(h, "SELECT id, kode, nama, status2, perkiraan, pinjaman, totalbunga, ke, "
                                     "bungaterbayar FROM pelanggan WHERE keterangan = ?");
                q.text(1, metode.c_str());
                while (q.row())
                    pinjaman.emplace(q.string(1), Pinjaman{q.integer(0), q.string(2), q.string(3), q.string(4),
                                                           q.number(5), q.number(6), q.number(7), q.number(8)});
            }
            // The counters: GL once, RN once a line (100,000 comes back as 1).
            {
                bare::Statement baca(h, "SELECT RN FROM hitung WHERE user_id = '01'");
                baca.row();
                const long long rn = baca.integer(0);
                baca.reset();
                bare::Statement naik(h, "UPDATE hitung SET GL = GL + 1, RN = ? WHERE user_id = '01'");
                // RN runs from 1 to 99999 and then starts over. From 0, with 100,000 lines, (0 +
                // 100000 - 1) % 99999 + 1 gives 1; with 99,999 lines it gives 99999.
                naik.int64(1, (rn + d.size() - 1) % 99999 + 1).run();
            }
            bare::Statement kartu(h, "INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, "
                                     "kredit, sisa, tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) "
                                     "VALUES (?, ?, 'auto', ?, 0, ?, ?, '2024-03-15', 'b', 'ANGSURAN - AUTO ', 'b', ?, "
                                     "?, ?, 'GL0324010001')");
            bare::Statement ubah(h, "UPDATE pelanggan SET pinjaman = ?, totalbunga = ?, tanggal = '2024-03-15', "
                                    "ke = ?, bungaterbayar = ?, tbunga = 0 WHERE id = ?");
            // A linear search is enough for the three products of the sample, and the vector keeps
            // the order in which the journal lines are to be written.
            std::vector<std::pair<std::string, long long>> per_produk;  // in the order first met
            // Sums are kept in whole cents, so adding 100,000 amounts gathers no rounding error;
            // they are divided by 100 when the journal is written.
            long long bunga_sen = 0, selisih_sen = 0;
            char nomor[24];
            for (int i = 0; i < d.size(); ++i) {
                const loans::BarisAngsuran& r = d.baris(i);
                const std::string kode = r.kode.toStdString();
                // A loan in the list that is no longer in the table makes at() throw, which ends
                // the run before the commit.
                const Pinjaman& p = pinjaman.at(kode);
                // Comparing doubles exactly is right here: both sides come from the same stored
                // values, so any difference means the loan has changed since the list was built.
                if (p.status2 != "a" || p.pinjaman != r.pinjaman || p.totalbunga != r.totalbunga ||
                    p.ke != r.ke.toDouble())
                    throw std::runtime_error("a loan changed");
                const double pokok = r.pokok.toDouble(), jasa = r.jasa.toDouble(), kredit = pokok + jasa;
                // The balance falls by principal and interest together, while totalbunga below
                // falls by the interest alone.
                const double sisa = p.pinjaman - kredit;
                // Starts at 1 because the sample's RN is 0. Loan 99,998 gets 99999 and loan 99,999
                // gets 00001 again, in step with the counter written above.
                std::snprintf(nomor, sizeof nomor, "RN032401%05d", i % 99999 + 1);
                kartu.text(1, nomor).text(2, kode.c_str()).text(3, p.nama.c_str()).real(4, kredit).real(5, sisa);
                kartu.real(6, pokok).real(7, jasa);
                // The card shows the instalment number as it stood before this payment, or NULL
                // where the method keeps none; the loan itself moves on to ke + 1.
                if (b.ke_kartu)
                    kartu.real(8, p.ke);
                else
                    kartu.null(8);
                kartu.run();
                // The same update sets tbunga to 0, so the interest just paid no longer stands as
                // billed.
                ubah.real(1, sisa).real(2, p.totalbunga - jasa).real(3, p.ke + 1).real(4, p.bungaterbayar + jasa);
                ubah.int64(5, p.id).run();
                const long long pokok_sen = core::sen(pokok), jasa_sen = core::sen(jasa);
                auto t = std::find_if(per_produk.begin(), per_produk.end(),
                                      [&](const auto& x) { return x.first == p.produk; });
                // insert returns the place of the new element, so t stays usable even when the
                // vector has moved its storage.
                if (t == per_produk.end()) t = per_produk.insert(per_produk.end(), {p.produk, 0});
                t->second += pokok_sen;
                bunga_sen += jasa_sen;
                // What the borrower pays beyond principal and interest because of rounding. A
                // payment of 680,050 rounded up to 680,100 adds 5,000 cents; max keeps a lower
                // rounded amount from subtracting.
                selisih_sen +=
                    std::max<long long>(0, core::sen(loans::dibulatkan_angsuran(kredit, b.satu_tetap_daftar)) - pokok_sen - jasa_sen);
            }
            // Cash is debited with interest, rounding and all principal, the same sums that are
            // credited line by line below.
            long long debet = bunga_sen + selisih_sen;
            for (const auto& [nama, sen] : per_produk) debet += sen;
            bare::Buku buku(h);
            buku.header("GL0324010001", "2024-03-15", no_ref.c_str(), uraian.c_str(), double(debet) / 100, "pt",
                        nullptr);
            buku.line("GL0324010001", "2024-03-15", "01.100", "Kas", double(debet) / 100, 0);
            for (const auto& [nama, sen] : per_produk) {
                // Each product credits its own linked account. LAIN is not in the map and falls to
                // 01.290, as the bkj link directs.
                const auto a = produk.find(nama);
                const std::string akun = a == produk.end() ? "01.290" : a->second.first;
                const std::string des = a == produk.end() ? "Piutang Lain" : a->second.second;
                buku.line("GL0324010001", "2024-03-15", akun, des.c_str(), 0, double(sen) / 100);
            }
            // Without this line the journal balances only if bunga_sen is zero, because the debit
            // includes the interest in either case.
            if (b.baris_bunga)
                buku.line("GL0324010001", "2024-03-15", "01.130", "Piutang Jasa", 0, double(bunga_sen) / 100);
            buku.line("GL0324010001", "2024-03-15", "04.200", "Pembulatan", 0, double(selisih_sen) / 100);
            buku.simpan();
            bare::Statement(h, "UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'").run();
            db->exec("COMMIT");
        }
        state.PauseTiming();
        // The connection must be closed before jejak opens the same file.
        db.reset();
        if (!bare::periksa_jejak(state, jejak(b), b.nama_form.toStdString())) return;
        state.ResumeTiming();
    }
    state.counters["loans/s"] = benchmark::Counter(kPinjaman * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(PostingAngsuranBareC, flat, kFlat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PostingAngsuranBareC, efektif, kEfektif)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PostingAngsuranBareC, tanpa_bunga, kTanpaBunga)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bare::jalankan(
        argc, argv,
        [](const QDir& dir) {
            // Both paths must be set before database_contoh runs and before any benchmark copies
            // the sample. The names paired below are the function and the case name given to
            // BENCHMARK_CAPTURE, joined by a slash.
            g_contoh = dir.filePath("contoh.db");
            g_kerja = dir.filePath("kerja.db");
            core::sesi().user_id = "01";
            database_contoh(g_contoh);
        },
        {{"PostingAngsuran/flat", "PostingAngsuranBareC/flat"},
         {"PostingAngsuran/efektif", "PostingAngsuranBareC/efektif"},
         {"PostingAngsuran/tanpa_bunga", "PostingAngsuranBareC/tanpa_bunga"}});
}
