#include "core/konfirmasi.h"
#include "core/setelan.h"
#include "db/schema.h"
#include "support/fixture.h"

namespace core_setelan_test {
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

// A text holding a NUL character is refused on both engines alike: the
// server would cut it at the NUL without a word (and a search by it would
// find the cut text), the embedded file would keep it whole.
TEST_F(SetelanTest, ATextHoldingANulIsRefusedNotCutOnEitherEngine) {
    core::simpan_setelan(conn(), "potlain1", 0, "Iuran Dansos");
    const QString nul = QString("Iuran") + QChar(0) + "Kematian";
    EXPECT_THROW(core::simpan_setelan(conn(), "potlain1", 0, nul), db::Error);
    EXPECT_EQ(core::nilai2(conn(), "potlain1"), "Iuran Dansos");
    EXPECT_THROW(core::nilai2(conn(), QString("potlain1") + QChar(0) + "x"), db::Error);
    EXPECT_THROW(conn().execute("INSERT INTO tambahan2 (kode, nilai2) VALUES (?, ?)", QVariantList{QString("potlain2"), nul}), db::Error);
    EXPECT_FALSE(core::setelan(conn(), "potlain2"));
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
    // Every database brings the shipped password, kept as a hash too.
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));
    EXPECT_FALSE(core::nilai2(conn(), "Password").contains("80426"));
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'Password'");
    EXPECT_FALSE(core::cek_password_manager(conn(), "80426"));
    core::simpan_password_manager(conn(), "80426");  // the settings form's save on a missing row
    const QString stored = core::nilai2(conn(), "Password");
    EXPECT_FALSE(stored.contains("80426"));
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));
    EXPECT_FALSE(core::cek_password_manager(conn(), "80427"));
    EXPECT_EQ(core::nilai(conn(), "Password"), 100000000);
    core::simpan_setelan(conn(), "Password", 2500000, stored);
    core::simpan_password_manager(conn(), "baru-123");
    EXPECT_TRUE(core::cek_password_manager(conn(), "baru-123"));
    EXPECT_FALSE(core::cek_password_manager(conn(), "80426"));
    EXPECT_EQ(core::nilai(conn(), "Password"), 2500000);  // the limit is untouched
}

TEST_F(SetelanTest, ADeskOpenedFirstOnADatabaseWithoutTheRowSetsTheTenMillionLimit) {
    conn().execute("DELETE FROM tambahan WHERE aplikasi = 'Password'");
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'Password'");
    core::siapkan_konfirmasi(conn());
    EXPECT_EQ(core::nilai(conn(), "Password"), 10000000);
    EXPECT_TRUE(core::cek_password_manager(conn(), "80426"));
    EXPECT_EQ(core::saklar_ada(conn(), "Password"), std::optional<bool>(false));
}

TEST_F(SetelanTest, MandatorySavingsAmountRowInNewAndUpgradedDatabases) {
    EXPECT_EQ(core::setelan(conn(), "sw").value_or(core::Setelan{-1, {}}).Nilai, 0);

    // A database of the first version that lacks it gets it once; one that
    // has it keeps its amount.
    const auto versi_lama = [&] {
        conn().engine().setUserVersion(1);
        db::Schema::global().apply(conn());
    };
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'sw'");
    versi_lama();
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM tambahan2 WHERE kode = 'sw'").toInt(), 1);
    EXPECT_EQ(core::nilai(conn(), "sw", -1), 0);
    EXPECT_GE(conn().engine().userVersion(), 2);
    core::simpan_setelan(conn(), "SW", 15000, " ");
    versi_lama();
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM tambahan2 WHERE kode = 'sw'").toInt(), 1);
    EXPECT_EQ(core::nilai(conn(), "sw"), 15000);
}

TEST_F(SetelanTest, TheStripMarginRowInNewAndUpgradedDatabases) {
    // The cash desk's own fallback, so that both strips print alike.
    EXPECT_EQ(core::nilai(conn(), "valid", -1), 1440);
    EXPECT_EQ(core::nilai2(conn(), "valid"), " ");

    conn().execute("DELETE FROM tambahan2 WHERE kode = 'valid'");
    conn().engine().setUserVersion(10);
    db::Schema::global().apply(conn());
    EXPECT_EQ(core::nilai(conn(), "valid", -1), 1440);
    core::simpan_setelan(conn(), "valid", 2880, " ");
    conn().engine().setUserVersion(10);
    db::Schema::global().apply(conn());
    EXPECT_EQ(conn().scalar("SELECT count(*) FROM tambahan2 WHERE kode = 'valid'").toInt(), 1);
    EXPECT_EQ(core::nilai(conn(), "valid"), 2880);
}

}  // namespace
}  // namespace core_setelan_test
