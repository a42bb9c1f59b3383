// The selection type alone: the SQL it writes from its conditions, the values
// bound in order, the caption, and its count and blocks against real rows on
// the engine the fixture chooses.
#include "db/connection.h"
#include "db/seleksi.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace seleksi_test {
namespace {

TEST(Seleksi, WritesItsConditionsInOrderWithTheirValues) {
    db::Seleksi s(QStringLiteral("barang"));
    EXPECT_EQ(s.sql(), "SELECT * FROM barang ORDER BY kode");
    EXPECT_EQ(s.klausa(), "");
    EXPECT_EQ(s.where(), "");

    // Each call adds one condition joined by AND. The search text loses its outer blanks but keeps
    // its own wildcard, so "  Ab%  " is bound as "%Ab%%". Two columns are joined by OR inside
    // parentheses, because AND binds tighter and would otherwise tie only the first column to the
    // earlier conditions; one column needs none.
    s.dan("jenis = 't'").dan("status2 = ?", {"a"}).cari({"kode", "nama"}, "  Ab%  ").cari({"kota"}, "x");
    EXPECT_EQ(s.where(), "jenis = 't' AND status2 = ? AND (lower(\"kode\") LIKE lower(?) ESCAPE '\\' OR "
                         "lower(\"nama\") LIKE lower(?) ESCAPE '\\') AND lower(\"kota\") LIKE lower(?) ESCAPE '\\'");
    // One value per placeholder, in the order the text names them: the search over two columns
    // binds its pattern twice, between the status and the last search.
    EXPECT_EQ(s.nilai(), QVariantList({"a", "%Ab%%", "%Ab%%", "%x%"}));
    EXPECT_EQ(s.sql("kode, nama"), "SELECT kode, nama FROM barang WHERE " + s.where() + " ORDER BY kode");
    EXPECT_EQ(s.sql_tanpa_urut("COUNT(*)"), "SELECT COUNT(*) FROM barang WHERE " + s.where());

    // A `?` inside a quoted literal is text; a missing or extra value is a fault of the caller.
    EXPECT_NO_THROW(db::Seleksi("barang").dan("nama <> 'apa?' AND kode = ?", {"k"}));
    // The placeholders are counted against the values given, so a mismatch is refused in either
    // direction, and as a logic_error rather than the db::Error of a failed statement.
    EXPECT_THROW(db::Seleksi("barang").dan("kode = ?"), std::logic_error);
    EXPECT_THROW(db::Seleksi("barang").dan("kode = ?", {"a", "b"}), std::logic_error);
    EXPECT_THROW(db::Seleksi("barang").cari({}, "x"), std::logic_error);
}

TEST(Seleksi, CaptionIsItsPartsOrNone) {
    db::Seleksi s("barang");
    EXPECT_FALSE(s.judul().has_value());
    s.tambah_judul("");
    EXPECT_EQ(s.judul(), "") << "an empty part still makes a caption";
    s.tambah_judul("GURU").tambah_judul("Tagihan YA");
    // The parts are joined, not filtered: the empty first part stays in the list, which is why the
    // caption starts with the separator.
    EXPECT_EQ(s.judul(), " / GURU / Tagihan YA");
    EXPECT_EQ(s.judul(" - "), " - GURU - Tagihan YA");
    EXPECT_EQ(s.bagian_judul(), QStringList({"", "GURU", "Tagihan YA"}));
}

class SeleksiDb : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Inserted out of code order: the selection's order is its own.
        for (const char* k : {"B3", "A1", "C9", "B1", "A2"})
            conn().execute("INSERT INTO pelanggan (kode, nama, status2) VALUES (?, ?, ?)",
                           {k, QStringLiteral("Nama %1").arg(k), k[0] == 'C' ? "ta" : "a"});
    }
    // Reads the first column of each row, so a select list handed to it must begin with kode.
    static QStringList kode(const std::vector<QVariantList>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r.at(0).toString();
        return out;
    }
};

TEST_F(SeleksiDb, CountsAndReadsInBlocks) {
    db::Seleksi s("pelanggan");
    // Leaves out C9, the one row stored with "ta", so four of the five rows remain.
    s.dan("status2 = ?", {"a"});
    EXPECT_EQ(s.hitung(conn()), 4);
    EXPECT_EQ(kode(s.blok(conn(), "kode, nama")), QStringList({"A1", "A2", "B1", "B3"}));
    EXPECT_EQ(s.blok(conn(), "kode, nama").front(), QVariantList({"A1", "Nama A1"}));
    // The numbers are the offset and then the size: of A1, A2, B1, B3 one is skipped and two are
    // taken.
    EXPECT_EQ(kode(s.blok(conn(), "kode", 1, 2)), QStringList({"A2", "B1"}));
    EXPECT_EQ(kode(s.blok(conn(), "kode", 3)), QStringList({"B3"})) << "a negative size reads the rest";
    EXPECT_EQ(kode(s.blok(conn(), "kode", 0, 0)), QStringList());
    // An offset beyond the last row gives an empty list, not an error.
    EXPECT_EQ(kode(s.blok(conn(), "kode", 9, 5)), QStringList());

    // Narrows the same selection further: the status condition still holds, and of its four rows
    // only "Nama B1" and "Nama B3" contain a b.
    s.cari({"nama"}, "b");
    EXPECT_EQ(s.hitung(conn()), 2);
    EXPECT_EQ(kode(s.blok(conn(), "kode")), QStringList({"B1", "B3"}));

    // The second argument replaces the default order by kode. There is no condition here, so C9
    // counts again and comes first.
    db::Seleksi urut("pelanggan", "nama DESC");
    auto q = urut.baca(conn(), "kode", 0, 2);
    QStringList out;
    while (q.next()) out << q.text("kode");
    EXPECT_EQ(out, QStringList({"C9", "B3"}));
}

}  // namespace
}  // namespace seleksi_test
