// The ledger's tables and their indexes: the chart of accounts `coa` with the
// statement groups `psak` and `coakelompok`, the linking accounts
// `penghubung`, the journals `hjurnal` and `djurnal`; and the tables that name
// an account, so that the chart refuses to delete an account still in use.
#include "ledger/tables.h"

#include "db/connection.h"
#include "db/schema.h"
#include "ledger/coa.h"
#include "ledger/rujukan.h"

namespace ledger {

namespace {

void tabel_coa(db::Schema& s) {
    using db::Type;
    db::Table coa{QStringLiteral("coa"),
                  {{"perkiraan", Type::Key},
                   {"deskripsi", Type::Text},
                   {"grup", Type::Key},
                   {"kode", Type::Key},
                   {"kode2", Type::Key},
                   {"sak", Type::Text},
                   {"tingkat", Type::Key},
                   {"grup2", Type::Text},
                   {"grup3", Type::Text},
                   {"arus", Type::Key},
                   {"link", Type::Key}},
                  {{"coa_perkiraan", {"perkiraan"}, true},
                   {"coa_grup", {"grup", "perkiraan"}},
                   {"coa_tingkat", {"tingkat", "perkiraan"}}}};
    for (const char* c : {"debet1", "kredit1", "saldo1", "debet", "kredit", "saldo", "debet2", "kredit2", "saldo2",
                          "debet3", "kredit3", "saldo3"})
        coa.columns.push_back({QString::fromLatin1(c), Type::Real, QStringLiteral("0")});
    for (int m = 1; m <= 12; ++m) coa.columns.push_back({QStringLiteral("b%1").arg(m), Type::Real, QStringLiteral("0")});
    coa.columns.push_back({QStringLiteral("tahun"), Type::Text});
    s.add(coa);

    s.add({QStringLiteral("psak"), {{"grup", Type::Key}, {"sak", Type::Text}}, {{"psak_grup", {"grup"}}}});
    s.add({QStringLiteral("coakelompok"),
           {{"kelompok", Type::Key}, {"sak", Type::Text}},
           {{"coakelompok_kelompok", {"kelompok"}}}});
}

void tabel_penghubung(db::Schema& s) {
    using db::Type;
    s.add({QStringLiteral("penghubung"),
           {{"kode", Type::Key}, {"perkiraan", Type::Key}, {"deskripsi", Type::Text}},
           {{"penghubung_kode", {"kode"}, true}, {"penghubung_perkiraan", {"perkiraan"}}}});
}

void tabel_jurnal(db::Schema& s) {
    using db::Type;
    // `nomor` is not unique: databases carried over may hold a number twice.
    s.add({QStringLiteral("hjurnal"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"no_ref", Type::Text},
            {"keterangan", Type::Text},
            {"jumlah", Type::Real, "0"},
            {"kode", Type::Key},
            {"status", Type::Key}},
           // The journal list reads a month a block at a time: "Semua" each
           // day in number order, a source's tab by date, each block a walk
           // that starts after the last journal read.
           {{"hjurnal_nomor", {"nomor"}},
            {"hjurnal_tanggal_nomor", {"tanggal", "nomor", "id"}},
            {"hjurnal_kode_tanggal", {"kode", "tanggal", "id"}}}});
    // `saldo` stays empty on a line whose account is in none of the nine groups.
    s.add({QStringLiteral("djurnal"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"perkiraan", Type::Key},
            {"deskripsi", Type::Text},
            {"debet", Type::Real, "0"},
            {"kredit", Type::Real, "0"},
            {"saldo", Type::Real},
            {"valid", Type::Text, "'Belum'"}},
           // A journal's lines by its number and day: a journal is its number
           // on its day, and the cash flow finds the lines of the journals
           // that touch cash by both (by the day alone, a server planning
           // without fresh statistics compared every line of the day for
           // each journal).
           // An account's lines by date; the statements' sums per account up
           // to a day are read from this index alone. The prints of a period
           // find its lines by their date, and read them in the order they
           // print, so that their first page needs only its own rows: the
           // daily journal by date and journal, the subsidiary ledgers by
           // account (from the index alone: in account order the rows lie
           // all over the table). The server hands over a print's rows all
           // at once and sorts a period's lines sooner than it would walk
           // them: it finds them by date alone and builds no index by
           // account for the ledgers, so a line it posts neither compares
           // its journal number in the index by date nor passes a fourth
           // index.
           {{"djurnal_nomor_tanggal", {"nomor", "tanggal"}},
            {"djurnal_jumlah", {"perkiraan", "tanggal", "debet", "kredit"}},
            {"djurnal_tanggal_nomor", {"tanggal", "nomor"}, false, 1},
            {"djurnal_akun_tanggal", {"perkiraan", "deskripsi", "tanggal", "nomor", "debet", "kredit"}, false, 0}}});
    // In a consolidation database: which database sent each journal it
    // received, so that a send whose own commit was lost is known again.
    s.add({QStringLiteral("konsolidasi_masuk"),
           {{"nomor", Type::Key}, {"sumber", Type::Text}, {"lokasi", Type::Text}},
           {{"konsolidasi_masuk_nomor", {"nomor"}}}});
    // In a database that sends its months to another: each send, recorded as
    // under way ('kirim') before the target commits and as complete
    // ('selesai') after, so that a send whose last step was lost is known; one
    // such send recorded by another user than its sender ('pencatat') is
    // recovered ('pulih') until its sender is told.
    s.add({QStringLiteral("konsolidasi_keluar"),
           {{"nomor", Type::Key},
            {"tujuan", Type::Text},
            {"bulan", Type::Integer},
            {"tahun", Type::Integer},
            {"status", Type::Key},
            {"user_id", Type::Key},
            {"pengirim", Type::Text},
            {"pencatat", Type::Text}},
           {{"konsolidasi_keluar_nomor", {"nomor"}}, {"konsolidasi_keluar_status", {"status"}}}});
    // Marks the databases that carry `konsolidasi_masuk`: a consolidation
    // reaches its target without the schema step and takes only one of the
    // program's own version.
    s.upgrade(10, [](db::Connection&) {});
    // The index by date alone is the start of the one by date and journal.
    s.upgrade(500, [](db::Connection& conn) { conn.exec(QStringLiteral("DROP INDEX IF EXISTS djurnal_tanggal")); });
    // The result account's credit total was once set to its running balance at
    // each profit-and-loss line, dropping its own debits from the statements
    // of the current period. Its debits and balance were always kept right:
    // the credit total is what they leave, its own credits plus the result.
    s.upgrade(501, [](db::Connection& conn) {
        conn.execute(QStringLiteral("UPDATE coa SET kredit1 = saldo1 + debet1 WHERE tingkat = 'D' AND grup IN "
                                    "('MODAL', 'HUTANG', 'PENDAPATAN', 'PENDAPATAN LAIN') AND perkiraan IN "
                                    "(SELECT perkiraan FROM penghubung WHERE kode = 'rl')"));
    });
    // A server database made before gave its journal lines the orders only
    // the embedded file's prints walk.
    s.upgrade(504, [&s](db::Connection& conn) { s.narrowIndexes(conn); });
    // The index by date alone is the start of the one by date and number.
    s.upgrade(505, [](db::Connection& conn) { conn.exec(QStringLiteral("DROP INDEX IF EXISTS hjurnal_tanggal")); });
    // A journal is its number on its day: the index by number alone is the
    // start of the one by number and date.
    s.upgrade(520, [](db::Connection& conn) { conn.exec(QStringLiteral("DROP INDEX IF EXISTS djurnal_nomor")); });
    // The shipped charts left outside the cash flow accounts that cash can
    // meet: an asset sold for cash takes its accumulated depreciation out in
    // the same journal (investing), a written-off loan paid after all goes
    // back to its allowance (loans), the year's result paid out is a
    // distribution of the surplus; the statement named them as accounts
    // without a class. A database made before gets the class where the
    // account still stands as shipped (its number, its name, outside the cash
    // flow), in its chart and in the charts it offers a new database.
    s.upgrade(530, [](db::Connection& conn) {
        const struct {
            const char *perkiraan, *deskripsi, *arus;
        } kelas[] = {
            {"01.1302", "Penyisihan Piutang Tak Tertagih", "o02"},
            {"01.2201", "Akumulasi Penyusutan Gedung", "i01"},
            {"01.2202", "Akumulasi Penyusutan Kendaraan", "i01"},
            {"01.2203", "Akumulasi Penyusutan Inventaris", "i01"},
            {"03.1302", "SHU Tahun Berjalan", "d03"},
            {"03.1302", "SHU Unit Tahun Berjalan", "d03"},
        };
        for (const char* tabel : {"coa", "coa_template"})
            for (const auto& k : kelas)
                conn.execute(QStringLiteral("UPDATE %1 SET arus = ? WHERE perkiraan = ? AND tingkat = 'D' AND "
                                            "LOWER(TRIM(arus)) = 'b' AND LOWER(TRIM(deskripsi)) = LOWER(?)")
                                 .arg(QLatin1String(tabel)),
                             {QString::fromLatin1(k.arus), QString::fromLatin1(k.perkiraan),
                              QString::fromLatin1(k.deskripsi)});
    });
    // A late instalment's penalty is income of the loans, not an operating
    // cost: the shipped charts put it on the costs' line. Moved where the
    // account still stands as shipped.
    s.upgrade(533, [](db::Connection& conn) {
        for (const char* tabel : {"coa", "coa_template"})
            conn.execute(QStringLiteral("UPDATE %1 SET arus = 'o03' WHERE perkiraan = '04.1203' AND tingkat = 'D' AND "
                                        "LOWER(TRIM(arus)) = 'o08' AND LOWER(TRIM(deskripsi)) = "
                                        "'pendapatan denda keterlambatan'")
                             .arg(QLatin1String(tabel)));
    });
}

// The unbalanced journals a user's last check found (scratch rows by user).
void tabel_jurnal_salah(db::Schema& s) {
    using db::Type;
    s.add({QStringLiteral("jurnalsalah"),
           {{"user_id", Type::Key},
            {"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"no_ref", Type::Text},
            {"keterangan", Type::Text},
            {"selisih", Type::Real, "0"}},
           {{"jurnalsalah_user", {"user_id", "tanggal"}}}});
}

// In the order the chart asks them when an account is deleted.
void rujukan() {
    daftar_rujukan_akun({QStringLiteral("djurnal"), QStringLiteral("perkiraan"), kTerpakaiJurnal});
    daftar_rujukan_akun({QStringLiteral("penghubung"), QStringLiteral("perkiraan"),
                         QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan "
                                        "penghubung")});
    daftar_rujukan_akun({QStringLiteral("jenistran"), QStringLiteral("perkiraan"),
                         QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai oleh kode sandi")});
    daftar_rujukan_akun({QStringLiteral("tambahan2"), QStringLiteral("nilai2"),
                         QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai sebagai perkiraan "
                                        "potongan pajak jasa"),
                         QStringLiteral("kode IN ('noperpajak', 'noperpajak2')")});
}

}  // namespace

void daftar_tabel(db::Schema& s) {
    tabel_coa(s);
    tabel_penghubung(s);
    rujukan();
    tabel_jurnal(s);
    tabel_jurnal_salah(s);
}

}  // namespace ledger
