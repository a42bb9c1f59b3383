/*
 * Collects conditions and their bound values side by side and turns them into SELECT text over one
 * table. A condition enters through dan(), also when cari() builds it, so the values keep the
 * order of their placeholders in the joined text. The count and the row reads then use the same
 * clause and the same values, and the count merely leaves out the order.
 */
#include "db/seleksi.h"

#include "db/connection.h"
#include "db/sql.h"

#include <limits>
#include <stdexcept>

namespace db {

namespace {

// The `?` placeholders of a condition; a `?` inside a quoted literal is text.
int tanda_tanya(const QString& syarat) {
    int n = 0;
    // A doubled quote inside a literal flips this twice, so `'it''s ?'` counts no placeholder.
    bool kutip = false;
    for (const QChar c : syarat) {
        if (c == QLatin1Char('\''))
            kutip = !kutip;
        else if (c == QLatin1Char('?') && !kutip)
            ++n;
    }
    return n;
}

}  // namespace

Seleksi::Seleksi(QString tabel, QString urut) : tabel_(std::move(tabel)), urut_(std::move(urut)) {}

Seleksi& Seleksi::dan(const QString& syarat, const QVariantList& nilai) {
    // Checked before either list grows, so a refused condition leaves the selection unchanged.
    if (tanda_tanya(syarat) != nilai.size())
        throw std::logic_error("condition and values do not match: " + syarat.toStdString());
    syarat_ << syarat;
    nilai_ += nilai;
    return *this;
}

Seleksi& Seleksi::cari(const QStringList& kolom, const QString& teks) {
    if (kolom.isEmpty()) throw std::logic_error("a search in no column");
    QStringList atau;
    for (const QString& k : kolom) atau << cocok(k);
    QString syarat = atau.front();
    // AND binds tighter than OR, so without the parentheses an earlier condition would apply to
    // the first column alone.
    if (atau.size() > 1) syarat = QLatin1Char('(') + atau.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return dan(syarat, QVariantList(atau.size(), QVariant(pola_cari(teks.trimmed()))));
}

Seleksi& Seleksi::tambah_judul(const QString& bagian) {
    judul_ << bagian;
    return *this;
}

QString Seleksi::where() const { return syarat_.join(QStringLiteral(" AND ")); }

QString Seleksi::klausa() const { return syarat_.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where(); }

std::optional<QString> Seleksi::judul(const QString& pemisah) const {
    if (judul_.isEmpty()) return std::nullopt;
    return judul_.join(pemisah);
}

QString Seleksi::sql_tanpa_urut(const QString& kolom) const {
    // The clause is appended after arg(), so a `%1` inside a condition stays as written.
    return QStringLiteral("SELECT %1 FROM %2").arg(kolom, tabel_) + klausa();
}

QString Seleksi::sql(const QString& kolom) const {
    return sql_tanpa_urut(kolom) + QStringLiteral(" ORDER BY ") + urut_;
}

int Seleksi::hitung(Connection& conn) const {
    return conn.scalar(sql_tanpa_urut(QStringLiteral("COUNT(*)")), nilai_).toInt();
}

Query Seleksi::baca(Connection& conn, const QString& kolom, int dari, int banyak) const {
    if (dari <= 0 && banyak < 0) return conn.query(sql(kolom), nilai_);
    // Rows beyond the end of the table: the engines know no "LIMIT all" alike.
    QVariantList nilai = nilai_;
    // Bound last, as LIMIT and OFFSET close the statement: dari 20 with banyak -1 binds the
    // largest qint64, then 20.
    nilai << (banyak < 0 ? std::numeric_limits<qint64>::max() : qint64(banyak)) << qMax(dari, 0);
    return conn.query(sql(kolom) + QStringLiteral(" LIMIT ? OFFSET ?"), nilai);
}

std::vector<QVariantList> Seleksi::blok(Connection& conn, const QString& kolom, int dari, int banyak) const {
    Query q = baca(conn, kolom, dari, banyak);
    const int n = q.columnCount();
    std::vector<QVariantList> out;
    while (q.next()) {
        QVariantList b;
        b.reserve(n);
        for (int i = 0; i < n; ++i) b << q.value(i);
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace db
