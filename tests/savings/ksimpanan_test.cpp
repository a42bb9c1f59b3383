// The savings card report: every line of the one account in the order
// written, whatever its status, under the account's own header.
#include "savings/ksimpanan.h"
#include "core/error.h"
#include "support/fixture.h"

#include "pratinjau.h"

namespace ksimpanan_test {
namespace {

// Logs a user in over the sample data and writes card lines straight into hutang, so a test picks
// each line's date, status and running balance itself.
class KSimpananTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        masuk();
    }
    void baris(const char* nomor, const char* tanggal, const char* kode, double debet, double kredit, double sisa,
               const char* status) {
        // The name and description are the same for both accounts' lines, so only kode tells them
        // apart.
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa, "
                       "Status) VALUES (?, ?, ?, 'Siti Aminah', 'SETORAN TUNAI', ?, ?, ?, ?)",
                       {nomor, tanggal, kode, debet, kredit, sisa, status});
    }
};

TEST_F(KSimpananTest, EveryLineOfTheAccountInTheOrderWritten) {
    // Has to run while 01.0001 still has no lines. The inner catch checks the text, then rethrows
    // so that EXPECT_THROW still sees the exception.
    EXPECT_THROW(
        {
            try {
                savings::laporan_KSimpanan(conn(), "01.0001");
            } catch (const core::UserError& e) {
                EXPECT_EQ(e.text(), "Belum ada data !");
                throw;
            }
        },
        core::UserError);
    // Written out of date order; one line reversed ('h'), one of another account.
    baris("PN2", "2024-03-20", "01.0001", 0, 100000, 100000, "b");
    baris("PN9", "2024-03-21", "01.0002", 0, 7000, 7000, "b");
    // Dated before PN2 but written after it, so sorting by date would put it first. The balance
    // runs 100,000 - 2,500.50 = 97,499.50, and PN4 brings it to 1,097,499.50, printed as
    // 1.097.500.
    baris("PN3", "2024-03-05", "01.0001", 2500.5, 0, 97499.5, "h");
    baris("PN4", "2024-03-22", "01.0001", 0, 1000000, 1097499.5, "b");
    auto lap = savings::laporan_KSimpanan(conn(), "01.0001");
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label17"), "01.0001");
    EXPECT_EQ(r.teks(0, "Label13"), "Siti Aminah") << "the account's own name when none is given";
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Sejahtera Bersama");
    const QString semua = r.daftar();
    // indexOf gives -1 for a missing number, so a >= 0 with a < b < c proves that all three lines
    // are present as well as ordered.
    const qsizetype a = semua.indexOf("PN2"), b = semua.indexOf("PN3"), c = semua.indexOf("PN4");
    EXPECT_TRUE(a >= 0 && a < b && b < c) << semua.toStdString();
    EXPECT_FALSE(semua.contains("PN9"));
    EXPECT_TRUE(semua.contains("05/03/2024"));
    EXPECT_TRUE(semua.contains("1.097.500")) << "whole rupiah";
    EXPECT_EQ(savings::laporan_KSimpanan(conn(), "01.0001", "Nama Lain").rekam().teks(0, "Label13"), "Nama Lain");

    EXPECT_TRUE(savings::pratinjau_KSimpanan("01.0001"));
    QStringList judul;
    EXPECT_EQ(test::tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Kartu Simpanan"});
    // With no lines the preview returns false and shows the message through the prompter, where
    // the report itself throws.
    EXPECT_FALSE(savings::pratinjau_KSimpanan("01.0002x"));
    EXPECT_EQ(prompter_.lastText(), "Belum ada data !");
}

}  // namespace
}  // namespace ksimpanan_test
