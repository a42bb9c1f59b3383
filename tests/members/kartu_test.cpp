// The member card: the logo by the switch, the board's names, a member that
// is not stored, and missing company and switch rows.
#include "core/database.h"
#include "core/error.h"
#include "core/setelan.h"
#include "ledger/golden.h"
#include "members/kartu.h"
#include "support/anggota.h"
#include "support/fixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace members_kartu_test {
namespace {

using ledger::report::Rekaman;

// Each test starts from the sample data with the company, chairman and secretary renamed here, so
// expected texts such as "( Hadi Purnomo )" rest on SetUp and not on the sample's own names.
class KartuTest : public test::SampleTest {
protected:
    void SetUp() override {
        SampleTest::SetUp();
        conn().execute("UPDATE perusahaan SET nama = 'KSP Sejahtera', alamat = 'Jl. Merdeka 10'");
        conn().execute("UPDATE pengurus SET nama = 'Hadi Purnomo' WHERE Jabatan = 'Ketua'");
        conn().execute("UPDATE pengurus SET nama = 'Lina Marlina' WHERE Jabatan = 'Sekertaris'");
    }
    // A failed save ends this helper alone, because ASSERT_TRUE returns from the function it
    // stands in; the calling test goes on.
    void pasang_logo() {
        QImage logo(16, 16, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        ASSERT_TRUE(logo.save(QDir(core::folder_program()).filePath("logo.png")));
    }
    // The report is built anew on each call, so a switch, logo file or row changed between two
    // calls shows in the second recording.
    Rekaman rekam(const QString& NoAng) { return members::laporan_kartu(conn(), NoAng).rekam(); }
    // Searches the first page by box name, so the report must have recorded at least one page.
    static bool ada_gambar(const Rekaman& r) {
        for (const auto& b : r.halaman[0])
            if (b.nama == "Image2") return true;
        return false;
    }
};

TEST_F(KartuTest, TheLogoShowsByTheSwitchAndOnlyWhenThereIsOne) {
    // The four checks vary one condition at a time: switch off, switch on without a file, both
    // present, then switch off with the file still there.
    EXPECT_FALSE(ada_gambar(rekam("A-0003"))) << "switch off";
    core::simpan_saklar(conn(), "logo", true);
    EXPECT_FALSE(ada_gambar(rekam("A-0003"))) << "no logo picture";
    pasang_logo();
    const Rekaman r = rekam("A-0003");
    EXPECT_TRUE(ada_gambar(r));
    EXPECT_EQ(r.teks(0, "Label28"), "( Lina Marlina )");
    EXPECT_EQ(r.teks(0, "Label8"), "( Hadi Purnomo )");
    test::cocok_golden("members/Anggota1_logo.txt", r.daftar());
    core::simpan_saklar(conn(), "logo", false);
    EXPECT_FALSE(ada_gambar(rekam("A-0003")));
}

// Every caption and value of the card reads whole, the 16-digit identity
// number of the sample's member included.
TEST_F(KartuTest, NoTextOfTheCardIsCutShort) {
    auto lap = members::laporan_kartu(conn(), "A-0003");
    // Pins the full length first: an empty value would not count as cut short, and the check below
    // would then prove nothing about it.
    EXPECT_EQ(lap.rekam().teks(0, "Label37").size(), 16);
    EXPECT_EQ(lap.teks_terpotong(), QStringList());
}

TEST_F(KartuTest, MissingRowsPrintEmptyTextsAndAnUnknownMemberIsRefused) {
    conn().execute("DELETE FROM perusahaan");
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Ketua'");
    conn().execute("DELETE FROM tambahan WHERE aplikasi = 'logo'");
    // With the picture in place, the missing switch row is the one reason left for a card without
    // a logo.
    pasang_logo();
    // Spaces and lower case are part of the case: the card must still find the member and print
    // the stored form, A-0003.
    const Rekaman r = rekam(" a-0003 ");
    EXPECT_EQ(r.teks(0, "Label34"), "");
    EXPECT_EQ(r.teks(0, "Label8"), "");
    EXPECT_EQ(r.teks(0, "Label28"), "( Lina Marlina )");
    EXPECT_EQ(r.teks(0, "Label35"), "A-0003");
    EXPECT_EQ(r.teks(0, "Label40"), "14/02/2023");
    EXPECT_FALSE(ada_gambar(r));

    try {
        // The report refuses by throwing, while cetak_kartu below turns the same refusal into a
        // message and returns false.
        members::laporan_kartu(conn(), "X-1");
        ADD_FAILURE() << "a card for no member";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), " Anggota dengan kode tersebut belum ada !");
        EXPECT_EQ(e.title(), "");
    }
    EXPECT_FALSE(members::cetak_kartu("X-1"));
    EXPECT_EQ(prompter_.lastText(), " Anggota dengan kode tersebut belum ada !");
}

TEST_F(KartuTest, CetakShowsThePreview) {
    EXPECT_TRUE(members::cetak_kartu("A-0001"));
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Kartu Anggota") {
            found = true;
            // Closed here so that no visible preview with this title is left for a later search of
            // the top-level windows.
            w->close();
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace members_kartu_test
