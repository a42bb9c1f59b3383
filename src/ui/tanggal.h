// Dates as the user reads them (day/month/year) and as they are stored (ISO).
// No widget header here: logic that prepares a text for a form uses it too.
#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QLineEdit;

namespace ui {

// How every date field and list shows a date.
inline const QString kFormatTanggal = QStringLiteral("dd/MM/yyyy");

// A date as the user reads it; a stored ISO text that is no date comes back
// unchanged.
QString tanggal_tampil(const QDate& d);
QString tanggal_tampil(const QString& iso);
// A date as it is stored.
QString tanggal_iso(const QDate& d);

// A date written out with the month's short name in the program's locale:
// whole ("14-Mar-2024") on a print's heading and a run window's last run,
// short ("14-Mar-24") in the member lists' columns. An invalid date gives
// nothing; a stored text that is no date comes back unchanged.
inline const QString kFormatTanggalPanjang = QStringLiteral("dd-MMM-yyyy");
QString tanggal_panjang(const QDate& d);
QString tanggal_pendek(const QDate& d);
QString tanggal_pendek(const QString& iso);

// Offers only the dates from `awal` to `akhir` in a date box (the range of a
// transaction date, which the logic checks again).
void batasi_tanggal(QDateEdit* kotak, const QDate& awal, const QDate& akhir);

// `teks` shows the date of `kotak` as the user reads it whenever it changes
// (the read-only text beside a date picker).
void tampilkan_tanggal(QDateEdit* kotak, QLineEdit* teks);

}  // namespace ui
