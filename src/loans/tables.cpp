#include "loans/tables.h"

#include "db/connection.h"
#include "db/schema.h"
#include "loans/jaminan.h"

namespace loans {

void daftar_tabel_pelanggan(db::Schema& s) {
    using db::Type;
    // Several generic column names carry loan data: `kota` the owning
    // member's number, `perkiraan` the loan product's name (not a ledger
    // account), `keterangan` the interest method ('f', 'rc', 'mn', 'an', 'st'),
    // `propinsi` the member's occupation, `kodepos` the identity number,
    // `kontak` the sector, `deskripsi` the sub-sector, `fax` the collateral's
    // number, `kodes` the savings account the interest is split into,
    // `status3` the collectibility class, `status6` 'y' for a loan billed
    // through payroll (from the date in `payroll`).
    // Every number column reads 0 until something writes it: the collective
    // disbursement finds fresh loans by zero balances, and the desk adds to
    // `pinjaman` only when it holds a value.
    const QString nol = QStringLiteral("0");
    s.add({QStringLiteral("pelanggan"),
           {{"kode", Type::Key},
            {"nama", Type::Text},
            {"kota", Type::Key},
            {"kodepos", Type::Text},
            {"propinsi", Type::Key},
            {"kontak", Type::Key},
            {"deskripsi", Type::Key},
            {"alamat", Type::Text},
            {"telepon", Type::Text},
            {"kode_sales", Type::Key},
            {"nama_sales", Type::Text},
            {"fax", Type::Text},
            {"email", Type::Text},
            {"perkiraan", Type::Key},
            {"keterangan", Type::Key},
            {"batas_kredit", Type::Real, nol},
            {"bunga", Type::Real, nol},
            {"waktu", Type::Real, nol},
            {"periode", Type::Key},
            {"tgl_registrasi", Type::Text},
            {"tanggal", Type::Text},
            {"payroll", Type::Text},
            {"status6", Type::Key},
            {"kodes", Type::Key},
            {"Status", Type::Key},
            {"status2", Type::Key},
            {"status3", Type::Text},
            {"status4", Type::Key},
            {"pinjaman", Type::Real, nol},
            {"totalbunga", Type::Real, nol},
            {"tbunga", Type::Real, nol},
            {"bunga2", Type::Real, nol},
            {"angsuran", Type::Real, nol},
            {"jhari", Type::Real, nol},
            {"bungapenuh", Type::Real, nol},
            {"bungaterbayar", Type::Real, nol},
            {"ke", Type::Real, nol},
            {"shu", Type::Real, nol},
            {"totalangsur", Type::Real, nol}},
           // Loans are found by code, by member (summary, member update, loan
           // history), by method and activity (the postings), by activity in
           // code order (lists and pickers) and by product (a product's rename
           // or change of method rewrites all its loans).
           {{"pelanggan_kode", {"kode"}, true},
            {"pelanggan_kota", {"kota"}, false},
            {"pelanggan_keterangan", {"keterangan", "status2"}, false},
            {"pelanggan_status2", {"status2", "kode"}, false},
            // The list's count, a range of keys at a time: without the key
            // beside the activity each range would walk every active loan.
            {"pelanggan_status2_id", {"status2", "id"}, false},
            {"pelanggan_perkiraan", {"perkiraan"}, false},
            // The loan entry form's three sorted lists of distinct values.
            // Without `status2`: a collective deactivation must not rewrite them.
            {"pelanggan_propinsi", {"propinsi"}, false},
            {"pelanggan_kontak", {"kontak"}, false},
            {"pelanggan_deskripsi", {"deskripsi"}, false},
            // The reports' lists of the account officers who hold loans.
            {"pelanggan_nama_sales", {"nama_sales"}, false}},
           // Every monthly run rewrites each loan's balance and interest.
           50});
    // The collective close of older versions shut revolving lines paid off
    // before the month's run with interest accrued at the desk, which the run
    // never bills on a closed line: open again, the next run bills it.
    s.upgrade(545, [](db::Connection& c) {
        c.exec(QStringLiteral("UPDATE pelanggan SET status2 = 'a' WHERE status2 = 'ta' AND keterangan = 'rc' AND "
                              "COALESCE(tbunga, 0) <> 0"));
    });
}

void daftar_tabel_piutang(db::Schema& s) {
    using db::Type;
    // The card order is the hidden `id`. Cards are read by loan in that order,
    // documents by number, day lists by date.
    const QString nol = QStringLiteral("0");
    s.add({QStringLiteral("piutang"),
           {{"nomor", Type::Key},
            {"tanggal", Type::Text},
            {"jatuh_tempo", Type::Text},
            {"kode_pelanggan", Type::Key},
            {"nama_pelanggan", Type::Text},
            {"no_ref", Type::Text},
            {"keterangan", Type::Text},
            {"debet", Type::Real, nol},
            {"kredit", Type::Real, nol},
            {"sisa", Type::Real},
            {"pokok", Type::Real, nol},
            {"bunga", Type::Real, nol},
            {"ke", Type::Integer},
            {"Status", Type::Key},
            {"cetak", Type::Key},
            {"nomor_jurnal", Type::Key},
            // What a desk line did beyond its amounts, so that its reversal
            // undoes that and not what today's code or loan would do: the
            // instalment step it made, and the first transaction's marks
            // ('b' the loan had none before, 'p' it set the plafond, 'j' it
            // set the full interest). Empty on lines written before.
            {"langkah_ke", Type::Real},
            {"awal", Type::Text}},
           {{"piutang_kode_pelanggan", {"kode_pelanggan", "id"}, false},
            {"piutang_nomor", {"nomor"}, false},
            {"piutang_tanggal", {"tanggal"}, false}}});
    // Detail lines of a loan document, read by the detail report joined on
    // `nomor`; nothing in the system writes them.
    s.add({QStringLiteral("dtrpiutang"),
           {{"nomor", Type::Key}, {"nama_pelanggan", Type::Text}, {"keterangan", Type::Text}, {"debet", Type::Real, nol}},
           {{"dtrpiutang_nomor", {"nomor"}, false}}});
}

void daftar_tabel_jaminan(db::Schema& s) {
    using db::Type;
    // The collateral outlives nothing but its loan: it is found by the loan's
    // code, one row per loan.
    s.add({QStringLiteral("jaminan"),
           {{"kode_pinjaman", Type::Key},
            {"nama_peminjam", Type::Text},
            {"jenis", Type::Key},
            {"merk", Type::Text},
            {"Type", Type::Text},
            {"warna", Type::Text},
            {"tahun", Type::Text},
            {"nopol", Type::Text},
            {"noRangka", Type::Text},
            {"nomesin", Type::Text},
            {"noBPKB", Type::Text},
            {"an", Type::Text},
            {"keterangan", Type::Text},
            {"gambar", Type::Text},
            {"s_barang", Type::Key},
            {"s_keterangan", Type::Text}},
           {{"jaminan_kode_pinjaman", {"kode_pinjaman"}, true}}});
    // One merge row, every value a formatted text.
    db::Table pk{QStringLiteral("PK"), {}, {}};
    for (const QString& k : kolom_pk()) pk.columns.push_back({k, Type::Text});
    s.add(std::move(pk));
}

void daftar_tabel_kolektibilitas(db::Schema& s) {
    using db::Type;
    // Five rows, found by class; a run only changes them. A database made
    // before the summary existed gets its table empty, so the upgrade adds the
    // classes it lacks.
    const QString nol = QStringLiteral("0");
    s.add({QStringLiteral("kolektibilitas"),
           {{"status", Type::Key},
            {"jumlah", Type::Real, nol},
            {"persen", Type::Real, nol},
            {"PEMINJAM", Type::Real, nol},
            {"jumlahp", Type::Real, nol}},
           {{"kolektibilitas_status", {"status"}, false}}});
    s.upgrade(90, [](db::Connection& c) {
        for (const char* status : {"Lancar", "Dalam Perhatian", "Kurang Lancar", "Diragukan", "Macet"}) {
            const QString st = QString::fromLatin1(status);
            if (!c.scalar(QStringLiteral("SELECT 1 FROM kolektibilitas WHERE status = ?"), {st}).isValid())
                c.execute(QStringLiteral("INSERT INTO kolektibilitas (status, jumlah, persen, PEMINJAM, jumlahp) "
                                         "VALUES (?, 0, 0, 0, 0)"),
                          {st});
        }
    });
}

}  // namespace loans
