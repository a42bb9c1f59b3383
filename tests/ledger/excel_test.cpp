// The workbook writer: a real .xlsx file, the opener the lists hand it to, and
// the one message when it cannot be written or opened.
#include "ledger/report/excel.h"
#include "support/fixture.h"

#include <QFile>

namespace {

using namespace ledger::report;

class ExcelTest : public test::DbTest {
protected:
    void TearDown() override {
        set_pembuka_excel(nullptr);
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
    for (const char* bagian : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",
                               "xl/styles.xml"})
        EXPECT_TRUE(isi.contains(bagian)) << bagian;
}

TEST_F(ExcelTest, AWorkbookThatCannotBeWrittenOrOpenedSaysSoOnce) {
    EXPECT_THROW(tulis_workbook(path("tidak/ada/folder.xlsx"), contoh()), std::runtime_error);

    set_pembuka_excel([](const QString&) { return false; });
    EXPECT_FALSE(buka_excel(contoh()));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, " Ada kesalahan Proses ...");
}

}  // namespace
