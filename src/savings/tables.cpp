#include "savings/tables.h"

#include "db/connection.h"
#include "db/schema.h"
#include "ledger/rujukan.h"

namespace savings {

void daftar_tabel_pemasok(db::Schema& s) {
    using db::Type;
    // The hidden `id` keeps the insertion order that the mandatory-account runs
    // read. Several generic column names carry savings data: `fax` the owning
    // member's number, `keterangan` the identity number, `kodepos` the sector,
    // `deskripsi` the sub-sector, `kontak` the account officer, `email` a time
    // deposit's interest account.
    // Besides the code, accounts are found by member, kind, product (the
    // product cascade), interest account, maturity, and by officer, sector and
    // sub-sector in the category filter; the ledger account for the chart's
    // delete check.
    s.add({QStringLiteral("pemasok"),
           {{"kode", Type::Key},
            {"nama", Type::Text},
            {"tgl_registrasi", Type::Text},
            {"fax", Type::Key},
            {"keterangan", Type::Text},
            {"alamat", Type::Text},
            {"kota", Type::Text},
            {"propinsi", Type::Text},
            {"telepon", Type::Text},
            {"kodepos", Type::Key},
            {"deskripsi", Type::Key},
            {"kontak", Type::Key},
            {"email", Type::Key},
            {"perkiraan", Type::Key},
            {"jenis", Type::Key},
            {"produk", Type::Key},
            {"Status", Type::Key},
            {"status2", Type::Key},
            {"status3", Type::Key},
            {"nilaiproduk", Type::Real},
            {"status4", Type::Key},
            {"status5", Type::Key},
            {"status6", Type::Key},
            {"status_pot", Type::Key},
            {"perpanjangan", Type::Text},
            {"tabungan", Type::Real},
            {"batas_kredit", Type::Real},
            {"tanggal", Type::Text},
            {"tbunga", Type::Real},
            {"bunga", Type::Real},
            {"pajak", Type::Real},
            {"jhari", Type::Integer},
            {"shu", Type::Real},
            {"waktu", Type::Integer},
            {"jatuh_tempo", Type::Text},
            {"payroll", Type::Text}},
           {{"pemasok_kode", {"kode"}, true},
            {"pemasok_fax", {"fax"}, false},
            {"pemasok_kontak_status", {"kontak", "status2"}, false},
            {"pemasok_kodepos", {"kodepos", "deskripsi"}, false},
            {"pemasok_kodepos_status", {"kodepos", "status2"}, false},
            {"pemasok_deskripsi_status", {"deskripsi", "status2"}, false},
            {"pemasok_perkiraan", {"perkiraan"}, false},
            {"pemasok_jenis", {"jenis", "status2"}, false},
            {"pemasok_produk_status", {"produk", "status2"}, false},
            {"pemasok_email", {"email"}, false},
            {"pemasok_jatuh_tempo", {"jatuh_tempo"}, false}},
           // Every monthly run rewrites each account's balance, tick or interest.
           50});
    // The criteria's value lists ask, value by value, whether an active or
    // passive account holds it: the indexes on officer, sub-sector and product
    // carry the status, and replace the ones on the column alone.
    s.upgrade(120, [](db::Connection& c) {
        for (const char* lama : {"pemasok_kontak", "pemasok_deskripsi", "pemasok_produk"})
            c.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(lama)));
    });
}

void daftar_tabel_produk(db::Schema& s) {
    using db::Type;
    // Savings and loan products share the table. Accounts name a product by
    // its name, so code and name are each unique whatever the letter case,
    // also when two workstations enter the same one at once.
    s.add({QStringLiteral("produk"),
           {{"kode", Type::Key},
            {"nama", Type::Key},
            {"jenis", Type::Key},
            {"bunga", Type::Real, "0"},
            {"saldo", Type::Real, "0"},
            {"link", Type::Key}},
           {{"produk_kode", {"kode"}, true},
            {"produk_nama", {"nama"}, true},
            {"produk_jenis", {"jenis", "kode"}, false},
            {"produk_link", {"link"}, false}}});
}

void daftar_tabel_hutang(db::Schema& s) {
    using db::Type;
    // The savings card: one line per movement, read in the order written (the
    // hidden `id`), never in date order. An account's card and its balance at
    // a date, a document's lines, and the lines of a period are what is looked for.
    // One index by account serves the card in order and, carrying the date and
    // amounts, sums the balances at a date of one account or a whole list from
    // the index alone. Each monthly run adds a line to most accounts, which
    // touches nearly every page of an account-keyed index: a second one by
    // account doubled what a run wrote, and grew with every month of lines.
    s.add({QStringLiteral("hutang"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"kode_pemasok", Type::Key},
            {"nama_pemasok", Type::Text},
            {"no_ref", Type::Text},
            {"keterangan", Type::Text},
            {"debet", Type::Real, "0"},
            {"kredit", Type::Real, "0"},
            {"sisa", Type::Real, "0"},
            {"Status", Type::Key, "'b'"},
            {"cetak", Type::Key, "'b'"},
            {"ket", Type::Text},
            {"nomor_jurnal", Type::Key},
            // How far the line moved the account's interest base (after less
            // before, an empty base counting as 0): what its reversal puts
            // back. Empty on lines written before it was kept.
            {"geser_batas", Type::Real}},
           {{"hutang_kartu", {"kode_pemasok", "id", "tanggal", "kredit", "debet"}, false},
            {"hutang_nomor", {"nomor"}, false},
            {"hutang_tanggal", {"tanggal", "nomor"}, false}}});
    // Detail lines of a card line, joined on `nomor`; the transaction detail
    // report reads it, nothing writes it.
    // The two indexes by account a database made before carries give way to
    // the one above, built as the schema is applied.
    s.upgrade(510, [](db::Connection& c) {
        for (const char* lama : {"hutang_kode_pemasok", "hutang_saldo_tanggal"})
            c.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(lama)));
    });
    s.add({QStringLiteral("dtrhutang"),
           {{"nomor", Type::Key}, {"nama_pemasok", Type::Text}, {"keterangan", Type::Text}, {"kredit", Type::Real, "0"}},
           {{"dtrhutang_nomor", {"nomor"}, false}}});
}

void daftar_rujukan_simpanan() {
    // Products and accounts post to these accounts; deleting one would leave
    // their desks and postings pointing at nothing.
    ledger::daftar_rujukan_akun({QStringLiteral("produk"), QStringLiteral("link"),
                                 QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai oleh data produk")});
    ledger::daftar_rujukan_akun({QStringLiteral("pemasok"), QStringLiteral("perkiraan"),
                                 QStringLiteral("Akun perkiraan tidak dapat dihapus, karena dipakai oleh data penabung")});
}

}  // namespace savings
