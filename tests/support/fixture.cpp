/*
 * Gives each database test a fresh database, session and clock, on SQLite files or on a PostgreSQL
 * server. Either way a filled template is built once and copied per test: as a file by
 * buat_database, or with CREATE DATABASE ... TEMPLATE by Server. DbTest::SetUp hands the copy to
 * the program as its shared connection and TearDown lets it go. On a server the database itself is
 * dropped later, when gtest reports the end of the test to Server.
 */
#include "support/fixture.h"

#include "core/shell/program.h"
#include "core/users.h"
#include "db/open.h"
#include "db/schema.h"
#include "ui/forms.h"

#include <QFile>
#include <QUrl>
#include <QCoreApplication>

namespace test {

std::unique_ptr<db::Connection> buat_database(const QString& path, bool sample) {
    // Built once per run and copied: hashing the first user's password and
    // loading the rows for every test would make the suite slow.
    static QTemporaryDir templates;
    const QString master = templates.filePath(sample ? QStringLiteral("sample.db") : QStringLiteral("new.db"));
    if (!QFile::exists(master)) {
        // The connection lives just inside this block, so the template is closed before it is
        // copied below.
        auto conn = db::open(master, core::password_database(), db::OpenMode::Create);
        db::Schema::global().apply(*conn);
        db::Schema::global().populate(*conn, sample);
    }
    // QFile::copy refuses to overwrite, so a file left at the path has to go first.
    QFile::remove(path);
    if (!QFile::copy(master, path)) throw db::Error(QStringLiteral("cannot copy the test database"));
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return db::open(path, core::password_database(), db::OpenMode::Existing);
}

namespace {

// The test server: one maintenance connection per test process, which creates
// a database per test (copied from a template built once per process, as the
// files are) and drops it when the test ends.
class Server : public ::testing::EmptyTestEventListener {
public:
    static Server& get() {
        static Server* s = [] {
            // Made on first use, which may be in the middle of a test. gtest still reports that
            // test's end to the new listener, so the database it is about to get is dropped too.
            auto* server = new Server;
            ::testing::UnitTest::GetInstance()->listeners().Append(server);  // gtest owns it
            return server;
        }();
        return *s;
    }

    // Keeps the user, host and port of the configured address and replaces the database name
    // alone.
    QString address(const QString& database) const {
        QUrl url(qEnvironmentVariable("KSP_TEST_PG"));
        url.setPath(QLatin1Char('/') + database);
        return url.toString();
    }

    // A new database, empty or a copy of `from`.
    QString create(const QString& from = {}) {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // tests of one process apart: process 4711 makes ksp_t4711_1, then ksp_t4711_2.
        const QString name = QStringLiteral("ksp_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++count_);
        admin().exec(QStringLiteral("CREATE DATABASE %1%2")
                         .arg(name, from.isEmpty() ? QString() : QStringLiteral(" TEMPLATE ") + from));
        // Noted after the CREATE has succeeded, so a failed one leaves nothing to drop.
        made_ << name;
        return name;
    }

    QString templateOf(bool sample) {
        // A reference into `templates_`: filling it marks the template as built and also has
        // OnTestProgramEnd drop it.
        QString& name = templates_[sample ? 1 : 0];
        if (name.isEmpty()) {
            name = QStringLiteral("ksp_tpl%1_%2").arg(QCoreApplication::applicationPid()).arg(sample ? 1 : 0);
            // An earlier process with the same id may have left its template behind.
            admin().exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
            admin().exec(QStringLiteral("CREATE DATABASE %1").arg(name));
            // PostgreSQL will not copy a template while another session is connected to it, so
            // this connection must end with the block, before create() runs.
            auto conn = db::open(address(name), core::password_database(), db::OpenMode::Existing);
            db::Schema::global().apply(*conn);
            db::Schema::global().populate(*conn, sample);
        }
        return name;
    }

    // gtest calls this after TearDown, when the fixture has already given up its connection.
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& name : made_) drop(name);
        made_.clear();
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        for (const auto& name : templates_)
            if (!name.isEmpty()) drop(name);
        // The maintenance connection goes last, because drop() works through it and would open a
        // new one.
        admin_.reset();
    }

private:
    db::Connection& admin() {
        if (!admin_)
            admin_ = db::open(qEnvironmentVariable("KSP_TEST_PG"), core::password_database(), db::OpenMode::Existing);
        return *admin_;
    }
    void drop(const QString& name) {
        try {
            // FORCE ends sessions still connected, such as one from buka_lagi that the test kept.
            // An error becomes a test failure, so the remaining names still get their turn.
            admin().exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (const db::Error& e) {
            ADD_FAILURE() << "cannot drop the test database " << name.toStdString() << ": " << e.what();
        }
    }

    std::unique_ptr<db::Connection> admin_;
    QStringList made_;
    QString templates_[2];
    int count_ = 0;
};

}  // namespace

// A variable that is set but empty counts as no server.
bool server_engine() { return !qEnvironmentVariableIsEmpty("KSP_TEST_PG"); }

bool ada_indeks(db::Connection& conn, const QString& nama) {
    return conn
               .scalar(server_engine() ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = ?")
                                       : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                       {nama})
               .toInt() > 0;
}

QStringList indeks_tabel(db::Connection& conn, const QString& tabel) {
    QStringList out;
    // Both engines take the same two parameters. SQLite's automatic indexes, made for a key or a
    // UNIQUE constraint, have no SQL text and are left out by the null check.
    auto q = conn.query(server_engine() ? QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE tablename = ? "
                                                         "AND indexname <> ? ORDER BY 1")
                                        : QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                                         "AND tbl_name = ? AND sql IS NOT NULL AND name <> ? ORDER BY 1"),
                        {tabel, tabel + QStringLiteral("_pkey")});
    // Takes what follows the last "(" of the definition and strips quotes, blanks and the closing
    // bracket, so "... (nomor, tanggal)" is listed as "nomor,tanggal" on both engines.
    while (q.next())
        out << q.text(0) + QLatin1Char(' ') +
                   q.text(1).section(QLatin1Char('('), -1).remove(QLatin1Char('"')).remove(QLatin1Char(')')).remove(QLatin1Char(' '));
    return out;
}

// The trigger's name is fixed, so a database takes one call. On the server it fires per statement,
// even for one that touches no row; on SQLite it fires per row, so such a statement passes.
void tahan(db::Connection& conn, const QString& tabel, const QString& kejadian) {
    if (server_engine()) {
        conn.exec("CREATE FUNCTION tahan() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'ditahan'; END $$ LANGUAGE plpgsql");
        conn.exec(QStringLiteral("CREATE TRIGGER tahan BEFORE %1 ON %2 FOR EACH STATEMENT EXECUTE FUNCTION tahan()")
                      .arg(kejadian, tabel));
    } else {
        conn.exec(QStringLiteral("CREATE TRIGGER tahan BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'ditahan'); END")
                      .arg(kejadian, tabel));
    }
}

std::unique_ptr<db::Connection> buat_database_uji(const QString& file, bool sample) {
    if (!server_engine()) return buat_database(file, sample);
    auto& server = Server::get();
    const QString name = server.create(server.templateOf(sample));
    return db::open(server.address(name), core::password_database(), db::OpenMode::Existing);
}

std::unique_ptr<db::Connection> buat_database_kosong(const QString& file) {
    if (!server_engine()) {
        QFile::remove(file);
        return db::open(file, core::password_database(), db::OpenMode::Create);
    }
    auto& server = Server::get();
    return db::open(server.address(server.create()), core::password_database(), db::OpenMode::Existing);
}

std::unique_ptr<db::Connection> buka_lagi(const db::Connection& conn) {
    return db::open(conn.location(), core::password_database(), db::OpenMode::Existing);
}

void DbTest::SetUp() {
    // A fatal failure returns from SetUp at once, before anything is written to a folder that does
    // not exist.
    ASSERT_TRUE(dir_.isValid());
    core::set_folder_program(dir_.path());
    core::set_db(buat_database_uji(path(QStringLiteral("test.db")), sample_));
    // The reset comes before the rights are set, as it would otherwise take them away again.
    core::reset_sesi();
    // A test acts with every right unless it logs in with others.
    core::sesi().flag = core::flag_semua();
    core::reset_jeda_password();
    core::reset_program();
    // The same day as the default date of test::Jurnal.
    core::set_jam(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    // The server's clock cannot be set: on a server the tests' clock stands
    // for it, as for this workstation's.
    core::set_jam_server([] { return core::sekarang(); });
}

void DbTest::TearDown() {
    // Forms go first, while the connection and the clock they may use as they close are still in
    // place.
    ui::forms().closeAll();
    // Windows closed during the test are deleted now, and no main window of
    // this test stays the host of the next test's forms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::forms().setHost(nullptr);
    core::set_db(nullptr);
    core::set_jam({});
    core::set_jam_server({});
    core::reset_sesi();
}

// Changes the session alone: no password is checked and no user row is read.
void DbTest::masuk(const QString& user_id, const QString& name, const QString& flag) {
    auto& s = core::sesi();
    s.user_id = user_id;
    s.user_name = name;
    s.flag = flag;
}

}  // namespace test
