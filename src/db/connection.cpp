#include "db/connection.h"

namespace db {

namespace {

// A text is stored whole or refused, and the same on both engines: the
// server's text type cannot hold a NUL character at all (its client library
// would end the value there without a word), while the embedded file would
// keep it. What a user types or imports is refused before this with a
// message of its own; this is the last word for every other source, and
// the forms name it too.
void periksa_teks(const QVariant& v) {
    if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->contains(QChar(u'\0')))
        throw TeksNul();
}

}  // namespace

Query::Query(Connection* conn, StatementPool* pool, std::unique_ptr<StatementImpl> st)
    : conn_(conn), pool_(pool), st_(std::move(st)) {}

Query::Query(Query&& o) noexcept
    : conn_(o.conn_), pool_(o.pool_), st_(std::move(o.st_)), hint_(o.hint_), checked_(o.checked_), stepped_(o.stepped_) {
    o.conn_ = nullptr;
}

Query::~Query() {
    if (conn_ && st_) conn_->giveBack(*pool_, std::move(st_));
}

Query& Query::bind(int index, const QVariant& value) {
    periksa_teks(value);
    st_->bind(index, value);
    return *this;
}

Query& Query::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) bind(i, values[i]);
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
    // Once per run of the statement: a text like "SELECT *" changes its
    // columns when an upgrade adds one.
    if (!checked_ && (!pool_->columnsKnown || int(pool_->columns.size()) != st_->columnCount())) {
        const int n = st_->columnCount();
        pool_->columns.clear();
        for (int i = 0; i < n; ++i) pool_->columns.push_back(st_->columnName(i));
        pool_->columnsKnown = true;
    }
    checked_ = true;
    const auto& cols = pool_->columns;
    const int n = int(cols.size());
    if (n == 0) return -1;
    const QStringView wanted(name);
    if (hint_ >= n) hint_ = 0;
    // The expected column first, then the others; the same text in the same
    // case is the usual match and the cheapest comparison.
    for (int k = 0; k < n; ++k) {
        const int i = (hint_ + k) % n;
        if (wanted == cols[size_t(i)]) {
            hint_ = i + 1;
            return i;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (wanted.compare(cols[size_t(i)], Qt::CaseInsensitive) == 0) {
            hint_ = i + 1;
            return i;
        }
    }
    return -1;
}

int Query::column(const QString& name) const {
    const int c = columnIndex(name);
    if (c < 0) throw Error(QStringLiteral("no column ") + name + QStringLiteral(" in: ") + pool_->sql);
    return c;
}

std::optional<double> angka_sel(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return v.toDouble();
    default: break;
    }
    if (v.toString().trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

QVariant Query::value(int c) const { return st_->column(c); }

QVariant Query::value(const QString& name) const { return st_->column(column(name)); }

Connection::Connection(std::unique_ptr<Engine> engine, QString location)
    : engine_(std::move(engine)), location_(std::move(location)) {}

Connection::~Connection() {
    held_.clear();
    for (auto& r : recent_) r = {};
    cache_.clear();  // statements before the engine that owns them
}

StatementPool& Connection::pool(const QString& sql) {
    const auto at = reinterpret_cast<quintptr>(sql.constData());
    Recent& r = recent_[(at >> 4) % recent_.size()];
    if (r.pool && r.sql.constData() == sql.constData() && r.sql.size() == sql.size()) return *r.pool;
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        it = cache_.try_emplace(sql).first;
        it->second.sql = sql;
    }
    r.sql = sql;
    r.pool = &it->second;
    return it->second;
}

Query Connection::take(const QString& sql) {
    StatementPool& p = pool(sql);
    std::unique_ptr<StatementImpl> st;
    if (!p.free.empty()) {
        st = std::move(p.free.back());
        p.free.pop_back();
    } else {
        st = engine_->prepare(sql);
    }
    return Query(this, &p, std::move(st));
}

Query Connection::query(const QString& sql, const QVariantList& params) {
    Query q = take(sql);
    q.bindAll(params);
    return q;
}

Query Connection::query(const QString& sql, Params params) {
    Query q = take(sql);
    int i = 0;
    for (const QVariant& v : params) q.bind(i++, v);
    return q;
}

int Connection::execute(const QString& sql, const QVariantList& params) { return query(sql, params).exec(); }
int Connection::execute(const QString& sql, Params params) { return query(sql, params).exec(); }

void Connection::send(const QString& sql, Params params) { pipeline(query(sql, params)); }

void Connection::send(const QString& sql, const QVariantList& params) { pipeline(query(sql, params)); }

void Connection::pipeline(Query q) {
    if (depth_ == 0) {
        q.exec();
        return;
    }
    q.st_->send();
    q.stepped_ = true;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    auto q = query(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

QVariant Connection::scalar(const QString& sql, Params params) {
    auto q = query(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

void Connection::giveBack(StatementPool& pool, std::unique_ptr<StatementImpl> st) {
    st->reset();
    if (pool.free.size() < 4) pool.free.push_back(std::move(st));
}

Held* Connection::held(const void* key) const {
    for (const auto& [k, h] : held_)
        if (k == key) return h.get();
    return nullptr;
}

Held& Connection::hold(const void* key, std::unique_ptr<Held> state) {
    if (depth_ == 0) throw Error(QStringLiteral("state held outside a transaction"));
    if (held(key)) throw Error(QStringLiteral("state held twice under one key"));
    held_.emplace_back(key, std::move(state));
    return *held_.back().second;
}

void Connection::writeHeld() {
    for (auto& [k, h] : held_) h->write();
}

Transaction::Transaction(Connection& conn) : conn_(conn), level_(conn.depth_) {
    if (level_ == 0) {
        conn_.dropHeld();
        conn_.engine_->begin();
    } else {
        conn_.writeHeld();
        conn_.exec(QStringLiteral("SAVEPOINT ksp_%1").arg(level_));
    }
    ++conn_.depth_;
}

Transaction::~Transaction() {
    if (done_) return;
    --conn_.depth_;
    conn_.dropHeld();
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
    if (level_ == 0) {
        conn_.writeHeld();
        conn_.engine_->commit();
        conn_.dropHeld();
    } else {
        conn_.exec(QStringLiteral("RELEASE ksp_%1").arg(level_));
    }
    done_ = true;
    --conn_.depth_;
}

}  // namespace db
