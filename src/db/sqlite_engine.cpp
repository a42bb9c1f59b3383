// SQLCipher (SQLite 3.15) engine. Statements are prepared with sqlite3_prepare_v2
// and bound by index; text is UTF-8; case-insensitive keys use COLLATE NOCASE.
#include "db/sqlite_engine.h"

#include "db/teks_kolom.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFileInfo>
#include <chrono>
#include <iterator>
#include <random>
#include <string>
#include <thread>

namespace db {
namespace {

QString message_of(sqlite3* h) { return QString::fromUtf8(sqlite3_errmsg(h)); }

// Settings of every connection, for batch postings that write one journal for
// each of 100,000 accounts in one transaction, and for saves that survive a
// power loss once confirmed. A rollback journal (the file may sit on a shared
// folder, where a write-ahead log is not safe), deleted at commit; the
// deletion is what commits, so it is synced to the folder before the commit
// returns (EXTRA). Under FULL the folder was never synced: after a power loss
// the deleted journal could come back whole and roll a confirmed save back.
// A journal kept and truncated instead (TRUNCATE) is as durable and measured
// no faster, but leaves a file beside every database and every temporary copy.
constexpr const char* kSettings[] = {
    "PRAGMA journal_mode = DELETE",
    "PRAGMA synchronous = EXTRA",
    // A page evicted in the middle of a transaction is encrypted and written
    // twice (journal and file); the default 2 MB holds too few of the index
    // pages a large posting touches.
    "PRAGMA cache_size = -65536",
    "PRAGMA temp_store = MEMORY",
};

// Waiting for another workstation's write lock. SQLite's own timeout naps in
// steps that grow to 100 ms, so a workstation that saves again at once takes
// the lock back before the waiter wakes up. Short naps of random length wake
// the waiter often, at different moments than the other's, and a wait that
// outlasts two seconds gives up: the save answers that another user is saving.
// A connection is used by one thread at a time and its waits do not overlap,
// so the thread keeps the start of the current wait.
constexpr auto kBatasTunggu = std::chrono::seconds(2);

int nap_bila_sibuk(void*, int kali) {
    using Jam = std::chrono::steady_clock;
    thread_local Jam::time_point mulai;
    thread_local std::minstd_rand acak{std::random_device{}()};
    const auto sekarang = Jam::now();
    if (kali == 0) mulai = sekarang;
    if (sekarang - mulai >= kBatasTunggu) return 0;
    // The lock is free only for the moment between the other's commit and its
    // next begin: a waiter that has already waited a while looks more often.
    const bool lama = sekarang - mulai >= std::chrono::milliseconds(100);
    std::uniform_int_distribution<int> nap(lama ? 20 : 100, lama ? 200 : 2000);
    std::this_thread::sleep_for(std::chrono::microseconds(nap(acak)));
    return 1;
}

class SqliteStatement final : public StatementImpl {
public:
    SqliteStatement(sqlite3* h, sqlite3_stmt* s) : h_(h), s_(s) {}
    ~SqliteStatement() override { sqlite3_finalize(s_); }

    void bind(int index, const QVariant& v) override {
        int rc;
        const int i = index + 1;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(s_, i);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(s_, i, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(s_, i, v.toDouble());
                break;
            case QMetaType::QDate:
                rc = bind_text(i, v.toDate().toString(Qt::ISODate).toUtf8());
                break;
            case QMetaType::QString:
                rc = bind_teks(i, *static_cast<const QString*>(v.constData()));
                break;
            default:
                rc = bind_text(i, v.toString().toUtf8());
            }
        }
        if (rc != SQLITE_OK) throw Error(message_of(h_));
    }

    bool step() override {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        const QString msg = message_of(h_);
        sqlite3_reset(s_);
        throw Error(msg);
    }

    int columnCount() const override { return sqlite3_column_count(s_); }
    QString columnName(int c) const override { return QString::fromUtf8(sqlite3_column_name(s_, c)); }

    QVariant column(int c) const override {
        switch (sqlite3_column_type(s_, c)) {
        case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(s_, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s_, c));
        case SQLITE_NULL: return QVariant();
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
            return QVariant(teks_.teks(c, p, sqlite3_column_bytes(s_, c)));
        }
        }
    }

    bool isNull(int c) const override { return sqlite3_column_type(s_, c) == SQLITE_NULL; }

    QString text(int c) const override {
        const int type = sqlite3_column_type(s_, c);
        // Numbers are written as the variant writes them, not as SQLite would.
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return column(c).toString();
        if (type == SQLITE_NULL) return QString();
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return teks_.teks(c, p, sqlite3_column_bytes(s_, c));
    }

    double number(int c) const override {
        switch (sqlite3_column_type(s_, c)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return sqlite3_column_double(s_, c);
        case SQLITE_NULL: return 0;
        default: return column(c).toDouble();  // text read as the variant reads it
        }
    }

    qint64 integer(int c) const override {
        switch (sqlite3_column_type(s_, c)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(s_, c);
        case SQLITE_NULL: return 0;
        default: return column(c).toLongLong();
        }
    }

    void reset() override {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        teks_.lupakan();
    }

private:
    int bind_text(int i, const QByteArray& utf8) {
        return sqlite3_bind_text(s_, i, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
    // Most texts a run binds are plain ASCII codes, numbers and names: written
    // into one buffer the statement keeps (SQLite takes its own copy), not
    // into a new block each.
    int bind_teks(int i, const QString& t) {
        const qsizetype n = t.size();
        const char16_t* p = reinterpret_cast<const char16_t*>(t.utf16());
        ascii_.resize(size_t(n));
        for (qsizetype k = 0; k < n; ++k) {
            if (p[k] >= 0x80) return bind_text(i, t.toUtf8());
            ascii_[size_t(k)] = char(p[k]);
        }
        return sqlite3_bind_text(s_, i, ascii_.data(), int(n), SQLITE_TRANSIENT);
    }
    sqlite3* h_;
    sqlite3_stmt* s_;
    mutable TeksKolom teks_;
    std::string ascii_;
};

class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(sqlite3* h) : h_(h) {}
    ~SqliteEngine() override { sqlite3_close_v2(h_); }

    QString name() const override { return QStringLiteral("sqlite"); }
    QString unindexed(const QString& column) const override { return QStringLiteral("lower(%1)").arg(column); }
    bool nullsFirst() const override { return true; }
    bool datesWithTime() const override { return true; }

    std::unique_ptr<StatementImpl> prepare(const QString& sql) override {
        sqlite3_stmt* s = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(h_, utf8.constData(), utf8.size(), &s, nullptr) != SQLITE_OK)
            throw Error(message_of(h_) + QStringLiteral(" in: ") + sql);
        return std::make_unique<SqliteStatement>(h_, s);
    }

    void exec(const QString& sql) override {
        char* err = nullptr;
        if (sqlite3_exec(h_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : "error");
            sqlite3_free(err);
            throw Error(msg);
        }
    }

    qint64 lastInsertId() override { return sqlite3_last_insert_rowid(h_); }
    int changes() override { return sqlite3_changes(h_); }

    void begin() override { exec(QStringLiteral("BEGIN IMMEDIATE")); }
    QString changeStamp() override {
        // The file's version moves with another connection's commit, the
        // count of rows changed with this connection's own writes.
        auto st = prepare(QStringLiteral("PRAGMA data_version"));
        st->step();
        return QStringLiteral("%1:%2").arg(st->integer(0)).arg(sqlite3_total_changes(h_));
    }
    void commit() override { exec(QStringLiteral("COMMIT")); }
    void rollback() override {
        if (!sqlite3_get_autocommit(h_)) exec(QStringLiteral("ROLLBACK"));
    }

    QString columnDdl(Type t) const override {
        switch (t) {
        case Type::Text: return QStringLiteral("TEXT");
        case Type::Key: return QStringLiteral("TEXT COLLATE NOCASE");
        case Type::Real: return QStringLiteral("REAL");
        case Type::Integer: return QStringLiteral("INTEGER");
        }
        return QStringLiteral("TEXT");
    }
    QString primaryKeyDdl() const override { return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"); }

    bool tableExists(const QString& table) override {
        auto st = prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
        st->bind(0, table);
        return st->step();
    }

    QStringList columns(const QString& table) override {
        QStringList out;
        auto st = prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (st->step()) out << st->column(1).toString();
        return out;
    }

    int userVersion() override {
        auto st = prepare(QStringLiteral("PRAGMA user_version"));
        return st->step() ? st->column(0).toInt() : 0;
    }
    void setUserVersion(int v) override { exec(QStringLiteral("PRAGMA user_version = %1").arg(v)); }

private:
    sqlite3* h_;
};

}  // namespace

sqlite3* open_sqlcipher_handle(const QString& path, const QString& password, OpenMode mode) {
    if (path.trimmed().isEmpty()) throw Error(QStringLiteral("no database path"));
    const QFileInfo info(path);
    if (mode == OpenMode::Existing && (!info.exists() || !info.isFile()))
        throw Error(QStringLiteral("no database file: ") + path);

    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray key = password.toUtf8();
    // New files take 4 KB pages: a quarter of the pages to encrypt and check
    // for the same rows, and shallower indexes. Files made before were made
    // with 1 KB pages and nothing in them says so; one that the larger size
    // cannot read is opened again with the smaller before it counts as refused.
    const bool baru = !info.exists() || info.size() == 0;
    constexpr const char* kHalaman[] = {"PRAGMA cipher_page_size = 4096", "PRAGMA cipher_page_size = 1024"};
    sqlite3* h = nullptr;
    auto fail = [&h](const QString& msg) {
        sqlite3_close_v2(h);
        throw Error(msg);
    };
    auto run = [&](const char* sql) {
        if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(message_of(h));
    };
    for (const char* halaman : kHalaman) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &h, flags, nullptr) != SQLITE_OK)
            fail(h ? message_of(h) : QStringLiteral("cannot open"));
        if (sqlite3_key(h, key.constData(), key.size()) != SQLITE_OK) fail(message_of(h));
        run(halaman);
        sqlite3_busy_handler(h, nap_bila_sibuk, nullptr);
        // Reading the schema is what tells a wrong password or a file that is no
        // database: both fail here rather than at the first real query.
        const int rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) break;
        if (baru || rc != SQLITE_NOTADB || halaman == kHalaman[std::size(kHalaman) - 1]) fail(message_of(h));
        sqlite3_close_v2(h);
        h = nullptr;
    }
    run("PRAGMA foreign_keys = OFF");
    for (const char* pragma : kSettings) run(pragma);
    return h;
}

void rekey_sqlcipher(const QString& path, const QString& old_password, const QString& new_password) {
    if (new_password.isEmpty()) throw Error(QStringLiteral("empty new password"));
    sqlite3* h = open_sqlcipher_handle(path, old_password, OpenMode::Existing);
    const QByteArray key = new_password.toUtf8();
    const int rc = sqlite3_rekey(h, key.constData(), key.size());
    const QString msg = message_of(h);
    sqlite3_close_v2(h);
    if (rc != SQLITE_OK) throw Error(msg);
}

std::unique_ptr<Engine> open_sqlcipher(const QString& path, const QString& password, OpenMode mode) {
    return std::make_unique<SqliteEngine>(open_sqlcipher_handle(path, password, mode));
}

}  // namespace db
