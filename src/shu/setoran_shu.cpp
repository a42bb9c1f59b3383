/*
 * Keeps in `shusetor` what the SHU deposit paid each member, filed under the current division's
 * period, and answers from it. The deposit's steps write the rows and ask who was paid; the sums
 * also let "Update Data" leave out what was paid. The period is read from the settings at each
 * call, so storing another range changes whose payments count, and storing an earlier one finds
 * its rows again.
 */
#include "shu/setoran_shu.h"

#include "core/setelan.h"
#include "db/connection.h"
#include "savings/posting_kolektif.h"
#include "ui/tanggal.h"

namespace shu {

namespace {

const QString kKunciPeriodeShu = QStringLiteral("periode_shu");

}  // namespace

QString periode_shu(db::Connection& conn) { return core::nilai2(conn, kKunciPeriodeShu).trimmed(); }

// The name is compared as text, so the same two days must give the same string; ISO dates ensure
// that.
void simpan_periode_shu(db::Connection& conn, const QDate& awal, const QDate& akhir) {
    core::simpan_setelan(conn, kKunciPeriodeShu, 0,
                         awal.toString(Qt::ISODate) + QLatin1Char('/') + akhir.toString(Qt::ISODate));
}

QHash<QString, Dibayar> dibayar_periode(db::Connection& conn) {
    QHash<QString, Dibayar> out;
    db::Query q = conn.query(QStringLiteral("SELECT NoAng, SUM(shupin), SUM(shusim) FROM shusetor WHERE periode = ? "
                                            "GROUP BY NoAng"),
                             {periode_shu(conn)});
    while (q.next()) {
        // Adds instead of assigning: rows grouped apart as "a01" and "A01" fold into one key.
        // Look-ups must fold the case too.
        Dibayar& d = out[q.value(0).toString().toCaseFolded()];
        d.shupin += q.value(1).toDouble();
        d.shusim += q.value(2).toDouble();
    }
    return out;
}

QString pesan_sudah_disetor(db::Connection& conn) {
    const QString periode = periode_shu(conn);
    // ISO days sort as text in date order, so MAX finds the latest.
    const QDate tanggal = QDate::fromString(
        conn.scalar(QStringLiteral("SELECT MAX(tanggal) FROM shusetor WHERE periode = ?"), {periode}).toString().left(10),
        Qt::ISODate);
    QString nama = QStringLiteral("SHU");
    const QStringList ujung = periode.split(QLatin1Char('/'));
    // An empty name splits into one part, so the message then omits the period.
    if (ujung.size() == 2)
        nama += QStringLiteral(" periode %1 s/d %2")
                    .arg(ui::tanggal_tampil(QDate::fromString(ujung[0], Qt::ISODate)),
                         ui::tanggal_tampil(QDate::fromString(ujung[1], Qt::ISODate)));
    return nama + QStringLiteral(" sudah disetor tanggal %1, tidak bisa disetor lagi !").arg(ui::tanggal_tampil(tanggal));
}

void daftar_langkah_setoran_shu() {
    savings::LangkahSetoranShu l;
    l.sudah_dibayar = [](db::Connection& conn) {
        QSet<QString> out;
        const QHash<QString, Dibayar> d = dibayar_periode(conn);
        for (auto it = d.begin(); it != d.end(); ++it) out.insert(it.key());
        return out;
    };
    l.pesan = pesan_sudah_disetor;
    l.catat = [](db::Connection& conn, const std::vector<savings::ShuDisetor>& disetor, const QDate& tanggal,
                 const QString& nomor_jurnal) {
        // Read once, so all rows of one deposit share a period.
        const QString periode = periode_shu(conn);
        for (const savings::ShuDisetor& s : disetor)
            conn.send(QStringLiteral("INSERT INTO shusetor (periode, NoAng, shupin, shusim, tanggal, nomor_jurnal) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {periode, s.NoAng, s.shupin, s.shusim, tanggal.toString(Qt::ISODate), nomor_jurnal});
    };
    savings::set_langkah_setoran_shu(std::move(l));
}

}  // namespace shu
