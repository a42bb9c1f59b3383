// The repairs of voucher rows whose date holds only a time of day.
#include "cashbank/pembetulan.h"
#include "support/fixture.h"

namespace pembetulan_test {
namespace {

// Runs the repair of bank voucher dates and the repair of voucher lines against a database seeded
// by hand. Each test mixes sound, broken and unmatched rows, calls the repair, then checks the
// returned counts together with the stored values. The seeding helpers bind dates as plain text,
// so a time such as 10:15:00 lands in the date column, which is the damage the repairs select on.
class PembetulanTest : public test::DbTest {
protected:
    void kepala_bank(const char* nomor, const char* tanggal, const char* ref) {
        conn().execute("INSERT INTO hbank (nomor, tanggal, no_ref) VALUES (?, ?, ?)", {nomor, tanggal, ref});
    }
    void jurnal(const char* nomor, const char* tanggal, const char* ref) {
        conn().execute("INSERT INTO hjurnal (nomor, tanggal, no_ref) VALUES (?, ?, ?)", {nomor, tanggal, ref});
    }
    QString tanggal_bank(const char* nomor) {
        return conn().scalar("SELECT tanggal FROM hbank WHERE nomor = ?", {nomor}).toString();
    }
};

TEST_F(PembetulanTest, BankDatesComeFromTheFirstJournalWithTheReference) {
    jurnal("GL1", "2024-03-05", "R1");
    jurnal("GL2", "2024-04-09", "R1");  // a later journal with the same reference
    jurnal("GL3", "2024-03-07", "R2");
    kepala_bank("BM1", "10:15:00", "R1");
    kepala_bank("BM2", "09:00:00", "R2");
    kepala_bank("BM3", "2024-03-01", "R2");  // a proper date
    // No journal has this reference, so the row is counted as not found and must keep its time.
    kepala_bank("BM4", "11:30:00", "TIDAK-ADA");

    const auto h = cashbank::betulkan_tanggal_bank(conn());
    EXPECT_EQ(h.dibetulkan, 2);
    EXPECT_EQ(h.tidak_ditemukan, 1);
    EXPECT_EQ(tanggal_bank("BM1"), "2024-03-05");
    EXPECT_EQ(tanggal_bank("BM2"), "2024-03-07");
    EXPECT_EQ(tanggal_bank("BM3"), "2024-03-01");
    EXPECT_EQ(tanggal_bank("BM4"), "11:30:00");

    // Mended rows are not selected again.
    const auto lagi = cashbank::betulkan_tanggal_bank(conn());
    EXPECT_EQ(lagi.dibetulkan, 0);
    // BM4 still holds a time, so a second run meets it and counts it again.
    EXPECT_EQ(lagi.tidak_ditemukan, 1);
}

TEST_F(PembetulanTest, BrokenLinesTakeTheirVouchersNumberAndDate) {
    kepala_bank("BM1", "2024-03-05", "R1");
    kepala_bank("BM2", "2024-03-06", "R1");
    // The broken line holds the reference R1 where its voucher number belongs. BM1 and BM2 both
    // carry R1, and BM1 is the expected match. The distinct amounts identify the lines afterwards,
    // since the repair rewrites their numbers.
    conn().execute("INSERT INTO dkasbank (nomor, tanggal, perkiraan, kredit) VALUES ('R1', '10:15:00', '02.1101', 5)");
    conn().execute("INSERT INTO dkasbank (nomor, tanggal, perkiraan, kredit) VALUES ('BM2', '2024-03-06', '02.1101', 7)");
    conn().execute("INSERT INTO dkasbank (nomor, tanggal, perkiraan, kredit) VALUES ('X9', '08:00:00', '02.1101', 9)");

    const auto h = cashbank::betulkan_baris_voucher(conn());
    EXPECT_EQ(h.dibetulkan, 1);
    EXPECT_EQ(h.tidak_ditemukan, 1);
    // Joined to its voucher by number again.
    EXPECT_EQ(conn().scalar("SELECT d.kredit FROM hbank h JOIN dkasbank d ON h.nomor = d.nomor "
                            "WHERE h.nomor = 'BM1'").toDouble(), 5);
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM dkasbank WHERE kredit = 5").toString(), "2024-03-05");
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM dkasbank WHERE kredit = 7").toString(), "2024-03-06");
    EXPECT_EQ(conn().scalar("SELECT nomor FROM dkasbank WHERE kredit = 9").toString(), "X9");
}

}  // namespace
}  // namespace pembetulan_test
