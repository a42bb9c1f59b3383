#include "ui/tanggal.h"

#include <QDateEdit>

namespace ui {

QString tanggal_tampil(const QDate& d) { return d.toString(kFormatTanggal); }

QString tanggal_tampil(const QString& iso) {
    // A timestamp's date part reads as its date.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? tanggal_tampil(d) : iso;
}

QString tanggal_iso(const QDate& d) { return d.toString(Qt::ISODate); }

void batasi_tanggal(QDateEdit* kotak, const QDate& awal, const QDate& akhir) { kotak->setDateRange(awal, akhir); }

}  // namespace ui
