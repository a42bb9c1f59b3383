/*
 * Builds the payroll-date condition and its bound value, and holds the one reader table the
 * subsystems fill.
 */
#include "members/rekening_anggota.h"

namespace members {

QString syarat_payroll(const QString& kolom) { return QStringLiteral(" AND %1 >= '0' AND %1 < ?").arg(kolom); }

QVariant payroll_batas(const QDate& hari) { return hari.addDays(1).toString(Qt::ISODate); }

BacaanRekening& bacaan_rekening() {
    static BacaanRekening b;
    return b;
}

}  // namespace members
