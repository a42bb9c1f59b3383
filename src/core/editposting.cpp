/*
 * Keeps the last date of each batch kind in the `posting` table and carries it between form text
 * and ISO text. The table kField gives the form its labels, codes and groups. siapkan_posting
 * fills in missing rows; on saving, simpan_tanggal_posting passes the typed texts through
 * baca_tanggal_posting before it writes. A blank text travels as an empty date and is stored as
 * null.
 */
#include "core/editposting.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ui/tanggal.h"

#include <QRegularExpression>

namespace core {

namespace {

constexpr FieldPosting kField[] = {
    {4, "Bunga Pinjaman FLAT", "pf", true, false},
    {5, "Bunga Pinjaman RC", "pr", true, false},
    {6, "Bunga Pinjaman EFEKTIF", "pm", true, true},
    {8, "Bunga Pinjaman ANUITAS", "pan", true, true},
    {9, "Pembayaran Angsuran Bunga FLAT", "pa", true, true},
    {10, "Pembayaran Angsuran Bunga EFEKTIF", "pmn", true, true},
    {11, "Pembayaran Angsuran Bunga ANUITAS", "pba", true, true},
    {12, "Pembayaran Angsuran TANPA BUNGA", "ptb", true, true},
    {13, "Realisasi Kolektif", "real", true, true},
    {1, "Bunga Simpanan Sukarela", "pt", false, false},
    {2, "Bunga Simpanan Berjangka", "pd", false, false},
    {3, "Angsuran Simpanan Wajib", "pw", false, false},
    {7, "Potongan Simpanan Sukarela", "pp", false, true},
    {14, "Penentuan Saldo Minimum", "psm", false, true},
};

}  // namespace

std::span<const FieldPosting> field_posting() { return kField; }

QString teks_tanggal_posting(const std::optional<QDate>& d) { return d ? ui::tanggal_tampil(*d) : QString(); }

// The two optionals keep two cases apart: the outer one empty means the text is unreadable, the
// inner one empty means it is blank. Test the outer before looking inside.
std::optional<std::optional<QDate>> baca_tanggal_posting(const QString& teks) {
    const QString t = teks.trimmed();
    if (t.isEmpty()) return std::optional<QDate>{};
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[/-]")));
    if (parts.size() != 3) return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        // Day and month take at most two characters and the year four, so "5/3/24" passes and
        // becomes 5 March 2024, while "2024-03-05" fails on its first part.
        if (!ok || parts[i].size() > (i == 2 ? 4 : 2)) return std::nullopt;
    }
    if (parts[2].size() == 2) v[2] += 2000;  // two-digit years are of this century
    else if (parts[2].size() != 4) return std::nullopt;
    const QDate d(v[2], v[1], v[0]);
    if (!d.isValid()) return std::nullopt;
    return std::optional<QDate>{d};
}

void siapkan_posting(db::Connection& conn) {
    db::Transaction tx(conn);
    // These are the nine kinds whose `ketik` is true in kField. An existing row is left alone, so
    // its date survives.
    for (const char* k : {"pm", "pp", "pba", "pa", "pmn", "pan", "ptb", "real", "psm"})
        if (!conn.scalar(QStringLiteral("SELECT 1 FROM posting WHERE kode = ?"), {QLatin1String(k)}).isValid())
            conn.execute(QStringLiteral("INSERT INTO posting (kode, tanggal) VALUES (?, ?)"),
                         {QLatin1String(k), hari_ini().toString(Qt::ISODate)});
    tx.commit();
}

void simpan_tanggal_posting(db::Connection& conn, const std::vector<std::pair<QString, QString>>& kode_teks) {
    // Parsing finishes before the transaction opens, so one bad text throws while the table is
    // still untouched.
    std::vector<std::pair<QString, QVariant>> nilai;
    for (const auto& [kode, teks] : kode_teks) {
        const auto d = baca_tanggal_posting(teks);
        if (!d) throw UserError(QStringLiteral("Tanggal tidak valid !"), QStringLiteral("Pesan"), ui::Icon::Warning);
        nilai.emplace_back(kode, *d ? QVariant((*d)->toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>()));
    }
    db::Transaction tx(conn);
    for (const auto& [kode, v] : nilai)
        db::simpan_atau_tambah(conn, QStringLiteral("posting"), {{QStringLiteral("kode"), kode}},
                               {{QStringLiteral("tanggal"), v}});
    tx.commit();
}

}  // namespace core
