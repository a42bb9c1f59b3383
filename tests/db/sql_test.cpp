// The search condition and update-else-insert, on the engine the fixture
// chooses (test::server_engine()).
#include "db/connection.h"
#include "db/schema.h"
#include "db/sql.h"
#include "support/fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sql_test {
namespace {

// Builds one small table from a schema of its own, not the program's global one. The column named
// user is a reserved word in PostgreSQL, so statements that name it must quote it.
class SqlHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::set_folder_program(dir.path());
        conn = test::buat_database_kosong(dir.filePath("t.db"));
        db::Schema s;
        s.add({"barang",
               {{"kode", db::Type::Key}, {"nama", db::Type::Text}, {"user", db::Type::Text}, {"nilai", db::Type::Real}},
               {}});
        s.apply(*conn);
    }
    void tambah(const QString& kode, const QString& nama) {
        conn->execute("INSERT INTO barang (kode, nama) VALUES (?, ?)", {kode, nama});
    }
    // The column name becomes part of the statement while the pattern is bound as its value.
    // Sorting by kode lets the results be compared as plain lists.
    QStringList cari(const QString& kolom, const QString& pola) {
        QStringList out;
        auto q = conn->query("SELECT kode FROM barang WHERE " + db::cocok(kolom) + " ORDER BY kode", {pola});
        while (q.next()) out << q.text("kode");
        return out;
    }
    QTemporaryDir dir;
    // Declared after the folder and so destroyed before it: the connection is closed by the time
    // the temporary folder is removed.
    std::unique_ptr<db::Connection> conn;
};

TEST_F(SqlHelperTest, SearchIsCaseBlindAndKeepsWildcards) {
    tambah("A1", "Kas Besar");
    tambah("A2", "kas kecil");
    tambah("A3", "Bank 50% Jaya");
    tambah("A4", "O'Brien Toko");
    tambah("A5", "Path C:\\data");
    tambah("A6", "Bank_X");
    struct Kasus {
        QString pola;
        QStringList hasil;
    };
    // pola_cari matches anywhere in the name and pola_awal only at its start, so "esar" finds
    // nothing although "Kas Besar" contains it. Wildcards typed by the user keep working inside
    // the pattern: "k%l" needs a k with an l somewhere after it, which only "kas kecil" has.
    const Kasus kasus[] = {
        {db::pola_cari("KAS"), {"A1", "A2"}},
        {db::pola_cari("kas k"), {"A2"}},
        {db::pola_awal("bank"), {"A3", "A6"}},
        {db::pola_awal("esar"), {}},
        {db::pola_cari("%"), {"A1", "A2", "A3", "A4", "A5", "A6"}},  // typing % lists everything
        {db::pola_cari(""), {"A1", "A2", "A3", "A4", "A5", "A6"}},
        {db::pola_cari("b_nk"), {"A3", "A6"}},                         // _ stands for one character
        {db::pola_cari("k%l"), {"A2"}},
        {db::pola_cari("o'brien"), {"A4"}},                           // a quote is a plain character
        {db::pola_cari("c:\\d"), {"A5"}},                              // so is a backslash, on both engines
        {db::pola_cari("\\"), {"A5"}},
    };
    for (const Kasus& k : kasus) EXPECT_EQ(cari("nama", k.pola), k.hasil) << k.pola.toStdString();
}

// A column name cannot be bound as a value and has to be written into the statement, so it is
// checked first. The refused ones hold a condition of their own, nothing, a leading digit, a quote
// and a blank. A reserved word such as user still counts as plain.
TEST_F(SqlHelperTest, SearchRefusesNamesThatAreNotPlain) {
    for (const char* nama : {"nama) OR 1=1 --", "", "1abc", "na\"ma", "nama kode"})
        EXPECT_THROW(db::cocok(nama), db::Error) << nama;
    EXPECT_TRUE(db::nama_sah("user"));
    EXPECT_TRUE(db::nama_sah("kode_2"));
}

TEST_F(SqlHelperTest, UpdateElseInsertAddsOnceThenChangesTheRow) {
    // The result tells which way it went: true when a row was added, false when an existing one
    // was found.
    EXPECT_TRUE(db::simpan_atau_tambah(*conn, "barang", {{"kode", "K1"}}, {{"nama", "satu"}, {"user", "01"}}));
    EXPECT_FALSE(db::simpan_atau_tambah(*conn, "barang", {{"kode", "k1"}}, {{"nama", "dua"}, {"nilai", 2.5}}))
        << "the key compares without letter case";
    // The same values again still finds the row rather than adding a second.
    EXPECT_FALSE(db::simpan_atau_tambah(*conn, "barang", {{"kode", "K1"}}, {{"nama", "dua"}}));
    // With a key of two columns and no other values there is nothing to change. The first call
    // still adds the row, and the second must recognise it by both columns and report false.
    EXPECT_TRUE(db::simpan_atau_tambah(*conn, "barang", {{"kode", "K2"}, {"user", "02"}}, {}));
    EXPECT_FALSE(db::simpan_atau_tambah(*conn, "barang", {{"kode", "K2"}, {"user", "02"}}, {}));

    // Five calls leave two rows, one for each distinct key.
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM barang").toInt(), 2);
    auto q = conn->query("SELECT kode, nama, \"user\", nilai FROM barang WHERE kode = ?", {"K1"});
    ASSERT_TRUE(q.next());
    // The second call gave the key as "k1", yet the row keeps the spelling it was added with; an
    // update changes only the value columns.
    EXPECT_EQ(q.text("kode"), "K1");
    EXPECT_EQ(q.text("nama"), "dua");
    EXPECT_EQ(q.text("user"), "01") << "columns not given keep their value";
    EXPECT_DOUBLE_EQ(q.number("nilai"), 2.5);
}

// One bad column name, one bad table name and one empty key, which would leave nothing to tell the
// wanted row by. The count of zero at the end shows that none of the three calls wrote a row.
TEST_F(SqlHelperTest, UpdateElseInsertRefusesBadNamesBeforeWriting) {
    EXPECT_THROW(db::simpan_atau_tambah(*conn, "barang", {{"kode", "K1"}}, {{"nama = 'x' --", "y"}}), db::Error);
    EXPECT_THROW(db::simpan_atau_tambah(*conn, "barang; DROP TABLE barang", {{"kode", "K1"}}, {}), db::Error);
    EXPECT_THROW(db::simpan_atau_tambah(*conn, "barang", {}, {{"nama", "y"}}), db::Error);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM barang").toInt(), 0);
}

TEST_F(SqlHelperTest, UpdateElseInsertJoinsTheCallersTransaction) {
    {
        // Leaving the block without a commit rolls the transaction back. Had the helper committed
        // on its own, the row would survive and the count below would be 1.
        db::Transaction tx(*conn);
        db::simpan_atau_tambah(*conn, "barang", {{"kode", "K1"}}, {{"nama", "satu"}});
        // no commit: the caller's failure takes the row back
    }
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM barang").toInt(), 0);
}

}  // namespace

// The count a shared select list is checked against: a comma inside a call
// separates arguments, not columns.
TEST(JumlahKolom, CountsTopLevelCommasOnly) {
    EXPECT_EQ(db::jumlah_kolom("a.kode"), 1);
    EXPECT_EQ(db::jumlah_kolom("a.kode, a.nama, a.saldo"), 3);
    // Six commas, but three of them stand inside calls; the other three separate four columns. The
    // nested (2) closes one level only, so the depth of the parentheses has to be counted, not
    // just whether one is open.
    EXPECT_EQ(db::jumlah_kolom("a.kode, COALESCE(a.n2, 0), SUBSTR(a.nama, 1, (2)), a.x"), 4);
}
}  // namespace sql_test
