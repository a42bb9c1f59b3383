// PostgreSQL engine on libpq. Statements are prepared on the server once per
// text (the Connection's cache keeps them) and run with their values sent as
// text of unknown type, so the server types each value from its place in the
// statement, as it does a quoted literal. Case-insensitive keys are `citext`.
//
// A write transaction takes one transaction-scoped advisory lock right after
// BEGIN: like the embedded engine's BEGIN IMMEDIATE it makes writers queue, so
// a read-then-write inside a save (counters, the save lock row) never loses an
// update to another workstation's.
#include "db/postgres_engine.h"

#include "db/postgres_sql.h"
#include "db/sisipan.h"
#include "db/teks_kolom.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace db {

bool is_server_location(const QString& location) {
    const QString l = location.trimmed();
    return l.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           l.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

namespace {

// The one key of the write lock; advisory locks are per database, so other
// databases on the same server do not wait for it.
constexpr const char* kBeginWriting = "BEGIN; SELECT pg_advisory_xact_lock(7534201)";
constexpr const char* kVersionTable = "ksp_schema_version";

// A value as the text the server reads for a literal of the column's type.
QByteArray text_of(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QByteArray("1") : QByteArray("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QByteArray::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // A whole amount also fits a whole-number column, as it does in the
        // embedded engine.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return QByteArray::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest).toUtf8();
    }
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate).toUtf8();
    default: return v.toString().toUtf8();
    }
}

QVariant value_of(const PGresult* r, int row, int col) {
    if (PQgetisnull(r, row, col)) return QVariant();
    const char* p = PQgetvalue(r, row, col);
    const int n = PQgetlength(r, row, col);
    switch (PQftype(r, col)) {
    case 16: return QVariant(p[0] == 't');                                         // bool
    case 20: case 21: case 23: case 26: return QVariant(QByteArray(p, n).toLongLong());  // int8, int2, int4, oid
    case 700: case 701: case 1700: return QVariant(QByteArray(p, n).toDouble());   // float4, float8, numeric
    default: return QVariant(QString::fromUtf8(p, n));
    }
}

QString trimmed_message(const char* m) { return QString::fromUtf8(m ? m : "").trimmed(); }

struct Result {
    PGresult* r;
    explicit Result(PGresult* res) : r(res) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

class PgEngine;

class PgStatement final : public StatementImpl {
public:
    PgStatement(PgEngine& e, QByteArray name, QString sql, int params)
        : e_(e), name_(std::move(name)), sql_(std::move(sql)), values_(size_t(params)), sisipan_(bentuk_sisipan(sql_)) {}
    ~PgStatement() override;

    void bind(int index, const QVariant& v) override {
        if (index < 0 || index >= int(values_.size()))
            throw Error(QStringLiteral("no parameter %1 in the statement").arg(index + 1));
        values_[size_t(index)] = (v.isNull() || !v.isValid()) ? std::nullopt : std::optional(text_of(v));
    }

    bool step() override;
    void send() override;

    int columnCount() const override { return described() ? PQnfields(described()) : 0; }
    QString columnName(int c) const override {
        return described() ? QString::fromUtf8(PQfname(described(), c)) : QString();
    }
    QVariant column(int c) const override {
        if (!res_ || row_ < 0 || row_ >= PQntuples(res_) || c < 0 || c >= PQnfields(res_)) return QVariant();
        return value_of(res_, row_, c);
    }

    bool isNull(int c) const override { return !ada(c) || PQgetisnull(res_, row_, c); }

    QString text(int c) const override {
        if (!ada(c) || PQgetisnull(res_, row_, c)) return QString();
        // Numbers and truth values are written as the variant writes them.
        if (!teks(PQftype(res_, c))) return value_of(res_, row_, c).toString();
        return teks_.teks(c, PQgetvalue(res_, row_, c), PQgetlength(res_, row_, c));
    }

    double number(int c) const override {
        if (!ada(c) || PQgetisnull(res_, row_, c)) return 0;
        const Oid t = PQftype(res_, c);
        const QByteArray v = QByteArray::fromRawData(PQgetvalue(res_, row_, c), PQgetlength(res_, row_, c));
        if (t == 700 || t == 701 || t == 1700) return v.toDouble();
        if (t == 20 || t == 21 || t == 23 || t == 26) return double(v.toLongLong());
        return value_of(res_, row_, c).toDouble();
    }

    qint64 integer(int c) const override {
        if (!ada(c) || PQgetisnull(res_, row_, c)) return 0;
        const Oid t = PQftype(res_, c);
        if (t == 20 || t == 21 || t == 23 || t == 26)
            return QByteArray::fromRawData(PQgetvalue(res_, row_, c), PQgetlength(res_, row_, c)).toLongLong();
        return value_of(res_, row_, c).toLongLong();
    }

    void reset() override {
        PQclear(res_);
        res_ = nullptr;
        row_ = -1;
        for (auto& v : values_) v.reset();
        teks_.lupakan();
    }

private:
    const PGresult* described() const;
    bool ada(int c) const { return res_ && row_ >= 0 && row_ < PQntuples(res_) && c >= 0 && c < PQnfields(res_); }
    // Types value_of() hands over as text.
    static bool teks(Oid t) {
        return !(t == 16 || t == 20 || t == 21 || t == 23 || t == 26 || t == 700 || t == 701 || t == 1700);
    }
    mutable TeksKolom teks_;

    PgEngine& e_;
    QByteArray name_;
    QString sql_;
    std::vector<std::optional<QByteArray>> values_;
    std::optional<BentukSisipan> sisipan_;  // a one-row INSERT whose sent rows travel together
    PGresult* res_ = nullptr;
    mutable PGresult* description_ = nullptr;
    int row_ = -1;
};

class PgEngine final : public Engine {
public:
    explicit PgEngine(PGconn* c) : c_(c) {
        PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    }
    ~PgEngine() override { PQfinish(c_); }

    QString name() const override { return QStringLiteral("postgresql"); }
    bool nullsFirst() const override { return false; }
    bool datesWithTime() const override { return false; }
    std::optional<qint64> serverMsecs() override {
        // clock_timestamp(), not now(): inside a transaction now() stays at
        // its start.
        auto st = prepare(QStringLiteral("SELECT CAST(floor(EXTRACT(EPOCH FROM clock_timestamp()) * 1000) AS BIGINT)"));
        if (!st->step()) throw Error(QStringLiteral("no server time"));
        return st->integer(0);
    }
    PGconn* handle() { return c_; }

    std::unique_ptr<StatementImpl> prepare(const QString& sql) override {
        drain();
        dropStale();
        int params = 0;
        const QByteArray text = pg_sql(sql, true, &params).toUtf8();
        const QByteArray name = "ksp_" + QByteArray::number(++counter_);
        Result r(PQprepare(c_, name.constData(), text.constData(), 0, nullptr));
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK)
            throw Error(trimmed_message(PQresultErrorMessage(r.r)) + QStringLiteral(" in: ") + sql);
        return std::make_unique<PgStatement>(*this, name, sql, params);
    }

    void exec(const QString& sql) override {
        drain();
        Result r(run(PQexec(c_, pg_sql(sql, false, nullptr).toUtf8().constData()), sql));
    }

    // Keeps the figures of a finished command and throws on its failure.
    PGresult* run(PGresult* r, const QString& sql) {
        const auto status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            QString msg = trimmed_message(r ? PQresultErrorMessage(r) : PQerrorMessage(c_));
            if (msg.isEmpty()) msg = trimmed_message(PQerrorMessage(c_));
            PQclear(r);
            throw Error(msg + QStringLiteral(" in: ") + sql);
        }
        const QByteArray tag = PQcmdStatus(r);
        if (tag.startsWith("INSERT") || tag.startsWith("UPDATE") || tag.startsWith("DELETE")) {
            changes_ = QByteArray(PQcmdTuples(r)).toInt();
            if (tag.startsWith("INSERT") && changes_ > 0) inserted_ = true;
        }
        return r;
    }

    qint64 lastInsertId() override {
        // lastval() fails (and would spoil the transaction) before the first
        // insert of the session.
        drain();
        if (!inserted_) return 0;
        Result r(run(PQexec(c_, "SELECT lastval()"), QStringLiteral("lastval")));
        return PQntuples(r.r) ? value_of(r.r, 0, 0).toLongLong() : 0;
    }
    int changes() override { return changes_; }

    void begin() override {
        buang_tertahan();
        drain();
        try {
            // One round trip for both.
            Result r(run(PQexec(c_, kBeginWriting), QStringLiteral("BEGIN")));
        } catch (const Error&) {
            try {
                rollback();
            } catch (const Error&) {
            }
            throw;
        }
    }
    QString changeStamp() override {
        // The running transactions and the next id one would take: a commit
        // takes one out of the list, a new writer moves the id.
        drain();
        Result r(run(PQexec(c_, "SELECT pg_current_snapshot()::text"), QStringLiteral("snapshot")));
        return PQntuples(r.r) ? value_of(r.r, 0, 0).toString() : QString();
    }
    void commit() override {
        drain();
        Result r(run(PQexec(c_, "COMMIT"), QStringLiteral("COMMIT")));
        // After a failed statement the server ends the transaction with a
        // rollback and says so only in the command's tag.
        if (QByteArray(PQcmdStatus(r.r)) != "COMMIT")
            throw Error(QStringLiteral("the transaction failed and was rolled back"));
        dropStale();
    }
    void rollback() override {
        // Rows still held go nowhere: the transaction they belong to ends.
        buang_tertahan();
        try {
            drain();
        } catch (const Error&) {
            // The transaction is being given up anyway.
        }
        const auto s = PQtransactionStatus(c_);
        if (s == PQTRANS_INTRANS || s == PQTRANS_INERROR) exec(QStringLiteral("ROLLBACK"));
        dropStale();
    }

    QString columnDdl(Type t) const override {
        switch (t) {
        case Type::Text: return QStringLiteral("text");
        case Type::Key: return QStringLiteral("citext");
        case Type::Real: return QStringLiteral("double precision");
        case Type::Integer: return QStringLiteral("bigint");
        }
        return QStringLiteral("text");
    }
    QString primaryKeyDdl() const override {
        return QStringLiteral("bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    }
    void prepareSchema() override {
        if (!rows("SELECT 1 FROM pg_catalog.pg_type WHERE typname = 'citext'", {}).isEmpty()) return;
        exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    }

    bool tableExists(const QString& table) override {
        return !rows("SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() "
                     "AND tablename = lower($1)",
                     {table})
                    .isEmpty();
    }
    QStringList columns(const QString& table) override {
        return rows("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
                    "AND table_name = lower($1) ORDER BY ordinal_position",
                    {table});
    }
    void setFillFactor(const QString& table, int percent) override {
        const QString option = QStringLiteral("fillfactor=%1").arg(percent);
        // Only the table's owner may change it: a workstation logged in as
        // another user opens the database as it is.
        const QStringList have = rows("SELECT COALESCE(array_to_string(reloptions, ','), '') FROM pg_catalog.pg_class "
                                      "WHERE relname = $1 AND relnamespace = current_schema()::regnamespace "
                                      "AND pg_catalog.pg_has_role(relowner, 'USAGE')",
                                      {table});
        if (have.isEmpty() || have.first().split(QLatin1Char(',')).contains(option)) return;
        exec(QStringLiteral("ALTER TABLE \"%1\" SET (%2)").arg(table, option));
    }
    int userVersion() override {
        if (!tableExists(QString::fromLatin1(kVersionTable))) return 0;
        const QStringList v = rows("SELECT max(version) FROM ksp_schema_version", {});
        return v.isEmpty() ? 0 : v.first().toInt();
    }
    void setUserVersion(int v) override {
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (version integer NOT NULL)").arg(QLatin1String(kVersionTable)));
        exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kVersionTable)));
        exec(QStringLiteral("INSERT INTO %1 (version) VALUES (%2)").arg(QLatin1String(kVersionTable)).arg(v));
    }

    // A prepared statement is dropped on the server only outside a transaction
    // (a failed transaction refuses every command); until then its name waits.
    void forget(const QByteArray& name) {
        stale_.push_back(name);
        dropStale();
    }

    // Sends a prepared statement without waiting for its result, in the
    // client library's pipeline mode: a run's rows travel together instead of
    // one round trip each. Every kKumpulan statements what is queued goes out
    // and the results already back are taken in without waiting, so the
    // server works through the rows while the program makes the next ones and
    // neither side's buffers fill. drain() reads the rest, before anything
    // else is asked of the server, and at the latest every kBatas statements,
    // so a failure is not reported long after its statement.
    void queue(const QByteArray& name, const std::vector<const char*>& values, bool insert) {
        // The rows held so far were written before this statement.
        kirim_tertahan();
        kirim(name, values, insert);
    }

    // A row of a one-row INSERT (`sql`, of shape `bentuk`) held to go with
    // the next rows of the same statement as one INSERT of many rows. Every
    // other statement, read and end of the transaction sends what is held
    // first, so nothing sees the difference, except that rows of different
    // tables may reach the server in another order among themselves. A
    // table's rows keep their order: another statement's rows for the same
    // table go before this one is held.
    void tahan(const QString& sql, const BentukSisipan& bentuk, const std::vector<std::optional<QByteArray>>& values) {
        std::unique_ptr<Gabungan>& ada = gabungan_[sql];
        if (!ada) ada = std::make_unique<Gabungan>(Gabungan{bentuk, {}, {}, 0, 0});
        Gabungan& g = *ada;
        if (g.baris == 0) {
            for (const Gabungan* t : tertahan_)
                if (t->bentuk.tabel == g.bentuk.tabel) {
                    kirim_tertahan();
                    break;
                }
            tertahan_.push_back(&g);
        }
        g.nilai.insert(g.nilai.end(), values.begin(), values.end());
        ++g.baris;
        g.terakhir = ++urutan_;
        if (g.baris == kUkuranGabungan[0]) kirim(g);
    }

    // Reads the results of the statements sent and leaves pipeline mode;
    // throws the first failure among them.
    void drain() {
        kirim_tertahan();
        if (PQpipelineStatus(c_) == PQ_PIPELINE_OFF) return;
        QString fail = failed_;
        if (PQpipelineSync(c_) != 1) {
            if (fail.isEmpty()) fail = trimmed_message(PQerrorMessage(c_));
        } else {
            // Each statement's results end with a null; the sync's own result
            // ends the lot. More nulls than statements means a lost connection.
            int nulls = 0;
            for (;;) {
                PGresult* r = PQgetResult(c_);
                if (!r) {
                    if (++nulls > pending_ + 1) {
                        if (fail.isEmpty()) fail = trimmed_message(PQerrorMessage(c_));
                        break;
                    }
                    continue;
                }
                const auto status = PQresultStatus(r);
                if (status == PGRES_PIPELINE_SYNC) {
                    PQclear(r);
                    break;
                }
                if (status == PGRES_FATAL_ERROR && fail.isEmpty()) fail = trimmed_message(PQresultErrorMessage(r));
                PQclear(r);
            }
        }
        pending_ = 0;
        failed_.clear();
        if (fail.isEmpty() && pending_insert_) inserted_ = true;
        pending_insert_ = false;
        PQexitPipelineMode(c_);
        if (!fail.isEmpty()) {
            // A statement prepared in the failed lot may not exist: the next
            // rows prepare theirs anew.
            for (auto& [sql, g] : gabungan_) g->nama.clear();
            throw Error(fail);
        }
    }

private:
    // The rows of one INSERT statement held to travel together, and its
    // statements for several rows, prepared on the server as first needed.
    struct Gabungan {
        BentukSisipan bentuk;
        std::map<int, QByteArray> nama;  // by number of rows
        std::vector<std::optional<QByteArray>> nilai;  // bentuk.nilai a row
        int baris;
        quint64 terakhir;  // when its last row came
    };
    // The statement sizes the held rows go in, largest first; a one-row
    // transaction's rows go one a statement, as they come.
    static constexpr int kUkuranGabungan[] = {64, 8, 1};

    void kirim(const QByteArray& name, const std::vector<const char*>& values, bool insert) {
        if (PQpipelineStatus(c_) == PQ_PIPELINE_OFF && PQenterPipelineMode(c_) != 1)
            throw Error(trimmed_message(PQerrorMessage(c_)));
        if (PQsendQueryPrepared(c_, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0) != 1)
            gagal_kirim();
        terkirim(insert);
    }

    [[noreturn]] void gagal_kirim() {
        const QString msg = trimmed_message(PQerrorMessage(c_));
        buang_tertahan();
        try {
            drain();
        } catch (const Error&) {
        }
        throw Error(msg);
    }

    void terkirim(bool insert) {
        ++pending_;
        pending_insert_ = pending_insert_ || insert;
        if (++sent_ % kKumpulan == 0) take_ready();
        if (pending_ >= kBatas || !failed_.isEmpty()) drain();
    }

    // The rows `g` holds, in statements of the sizes above.
    void kirim(Gabungan& g) {
        if (g.baris == 0) return;
        tertahan_.erase(std::remove(tertahan_.begin(), tertahan_.end(), &g), tertahan_.end());
        std::vector<std::optional<QByteArray>> nilai;
        nilai.swap(g.nilai);
        const int semua = std::exchange(g.baris, 0);
        std::vector<const char*> v;
        int dari = 0;
        for (const int ukuran : kUkuranGabungan) {
            for (; semua - dari >= ukuran; dari += ukuran) {
                const QByteArray name = siapkan(g, ukuran);
                v.clear();
                for (size_t i = size_t(dari) * size_t(g.bentuk.nilai); i < size_t(dari + ukuran) * size_t(g.bentuk.nilai); ++i)
                    v.push_back(nilai[i] ? nilai[i]->constData() : nullptr);
                kirim(name, v, true);
            }
        }
    }

    // The name of `g`'s statement for `n` rows, prepared in the pipeline the
    // first time.
    QByteArray siapkan(Gabungan& g, int n) {
        if (const auto it = g.nama.find(n); it != g.nama.end()) return it->second;
        if (PQpipelineStatus(c_) == PQ_PIPELINE_OFF && PQenterPipelineMode(c_) != 1)
            throw Error(trimmed_message(PQerrorMessage(c_)));
        const QByteArray name = "ksp_" + QByteArray::number(++counter_);
        const QByteArray text = pg_sql(g.bentuk.untuk(n), true, nullptr).toUtf8();
        if (PQsendPrepare(c_, name.constData(), text.constData(), 0, nullptr) != 1) gagal_kirim();
        g.nama[n] = name;
        terkirim(false);
        return name;
    }

    // Everything held, the statement whose last row came first first: the
    // last row sent is the last row written, as lastval() tells.
    void kirim_tertahan() {
        if (tertahan_.empty()) return;
        std::vector<Gabungan*> urut = tertahan_;
        std::sort(urut.begin(), urut.end(), [](const Gabungan* a, const Gabungan* b) { return a->terakhir < b->terakhir; });
        for (Gabungan* g : urut) kirim(*g);
    }

    void buang_tertahan() {
        for (Gabungan* g : tertahan_) {
            g->nilai.clear();
            g->baris = 0;
        }
        tertahan_.clear();
    }

    // The results already come back, each statement's one result and the null
    // that ends it; the first failure is kept for drain() to throw.
    void take_ready() {
        if (PQflush(c_) != 0 || PQconsumeInput(c_) != 1) {
            if (failed_.isEmpty()) failed_ = trimmed_message(PQerrorMessage(c_));
            return;
        }
        while (pending_ > 0 && !PQisBusy(c_)) {
            PGresult* r = PQgetResult(c_);
            if (!r) break;
            for (; r; r = PQgetResult(c_)) {
                if (PQresultStatus(r) == PGRES_FATAL_ERROR && failed_.isEmpty())
                    failed_ = trimmed_message(PQresultErrorMessage(r));
                PQclear(r);
            }
            --pending_;
        }
    }

    void dropStale() {
        if (stale_.empty() || PQtransactionStatus(c_) != PQTRANS_IDLE) return;
        QByteArray sql;
        for (const auto& n : stale_) sql += "DEALLOCATE " + n + ";";
        stale_.clear();
        PQclear(PQexec(c_, sql.constData()));  // a lost connection has dropped them anyway
    }

    // The first column of every row of a catalogue query.
    QStringList rows(const char* sql, const QStringList& params) {
        drain();
        std::vector<QByteArray> texts;
        std::vector<const char*> values;
        for (const auto& p : params) texts.push_back(p.toUtf8());
        for (const auto& t : texts) values.push_back(t.constData());
        Result r(run(PQexecParams(c_, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
                     QString::fromLatin1(sql)));
        QStringList out;
        for (int i = 0; i < PQntuples(r.r); ++i)
            out << (PQgetisnull(r.r, i, 0) ? QString() : QString::fromUtf8(PQgetvalue(r.r, i, 0)));
        return out;
    }

    static constexpr int kKumpulan = 256;
    static constexpr int kBatas = 16384;
    std::unordered_map<QString, std::unique_ptr<Gabungan>> gabungan_;  // by the one-row statement's text
    std::vector<Gabungan*> tertahan_;                     // those holding rows
    quint64 urutan_ = 0;
    PGconn* c_;
    int pending_ = 0;  // statements sent whose results are not read yet
    qint64 sent_ = 0;
    QString failed_;
    bool pending_insert_ = false;
    int counter_ = 0;
    int changes_ = 0;
    bool inserted_ = false;
    std::vector<QByteArray> stale_;
};

PgStatement::~PgStatement() {
    PQclear(res_);
    PQclear(description_);
    e_.forget(name_);
}

void PgStatement::send() {
    if (sisipan_) {
        e_.tahan(sql_, *sisipan_, values_);
        return;
    }
    std::vector<const char*> values;
    values.reserve(values_.size());
    for (const auto& v : values_) values.push_back(v ? v->constData() : nullptr);
    e_.queue(name_, values, sql_.trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive));
}

bool PgStatement::step() {
    if (!res_) {
        e_.drain();
        std::vector<const char*> values;
        for (const auto& v : values_) values.push_back(v ? v->constData() : nullptr);
        res_ = e_.run(PQexecPrepared(e_.handle(), name_.constData(), int(values.size()), values.data(), nullptr,
                                     nullptr, 0),
                      sql_);
        row_ = -1;
    }
    ++row_;
    return row_ < PQntuples(res_);
}

const PGresult* PgStatement::described() const {
    if (res_) return res_;
    if (!description_) {
        e_.drain();
        PGresult* d = PQdescribePrepared(e_.handle(), name_.constData());
        if (PQresultStatus(d) != PGRES_COMMAND_OK) {
            PQclear(d);
            return nullptr;
        }
        description_ = d;
    }
    return description_;
}

}  // namespace

std::unique_ptr<Engine> open_postgres(const QString& address, const QString& password) {
    const QByteArray dbname = address.trimmed().toUtf8();
    const QByteArray pw = password.toUtf8();
    // Later keywords win over what the address says: the address may set its
    // own time-out, never the password.
    std::vector<const char*> keys{"connect_timeout", "fallback_application_name", "dbname", "client_encoding"};
    std::vector<const char*> values{"10", "ksp", dbname.constData(), "UTF8"};
    if (!pw.isEmpty()) {
        keys.push_back("password");
        values.push_back(pw.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!c) throw Error(QStringLiteral("out of memory"));
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = trimmed_message(PQerrorMessage(c));
        PQfinish(c);
        throw Error(msg);
    }
    auto engine = std::make_unique<PgEngine>(c);
    // A writer waits for another workstation's save as long as the embedded
    // engine does, then fails rather than hanging the form.
    engine->exec(QStringLiteral("SET lock_timeout = '2s'"));
    return engine;
}

}  // namespace db
