#include "loans/kategori.h"

#include <QStringList>

namespace loans {

QString kode_periode(const QString& entri) {
    return entri == QLatin1String("BULANAN") ? QStringLiteral("b") : QStringLiteral("m");
}

QString SaringanPinjaman::sql(const QString& kolom) const {
    QString s = QStringLiteral("SELECT %1 FROM pelanggan ").arg(kolom);
    if (!where.isEmpty()) s += QStringLiteral("WHERE ") + where + QLatin1Char(' ');
    return s + QStringLiteral("ORDER BY kode");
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

}  // namespace loans
