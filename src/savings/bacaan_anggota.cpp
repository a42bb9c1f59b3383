#include "savings/bacaan_anggota.h"

#include "members/rekening_anggota.h"

namespace savings {

void daftar_bacaan_anggota() {
    members::BacaanRekening& b = members::bacaan_rekening();
    b.ada_simpanan = [](db::Connection& conn, const QString& NoAng) {
        return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE fax = ?"), {NoAng}).toInt() > 0;
    };
    b.simpanan_anggota = [](db::Connection& conn, const QString& NoAng) {
        return conn.query(QStringLiteral("SELECT kode, nama, jenis, tabungan, fax FROM pemasok "
                                         "WHERE fax = ? AND (jenis = 't' OR jenis = 'd') ORDER BY kode"),
                          {NoAng});
    };
    b.ringkasan_simpanan = [](db::Connection& conn, const members::PilihanRingkasan& p) {
        // The routine deposit of an active or passive account on the routine
        // list, and the product amount of a mandatory account; in the register
        // run only those billed through payroll, up to the payroll day. A
        // routine deposit stored below zero, before the account form refused
        // it, is no deposit: it bills nothing and takes nothing off the rest.
        QString rutin = QStringLiteral("(s.status2 = 'a' OR s.status2 = 'pa') AND s.status3 = 'y'");
        QString wajib = QStringLiteral("s.jenis = 'w'");
        QVariantList params;
        if (p.daftar_payroll) {
            rutin += QStringLiteral(" AND s.status6 = 'y'");
            wajib += QStringLiteral(" AND s.status6 = 'y'");
        }
        if (p.payroll_sebelum) {
            rutin += members::syarat_payroll(QStringLiteral("s.payroll"));
            wajib += members::syarat_payroll(QStringLiteral("s.payroll"));
            params << members::payroll_batas(*p.payroll_sebelum) << members::payroll_batas(*p.payroll_sebelum);
        }
        QString sql =
            QStringLiteral("SELECT a.id, CASE WHEN s.jenis = 't' OR s.jenis = 'd' THEN 1 WHEN s.jenis = 'w' THEN 2 ELSE 0 END, "
                           "s.tabungan, s.batas_kredit, CASE WHEN %1 THEN (CASE WHEN s.nilaiproduk > 0 THEN s.nilaiproduk ELSE 0 END) END, CASE WHEN %2 THEN r.bunga END "
                           "FROM pemasok s JOIN anggota a ON a.NoAng = s.fax LEFT JOIN produk r ON r.nama = s.produk")
                .arg(rutin, wajib);
        if (p.satu) {
            sql += QStringLiteral(" WHERE a.id = ?");
            params << *p.satu;
        }
        return conn.query(sql, params);
    };
}

}  // namespace savings
