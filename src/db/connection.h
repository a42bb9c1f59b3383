// The one connection of the program, its prepared statements and transactions.
//
//   auto q = conn.query("SELECT nama FROM perusahaan WHERE kode = ?", {kode});
//   while (q.next()) use(q.text("nama"));
//
//   db::Transaction tx(conn);      // BEGIN IMMEDIATE (or a savepoint when nested)
//   conn.execute("UPDATE ...", {a, b});
//   tx.commit();                   // otherwise the destructor rolls back
//
// Every value reaches SQL as a bound parameter; statements are prepared once per
// text and reused from a cache.
#pragma once

#include "db/engine.h"

#include <QHash>
#include <unordered_map>
#include <initializer_list>
#include <vector>

namespace db {

class Connection;
using Params = std::initializer_list<QVariant>;

class Query {
public:
    Query(Query&& other) noexcept;
    Query& operator=(Query&&) = delete;
    ~Query();

    Query& bind(int index, const QVariant& value);
    Query& bindAll(const QVariantList& values);

    // Steps to the next row; false when there is none.
    bool next();
    // Runs a statement that returns no rows; the number of rows it changed.
    int exec();

    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;  // -1 when absent; case-insensitive
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toString(); }
    double number(const QString& name) const { return value(name).toDouble(); }
    qint64 integer(const QString& name) const { return value(name).toLongLong(); }

private:
    friend class Connection;
    Query(Connection* conn, QString sql, std::unique_ptr<StatementImpl> st);
    Connection* conn_;
    QString sql_;
    std::unique_ptr<StatementImpl> st_;
    mutable QHash<QString, int> names_;
    bool stepped_ = false;
};

class Connection {
public:
    explicit Connection(std::unique_ptr<Engine> engine, QString location = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& location() const { return location_; }
    Engine& engine() { return *engine_; }

    // A prepared statement from the cache, with the parameters bound.
    Query query(const QString& sql, const QVariantList& params = {});
    Query query(const QString& sql, Params params) { return query(sql, QVariantList(params)); }
    // Runs a changing statement; the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    int execute(const QString& sql, Params params) { return execute(sql, QVariantList(params)); }
    // The first column of the first row, or an invalid QVariant with no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, Params params) { return scalar(sql, QVariantList(params)); }
    // Schema statements and other texts without parameters.
    void exec(const QString& sql) { engine_->exec(sql); }
    qint64 lastInsertId() { return engine_->lastInsertId(); }

    int transactionDepth() const { return depth_; }

private:
    friend class Query;
    friend class Transaction;
    void giveBack(const QString& sql, std::unique_ptr<StatementImpl> st);

    std::unique_ptr<Engine> engine_;
    QString location_;
    std::unordered_map<QString, std::vector<std::unique_ptr<StatementImpl>>> cache_;
    int depth_ = 0;
};

// A write transaction. The outermost one is BEGIN IMMEDIATE ... COMMIT; a nested
// one is a savepoint, so a routine that needs a transaction (catat_jurnal) can
// run inside a caller's save. Leaving the scope without commit() rolls back.
class Transaction {
public:
    explicit Transaction(Connection& conn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& conn_;
    int level_;
    bool done_ = false;
};

}  // namespace db
