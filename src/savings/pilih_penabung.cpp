#include "savings/pilih_penabung.h"

#include "db/connection.h"
#include "db/sql.h"

#include <limits>

namespace savings {

namespace {

QString syarat(const std::optional<QString>& cari) {
    const QString dasar = QStringLiteral("status2 IN ('a', 'pa')");
    if (!cari) return dasar;
    return dasar + QStringLiteral(" AND (") + db::cocok(QStringLiteral("kode")) + QStringLiteral(" OR ") +
           db::cocok(QStringLiteral("nama")) + QStringLiteral(")");
}

QVariantList pola(const std::optional<QString>& cari) {
    if (!cari) return {};
    const QString p = db::pola_cari(cari->trimmed());
    return {p, p};
}

}  // namespace

int hitung_penabung(db::Connection& conn, const std::optional<QString>& cari) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE ") + syarat(cari), pola(cari)).toInt();
}

std::vector<QVariantList> daftar_penabung(db::Connection& conn, const std::optional<QString>& cari, int dari, int banyak) {
    const bool penuh = !cari;
    QVariantList p = pola(cari);
    p << (banyak < 0 ? std::numeric_limits<qint64>::max() : qint64(banyak)) << dari;
    auto q = conn.query(QStringLiteral("SELECT jenis, kode, nama%1 FROM pemasok WHERE %2 ORDER BY kode LIMIT ? OFFSET ?")
                            .arg(penuh ? QStringLiteral(", tabungan") : QString(), syarat(cari)),
                        p);
    std::vector<QVariantList> out;
    while (q.next()) {
        QVariantList b{q.value(0), q.value(1), q.value(2)};
        if (penuh) b << q.value(3);
        out.push_back(std::move(b));
    }
    return out;
}

QStringList judul_penabung(bool cari) {
    QStringList j{QStringLiteral("jenis"), QStringLiteral("Kode"), QStringLiteral("Nama Penabung")};
    if (!cari) j << QStringLiteral("tabungan");
    return j;
}

std::vector<int> lebar_penabung(bool cari) {
    // The balance keeps the grid's default width.
    if (cari) return {0, 1800, 3180};
    return {0, 1800, 3180, 1500};
}

}  // namespace savings
