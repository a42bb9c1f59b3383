/*
 * Reads and writes rows of the `bank` table as DataBank values. One column list serves the SELECTs
 * and the INSERT, and both the row reader and the parameter builder follow its order, so they must
 * change together. Adding looks the code up before it inserts; changing and deleting go straight
 * to the row by its code. A failed insert or update is logged and becomes a UserError, except
 * TeksNul, which passes through as it is.
 */
#include "cashbank/bank.h"

#include "core/error.h"
#include "db/connection.h"
#include "db/sql.h"

namespace cashbank {

namespace {

const QString kKolom = QStringLiteral("kode, nama, no_rek, penabung, perkiraan, deskripsi, alamat, telepon, fax");

// Column i goes to the i-th pointer, so the array must keep the order of kKolom: column 2 is
// no_rek and lands in b.no_rek.
std::vector<DataBank> baca(db::Query q) {
    std::vector<DataBank> out;
    while (q.next()) {
        DataBank b;
        QString* kolom[] = {&b.kode,      &b.nama,   &b.no_rek,  &b.penabung, &b.perkiraan,
                            &b.deskripsi, &b.alamat, &b.telepon, &b.fax};
        for (int i = 0; i < 9; ++i) *kolom[i] = q.value(i).toString();
        out.push_back(std::move(b));
    }
    return out;
}

QVariantList nilai(const DataBank& b) {
    return {b.kode, b.nama, b.no_rek, b.penabung, b.perkiraan, b.deskripsi, b.alamat, b.telepon, b.fax};
}

}  // namespace

std::vector<DataBank> daftar_bank(db::Connection& conn) {
    return baca(conn.query(QStringLiteral("SELECT %1 FROM bank ORDER BY id").arg(kKolom)));
}

std::vector<DataBank> cari_bank(db::Connection& conn, const QString& teks, bool berdasarkan_nama) {
    const QString kolom = berdasarkan_nama ? QStringLiteral("nama") : QStringLiteral("kode");
    return baca(conn.query(QStringLiteral("SELECT %1 FROM bank WHERE %2 ORDER BY id").arg(kKolom, db::cocok(kolom)),
                           {db::pola_cari(teks)}));
}

std::optional<DataBank> baca_bank(db::Connection& conn, const QString& kode) {
    auto rows = baca(conn.query(QStringLiteral("SELECT %1 FROM bank WHERE kode = ? ORDER BY id LIMIT 1").arg(kKolom), {kode}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

QString pesan_kode_terpakai() { return QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "); }

void tambah_bank(db::Connection& conn, const DataBank& b) {
    if (baca_bank(conn, b.kode))
        throw core::UserError(pesan_kode_terpakai(), QStringLiteral("PESAN")).di(QStringLiteral("kode"));
    try {
        conn.execute(QStringLiteral("INSERT INTO bank (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kKolom), nilai(b));
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const std::exception& e) {
        qWarning("bank not saved: %s", e.what());
        throw core::UserError(QStringLiteral("Proses penyimpanan gagal!"));
    }
}

void ubah_bank(db::Connection& conn, const DataBank& b) {
    int n = 0;
    try {
        QVariantList p = nilai(b);
        // Both the new code and the appended tenth value, which the WHERE clause takes, are the
        // same trimmed code.
        p[0] = b.kode.trimmed();
        p << b.kode.trimmed();
        n = conn.execute(QStringLiteral("UPDATE bank SET kode = ?, nama = ?, no_rek = ?, penabung = ?, perkiraan = ?, "
                                        "deskripsi = ?, alamat = ?, telepon = ?, fax = ? WHERE kode = ?"),
                         p);
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const std::exception& e) {
        qWarning("bank not updated: %s", e.what());
    }
    // n is still 0 when the statement threw as well as when no row matched, so both cases end in
    // this message.
    if (n == 0) throw core::UserError(QStringLiteral("Proses update data tidak berhasil!"));
}

void hapus_bank(db::Connection& conn, const QString& kode) {
    conn.execute(QStringLiteral("DELETE FROM bank WHERE kode = ?"), {kode});
}

}  // namespace cashbank
