// The embedded engine's connection settings, and files made before them.
#include "core/database.h"
#include "db/open.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/folder.h"

namespace db_setelan_test {
namespace {

// Every connection runs with a cache large enough for a batch posting, its
// temporary storage in memory, and the engine's full durability: a synced
// rollback journal (no write-ahead log, which a shared folder cannot carry)
// whose deletion at commit is synced to the folder too (EXTRA).
// New files take 4 KB pages; a file made before keeps its 1 KB pages.
void periksa_setelan(db::Connection& conn, int halaman) {
    EXPECT_EQ(conn.scalar("PRAGMA cipher_page_size").toInt(), halaman);
    EXPECT_EQ(conn.scalar("PRAGMA cache_size").toLongLong(), -65536);
    EXPECT_EQ(conn.scalar("PRAGMA temp_store").toInt(), 2);
    EXPECT_EQ(conn.scalar("PRAGMA synchronous").toInt(), 3);
    EXPECT_EQ(conn.scalar("PRAGMA journal_mode").toString(), "delete");
}

TEST(EmbeddedSettings, FreshFileAndSampleDatabaseRunWithTheBatchSettings) {
    QTemporaryDir dir;
    core::set_folder_program(dir.path());
    {
        SCOPED_TRACE("fresh file");
        auto fresh = db::open(dir.filePath("baru.db"), core::password_database(), db::OpenMode::Create);
        periksa_setelan(*fresh, 4096);
    }
    {
        SCOPED_TRACE("sample database");
        auto sample = db::open(test::folder_build() + QStringLiteral("/ksp.db"), core::password_database(), db::OpenMode::Existing);
        periksa_setelan(*sample, 4096);
    }
}

// tests/db/data/sebelum.db was made by the engine's defaults, as every file was
// before these settings: 300 rows, kode A00001.., nilai = 2.5 per row number.
TEST(EmbeddedSettings, FileMadeBeforeOpensKeepsItsDataAndTakesNewRows) {
    QTemporaryDir dir;
    core::set_folder_program(dir.path());
    const QString path = dir.filePath("sebelum.db");
    ASSERT_TRUE(QFile::copy(test::folder_data() + QStringLiteral("/../db/data/sebelum.db"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        auto conn = db::open(path, core::password_database(), db::OpenMode::Existing);
        periksa_setelan(*conn, 1024);
        EXPECT_EQ(conn->scalar("SELECT count(*) FROM catatan").toInt(), 300);
        EXPECT_DOUBLE_EQ(conn->scalar("SELECT total(nilai) FROM catatan").toDouble(), 112875.0);
        EXPECT_DOUBLE_EQ(conn->scalar("SELECT nilai FROM catatan WHERE kode = ?", {"a00150"}).toDouble(), 375.0);
        EXPECT_EQ(conn->scalar("PRAGMA integrity_check").toString(), "ok");
        conn->execute("INSERT INTO catatan (kode, nilai) VALUES ('B00001', 1.25)");
    }
    auto again = db::open(path, core::password_database(), db::OpenMode::Existing);
    EXPECT_EQ(again->scalar("SELECT count(*) FROM catatan").toInt(), 301);
    EXPECT_DOUBLE_EQ(again->scalar("SELECT nilai FROM catatan WHERE kode = 'B00001'").toDouble(), 1.25);
}

}  // namespace
}  // namespace db_setelan_test
