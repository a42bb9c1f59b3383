// The workbook writer: a real .xlsx file, the opener the lists hand it to, and
// the one message when it cannot be written or opened.
#include "ledger/report/excel.h"
#include "support/fixture.h"
#include "support/xlsx.h"
#include "core/file_baru.h"
#include "ui/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace excel_test {
namespace {

using namespace ledger::report;

class ExcelTest : public test::DbTest {
protected:
    void TearDown() override {
        set_pembuka_excel(nullptr);
        core::set_kait_file_baru({});
        DbTest::TearDown();
    }
    static LembarExcel contoh() {
        LembarExcel l;
        l.kolom = {{"No. Anggota", 15}, {"Nama", 15}, {"Saldo", 20, JenisSel::Uang}};
        l.baris = {{"007", "Siti", 1500000.1}, {"012", QVariant(), 0.2}};
        l.lebar_judul = 4;
        l.total = true;
        return l;
    }
};

TEST_F(ExcelTest, ARealWorkbookGoesToTheOpener) {
    QString dibuka;
    set_pembuka_excel([&](const QString& path) {
        dibuka = path;
        return true;
    });
    ASSERT_TRUE(buka_excel(contoh()));
    EXPECT_TRUE(prompter_.shown.empty());
    ASSERT_TRUE(dibuka.endsWith(".xlsx"));
    QFile f(dibuka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray isi = f.readAll();
    f.close();
    QFile::remove(dibuka);
    EXPECT_TRUE(isi.startsWith("PK\x03\x04")) << "a zip package";
    for (const char* bagian : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/styles.xml"})
        EXPECT_TRUE(isi.contains(bagian)) << bagian;
}

TEST_F(ExcelTest, TheSheetReadBackHoldsTextsAsTextAmountsAsNumbersAndTheTotal) {
    const QString file = path("baca.xlsx");
    tulis_workbook(file, contoh());
    const test::LembarXlsx l = test::baca_xlsx(file);
    const struct {
        const char* ref;
        const char* isi;
        bool angka;
    } sel[] = {
        {"A1", "No. Anggota", false}, {"C1", "Saldo", false},   {"A2", "007", false},  // leading zeros stay
        {"B2", "Siti", false},        {"C2", "1500000.1", true}, {"A3", "012", false},
        {"C3", "0.2", true},          {"C4", "1500000.3", true},  // the total, summed in cents
    };
    for (const auto& c : sel) {
        SCOPED_TRACE(c.ref);
        ASSERT_TRUE(l.sel.count(c.ref));
        EXPECT_EQ(l.sel.at(c.ref).isi, c.isi);
        EXPECT_EQ(l.sel.at(c.ref).angka, c.angka);
    }
    EXPECT_FALSE(l.sel.count("B3")) << "an empty value writes no cell";
    ASSERT_TRUE(l.sel.count("D1")) << "the heading's fill runs over lebar_judul cells";
    EXPECT_EQ(l.sel.at("D1").gaya, l.sel.at("A1").gaya);
    EXPECT_NE(l.sel.at("C2").gaya, 0) << "amounts carry their number format";
    EXPECT_FALSE(l.sel.count("A4")) << "the total row has no caption";
    EXPECT_NEAR(l.lebar.at(1), 15, 1);
    EXPECT_NEAR(l.lebar.at(3), 20, 1);
}

// In a shared folder the next document's name can be guessed to the second:
// a link planted under it, even one that points nowhere yet, is passed over
// like a file, and nothing is written where it points.
TEST_F(ExcelTest, ANamePlantedAsALinkIsPassedOverAndItsTargetNeverWritten) {
    const QString folder = path("bersama");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString korban = path("korban.xlsx");
    const QDateTime mulai = QDateTime::currentDateTime();
    QStringList jebakan;
    for (int d = 0; d <= 3; ++d) {
        const QString dasar = QDir(folder).filePath("ksp-" + mulai.addSecs(d).toString("yyyyMMdd-HHmmss"));
        for (const QString& nama : {dasar + ".xlsx", dasar + "-2.xlsx"}) {
            ASSERT_TRUE(QFile::link(korban, nama));
            jebakan << nama;
        }
    }
    core::FileBaru file = dokumen_baru(".xlsx", folder);
    const QString dibuat = file.path();
    EXPECT_FALSE(jebakan.contains(dibuat)) << dibuat.toStdString();
    EXPECT_FALSE(QFileInfo(dibuat).isSymLink());
    EXPECT_TRUE(dibuat.endsWith("-3.xlsx")) << dibuat.toStdString();
    tulis_workbook(file, contoh());
    EXPECT_EQ(test::baca_xlsx(dibuat).sel.at("B2").isi, "Siti");
    EXPECT_FALSE(QFileInfo::exists(korban)) << "written through a planted link";
    // Each call makes its own file: a second one never hands out the same name.
    EXPECT_NE(dokumen_baru(".xlsx", folder).path(), dibuat);
}

// Another account that may rename entries in the folder swaps a link in
// under the temporary name as the file appears: what is written still goes
// into the file made (moved aside), never into the file the link points at,
// and what was swapped in never takes the workbook's name.
TEST_F(ExcelTest, ALinkSwappedInAsTheWorkbookAppearsIsNeverWrittenThrough) {
    const QString korban = path("korban.db");
    QFile k(korban);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("ISI ASLI");
    k.close();
    QString dibuat;
    core::set_kait_file_baru([&](const QString& p) {
        dibuat = p;
        ASSERT_TRUE(QFile::rename(p, p + ".pindah"));
        ASSERT_TRUE(QFile::link(korban, p));
    });
    QString dibuka;
    set_pembuka_excel([&](const QString& p) {
        dibuka = p;
        return true;
    });
    const bool ok = buka_excel(contoh());
    core::set_kait_file_baru({});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(dibuka.isEmpty()) << dibuka.toStdString();
    EXPECT_EQ(prompter_.lastText(), ui::kPesanTakTerduga);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), "ISI ASLI");
    EXPECT_EQ(test::baca_xlsx(dibuat + ".pindah").sel.at("B2").isi, "Siti") << "the workbook is in the file made";
    QFile::remove(dibuat);
    QFile::remove(dibuat + ".pindah");
}

// A workbook killed half way must not stand half written under its name:
// while it is written no file of its name is there yet.
TEST_F(ExcelTest, AWorkbookAppearsUnderItsNameOnlyWhole) {
    const QString folder = path("bersama");
    QStringList saat_ditulis;
    core::set_kait_file_baru([&](const QString&) {
        saat_ditulis = QDir(folder).entryList({"ksp-*.xlsx"}, QDir::Files | QDir::System);
    });
    core::FileBaru file = dokumen_baru(".xlsx", folder);
    tulis_workbook(file, contoh());
    core::set_kait_file_baru({});
    EXPECT_TRUE(saat_ditulis.isEmpty()) << saat_ditulis.join(' ').toStdString();
    EXPECT_EQ(test::baca_xlsx(file.path()).sel.at("B2").isi, "Siti");
}

// A workbook that cannot be written leaves no file of its name behind, and
// takes nothing away that another swapped in under it.
TEST_F(ExcelTest, AWorkbookThatFailsLeavesNoFileAndRemovesNoOneElses) {
    const QString folder = path("bersama");
    LembarExcel rusak = contoh();
    rusak.kolom.resize(20000);  // more columns than a sheet has
    for (const bool ditukar : {false, true}) {
        SCOPED_TRACE(ditukar);
        QString dibuat;
        core::set_kait_file_baru([&](const QString& p) {
            dibuat = p;
            if (!ditukar) return;
            ASSERT_TRUE(QFile::rename(p, p + ".pindah"));
            ASSERT_TRUE(QFile::link(path("korban.db"), p));
        });
        {
            core::FileBaru file = dokumen_baru(".xlsx", folder);
            EXPECT_THROW(tulis_workbook(file, rusak), std::runtime_error);
        }
        core::set_kait_file_baru({});
        EXPECT_EQ(QFileInfo(dibuat).exists() || QFileInfo(dibuat).isSymLink(), ditukar)
            << "none of ours is left; the link swapped in stays";
        if (ditukar) QFile::remove(dibuat);
    }
}

// A name the caller chose is written again by the next export, and a link
// standing under it is replaced, never written through.
TEST_F(ExcelTest, AWorkbookUnderAChosenNameReplacesWhatStandsThere) {
    const QString nama = path("ulang.xlsx");
    tulis_workbook(nama, contoh());
    const qint64 pertama = QFileInfo(nama).size();
    EXPECT_NO_THROW(tulis_workbook(nama, contoh()));
    EXPECT_EQ(QFileInfo(nama).size(), pertama);

    const QString korban = path("korban.db");
    {
        QFile f(korban);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isi basis data");
    }
    const QString tautan = path("tautan.xlsx");
    ASSERT_TRUE(QFile::link(korban, tautan));
    tulis_workbook(tautan, contoh());
    EXPECT_FALSE(QFileInfo(tautan).isSymLink());
    QFile f(korban);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("isi basis data"));
}

TEST_F(ExcelTest, AWorkbookThatCannotBeWrittenSaysSoOnce) {
    EXPECT_THROW(tulis_workbook(path("tidak/ada/folder.xlsx"), contoh()), std::runtime_error);
}

// No spreadsheet program on the path: the desktop's own opener finds none,
// and the clerk is told so and where the workbook is, in the documents folder.
TEST_F(ExcelTest, AWorkbookNoProgramOpensIsKeptInTheDocumentsFolderAndTheMessageSaysWhere) {
    const QByteArray path_lama = qgetenv("PATH");
    qputenv("PATH", path("kosong").toLocal8Bit());
    set_pembuka_excel(nullptr);
    const bool dibuka = buka_excel(contoh());
    qputenv("PATH", path_lama);
    EXPECT_FALSE(dibuka);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    const QString pesan = prompter_.last().text;
    EXPECT_EQ(prompter_.last().title, "Pesan") << "titled as every message of the program";
    const QString awal = pesan_tak_terbuka(QString());
    ASSERT_TRUE(pesan.startsWith(awal)) << pesan.toStdString();
    const QString file = pesan.mid(awal.size());
    EXPECT_EQ(QFileInfo(file).absolutePath(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_TRUE(file.endsWith(".xlsx"));
    EXPECT_EQ(test::baca_xlsx(file).sel.at("B2").isi, "Siti") << "the workbook is whole";
    QFile::remove(file);
}

}  // namespace
}  // namespace excel_test
