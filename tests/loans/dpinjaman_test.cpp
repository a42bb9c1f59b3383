// The form `DPinjaman`, offscreen: what it lists, how it sorts, what a click
// allows, the reprint, and the reversal's questions in order with its strip.
#include "core/setelan.h"
#include "ledger/report/report.h"
#include "loans/dpinjaman_form.h"
#include "loans/transaksi_pinjaman.h"
#include "meja_pinjaman.h"
#include "savings/pratinjau.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace dpinjaman_test {
namespace {

using loans::DPinjaman;

// The tests write card lines straight into the table instead of posting them, so each one picks
// its own numbers, dates and amounts and then drives the form as a user would.
class DPinjamanTest : public test::MejaPinjamanTest {
protected:
    // Closes any preview left open, then flushes the deletions queued with deleteLater, which
    // would otherwise wait for an event loop. Both come before the base class takes its fixture
    // down, so no form outlives it.
    void TearDown() override {
        test::tutup_pratinjau();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaPinjamanTest::TearDown();
    }
    // Writes one payment line for loan P-01. The credit is derived as pokok plus bunga (1000 and
    // 100 give 1100), while sisa is stored as given and not checked against the other lines.
    void baris(const QString& nomor, const QString& tanggal, const QString& keterangan, double pokok, double bunga,
               double sisa) {
        test::tulis_baris(conn(), "piutang",
                          {{"nomor", nomor}, {"tanggal", tanggal}, {"kode_pelanggan", "P-01"},
                           {"nama_pelanggan", "Budi Santoso"}, {"no_ref", "-"}, {"keterangan", keterangan},
                           {"debet", 0}, {"kredit", pokok + bunga}, {"sisa", sisa}, {"pokok", pokok}, {"bunga", bunga},
                           {"ke", 2}, {"Status", "b"}, {"cetak", "b"}, {"nomor_jurnal", "-"}});
    }
    // Reads the text as displayed, from row 0 down, so one comparison checks both order and
    // formatting. It hides the base class's kolom, which therefore has to be called by its
    // qualified name.
    static QStringList kolom(DPinjaman& f, int k) {
        QStringList out;
        for (int r = 0; r < f.model()->rowCount(); ++r) out << f.model()->index(r, k).data().toString();
        return out;
    }
    // The click goes to the header's viewport, which is what receives mouse events in a scroll
    // area; sectionViewportPosition allows for horizontal scrolling.
    static void klik_judul(DPinjaman& f, int k) {
        QHeaderView* h = f.ListView1->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(k) + 5, h->height() / 2));
    }
};

TEST_F(DPinjamanTest, OpensOnTodaysLinesSortsByValueAndRefusesBatchLinesAndEmptyClicks) {
    pinjaman("P-01");
    // Written in descending number, so the ascending order expected on opening cannot come from
    // the order of insertion. The line of 1 March must be missing then and turn up only in the
    // search.
    baris("RN03240100003", "2024-03-16", "ANGSURAN", 900, 0, 4100);
    baris("RN03240100002", "2024-03-16", "JASA - AUTO", 0, 40, 5040);
    baris("RN03240100001", "2024-03-16", "ANGSURAN", 1000, 0, 5000);
    baris("RN03240100009", "2024-03-01", "ANGSURAN", 100, 0, 4900);
    DPinjaman f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Daftar Transaksi Pinjaman");
    QStringList judul;
    for (int k = 0; k < 10; ++k) judul << f.model()->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(judul, QStringList({"Nomor", "Tanggal", "No Reff", "No Pinj.", "Nama", "Keterangan", "Ke", "Pokok",
                                  "Bunga", "Sisa"}));
    EXPECT_EQ(kolom(f, 0), QStringList({"RN03240100001", "RN03240100002", "RN03240100003"}));
    EXPECT_EQ(kolom(f, 1)[0], "16/03/2024");
    EXPECT_EQ(kolom(f, 7)[0], "1.000,00");
    // The first line's number is already given although nothing has been picked, so both buttons
    // must still be off.
    EXPECT_EQ(f.Text3(), "RN03240100001");
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command9->isEnabled());

    // By value, not by text: 900 before 1,000.
    klik_judul(f, 7);
    // Sorted as text, 1.000,00 would come before 900,00. The 0,00 is the batch line, which carries
    // interest only. A second click on the same head reverses the order.
    EXPECT_EQ(kolom(f, 7), QStringList({"0,00", "900,00", "1.000,00"}));
    klik_judul(f, 7);
    EXPECT_EQ(kolom(f, 7), QStringList({"1.000,00", "900,00", "0,00"}));

    // The line shown at the row clicked, whatever the order.
    f.pilih(1);
    ASSERT_TRUE(f.terpilih());
    // Row 1 is now the 900 line. In the opening order it was the batch line, so a lookup that
    // ignored the sorting would fail here.
    EXPECT_EQ(f.terpilih()->nomor, "RN03240100003");
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_TRUE(f.Command9->isEnabled());
    // A row the arrows reach says its reason beside the buttons; chosen by a
    // click or Enter, in a message as well.
    prompter_.clear();
    // In descending order row 2 is the batch line with no principal. pilih only fills the label;
    // pilih_dan_sebut below also raises the message.
    f.pilih(2);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(f.lblalasan->text(), loans::pesan_kode_sandi_pinjaman("JASA - AUTO"));
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command9->isEnabled());
    f.pilih_dan_sebut(2);
    EXPECT_EQ(prompter_.lastText(), loans::pesan_kode_sandi_pinjaman("JASA - AUTO"));
    EXPECT_EQ(prompter_.last().title, "");
    f.pilih(1);
    EXPECT_EQ(f.lblalasan->text(), "");

    // A search of any date; none found keeps the list.
    f.Text4->setText("0100009");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_EQ(kolom(f, 0), QStringList({"RN03240100009"}));
    prompter_.clear();
    f.Text4->setText("tidak ada");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(kolom(f, 0), QStringList({"RN03240100009"}));

    // Refilling by a day without lines replaces the search result. Row -1, Qt's row for an invalid
    // index, must then leave nothing picked.
    f.DTPicker1->setDate(QDate(2020, 1, 1));
    f.DTPicker2->setDate(QDate(2020, 1, 1));
    f.isi_data();
    ASSERT_EQ(f.model()->rowCount(), 0);
    f.pilih(-1);
    EXPECT_FALSE(f.terpilih());
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command9->isEnabled());
}

TEST_F(DPinjamanTest, CetakUlangPreviewsTheSlipOnceWithoutAQuestion) {
    pinjaman("P-01");
    baris("RN03240100001", "2024-03-16", "ANGSURAN", 1000, 0, 4000);
    DPinjaman f;
    f.pilih(0);
    prompter_.clear();
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    EXPECT_TRUE(prompter_.shown.empty());
    // The helper's result counts the previews it closed, so 1 means the click opened exactly one.
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_FALSE(f.Command9->isEnabled()) << "one reprint per pick";
    EXPECT_TRUE(f.Command1->isEnabled());
}

TEST_F(DPinjamanTest, JurnalBalikAsksPostsPrintsTheStripAndCloses) {
    core::simpan_setelan(conn(), "valid", 2880, " ");
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
    QStringList dicetak;
    // Takes the place of the direct printer and records label texts from the laid-out report. The
    // lambda refers to the local list, so the previous printer is put back before the test ends.
    auto lama = ledger::report::set_pencetak_langsung([&](ledger::report::Laporan& lap) {
        const auto r = lap.rekam();
        dicetak << r.teks(0, "Label20") << r.teks(0, "Label1");
    });
    pinjaman("P-01", {{"tanggal", "2024-03-20"}});
    baris("RN03240100001", "2024-03-16", "ANGSURAN", 1000, 100, 3900);

    auto* f = ui::forms().open_as<DPinjaman>("DPinjaman");
    ASSERT_TRUE(f);
    f->pilih(0);
    // No to the back-dating question writes nothing.
    prompter_.clear();
    // Yes to the reversal, yes to the date question, no to back-dating. The one row counted below
    // is the line written above.
    prompter_.answers = {true, true, false};
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(prompter_.shown.size(), 3u);
    EXPECT_EQ(prompter_.shown[0].text,
              "Anda yakin ingin menjurnal balik Nomor Transaksi : RN03240100001 | No Pinj : P-01 atas nama : Budi Santoso ?");
    EXPECT_EQ(prompter_.shown[0].title, "KONFIRMASI");
    EXPECT_EQ(prompter_.shown[2].text, loans::pesan_tanggal_mundur_pinjaman());
    EXPECT_EQ(prompter_.shown[2].title, "KONFIRMASI");
    EXPECT_EQ(rows("piutang"), 1);

    // Today's date (No to the date question): the reversal is dated 16 March all the same.
    prompter_.clear();
    prompter_.answers = {true, false, true, true};
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // Five messages for four answers, because the completion notice is not a question.
    ASSERT_EQ(prompter_.shown.size(), 5u);
    EXPECT_EQ(prompter_.shown[3].text, " Proses Jurnal Balik Selesai !");
    EXPECT_EQ(prompter_.shown[3].title, "Pesan");
    EXPECT_EQ(prompter_.shown[4].text, "Anda ingin mencetak Validasi ?");
    const QString koperasi = conn().scalar("SELECT nama FROM perusahaan").toString();
    EXPECT_EQ(dicetak, QStringList({koperasi + " / 16/03/2024 / P-01 / Budi Santoso", "RN03240100001 / -1.100,00"}));
    ledger::report::set_pencetak_langsung(lama);
    // The reversal reuses the number of the line it reverses, so the highest id tells the two
    // apart. It is a negative credit, not a debit.
    EXPECT_EQ(conn().scalar("SELECT kredit FROM piutang WHERE nomor = 'RN03240100001' ORDER BY id DESC LIMIT 1")
                  .toDouble(),
              -1100);
    EXPECT_EQ(MejaPinjamanTest::kolom("P-01", "pinjaman").toDouble(), 6100);
    // The closed form is only queued for deletion, so the queue is flushed before asking for it by
    // name. The pointer f must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::forms().existing("DPinjaman")) << "a finished reversal closes the list";
}

}  // namespace
}  // namespace dpinjaman_test
