// The prints of a loan transaction: the amount in words, the slip at the desk
// and at the reprint, the validation strip (its margin, its two lines, its
// print method by the card layout row, its failures) and the desk's buttons
// that offer both.
#include "core/kartu.h"
#include "ledger/golden.h"
#include "ledger/report/report.h"
#include "loans/bpiutang_form.h"
#include "loans/slip_pinjaman.h"
#include "meja_pinjaman.h"
#include "savings/pratinjau.h"
#include "support/ketik.h"
#include "ui/forms.h"
#include "ui/grid_isian.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace slip_pinjaman_test {
namespace {

using ledger::report::Laporan;
using loans::TeksMejaPinjaman;
using test::tutup_pratinjau;

// The upper limit goes by the length of the amount as text, not by its value: 999999999999 has
// twelve characters and is spelled out, while the much smaller 12345678901.5 has eleven digits, a
// point and a decimal, thirteen in all, and is refused. A minus sign is not counted. The unit word
// is printed even for 0, where no number word comes before it.
TEST(TerbilangRupiah, WordsByTheRule) {
    const std::pair<double, const char*> kasus[] = {
        {0, "RUPIAH"},
        {1, "SATU RUPIAH"},
        {1000, "SERIBU RUPIAH"},             // the thousands group of exactly one
        {1001000, "SATU JUTA SERIBU RUPIAH"},
        {21000, "DUA PULUH SATU RIBU RUPIAH"},  // one in the thousands, but not the whole group
        {1000000, "SATU JUTA RUPIAH"},
        {1000000000, "SATU MILYAR RUPIAH"},
        {11000, "SEBELAS RIBU RUPIAH"},
        {10, "SEPULUH RUPIAH"},
        {111, "SERATUS SEBELAS RUPIAH"},
        {17500, "TUJUH BELAS RIBU LIMA RATUS RUPIAH"},
        {1500, "SERIBU LIMA RATUS RUPIAH"},
        {1500.5, "SERIBU LIMA RATUS SATU RUPIAH"},  // cents: rounded, halves away from zero
        {2500.49, "DUA RIBU LIMA RATUS RUPIAH"},
        {999999999999, "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN MILYAR SEMBILAN RATUS SEMBILAN PULUH SEMBILAN JUTA "
                       "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RUPIAH"},
        {1000000000000, "Melebihi batas maksimum !RUPIAH"},  // thirteen characters
        {12345678901.5, "Melebihi batas maksimum !RUPIAH"},  // thirteen with the decimal point
        {-1500000, "SATU JUTA LIMA RATUS RIBU RUPIAH"},      // a reversing line: its size
        {-100000000000, "SERATUS MILYAR RUPIAH"},            // the sign counts for nothing
    };
    // The amount is streamed into the failure text because the loop has no other sign of which row
    // failed.
    for (const auto& [jumlah, kata] : kasus) EXPECT_EQ(loans::terbilang_rupiah(jumlah), QString(kata)) << jumlah;
}

// Adds to the loan desk's fixture what the prints read: the 'valid' margin, the card layout rows
// and the loan P-01. Tests either put a card line straight into piutang with baris() or drive the
// real form with simpan_di_meja().
class SlipPinjamanTest : public test::MejaPinjamanTest {
protected:
    // The base class goes first, since the lines after it write through conn(). The 2880 stored
    // here is the top margin the strip's layout is later expected to carry.
    void SetUp() override {
        MejaPinjamanTest::SetUp();
        core::simpan_setelan(conn(), "valid", 2880, " ");
        core::siapkan_kartu_pinjaman(conn());
        pinjaman("P-01", {{"totalbunga", 300}, {"nama", "Budi Santoso"}});
    }
    // The print callback is dropped first because the tests' lambdas hold locals of a test body
    // that has already ended. Previews and forms are closed before the base class is torn down.
    void TearDown() override {
        ledger::report::set_pencetak_langsung({});
        tutup_pratinjau();
        ui::forms().closeAll();
        // Objects released with deleteLater() go away when this event is delivered. No event loop
        // runs between tests, so it is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaPinjamanTest::TearDown();
    }
    // A card line as the desk or the reversal leaves it; returns its id.
    qint64 baris(const QString& nomor, const QString& ket, double debet, double kredit, double pokok, double bunga) {
        // The date, the borrower and the reference KW-12 are fixed, and the reprint test expects
        // them on the slip. The amounts are stored as given; nothing checks that pokok and bunga
        // add up to debet or kredit.
        conn().execute("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, "
                       "kredit, pokok, bunga, Status) VALUES (?, '2024-03-05', 'P-01', 'Budi Santoso', 'KW-12', ?, ?, ?, "
                       "?, ?, 'b')",
                       {nomor, ket, debet, kredit, pokok, bunga});
        // The highest id is the row just inserted. The line is not looked up by nomor because the
        // same number may stand on two lines.
        return conn().scalar("SELECT MAX(id) FROM piutang").toLongLong();
    }
    void langsung(const QString& kode, bool ya) {
        // 'y' sends the strip to the callback given to set_pencetak_langsung; 'n' opens it as a
        // preview.
        conn().execute("UPDATE SetupKartu SET Langsung = ? WHERE kode = ?", {ya ? "y" : "n", kode});
    }
    // The loan desk after an instalment of 1,000 with 300 interest has been saved.
    loans::bpiutang* simpan_di_meja() {
        // Goes through the widgets in the order an operator would: the loan's code, the
        // transaction code, the total, then the interest. Of the 1,000 entered, 300 is interest,
        // so 700 remains as principal.
        auto* f = ui::forms().open_as<loans::bpiutang>("bpiutang");
        f->txtkodep->setText("P-01");
        QTest::keyClick(f->txtkodep, Qt::Key_Return);
        f->tketp->setCurrentIndex(f->tketp->findText("ANGSURAN"));
        // Qt emits activated for a user's choice, not for setCurrentIndex(), so the signal is sent
        // by hand to make the form react to the code.
        emit f->tketp->activated(f->tketp->currentIndex());
        QTest::keyClick(f->tketp, Qt::Key_Return);
        test::ketik(f->flexgridp, "1000");
        test::enter(f->flexgridp);
        f->cmdsimpanp->click();
        // With the old content selected, the typed 300 replaces it instead of being added to it.
        f->ABunga->selectAll();
        QTest::keyClicks(f->ABunga, "300");
        QTest::keyClick(f->ABunga, Qt::Key_Return);
        f->Command8->click();
        return f;
    }
};

// Saves three times on the desk: answered Yes, answered No, and with the 'slip' switch off. That
// is why three card lines are expected at the end, whatever was printed.
TEST_F(SlipPinjamanTest, TheDeskOffersItsSlipAfterTheSave) {
    core::simpan_saklar(conn(), "slip", true);
    // The answer is set before the save because the question comes up while the save is still
    // running.
    prompter_.answer(true);
    loans::bpiutang* f = simpan_di_meja();
    ASSERT_NE(f->barisTersimpan(), 0);
    EXPECT_EQ(prompter_.lastText(), "Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi");
    QStringList judul;
    // Closes the open previews, returns how many there were and hands back their titles. The calls
    // further down count only previews opened since.
    EXPECT_EQ(tutup_pratinjau(&judul), 1);
    EXPECT_EQ(judul, QStringList{"Bukti Transaksi Pinjaman"});

    // What the preview showed: the saved line with the desk's texts as they stood.
    const TeksMejaPinjaman& t = f->teksSlip();
    EXPECT_EQ(t.tanggal, "16/03/2024");
    EXPECT_EQ(t.keterangan, "ANGSURAN");
    // The slip is built again from the same row and the same desk texts, so its labels can be read
    // after the preview has been closed.
    auto lap = loans::laporan_slip_pinjaman(conn(), f->barisTersimpan(), t);
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label15"), f->txtnomorp->text());
    EXPECT_EQ(r.teks(0, "Label17"), "ANGSURAN") << "a description equal to the code's text is not repeated";
    EXPECT_EQ(r.teks(0, "Label22"), "1.000,00 ( Pokok : 700,00 | Jasa : 300,00 ) ");
    EXPECT_EQ(r.teks(0, "Label29"), "# SERIBU RUPIAH #");
    EXPECT_EQ(r.teks(0, "Label33"), "( Rina Marlina )");
    EXPECT_EQ(r.teks(0, "Label34"), "ADMIN") << "the logged-in user, without brackets";
    // An empty list means that no label's text was cut to fit.
    EXPECT_EQ(lap.teks_terpotong(), QStringList());
    test::cocok_golden("loans/SlipTransPin_meja.txt", r.daftar());

    // Answered No: nothing shows; the switch off: only the notice.
    prompter_.answer(false);
    // Command4 readies the desk for a new transaction; the entry sequence then starts from the
    // loan's code again.
    f->Command4->click();
    simpan_di_meja();
    EXPECT_EQ(tutup_pratinjau(), 0);
    core::simpan_saklar(conn(), "slip", false);
    f->Command4->click();
    simpan_di_meja();
    EXPECT_EQ(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(tutup_pratinjau(), 0);
    EXPECT_EQ(rows("piutang"), 3);
}

// Here the description differs from the code's text, so Label17 prints both, where the desk's own
// slip printed "ANGSURAN" once. The test then takes away the manager's name, the manager's row and
// the cooperative's row.
TEST_F(SlipPinjamanTest, ADescriptionOfItsOwnAndTheBoardsPlaces) {
    const qint64 id = baris("RN03240100007", "ANGSURAN", 0, 1000, 700, 300);
    const TeksMejaPinjaman t{"16/3/24", "Titipan bulan Maret", "1.000,00", "700,00", "300,00"};
    // A row with a NULL name still prints its brackets, "(  )". Deleting the row, as done further
    // down, leaves the label empty.
    conn().execute("UPDATE pengurus SET nama = NULL WHERE Jabatan = 'Manager'");
    auto r = loans::laporan_slip_pinjaman(conn(), id, t).rekam();
    EXPECT_EQ(r.teks(0, "Label17"), "ANGSURAN | Keterangan : Titipan bulan Maret");
    EXPECT_EQ(r.teks(0, "Label16"), "16/3/24") << "the date as the desk showed it";
    EXPECT_EQ(r.teks(0, "Label33"), "(  )") << "a manager without a name";
    test::cocok_golden("loans/SlipTransPin_keterangan.txt", r.daftar());

    conn().execute("DELETE FROM pengurus WHERE Jabatan = 'Manager'");
    conn().execute("DELETE FROM perusahaan");
    // Built anew after the deletions; the recording above still shows the earlier state.
    r = loans::laporan_slip_pinjaman(conn(), id, t).rekam();
    EXPECT_EQ(r.teks(0, "Label33"), "");
    EXPECT_EQ(r.teks(0, "Label2"), "") << "no cooperative row: an empty heading";
    // The separator stays even when the texts on both sides of it are missing.
    EXPECT_EQ(r.teks(0, "Label4"), " / ");
}

TEST_F(SlipPinjamanTest, TheReprintFormatsTheStoredLine) {
    // A reversing line: negative amounts, spoken by their size.
    const qint64 id = baris("RN03240100008", "ANGSURAN", 0, -1100000, -1000000, -100000);
    // Without desk texts the slip formats the stored row itself: another title, the date as
    // 05-Mar-24, the total without decimals and its two parts with two.
    auto lap = loans::laporan_slip_pinjaman(conn(), id, std::nullopt);
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label1"), "Cetak Ulang Bukti Transaksi Pinjaman");
    EXPECT_EQ(r.teks(0, "Label16"), "05-Mar-24");
    EXPECT_EQ(r.teks(0, "Label22"), "-1.100.000 ( Pokok : -1.000.000,00 | Jasa : -100.000,00 ) ");
    EXPECT_EQ(r.teks(0, "Label29"), "# SATU JUTA SERATUS RIBU RUPIAH #");
    EXPECT_EQ(r.teks(0, "Label25"), "KW-12");
    test::cocok_golden("loans/SlipTransPin_ulang.txt", r.daftar());
    // "###,###,###,###" prints nothing for 0.
    const qint64 nol = baris("RN03240100009", "ANGSURAN", 0, 0, 0, 0);
    // The total prints as nothing, but the space after it and the two parts stay.
    EXPECT_EQ(loans::laporan_slip_pinjaman(conn(), nol, std::nullopt).rekam().teks(0, "Label22"),
              " ( Pokok : 0,00 | Jasa : 0,00 ) ");

    // A slip that cannot be shown says so with the caller's text, and nothing more.
    EXPECT_TRUE(loans::cetak_slip_pinjaman(id, std::nullopt, "gagal"));
    EXPECT_EQ(tutup_pratinjau(), 1);
    // nol is the newest id, so nol + 100 belongs to no row. The slip fails with False and the
    // caller's text, and no preview is left open.
    EXPECT_FALSE(loans::cetak_slip_pinjaman(nol + 100, std::nullopt, "gagal"));
    EXPECT_EQ(prompter_.lastText(), "gagal");
    EXPECT_EQ(tutup_pratinjau(), 0);
}

// Two lines share one number on purpose. Had the strip looked its line up by number, it could have
// shown the disbursement of 5,000,000 in place of the instalment of 1,234.50.
TEST_F(SlipPinjamanTest, StripOfTheSavedLineAtTheValidMargin) {
    // An RN number the counter gave before it wrapped: the row key finds the new line.
    const qint64 lama = baris("RN03240100001", "REALISASI", 5000000, 0, 5000000, 0);
    const qint64 id = baris("RN03240100001", "ANGSURAN", 0, 1234.5, 1000, 234.5);
    ASSERT_NE(lama, id);
    auto lap = loans::laporan_validasi_pinjaman(conn(), id, core::kKartuPinjaman);
    // This is the 'valid' setting from SetUp, passed on unchanged as the top margin.
    EXPECT_EQ(lap.layout().margin_atas, 2880);
    auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label20"), "KSP Sejahtera Bersama / 05/03/2024 / P-01 / Budi Santoso");
    EXPECT_EQ(r.teks(0, "Label1"), "RN03240100001 / ANG / 1.234,50") << "three characters of the code";
    test::cocok_golden("loans/DataReport41_meja.txt", r.daftar());

    // The reversal's row and second line.
    const qint64 balik = baris("RN03240100002", "ANGSURAN", 0, -1234.5, -1000, -234.5);
    // A text given as the last argument takes the place of the second line that would otherwise be
    // made from the number, the code and the amount.
    r = loans::laporan_validasi_pinjaman(conn(), balik, core::kKartuSimpanan, QString("RN03240100002 / -1.234,50")).rekam();
    EXPECT_EQ(r.teks(0, "Label1"), "RN03240100002 / -1.234,50");
    test::cocok_golden("loans/DataReport41_balik.txt", r.daftar());
}

TEST_F(SlipPinjamanTest, StripPrintsOrPreviewsByItsCardRowAndFailsWithItsMessage) {
    const qint64 id = baris("RN03240100003", "ANGSURAN", 0, 1000, 700, 300);
    QStringList dicetak;
    // Stands in for the printer: a strip sent straight to print leaves its second line in the
    // list, while a previewed one does not.
    ledger::report::set_pencetak_langsung([&](Laporan& lap) { dicetak << lap.rekam().teks(0, "Label1"); });
    // Each caller's own row decides: the desk's '2', the reversal's '1'.
    langsung(core::kKartuPinjaman, true);
    // The two rows are set opposite ways, so a strip that read the other caller's row would end up
    // in the wrong place.
    langsung(core::kKartuSimpanan, false);
    EXPECT_TRUE(loans::cetak_validasi_pinjaman(id, core::kKartuPinjaman));
    EXPECT_EQ(tutup_pratinjau(), 0);
    EXPECT_TRUE(loans::cetak_validasi_pinjaman(id, core::kKartuSimpanan, QString("balik")));
    EXPECT_EQ(tutup_pratinjau(), 1);
    EXPECT_EQ(dicetak, QStringList{"RN03240100003 / ANG / 1.000,00"});

    const QString printer = "pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain";
    // Runs one failing strip through the desk's row. The messages are cleared first, since the
    // first two failures share one text and the second could otherwise pass on the first one's.
    const auto gagal = [&](qint64 baris, const char* sebab, const QString& pesan) {
        prompter_.clear();
        EXPECT_FALSE(loans::cetak_validasi_pinjaman(baris, core::kKartuPinjaman)) << sebab;
        EXPECT_EQ(prompter_.lastText(), pesan) << sebab;
        EXPECT_EQ(prompter_.last().title, "");
        EXPECT_EQ(tutup_pratinjau(), 0) << sebab;
    };
    // The exception must not leave cetak_validasi_pinjaman: it becomes False and the printer
    // message.
    ledger::report::set_pencetak_langsung([](Laporan&) { throw std::runtime_error("printer off"); });
    gagal(id, "no printer", printer);
    // The callback works again, so the next failure comes from the missing line. The user is shown
    // the same printer text for it.
    ledger::report::set_pencetak_langsung([&](Laporan&) { dicetak << "ok"; });
    gagal(id + 100, "no such line", printer);
    // A missing setting is named, not blamed on the printer.
    conn().execute("DELETE FROM SetupKartu WHERE kode = '2'");
    gagal(id, "no card layout row",
          "Validasi tidak dapat dicetak: Setup Kartu Pinjaman belum ada. Buka menu Setup Kartu, Kartu Pinjaman, lalu "
          "Simpan.");
    // Puts the layout row back, so that the missing margin is the one thing wrong in the next
    // case.
    core::siapkan_kartu_pinjaman(conn());
    conn().execute("DELETE FROM tambahan2 WHERE kode = 'valid'");
    gagal(id, "no 'valid' margin",
          "Validasi tidak dapat dicetak: batas atas cetak validasi (valid) belum ada. Buka SETUP PROPERTIES, tab "
          "Fleksibilitas, lalu Simpan.");
    // Just the strip from the top of the test. The working callback set before the last three
    // failures was never reached, or "ok" would stand here too.
    EXPECT_EQ(dicetak.size(), 1);
    EXPECT_EQ(rows("piutang"), 1) << "a strip writes nothing";
}

// After a save, Command3 prints the strip as often as it is clicked. Starting a new transaction
// with Command4 forgets the saved line and disables the button again.
TEST_F(SlipPinjamanTest, TheDesksStripMayBePrintedAgainUntilANewTransaction) {
    langsung(core::kKartuPinjaman, true);
    QStringList dicetak;
    ledger::report::set_pencetak_langsung([&](Laporan& lap) { dicetak << lap.rekam().teks(0, "Label1"); });
    loans::bpiutang* f = simpan_di_meja();
    ASSERT_TRUE(f->Command3->isEnabled());
    // focusWidget() gives the child that last took the focus within the form, so the check holds
    // even if the test window is not the active one.
    EXPECT_EQ(f->focusWidget(), f->Command3);
    f->Command3->click();
    f->Command3->click();
    const QString baris = f->txtnomorp->text() + " / ANG / 1.000,00";
    EXPECT_EQ(dicetak, (QStringList{baris, baris}));
    // The focus moves on to Command4 after a print, and the check further down expects the same
    // after a failed one.
    EXPECT_EQ(f->focusWidget(), f->Command4);

    ledger::report::set_pencetak_langsung([](Laporan&) { throw std::runtime_error("printer off"); });
    f->Command3->click();
    EXPECT_EQ(prompter_.lastText(),
              "pastikan printer Anda ON dan Anda sudah melakukan SETUP PROPERTIES di menu lain-lain");
    EXPECT_EQ(f->focusWidget(), f->Command4);
    f->Command4->click();
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_EQ(f->barisTersimpan(), 0);
}

// A new database and the sample as they come, before anyone opened a layout
// or settings form: the loan desk's strip prints.
TEST(StripPinjamanBawaan, PrintsOnANewDatabaseAndOnTheSample) {
    // Declared outside the loop so that the directory outlives both databases, which lie in it
    // under different names.
    QTemporaryDir dir;
    for (const bool contoh : {false, true}) {
        SCOPED_TRACE(contoh ? "sample" : "new database");
        core::set_db(test::buat_database_uji(dir.filePath(contoh ? "contoh.db" : "baru.db"), contoh));
        // The reference is good for this round only, as the database is taken away at the end of
        // the loop body.
        db::Connection& c = core::db();
        c.execute("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, "
                  "pokok, bunga, Status) VALUES ('RN03240100001', '2024-03-05', '01.0001', 'Siti Aminah', "
                  "'ANGSURAN', 0, 1000, 700, 300, 'b')");
        const qint64 id = c.scalar("SELECT MAX(id) FROM piutang").toLongLong();
        // An UPDATE creates no row: had the database come without layout row '2', this would
        // change nothing and the strip below would fail.
        c.execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '2'");
        QStringList dicetak;
        ledger::report::set_pencetak_langsung([&](Laporan& lap) { dicetak << lap.rekam().teks(0, "Label1"); });
        ui::ScriptedPrompter p;
        EXPECT_TRUE(loans::cetak_validasi_pinjaman(id, core::kKartuPinjaman)) << p.lastText().toStdString();
        // The callback refers to dicetak, which ends with this round, so it is removed before
        // then.
        ledger::report::set_pencetak_langsung({});
        EXPECT_EQ(dicetak, QStringList{"RN03240100001 / ANG / 1.000,00"});
        core::set_db(nullptr);
    }
}

}  // namespace
}  // namespace slip_pinjaman_test
