// The year's month of a number drawn twice: the cash counter, run round past
// 99999, gives a voucher the number an earlier voucher of the month carries,
// and the voucher is reversed at the voucher list; and the check that each
// voucher's amount is that of its own lines and of its journal's cash or
// bank line.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "cashbank/daftar_voucher.h"
#include "cashbank/voucher.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/session.h"
#include "db/connection.h"

namespace test {

void Tahun::nomor_ulang(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    MejaBulan& m = d_->tutup;
    core::set_jam(QDateTime(akhir, QTime(15, 15)));
    const QString bulan = akhir.toString(Qt::ISODate);
    const QString user = core::sesi().user_id;
    // The month's first cash-in voucher of this user: its number's count.
    const QString awalan = QStringLiteral("KM") + akhir.toString(QStringLiteral("MMyy")) + user;
    QString lama;
    {
        db::Query q = conn.query(QStringLiteral("SELECT nomor FROM hkasbank WHERE nomor LIKE ? AND tanggal < ? ORDER BY id LIMIT 1"),
                                 {awalan + QLatin1Char('%'), bulan});
        if (!q.next()) {
            m.salah << QStringLiteral("%1: no cash-in voucher of the month to draw its number again").arg(bulan);
            return;
        }
        lama = q.text(0);
    }
    // The counter run round after 99999 to just before that count, as a
    // cooperative's month of runs takes it; put back after the save.
    const QVariant hitung = conn.scalar(QStringLiteral("SELECT KM FROM hitung WHERE user_id = ?"), {user});
    conn.execute(QStringLiteral("UPDATE hitung SET KM = ? WHERE user_id = ?"), {lama.right(5).toInt() - 1, user});
    try {
        cashbank::Voucher v;
        v.jenis = cashbank::JenisVoucher::KasMasuk;
        v.tanggal = akhir;
        v.no_ref = QStringLiteral("-");
        v.keterangan = QStringLiteral("Biaya administrasi");
        v.baris = {{QStringLiteral("04.200"), {}, 123000}};
        const cashbank::HasilSimpan baru = cashbank::simpan_voucher(conn, v);
        conn.execute(QStringLiteral("UPDATE hitung SET KM = ? WHERE user_id = ?"), {hitung, user});
        ++m.kas;
        if (baru.nomor != lama)
            m.salah << QStringLiteral("%1: the counter run round drew %2, not the earlier %3").arg(bulan, baru.nomor, lama);
        // Entered by mistake: reversed at the voucher list, which must take
        // this voucher, not the earlier one of its number.
        cashbank::jurnal_balik(conn, cashbank::Buku::Kas, baru.nomor, baru.tanggal, akhir);
        ++m.kas;
    } catch (const core::UserError& e) {
        conn.execute(QStringLiteral("UPDATE hitung SET KM = ? WHERE user_id = ?"), {hitung, user});
        m.salah << QStringLiteral("%1: a voucher whose number an earlier one carries: %2").arg(bulan, e.text());
    }
}

QStringList periksa_voucher(db::Connection& conn) {
    QStringList salah;
    // A voucher is its number on its day. Each side of a header and of a
    // line carries the amount or 0; a reversal carries them below zero.
    for (const char* tabel : {"hkasbank", "hbank"})
        daftar_salah(conn, salah,
                     QStringLiteral("%1 voucher beside its lines or its journal's line on its account (number, day, amount, "
                                    "lines, journal)")
                         .arg(QLatin1String(tabel)),
                     QStringLiteral("SELECT nomor, tanggal, jumlah / 100.0, baris / 100.0, jurnal / 100.0 FROM (SELECT "
                                    "h.nomor, h.tanggal, %2 + %3 AS jumlah, %2 - %3 AS arah, (SELECT COALESCE(SUM(%4 + %5), 0) "
                                    "FROM dkasbank d WHERE d.nomor = h.nomor AND d.tanggal = h.tanggal) AS baris, (SELECT "
                                    "COALESCE(SUM(%6 - %7), 0) FROM djurnal j WHERE j.nomor = h.nomor_jurnal AND j.tanggal = "
                                    "h.tanggal AND j.perkiraan = h.perkiraan) AS jurnal FROM %1 h) x WHERE baris <> jumlah OR "
                                    "jurnal <> arah")
                         .arg(QLatin1String(tabel), sen_sql(QStringLiteral("h.debet")), sen_sql(QStringLiteral("h.kredit")),
                              sen_sql(QStringLiteral("d.debet")), sen_sql(QStringLiteral("d.kredit")),
                              sen_sql(QStringLiteral("j.debet")), sen_sql(QStringLiteral("j.kredit"))));
    return salah;
}

}  // namespace test
