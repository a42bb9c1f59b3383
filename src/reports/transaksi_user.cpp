/*
 * Lists savings and loan card lines of a period in five reports that share one layout builder and
 * one query builder. Each report is a pair of a layout function and a data function, joined by the
 * field names of its columns, plus a callback that writes the header texts. `baris_periode`
 * applies the period first, then the user, then whatever conditions the caller adds. Lines are
 * tied to a user through the user's id inside the document number, which `pola_nomor_user` turns
 * into a LIKE pattern. `laporan_transaksi` is the common entry point and turns away a criteria
 * list without criteria before a query runs.
 */
#include "reports/transaksi_user.h"

#include "core/error.h"
#include "db/connection.h"
#include "db/seleksi.h"
#include "ledger/report/common.h"
#include "reports/laporan7.h"
#include "reports/periode.h"

#include <functional>

namespace reports {

namespace {

// ---- layouts: the period header with its person line, one table, the total
// and the signature row left for handwritten names.

enum class IsiKolom { Teks, Tanggal, Uang, Jumlah };

// Translates the kind of content into alignment, format and total: dates and texts stay left,
// amounts go right, and only `Jumlah` also sets the flag for a sum in the footer.
ledger::report::Kolom kolom_harian(const char* judul, const char* field, int lebar, IsiKolom isi = IsiKolom::Teks) {
    using namespace ledger::report;
    if (isi == IsiKolom::Tanggal) return kolom_tabel(judul, field, lebar, Rata::Kiri, kFormatTanggal);
    if (isi == IsiKolom::Teks) return kolom_tabel(judul, field, lebar);
    return kolom_tabel(judul, field, lebar, Rata::Kanan, kFormatBulat, isi == IsiKolom::Jumlah);
}

// The header is begun first because it returns the height at which the column titles go; the table
// is laid out at that height, and the header is then closed with the same value.
ledger::report::Layout layout_harian(const char* caption, const char* judul, const char* kata,
                                     std::vector<ledger::report::Kolom> kolom) {
    using namespace ledger::report;
    Layout l(QString::fromLatin1(caption));
    Tabel t;
    t.kolom = std::move(kolom);
    t.jarak = 60;
    t.y_judul = kepala_daftar(l, QString::fromLatin1(judul), kata);
    // The same 90 as the "Total" caption below, so the sums stand on its line.
    t.y_jumlah = 90;
    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("lblTotal"), {72, 90, 1200, 225}, QStringLiteral("Total")).bold();
    tambah_tabel(l, t);
    tutup_kepala_daftar(l, t.y_judul);
    l.detail().setTinggi(240);
    l.kaki_halaman().setTinggi(0);
    // Placed below the total line, which ends at 90 + 225 = 315; the section height of 1700 leaves
    // the room to sign.
    tambah_tanda_tangan(rf, 480, l.lebar_isi());
    rf.setTinggi(1700);
    return l;
}

// Money in and money out are separate columns with their own totals, taken straight from `kredit`
// and `debet`.
ledger::report::Layout layout_SETORAN() {
    return layout_harian(
        "Setoran Tabungan", "Laporan Harian Transaksi Tabungan", "Penanggung Jawab",
        {kolom_harian("Nomor", "nomor", 1400), kolom_harian("Tanggal", "tanggal", 950, IsiKolom::Tanggal),
         kolom_harian("No. Rekening", "kode_pemasok", 1150), kolom_harian("Penabung", "nama_pemasok", 2100),
         kolom_harian("Masuk", "kredit", 1300, IsiKolom::Jumlah),
         kolom_harian("Keluar", "debet", 1300, IsiKolom::Jumlah), kolom_harian("Saldo", "sisa", 1300, IsiKolom::Uang)});
}

// `jumlah` arrives signed from `data_rUserT`, so its total is the net movement: a deposit of
// 100000 and a withdrawal of 40000 give 60000.
ledger::report::Layout layout_rUserT() {
    return layout_harian(
        "Transaksi Tabungan Per User", "Laporan Harian Transaksi Tabungan Per User", "Nama User",
        {kolom_harian("No. Transaksi", "nomor", 1400), kolom_harian("Tanggal", "tanggal", 950, IsiKolom::Tanggal),
         kolom_harian("No. Rekening", "kode_pemasok", 1100), kolom_harian("Penabung", "nama_pemasok", 1800),
         kolom_harian("Keterangan", "keterangan", 1500), kolom_harian("Jumlah", "jumlah", 1300, IsiKolom::Jumlah),
         kolom_harian("Saldo", "sisa", 1300, IsiKolom::Jumlah)});
}

// Only the signed `jumlah` is totalled here; principal and interest are printed line by line
// without a sum, unlike in `layout_rUserP2`.
ledger::report::Layout layout_rUserP() {
    return layout_harian(
        "Transaksi Pinjaman Per User", "Laporan Harian Transaksi Pinjaman Per User", "Nama User",
        {kolom_harian("No. Transaksi", "nomor", 1300), kolom_harian("Tanggal", "tanggal", 900, IsiKolom::Tanggal),
         kolom_harian("No. Pinjaman", "kode_pelanggan", 1100), kolom_harian("Peminjam", "nama_pelanggan", 1300),
         kolom_harian("Keterangan", "keterangan", 1550), kolom_harian("Jumlah", "jumlah", 1100, IsiKolom::Jumlah),
         kolom_harian("Pokok", "pokok", 1100, IsiKolom::Uang), kolom_harian("Jasa", "bunga", 1000, IsiKolom::Uang)});
}

// `jumlah` is unsigned in this list, so the total is turnover, not a net figure: 100000 in and
// 40000 out give 140000.
ledger::report::Layout layout_rUserT2() {
    return layout_harian(
        "Transaksi Tabungan Per Kode Sandi", "Laporan Harian Transaksi Tabungan Per Kode Sandi", "Kode Sandi",
        {kolom_harian("No. Transaksi", "nomor", 1400), kolom_harian("Tanggal", "tanggal", 950, IsiKolom::Tanggal),
         kolom_harian("No. Rekening", "kode_pemasok", 1300), kolom_harian("Penabung", "nama_pemasok", 3500),
         kolom_harian("Jumlah", "jumlah", 1500, IsiKolom::Jumlah)});
}

ledger::report::Layout layout_rUserP2() {
    return layout_harian(
        "Transaksi Pinjaman Per Kode Sandi", "Laporan Harian Transaksi Pinjaman Per Kode Sandi", "Kode Sandi",
        {kolom_harian("No. Transaksi", "nomor", 1400), kolom_harian("Tanggal", "tanggal", 950, IsiKolom::Tanggal),
         kolom_harian("No. Pinjaman", "kode_pelanggan", 1300), kolom_harian("Peminjam", "nama_pelanggan", 2350),
         kolom_harian("Jumlah", "jumlah", 1200, IsiKolom::Jumlah),
         kolom_harian("Pokok", "pokok", 1200, IsiKolom::Jumlah),
         kolom_harian("Jasa", "bunga", 1100, IsiKolom::Jumlah)});
}

// Label17 shows the same kPilihan text the data functions filter by, so the heading and the rows
// speak of the same person.
void pasang_orang(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_periode(l, conn, p);
    l.set_teks(QStringLiteral("Label17"), p.value(QLatin1String(kPilihan)).toString());
}

void pasang_kriteria(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_periode(l, conn, p);
    l.set_teks(QStringLiteral("Label17"), label_kriteria(p));
}

// ---- rows

// The id of the user named `nama` (first row); none when no row has the name.
std::optional<QString> id_user(db::Connection& conn, const QString& nama) {
    const QVariant v = conn.scalar(QStringLiteral("SELECT user_id FROM user1 WHERE \"user\" = ?"), {nama});
    // No row and a row with a NULL id are treated alike: both mean there is no id to search for.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

// %1 takes the table alias. The ESCAPE character has to be the one `pola_nomor_user` puts before
// special characters, or an id with "_" or "%" would match wrongly.
const QString kSyaratNomor = QStringLiteral("%1.nomor LIKE ? ESCAPE '\\'");

// The lines of the period over `tabel` (aliased `a`), the user's when `user`
// is given; a user without a row in `user1` has no lines.
ledger::report::Data baris_periode(db::Connection& conn, const ledger::report::Parameter& p, const QString& kolom,
                                   const QString& tabel, const std::optional<QString>& user,
                                   const std::function<void(db::Seleksi&)>& syarat = {}) {
    using namespace ledger::report;
    // The id comes last to give lines of equal date and number a fixed order. Columns carry the
    // alias because some callers join a second table.
    db::Seleksi s(tabel, QStringLiteral("a.tanggal, a.nomor, a.id"));
    // The upper bound is exclusive, so lines carrying a time on the last day are kept when the
    // bound is the following day: up to 2024-03-31 means below 2024-04-01.
    s.dan(QStringLiteral("a.tanggal >= ? AND a.tanggal < ?"), batas_periode(p));
    if (user) {
        const std::optional<QString> id = id_user(conn, *user);
        // An unknown user must not simply skip the filter, since that would list the lines of all
        // users; the impossible condition gives an empty list instead.
        if (!id) s.dan(QStringLiteral("1 = 0"));
        else s.dan(kSyaratNomor.arg(QStringLiteral("a")), {pola_nomor_user(*id)});
    }
    // Callers without further conditions leave this empty, and calling an empty std::function
    // throws.
    if (syarat) syarat(s);
    db::Query q = s.baca(conn, kolom);
    return Data::dari_query(q);
}

// Keeps "not given" apart from "given but empty": reading the value alone would yield an empty
// text for both. A key that is present counts as a criterion whatever its text.
std::optional<QString> parameter(const ledger::report::Parameter& p, const char* kunci) {
    const QString k = QString::fromLatin1(kunci);
    if (!p.contains(k)) return std::nullopt;
    return p.value(k).toString();
}

// The aliases are the field names the layouts ask for; renaming one here means renaming it there.
// The date is cut to its first ten characters, so "2024-03-01 09:15:00" becomes "2024-03-01".
const QString kKolomSimpanan = QStringLiteral(
    "a.nomor AS nomor, substr(a.tanggal, 1, 10) AS tanggal, a.kode_pemasok AS kode_pemasok, "
    "a.nama_pemasok AS nama_pemasok");
const QString kKolomPinjaman = QStringLiteral(
    "a.nomor AS nomor, substr(a.tanggal, 1, 10) AS tanggal, a.kode_pelanggan AS kode_pelanggan, "
    "a.nama_pelanggan AS nama_pelanggan, a.keterangan AS keterangan");

// The criteria lists: the user's lines, the code's (the text a desk wrote
// into the line) and those on accounts of the officer, as ticked.
void syarat_kriteria(db::Seleksi& s, const ledger::report::Parameter& p, const char* avalis) {
    // The whole text must match, ignoring case: "setoran tunai" finds "Setoran Tunai" but not
    // "Setoran Tunai Maret".
    if (const auto kode = parameter(p, kKodeSandi)) s.dan(QStringLiteral("lower(a.keterangan) = lower(?)"), {*kode});
    // The caller supplies the condition, with exactly one placeholder, because savings and loans
    // keep the officer in different columns of the joined table `m`.
    if (const auto nama = parameter(p, kAvalis)) s.dan(QString::fromLatin1(avalis), {*nama});
}

// Tests presence only, over the same three keys as `label_kriteria`; a new criterion has to be
// added to both, and to the query.
bool ada_kriteria(const ledger::report::Parameter& p) {
    for (const char* k : {kUser, kKodeSandi, kAvalis})
        if (p.contains(QString::fromLatin1(k))) return true;
    return false;
}

}  // namespace

// For the id "A_1" the result is six "_", then "A\_1", then five "_". It matches "ST0324A_100012".
// The length is fixed at 11 plus that of the id, so the id "1" does not pick up the numbers of
// user "11".
QString pola_nomor_user(const QString& user_id) {
    QString id = user_id;
    // The backslash must go first; later it would double the ones the next two replacements
    // insert, and "%" and "_" would act as wildcards again.
    id.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    id.replace(QLatin1Char('%'), QLatin1String("\\%"));
    id.replace(QLatin1Char('_'), QLatin1String("\\_"));
    // Here "_" stands for any one character: only the lengths of prefix and counter are checked,
    // not that they hold letters or digits.
    return QString(6, QLatin1Char('_')) + id + QString(5, QLatin1Char('_'));
}

// Skips what is absent, so a user and an officer without a code give two texts and one separator.
// With no criterion the text is empty, a case `laporan_transaksi` refuses beforehand.
QString label_kriteria(const ledger::report::Parameter& p) {
    QStringList bagian;
    for (const char* k : {kUser, kKodeSandi, kAvalis})
        if (const auto v = parameter(p, k)) bagian << *v;
    return bagian.join(QStringLiteral(" / "));
}

ledger::report::Data data_SETORAN(db::Connection& conn, const ledger::report::Parameter& p) {
    return baris_periode(conn, p,
                         QStringLiteral("a.nomor AS nomor, a.keterangan AS keterangan, substr(a.tanggal, 1, 10) AS "
                                        "tanggal, a.kode_pemasok AS kode_pemasok, a.nama_pemasok AS nama_pemasok, "
                                        "a.kredit AS kredit, a.debet AS debet, a.sisa AS sisa, m.kontak AS kontak"),
                         QStringLiteral("hutang a JOIN pemasok m ON m.kode = a.kode_pemasok"), std::nullopt,
                         [&](db::Seleksi& s) {
                             // Filters on the account, not the line: the lines shown are those of
                             // accounts that name this person now, whoever saved them. The inner
                             // join leaves out lines whose account has no row.
                             s.dan(QStringLiteral("m.kontak = ?"), {p.value(QLatin1String(kPilihan)).toString()});
                         });
}

// A NULL `debet` counts as 0 and falls to the deposit side: debet NULL with kredit 100000 gives
// 100000, debet 40000 gives -40000. There is no join, so lines stay in even if their account is
// gone.
ledger::report::Data data_rUserT(db::Connection& conn, const ledger::report::Parameter& p) {
    // A withdrawal shows as a negative amount, a deposit as a positive one.
    return baris_periode(conn, p,
                         kKolomSimpanan + QStringLiteral(", a.keterangan AS keterangan, CASE WHEN COALESCE(a.debet, 0) "
                                                         "= 0 THEN a.kredit ELSE -a.debet END AS jumlah, a.sisa AS sisa"),
                         QStringLiteral("hutang a"), p.value(QLatin1String(kPilihan)).toString());
}

// Signed like the savings list, with credits positive: kredit 500000 and debet 0 give 500000,
// debet 2000000 and kredit 0 give -2000000.
ledger::report::Data data_rUserP(db::Connection& conn, const ledger::report::Parameter& p) {
    return baris_periode(conn, p,
                         kKolomPinjaman + QStringLiteral(", a.kredit - a.debet AS jumlah, a.pokok AS pokok, "
                                                         "a.bunga AS bunga"),
                         QStringLiteral("piutang a"), p.value(QLatin1String(kPilihan)).toString());
}

// In the criteria lists every amount is positive, whichever its direction.
ledger::report::Data data_rUserT2(db::Connection& conn, const ledger::report::Parameter& p) {
    // A NULL `debet` fails the test and takes `kredit`, as 0 does. The join is there for the
    // officer but applies even when none is chosen, so lines without an account row are left out
    // for every mix of criteria.
    return baris_periode(
        conn, p, kKolomSimpanan + QStringLiteral(", CASE WHEN a.debet <> 0 THEN a.debet ELSE a.kredit END AS jumlah"),
        QStringLiteral("hutang a JOIN pemasok m ON a.kode_pemasok = m.kode"), parameter(p, kUser),
        [&](db::Seleksi& s) { syarat_kriteria(s, p, "m.kontak = ?"); });
}

// The officer is compared without regard to case here, while the savings list asks for an exact
// match.
ledger::report::Data data_rUserP2(db::Connection& conn, const ledger::report::Parameter& p) {
    return baris_periode(conn, p,
                         kKolomPinjaman + QStringLiteral(", CASE WHEN a.debet <> 0 THEN a.debet ELSE a.kredit END AS "
                                                         "jumlah, a.pokok AS pokok, a.bunga AS bunga"),
                         QStringLiteral("piutang a JOIN pelanggan m ON a.kode_pelanggan = m.kode"), parameter(p, kUser),
                         [&](db::Seleksi& s) { syarat_kriteria(s, p, "lower(m.nama_sales) = lower(?)"); });
}

ledger::report::Laporan laporan_transaksi(const QString& nama, db::Connection& conn,
                                          const ledger::report::Parameter& p) {
    // Case is ignored, so another spelling of the name does not get past the check below.
    const bool kriteria = nama.compare(QLatin1String("rUserT2"), Qt::CaseInsensitive) == 0 ||
                          nama.compare(QLatin1String("rUserP2"), Qt::CaseInsensitive) == 0;
    // Without this check the query would carry only the period and list every user's lines.
    if (kriteria && !ada_kriteria(p))
        throw core::UserError(QStringLiteral(" Pilih dahulu data yang akan ditampilkan"), {});
    return laporan_berisi(nama, conn, p);
}

// The optional serves the signature alone: this and the two wrappers after it return a report or
// let the exception through, never an empty value.
std::optional<ledger::report::Laporan> laporan_SETORAN(db::Connection& conn, const ledger::report::Parameter& p) {
    return laporan_transaksi(QStringLiteral("SETORAN"), conn, p);
}
std::optional<ledger::report::Laporan> laporan_rUserT(db::Connection& conn, const ledger::report::Parameter& p) {
    return laporan_transaksi(QStringLiteral("rUserT"), conn, p);
}
std::optional<ledger::report::Laporan> laporan_rUserP(db::Connection& conn, const ledger::report::Parameter& p) {
    return laporan_transaksi(QStringLiteral("rUserP"), conn, p);
}

// Registers each report with its layout, its rows, its header callback and a set of example
// parameters. Each set must hold the keys its callbacks read: the period for all, kPilihan for the
// person lists, at least one criterion for the other two.
void daftar_laporan_transaksi_user() {
    using namespace ledger::report;
    Parameter maret{{QStringLiteral("dari"), QStringLiteral("2024-01-01")},
                    {QStringLiteral("sampai"), QStringLiteral("2024-03-31")},
                    {QStringLiteral("teks_dari"), QStringLiteral("01/01/2024")},
                    {QStringLiteral("teks_sampai"), QStringLiteral("31/03/2024")}};
    // Copies of the period set, so the inserts below do not leak from one report's parameters into
    // another's.
    Parameter orang = maret, user = maret, kriteria = maret, kriteria_p = maret;
    orang.insert(QLatin1String(kPilihan), QStringLiteral("Hendra Wijaya"));
    user.insert(QLatin1String(kPilihan), QStringLiteral("ADMIN"));
    kriteria.insert(QLatin1String(kUser), QStringLiteral("ADMIN"));
    kriteria.insert(QLatin1String(kKodeSandi), QStringLiteral("Setoran Tunai"));
    kriteria_p.insert(QLatin1String(kAvalis), QStringLiteral("Hendra Wijaya"));
    daftar_laporan({QStringLiteral("SETORAN"), layout_SETORAN, data_SETORAN, pasang_orang, orang});
    daftar_laporan({QStringLiteral("rUserT"), layout_rUserT, data_rUserT, pasang_orang, user});
    daftar_laporan({QStringLiteral("rUserP"), layout_rUserP, data_rUserP, pasang_orang, user});
    daftar_laporan({QStringLiteral("rUserT2"), layout_rUserT2, data_rUserT2, pasang_kriteria, kriteria});
    daftar_laporan({QStringLiteral("rUserP2"), layout_rUserP2, data_rUserP2, pasang_kriteria, kriteria_p});
}

}  // namespace reports
