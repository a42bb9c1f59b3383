/*
 * Reads and writes the twelve monthly budgets in an account's chart row, keeping a NULL month
 * apart from 0 in both directions, and turns a month text into its number.
 */
#include "reports/anggaran.h"

#include "core/error.h"
#include "db/connection.h"

namespace reports {

namespace {

const QString kGagalSimpan = QStringLiteral("Proses penyimpanan gagal!");

// Gives "b1, b2, ..., b12". The order matters because baca_anggaran() takes result column m,
// counted from 0, as month m + 1.
QString kolom_bulan() {
    QString s;
    for (int m = 1; m <= 12; ++m) s += QStringLiteral("%1b%2").arg(m > 1 ? QStringLiteral(", ") : QString()).arg(m);
    return s;
}

}  // namespace

std::optional<BulanAnggaran> baca_anggaran(db::Connection& conn, const QString& perkiraan, const QString& tahun) {
    db::Query q = conn.query(QStringLiteral("SELECT %1 FROM coa WHERE perkiraan = ? AND tahun = ?").arg(kolom_bulan()),
                             {perkiraan, tahun});
    if (!q.next()) return std::nullopt;
    BulanAnggaran out;
    for (int m = 0; m < 12; ++m) {
        const QVariant v = q.value(m);
        if (!v.isNull()) out[size_t(m)] = v.toDouble();
    }
    return out;
}

void simpan_anggaran(db::Connection& conn, const QString& perkiraan, const QString& tahun, const BulanAnggaran& bulan) {
    if (perkiraan.trimmed().isEmpty()) throw core::UserError(kGagalSimpan);
    QString set;
    QVariantList nilai;
    for (int m = 1; m <= 12; ++m) {
        set += QStringLiteral("b%1 = ?, ").arg(m);
        const auto& v = bulan[size_t(m - 1)];
        nilai << (v ? QVariant(*v) : QVariant());
    }
    // The values bind by position: twelve months first, then the year for SET and the account for
    // WHERE.
    nilai << tahun << perkiraan;
    // An UPDATE that touches no row is how a missing chart row is noticed; none is inserted.
    if (conn.execute(QStringLiteral("UPDATE coa SET %1tahun = ? WHERE perkiraan = ?").arg(set), nilai) == 0)
        throw core::UserError(kGagalSimpan);
}

int bulan_anggaran(const QString& bulan_teks) {
    for (int m = 1; m <= 12; ++m)
        if (bulan_teks == QLatin1Char(' ') + QString::number(m)) return m;
    return 0;
}

}  // namespace reports
