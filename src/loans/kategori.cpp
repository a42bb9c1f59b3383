#include "loans/kategori.h"

#include "core/uang.h"
#include "db/connection.h"

#include <QStringList>

namespace loans {

QString kode_periode(const QString& entri) {
    return entri == QLatin1String("BULANAN") ? QStringLiteral("b") : QStringLiteral("m");
}

QString SaringanPinjaman::klausa() const { return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where; }

QString SaringanPinjaman::sql(const QString& kolom) const {
    return QStringLiteral("SELECT %1 FROM pelanggan").arg(kolom) + klausa() + QStringLiteral(" ORDER BY kode");
}

std::optional<SaringanPinjaman> saring_kategori(const KategoriPinjaman& k) {
    SaringanPinjaman s;
    QStringList syarat;
    if (k.per_periode != 'Y') {
        syarat << QStringLiteral("status2 = ?");
        s.nilai << QStringLiteral("a");
    }
    if (k.semua) {
        s.where = syarat.join(QStringLiteral(" AND "));
        return s;
    }

    QStringList judul;
    const auto sama = [&](const char* kolom, const std::optional<QString>& v, const QString& nilai) {
        if (!v) return;
        syarat << QStringLiteral("%1 = ?").arg(QLatin1String(kolom));
        s.nilai << nilai;
        judul << *v;
    };
    sama("perkiraan", k.produk, k.produk.value_or(QString()));
    sama("kontak", k.sektor, k.sektor.value_or(QString()));
    sama("deskripsi", k.sub_sektor, k.sub_sektor.value_or(QString()));
    sama("nama_sales", k.avalis, k.avalis.value_or(QString()));
    sama("periode", k.periode, kode_periode(k.periode.value_or(QString())));

    QString teks = judul.join(QStringLiteral(" / "));
    if (k.tagihan) {
        if (*k.tagihan == QLatin1String("YA")) {
            syarat << QStringLiteral("status6 = ?");
            s.nilai << QStringLiteral("y");
        } else if (*k.tagihan == QLatin1String("TIDAK")) {
            syarat << QStringLiteral("status6 = ?");
            s.nilai << QStringLiteral("n");
        } else {
            syarat << QStringLiteral("(status6 = ? OR status6 = ?)");
            s.nilai << QStringLiteral("y") << QStringLiteral("n");
        }
        teks += (judul.isEmpty() ? QStringLiteral("Tagihan ") : QStringLiteral(" / Tagihan ")) + *k.tagihan;
    } else if (judul.isEmpty()) {
        return std::nullopt;
    }
    s.where = syarat.join(QStringLiteral(" AND "));
    s.judul = teks;
    return s;
}

int saldo_per_tanggal(db::Connection& conn, const SaringanPinjaman& s, const QDate& tanggal, const QString& kolom,
                      const std::function<void(const db::Query&, const SaldoPerTanggal&)>& fn) {
    // A line may carry both a debit and a credit: each side counts in its own sum.
    const QString sql = QStringLiteral(
                            "SELECT %1, g.pokok_debet, g.pokok_kredit, g.bunga_debet, g.bunga_kredit "
                            "FROM pelanggan p LEFT JOIN ("
                            "SELECT kode_pelanggan, "
                            "SUM(CASE WHEN debet <> 0 THEN pokok ELSE 0 END) AS pokok_debet, "
                            "SUM(CASE WHEN kredit <> 0 THEN pokok ELSE 0 END) AS pokok_kredit, "
                            "SUM(CASE WHEN debet <> 0 THEN bunga ELSE 0 END) AS bunga_debet, "
                            "SUM(CASE WHEN kredit <> 0 THEN bunga ELSE 0 END) AS bunga_kredit "
                            "FROM piutang WHERE tanggal <= ? GROUP BY kode_pelanggan"
                            ") g ON g.kode_pelanggan = p.kode %2ORDER BY p.kode")
                            .arg(kolom, s.where.isEmpty() ? QString() : QStringLiteral("WHERE %1 ").arg(s.where));
    QVariantList nilai{tanggal.toString(Qt::ISODate)};
    nilai += s.nilai;
    auto q = conn.query(sql, nilai);
    int posisi = 0;
    while (q.next()) {
        ++posisi;
        const qint64 pokok = core::sen(q.number("pokok_debet")) - core::sen(q.number("pokok_kredit"));
        const qint64 bunga = core::sen(q.number("bunga_debet")) - core::sen(q.number("bunga_kredit"));
        if (pokok == 0 && bunga == 0) continue;
        fn(q, {posisi, core::dari_sen(pokok), core::dari_sen(bunga)});
    }
    return posisi;
}

}  // namespace loans
