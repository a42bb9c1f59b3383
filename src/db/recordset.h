// A record set over one table: loads the rows a query selects, lets a form find,
// add, change and delete rows, and writes each change back by the row's `id`.
// The shape of the original program's updatable record sets, on bound statements.
#pragma once

#include "db/connection.h"

#include <QVariantMap>
#include <functional>

namespace db {

class RecordSet {
public:
    using Row = QVariantMap;  // column name (lower case) -> value

    RecordSet(Connection& conn, QString table);

    // Loads the rows of "SELECT * FROM table [WHERE where] [ORDER BY orderBy]".
    void open(const QString& where = {}, const QVariantList& params = {}, const QString& orderBy = {});
    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    Row& at(int i) { return rows_[size_t(i)]; }
    const Row& at(int i) const { return rows_[size_t(i)]; }

    // Index of the first row, from `from` on, whose column equals value (text
    // compared without regard to case), or -1.
    int find(const QString& column, const QVariant& value, int from = 0) const;
    int find(const std::function<bool(const Row&)>& pred, int from = 0) const;

    // Writes a new row and returns its index; `values` by column name.
    int add(const QVariantMap& values);
    // Changes columns of row i and writes them back.
    void update(int i, const QVariantMap& values);
    void remove(int i);

private:
    Connection& conn_;
    QString table_;
    std::vector<Row> rows_;
};

}  // namespace db
