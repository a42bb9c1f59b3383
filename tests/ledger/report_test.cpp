// The banded report engine: pagination, page tokens, groups and sums, number
// formats, run-time captions, output to a printer and the preview.
#include "ledger/report/report.h"

#include "ledger/report/common.h"
#include "support/fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>

namespace report_test {
namespace {

using namespace ledger::report;

// A small page: the body between page header and page footer holds ten
// detail rows of 300 twips (500 + 500 header .. 5000 - 500 - 300 footer).
Layout layout_kecil() {
    Layout l(QStringLiteral("Uji"));
    l.tinggi_kertas = 5000;
    l.margin_atas = 500;
    l.margin_bawah = 500;
    l.kepala_halaman().label("hal", {0, 0, 3000, 225}, "Halaman %p dari %P");
    l.kepala_halaman().field("kodeAtas", "kode", {3000, 0, 1000, 225});
    l.kepala_halaman().setTinggi(500);
    l.detail().field("kode", "kode", {0, 0, 1000, 225});
    l.detail().field("nilai", "nilai", {1000, 0, 2000, 225}, kFormatUang, Rata::Kanan);
    l.detail().setTinggi(300);
    l.kaki_halaman().label("kaki", {0, 0, 3000, 225}, "kaki %p/%P");
    l.kaki_halaman().setTinggi(300);
    l.kaki_laporan().jumlah("total", "nilai", {1000, 0, 2000, 225});
    l.kaki_laporan().setTinggi(300);
    return l;
}

Data baris(int n) {
    Data d({"kode", "nilai"});
    for (int i = 1; i <= n; ++i) d.tambah({QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')), double(i)});
    return d;
}

// The texts of one control name on a page, in drawing order.
QStringList teks_nama(const Rekaman& r, int page, const QString& nama) {
    QStringList out;
    for (const auto& b : r.halaman[size_t(page)])
        if (b.nama == nama) out << b.teks;
    return out;
}

TEST(Pagination, DetailOverflowsOntoNewPagesWithTokensOnEveryPage) {
    Laporan lap(layout_kecil(), baris(25));
    const Rekaman r = lap.rekam();
    ASSERT_EQ(r.halaman.size(), 3u);
    const int rows[] = {10, 10, 5};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(teks_nama(r, p, "hal"), QStringList{QStringLiteral("Halaman %1 dari 3").arg(p + 1)});
        EXPECT_EQ(teks_nama(r, p, "kaki"), QStringList{QStringLiteral("kaki %1/3").arg(p + 1)});
        EXPECT_EQ(teks_nama(r, p, "kode").size(), rows[p]) << "page " << p + 1;
    }
    // Page header fields show the first row of their page; rows continue in order.
    EXPECT_EQ(r.teks(1, "kodeAtas"), "K011");
    EXPECT_EQ(teks_nama(r, 1, "kode").first(), "K011");
    EXPECT_EQ(teks_nama(r, 2, "kode").last(), "K025");
    // The page footer sits at the bottom of every page, the report footer only on the last.
    for (int p = 0; p < 3; ++p)
        for (const auto& b : r.halaman[size_t(p)])
            if (b.nama == "kaki") {
                EXPECT_EQ(b.y, 5000 - 500 - 300);
            }
    EXPECT_TRUE(teks_nama(r, 0, "total").isEmpty());
    EXPECT_EQ(teks_nama(r, 2, "total"), QStringList{"325,00"});
}

TEST(Pagination, ReportFooterThatDoesNotFitOpensAPage) {
    Laporan lap(layout_kecil(), baris(30));  // three full pages
    const Rekaman r = lap.rekam();
    ASSERT_EQ(r.halaman.size(), 4u);
    EXPECT_TRUE(teks_nama(r, 3, "kode").isEmpty());
    EXPECT_EQ(teks_nama(r, 3, "total"), QStringList{"465,00"});
    EXPECT_EQ(r.teks(3, "hal"), "Halaman 4 dari 4");
}

TEST(Pagination, NoRowsShowsHeadersAndZeroSums) {
    Layout l = layout_kecil();
    const int g = l.grup({"kode"});
    l.kaki_grup(g).jumlah("subtotal", "nilai", {1000, 0, 2000, 225});
    Laporan lap(std::move(l), Data({"kode", "nilai"}));
    const Rekaman r = lap.rekam();
    ASSERT_EQ(r.halaman.size(), 1u);
    EXPECT_EQ(r.teks(0, "hal"), "Halaman 1 dari 1");
    EXPECT_EQ(r.teks(0, "kodeAtas"), "");
    EXPECT_EQ(r.teks(0, "total"), "0,00");
    EXPECT_TRUE(teks_nama(r, 0, "subtotal").isEmpty());
}

// The validation strip sets its top margin from a setting just before printing.
TEST(Pagination, TopMarginSetAtRunTime) {
    Laporan lap(layout_kecil(), baris(25));
    EXPECT_EQ(teks_nama(lap.rekam(), 0, "kode").size(), 10);
    lap.layout().margin_atas = 1000;
    const Rekaman r = lap.rekam();
    EXPECT_EQ(r.halaman[0].front().y, 1000);
    EXPECT_EQ(teks_nama(r, 0, "kode").size(), 9);
}

TEST(Pagination, ABandTallerThanThePageStillPrints) {
    Layout l = layout_kecil();
    l.detail().setTinggi(9000);
    Laporan lap(std::move(l), baris(2));
    const Rekaman r = lap.rekam();
    ASSERT_EQ(r.halaman.size(), 3u);  // one row per page, then the report footer
    EXPECT_EQ(teks_nama(r, 0, "kode"), QStringList{"K001"});
    EXPECT_EQ(teks_nama(r, 1, "kode"), QStringList{"K002"});
}

// Two group levels: a change of the outer column closes the inner group too,
// even when the inner column keeps its value.
TEST(Groups, GroupAndReportSums) {
    Layout l(QStringLiteral("Grup"));
    const int luar = l.grup({"kode2"}, "Section6", "Section7");
    const int dalam = l.grup({"grup"}, "Section8", "Section9");
    l.kepala_grup(luar).field("hLuar", "kode2", {0, 0, 1000, 225});
    l.kepala_grup(dalam).field("hDalam", "grup", {0, 0, 1000, 225});
    l.detail().field("n", "nilai", {2000, 0, 2000, 225}, kFormatKurung, Rata::Kanan);
    l.kaki_grup(dalam).jumlah("fDalam", "nilai", {2000, 0, 2000, 225}, kFormatKurung);
    l.kaki_grup(luar).jumlah("fLuar", "nilai", {2000, 0, 2000, 225}, kFormatKurung);
    l.kaki_laporan().jumlah("fTotal", "nilai", {2000, 0, 2000, 225});
    Data d({"kode2", "grup", "nilai"});
    d.tambah({"1", "AKTIVA", 100.0});
    d.tambah({"1", "AKTIVA", 50.5});
    d.tambah({"1", "HUTANG", -30.0});
    d.tambah({"2", "HUTANG", 7.0});
    Laporan lap(std::move(l), std::move(d));
    const QStringList expected = {"1",      "AKTIVA", "100,00", "50,50", "150,50", "HUTANG", "(30,00)",
                                  "(30,00)", "120,50", "2",     "HUTANG", "7,00",   "7,00",   "7,00",
                                  "127,50"};
    EXPECT_EQ(lap.rekam().teks(0), expected);
}

TEST(Formats, NumberAndDateFormatsInTheLocale) {
    const struct {
        QVariant value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234567.891, kFormatUang, "1.234.567,89"},
        {1234567.891, kFormatBulat, "1.234.568"},
        {1234567.891, kFormatKurung, "1.234.567,89"},
        {-1234.5, kFormatKurung, "(1.234,50)"},
        {-1234.5, kFormatUang, "-1.234,50"},
        {-0.001, kFormatKurung, "0,00"},
        {0.0, kFormatBulat, "0"},
        {QStringLiteral("2024-03-05"), kFormatTanggal, "05/03/2024"},
        {QVariant(), kFormatUang, ""},
        {QStringLiteral("GL0324010001"), "", "GL0324010001"},
    };
    for (const auto& c : cases) {
        Layout l(QStringLiteral("Format"));
        l.detail().field("f", "v", {0, 0, 2000, 225}, c.format);
        l.kaki_laporan().jumlah("s", "v", {0, 0, 2000, 225}, c.format);
        Data d({"v"});
        d.tambah({c.value});
        Laporan lap(std::move(l), std::move(d));
        EXPECT_EQ(lap.rekam().teks(0, "f"), c.text) << c.format << " " << c.value.toString().toStdString();
        if (c.value.typeId() == QMetaType::Double) {
            EXPECT_EQ(lap.rekam().teks(0, "s"), c.text) << "sum in " << c.format;
        }
    }
}

TEST(RunTimeLabels, SetHideAndLayOutAgain) {
    Layout l = layout_kecil();
    l.kepala_halaman().label("Label2", {0, 250, 3000, 225}, "desain");
    l.kepala_halaman().label("Label4", {0, 250, 3000, 225}, "sembunyi");
    Laporan lap(std::move(l), baris(1));
    EXPECT_EQ(lap.rekam().teks(0, "Label2"), "desain");
    lap.layout().set_teks("label2", "KSP Maju");  // names are found without regard to case
    lap.layout().set_tampil("Label4", false);
    lap.layout().bagian(2).kontrol.front().teks = "lewat posisi";  // the page header by position
    const Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label2"), "KSP Maju");
    EXPECT_FALSE(r.teks(0).contains("sembunyi"));
    EXPECT_TRUE(r.teks(0).contains("lewat posisi"));
    EXPECT_EQ(&lap.layout().bagian("section2"), &lap.layout().kepala_halaman());
    EXPECT_THROW(lap.layout().set_teks("Label99", "x"), std::logic_error);
}

// A table of columns: each column's heading, field and sum share its x and
// width; columns without an x follow the previous one.
TEST(ColumnTable, HeadingsFieldsAndSumsLineUp) {
    Layout l(QStringLiteral("Tabel"));
    Tabel t;
    t.y_judul = 100;
    t.jarak = 50;
    t.kolom = {{"Kode", "kode", {}, 1000},
               {"Nilai", "nilai", kFormatBulat, 2000, true, Rata::Kanan, "jdlNilai", "txtNilai", "sumNilai", "grsNilai"},
               {"", "nilai", kFormatUang, 1500, false, Rata::Kanan, {}, "txtLagi", {}, {}, 5000}};
    tambah_tabel(l, t);
    Laporan lap(std::move(l), baris(3));
    const Rekaman r = lap.rekam();
    EXPECT_EQ(r.teks(0), (QStringList{"Kode", "Nilai", "K001", "1", "1,00", "K002", "2", "2,00", "K003", "3", "3,00",
                                      "6"}));
    std::map<QString, int> x;
    for (const auto& b : r.halaman[0]) x[b.nama] = b.x - 1000;  // less the left margin
    EXPECT_EQ(x["lblkode"], 0);
    EXPECT_EQ(x["kode"], 0);
    for (const char* n : {"jdlNilai", "txtNilai", "grsNilai", "sumNilai"}) EXPECT_EQ(x[n], 1050) << n;
    EXPECT_EQ(x["txtLagi"], 5000);
    EXPECT_EQ(lap.layout().kontrol("jdlNilai").rata, Rata::Kanan);
    EXPECT_TRUE(lap.layout().kontrol("lblkode").tebal);
}

TEST(Binding, AFieldOnAMissingColumnFailsTheReport) {
    Layout l(QStringLiteral("Salah"));
    l.detail().field("f", "tidak_ada", {0, 0, 1000, 225});
    Laporan lap(std::move(l), baris(1));
    EXPECT_THROW(lap.halaman(), std::runtime_error);
}

// A report over a wide scratch row reads back only these columns: with
// them alone it lays out the same pages as with the whole row.
TEST(Binding, TheColumnsALayoutReadsLayItOutAsTheWholeRowDoes) {
    const auto buat = [] {
        Layout l = layout_kecil();
        const int g = l.grup({QStringLiteral("grup"), QStringLiteral("KODE")});
        l.kaki_grup(g).jumlah("subtotal", "Nilai", {1000, 0, 2000, 225});
        return l;
    };
    EXPECT_EQ(buat().kolom_terpakai(), (QStringList{"kode", "nilai", "grup"}));

    Data lebar({"lain", "kode", "grup", "nilai", "sisa"}), sempit({"kode", "nilai", "grup"});
    for (int i = 0; i < 25; ++i) {
        const QString kode = QStringLiteral("K%1").arg(i / 4);
        const QString grup = QStringLiteral("G%1").arg(i / 10);
        lebar.tambah({QStringLiteral("x"), kode, grup, i * 1.5, 7});
        sempit.tambah({kode, i * 1.5, grup});
    }
    const Rekaman semua = Laporan(buat(), std::move(lebar)).rekam();
    ASSERT_GT(semua.halaman.size(), 2u);
    EXPECT_EQ(Laporan(buat(), std::move(sempit)).rekam().daftar(), semua.daftar());
}

TEST(Output, PrintsEveryPageToAPrinter) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("uji.pdf"));
    Laporan lap(layout_kecil(), baris(25));
    lap.siapkan_printer(printer);
    lap.cetak(printer);
    QFile pdf(dir.filePath("uji.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);
}

TEST(Output, PreviewIsModelessAndTitledWithTheCaption) {
    QPointer<QPrintPreviewDialog> d = pratinjau(Laporan(layout_kecil(), baris(3)));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Uji");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowModality(), Qt::NonModal);
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

// ---- rows read as the pages are laid out

// A layout that reads every kind of row it can: a group with its header and
// sums, a page header field from the row that opens the page, a page footer
// field from the last detail row, "%P" on every page.
Layout layout_grup() {
    Layout l = layout_kecil();
    l.kaki_halaman().field("kakiKode", "kode", {3000, 0, 1000, 225});
    const int g = l.grup({"grup"});
    l.kepala_grup(g).field("hGrup", "grup", {0, 0, 1000, 225});
    l.kepala_grup(g).setTinggi(300);
    l.kaki_grup(g).jumlah("fGrup", "nilai", {1000, 0, 2000, 225});
    l.kaki_grup(g).setTinggi(300);
    return l;
}

Data baris_grup(int n) {
    Data d({"kode", "grup", "nilai"});
    for (int i = 1; i <= n; ++i)
        d.tambah({QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("G%1").arg(i / 7), i * 0.25});
    return d;
}

// The rows of `semua` handed a block at a time and counted; the reading
// fails once `gagal_setelah` rows have gone.
struct Sumber {
    Data semua;
    int dibaca = 0;
    int gagal_setelah = -1;
};

BacaBaris baca_dari(const std::shared_ptr<Sumber>& s) {
    return [s](Data& d, int maks) {
        if (d.kolom().isEmpty()) d = Data(s->semua.kolom());
        int n = 0;
        for (; n < maks && s->dibaca < s->semua.baris(); ++n, ++s->dibaca) {
            if (s->dibaca == s->gagal_setelah) throw std::runtime_error("the disk went away");
            QVariantList r;
            for (int c = 0; c < s->semua.kolom().size(); ++c) r << s->semua.nilai(s->dibaca, c);
            d.tambah(r);
        }
        return n;
    };
}

QPrintPreviewWidget* halaman_pratinjau(QPrintPreviewDialog* d) { return d->findChild<QPrintPreviewWidget*>(); }

// Runs the window's events until `selesai` or ten seconds.
template <class F>
void tunggu(F selesai) {
    QDeadlineTimer batas(10000);
    while (!selesai() && !batas.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(Bertahap, ThePreviewShowsTheFirstPageBeforeTheLastRowAndEndsWithTheSamePages) {
    const int n = 3000;
    const std::string utuh = Laporan(layout_grup(), baris_grup(n)).rekam().daftar().toStdString();
    auto sumber = std::make_shared<Sumber>(Sumber{baris_grup(n)});
    auto lap = std::make_shared<Laporan>(layout_grup(), baca_dari(sumber));
    QPointer<QPrintPreviewDialog> d = Laporan::pratinjau(lap);
    ASSERT_TRUE(d);
    // Shown with a page or so read: the rest is still to come, and the page
    // count with it.
    EXPECT_LT(sumber->dibaca, n / 4);
    EXPECT_FALSE(lap->selesai());
    EXPECT_GE(lap->halaman_siap(), 1);
    const int tampil = halaman_pratinjau(d)->pageCount();
    EXPECT_GE(tampil, 1);
    EXPECT_LE(tampil, lap->halaman_siap());

    tunggu([&] { return lap->selesai(); });
    ASSERT_TRUE(lap->selesai());
    EXPECT_EQ(sumber->dibaca, n);
    EXPECT_EQ(lap->data().baris(), n);
    EXPECT_EQ(lap->rekam().daftar().toStdString(), utuh);
    // The window was drawn again with every page.
    EXPECT_EQ(halaman_pratinjau(d)->pageCount(), lap->jumlah_halaman());
    EXPECT_GT(lap->jumlah_halaman(), 10 * tampil);
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

TEST(Bertahap, APrintOrARecordingWaitsForEveryRow) {
    const int n = 1000;
    const Rekaman utuh = Laporan(layout_grup(), baris_grup(n)).rekam();
    auto sumber = std::make_shared<Sumber>(Sumber{baris_grup(n)});
    Laporan lap(layout_grup(), baca_dari(sumber));
    EXPECT_GE(lap.susun_sampai(2), 2);
    EXPECT_LT(sumber->dibaca, n);
    // Laid out once: a caption changed now would show on the later pages only.
    EXPECT_THROW(lap.layout(), std::logic_error);
    EXPECT_EQ(lap.rekam().daftar(), utuh.daftar());
    EXPECT_EQ(utuh.teks(0, "hal"), QStringLiteral("Halaman 1 dari %1").arg(utuh.halaman.size()));

    // The page count of the pages laid out before it was known, in print.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("uji.pdf"));
    auto sumber2 = std::make_shared<Sumber>(Sumber{baris_grup(n)});
    Laporan lap2(layout_grup(), baca_dari(sumber2));
    lap2.siapkan_printer(printer);
    lap2.susun_sampai(1);
    lap2.cetak(printer);
    QFile pdf(dir.filePath("uji.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), qsizetype(utuh.halaman.size()));
    EXPECT_EQ(sumber2->dibaca, n);
}

class BertahapGagal : public test::DbTest {};

// A failure before the first page leaves no window; one after it closes the
// window, whether the preview's own reading or a print met it. Either way the
// builder's own failure text, and no half report.
TEST_F(BertahapGagal, AFailedReadShowsTheReportsFailureTextAndNoPreview) {
    const struct {
        int gagal;
        bool cetak;
    } kasus[] = {{100, false}, {900, false}, {900, true}};
    for (const auto [gagal, cetak] : kasus) {
        SCOPED_TRACE(testing::Message() << gagal << (cetak ? " print" : ""));
        auto sumber = std::make_shared<Sumber>(Sumber{baris_grup(3000), 0, gagal});
        std::shared_ptr<Laporan> lap;
        QPointer<QPrintPreviewDialog> d;
        const bool jadi = jalankan_laporan(QStringLiteral(" Gagal uji "), [&](db::Connection&) {
            lap = std::make_shared<Laporan>(layout_grup(), baca_dari(sumber));
            d = Laporan::pratinjau(lap);
        });
        EXPECT_EQ(jadi, gagal > 256) << "the first page reads a block of 256 rows";
        if (cetak) {
            EXPECT_THROW(lap->halaman(), std::runtime_error);
        }
        tunggu([&] { return !d || !d->isVisible(); });
        EXPECT_TRUE(!d || !d->isVisible());
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.last().text, " Gagal uji ");
        EXPECT_THROW(lap->halaman(), std::runtime_error);
        prompter_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace report_test
