/*
 * Reads and maintains the member table for the list screens and the Excel export. The lists split
 * members by `status2`, 'a' for active and 'ta' for inactive, and pass through one helper that
 * turns each result row into values in SELECT order. Headings, widths and date positions rely on
 * that order, so a changed column list has to be matched there. The paged lists have counting
 * partners that use the same condition.
 */
#include "members/daftar.h"

#include "core/error.h"
#include "db/connection.h"
#include "db/sql.h"
#include "members/rekening_anggota.h"
#include "ui/tanggal.h"

#include <limits>

namespace members {

namespace {

// `kolom_tanggal` is the zero-based position of the date to reformat for display; the default -1
// matches no column, so the values pass unchanged.
BarisDaftar baca(db::Query q, int kolom_tanggal = -1) {
    BarisDaftar out;
    const int n = q.columnCount();
    while (q.next()) {
        QVariantList b;
        b.reserve(n);
        for (int i = 0; i < n; ++i)
            b << (i == kolom_tanggal ? QVariant(ui::tanggal_tampil(q.value(i).toString())) : q.value(i));
        out.push_back(std::move(b));
    }
    return out;
}

// The paged statements carry a LIMIT in every case, so "all rows" becomes the largest 64-bit
// number. 0 stays 0 and gives an empty block.
qint64 batas(int banyak) { return banyak < 0 ? std::numeric_limits<qint64>::max() : banyak; }

// A column name cannot be a bound value and goes into the SQL text; only these two fixed names can
// come out, while the search text itself is bound.
QString kolom_cari(bool berdasar_nama) { return berdasar_nama ? QStringLiteral("nama") : QStringLiteral("NoAng"); }

}  // namespace

int hitung_anggota(db::Connection& conn, const std::optional<QString>& sektor) {
    if (!sektor) return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM anggota WHERE status2 = 'a'")).toInt();
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM anggota WHERE status2 = 'a' AND sektor = ?"), {*sektor}).toInt();
}

BarisDaftar daftar_anggota(db::Connection& conn, const std::optional<QString>& sektor, int dari, int banyak) {
    // `%1` takes the sector condition or nothing. Values are bound by position: sector if present,
    // then limit, then offset. The fixed order keeps blocks consistent: `dari` 50 with `banyak` 50
    // gives the 51st to the 100th member.
    const QString sql = QStringLiteral("SELECT status2, NoAng, nama, tgl_registrasi, sektor, alamat FROM anggota "
                                       "WHERE status2 = 'a'%1 ORDER BY NoAng LIMIT ? OFFSET ?");
    if (!sektor) return baca(conn.query(sql.arg(QString()), {batas(banyak), dari}), 3);
    return baca(conn.query(sql.arg(QStringLiteral(" AND sektor = ?")), {*sektor, batas(banyak), dari}), 3);
}

QStringList judul_daftar_anggota() {
    return {QString(), QStringLiteral("Nomor"), QStringLiteral("Nama"), QStringLiteral("Tgl.Masuk"),
            QStringLiteral("Sektor"), QStringLiteral("Alamat")};
}

std::vector<int> lebar_daftar_anggota() { return {0, 1300, 2350, 1000, 1450, 3100}; }

// Trims the text and picks the column just as cari_anggota does; a difference would make the count
// disagree with the rows fetched.
int hitung_cari_anggota(db::Connection& conn, const QString& teks, bool berdasar_nama) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM anggota WHERE status2 = 'a' AND %1")
                           .arg(db::cocok(kolom_cari(berdasar_nama))),
                       {db::pola_cari(teks.trimmed())})
        .toInt();
}

BarisDaftar cari_anggota(db::Connection& conn, const QString& teks, bool berdasar_nama, int dari, int banyak) {
    // `Status` leads here and `status2` comes last, but the date is still at position 3, and the
    // ten columns line up with the six list headings plus four more.
    return baca(conn.query(QStringLiteral("SELECT Status, NoAng, nama, tgl_registrasi, sektor, alamat, telp, BatasKredit, "
                                          "kewajiban, status2 FROM anggota WHERE status2 = 'a' AND %1 ORDER BY NoAng "
                                          "LIMIT ? OFFSET ?")
                               .arg(db::cocok(kolom_cari(berdasar_nama))),
                           {db::pola_cari(teks.trimmed()), batas(banyak), dari}),
                3);
}

QStringList judul_cari_anggota() {
    return judul_daftar_anggota() << QStringLiteral("telp") << QStringLiteral("bataskredit")
                                  << QStringLiteral("kewajiban") << QStringLiteral("status2");
}

BarisDaftar daftar_anggota_ta(db::Connection& conn) {
    return baca(conn.query(QStringLiteral("SELECT BatasKredit, NoAng, nama FROM anggota WHERE status2 = 'ta' ORDER BY NoAng")));
}

BarisDaftar cari_anggota_ta(db::Connection& conn, const QString& teks, bool berdasar_nama) {
    return baca(conn.query(QStringLiteral("SELECT BatasKredit, NoAng, nama FROM anggota WHERE status2 = 'ta' AND %1 "
                                          "ORDER BY NoAng")
                               .arg(db::cocok(kolom_cari(berdasar_nama))),
                           {db::pola_cari(teks.trimmed())}));
}

// The `Status` flag is tested first, in either letter case, and the account lookups run only when
// it does not already settle the matter. Both early exits come before the commit.
bool hapus_anggota(db::Connection& conn, const QString& NoAng) {
    db::Transaction tx(conn);
    auto q = conn.query(QStringLiteral("SELECT Status FROM anggota WHERE NoAng = ? ORDER BY id LIMIT 1"), {NoAng});
    if (!q.next()) return false;
    // Accounts refer to the member by number: deleting it would orphan them.
    const bool dipakai =
        q.text(QStringLiteral("Status")).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0 ||
        bacaan_rekening().ada_simpanan(conn, NoAng) || bacaan_rekening().ada_pinjaman(conn, NoAng);
    if (dipakai) throw core::UserError(QStringLiteral(" Tidak boleh dihapus"));
    conn.execute(QStringLiteral("DELETE FROM anggota WHERE NoAng = ?"), {NoAng});
    tx.commit();
    return true;
}

bool ada_anggota_tersisa(db::Connection& conn) {
    // Counts active and inactive members alike, so the result is false only when the table is
    // empty.
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM anggota")).toInt() > 0;
}

QStringList nomor_ganda(db::Connection& conn) {
    return db::kode_ganda(conn, QStringLiteral("anggota"), QStringLiteral("NoAng"));
}

void aktifkan_anggota(db::Connection& conn, const QString& NoAng) {
    // The `status2 = 'ta'` test means an already active member matches no row and gets the same
    // refusal as an unknown number.
    if (conn.execute(QStringLiteral("UPDATE anggota SET status2 = 'a' WHERE NoAng = ? AND status2 = 'ta'"), {NoAng}) == 0)
        throw core::UserError(QStringLiteral("Tidak ada data !"), {});
}

ledger::report::LembarExcel lembar_anggota(db::Connection& conn, bool aktif, const std::optional<QString>& sektor) {
    using ledger::report::KolomExcel;
    ledger::report::LembarExcel l;
    const char* const judul[] = {"No. Anggota", "Nama",      "Tanggal Registrasi", "Sektor",
                                 "Sub Sektor",  "Alamat",    "Pekerjaan",          "Jenis Kelamin"};
    const double lebar[] = {15, 15, 20, 20, 20, 30, 20, 30};
    for (int i = 0; i < 8; ++i) l.kolom.push_back(KolomExcel{QString::fromLatin1(judul[i]), lebar[i]});
    l.lebar_judul = 9;  // "A1:I1"
    // The columns follow the headings one for one, `link` under Sub Sektor and `sex` under Jenis
    // Kelamin. No hidden column leads here, so the date sits at position 2, not 3.
    const QString sql = QStringLiteral("SELECT NoAng, nama, tgl_registrasi, sektor, link, alamat, pekerjaan, sex FROM anggota "
                                       "WHERE status2 = ?%1 ORDER BY NoAng");
    const QString status = aktif ? QStringLiteral("a") : QStringLiteral("ta");
    l.baris = sektor ? baca(conn.query(sql.arg(QStringLiteral(" AND sektor = ?")), {status, *sektor}), 2)
                     : baca(conn.query(sql.arg(QString()), {status}), 2);
    return l;
}

}  // namespace members
