// The savings slip and the validation strip of a saved transaction: what each
// label shows, the amount in words, the strip's margin, its print method and
// its failures.
#include "core/setelan.h"
#include "ledger/golden.h"
#include "ledger/report/report.h"
#include "meja_simpanan.h"
#include "pratinjau.h"
#include "savings/bhutang_form.h"
#include <QComboBox>
#include <QLineEdit>
#include "savings/slip_simpanan.h"
#include "savings/transaksi_simpanan.h"
#include "support/ketik.h"
#include "support/pdf.h"
#include "ui/grid_isian.h"
#include "ui/forms.h"

#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace slip_simpanan_test {
namespace {

using ledger::report::Laporan;

using test::tutup_pratinjau;

// Transactions are saved through the savings code itself, and the tests read back the labels of
// the report built from the resulting card line. `simpan` and `baris` both return that line's id,
// which is what the slip and the strip are asked for.
class SlipSimpananTest : public test::MejaSimpananTest {
protected:
    void SetUp() override {
        MejaSimpananTest::SetUp();
        // The strip reads its top margin from this setting, which must exist before a strip can be
        // made; one test checks that 2880 arrives in the layout and another deletes the row.
        core::simpan_setelan(conn(), "valid", 2880, " ");
    }
    // Previews are closed before the base class takes its state down. Deferred deletions are sent
    // by name because a closed dialog waiting in the queue would otherwise outlive the test.
    void TearDown() override {
        tutup_pratinjau();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaSimpananTest::TearDown();
    }
    // Saves a transaction and returns the card line the desk would print.
    qint64 simpan(const QString& kode, const QString& sandi, double jumlah, const QString& ket,
                  const QString& ref = "BKT-77", const QString& tujuan = {}) {
        savings::TransaksiSimpanan t;
        t.kode = kode;
        t.sandi = sandi;
        t.tanggal = QDate(2024, 3, 16);
        t.no_ref = ref;
        t.ket = ket;
        t.jumlah = jumlah;
        t.tujuan = tujuan;
        const auto h = savings::simpan_transaksi(conn(), t);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns one. A refused save is reported and the helper still goes on to
        // look for the line.
        EXPECT_TRUE(h.disimpan);
        nomor_ = h.nomor;
        // The number alone does not settle the line: a transfer concerns two accounts, so the
        // account is given too.
        return savings::baris_kartu_tersimpan(conn(), h.nomor, kode);
    }
    // Writes a card line directly, without the save, so an amount of any size can be tried and the
    // account's balance plays no part. The credit comes first among the parameters, but the
    // statement binds the debit first.
    qint64 baris(double kredit, double debet = 0) {
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, debet, kredit) "
                       "VALUES ('PN9', '2024-03-16', 'T-001', 'Siti Aminah', 'SETORAN TUNAI', ?, ?)",
                       {debet, kredit});
        // Each line made here has the number PN9, so only the id tells them apart; the highest is
        // taken as the one just inserted.
        return conn().scalar("SELECT MAX(id) FROM hutang").toLongLong();
    }
    // The number of the latest save only: each call of `simpan` replaces it, so expected texts
    // must be built before the next one.
    QString nomor_;
};

TEST_F(SlipSimpananTest, SlipOfASavedDeposit) {
    const qint64 id = simpan("T-001", "SETORAN TUNAI", 150000, "Setoran awal");
    // The braces hold the description and the title; with the title left empty, the report keeps
    // its ordinary caption.
    auto lap = savings::laporan_slip_simpanan(conn(), id, {"Setoran awal", {}});
    EXPECT_EQ(lap.layout().caption, "Bukti Transaksi Simpanan");
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label15"), nomor_);
    EXPECT_EQ(r.teks(0, "Label16"), "16/03/2024");
    EXPECT_EQ(r.teks(0, "Label25"), "BKT-77");
    EXPECT_EQ(r.teks(0, "Label17"), "SETORAN TUNAI | Keterangan : Setoran awal");
    EXPECT_EQ(r.teks(0, "Label18"), "T-001 / Siti Aminah");
    EXPECT_EQ(r.teks(0, "Label22"), "150.000,00");
    EXPECT_EQ(r.teks(0, "Label29"), "# SERATUS LIMA PULUH RIBU RUPIAH #");
    EXPECT_EQ(r.teks(0, "Label33"), "( Rina Marlina )");
    EXPECT_EQ(r.teks(0, "Label34"), "ADMIN") << "the logged-in user, without brackets";
    EXPECT_EQ(r.teks(0, "Label5"), "( Siti Aminah )");
    // The golden file compares the whole recorded listing, so a change in a label not checked
    // above is noticed as well.
    test::cocok_golden("savings/SlipTransSim_keterangan.txt", r.daftar());

    // The reprint's own title; an empty reference prints "-"; no manager leaves the place empty.
    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Manager'");
    // The reference is two spaces, not an empty string: blanks alone count as no reference. The
    // 20,000 comes out of the 150,000 deposited above.
    const qint64 id2 = simpan("T-001", "PENARIKAN TUNAI", 20000, "PENARIKAN TUNAI", "  ");
    const auto r2 =
        savings::laporan_slip_simpanan(conn(), id2, {"PENARIKAN TUNAI", "Cetak Ulang Bukti Transaksi Simpanan"}).rekam();
    EXPECT_EQ(r2.teks(0, "Label1"), "Cetak Ulang Bukti Transaksi Simpanan");
    EXPECT_EQ(r2.teks(0, "Label17"), "PENARIKAN TUNAI") << "a description equal to the code's name is not repeated";
    EXPECT_EQ(r2.teks(0, "Label25"), "-");
    EXPECT_EQ(r2.teks(0, "Label33"), "");
    EXPECT_EQ(r2.teks(0, "Label22"), "20.000,00");
    test::cocok_golden("savings/SlipTransSim_tanpa_manager.txt", r2.daftar());
}

TEST_F(SlipSimpananTest, AmountInWords) {
    // The cases sit where the wording is irregular: SERIBU instead of "satu ribu", SEBELAS for
    // eleven, but SATU JUTA for a million. 1500.6 rounds to 1501 and so ends in SATU. Beyond
    // twelve digits the limit message stands in place of the number, with RUPIAH joined on without
    // a space.
    const std::pair<double, const char*> kasus[] = {
        {1000, "SERIBU RUPIAH"},
        {1001, "SERIBU SATU RUPIAH"},
        {11000, "SEBELAS RIBU RUPIAH"},
        {1500, "SERIBU LIMA RATUS RUPIAH"},
        {2500000, "DUA JUTA LIMA RATUS RIBU RUPIAH"},
        {1000000, "SATU JUTA RUPIAH"},
        {1500.6, "SERIBU LIMA RATUS SATU RUPIAH"},                 // spoken rounded
        {1000000000000, "Melebihi batas maksimum !RUPIAH"},       // thirteen digits
    };
    for (const auto& [jumlah, kata] : kasus) {
        const auto r = savings::laporan_slip_simpanan(conn(), baris(jumlah), {}).rekam();
        EXPECT_EQ(r.teks(0, "Label29"), QStringLiteral("# ") + kata + " #") << jumlah;
    }
    // A withdrawal is spoken the same, without a sign.
    const auto r = savings::laporan_slip_simpanan(conn(), baris(0, 2500000), {}).rekam();
    EXPECT_EQ(r.teks(0, "Label29"), "# DUA JUTA LIMA RATUS RIBU RUPIAH #");
}

// A line from 2023 already holds the number that the save will be given, with a credit of 99. Were
// the strip to look up by number and take the older line, it would show that amount and date
// instead of 250.000,00 and 16/03/2024.
TEST_F(SlipSimpananTest, StripOfTheLineTheSaveWrote) {
    // A number the counter gave before it wrapped: the strip still takes the new line.
    conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, kredit) "
                   "VALUES ('PN03240100001', '2023-01-02', 'T-001', 'Siti Aminah', 'SETORAN TUNAI', 99)");
    const qint64 id = simpan("T-001", "SETORAN TUNAI", 250000, "SETORAN TUNAI");
    // The test depends on this clash of numbers; without it, the checks below would pass and prove
    // nothing, so it stops here.
    ASSERT_EQ(nomor_, "PN03240100001");
    auto lap = savings::laporan_validasi_simpanan(conn(), id);
    EXPECT_EQ(lap.layout().caption, "Validasi");
    EXPECT_EQ(lap.layout().margin_atas, 2880);
    auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label20"), "KSP Sejahtera Bersama / 16/03/2024 / T-001 / Siti Aminah");
    // The middle part is the first three letters of the transaction code with their case kept:
    // SETORAN TUNAI gives SET, PENARIKAN TUNAI gives PEN, Pindah Buku gives Pin.
    EXPECT_EQ(r.teks(0, "Label1"), "PN03240100001 / SET / 250.000,00");

    // A withdrawal without a sign; the reversal's own second line.
    const qint64 tarik = simpan("T-001", "PENARIKAN TUNAI", 1234.5, "PENARIKAN TUNAI");
    r = savings::laporan_validasi_simpanan(conn(), tarik).rekam();
    EXPECT_EQ(r.teks(0, "Label1"), nomor_ + " / PEN / 1.234,50");
    // A text given as third argument replaces the whole second line, so neither code nor amount
    // follows it.
    r = savings::laporan_validasi_simpanan(conn(), tarik, QString("Batal " + nomor_)).rekam();
    EXPECT_EQ(r.teks(0, "Label1"), "Batal " + nomor_);

    // A transfer prints the line of the account in the desk's account field.
    const qint64 pindah = simpan("T-001", "Pindah Buku", 5000, "Pindah Buku", "-", "T-002");
    r = savings::laporan_validasi_simpanan(conn(), pindah).rekam();
    EXPECT_TRUE(r.teks(0, "Label20").endsWith("/ T-001 / Siti Aminah"));
    EXPECT_EQ(r.teks(0, "Label1"), nomor_ + " / Pin / 5.000,00");
}

TEST_F(SlipSimpananTest, StripPrintsOrPreviewsAndFailsWithItsMessage) {
    const qint64 id = simpan("T-001", "SETORAN TUNAI", 250000, "SETORAN TUNAI");
    QStringList dicetak;
    // Takes the place of the real printer and notes the strip's second line for each print. The
    // previous function is kept and put back at the end, because this one refers to a list that
    // lives only as long as the test.
    auto lama = ledger::report::set_pencetak_langsung([&](Laporan& lap) { dicetak << lap.rekam().teks(0, "Label1"); });
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
    EXPECT_TRUE(savings::cetak_validasi_simpanan(id));
    EXPECT_TRUE(savings::cetak_validasi_simpanan(id));
    EXPECT_EQ(dicetak, (QStringList{nomor_ + " / SET / 250.000,00", nomor_ + " / SET / 250.000,00"}))
        << "twice pressed, twice printed";
    EXPECT_EQ(tutup_pratinjau(), 0);

    conn().execute("UPDATE SetupKartu SET Langsung = 'n' WHERE kode = '1'");
    EXPECT_TRUE(savings::cetak_validasi_simpanan(id));
    // With Langsung at 'n' the strip opens one preview and the direct printer is not called, so
    // the list stays at two.
    EXPECT_EQ(tutup_pratinjau(), 1);
    EXPECT_EQ(dicetak.size(), 2);

    // A printer that fails, a missing margin, a missing card row, a line that is gone.
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
    ledger::report::set_pencetak_langsung([](Laporan&) { throw std::runtime_error("printer off"); });
    const QString printer = "pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain";
    // The prompter is cleared first so that the message read is the one from this call. A failure
    // must return false, say why and leave no preview open.
    const auto gagal = [&](qint64 baris, const QString& pesan) {
        prompter_.clear();
        EXPECT_FALSE(savings::cetak_validasi_simpanan(baris));
        EXPECT_EQ(prompter_.lastText(), pesan);
        EXPECT_EQ(tutup_pratinjau(), 0);
    };
    gagal(id, printer);
    // The printer works again from here on, so the failures below have other causes, and a strip
    // that printed after all would add to the list.
    ledger::report::set_pencetak_langsung([&](Laporan&) { dicetak << "ok"; });
    // No card line has this id; the clerk gets the same message as for a printer that fails.
    gagal(id + 100, printer);
    // A missing setting is named, not blamed on the printer.
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'valid'");
    gagal(id, "Validasi tidak dapat dicetak: batas atas cetak validasi (valid) belum ada. Buka SETUP PROPERTIES, tab "
              "Fleksibilitas, lalu Simpan.");
    // The margin is put back so that the missing card row is the only thing wrong in the next
    // case.
    core::simpan_setelan(conn(), "valid", 1440, " ");
    conn().execute("DELETE FROM SetupKartu WHERE kode = '1'");
    gagal(id, "Validasi tidak dapat dicetak: Setup Kartu Simpanan belum ada. Buka menu Setup Kartu, Kartu Simpanan, "
              "lalu Simpan.");
    EXPECT_EQ(dicetak.size(), 2);
    EXPECT_EQ(rows("hutang"), 1) << "nothing written by a failed strip";
    ledger::report::set_pencetak_langsung(lama);
}

// The ink on the page a preview shows: dark pixels inside the white of the page.
int tinta_halaman(QPrintPreviewWidget* w) {
    // A fixed pixel format makes the comparison with pure white exact. The white pixels' bounding
    // rectangle is taken as the page; if there are none, the rectangle stays empty, the count loop
    // does not run and the result is 0.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect halaman;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 255, 255)) halaman |= QRect(x, y, 1, 1);
    // The page's own frame and shadow stay out.
    halaman.adjust(3, 3, -3, -3);
    int tinta = 0;
    for (int y = halaman.top(); y <= halaman.bottom(); ++y)
        for (int x = halaman.left(); x <= halaman.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++tinta;
    return tinta;
}

// The strip's two lines reach the page both in the preview, at the width of
// a clerk's screen, and in a PDF printed from it.
TEST_F(SlipSimpananTest, TheStripIsDrawnOnThePageInThePreviewAndInAPdf) {
    const qint64 id = simpan("T-001", "SETORAN TUNAI", 250000, "SETORAN TUNAI");
    conn().execute("UPDATE SetupKartu SET Langsung = 'n' WHERE kode = '1'");
    ASSERT_TRUE(savings::cetak_validasi_simpanan(id));
    // The print call returns only true or false, so the dialog is searched for among the top-level
    // windows. Hidden ones are passed over, as they may be previews already closed.
    QPrintPreviewDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(w); p && p->isVisible()) d = p;
    ASSERT_NE(d, nullptr);
    d->resize(1366, 768);
    auto* w = d->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(w, nullptr);
    w->fitToWidth();
    // The resize and the new zoom take effect through events; grabbing the widget before they are
    // handled could catch the page at its old size.
    QApplication::processEvents();
    EXPECT_EQ(w->pageCount(), 1);
    EXPECT_GT(tinta_halaman(w), 200) << "the two lines are drawn on the page the preview shows";

    QTemporaryDir dir;
    const QString pdf = dir.filePath("validasi.pdf");
    // The preview's own printer is turned to a PDF file, so `print` sends out the very document on
    // display without needing a device.
    d->printer()->setOutputFormat(QPrinter::PdfFormat);
    d->printer()->setOutputFileName(pdf);
    w->print();
    const test::IsiPdf isi = test::baca_pdf(pdf);
    EXPECT_EQ(isi.halaman, 1);
    EXPECT_GE(isi.teks(), 2) << "both lines are printed";
}

TEST_F(SlipSimpananTest, TheDeskOffersTheSlipAndPrintsTheStrip) {
    core::simpan_saklar(conn(), "slip", true);
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
    QStringList dicetak;
    auto lama = ledger::report::set_pencetak_langsung([&](Laporan& lap) { dicetak << lap.rekam().teks(0, "Label1"); });
    auto* f = ui::forms().open_as<savings::bhutang>("bhutang");
    f->txtkodeh->setText("T-001");
    // Setting the text from code does not press Enter, so the signal is sent by hand; it is what
    // makes the desk look up the account and fill in the holder's name.
    emit f->txtkodeh->returnPressed();
    ASSERT_EQ(f->txtnamah->text(), "Siti Aminah");
    QTest::keyClick(f->tketh, Qt::Key_Return);
    ASSERT_NE(f->flexgridh->kotakAktif(), nullptr);
    test::ketik(f->flexgridh, "250000");
    test::enter(f->flexgridh);
    EXPECT_FALSE(f->Command3->isEnabled());
    // The answer is queued before the click, since the question is asked while the click is still
    // being handled.
    prompter_.answer(true);
    f->cmdsimpanh->click();
    EXPECT_EQ(prompter_.lastText(), "Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?");
    QStringList judul;
    EXPECT_EQ(tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Bukti Transaksi Simpanan"});
    // The strip button was disabled before the save, as there was no line to print; the save
    // enables it.
    ASSERT_TRUE(f->Command3->isEnabled());
    f->Command3->click();
    // The list holds exactly one entry, so the save itself printed no strip; only the button did.
    EXPECT_EQ(dicetak, QStringList{f->txtnomorh->text() + " / SET / 250.000,00"});
    EXPECT_EQ(f->focusWidget(), f->Command4);

    // No answer Yes: no slip, and the strip's failure says so and changes nothing.
    ledger::report::set_pencetak_langsung([](Laporan&) { throw std::runtime_error("printer off"); });
    f->Command3->click();
    EXPECT_EQ(prompter_.lastText(),
              "pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain");
    EXPECT_EQ(rows("hutang"), 1);
    // The focus ends on the same button after a failed print as after a good one.
    EXPECT_EQ(f->focusWidget(), f->Command4);
    ledger::report::set_pencetak_langsung(lama);
    f->close();
}

}  // namespace
}  // namespace slip_simpanan_test
