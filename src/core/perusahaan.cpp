/*
 * Loads and saves the company's identity row. Reading takes the row with the lowest id, while
 * saving looks the row up by its code, and the code itself is never rewritten.
 */
#include "core/perusahaan.h"

#include "core/ceksetup.h"
#include "core/error.h"
#include "core/session.h"
#include "db/connection.h"

namespace core {

namespace {

const char* const kTidakLengkap = "Data harus dilengkapi !";

}  // namespace

std::optional<DataPerusahaan> baca_perusahaan(db::Connection& conn) {
    db::Query q = conn.query(
        QStringLiteral("SELECT kode, nama, alamat, telepon, fax, email FROM perusahaan ORDER BY id LIMIT 1"));
    if (!q.next()) return std::nullopt;
    return DataPerusahaan{q.text("kode"),    q.text("nama"), q.text("alamat"),
                          q.text("telepon"), q.text("fax"),  q.text("email")};
}

std::optional<QString> nama_perusahaan(db::Connection& conn) {
    const QVariant nama = conn.scalar(QStringLiteral("SELECT nama FROM perusahaan ORDER BY id LIMIT 1"));
    if (!nama.isValid()) return std::nullopt;
    return nama.toString();
}

void simpan_perusahaan(db::Connection& conn, const DataPerusahaan& d) {
    // email is left out of the check, so the "Badan Hukum" may stay empty.
    for (const QString* s : {&d.kode, &d.nama, &d.alamat, &d.telepon, &d.fax})
        if (s->isEmpty()) throw UserError(QString::fromLatin1(kTidakLengkap));
    db::Transaction tx(conn);
    // Fetching the id first keeps the update to one row even when a code occurs twice, and lets an
    // unknown code be refused before anything is written.
    const QVariant id =
        conn.scalar(QStringLiteral("SELECT id FROM perusahaan WHERE kode = ? ORDER BY id LIMIT 1"), {d.kode});
    if (!id.isValid()) throw UserError(QString::fromLatin1(kTidakLengkap));
    conn.execute(QStringLiteral("UPDATE perusahaan SET nama = ?, alamat = ?, telepon = ?, fax = ?, email = ? "
                                "WHERE id = ?"),
                 {d.nama, d.alamat, d.telepon, d.fax, d.email, id});
    // Marked inside the same transaction, so the step is not recorded as done when the update
    // fails.
    tandai_langkah_setup(conn, QStringLiteral("perusahaan"));
    tx.commit();
}

}  // namespace core
