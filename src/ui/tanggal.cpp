#include "ui/tanggal.h"

#include <QDateEdit>
#include <QLineEdit>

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
    // A timestamp's date part reads as its date.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? tanggal_tampil(d) : iso;
}

QString tanggal_iso(const QDate& d) { return d.toString(Qt::ISODate); }

void batasi_tanggal(QDateEdit* kotak, const QDate& awal, const QDate& akhir) { kotak->setDateRange(awal, akhir); }

void tampilkan_tanggal(QDateEdit* kotak, QLineEdit* teks) {
    QObject::connect(kotak, &QDateEdit::dateChanged, teks, [teks](const QDate& d) { teks->setText(tanggal_tampil(d)); });
}

}  // namespace ui
