// The month-end close of a small cooperative: every monthly run in order over
// members with savings of every kind, time deposits and loans of every
// method. The books hold before and after, each run posts, and what the close
// moved in the ledger is the sum of its runs' journals.
#include "core/clock.h"
#include "db/connection.h"
#include "support/fixture.h"
#include "support/koperasi.h"

namespace tutup_bulan_test {
namespace {

class TutupBulan : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 3, 31), QTime(17, 0)));
    }
    void TearDown() override {
        core::set_jam({});
        DbTest::TearDown();
    }
    double total_jurnal() { return conn().scalar("SELECT COALESCE(SUM(debet), 0) FROM djurnal").toDouble(); }
};

TEST_F(TutupBulan, EveryRunPostsAndTheBooksHoldBeforeAndAfter) {
    test::buat_koperasi(conn(), {.anggota = 1000, .benih = 7, .akhir = QDate(2024, 3, 31)});
    ASSERT_EQ(test::periksa_buku(conn()), QStringList()) << "the generated history";
    const double sebelum = total_jurnal();

    const std::vector<test::LangkahTutup> langkah = test::tutup_bulan(conn(), QDate(2024, 3, 31));
    double jumlah = 0;
    for (const test::LangkahTutup& l : langkah) {
        jumlah += l.jumlah;
        if (l.posting) {
            EXPECT_GT(l.jumlah, 0) << l.nama.toStdString() << " posted nothing";
        }
    }
    EXPECT_EQ(test::periksa_buku(conn()), QStringList()) << "after the close";
    EXPECT_NEAR(total_jurnal() - sebelum, jumlah, 0.005) << "the close moved exactly its runs' journals";
}

}  // namespace
}  // namespace tutup_bulan_test
