// The savings account table.
#include "savings/pemasok.h"
#include "savings/deposito.h"
#include "support/fixture.h"
#include "support/rekening.h"

namespace pemasok_test {
namespace {

using PemasokTest = test::DbTest;

TEST_F(PemasokTest, AccountNumbersAreUniqueWithoutRegardToCaseAndRowsKeepTheirOrder) {
    // Inserted in an order that differs from the order of the codes, so the later read by id
    // cannot pass through sorting by kode.
    for (const char* kode : {"T-002", "T-001", "d-001"})
        test::Penabung(conn(), kode).nama("A").jenis("t").status2("a").simpan();
    // Differs from the stored d-001 only in case, so the insert itself must fail.
    EXPECT_THROW(test::Penabung(conn(), "D-001").nama("B").simpan(), db::Error);
    auto q = conn().query("SELECT kode FROM pemasok ORDER BY id");
    QStringList order;
    while (q.next()) order << q.text("kode");
    // Three rows also show that the refused D-001 left nothing behind.
    EXPECT_EQ(order, QStringList({"T-002", "T-001", "d-001"}));
    // The rows hold lower-case 't' and 'a', so the upper-case filter finds all three only if these
    // columns ignore case too.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pemasok WHERE jenis = 'T' AND status2 = 'A'").toInt(), 3)
        << "codes compare without regard to case";
}

TEST_F(PemasokTest, TimeDepositsDueForTheReminder) {
    // A deposit registered on the 31st is expected on the 1st after a month too short to have that
    // day: 1 May is due because April ends on the 30th, while 1 April is not because March has a
    // 31st. The short month's own last day, 30 April, is not due. For the 29th, 1 March is
    // expected in leap and common years alike.
    const struct {
        const char* registrasi;
        // The principal counts from 1,000,000 inclusive; 999,999 is left out.
        double pokok;
        const char* jatuh_tempo;
        const char* hari;
        bool due;
        // These defaults describe an active time deposit, so only the rows testing another kind or
        // status spell them out.
        const char* jenis = "d";
        const char* status2 = "a";
    } cases[] = {
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-15", true},
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-16", false},
        {"2023-01-15", 1000000, "2030-01-15", "2023-01-15", false},  // registered today
        {"2023-01-15", 999999, "2030-01-15", "2024-03-15", false},
        {"2023-01-15", 1000000, "2024-03-14", "2024-03-15", false},  // matured yesterday
        {"2023-01-15", 1000000, "2024-03-15", "2024-03-15", true},   // matures today
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-15", false, "t"},
        {"2023-01-15", 1000000, "2030-01-15", "2024-03-15", false, "d", "pa"},
        {"2023-01-31", 1000000, "2030-01-31", "2024-01-31", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-05-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-07-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-10-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-12-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-03-01", true},
        {"2023-01-31", 1000000, "2030-01-31", "2024-04-01", false},
        {"2023-01-31", 1000000, "2030-01-31", "2024-06-01", false},
        {"2023-01-31", 1000000, "2030-01-31", "2024-02-01", false},
        {"2023-01-31", 1000000, "2030-01-31", "2024-04-30", false},
        {"2023-01-30", 1000000, "2030-01-30", "2024-03-01", true},
        {"2023-01-30", 1000000, "2030-01-30", "2024-05-01", false},
        {"2023-01-29", 1000000, "2030-01-29", "2024-02-29", true},  // leap year
        {"2023-01-29", 1000000, "2030-01-29", "2024-03-01", true},
        {"2023-01-29", 1000000, "2030-01-29", "2023-03-01", true},  // common year
        {"2023-01-29", 1000000, "2030-01-29", "2023-02-28", false},
        {"2023-01-01", 1000000, "2030-01-01", "2024-03-01", true},
        {"2023-01-01", 1000000, "2030-01-01", "2024-03-31", false},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty table, which lets the code D1 be reused and keeps the
        // count at 0 or 1.
        conn().execute("DELETE FROM pemasok");
        test::tambah_deposito(conn(), "D1", c.registrasi, c.pokok, c.jatuh_tempo, c.jenis, c.status2);
        const QDate hari = QDate::fromString(c.hari, Qt::ISODate);
        EXPECT_EQ(savings::hitung_deposito_jatuh(conn(), hari), c.due ? 1 : 0)
            << "registered " << c.registrasi << " principal " << c.pokok << " maturing " << c.jatuh_tempo << " on "
            << c.hari;
    }
}

// Uses no fixture because the calculation takes only a date and a number of months.
TEST(JatuhTempo, TheSameDayMonthsLaterOrTheLastDayOfAShorterMonth) {
    const struct {
        QDate registrasi;
        // Months are counted from the registration date in one go: 30 January plus 2 gives 30
        // March, where stepping through 29 February would lose the 30th. Zero months gives the
        // registration date back.
        int waktu;
        QDate jatuh_tempo;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},   // leap year
        {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2023, 3, 31}, 11, {2024, 2, 29}},
        {{2024, 2, 29}, 12, {2025, 2, 28}},
        {{2024, 2, 29}, 48, {2028, 2, 29}},
        {{2024, 8, 31}, 1, {2024, 9, 30}},
        {{2024, 1, 30}, 2, {2024, 3, 30}},   // the day comes back where the month has it
        {{2024, 11, 15}, 3, {2025, 2, 15}},  // across the year end
        {{2024, 5, 10}, 0, {2024, 5, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(savings::hitung_jatuh_tempo(c.registrasi, c.waktu), c.jatuh_tempo)
            << c.registrasi.toString(Qt::ISODate).toStdString() << " + " << c.waktu;
}

}  // namespace
}  // namespace pemasok_test
