// Document numbers: building them from the per-user counters, raising the
// counters, and drawing numbers inside a save.
#include "core/error.h"
#include "core/nomor.h"
#include "core/simpan.h"
#include "support/fixture.h"

namespace nomor_test {
namespace {

// Sets a user's counters in the hitung table, then checks the numbers that buat_nomor previews,
// the tambah_hitung routines raise and Penomoran draws inside simpan_dengan_kunci. A number
// depends on three pieces of shared state: the logged-in user, the clock and that user's counter
// column. They must therefore be in place before a number is asked for, and SetUp logs in as 01
// for this. A preview leaves the counter alone, while a draw in a save that succeeds moves it on.
class NomorTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
    }
    // The insert comes first because an UPDATE on a missing row changes nothing and raises no
    // error. The column name goes in through arg() since SQL placeholders bind values, not
    // identifiers.
    void set_hitung(const QString& user_id, const QString& kolom, qint64 n) {
        if (!conn().scalar("SELECT 1 FROM hitung WHERE user_id = ?", {user_id}).isValid())
            conn().execute("INSERT INTO hitung (user_id) VALUES (?)", {user_id});
        conn().execute(QString("UPDATE hitung SET %1 = ? WHERE user_id = ?").arg(kolom), {n, user_id});
    }
    // Gives 0 for a user without a row as well as for a counter at zero, because an invalid
    // QVariant converts to 0. A test that cares about the difference has to count rows.
    qint64 hitung(const QString& user_id, const QString& kolom) {
        return conn().scalar(QString("SELECT %1 FROM hitung WHERE user_id = ?").arg(kolom), {user_id}).toLongLong();
    }
};

TEST_F(NomorTest, PreviewBuildsPrefixMonthYearUserAndFiveDigits) {
    const struct {
        const char* user_id;
        const char* prefix;
        const char* kolom;
        qint64 counter;
        QDate today;
        const char* expected;
    } cases[] = {
        {"01", "GL", "GL", 0, {2024, 3, 15}, "GL03240100001"},
        {"01", "PN", "PN", 4711, {2024, 3, 15}, "PN03240104712"},
        {"01", "RN", "RN", 99999, {2024, 3, 15}, "RN03240100001"},
        {"3", "GL", "GL", 3, {2024, 3, 15}, "GL0324300004"},
        {"AB", "KK", "KM", 12, {2025, 12, 31}, "KK1225AB00013"},
        {"x'", "BK", "BM", 99998, {2000, 1, 1}, "BK0100x'99999"},
    };
    // The number is the counter plus one in five digits, so 4711 gives 04712 and 99999 goes round
    // to 00001. KK and BK read the columns KM and BM, which is why prefix and column are separate
    // fields.
    for (const auto& c : cases) {
        set_hitung(c.user_id, c.kolom, c.counter);
        core::set_jam(QDateTime(c.today, QTime(8, 0)));
        masuk(c.user_id);
        EXPECT_EQ(core::buat_nomor(c.prefix, c.kolom), QString(c.expected)) << c.expected;
        EXPECT_EQ(hitung(c.user_id, c.kolom), c.counter) << "a preview changes nothing";
    }
}

TEST_F(NomorTest, NewUserCountsFromZeroAndRaisesWrapAfter99999) {
    EXPECT_EQ(hitung("01", "GL"), 0);
    core::tambah_hitung_gl(conn());
    EXPECT_EQ(hitung("01", "GL"), 1);
    EXPECT_TRUE(core::buat_nomor("GL", "GL").endsWith("00002"));

    // At 99999 the preview and the raise must agree: the preview shows 00001 and the raise stores
    // 1, not 0 or 100000, so the next preview is 00002.
    set_hitung("01", "PN", 99999);
    EXPECT_TRUE(core::buat_nomor("PN", "PN").endsWith("00001"));
    core::tambah_hitung_pn(conn());
    EXPECT_EQ(hitung("01", "PN"), 1);
    EXPECT_TRUE(core::buat_nomor("PN", "PN").endsWith("00002"));

    core::tambah_hitung_rn(conn());
    core::tambah_hitung_km(conn());
    core::tambah_hitung_bm(conn());
    core::tambah_hitung_bm(conn());
    EXPECT_EQ(hitung("01", "RN"), 1);
    EXPECT_EQ(hitung("01", "KM"), 1);
    EXPECT_EQ(hitung("01", "BM"), 2);
    EXPECT_EQ(hitung("01", "GL"), 1) << "each routine raises its own column only";
}

TEST_F(NomorTest, ASaveDrawsTheNumberItShowedAndTheNextSaveTheFollowingOne) {
    set_hitung("01", "KM", 41);
    const QString shown = core::buat_nomor("KK", "KM");
    QString drawn, second, gl;
    // KK and KM share the column KM, so starting from 41 the first draw takes 42 and the second
    // 43, although the prefixes differ. GL has its own column and starts at 1.
    core::simpan_dengan_kunci(conn(), [&](core::Penomoran& nomor) {
        drawn = nomor.ambil("KK", "KM");
        second = nomor.ambil("KM");
        gl = nomor.ambil("GL");
    });
    EXPECT_EQ(drawn, shown);
    EXPECT_EQ(drawn, "KK03240100042");
    EXPECT_EQ(second, "KM03240100043");
    EXPECT_EQ(gl, "GL03240100001");
    EXPECT_EQ(hitung("01", "KM"), 43);
}

TEST_F(NomorTest, WithoutACounterRowThePreviewIsEmptyAndTheSaveFailsWritingNothing) {
    masuk("99");
    EXPECT_EQ(core::buat_nomor("GL", "GL"), "");
    EXPECT_THROW(core::tambah_hitung_gl(conn()), db::Error);
    conn().exec("CREATE TABLE coba (nomor TEXT)");
    try {
        core::simpan_dengan_kunci(
            conn(),
            [&](core::Penomoran& nomor) {
                // This row is written before the draw fails, so finding coba empty afterwards
                // shows that the whole save was rolled back.
                conn().execute("INSERT INTO coba (nomor) VALUES ('sebelum')");
                nomor.ambil("GL");
            },
            {"Penyimpanan gagal !"});
        FAIL() << "the save went through";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Penyimpanan gagal !");
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM coba").toInt(), 0);
    // Counts rows because hitung() would return 0 either way. The failed draw must not create a
    // counter row for the user.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM hitung WHERE user_id = '99'").toInt(), 0);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

}  // namespace

TEST_F(NomorTest, ABlockOfNumbersIsWhatSingleDrawsWouldGiveAcrossTheWrap) {
    set_hitung("01", "PN", 99997);
    std::vector<QString> blok, kosong;
    core::simpan_dengan_kunci(conn(), [&](core::Penomoran& nomor) {
        // A block of zero uses up nothing: the block after it still begins at 99998, the number
        // following the counter's 99997.
        kosong = nomor.ambil_banyak("PN", 0);
        blok = nomor.ambil_banyak("PN", 5);
    });
    EXPECT_TRUE(kosong.empty());
    const std::vector<QString> diharapkan = {"PN03240199998", "PN03240199999", "PN03240100001", "PN03240100002",
                                             "PN03240100003"};
    EXPECT_EQ(blok, diharapkan);
    EXPECT_EQ(hitung("01", "PN"), 3) << "the counter stands where five single draws leave it";

    core::simpan_dengan_kunci(conn(), [&](core::Penomoran& nomor) { blok = {nomor.ambil("PN")}; });
    EXPECT_EQ(blok.front(), "PN03240100004");
}
}  // namespace nomor_test
