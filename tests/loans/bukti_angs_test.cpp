// The receipt layout: one receipt per row of the user's scratch rows, the
// run-time captions, the logo by the switch, and what a caller may replace.
#include "core/database.h"
#include "core/setelan.h"
#include "ledger/golden.h"
#include "ledger/report/common.h"
#include "loans/bukti_angs.h"
#include "support/fixture.h"

#include <QDir>
#include <QImage>

namespace bukti_angs_test {
namespace {

using ledger::report::Rekaman;

// Builds the instalment receipt report from the scratch rows of the signed-in user and checks the
// recorded drawing instead of a printed page. The fixture stores three rows for user 01 and one
// for user 02, and fixes the clock so the printed date is known. Each test then changes settings
// or captions in the database or the caller's texts, builds the report anew and looks up drawn
// items by name. Whole layouts are compared with stored golden texts.
class BuktiAngsTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        // Signing in comes before the rows are written, because scratch rows belong to the current
        // user.
        masuk("01");
        core::set_jam(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
        ledger::report::TempReport t(conn(), loans::kolom_bukti_angs());
        t.tambah({"P-0001", "Budi Santoso", "DAGANG", "15/01/2024", "5000000", "10", "# Lima Ratus Tujuh Puluh Lima Ribu Rupiah #",
                  "3", 575000.0, 500000.0, 75000.0, 575000.0});
        // Here the rounded amount differs from the exact one: 100,000 + 6,666.67 = 106,666.67,
        // received as 107,000.
        t.tambah({"P-0002", "Siti Aminah", "TANI", "01/02/2024", "1200000", "12", "# Seratus Tujuh Ribu Rupiah #", "1",
                  107000.0, 100000.0, 6666.67, 106666.67});
        // The apostrophe in the name checks that quotes pass through the database as plain data.
        t.tambah({"P-0003", "Rina O'Brien", "JASA", "20/02/2024", "3000000", "6", "# Lima Ratus Empat Puluh Ribu Rupiah #",
                  "6", 540000.0, 500000.0, 39950.4, 539950.4});
        // Another workstation's rows are none of these receipts.
        conn().execute("INSERT INTO temp_report (user_id, T1, T2) VALUES ('02', 'X-0001', 'Orang Lain')");
    }
    // The clock is set through a free function and would outlive this fixture, so it is reset
    // before the base class finishes.
    void TearDown() override {
        core::set_jam({});
        SampleTest::TearDown();
    }
    // Texts come in page order. An empty list means the item was not drawn at all, while a list of
    // empty strings means it was drawn blank; the tests depend on that difference.
    static QStringList semua(const Rekaman& r, const QString& nama) {
        QStringList out;
        for (const auto& h : r.halaman)
            for (const auto& b : h)
                if (b.nama == nama) out << b.teks;
        return out;
    }
    static int gambar(const Rekaman& r) {
        int n = 0;
        for (const auto& h : r.halaman)
            for (const auto& b : h) n += b.jenis == ledger::report::Jenis::Gambar;
        return n;
    }
};

TEST_F(BuktiAngsTest, OneReceiptPerRowWithTheRunTimeCaptions) {
    core::simpan_saklar(conn(), "logo", true);
    QImage logo(16, 16, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    // The logo is read from the program folder, so the file has to be there before the report is
    // built.
    ASSERT_TRUE(logo.save(QDir(core::folder_program()).filePath("logo.png")));
    auto lap = loans::laporan_bukti_angs(conn());
    EXPECT_EQ(lap.layout().caption, "Bukti Angsuran");
    const Rekaman r = lap.rekam();
    EXPECT_EQ(semua(r, "Text1"), (QStringList{"P-0001", "P-0002", "P-0003"}));
    EXPECT_EQ(semua(r, "Text4"), (QStringList{"5.000.000,00", "1.200.000,00", "3.000.000,00"}));
    EXPECT_EQ(semua(r, "Text10"), (QStringList{"575.000,00", "107.000,00", "540.000,00"}));
    EXPECT_EQ(semua(r, "Label21"), QStringList(3, "16-Mar-2024"));
    EXPECT_EQ(semua(r, "Label22"), QStringList(3, "KSP Sejahtera Bersama"));
    EXPECT_EQ(semua(r, "Label27"), QStringList(3, "( Bambang Wijaya )"));
    EXPECT_EQ(semua(r, "Label25"), QStringList(3, "Tanda Terima Angsuran"));
    EXPECT_EQ(gambar(r), 3);
    EXPECT_EQ(lap.teks_terpotong(), QStringList());
    test::cocok_golden("loans/Bukti_angs_tiga.txt", r.daftar());

    // The switch off: the logo's place stays blank, the rest where it was.
    core::simpan_saklar(conn(), "logo", false);
    // A new report is built after the switch changes; the recording made earlier keeps its logos
    // for the comparison below.
    const Rekaman tanpa = loans::laporan_bukti_angs(conn()).rekam();
    EXPECT_EQ(gambar(tanpa), 0);
    // Reduces a recording to names and positions without images, so a missing logo that shifted
    // other items would show up.
    const auto isi = [](const Rekaman& x) {
        QStringList out;
        for (const auto& h : x.halaman)
            for (const auto& b : h)
                if (b.jenis != ledger::report::Jenis::Gambar) out << QString("%1 %2 %3").arg(b.nama).arg(b.x).arg(b.y);
        return out;
    };
    EXPECT_EQ(isi(tanpa), isi(r));
    test::cocok_golden("loans/Bukti_angs_tanpa_logo.txt", tanpa.daftar());
}

TEST_F(BuktiAngsTest, ACallerReplacesThreeCaptionsAndHidesTheRoundedRow) {
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Bendahara'");
    loans::TeksBuktiAngs teks;
    teks.Label25 = "Realisasi Pinjaman";
    teks.Label7 = "Suku Bunga ";
    teks.Label9 = "Jenis Bunga";
    // Without the rounded row its label items and its amount are absent altogether, not merely
    // blank.
    teks.dibulatkan = false;
    const Rekaman r = loans::laporan_bukti_angs(conn(), teks).rekam();
    EXPECT_EQ(semua(r, "Label25"), QStringList(3, "Realisasi Pinjaman"));
    EXPECT_EQ(semua(r, "Label7"), QStringList(3, "Suku Bunga "));
    EXPECT_EQ(semua(r, "Label9"), QStringList(3, "Jenis Bunga"));
    for (const char* nama : {"Label31", "Label32", "Text10"}) EXPECT_TRUE(semua(r, nama).isEmpty()) << nama;
    EXPECT_EQ(semua(r, "Label27"), QStringList(3, "")) << "no treasurer: an empty signature line";
    test::cocok_golden("loans/Bukti_angs_realisasi.txt", r.daftar());

    // No cooperative row: an empty heading; no rows of this user: no receipt.
    conn().execute("DELETE FROM perusahaan");
    // The heading is still drawn on each of the three receipts, only without text.
    EXPECT_EQ(semua(loans::laporan_bukti_angs(conn()).rekam(), "Label22"), QStringList(3, ""));
    ledger::report::TempReport(conn(), loans::kolom_bukti_angs()).kosongkan();
    const Rekaman kosong = loans::laporan_bukti_angs(conn()).rekam();
    EXPECT_TRUE(semua(kosong, "Text1").isEmpty());
    // Clearing the scratch rows touched the current user's only; the row stored for user 02 in the
    // set-up is still there.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);
}

}  // namespace
}  // namespace bukti_angs_test
