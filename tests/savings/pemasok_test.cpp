// The savings account table.
#include "support/fixture.h"

namespace {

using PemasokTest = test::DbTest;

TEST_F(PemasokTest, AccountNumbersAreUniqueWithoutRegardToCaseAndRowsKeepTheirOrder) {
    for (const char* kode : {"T-002", "T-001", "d-001"})
        conn().execute("INSERT INTO pemasok (kode, nama, jenis, status2) VALUES (?, 'A', 't', 'a')", {kode});
    EXPECT_THROW(conn().execute("INSERT INTO pemasok (kode, nama) VALUES ('D-001', 'B')"), db::Error);
    auto q = conn().query("SELECT kode FROM pemasok ORDER BY id");
    QStringList order;
    while (q.next()) order << q.text("kode");
    EXPECT_EQ(order, QStringList({"T-002", "T-001", "d-001"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM pemasok WHERE jenis = 'T' AND status2 = 'A'").toInt(), 3)
        << "codes compare without regard to case";
}

}  // namespace
