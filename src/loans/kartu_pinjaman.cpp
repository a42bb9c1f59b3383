/*
 * Writes, reads and clears the lines of the loan card table `piutang`, and copies a date or member
 * data into the loan rows of `pelanggan`. The writing paths end in `kirim_kartu_pinjaman`: one
 * overload draws a number first, the other adds the read-back of the id. The reading paths share
 * one column list and one positional reader, so those two must change together. Nothing here opens
 * a save, so the caller's transaction decides whether the changes stand.
 */
#include "loans/kartu_pinjaman.h"

#include "core/helpers.h"
#include "core/nomor.h"
#include "core/uang.h"
#include "members/anggota.h"
#include "db/connection.h"

namespace loans {

namespace {

// `baca_piutang` reads these by index, 0 for `id` to 16 for `nomor_jurnal`; a column put in the
// middle would shift the fields after it. `langkah_ke` and `awal` are not in the list, so a line
// read back has them empty whatever the table holds.
const QString kKolomPiutang = QStringLiteral(
    "id, nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, kredit, sisa, pokok, "
    "bunga, ke, Status, cetak, nomor_jurnal");

// The first ten characters are the date, so a stored time part is dropped; empty or unreadable
// text gives an invalid date.
QDate tanggal(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }
QVariant iso(const QDate& d) { return d.isValid() ? QVariant(core::teks_iso(d)) : QVariant(); }

// By position, in the order of kKolomPiutang: a card of many lines is read per row.
std::vector<BarisPiutang> baca_piutang(db::Query q) {
    std::vector<BarisPiutang> out;
    while (q.next()) {
        BarisPiutang b;
        b.id = q.value(0).toLongLong();
        b.nomor = q.value(1).toString();
        b.tanggal = tanggal(q.value(2));
        b.jatuh_tempo = tanggal(q.value(3));
        b.kode_pelanggan = q.value(4).toString();
        b.nama_pelanggan = q.value(5).toString();
        b.no_ref = q.value(6).toString();
        b.keterangan = q.value(7).toString();
        b.debet = q.value(8).toDouble();
        b.kredit = q.value(9).toDouble();
        b.sisa = q.value(10).toDouble();
        b.pokok = q.value(11).toDouble();
        b.bunga = q.value(12).toDouble();
        b.ke = q.value(13).toInt();
        b.Status = q.value(14).toString();
        b.cetak = q.value(15).toString();
        b.nomor_jurnal = q.value(16).toString();
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace

// `b` is the function's own copy, so the number drawn here does not reach the caller's line.
qint64 catat_kartu_pinjaman(db::Connection& conn, core::Penomoran& nomor, double pinjaman, BarisPiutang b) {
    b.nomor = nomor.ambil(QStringLiteral("RN"));
    return catat_kartu_pinjaman(conn, pinjaman, std::move(b));
}

namespace {

// Eighteen columns but sixteen bound values, since `Status` and `cetak` are fixed in the text; the
// value list in `kirim_kartu_pinjaman` must keep this order.
const QString kTambah = QStringLiteral(
    "INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, jatuh_tempo, tanggal, "
    "Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal, langkah_ke, awal) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'b', ?, 'b', ?, ?, ?, ?, ?, ?)");

}  // namespace

// The id has to be asked for straight after the insert, because another insert on the connection
// would replace it.
qint64 catat_kartu_pinjaman(db::Connection& conn, double pinjaman, BarisPiutang b) {
    kirim_kartu_pinjaman(conn, pinjaman, b);
    return conn.lastInsertId();
}

// `sisa` comes from `pinjaman`; the line's own `sisa`, `Status`, `cetak` and `id` are ignored. An
// invalid date, a line with `tanpa_ke`, a missing `langkah_ke` and an empty `awal` are stored as
// NULL rather than as 0 or empty text.
void kirim_kartu_pinjaman(db::Connection& conn, double pinjaman, const BarisPiutang& b) {
    conn.send(kTambah, {b.nomor, b.kode_pelanggan, b.no_ref, b.nama_pelanggan, b.debet, b.kredit, pinjaman,
                        iso(b.jatuh_tempo), iso(b.tanggal), b.keterangan, b.pokok, b.bunga,
                        b.tanpa_ke ? QVariant() : QVariant(b.ke), b.nomor_jurnal,
                        b.langkah_ke ? QVariant(*b.langkah_ke) : QVariant(),
                        b.awal.isEmpty() ? QVariant() : QVariant(b.awal)});
}

std::vector<BarisPiutang> kartu_pinjaman(db::Connection& conn, const QString& kode, Urutan urutan) {
    return baca_piutang(
        conn.query(QStringLiteral("SELECT %1 FROM piutang WHERE kode_pelanggan = ? AND Status = 'b' ORDER BY id %2")
                       .arg(kKolomPiutang, urutan == Urutan::Naik ? QStringLiteral("ASC") : QStringLiteral("DESC")),
                   {kode}));
}

std::vector<BarisPiutang> baris_belum_cetak_pinjaman(db::Connection& conn, const QString& kode) {
    return baca_piutang(conn.query(
        QStringLiteral("SELECT %1 FROM piutang WHERE kode_pelanggan = ? AND Status = 'b' AND cetak = 'b' ORDER BY id")
            .arg(kKolomPiutang),
        {kode}));
}

// `Status` is not tested, so a line that the card lists leave out is still found by its id.
BarisPiutang baris_piutang(db::Connection& conn, qint64 id) {
    auto b = baca_piutang(conn.query(QStringLiteral("SELECT %1 FROM piutang WHERE id = ?").arg(kKolomPiutang), {id}));
    return b.empty() ? BarisPiutang{} : b.front();
}

int rekap_kartu_pinjaman(db::Connection& conn, const QDate& batas) {
    db::Query q = conn.query(
        QStringLiteral("SELECT p.kode, g.debet, g.kredit FROM pelanggan p JOIN (SELECT kode_pelanggan, "
                       "SUM(debet) AS debet, SUM(kredit) AS kredit FROM piutang WHERE tanggal <= ? "
                       "GROUP BY kode_pelanggan) g ON g.kode_pelanggan = p.kode "
                       "WHERE p.Status = 'p' AND p.pinjaman = 0"),
        {batas.toString(Qt::ISODate)});
    QStringList lunas;
    // The sums are compared in whole sen, as raw double sums can differ in their last digits: a
    // debit of 1000 against credits of 700 and 300 counts as paid off. The codes are gathered
    // first, so the deletes start after the query has been read through.
    while (q.next())
        if (core::sen(q.value(1).toDouble()) == core::sen(q.value(2).toDouble())) lunas << q.value(0).toString();
    const QString hapus = QStringLiteral("DELETE FROM piutang WHERE kode_pelanggan = ?");
    for (const QString& kode : lunas) conn.execute(hapus, {kode});
    return int(lunas.size());
}

void samakan_tanggal_pinjaman(db::Connection& conn, const QString& kode, const QString& tanggal) {
    conn.execute(QStringLiteral("UPDATE pelanggan SET tanggal = ? WHERE kode = ?"), {tanggal, kode});
}

// The loan's columns hold member data under other names: `pekerjaan` goes to `propinsi`, `NoID` to
// `kodepos`, `sektor` to `kontak`, `link` to `deskripsi`. Loans are matched by the member number
// in `kota`, so one statement reaches all loans of the member.
void salin_anggota_ke_pinjaman(db::Connection& conn, const members::IsianAnggota& a, const QString& nomor) {
    conn.execute(QStringLiteral("UPDATE pelanggan SET nama = ?, propinsi = ?, kodepos = ?, kontak = ?, "
                                "deskripsi = ?, telepon = ?, alamat = ? WHERE kota = ?"),
                 {a.nama, a.pekerjaan, a.NoID, a.sektor, a.link, a.telp, a.alamat, nomor});
}

}  // namespace loans
