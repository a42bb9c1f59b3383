// A database of this program on either engine, and the server named in
// "Lokasi.txt". Tests that need the server skip without KSP_TEST_PG.
#include "core/database.h"
#include "core/module.h"
#include "core/users.h"
#include "db/open.h"
#include "db/schema.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>

namespace server_test {
namespace {

// Gives each test its own temporary program folder and no current database. The current database
// is cleared both before and after, so nothing set by one test reaches the next.
class ServerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::set_folder_program(dir.path());
        core::set_db(nullptr);
    }
    void TearDown() override { core::set_db(nullptr); }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Writes the location in double quotes with a Windows line end. Opening for writing truncates
    // the file, so a second call replaces the first location. A failed assertion here leaves only
    // this helper, and the calling test goes on.
    void lokasi(const QString& location) {
        QFile f(file("Lokasi.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"" + location.toUtf8() + "\"\r\n");
    }
    QTemporaryDir dir;
    ui::ScriptedPrompter prompter;
};

TEST_F(ServerDatabaseTest, SchemaAndSeedRowsBuildOnAnEmptyDatabase) {
    auto conn = test::buat_database_kosong(file("baru.db"));
    db::Schema::global().apply(*conn);
    // Seed rows go into tables that apply has made, so the order of these two calls matters.
    db::Schema::global().populate(*conn, false);
    EXPECT_EQ(conn->engine().userVersion(), db::Schema::global().version());
    const auto login = core::cek_login(*conn, "admin", QString::fromLatin1(core::kPasswordPertama));
    EXPECT_EQ(login.status, core::HasilLogin::Berhasil) << "user names compare without regard to case";
    // The user id comes from the login result, so this ties the seeded hitung row to the very user
    // who logged in.
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM hitung WHERE user_id = ?", {login.user_id}).toInt(), 1);

    // Opened again, nothing is created twice and the rows stay.
    db::Schema::global().apply(*conn);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM user1").toInt(), 1);
    // The user id is new, so it is the name that collides: one row already holds it, in whatever
    // letter case.
    EXPECT_THROW(conn->execute("INSERT INTO user1 (\"user\", user_id) VALUES ('Admin', 'zz')"), db::Error);
}

// PostgreSQL fills a page only up to the fillfactor when inserting. At 50 about half of each page
// stays free, so the new version of an updated row can often stay on the page of the old one.
TEST_F(ServerDatabaseTest, TablesTheRunsRewriteLeaveRoomOnTheirPages) {
    if (!test::server_engine()) GTEST_SKIP() << "needs KSP_TEST_PG";
    auto conn = test::buat_database_kosong(file("baru.db"));
    db::Schema::global().apply(*conn);
    // PostgreSQL keeps reloptions as an array that is NULL while no option is set; COALESCE turns
    // that into an empty text, so a table without settings compares equal to "".
    const auto isi = [&](const QString& tabel) {
        return conn->scalar("SELECT COALESCE(array_to_string(reloptions, ','), '') FROM pg_catalog.pg_class "
                            "WHERE relname = ?",
                            {tabel})
            .toString();
    };
    EXPECT_EQ(isi("pemasok"), "fillfactor=50");
    EXPECT_EQ(isi("pelanggan"), "fillfactor=50");
    EXPECT_EQ(isi("hutang"), "") << "a table only added to keeps its pages full";
    // A database made before the setting gets it when opened.
    conn->exec("ALTER TABLE pemasok RESET (fillfactor)");
    db::Schema::global().apply(*conn);
    EXPECT_EQ(isi("pemasok"), "fillfactor=50");
}

TEST_F(ServerDatabaseTest, LokasiNamingTheServerOpensIt) {
    if (!test::server_engine()) GTEST_SKIP() << "needs KSP_TEST_PG";
    QString location;
    {
        // The connection closes at the end of this block and only the location text is carried
        // out. The changed company name marks the database, so reading it back proves that this
        // one was opened.
        auto conn = test::buat_database_uji(file("unused.db"), false);
        conn->execute("UPDATE perusahaan SET nama = ?", {"KSP Server"});
        location = conn->location();
    }
    lokasi(location);
    auto opened = core::buka_database();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->location(), location);
    EXPECT_EQ(opened->scalar("SELECT nama FROM perusahaan").toString(), "KSP Server");
    // No message was shown, so the location was accepted without falling back to the sample data.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ServerDatabaseTest, ServerDatabaseNotOfThisProgramIsRefusedAndLeftAlone) {
    if (!test::server_engine()) GTEST_SKIP() << "needs KSP_TEST_PG";
    // This ksp.db in the program folder is what the program falls back to. Its company name is
    // changed to "Contoh" to make it recognisable, and the connection is released before the
    // program opens the database itself.
    auto sample = test::buat_database(file("ksp.db"), false);
    sample->execute("UPDATE perusahaan SET nama = ?", {"Contoh"});
    sample.reset();
    auto empty = test::buat_database_kosong(file("unused.db"));
    auto foreign = test::buat_database_kosong(file("unused2.db"));
    foreign->exec("CREATE TABLE lain (x integer)");

    // Two ways of not belonging to the program: no tables at all, and a table the program does not
    // know. Both connections stay open through the loop, since the empty one is inspected
    // afterwards.
    for (const auto* other : {empty.get(), foreign.get()}) {
        // Forgets the previous round's messages, so that the text compared below must come from
        // this opening.
        prompter.clear();
        lokasi(other->location());
        auto opened = core::buka_database();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->scalar("SELECT nama FROM perusahaan").toString(), "Contoh");
        EXPECT_EQ(prompter.lastText(), "Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh\n"
                                       "Sebab: bukan database program ini");
    }
    EXPECT_FALSE(empty->engine().tableExists("user1"));
    EXPECT_FALSE(empty->engine().tableExists("perusahaan")) << "nothing was built into a refused database";
}

TEST_F(ServerDatabaseTest, WrongPasswordIsRefused) {
    if (!test::server_engine()) GTEST_SKIP() << "needs KSP_TEST_PG";
    auto conn = test::buat_database_kosong(file("unused.db"));
    bool refused = false;
    // A plain EXPECT_THROW would fail on a server set up to accept connections without a password.
    // The refusal is therefore recorded, and the test is skipped when none came.
    try {
        db::open(conn->location(), "salah", db::OpenMode::Existing);
    } catch (const db::Error& e) {
        refused = true;
        EXPECT_FALSE(QString(e.what()).contains("salah")) << "the password is never part of a message";
    }
    if (!refused) GTEST_SKIP() << "the test server asks no password";
    // The same location opens with the right password, so the refusal above was due to the
    // password and not to the address.
    EXPECT_NO_THROW(db::open(conn->location(), core::password_database(), db::OpenMode::Existing));
}

}  // namespace
}  // namespace server_test
