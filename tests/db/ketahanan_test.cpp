// The embedded engine's durability settings, on every way a connection is
// made: a confirmed save must survive a power loss, so the journal's deletion
// at commit is synced to the folder before the commit returns.
#include "db/connection.h"
#include "db/open.h"
#include "db/sqlite_engine.h"
#include "support/fixture.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ketahanan_test {
namespace {

// synchronous: 0 OFF, 1 NORMAL, 2 FULL, 3 EXTRA.
constexpr int kExtra = 3;

void durable(db::Connection& c, const char* apa) {
    EXPECT_EQ(c.scalar("PRAGMA synchronous").toInt(), kExtra) << apa;
    EXPECT_EQ(c.scalar("PRAGMA journal_mode").toString().toLower(), "delete") << apa;
}

TEST(Ketahanan, EveryEmbeddedConnectionSyncsTheJournalsDeletion) {
    if (test::server_engine()) GTEST_SKIP() << "the server keeps its own durability";
    QTemporaryDir dir;
    const QString path = dir.filePath("k.db");
    {
        auto baru = db::open(path, "rahasia", db::OpenMode::Create);
        durable(*baru, "a new file");
        baru->exec("CREATE TABLE t (x INTEGER)");
        baru->execute("INSERT INTO t (x) VALUES (1)");
    }
    auto ada = db::open(path, "rahasia", db::OpenMode::Existing);
    durable(*ada, "an existing file");
    auto kedua = db::open(path, "rahasia", db::OpenMode::Existing);
    durable(*kedua, "a second workstation");

    // The bare handle (the benchmarks' floor and the copy's check) alike.
    sqlite3* h = db::open_sqlcipher_handle(path, "rahasia", db::OpenMode::Existing);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "PRAGMA synchronous", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), kExtra);
    sqlite3_finalize(st);
    sqlite3_close_v2(h);

    // A commit leaves no journal beside the file.
    ada->execute("INSERT INTO t (x) VALUES (2)");
    EXPECT_FALSE(QFile::exists(path + "-journal"));
}

}  // namespace
}  // namespace ketahanan_test
