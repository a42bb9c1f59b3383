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

#include <QDate>
#include <array>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace db {

class Connection;
using Params = std::initializer_list<QVariant>;

// One cell into a field of its type, as QVariant converts it.
inline void ambil(const QVariant& v, QVariant& t) { t = v; }
inline void ambil(const QVariant& v, QString& t) { t = v.toString(); }
inline void ambil(const QVariant& v, qint64& t) { t = v.toLongLong(); }
inline void ambil(const QVariant& v, int& t) { t = v.toInt(); }
inline void ambil(const QVariant& v, double& t) { t = v.toDouble(); }
inline void ambil(const QVariant& v, QDate& t) { t = v.toDate(); }

// The prepared copies of one statement text and what every copy shares: the
// names of its columns, read once, so a read by name costs a comparison.
struct StatementPool {
    QString sql;
    std::vector<std::unique_ptr<StatementImpl>> free;
    std::vector<QString> columns;
    bool columnsKnown = false;  // columns read (a changing statement has none)
};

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
    // The column's position, or db::Error naming the column and the statement.
    int column(const QString& name) const;
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    // The conversions of value(), without a variant per cell: a NULL is a null
    // text and 0.
    bool isNull(int column) const { return st_->isNull(column); }
    QString text(int column) const { return st_->text(column); }
    double number(int column) const { return st_->number(column); }
    qint64 integer(int column) const { return st_->integer(column); }
    bool isNull(const QString& name) const { return st_->isNull(column(name)); }
    QString text(const QString& name) const { return st_->text(column(name)); }
    double number(const QString& name) const { return st_->number(column(name)); }
    qint64 integer(const QString& name) const { return st_->integer(column(name)); }
    // The row's columns from `dari` on, one into each of `tujuan` in turn, as
    // value() converts it for the target's type: a row read into a struct.
    //   q.baca(0, b.id, b.kode, b.nama, b.saldo);
    template <typename... T>
    void baca(int dari, T&... tujuan) const {
        (ambil(value(dari++), tujuan), ...);
    }

private:
    friend class Connection;
    Query(Connection* conn, StatementPool* pool, std::unique_ptr<StatementImpl> st);
    Connection* conn_;
    StatementPool* pool_;
    std::unique_ptr<StatementImpl> st_;
    // Where the next read by name is looked for first: a loop reads the
    // columns of every row in the same order.
    mutable int hint_ = 0;
    mutable bool checked_ = false;
    bool stepped_ = false;
};

// What a routine keeps in memory for the length of the outermost write
// transaction and writes just before the commit: the running totals that every
// journal of a run moves, written once instead of once per journal. Dropped
// unwritten when the transaction rolls back. Written when a savepoint begins
// and dropped when one rolls back, so what it holds never disagrees with the
// rows it would be read from again.
class Held {
public:
    virtual ~Held() = default;
    virtual void write() = 0;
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
    Query query(const QString& sql, Params params);
    // Runs a changing statement; the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    int execute(const QString& sql, Params params);
    // Runs a changing statement whose count is not needed. Inside a transaction
    // a server may take it on with the statements that follow, without a round
    // trip each; a failure then fails a later statement or the commit, and with
    // it the transaction. Outside one it is execute().
    void send(const QString& sql, Params params);
    void send(const QString& sql, const QVariantList& params);
    // The first column of the first row, or an invalid QVariant with no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, Params params);
    // Schema statements and other texts without parameters.
    void exec(const QString& sql) { engine_->exec(sql); }
    qint64 lastInsertId() { return engine_->lastInsertId(); }

    int transactionDepth() const { return depth_; }

    // The state kept under `key` in the current transaction, or null.
    Held* held(const void* key) const;
    // Keeps `state` under `key` until the transaction ends; only inside one.
    Held& hold(const void* key, std::unique_ptr<Held> state);
    // Writes every state kept so far; they stay, now in step with the rows.
    void writeHeld();

private:
    friend class Query;
    friend class Transaction;
    Query take(const QString& sql);
    void pipeline(Query q);
    StatementPool& pool(const QString& sql);
    void giveBack(StatementPool& pool, std::unique_ptr<StatementImpl> st);
    void dropHeld() { held_.clear(); }

    std::unique_ptr<Engine> engine_;
    QString location_;
    std::unordered_map<QString, StatementPool> cache_;
    // The pools of texts seen lately, by where their characters live: a text
    // written in the code is the same characters on every call, so finding
    // its pool neither hashes nor compares the text. Each slot keeps its text,
    // so the characters cannot be freed and reused for another text.
    struct Recent {
        QString sql;
        StatementPool* pool = nullptr;
    };
    std::array<Recent, 64> recent_;
    std::vector<std::pair<const void*, std::unique_ptr<Held>>> held_;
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

// A number cell that may hold nothing: none when NULL, blank or other text
// that is no number (old data keeps blanks in number columns). A stored
// number is taken as it is, never written out as text first to see whether
// it is blank.
std::optional<double> angka_sel(const QVariant& v);

}  // namespace db
