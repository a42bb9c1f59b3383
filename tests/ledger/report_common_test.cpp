// What reports share: temp_report kept per user, the failure path of a report
// builder, the signature row, the letterhead, the journal layout isijurnalr,
// and the golden pages of every registered report.
#include "ledger/golden.h"
#include "ledger/golden_data.h"
#include "ledger/report/common.h"
#include "ledger/report/isijurnalr.h"
#include "ledger/report/registry.h"
#include "support/fixture.h"

#include <QDirIterator>
#include "support/folder.h"

namespace report_common_test {
namespace {

using namespace ledger::report;

// Base for the tests that need a database. The helpers write and count temp_report rows per user.
// No user is passed to TempReport, so whoever masuk logged in last decides whose rows it touches.
class ReportDb : public test::DbTest {
protected:
    int rows_of(const QString& user) {
        return conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = ?", {user}).toInt();
    }
    // Logs in as `user` and leaves that login in place for the rest of the test. Each name goes
    // into T1 and its position, counted from 1, into n1: {"z", "y", "x"} gives n1 = 1, 2, 3.
    void isi(const QString& user, const QStringList& names) {
        masuk(user);
        TempReport t(conn(), {"T1", "n1"});
        // Without this the second run for "02" would add to the first, and its count would be 6
        // instead of 3.
        t.kosongkan();
        for (int i = 0; i < names.size(); ++i) t.tambah({names[i], double(i + 1)});
    }
};

TEST_F(ReportDb, TempReportKeepsEachUsersRows) {
    isi("01", {"a", "b"});
    isi("02", {"z", "y", "x"});
    EXPECT_EQ(rows_of("01"), 2);
    isi("02", {"w", "v", "u"});  // a second run replaces only "02"'s rows
    EXPECT_EQ(rows_of("01"), 2);
    EXPECT_EQ(rows_of("02"), 3);

    // Reading goes by the current login as well: logged in as "02", baca returns three rows and
    // none of the two of "01".
    masuk("02");
    const Data d = TempReport(conn(), {"T1", "n1"}).baca();
    ASSERT_EQ(d.baris(), 3);
    EXPECT_EQ(d.nilai(0, 0).toString(), "w");  // in the order written
    EXPECT_EQ(d.nilai(2, 0).toString(), "u");
    // Sorted by column, "u" comes first although it was written last, and the lower-case t1 still
    // finds T1.
    const Data urut = TempReport(conn(), {"T1", "n1"}).baca({"t1"});
    EXPECT_EQ(urut.nilai(0, 0).toString(), "u");
    // The constructor itself refuses a name that is not a plain column, before any row is read or
    // written.
    EXPECT_THROW(TempReport(conn(), {"T1; DROP TABLE hjurnal"}), std::logic_error);
}

// The builder empties and refills the user's rows before it throws. Both steps have to be undone
// together, so that the row "lama" from the earlier run is still there. The error's own text is
// not shown, only the message passed to jalankan_laporan.
TEST_F(ReportDb, AFailingBuilderShowsItsTextAndLeavesNothingWritten) {
    isi("01", {"lama"});
    const bool ok = jalankan_laporan(kGagal3, [](db::Connection& c) {
        TempReport t(c, {"T1"});
        t.kosongkan();
        t.tambah({"baru"});
        throw db::Error("disk full");
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Preview gagal, Kode : Temporary Report, Restart Program ! ");
    EXPECT_EQ(conn().scalar("SELECT T1 FROM temp_report WHERE user_id = '01'").toString(), "lama");

    // A builder that ends normally keeps its rows. This one does not call kosongkan, so "lagi"
    // joins "lama" and the count is 2.
    EXPECT_TRUE(jalankan_laporan(kGagal1, [](db::Connection& c) { TempReport(c, {"T1"}).tambah({"lagi"}); }));
    EXPECT_EQ(rows_of("01"), 2);
}

// The names are filled in at run time over the design text: the preparer from the login, the
// others from pengurus. A post with no row there prints empty brackets instead of failing.
TEST_F(ReportDb, SignatureRowNamesTheUserBookkeeperAndManager) {
    masuk("01", "BUDI");
    conn().execute("UPDATE pengurus SET nama = 'Agus' WHERE Jabatan = 'Jurubuku'");
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Manager'");
    Layout l(QStringLiteral("TTD"));
    tambah_tanda_tangan(l.kaki_laporan(), 0, 9000);
    Laporan lap(l, Data({"x"}));
    EXPECT_EQ(lap.rekam().teks(0, "labelsiapttd"), "(                              )");  // design text

    // The layout may still be changed after a recording; the next rekam lays the pages out again
    // with the new captions.
    pasang_tanda_tangan(lap.layout(), baca_tanda_tangan(conn()));
    const Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0, "labelsiap"), "Disiapkan Oleh");
    EXPECT_EQ(r.teks(0, "labelsiapttd"), "( BUDI )");
    EXPECT_EQ(r.teks(0, "labelperiksattd"), "( Agus )");
    EXPECT_EQ(r.teks(0, "labelsetujuttd"), "(  )");
}

TEST_F(ReportDb, CommonPageHeader) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju'");
    Layout l(QStringLiteral("Daftar"));
    tambah_kepala_umum(l, "Daftar Anggota");
    pasang_nama_koperasi(l, conn());
    Laporan lap(l, Data({"x"}));
    EXPECT_EQ(lap.rekam().teks(0),
              (QStringList{"Nama :", "KSP Maju", "Nama Laporan :", "Daftar Anggota", "Halaman :", "1", "dari", "1"}));
}

TEST_F(ReportDb, LetterheadFromTheCompanyRowOrEmpty) {
    conn().execute("UPDATE perusahaan SET nama = 'KSP Maju', alamat = 'Jl. Kenanga 3', telepon = '0271-1', "
                   "fax = '0271-2', email = 'No. 12/BH/2001'");
    // These are the control names, shared by tambah_kop, which creates the controls, and
    // pasang_kop, which finds them again to fill them, so both calls need the same Kop.
    Kop kop{"logo", "nama", "bh", "alamat", "telp", "lbltelp"};
    Layout l(QStringLiteral("Kop"));
    tambah_kop(l.kepala_halaman(), kop);
    pasang_kop(l, conn(), kop);
    Laporan lap(l, Data({"x"}));
    // The second text comes from the email column, which holds the "No. 12/BH/2001" set above. The
    // logo adds no text to the list.
    EXPECT_EQ(lap.rekam().teks(0),
              (QStringList{"KSP Maju", "No. 12/BH/2001", "Jl. Kenanga 3", "Phone / Fax :", "0271-1 / 0271-2"}));

    conn().execute("DELETE FROM perusahaan");
    pasang_kop(lap.layout(), conn(), kop);
    // With the company row gone, the values of the first filling are overwritten with blanks. The
    // fixed label and the " / " between the two numbers stay.
    EXPECT_EQ(lap.rekam().teks(0), (QStringList{"", "", "", "Phone / Fax :", " / "}));
}

class IsiJurnal : public ReportDb {
protected:
    void SetUp() override {
        ReportDb::SetUp();
        conn().execute("UPDATE perusahaan SET nama = 'KSP Sejahtera', alamat = 'Jl. Merdeka 10'");
        test::tulis_jurnal(conn());
        // Another journal whose lines must not show.
        conn().execute("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                       "VALUES ('GL0324010002', '2024-03-15', '01.101', 'Kas', 5, 0)");
    }
};

// The fixture's extra journal line shares account 01.101 with this journal. If it leaked in, there
// would be a fourth account and one total would read 1.500.005,50.
TEST_F(IsiJurnal, ThreeLinesAndTotals) {
    Laporan lap = laporan_isijurnal(conn(), "GL0324010001", QDate(2024, 3, 15));
    EXPECT_EQ(lap.layout().caption, "Jurnal Manual");
    const Rekaman r = lap.rekam();
    ASSERT_EQ(r.halaman.size(), 1u);
    QStringList accounts;
    for (const auto& b : r.halaman[0])
        if (b.nama == "Text1") accounts << b.teks;
    EXPECT_EQ(accounts, (QStringList{"06.101", "06.102", "01.101"}));
    EXPECT_EQ(r.teks(0, "Function1"), "1.500.000,50");
    EXPECT_EQ(r.teks(0, "Function2"), "1.500.000,50");
    EXPECT_EQ(r.teks(0, "Label35"), "KSP Sejahtera");
    EXPECT_EQ(r.teks(0, "Label36"), "Jl. Merdeka 10");
    EXPECT_EQ(r.teks(0, "Label26"), "GL0324010001");
    EXPECT_EQ(r.teks(0, "Label28"), "15/03/2024");
    EXPECT_EQ(r.teks(0, "Label10"), "JV-7");
    EXPECT_EQ(r.teks(0, "Label2"), "Bayar listrik dan air");
    EXPECT_EQ(r.teks(0, "Label38"), "Isi Jurnal");
}

// The second header has the same number but the next day's date. Lines joined to both headers
// would double the totals to 3.000.001,00, and the description could become "dobel".
TEST_F(IsiJurnal, DuplicateHeaderDoesNotRepeatTheLines) {
    conn().execute("INSERT INTO hjurnal (nomor, tanggal, keterangan) VALUES ('GL0324010001', '2024-03-16', 'dobel')");
    const Rekaman r = laporan_isijurnal(conn(), "GL0324010001", QDate(2024, 3, 15)).rekam();
    EXPECT_EQ(r.teks(0, "Function1"), "1.500.000,50");
    EXPECT_EQ(r.teks(0, "Label2"), "Bayar listrik dan air");
}

TEST_F(IsiJurnal, CetakShowsThePreview) {
    EXPECT_TRUE(cetak_isijurnal("GL0324010001", QDate(2024, 3, 15)));
    EXPECT_TRUE(prompter_.shown.empty());
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Jurnal Manual") {
            found = true;
            // Closed here so that the window does not stay open into later tests.
            w->close();
        }
    EXPECT_TRUE(found);
}

// Every registered report printed with its sample parameters over the golden
// data, compared with tests/data/<name>.txt.
class GoldenReport : public test::DataGolden, public ::testing::WithParamInterface<std::string> {};

TEST_P(GoldenReport, PagesMatchTheGoldenFile) {
    const EntriLaporan& e = laporan_terdaftar(QString::fromStdString(GetParam()));
    Laporan lap = buat_laporan(e, conn(), e.contoh);
    const Rekaman r = lap.rekam();
    ASSERT_FALSE(r.halaman.empty());
    // An empty report could match an equally empty golden file, so the sample parameters must find
    // at least one row.
    EXPECT_GT(lap.data().baris(), 0) << "the sample parameters find no rows";
    test::cocok_golden(e.nama + QStringLiteral(".txt"), r.daftar());
    // A text wider than its box prints cut off or over its neighbour. The
    // SHU prints keep a row number in `n1`, where the sample rows, shared with
    // the lists, hold an amount.
    QStringList terpotong = lap.teks_terpotong();
    // Only this exact control and text is excused, and only in these two reports; another cut text
    // in them still fails.
    if (e.nama == QLatin1String("SHUPinjam") || e.nama == QLatin1String("BagiSHU"))
        terpotong.removeAll(QStringLiteral("Text1: 1249999.5"));
    EXPECT_EQ(terpotong, QStringList());
}

std::vector<std::string> nama_terdaftar() {
    std::vector<std::string> out;
    for (const EntriLaporan& e : semua_laporan()) out.push_back(e.nama.toStdString());
    return out;
}

// The report's name becomes the end of the test's name, as in
// Registry/GoldenReport.PagesMatchTheGoldenFile/BagiSHU. GoogleTest therefore needs registered
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, GoldenReport, ::testing::ValuesIn(nama_terdaftar()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// A golden file whose report is gone (or was renamed) would never be compared again.
TEST(GoldenFiles, EachBelongsToARegisteredReport) {
    // Subfolders are not searched; only .txt files directly in the data folder count as golden
    // files.
    QDirIterator it(test::folder_data(), {QStringLiteral("*.txt")}, QDir::Files);
    int n = 0;
    while (it.hasNext()) {
        const QString nama = QFileInfo(it.next()).completeBaseName();
        // The lookup throws for a name that is not registered, which is how a leftover file is
        // found.
        EXPECT_NO_THROW(laporan_terdaftar(nama)) << nama.toStdString();
        ++n;
    }
    // A wrong or empty folder would otherwise pass without checking a single file.
    EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace report_common_test
