#include "core/setelan.h"
#include "support/fixture.h"

namespace {

using SetelanTest = test::DbTest;

TEST_F(SetelanTest, KeysAreFoundWhateverTheirCase) {
    core::simpan_saklar(conn(), "RCBulat", true);
    core::simpan_setelan(conn(), "Word", 0, "/usr/bin/libreoffice");
    const struct {
        const char* key;
        bool saklar;
        const char* nilai2;
    } cases[] = {{"RCBulat", true, ""}, {"RCbulat", true, ""}, {"rcbulat", true, ""}};
    for (const auto& c : cases) EXPECT_EQ(core::saklar(conn(), c.key), c.saklar) << c.key;
    EXPECT_EQ(core::nilai2(conn(), "word"), "/usr/bin/libreoffice");
    EXPECT_EQ(core::nilai2(conn(), "WORD"), "/usr/bin/libreoffice");

    core::simpan_saklar(conn(), "rcBULAT", false);  // the same row, not a second one
    EXPECT_FALSE(core::saklar(conn(), "RCBulat"));
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM tambahan WHERE aplikasi = 'RCBulat'").toInt(), 1);
    EXPECT_THROW(conn().execute("INSERT INTO tambahan2 (kode) VALUES ('WORD')"), db::Error);
}

TEST_F(SetelanTest, MissingRowsGiveTheReadersDefault) {
    EXPECT_FALSE(core::saklar(conn(), "tidakada"));
    EXPECT_FALSE(core::saklar_ada(conn(), "tidakada").has_value());
    EXPECT_EQ(core::nilai(conn(), "tidakada", 1440), 1440);
    EXPECT_EQ(core::nilai2(conn(), "tidakada", "-"), "-");
    EXPECT_EQ(core::nilai(conn(), "ba"), 42);  // rows every database brings
    EXPECT_FALSE(core::tanggal_posting(conn(), "pt").has_value());
    conn().execute("UPDATE posting SET tanggal = '2024-02-29' WHERE kode = 'PT'");
    EXPECT_EQ(core::tanggal_posting(conn(), "pt"), QDate(2024, 2, 29));
}

TEST_F(SetelanTest, ManagerPasswordIsKeptAsAHash) {
    const QString stored = core::nilai2(conn(), "Password");
    EXPECT_FALSE(stored.contains("80426"));
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));
    EXPECT_FALSE(core::cek_password_manager(conn(), "80427"));
    core::simpan_password_manager(conn(), "baru-123");
    EXPECT_TRUE(core::cek_password_manager(conn(), "baru-123"));
    EXPECT_FALSE(core::cek_password_manager(conn(), "80426"));
    EXPECT_EQ(core::nilai(conn(), "Password"), 100000000);  // the limit is untouched
}

}  // namespace
