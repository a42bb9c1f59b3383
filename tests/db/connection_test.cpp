#include "db/connection.h"
#include "db/open.h"
#include "db/recordset.h"
#include "db/schema.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db::open(dir.filePath("t.db"), "rahasia", db::OpenMode::Create);
        conn->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, kode TEXT COLLATE NOCASE, nilai REAL)");
    }
    int count() { return conn->scalar("SELECT count(*) FROM t").toInt(); }
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
};

TEST_F(ConnectionTest, TextWithQuotesAndSqlRoundTripsAsPlainValue) {
    const QString nasty = "O'Brien\"; DROP TABLE t; --";
    conn->execute("INSERT INTO t (kode, nilai) VALUES (?, ?)", {nasty, 1.5});
    EXPECT_EQ(conn->scalar("SELECT kode FROM t WHERE kode = ?", {nasty}).toString(), nasty);
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, KeysCompareWithoutCase) {
    conn->execute("INSERT INTO t (kode) VALUES (?)", {"RCBulat"});
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM t WHERE kode = ?", {"rcbulat"}).toInt(), 1);
}

TEST_F(ConnectionTest, TransactionThatFailsHalfWayLeavesNoRow) {
    try {
        db::Transaction tx(*conn);
        conn->execute("INSERT INTO t (kode) VALUES ('a')");
        conn->execute("INSERT INTO nowhere VALUES (1)");  // fails
        tx.commit();
        FAIL() << "the second statement should have failed";
    } catch (const db::Error&) {
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(conn->transactionDepth(), 0);
}

TEST_F(ConnectionTest, NestedTransactionRollsBackOnlyItsOwnPart) {
    db::Transaction outer(*conn);
    conn->execute("INSERT INTO t (kode) VALUES ('luar')");
    {
        db::Transaction inner(*conn);
        conn->execute("INSERT INTO t (kode) VALUES ('dalam')");
    }  // no commit: the savepoint rolls back
    outer.commit();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(conn->scalar("SELECT kode FROM t").toString(), "luar");
}

TEST_F(ConnectionTest, CachedStatementCanBeUsedWhileAnotherCopyIsOpen) {
    conn->execute("INSERT INTO t (kode, nilai) VALUES ('a', 1), ('b', 2)");
    auto outer = conn->query("SELECT kode FROM t ORDER BY id");
    QStringList seen;
    while (outer.next()) {
        auto inner = conn->query("SELECT kode FROM t ORDER BY id");
        ASSERT_TRUE(inner.next());
        seen << outer.text("kode") + inner.text("KODE");
    }
    EXPECT_EQ(seen, QStringList({"aa", "ba"}));
}

TEST_F(ConnectionTest, LikePatternFindsWildcardsLiterally) {
    conn->execute("INSERT INTO t (kode) VALUES ('50%'), ('500'), ('a_b'), ('axb')");
    auto find = [&](const QString& typed) {
        QStringList out;
        auto q = conn->query("SELECT kode FROM t WHERE kode LIKE ? ESCAPE '\\' ORDER BY id", {db::like_pattern(typed)});
        while (q.next()) out << q.text("kode");
        return out;
    };
    EXPECT_EQ(find("0%"), QStringList({"50%"}));
    EXPECT_EQ(find("_"), QStringList({"a_b"}));
    EXPECT_EQ(find("0"), QStringList({"50%", "500"}));
}

TEST_F(ConnectionTest, FileIsUnreadableWithoutThePassword) {
    conn->execute("INSERT INTO t (kode) VALUES ('rahasia-anggota')");
    conn.reset();
    QFile f(dir.filePath("t.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_FALSE(raw.startsWith("SQLite format 3"));
    EXPECT_FALSE(raw.contains("rahasia-anggota"));
    EXPECT_THROW(db::open(dir.filePath("t.db"), "salah", db::OpenMode::Existing), db::Error);
    EXPECT_THROW(db::open(dir.filePath("t.db"), "", db::OpenMode::Existing), db::Error);
    auto again = db::open(dir.filePath("t.db"), "rahasia", db::OpenMode::Existing);
    EXPECT_EQ(again->scalar("SELECT kode FROM t").toString(), "rahasia-anggota");
}

TEST_F(ConnectionTest, RecordSetFindsAddsUpdatesAndDeletesByKey) {
    conn->execute("INSERT INTO t (kode, nilai) VALUES ('A1', 10), ('B2', 20)");
    db::RecordSet rs(*conn, "t");
    rs.open();
    ASSERT_EQ(rs.size(), 2);
    const int b = rs.find("kode", "b2");
    ASSERT_EQ(b, 1);
    rs.update(b, {{"nilai", 25.0}});
    const int c = rs.add({{"kode", "C3"}, {"nilai", 30.0}});
    EXPECT_EQ(rs.at(c).value("kode").toString(), "C3");
    rs.remove(0);
    EXPECT_EQ(rs.find("kode", "A1"), -1);
    EXPECT_EQ(conn->scalar("SELECT sum(nilai) FROM t").toDouble(), 55.0);
}

TEST(Schema, CreatesMissingTablesColumnsAndRunsUpgradesInOrder) {
    QTemporaryDir dir;
    auto conn = db::open(dir.filePath("s.db"), "pw", db::OpenMode::Create);
    db::Schema v1;
    v1.add({"barang", {{"kode", db::Type::Key}}, {{"barang_kode", {"kode"}, true}}});
    v1.apply(*conn);
    conn->execute("INSERT INTO barang (kode) VALUES ('x')");
    EXPECT_EQ(conn->engine().userVersion(), 1);

    db::Schema v3;
    v3.add({"barang", {{"kode", db::Type::Key}, {"harga", db::Type::Real, "0"}}, {{"barang_kode", {"kode"}, true}}});
    v3.add({"baru", {{"nama", db::Type::Text}}, {}});
    QStringList ran;
    v3.upgrade(3, [&](db::Connection& c) { ran << "3"; c.execute("UPDATE barang SET harga = harga + 3"); });
    v3.upgrade(2, [&](db::Connection& c) { ran << "2"; c.execute("UPDATE barang SET harga = harga * 10 + 2"); });
    v3.apply(*conn);
    EXPECT_EQ(ran, QStringList({"2", "3"}));
    EXPECT_EQ(conn->scalar("SELECT harga FROM barang").toDouble(), 5.0);  // (0*10+2)+3
    EXPECT_EQ(conn->engine().userVersion(), 3);
    EXPECT_TRUE(conn->engine().tableExists("baru"));
    EXPECT_THROW(conn->execute("INSERT INTO barang (kode) VALUES ('X')"), db::Error);  // unique, any case

    v3.apply(*conn);  // nothing left to run
    EXPECT_EQ(ran.size(), 2);
}

}  // namespace
