// The loan card service: lines written with the loan's new outstanding amount,
// their RN numbers drawn under the save, and the readers in writing order
// whatever the dates.
#include "loans/kartu_pinjaman.h"

#include "core/clock.h"
#include "core/simpan.h"
#include "support/fixture.h"

#include <QDateTime>

namespace kartu_pinjaman_test {
namespace {

using loans::BarisPiutang;

// Runs the card tests against the fixture database as user 01 with the clock held in March 2024.
// Both settings matter: the expected numbers begin RN032401, which matches that month, year and
// user.
class KartuPinjamanTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    }
    void TearDown() override {
        // The clock setting outlives the fixture object, so it is handed back empty here rather
        // than leaving this test's date to later tests.
        core::set_jam({});
        DbTest::TearDown();
    }
    // One movement of P-01: the writer moves the outstanding, then writes its line.
    qint64 gerak(const QDate& tgl, double debet, double kredit) {
        // The new outstanding is worked out before the save because the line stores it as its
        // sisa: 0 + 1000000 gives 1000000, and a payment of 100000 then gives 900000.
        pinjaman_ += debet - kredit;
        qint64 id = 0;
        core::simpan_dengan_kunci(conn(), [&](core::Penomoran& nomor) {
            BarisPiutang b;
            b.tanggal = tgl;
            b.jatuh_tempo = tgl.addMonths(1);
            b.kode_pelanggan = "P-01";
            b.nama_pelanggan = "Budi";
            b.no_ref = "-";
            b.keterangan = debet ? "REALISASI" : "ANGSURAN";
            b.debet = debet;
            b.kredit = kredit;
            // Each call gives either a debit or a credit and 0 for the other, so the sum is simply
            // the amount moved.
            b.pokok = debet + kredit;
            b.ke = 3;
            b.nomor_jurnal = "GL0001";
            id = loans::catat_kartu_pinjaman(conn(), nomor, pinjaman_, b);
        });
        return id;
    }
    double pinjaman_ = 0;
};

TEST_F(KartuPinjamanTest, LinesKeepWritingOrderAndTheirRunningBalance) {
    const qint64 a = gerak(QDate(2024, 3, 10), 1000000, 0);
    gerak(QDate(2024, 3, 10), 0, 100000);  // the same day: after the first
    gerak(QDate(2024, 3, 20), 0, 100000);
    gerak(QDate(2024, 3, 5), 0, 50000);    // back-dated: still last
    conn().execute("UPDATE piutang SET cetak = 's' WHERE id = ?", {a});
    // This overload takes no numbering object, so the line brings its own number. It belongs to
    // P-02 and must not turn up in P-01's card.
    loans::catat_kartu_pinjaman(conn(), 0, BarisPiutang{.nomor = "RNX", .kode_pelanggan = "P-02", .debet = 5});

    // The lower-case code must still find the lines written under P-01.
    const auto kartu = loans::kartu_pinjaman(conn(), "p-01");
    ASSERT_EQ(kartu.size(), 4u);
    const double sisa[] = {1000000, 900000, 800000, 750000};
    const QDate tgl[] = {{2024, 3, 10}, {2024, 3, 10}, {2024, 3, 20}, {2024, 3, 5}};
    double sebelum = 0;
    for (size_t i = 0; i < kartu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kartu[i].nomor, QString("RN0324010000%1").arg(i + 1)) << "drawn from the user's RN counter";
        EXPECT_EQ(kartu[i].tanggal, tgl[i]);
        EXPECT_EQ(kartu[i].sisa, sisa[i]);
        // Ties every balance to the line before it, so a wrong order fails even where the single
        // amounts look plausible.
        EXPECT_EQ(kartu[i].sisa, sebelum + kartu[i].debet - kartu[i].kredit);
        EXPECT_EQ(kartu[i].Status, "b");
        EXPECT_EQ(kartu[i].ke, 3);
        EXPECT_EQ(kartu[i].jatuh_tempo, tgl[i].addMonths(1));
        sebelum = kartu[i].sisa;
    }
    EXPECT_EQ(kartu[0].id, a);
    EXPECT_EQ(kartu[0].cetak, "s");
    EXPECT_EQ(kartu[1].cetak, "b") << "every line starts unprinted";

    const auto turun = loans::kartu_pinjaman(conn(), "P-01", loans::Urutan::Turun);
    ASSERT_EQ(turun.size(), 4u);
    EXPECT_EQ(turun.front().id, kartu.back().id);
    EXPECT_EQ(turun.back().id, kartu.front().id);

    // Invalidates the third line. With the first already marked printed, only the second and
    // fourth remain for the unprinted reader.
    conn().execute("UPDATE piutang SET Status = 'x' WHERE id = ?", {kartu[2].id});
    const auto belum = loans::baris_belum_cetak_pinjaman(conn(), "P-01");
    ASSERT_EQ(belum.size(), 2u) << "neither the printed line nor an invalid one";
    EXPECT_EQ(belum[0].id, kartu[1].id);
    EXPECT_EQ(belum[1].id, kartu[3].id);
    EXPECT_EQ(loans::baris_piutang(conn(), kartu[1].id).sisa, 900000);
    // An id that matches no line gives back a row with id 0 instead of throwing.
    EXPECT_EQ(loans::baris_piutang(conn(), 999999).id, 0);
    EXPECT_TRUE(loans::kartu_pinjaman(conn(), "P-99").empty());
}

}  // namespace
}  // namespace kartu_pinjaman_test
