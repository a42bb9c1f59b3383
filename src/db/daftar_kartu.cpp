#include "db/daftar_kartu.h"

#include "db/connection.h"
#include "db/sql.h"

#include <limits>

namespace db {

namespace {

const QString kUrutan = QStringLiteral(" ORDER BY tanggal, nomor, id LIMIT ? OFFSET ?");

qint64 batas(int banyak) { return banyak < 0 ? std::numeric_limits<qint64>::max() : banyak; }

}  // namespace

Query kartu_per_tanggal(Connection& conn, const DaftarKartu& d, const QDate& dari, const QDate& sampai, int dari_baris,
                        int banyak) {
    return conn.query(d.pilih + QStringLiteral("tanggal BETWEEN ? AND ?") + kUrutan,
                      {dari.toString(Qt::ISODate), sampai.toString(Qt::ISODate), batas(banyak), dari_baris});
}

Query kartu_cari(Connection& conn, const DaftarKartu& d, const QString& teks, int dari_baris, int banyak) {
    const QString pola = pola_cari(teks.trimmed());
    QStringList syarat;
    QVariantList nilai;
    for (const QString& kolom : d.kolom_cari) {
        syarat << cocok(kolom);
        nilai << pola;
    }
    nilai << batas(banyak) << dari_baris;
    return conn.query(d.pilih + QLatin1Char('(') + syarat.join(QStringLiteral(" OR ")) + QLatin1Char(')') + kUrutan, nilai);
}

}  // namespace db
