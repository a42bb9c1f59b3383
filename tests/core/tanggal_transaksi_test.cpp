// The transaction-date rule and the amount ceiling: the range and what the
// settings may do to it, the largest amount, and the date boxes of the
// desks offering the same range.
#include "cashbank/tkas_form.h"
#include "core/batas_jumlah.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "savings/bhutang_form.h"
#include "support/batas.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QDateEdit>

#include <cmath>

namespace tanggal_transaksi_test {
namespace {

// Checks which transaction dates and amounts the core rules accept, and that desk forms offer the
// same date range. The fixture logs in and fixes the program's clock before each test, since the
// upper date limit depends on the current year. Date cases go through a helper that turns
// acceptance or refusal into a bool and checks the refusal text on the way. The settings test
// stores range limits through the test's own connection and reads their effect back through the
// same rule.
class TanggalTransaksi : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk();
        // With the year fixed at 2024, the end of next year is 31/12/2025, the limit the tests
        // below spell out.
        core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    }
    void TearDown() override {
        ui::forms().closeAll();
        // The clock is set through a free function, so the fixed date would not go away with the
        // fixture object.
        core::set_jam({});
        SampleTest::TearDown();
    }
    // Only a UserError counts as a refusal; another exception type escapes and fails the test.
    bool diterima(const QDate& d) {
        try {
            core::cek_tanggal_transaksi(conn(), d);
            return true;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), test::pesan_tanggal_transaksi());
            return false;
        }
    }
};

TEST_F(TanggalTransaksi, ARealDateFrom2000ToTheEndOfNextYear) {
    const std::pair<QDate, bool> kasus[] = {
        {QDate(), false},           {QDate(1, 1, 1), false},     {QDate(1999, 12, 31), false},
        {QDate(2000, 1, 1), true},  {QDate(2024, 3, 16), true},  {QDate(2025, 12, 31), true},
        {QDate(2026, 1, 1), false}, {QDate(9999, 12, 31), false},
    };
    for (const auto& [d, boleh] : kasus) EXPECT_EQ(diterima(d), boleh) << d.toString(Qt::ISODate).toStdString();
    // The helper compares against this same text, so the literal wording is pinned once here.
    EXPECT_EQ(test::pesan_tanggal_transaksi(),
              "Tanggal transaksi harus diisi dengan tanggal antara 01/01/2000 dan 31/12/2025 !");
    // Stored text as the runs pass it: no date, or a date with a time of day.
    EXPECT_THROW(core::cek_tanggal_transaksi(conn(), QString("31/12/2024")), core::UserError);
    // The text refused above names a day inside the range, so its day/month/year spelling is what
    // fails.
    EXPECT_EQ(core::cek_tanggal_transaksi(conn(), QString("2024-03-16 10:15")), QDate(2024, 3, 16));
}

TEST_F(TanggalTransaksi, TheSettingsWidenTheRangeButNeverNarrowIt) {
    core::simpan_setelan(conn(), "tgl_transaksi_awal", 0, "1995-07-01");
    core::simpan_setelan(conn(), "tgl_transaksi_akhir", 0, "2030-06-30");
    EXPECT_TRUE(diterima(QDate(1995, 7, 1)));
    EXPECT_TRUE(diterima(QDate(2030, 6, 30)));
    EXPECT_THROW(core::cek_tanggal_transaksi(conn(), QDate(1995, 6, 30)), core::UserError);
    EXPECT_THROW(core::cek_tanggal_transaksi(conn(), QDate(2030, 7, 1)), core::UserError);

    // 2020 would cut off twenty years and the other text is no date, so both defaults stand.
    core::simpan_setelan(conn(), "tgl_transaksi_awal", 0, "2020-01-01");
    core::simpan_setelan(conn(), "tgl_transaksi_akhir", 0, "bukan tanggal");
    const core::RentangTanggal r = core::rentang_tanggal_transaksi(conn());
    EXPECT_EQ(r.awal, QDate(2000, 1, 1));
    EXPECT_EQ(r.akhir, QDate(2025, 12, 31));
}

TEST_F(TanggalTransaksi, AmountsUpToTwoToTheFiftyThirdCents) {
    EXPECT_EQ(core::kJumlahTerbesar, 90071992547409.92);
    EXPECT_EQ(core::sen(core::kJumlahTerbesar), qint64(1) << 53) << "the ceiling itself is whole cents";
    for (double ok : {0.0, 0.01, 1e13, core::kJumlahTerbesar, -core::kJumlahTerbesar})
        EXPECT_NO_THROW(core::cek_batas_jumlah(ok)) << ok;
    // The first value is only 8 cents over the ceiling. NaN compares false with everything, so a
    // bare "greater than" test would let it through.
    for (double tidak : {90071992547410.0, -90071992547410.0, 1e15, 9.3e16, 1e300, double(INFINITY), double(NAN)}) {
        try {
            core::cek_batas_jumlah(tidak, "Jumlah Realisasi");
            ADD_FAILURE() << tidak;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), test::pesan_batas_jumlah("Jumlah Realisasi"));
        }
    }
}

TEST_F(TanggalTransaksi, TheDeskDateBoxesOfferTheSameRange) {
    std::vector<QDateEdit*> kotak;
    auto* t = ui::forms().open_as<cashbank::Tkas>("Tkas");
    ASSERT_TRUE(t);
    kotak = {t->DTPicker1, t->DTPicker1b};
    auto* b = ui::forms().open_as<savings::bhutang>("bhutang");
    ASSERT_TRUE(b);
    kotak.push_back(b->DTPicker1h);
    // Both forms must still be open here, as their boxes are read through raw pointers.
    for (QDateEdit* k : kotak) {
        EXPECT_EQ(k->minimumDate(), QDate(2000, 1, 1)) << k->objectName().toStdString();
        EXPECT_EQ(k->maximumDate(), QDate(2025, 12, 31)) << k->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tanggal_transaksi_test
