#include "db/connection.h"

namespace db {

Query::Query(Connection* conn, QString sql, std::unique_ptr<StatementImpl> st)
    : conn_(conn), sql_(std::move(sql)), st_(std::move(st)) {}

Query::Query(Query&& o) noexcept
    : conn_(o.conn_), sql_(std::move(o.sql_)), st_(std::move(o.st_)), names_(std::move(o.names_)),
      stepped_(o.stepped_) {
    o.conn_ = nullptr;
}

Query::~Query() {
    if (conn_ && st_) conn_->giveBack(sql_, std::move(st_));
}

Query& Query::bind(int index, const QVariant& value) {
    st_->bind(index, value);
    return *this;
}

Query& Query::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) st_->bind(i, values[i]);
    return *this;
}

bool Query::next() {
    stepped_ = true;
    return st_->step();
}

int Query::exec() {
    while (st_->step()) {
    }
    stepped_ = true;
    return conn_->engine().changes();
}

int Query::columnCount() const { return st_->columnCount(); }
QString Query::columnName(int c) const { return st_->columnName(c); }

int Query::columnIndex(const QString& name) const {
    if (names_.isEmpty()) {
        for (int i = 0; i < st_->columnCount(); ++i) names_.insert(st_->columnName(i).toLower(), i);
    }
    return names_.value(name.toLower(), -1);
}

QVariant Query::value(int c) const { return st_->column(c); }

QVariant Query::value(const QString& name) const {
    const int c = columnIndex(name);
    if (c < 0) throw Error(QStringLiteral("no column ") + name + QStringLiteral(" in: ") + sql_);
    return st_->column(c);
}

Connection::Connection(std::unique_ptr<Engine> engine, QString location)
    : engine_(std::move(engine)), location_(std::move(location)) {}

Connection::~Connection() {
    cache_.clear();  // statements before the engine that owns them
}

Query Connection::query(const QString& sql, const QVariantList& params) {
    std::unique_ptr<StatementImpl> st;
    auto it = cache_.find(sql);
    if (it != cache_.end() && !it->second.empty()) {
        st = std::move(it->second.back());
        it->second.pop_back();
    } else {
        st = engine_->prepare(sql);
    }
    Query q(this, sql, std::move(st));
    q.bindAll(params);
    return q;
}

int Connection::execute(const QString& sql, const QVariantList& params) {
    return query(sql, params).exec();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    auto q = query(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

void Connection::giveBack(const QString& sql, std::unique_ptr<StatementImpl> st) {
    st->reset();
    auto& pool = cache_[sql];
    if (pool.size() < 4) pool.push_back(std::move(st));
}

Transaction::Transaction(Connection& conn) : conn_(conn), level_(conn.depth_) {
    if (level_ == 0)
        conn_.engine_->begin();
    else
        conn_.exec(QStringLiteral("SAVEPOINT ksp_%1").arg(level_));
    ++conn_.depth_;
}

Transaction::~Transaction() {
    if (done_) return;
    --conn_.depth_;
    try {
        if (level_ == 0) {
            conn_.engine_->rollback();
        } else {
            conn_.exec(QStringLiteral("ROLLBACK TO ksp_%1").arg(level_));
            conn_.exec(QStringLiteral("RELEASE ksp_%1").arg(level_));
        }
    } catch (const Error&) {
        // A lost database cannot be rolled back further; the caller already failed.
    }
}

void Transaction::commit() {
    if (done_) return;
    if (level_ == 0)
        conn_.engine_->commit();
    else
        conn_.exec(QStringLiteral("RELEASE ksp_%1").arg(level_));
    done_ = true;
    --conn_.depth_;
}

}  // namespace db
