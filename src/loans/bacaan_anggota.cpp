/*
 * Plugs the loan queries into the function slots of the member and savings libraries. The members'
 * slots are fields of one shared object, filled in place through a reference; the savings take
 * theirs through setters. Registration runs no query: each lambda captures nothing and works on
 * the connection its caller hands in, so a slot answers for loans only after this call.
 */
#include "loans/bacaan_anggota.h"

#include "members/keuangan.h"
#include "members/rekening_anggota.h"
#include "savings/daftar_penabung.h"
#include "savings/produk.h"

namespace loans {

void daftar_bacaan_anggota() {
    members::BacaanRekening& b = members::bacaan_rekening();
    // `kota` holds the member number. The id orders loans registered on the same day, so the limit
    // cuts at a definite row.
    b.riwayat_pinjaman = [](db::Connection& conn, const QString& NoAng, int banyak) {
        return conn.query(QStringLiteral("SELECT tgl_registrasi, batas_kredit, status3 FROM pelanggan WHERE kota = ? "
                                         "ORDER BY tgl_registrasi DESC, id DESC LIMIT ?"),
                          {NoAng, banyak});
    };
    // No status is tested: a member whose loans are all closed still answers true, unlike
    // `daftar_pinjaman`, which keeps status 'a' alone.
    b.ada_pinjaman = [](db::Connection& conn, const QString& NoAng) {
        return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE kota = ?"), {NoAng}).toInt() > 0;
    };
    b.daftar_pinjaman = [](db::Connection& conn, members::PilihPinAnggota pilih, const QString& nilai) {
        // The enumerator's number picks the text, so this order must match `PilihPinAnggota`; the
        // middle one has no placeholder and serves `Semua`, which binds nothing.
        static const char* const kSyarat[] = {"kota = ? AND status2 = 'a'", "status2 = 'a'",
                                              "kontak = ? AND status2 = 'a'"};
        const QString sql = QStringLiteral("SELECT kode, nama, tgl_registrasi, kode_sales, ke, waktu, batas_kredit, "
                                           "pinjaman - totalbunga AS pokok, kota FROM pelanggan WHERE %1 ORDER BY kode")
                                .arg(QLatin1String(kSyarat[int(pilih)]));
        return conn.query(sql, pilih == members::PilihPinAnggota::Semua ? QVariantList{} : QVariantList{nilai});
    };
    b.ringkasan_pinjaman = [](db::Connection& conn, const members::PilihanRingkasan& p) {
        QString sql = QStringLiteral(
                          "SELECT a.id, CASE WHEN l.kode_sales = 'TOKO' THEN 1 ELSE 0 END, %1, l.shu, l.totalangsur "
                          "FROM pelanggan l JOIN anggota a ON a.NoAng = l.kota WHERE l.pinjaman > 0")
                          .arg(QLatin1String(members::kKolomPinjamanHitung));
        QVariantList params;
        // A single member is read whatever the status; the 'a' and 'y' tests apply only when
        // everyone is summarised.
        if (p.satu) {
            sql += QStringLiteral(" AND a.id = ?");
            params << *p.satu;
        } else {
            sql += QStringLiteral(" AND a.status2 = 'a' AND l.status6 = 'y'");
        }
        // Text and value are appended together to keep positional order: with both choices set,
        // the list is id, then payroll limit.
        if (p.payroll_sebelum) {
            sql += members::syarat_payroll(QStringLiteral("l.payroll"));
            params << members::payroll_batas(*p.payroll_sebelum);
        }
        return conn.query(sql, params);
    };
    b.sisa_kartu_pinjaman = [](db::Connection& sumber) {
        // A loan without card lines gets no row here, not a zero.
        return sumber.query(QStringLiteral("SELECT kode_pelanggan, SUM(sisa) AS sisa FROM piutang GROUP BY kode_pelanggan"));
    };
    // A loan not closed pays its interest share into the account it names:
    // the savings' closes leave that account open. The code is read as the
    // runs that pay the share read it, blanks around it aside.
    savings::set_sql_pinjaman_tujuan(
        QStringLiteral("SELECT pelanggan.kode, CAST(TRIM(pelanggan.kodes) AS citext) AS tujuan FROM pelanggan WHERE "
                       "pelanggan.status2 <> 'ta' AND pelanggan.kodes IS NOT NULL AND TRIM(pelanggan.kodes) <> ''"));
    // A product's deletion in the savings' product form asks whether a loan names it.
    savings::set_produk_dipakai_pinjaman([](db::Connection& conn, const QString& nama) {
        return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE perkiraan = ?"), {nama}).toInt() > 0;
    });
}

}  // namespace loans
