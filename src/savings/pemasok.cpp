#include "savings/pemasok.h"

#include "db/connection.h"

namespace savings {

QStringList hari_jatuh_deposito(const QDate& hari) {
    QStringList days{QStringLiteral("%1").arg(hari.day(), 2, 10, QLatin1Char('0'))};
    if (hari.day() == 1) {
        switch (hari.month()) {
        case 5:
        case 7:
        case 10:
        case 12: days << QStringLiteral("31"); break;
        case 3: days << QStringLiteral("29") << QStringLiteral("30") << QStringLiteral("31"); break;
        default: break;
        }
    }
    return days;
}

QDate hitung_jatuh_tempo(const QDate& registrasi, int waktu) {
    // Qt's month arithmetic keeps the day where the target month has it and
    // takes the month's last day otherwise: exactly the maturity rule.
    return registrasi.addMonths(waktu);
}

int hitung_deposito_jatuh(db::Connection& conn, const QDate& hari) {
    const QString today = hari.toString(Qt::ISODate);
    QStringList days = hari_jatuh_deposito(hari);
    // One statement for every date: the list is padded with its own first day.
    while (days.size() < 4) days << days.front();
    const QVariant n = conn.scalar(
        QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE jenis = 'd' AND status2 = 'a' AND batas_kredit >= ? "
                       "AND jatuh_tempo >= ? AND tgl_registrasi <> ? AND SUBSTR(tgl_registrasi, 9, 2) IN (?, ?, ?, ?)"),
        {kPokokMinimum, today, today, days[0], days[1], days[2], days[3]});
    return n.toInt();
}

}  // namespace savings
