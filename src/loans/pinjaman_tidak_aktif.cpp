/*
 * Reads the loans marked 'ta' in status2 and switches one of them back to 'a'. Both reads select
 * amount, code and name in that order and pass through one row reader, so callers can rely on the
 * positions. The switch is the one write here and runs in its own transaction.
 */
#include "loans/pinjaman_tidak_aktif.h"

#include "core/error.h"
#include "db/connection.h"
#include "db/sql.h"

namespace loans {

namespace {

BarisTidakAktif baca_tidak_aktif(db::Query q) {
    BarisTidakAktif out;
    while (q.next()) out.push_back({q.value(0), q.value(1), q.value(2)});
    return out;
}

}  // namespace

BarisTidakAktif daftar_pinjaman_ta(db::Connection& conn) {
    return baca_tidak_aktif(conn.query(
        QStringLiteral("SELECT batas_kredit, kode, nama FROM pelanggan WHERE status2 = 'ta' ORDER BY kode")));
}

BarisTidakAktif cari_pinjaman_ta(db::Connection& conn, const QString& teks, bool berdasar_nama) {
    return baca_tidak_aktif(
        conn.query(QStringLiteral("SELECT batas_kredit, kode, nama FROM pelanggan WHERE status2 = 'ta' AND %1 "
                                  "ORDER BY kode")
                       .arg(db::cocok(berdasar_nama ? QStringLiteral("nama") : QStringLiteral("kode"))),
                   {db::pola_cari(teks.trimmed())}));
}

void aktifkan_pinjaman(db::Connection& conn, const QString& kode) {
    db::Transaction tx(conn);
    // An empty code is refused before any statement runs, and an update that reports zero rows is
    // refused alike; either throw leaves before the commit.
    if (kode.isEmpty() ||
        conn.execute(QStringLiteral("UPDATE pelanggan SET status2 = 'a' WHERE kode = ?"), {kode}) == 0)
        throw core::UserError(QStringLiteral("Tidak ada data !"), {});
    tx.commit();
}

}  // namespace loans
