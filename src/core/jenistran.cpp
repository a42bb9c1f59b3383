/*
 * Stores and looks up the transaction codes in one table. The readers turn rows into KodeSandi
 * through baca, either one row as an optional or the whole result as a vector. Writers first tidy
 * their input with rapikan, then check for duplicates and write inside one transaction, reporting
 * a refusal by throwing UserError. Look-ups by code or description trim their argument, because
 * rapikan trims those columns before they are stored.
 */
#include "core/jenistran.h"

#include "core/error.h"
#include "db/connection.h"
#include "db/schema.h"

namespace core {

namespace {

// Shared by the SELECTs and the INSERT. baca picks columns by name, but tambah_sandi binds its
// nine values by position, so a change of order or count here must be made there too.
const QString kKolomJenistran = QStringLiteral("kode, keterangan, perkiraan, deskripsi, Nilai, jenis, tipe, angsuran, shu");

KodeSandi baca(const db::Query& q) {
    return {q.text("kode"), q.text("keterangan"), q.text("perkiraan"), q.text("deskripsi"), q.text("Nilai"),
            q.text("jenis"), q.text("tipe"),       q.text("angsuran"),  q.text("shu")};
}

std::vector<KodeSandi> baca_semua(db::Query q) {
    std::vector<KodeSandi> out;
    while (q.next()) out.push_back(baca(q));
    return out;
}

std::optional<KodeSandi> satu(db::Query q) {
    if (!q.next()) return std::nullopt;
    return baca(q);
}

// Works on its own copy and trims before testing, so a field of blanks counts as empty. The other
// six fields are kept as typed and may be empty.
KodeSandi rapikan(KodeSandi s) {
    s.kode = s.kode.trimmed();
    s.keterangan = s.keterangan.trimmed();
    s.perkiraan = s.perkiraan.trimmed();
    if (s.kode.isEmpty() || s.keterangan.isEmpty() || s.perkiraan.isEmpty())
        throw UserError(QStringLiteral("Data harus dilengkapi !"));
    return s;
}

}  // namespace

void daftar_tabel_jenistran(db::Schema& s) {
    using db::Type;
    // The two unique indexes refuse a duplicate even where the checks before a write did not see
    // it; the other two are plain indexes on columns whose values repeat.
    s.add({QStringLiteral("jenistran"),
           {{"kode", Type::Key},
            {"keterangan", Type::Key},
            {"perkiraan", Type::Key},
            {"deskripsi", Type::Text},
            {"Nilai", Type::Text},
            {"jenis", Type::Key},
            {"tipe", Type::Key},
            {"angsuran", Type::Key},
            {"shu", Type::Key}},
           {{"jenistran_kode", {"kode"}, true},
            {"jenistran_keterangan", {"keterangan"}, true},
            {"jenistran_tipe", {"tipe"}, false},
            {"jenistran_perkiraan", {"perkiraan"}, false}}});
}

bool ada_kode_sandi(db::Connection& conn, const QString& tipe) {
    // Selecting the constant 1 makes a valid result mean that a row exists, whatever its columns
    // hold.
    return conn.scalar(QStringLiteral("SELECT 1 FROM jenistran WHERE tipe = ? LIMIT 1"), {tipe}).isValid();
}

std::optional<KodeSandi> sandi_dari_kode(db::Connection& conn, const QString& kode) {
    return satu(conn.query(QStringLiteral("SELECT %1 FROM jenistran WHERE kode = ?").arg(kKolomJenistran), {kode.trimmed()}));
}

std::optional<KodeSandi> sandi_dari_keterangan(db::Connection& conn, const QString& keterangan) {
    return satu(conn.query(QStringLiteral("SELECT %1 FROM jenistran WHERE keterangan = ? ORDER BY id LIMIT 1").arg(kKolomJenistran),
                           {keterangan.trimmed()}));
}

// The id order is the order of entry, which semua_sandi uses only to settle ties between codes.
std::vector<KodeSandi> sandi_per_tipe(db::Connection& conn, const QString& tipe) {
    return baca_semua(conn.query(QStringLiteral("SELECT %1 FROM jenistran WHERE tipe = ? ORDER BY id").arg(kKolomJenistran), {tipe}));
}

std::vector<KodeSandi> semua_sandi(db::Connection& conn) {
    return baca_semua(conn.query(QStringLiteral("SELECT %1 FROM jenistran ORDER BY kode, id").arg(kKolomJenistran)));
}

QString pesan_kode_dipakai() { return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "); }

QString pesan_keterangan_dipakai() {
    return QStringLiteral("Keterangan tersebut sudah dipakai,\n         Cari nama yang lain! ");
}

bool kode_sandi_dipakai(db::Connection& conn, const QString& kode) {
    return conn.scalar(QStringLiteral("SELECT 1 FROM jenistran WHERE kode = ? LIMIT 1"), {kode.trimmed()}).isValid();
}

bool keterangan_sandi_dipakai(db::Connection& conn, const QString& keterangan, const QString& kecuali) {
    return conn
        .scalar(QStringLiteral("SELECT 1 FROM jenistran WHERE keterangan = ? AND kode <> ? LIMIT 1"),
                {keterangan.trimmed(), kecuali.trimmed()})
        .isValid();
}

void tambah_sandi(db::Connection& conn, const KodeSandi& masuk) {
    const KodeSandi s = rapikan(masuk);
    // Opened before the duplicate checks so that they and the insert belong to one transaction. A
    // refusal throws before the insert, with nothing written.
    db::Transaction tx(conn);
    if (kode_sandi_dipakai(conn, s.kode)) throw UserError(pesan_kode_dipakai(), QStringLiteral("PESAN"));
    if (keterangan_sandi_dipakai(conn, s.keterangan)) throw UserError(pesan_keterangan_dipakai(), QStringLiteral("PESAN"));
    conn.execute(QStringLiteral("INSERT INTO jenistran (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kKolomJenistran),
                 {s.kode, s.keterangan, s.perkiraan, s.deskripsi, s.Nilai, s.jenis, s.tipe, s.angsuran, s.shu});
    tx.commit();
}

void ubah_sandi(db::Connection& conn, const KodeSandi& masuk) {
    const KodeSandi s = rapikan(masuk);
    db::Transaction tx(conn);
    // The row's own code is left out of the search, so saving a row with its description unchanged
    // is not taken for a duplicate.
    if (keterangan_sandi_dipakai(conn, s.keterangan, s.kode))
        throw UserError(pesan_keterangan_dipakai(), QStringLiteral("PESAN"));
    // The code appears only in the WHERE clause, bound last, so this cannot rename a code.
    const int n = conn.execute(QStringLiteral("UPDATE jenistran SET keterangan = ?, perkiraan = ?, deskripsi = ?, Nilai = ?, "
                                              "jenis = ?, tipe = ?, angsuran = ?, shu = ? WHERE kode = ?"),
                               {s.keterangan, s.perkiraan, s.deskripsi, s.Nilai, s.jenis, s.tipe, s.angsuran, s.shu, s.kode});
    // No row changed means the code is gone, for instance deleted at another desk while the form
    // was open.
    if (n == 0) throw UserError(QStringLiteral(" Penyimpanan Gagal !"), QString(), ui::Icon::Critical);
    tx.commit();
}

void hapus_sandi(db::Connection& conn, const QString& kode) {
    // The row count is not looked at, so deleting a code that has no row passes silently, unlike
    // ubah_sandi.
    conn.execute(QStringLiteral("DELETE FROM jenistran WHERE kode = ?"), {kode.trimmed()});
}

}  // namespace core
