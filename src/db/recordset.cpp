/*
 * Holds rows of one table in memory and sends each change to the database in a bound statement,
 * changing the held row as well. open fills the list, find gives a position in it, and update and
 * remove take the row's id from that position for their WHERE clause. A position is good only
 * until the next open or remove, as both can move rows.
 */
#include "db/recordset.h"

#include "db/sql.h"

namespace db {

namespace {

// Text on either side makes it a text comparison, so the number 5 equals "5" and a null equals an
// empty string.
bool same(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}
}  // namespace

RecordSet::RecordSet(Connection& conn, QString table) : conn_(conn), table_(std::move(table)) {}

void RecordSet::open(const QString& where, const QVariantList& params, const QString& orderBy) {
    QString sql = QStringLiteral("SELECT * FROM ") + quoted(table_);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QStringLiteral("id") : orderBy);
    // Cleared before the query runs, so a query that throws leaves the set empty rather than
    // holding the previous rows.
    rows_.clear();
    auto q = conn_.query(sql, params);
    while (q.next()) {
        Row r;
        for (int c = 0; c < q.columnCount(); ++c) r.insert(q.columnName(c).toLower(), q.value(c));
        rows_.push_back(std::move(r));
    }
}

int RecordSet::find(const QString& column, const QVariant& value, int from) const {
    // Rows are keyed by lower-case column names, so the name asked for must be lowered too.
    const QString key = column.toLower();
    return find([&](const Row& r) { return same(r.value(key), value); }, from);
}

int RecordSet::find(const std::function<bool(const Row&)>& pred, int from) const {
    for (int i = std::max(0, from); i < size(); ++i)
        if (pred(rows_[size_t(i)])) return i;
    return -1;
}

int RecordSet::add(const QVariantMap& values) {
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        cols << quoted(it.key());
        marks << QStringLiteral("?");
        params << it.value();
    }
    conn_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(table_), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                  params);
    const qint64 id = conn_.lastInsertId();
    Row r;
    // Reading the row back brings in its id and the defaults of columns not given. It goes at the
    // end, whatever order open used.
    auto q = conn_.query(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(quoted(table_)), {id});
    if (q.next())
        for (int c = 0; c < q.columnCount(); ++c) r.insert(q.columnName(c).toLower(), q.value(c));
    rows_.push_back(std::move(r));
    return size() - 1;
}

void RecordSet::update(int i, const QVariantMap& values) {
    // The checked access throws for a position out of range, such as the -1 of a failed find,
    // before any SQL runs.
    Row& r = rows_.at(size_t(i));
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << quoted(it.key()) + QStringLiteral(" = ?");
        params << it.value();
        r.insert(it.key().toLower(), it.value());
    }
    // The id goes last because its mark is the last one in the statement.
    params << r.value(QStringLiteral("id"));
    conn_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(quoted(table_), sets.join(QStringLiteral(", "))),
                  params);
}

void RecordSet::remove(int i) {
    // The row leaves memory only after the delete has succeeded; the rows behind it then move down
    // by one.
    conn_.execute(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quoted(table_)),
                  {rows_.at(size_t(i)).value(QStringLiteral("id"))});
    rows_.erase(rows_.begin() + i);
}

}  // namespace db
