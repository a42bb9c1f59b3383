#include "db/connection.h"
#include "db/open.h"
#include "db/recordset.h"
#include "db/schema.h"
#include "db/sisipan.h"
#include "support/fixture.h"

#include <QFile>
#include <array>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QSet>
#include <thread>

namespace connection_test {
// These tests run on the engine the fixture chooses (test::server_engine()).
namespace {

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::set_folder_program(dir.path());
        conn = test::buat_database_kosong(dir.filePath("t.db"));
        db::Schema s;
        s.add({"t", {{"kode", db::Type::Key}, {"nilai", db::Type::Real}}, {}});
        s.apply(*conn);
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

// A reader that walks an index on from the last row read asks the engine
// where its order puts a null; the answer is what the engine does.
TEST_F(ConnectionTest, TheEngineSaysWhereItsOrderPutsANull) {
    conn->execute("INSERT INTO t (kode, nilai) VALUES ('dua', 2)");
    conn->execute("INSERT INTO t (kode) VALUES ('kosong')");
    conn->execute("INSERT INTO t (kode, nilai) VALUES ('satu', 1)");
    QStringList urut;
    auto q = conn->query("SELECT kode FROM t ORDER BY nilai");
    while (q.next()) urut << q.text(0);
    EXPECT_EQ(urut, conn->engine().nullsFirst() ? QStringList({"kosong", "satu", "dua"})
                                                : QStringList({"satu", "dua", "kosong"}));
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

TEST_F(ConnectionTest, ColumnsAreFoundByNameInAnyOrderAndCaseAndAMissingOneFailsNamingIt) {
    conn->execute("INSERT INTO t (kode, nilai) VALUES ('a', 1), ('b', 2)");
    const QString sql = "SELECT kode, nilai AS Jumlah FROM t ORDER BY id";
    for (int run = 0; run < 2; ++run) {  // the second run reuses the statement and its names
        auto q = conn->query(sql);
        QStringList seen;
        while (q.next()) {
            // One row read in the select's order, the next out of it.
            if (seen.isEmpty())
                seen << q.text("kode") + QString::number(q.number("jumlah"));
            else
                seen << QString::number(q.number("JUMLAH")) + q.text("Kode");
            EXPECT_EQ(q.columnIndex("nilai"), -1);
        }
        EXPECT_EQ(seen, QStringList({"a1", "2b"}));
    }
    auto q = conn->query(sql);
    ASSERT_TRUE(q.next());
    try {
        q.value("kodee");
        FAIL() << "a name that is no column was read";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("no column kodee"), std::string::npos) << e.what();
    }
    EXPECT_EQ(q.text("kode"), "a");  // the failure left the query usable

    // A statement over every column sees a column added after it first ran
    // (the server refuses to run a prepared one whose columns changed).
    if (test::server_engine()) return;
    const QString semua = "SELECT * FROM t WHERE kode = 'a'";
    {
        auto s = conn->query(semua);
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.columnIndex("tambahan"), -1);
    }
    conn->exec("ALTER TABLE t ADD COLUMN tambahan TEXT");
    conn->execute("UPDATE t SET tambahan = 'baru'");
    auto s = conn->query(semua);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("tambahan"), "baru");
    EXPECT_EQ(s.text("kode"), "a");
}

// The typed reads of a loop over many rows give what value() gives converted,
// on either engine: numbers written as text, texts as numbers, NULLs, and a
// text repeated from the row before (handed over again without being made
// anew) or changed after it.
TEST_F(ConnectionTest, TypedReadsGiveWhatTheValueGivesConverted) {
    db::Schema s;
    s.add({"u", {{"teks", db::Type::Text}, {"bulat", db::Type::Integer}, {"nilai", db::Type::Real}}, {}});
    s.apply(*conn);
    const QVariant kosong;
    const std::vector<std::array<QVariant, 3>> baris = {
        {"AKTIVA", 1, 1.5},     {"AKTIVA", 2, 2.0},  {"Ékuitas", kosong, kosong}, {"Ékuitas", -3, 0.1},
        {"", 0, kosong},        {kosong, 7, -2.25},  {"12.5", 4, 1e15},           {"AKTIVA ", 5, 3.0},
    };
    for (const auto& b : baris) conn->execute("INSERT INTO u (teks, bulat, nilai) VALUES (?, ?, ?)", {b[0], b[1], b[2]});
    for (int run = 0; run < 2; ++run) {  // the second run reuses the statement
        auto q = conn->query("SELECT teks, bulat, nilai, teks || '-' AS sambung FROM u ORDER BY id");
        QStringList teks;
        QString pertama;
        while (q.next()) {
            for (int c = 0; c < q.columnCount(); ++c) {
                const QVariant v = q.value(c);
                SCOPED_TRACE(QString("row %1 column %2: %3").arg(teks.size()).arg(c).arg(v.toString()).toStdString());
                EXPECT_EQ(q.isNull(c), !v.isValid());
                EXPECT_EQ(q.text(c), v.toString());
                EXPECT_EQ(q.text(c).isNull(), v.toString().isNull());
                EXPECT_EQ(q.number(c), v.toDouble());
                EXPECT_EQ(q.integer(c), v.toLongLong());
            }
            EXPECT_EQ(q.text("SAMBUNG"), q.value("sambung").toString());
            EXPECT_EQ(q.number("nilai"), q.value(2).toDouble());
            if (pertama.isNull()) pertama = q.text(0);
            teks << q.text(0);
        }
        EXPECT_EQ(teks, QStringList({"AKTIVA", "AKTIVA", "Ékuitas", "Ékuitas", "", "", "12.5", "AKTIVA "}));
        EXPECT_EQ(pertama, "AKTIVA");  // a text handed over stays as it was when the column moves on
    }
}

TEST(EmbeddedEngine, FileIsUnreadableWithoutThePassword) {
    QTemporaryDir dir;
    auto conn = db::open(dir.filePath("t.db"), "rahasia", db::OpenMode::Create);
    conn->exec("CREATE TABLE t (kode TEXT)");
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
    core::set_folder_program(dir.path());
    auto conn = test::buat_database_kosong(dir.filePath("s.db"));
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

// Two workstations draw the next number from one counter row: each reads the
// row and writes it back inside its save. A writer has to queue behind the
// other's transaction, or both read the same number and one update is lost.
TEST_F(ConnectionTest, TwoConnectionsRacingForOneRowLoseNoUpdate) {
    conn->execute("INSERT INTO t (kode, nilai) VALUES ('nomor', 0)");
    auto other = test::buka_lagi(*conn);
    constexpr int kRounds = 150;
    struct Side {
        QList<int> drawn;
        int refused = 0;  // gave up waiting for the other side: nothing written
        std::string error;
    } a, b;
    auto draw = [](db::Connection& c, Side& side) {
        for (int i = 0; i < kRounds; ++i) {
            try {
                db::Transaction tx(c);
                const int n = c.scalar("SELECT nilai FROM t WHERE kode = ?", {"NOMOR"}).toInt() + 1;
                c.execute("UPDATE t SET nilai = ? WHERE kode = ?", {n, "nomor"});
                tx.commit();
                side.drawn << n;
            } catch (const db::Error& e) {
                // On a heavily loaded machine a wait can pass the engine's
                // limit; such a save is refused whole, which is allowed.
                // Anything else is a fault.
                const std::string what = e.what();
                if (what.find("locked") == std::string::npos && what.find("lock timeout") == std::string::npos &&
                    what.find("busy") == std::string::npos) {
                    side.error = what;
                    return;
                }
                ++side.refused;
            }
        }
    };
    std::thread ta([&] { draw(*conn, a); });
    std::thread tb([&] { draw(*other, b); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(b.error, "");
    // Every save that went through left its number; none was lost or repeated.
    const QList<int> all = a.drawn + b.drawn;
    EXPECT_EQ(conn->scalar("SELECT nilai FROM t").toInt(), all.size());
    EXPECT_EQ(all.size() + a.refused + b.refused, 2 * kRounds);
    EXPECT_FALSE(a.drawn.isEmpty());
    EXPECT_FALSE(b.drawn.isEmpty());
    EXPECT_EQ(QSet<int>(all.begin(), all.end()).size(), all.size()) << "a number was drawn twice";
}

TEST_F(ConnectionTest, LostConnectionDuringASaveRollsBackAndFails) {
    if (!test::server_engine()) GTEST_SKIP() << "only a server connection can be lost";
    auto other = test::buka_lagi(*conn);
    const QVariant pid = conn->scalar("SELECT pg_backend_pid()");
    bool failed = false;
    try {
        db::Transaction tx(*conn);
        conn->execute("INSERT INTO t (kode, nilai) VALUES ('separuh', 1)");
        ASSERT_TRUE(other->scalar("SELECT pg_terminate_backend(?, 5000)", {pid}).toBool());
        conn->execute("INSERT INTO t (kode, nilai) VALUES ('sisa', 2)");
        tx.commit();
    } catch (const db::Error&) {
        failed = true;
    }
    EXPECT_TRUE(failed) << "the save was reported as done";
    EXPECT_EQ(conn->transactionDepth(), 0);
    EXPECT_EQ(other->scalar("SELECT count(*) FROM t").toInt(), 0);
    EXPECT_THROW(conn->scalar("SELECT count(*) FROM t"), db::Error) << "a lost database keeps failing";
}

TEST_F(ConnectionTest, FailedStatementInsideATransactionCannotBeCommitted) {
    // On the server a failed statement spoils its transaction; a commit after a
    // caught failure must not report success with the rows gone.
    db::Transaction tx(*conn);
    conn->execute("INSERT INTO t (kode) VALUES ('a')");
    EXPECT_THROW(conn->execute("INSERT INTO nowhere VALUES (1)"), db::Error);
    bool committed = true;
    try {
        tx.commit();
    } catch (const db::Error&) {
        committed = false;
    }
    EXPECT_EQ(count(), committed ? 1 : 0);
}

TEST_F(ConnectionTest, RowsSentWithoutWaitingAreReadBackAndAFailureAmongThemUndoesTheTransaction) {
    // More rows than the server engine sends in one go, so that its results
    // come back while the rows are still being sent.
    const int n = 5000;
    {
        db::Transaction tx(*conn);
        for (int i = 0; i < n; ++i) conn->send("INSERT INTO t (kode, nilai) VALUES (?, ?)", {QString::number(i), double(i)});
        EXPECT_EQ(conn->scalar("SELECT SUM(nilai) FROM t").toDouble(), double(n - 1) * n / 2);
        tx.commit();
    }
    EXPECT_EQ(count(), n);

    db::Schema s;
    s.add({"u", {{"kode", db::Type::Key}}, {{"u_kode", {"kode"}, true}}});
    s.apply(*conn);
    const auto isi_u = [&](int gagal_di) {
        db::Transaction tx(*conn);
        for (int i = 0; i < n; ++i) conn->send("INSERT INTO u (kode) VALUES (?)", {QString::number(i == gagal_di ? 7 : i)});
        tx.commit();
    };
    // A duplicate far into the stream fails a later statement or the commit,
    // and none of the rows stay.
    EXPECT_THROW(isi_u(3000), db::Error);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM u").toInt(), 0);
    // The connection goes on as before.
    isi_u(-1);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM u").toInt(), n);
}

TEST_F(ConnectionTest, RowsSentThroughSeveralStatementsKeepTheirOrderAndAreSeenByWhatFollows) {
    // Enough rows that the server engine gathers them into statements of
    // many rows: each table's rows keep the order they were sent in, a
    // statement sent after rows sees them, a read sees them all, and the last
    // id is the last row's.
    db::Schema s;
    s.add({"u", {{"kode", db::Type::Key}, {"nilai", db::Type::Real}, {"asal", db::Type::Text}}, {}});
    s.apply(*conn);
    const int n = 150;  // the last row goes to t, through its second statement
    db::Transaction tx(*conn);
    for (int i = 0; i < n; ++i) {
        conn->send("INSERT INTO t (kode, nilai) VALUES (?, ?)", {QString::number(i), double(i)});
        conn->send("INSERT INTO u (kode, nilai, asal) VALUES (?, COALESCE(?, -1), 'kirim')",
                   {QString::number(i), i % 3 ? QVariant(double(i)) : QVariant()});
        // The same table through another statement, between the rows of the first.
        if (i % 50 == 49) conn->send("INSERT INTO t (kode) VALUES (?)", {QStringLiteral("x%1").arg(i)});
        if (i == 99) conn->send("UPDATE t SET nilai = nilai + 1000 WHERE nilai IS NOT NULL", QVariantList{});
    }
    const qint64 terakhir = conn->lastInsertId();
    EXPECT_EQ(conn->scalar("SELECT id FROM t WHERE kode = ?", {QStringLiteral("x%1").arg(n - 1)}).toLongLong(), terakhir);
    tx.commit();

    QStringList urutan_t;
    for (auto q = conn->query("SELECT kode FROM t ORDER BY id"); q.next();) urutan_t << q.text(0);
    QStringList harap_t;
    for (int i = 0; i < n; ++i) {
        harap_t << QString::number(i);
        if (i % 50 == 49) harap_t << QStringLiteral("x%1").arg(i);
    }
    EXPECT_EQ(urutan_t, harap_t);
    // Rows 0..99 were sent before the update, 100..149 after it.
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM t WHERE nilai >= 1000").toInt(), 100);
    int i = 0;
    for (auto q = conn->query("SELECT kode, nilai, asal FROM u ORDER BY id"); q.next(); ++i) {
        EXPECT_EQ(q.text(0), QString::number(i));
        EXPECT_EQ(q.number(1), i % 3 ? double(i) : -1.0);
        EXPECT_EQ(q.text(2), QStringLiteral("kirim"));
    }
    EXPECT_EQ(i, n);
}

TEST(ServerSql, OneRowInsertsOfValuesAloneAreGatheredIntoMany) {
    const auto b = db::bentuk_sisipan(QStringLiteral("INSERT INTO djurnal (nomor, saldo, valid) VALUES (?, ?, 'Be)(um')"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->tabel, QStringLiteral("djurnal"));
    EXPECT_EQ(b->nilai, 2);
    EXPECT_EQ(b->untuk(3), QStringLiteral("INSERT INTO djurnal (nomor, saldo, valid) VALUES (?, ?, 'Be)(um'), "
                                          "(?, ?, 'Be)(um'), (?, ?, 'Be)(um')"));
    const auto fungsi = db::bentuk_sisipan(QStringLiteral("insert into \"User1\" (a, b) values (COALESCE(?, 0), ?);"));
    ASSERT_TRUE(fungsi);
    EXPECT_EQ(fungsi->tabel, QStringLiteral("user1"));
    EXPECT_EQ(fungsi->untuk(2), QStringLiteral("insert into \"User1\" (a, b) values (COALESCE(?, 0), ?), (COALESCE(?, 0), ?)"));
    // What reads a table, returns rows, has no column list or no values is sent as it is.
    for (const char* sql : {"INSERT INTO t (a) VALUES ((SELECT MAX(a) FROM u))", "INSERT INTO t (a) SELECT a FROM u",
                            "INSERT INTO t (a) VALUES (?) RETURNING id", "INSERT INTO t VALUES (?)",
                            "INSERT INTO t (a) VALUES ('x')", "INSERT INTO t (a) VALUES (?), (?)",
                            "UPDATE t SET a = ?", "INSERT INTO t (a) VALUES (?) -- (?)"})
        EXPECT_FALSE(db::bentuk_sisipan(QString::fromLatin1(sql))) << sql;
}

TEST(ServerSql, PlaceholdersAreNumberedOutsideQuotesAndComments) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"SELECT a FROM t WHERE b = ? AND c = ?", "SELECT a FROM t WHERE b = $1 AND c = $2"},
        {"SELECT '?', 'it''s ?' FROM t WHERE x = ?", "SELECT '?', 'it''s ?' FROM t WHERE x = $1"},
        {"SELECT \"Odd?\"\"Name\" FROM t WHERE x = ?", "SELECT \"odd?\"\"name\" FROM t WHERE x = $1"},
        {"INSERT INTO user1 (\"user\", \"Password\") VALUES (?, ?)",
         "INSERT INTO user1 (\"user\", \"password\") VALUES ($1, $2)"},
        {"SELECT ? -- why?\n, ? /* and ? */ , ?", "SELECT $1 -- why?\n, $2 /* and ? */ , $3"},
        {"WHERE kode LIKE ? ESCAPE '\\' AND nama = ?", "WHERE kode LIKE $1 ESCAPE '\\' AND nama = $2"},
        {"SELECT E'\\'?', ?", "SELECT E'\\'?', $1"},
    };
    for (const auto& c : cases) EXPECT_EQ(db::postgres_sql(c.in), QString(c.out)) << c.in;
}

}  // namespace
}  // namespace connection_test
