/*
 * Reads and writes three small key tables through the given connection and declares them, with
 * their upgrade steps, for the schema. A read takes the row with the lowest id for its key and
 * reports a missing row as an empty optional; saklar, nilai and nilai2 then put a default in its
 * place. The two passwords are kept as hashes in the nilai2 column of the value table, so their
 * functions build on setelan and the same save helper.
 */
#include "core/setelan.h"

#include "core/sama_kode.h"
#include "core/users.h"
#include "db/connection.h"
#include "db/schema.h"
#include "db/sql.h"

namespace core {

namespace {
const QString kPasswordManager = QStringLiteral("Password");
const QString kPasswordHapus = QStringLiteral("hapusjurnal");
}

void daftar_tabel_setelan(db::Schema& s) {
    using db::Type;
    s.add({QStringLiteral("tambahan"),
           {{"aplikasi", Type::Key}, {"Status", Type::Key, "'n'"}},
           {{"tambahan_aplikasi", {"aplikasi"}, true}}});
    s.add({QStringLiteral("tambahan2"),
           {{"kode", Type::Key}, {"Nilai", Type::Real, "0"}, {"nilai2", Type::Text}},
           {{"tambahan2_kode", {"kode"}, true}}});
    // Databases built before the mandatory-savings amount came with every
    // database lack its row, and the linking form only updates it.
    s.upgrade(2, [](db::Connection& c) {
        if (!c.scalar(QStringLiteral("SELECT 1 FROM tambahan2 WHERE kode = 'sw'")).isValid())
            c.execute(QStringLiteral("INSERT INTO tambahan2 (kode, Nilai, nilai2) VALUES ('sw', 0, ' ')"));
    });
    // The top margin of the validation strips: a database that never saved it
    // gets what the cash desk's strip falls back to, so that the savings strip,
    // which will not guess, prints too.
    s.upgrade(11, [](db::Connection& c) {
        if (!c.scalar(QStringLiteral("SELECT 1 FROM tambahan2 WHERE kode = 'valid'")).isValid())
            c.execute(QStringLiteral("INSERT INTO tambahan2 (kode, Nilai, nilai2) VALUES ('valid', 1440, ' ')"));
    });
    s.add({QStringLiteral("posting"), {{"kode", Type::Key}, {"tanggal", Type::Text}}, {{"posting_kode", {"kode"}, true}}});
}

// Keeps apart a switch that was never saved (no value) and one saved as off (false). Blanks and
// letter case do not count, so ' Y ' is on, while another text such as 'ya' is off.
std::optional<bool> saklar_ada(db::Connection& conn, const QString& aplikasi) {
    const QVariant v = conn.scalar(QStringLiteral("SELECT Status FROM tambahan WHERE aplikasi = ? ORDER BY id LIMIT 1"),
                                   {aplikasi});
    if (!v.isValid()) return std::nullopt;
    return core::sama_kode(v.toString(), "y");
}

bool saklar(db::Connection& conn, const QString& aplikasi) { return saklar_ada(conn, aplikasi).value_or(false); }

// Off is written as a row with 'n', not by deleting the row, so saklar_ada gives false afterwards
// rather than no value.
void simpan_saklar(db::Connection& conn, const QString& aplikasi, bool on) {
    const QString status = on ? QStringLiteral("y") : QStringLiteral("n");
    db::simpan_atau_tambah(conn, QStringLiteral("tambahan"), {{QStringLiteral("aplikasi"), aplikasi}},
                           {{QStringLiteral("Status"), status}});
}

std::optional<Setelan> setelan(db::Connection& conn, const QString& kode) {
    auto q = conn.query(QStringLiteral("SELECT Nilai, nilai2 FROM tambahan2 WHERE kode = ? ORDER BY id LIMIT 1"), {kode});
    if (!q.next()) return std::nullopt;
    return Setelan{q.number(QStringLiteral("Nilai")), q.text(QStringLiteral("nilai2"))};
}

// The default stands in only for a missing row; a stored 0 comes back as 0 even when `bawaan` is
// 1440.
double nilai(db::Connection& conn, const QString& kode, double bawaan) {
    const auto s = setelan(conn, kode);
    return s ? s->Nilai : bawaan;
}

QString nilai2(db::Connection& conn, const QString& kode, const QString& bawaan) {
    const auto s = setelan(conn, kode);
    return s ? s->nilai2 : bawaan;
}

// Sets both columns at once: a caller changing one has to pass the other's present value, or it is
// overwritten.
void simpan_setelan(db::Connection& conn, const QString& kode, double Nilai, const QString& teks) {
    db::simpan_atau_tambah(conn, QStringLiteral("tambahan2"), {{QStringLiteral("kode"), kode}},
                           {{QStringLiteral("Nilai"), Nilai}, {QStringLiteral("nilai2"), teks}});
}

// simpan_atau_tambah answers true when it had to add the row, the only case in which Nilai is
// written here.
void simpan_password_manager(db::Connection& conn, const QString& plain) {
    const QString hash = hash_password(plain);
    // A changed password keeps the row's amount; a new row starts at the set-up's limit.
    if (db::simpan_atau_tambah(conn, QStringLiteral("tambahan2"), {{QStringLiteral("kode"), kPasswordManager}},
                               {{QStringLiteral("nilai2"), hash}}))
        conn.execute(QStringLiteral("UPDATE tambahan2 SET Nilai = ? WHERE kode = ?"), {kBatasPasswordSetup, kPasswordManager});
}

// A missing row refuses every password and is not created, unlike in cek_password_hapus.
bool cek_password_manager(db::Connection& conn, const QString& typed) {
    const auto s = setelan(conn, kPasswordManager);
    if (!s) return false;
    return cek_password(s->nilai2, typed);
}

void simpan_password_hapus(db::Connection& conn, const QString& plain) {
    db::simpan_atau_tambah(conn, QStringLiteral("tambahan2"), {{QStringLiteral("kode"), kPasswordHapus}},
                           {{QStringLiteral("nilai2"), hash_password(plain)}});
}

bool cek_password_hapus(db::Connection& conn, const QString& typed) {
    // Runs before the typed text is looked at, so even a check with an empty text stores the
    // missing row.
    if (!setelan(conn, kPasswordHapus)) simpan_password_hapus(conn, QString::fromLatin1(kPasswordHapusBawaan));
    return !typed.isEmpty() && cek_password(nilai2(conn, kPasswordHapus), typed);
}

std::optional<QDate> tanggal_posting(db::Connection& conn, const QString& kode) {
    const QVariant v = conn.scalar(QStringLiteral("SELECT tanggal FROM posting WHERE kode = ? ORDER BY id LIMIT 1"), {kode});
    // A missing row gives an invalid value, then an empty text and an invalid date, so it ends
    // like an unreadable date: no value.
    const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace core
