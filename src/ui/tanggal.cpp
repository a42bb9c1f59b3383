#include "ui/tanggal.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>

namespace ui {

QString tanggal_tampil(const QDate& d) {
    // A list shows thousands of dates: written out directly, the same text as
    // the format gives, without reading the format again for each one.
    if (!d.isValid()) return {};
    int y, m, h;
    d.getDate(&y, &m, &h);
    if (y < 1 || y > 9999 || kFormatTanggal != QLatin1String("dd/MM/yyyy")) return d.toString(kFormatTanggal);
    const char16_t teks[10] = {char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u'/',
                               char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'/',
                               char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                               char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(teks), 10);
}

QString tanggal_tampil(const QString& iso) {
    // A timestamp's date part reads as its date. The usual yyyy-MM-dd is read
    // by its digits: a card or list shows one per line.
    const auto angka = [&iso](int dari, int n) {
        int v = 0;
        for (int i = dari; i < dari + n; ++i) {
            const char16_t c = iso.at(i).unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    if (iso.size() >= 10 && iso.at(4) == u'-' && iso.at(7) == u'-') {
        const int y = angka(0, 4), m = angka(5, 2), h = angka(8, 2);
        if (y >= 0 && m >= 0 && h >= 0) {
            const QDate d(y, m, h);
            return d.isValid() ? tanggal_tampil(d) : iso;
        }
    }
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? tanggal_tampil(d) : iso;
}

QString tanggal_iso(const QDate& d) { return d.toString(Qt::ISODate); }

QString tanggal_panjang(const QDate& d) { return QLocale().toString(d, kFormatTanggalPanjang); }

QString tanggal_pendek(const QDate& d) { return d.isValid() ? QLocale().toString(d, QStringLiteral("dd-MMM-yy")) : QString(); }

QString tanggal_pendek(const QString& iso) {
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? tanggal_pendek(d) : iso;
}

void batasi_tanggal(QDateEdit* kotak, const QDate& awal, const QDate& akhir) { kotak->setDateRange(awal, akhir); }

void tampilkan_tanggal(QDateEdit* kotak, QLineEdit* teks) {
    QObject::connect(kotak, &QDateEdit::dateChanged, teks, [teks](const QDate& d) { teks->setText(tanggal_tampil(d)); });
}

}  // namespace ui
