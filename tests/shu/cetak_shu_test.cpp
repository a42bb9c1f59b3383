// The SHU prints: which rows each source gives and in what order, the
// scratch rows of the current user only, the savings captions on the loan
// layout and never after, an empty source, and the pages as golden files.
#include "db/connection.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "shu/cetak_shu.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekaman.h"

namespace cetak_shu_test {
namespace {

using ledger::report::Rekaman;
using shu::CetakSHU;

// Prints each kind of SHU report from a small set of loans, savings accounts and members, and
// compares what lands on the page. cetak() is the shared path: it fills temp_report for the
// signed-in user, builds the report from those rows and returns the recorded pages. The tests then
// read fields by name, and most also compare the whole listing with a golden file. The figures
// carry fractions, zeros, negatives and a null, so that rounding and row selection show in the
// output.
class CetakSHUTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Signs in user 01, whose scratch rows the reports fill; the rows of user 02 further down
        // must survive.
        masuk("01");
        conn().execute("UPDATE perusahaan SET nama = 'KSP Maju Bersama'");
        // P-02 goes in before P-01 so that the order of the print cannot come from the order of
        // insertion.
        pinjaman("P-02", "A-02", "Rina O'Brien", 25000.4, 10000);
        pinjaman("P-01", "A-01", "Budi Santoso", 125000.6, 50000);
        pinjaman("P-03", "A-01", "Budi Santoso", 0, 0);  // no share: not printed
        pinjaman("P-04", "A-03", "Joko", -1500, 2000);   // a negative share is printed
        simpanan("W-1", "A-02", "Rina O'Brien", 60000, 300000);
        simpanan("W-2", "A-01", "Budi Santoso", 120000.5, 600000);
        simpanan("W-3", "A-03", "Joko", 0, 100000);
        anggota("A-01", "Budi Santoso", "GURU", "a", 500000, 100000, 150000.6, 120000.5, 60000);
        // Never paid a mandatory saving, stored as null rather than 0, and is marked "ta"; the
        // member form must still print this member.
        anggota("A-02", "Rina O'Brien", "TANI", "ta", QVariant(), 300000, 0, 60000, 0);
        anggota("A-03", "Joko", "DAGANG", "a", 0, 0, -1500, 0, 2000);  // the two add up below 0
        anggota("A-04", "Siti", "GURU", "a", 0, 0, 0, 0, 0);
        // Another workstation's rows of some other report.
        conn().execute("INSERT INTO temp_report (user_id, T1, n1) VALUES ('02', 'X-1', 5), ('02', 'X-2', 6)");
    }

    void pinjaman(const char* kode, const char* kota, const char* nama, double shu, double angsur) {
        // A loan keeps its member's number in kota, a savings account in fax; the prints sort by
        // that number.
        test::Pinjaman(conn(), kode).kota(kota).nama(nama).set("shu", shu).set("totalangsur", angsur).simpan();
    }
    void simpanan(const char* kode, const char* fax, const char* nama, double shu, double saldo) {
        test::Penabung(conn(), kode).fax(fax).nama(nama).jenis("w").tabungan(saldo).set("shu", shu).simpan();
    }
    // wajib is a QVariant so that a null can be stored. The other amounts are plain numbers.
    void anggota(const char* NoAng, const char* nama, const char* sektor, const char* status2, const QVariant& wajib,
                 double pokok, double shupin, double shusim, double angsur) {
        test::Anggota(conn(), NoAng)
            .nama(nama)
            .sektor(sektor)
            .status2(status2)
            .set({{"simWajib", wajib}, {"SimPokok", pokok}, {"shupin", shupin}, {"shusim", shusim}, {"totalangsur", angsur}})
            .simpan();
    }

    Rekaman cetak(CetakSHU jenis, int baris) {
        // The scratch rows must be filled before the report is built, because the report reads
        // them. The count is the number of rows the source is expected to give.
        EXPECT_EQ(shu::isi_cetak_shu(conn(), jenis), baris);
        auto lap = shu::laporan_cetak_shu(conn(), jenis);
        // No field may have its text cut off by the layout.
        EXPECT_EQ(lap.teks_terpotong(), QStringList());
        return lap.rekam();
    }
    qint64 baris_lain() { return conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toLongLong(); }
};

TEST_F(CetakSHUTest, PerLoanListsTheSharesByMemberNumber) {
    const Rekaman r = cetak(CetakSHU::Pinjaman, 3);
    EXPECT_EQ(test::teks_semua(r, "Text1"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(test::teks_semua(r, "Text2"), (QStringList{"A-01", "A-02", "A-03"}));
    EXPECT_EQ(test::teks_semua(r, "Text3"), (QStringList{"P-01", "P-02", "P-04"}));
    // Rounded to whole rupiah for display: 125,000.6 becomes 125.001 and 25,000.4 becomes 25.000.
    // P-03 is missing because its share is 0.
    EXPECT_EQ(test::teks_semua(r, "Text6"), (QStringList{"125.001", "25.000", "-1.500"}));
    // 50,000 + 10,000 + 2,000 of interest instalments.
    EXPECT_EQ(r.teks(0, "Function1"), "62.000");
    EXPECT_EQ(r.teks(0, "Function2"), "148.501");  // 125,000.6 + 25,000.4 - 1,500
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Maju Bersama");
    EXPECT_EQ(r.teks(0, "Label1"), "SHU per pinjaman");
    EXPECT_EQ(r.teks(0, "Label11"), "15/03/2024");
    EXPECT_EQ(baris_lain(), 2);
    test::cocok_golden("shu/SHUPinjam_pinjaman.txt", r.daftar());

    // A second print replaces the user's own rows rather than adding to them.
    EXPECT_EQ(shu::isi_cetak_shu(conn(), CetakSHU::Pinjaman), 3);
    // Still 3 after two prints; adding to the old rows would give 6.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 3);
}

TEST_F(CetakSHUTest, PerSavingsAccountRelabelsTheLoanLayoutForThatPrintOnly) {
    const Rekaman r = cetak(CetakSHU::Simpanan, 2);
    // W-2 comes first because its member is A-01. W-3 has no share and is left out.
    EXPECT_EQ(test::teks_semua(r, "Text3"), (QStringList{"W-2", "W-1"}));
    EXPECT_EQ(test::teks_semua(r, "Text5"), (QStringList{"600.000", "300.000"}));  // the balance under "Simpanan"
    EXPECT_EQ(r.teks(0, "Label1"), "SHU Per Simpanan");
    EXPECT_EQ(r.teks(0, "Label6"), "Simpanan");
    EXPECT_EQ(r.teks(0, "Label10"), "Kode Simpanan");
    test::cocok_golden("shu/SHUPinjam_simpanan.txt", r.daftar());

    // Printed straight after the savings version on purpose: captions left over from it would show
    // up here.
    const Rekaman lagi = cetak(CetakSHU::Pinjaman, 3);
    EXPECT_EQ(lagi.teks(0, "Label1"), "SHU per pinjaman");
    EXPECT_EQ(lagi.teks(0, "Label6"), "Angsuran Jasa");
    EXPECT_EQ(lagi.teks(0, "Label10"), "Kode Pinjaman");
}

TEST_F(CetakSHUTest, PerMemberFormShowsMembersWithSharesAboveZero) {
    // A-03 adds up to -1,500 and A-04 to 0, so neither is listed, although the loan print does
    // show A-03's negative share.
    const Rekaman r = cetak(CetakSHU::Anggota, 2);
    EXPECT_EQ(test::teks_semua(r, "Text2"), (QStringList{"A-01", "A-02"}));
    EXPECT_EQ(test::teks_semua(r, "Text7"), (QStringList{"600.000", "300.000"}));  // mandatory + principal, empty as 0
    // Loan and savings shares together: 150,000.6 + 120,000.5 = 270,001.1, shown as 270.001.
    EXPECT_EQ(test::teks_semua(r, "Text9"), (QStringList{"270.001", "60.000"}));
    EXPECT_EQ(test::teks_semua(r, "Text10"), (QStringList{"a", "ta"}));
    EXPECT_EQ(r.teks(0, "Function5"), "330.001");
    EXPECT_EQ(r.teks(0, "Label1"), "Form Pembagian SHU");
    test::cocok_golden("shu/BagiSHU.txt", r.daftar());
}

TEST_F(CetakSHUTest, AnEmptySourceShowsTheHeadersAndZeroTotals) {
    // Clears P-04's negative share too, which would otherwise still be printed.
    conn().execute("UPDATE pelanggan SET shu = 0");
    const Rekaman r = cetak(CetakSHU::Pinjaman, 0);
    // An empty source still gives one page, and the checks below read that page, so the test stops
    // here without it.
    ASSERT_EQ(r.halaman.size(), 1u);
    EXPECT_TRUE(test::teks_semua(r, "Text3").isEmpty());
    EXPECT_EQ(r.teks(0, "Label13"), "Nama");
    EXPECT_EQ(r.teks(0, "Function1"), "0");
    EXPECT_EQ(r.teks(0, "Function2"), "0");
}

}  // namespace
}  // namespace cetak_shu_test
