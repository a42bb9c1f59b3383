// The print preview by keys: "Cetak" and Ctrl+P print every page, "Simpan
// PDF" writes them to a PDF file the desktop's viewer is handed, "Keluar" and
// Escape close it; a workstation's PDF folder (Cetak/FolderPDF in ksp.ini)
// takes every print, from the preview and straight to the printer.
#include "core/database.h"
#include "core/file_baru.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "support/fixture.h"
#include "support/pdf.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace pratinjau_test {
namespace {

using namespace ledger::report;

// Ten detail rows of 300 twips to a page: 25 rows print on 3 pages.
Laporan laporan_uji() {
    Layout l(QStringLiteral("Uji Cetak"));
    l.tinggi_kertas = 5000;
    l.margin_atas = 500;
    l.margin_bawah = 500;
    l.kepala_halaman().label("hal", {0, 0, 3000, 225}, "Halaman %p dari %P");
    l.kepala_halaman().setTinggi(500);
    l.detail().field("kode", "kode", {0, 0, 1000, 225});
    l.detail().setTinggi(300);
    Data d({"kode"});
    for (int i = 1; i <= 25; ++i) d.tambah({QStringLiteral("K%1").arg(i)});
    return Laporan(std::move(l), std::move(d));
}

class PratinjauTest : public test::DbTest {
protected:
    void TearDown() override {
        set_pembuka_excel({});
        core::set_kait_file_baru({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog*>(w)) delete w;
        DbTest::TearDown();
    }
    // Every print of this workstation to PDF files in `folder`.
    void folder_pdf(const QString& folder) {
        QSettings ini(QDir(core::folder_program()).filePath(QStringLiteral("ksp.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Cetak/FolderPDF"), folder);
    }
    static QStringList pdf_di(const QString& folder) { return QDir(folder).entryList({QStringLiteral("*.pdf")}); }
    static QPrintPreviewDialog* buka() {
        QPrintPreviewDialog* d = pratinjau(laporan_uji());
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        return d;
    }
};

TEST_F(PratinjauTest, ItsButtonsTakeTabAndAnAltLetterAndCtrlPPrintsEveryPageToThePdfFolder) {
    const QString folder = path(QStringLiteral("cetakan"));
    folder_pdf(folder);
    QPointer<QPrintPreviewDialog> d = buka();
    ASSERT_TRUE(d);
    const struct {
        const char* nama;
        const char* teks;
    } tombol[] = {{"cmdcetak", "&Cetak"}, {"cmdpdf", "Simpan &PDF"}, {"cmdkeluar", "&Keluar"}};
    for (const auto& t : tombol) {
        auto* b = d->findChild<QPushButton*>(QString::fromLatin1(t.nama));
        ASSERT_NE(b, nullptr) << t.nama;
        EXPECT_EQ(b->text(), QString::fromLatin1(t.teks));
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << t.nama;
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << "Enter in the zoom box prints nothing";
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.data(), Qt::Key_P, Qt::ControlModifier);
    QApplication::processEvents();
    const QStringList ditulis = pdf_di(folder);
    ASSERT_EQ(ditulis.size(), 1) << "Ctrl+P prints once, to the folder";
    EXPECT_EQ(test::baca_pdf(QDir(folder).filePath(ditulis.front())).halaman, 3);
    EXPECT_TRUE(!d || !d->isVisible()) << "printed, the preview closes";
}

TEST_F(PratinjauTest, SimpanPdfHandsAWholeFileToTheViewerAndEscapeCloses) {
    QString dibuka;
    set_pembuka_excel([&](const QString& p) {
        dibuka = p;
        return true;
    });
    QPointer<QPrintPreviewDialog> d = buka();
    ASSERT_TRUE(d);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.data(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dibuka.isEmpty(); }, 2000));
    ASSERT_TRUE(dibuka.endsWith(QLatin1String(".pdf"))) << dibuka.toStdString();
    EXPECT_EQ(QFileInfo(dibuka).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(test::baca_pdf(dibuka).halaman, 3);
    ASSERT_TRUE(d && d->isVisible()) << "the preview stays after the PDF";

    // No viewer: the file stays and the message says where.
    set_pembuka_excel([](const QString&) { return false; });
    d->findChild<QPushButton*>(QStringLiteral("cmdpdf"))->click();
    EXPECT_TRUE(prompter_.lastText().startsWith("Tidak ada program yang dapat membuka file PDF.\nFile sudah disimpan di:\n"))
        << prompter_.lastText().toStdString();

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.data(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!d || !d->isVisible()) << "Escape closes the preview";
}

TEST_F(PratinjauTest, APrintStraightToThePrinterGoesToThePdfFolderWhenOneIsSet) {
    const QString folder = path(QStringLiteral("cetakan"));
    folder_pdf(folder);
    Laporan lap = laporan_uji();
    lap.cetak_langsung();
    const QStringList ditulis = pdf_di(folder);
    ASSERT_EQ(ditulis.size(), 1);
    EXPECT_EQ(test::baca_pdf(QDir(folder).filePath(ditulis.front())).halaman, 3);
}

// Another account that may rename entries in the print folder swaps a link
// in as each PDF's temporary file appears: the pages go into the file made
// (moved aside), never into the file the link points at, whichever way the
// print goes; and what was swapped in never takes the print's name.
TEST_F(PratinjauTest, ALinkSwappedInAsAPdfAppearsIsNeverWrittenThrough) {
    const QString korban = path(QStringLiteral("korban.db"));
    QFile k(korban);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("ISI ASLI");
    k.close();
    const auto cetakan = [](const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("ksp-*.pdf")}, QDir::Files | QDir::System);
    };
    const QString dokumen = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QStringList sebelum = cetakan(dokumen);
    QStringList dibuat;
    core::set_kait_file_baru([&](const QString& p) {
        dibuat << p;
        ASSERT_TRUE(QFile::rename(p, p + QStringLiteral(".pindah")));
        ASSERT_TRUE(QFile::link(korban, p));
    });
    set_pembuka_excel([](const QString&) { return true; });
    const auto tekan = [&](const char* tombol) {
        QPointer<QPrintPreviewDialog> d = buka();
        ASSERT_TRUE(d);
        d->findChild<QPushButton*>(QString::fromLatin1(tombol))->click();
        QApplication::processEvents();
        delete d.data();
    };
    tekan("cmdpdf");  // "Simpan PDF", into the documents folder
    folder_pdf(path(QStringLiteral("cetakan")));
    tekan("cmdcetak");  // "Cetak", into the print folder
    EXPECT_THROW(laporan_uji().cetak_langsung(), std::runtime_error);
    core::set_kait_file_baru({});

    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), "ISI ASLI") << "written through the link swapped in";
    ASSERT_EQ(dibuat.size(), 3);
    for (const QString& p : dibuat) {
        EXPECT_EQ(test::baca_pdf(p + QStringLiteral(".pindah")).halaman, 3) << p.toStdString();
        QFile::remove(p);
        QFile::remove(p + QStringLiteral(".pindah"));
    }
    EXPECT_EQ(cetakan(dokumen), sebelum) << "a print under its name";
    EXPECT_TRUE(cetakan(path(QStringLiteral("cetakan"))).isEmpty()) << "a print under its name";
    EXPECT_EQ(prompter_.shown.size(), 2U) << "each print that failed says so";
}

}  // namespace
}  // namespace pratinjau_test
