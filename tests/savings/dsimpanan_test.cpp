// The form `DSimpanan`, offscreen: what it lists and when, how it sorts, what a
// click allows, and the reprint's and the reversal's questions in order.
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/report/report.h"
#include "meja_simpanan.h"
#include "pratinjau.h"
#include "savings/dsimpanan_form.h"
#include "savings/slip_simpanan.h"
#include "savings/transaksi_simpanan.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeView>

namespace dsimpanan_test {
namespace {

using savings::DSimpanan;

// Fixture with two ways of filling `hutang`: `baris` writes a raw line with exactly the number,
// date and text a test names, while `simpan` goes through the posting code and hands back the
// number it was given.
class DSimpananTest : public test::MejaSimpananTest {
protected:
    // Objects released with `deleteLater` stay alive while no event loop runs, so the pending
    // deletes are delivered by hand, after the previews are closed and before the base fixture
    // ends.
    void TearDown() override {
        test::tutup_pratinjau();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaSimpananTest::TearDown();
    }
    // Writes straight into the table, past the posting code. A call with one amount fills `debet`,
    // because `kredit` defaults to 0; a deposit on the credit side has to pass 0 first.
    void baris(const QString& nomor, const QString& tanggal, const QString& kode, const QString& keterangan,
               double debet, double kredit = 0) {
        conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                       "kredit, sisa, ket) VALUES (?, ?, ?, 'Nama', '-', ?, ?, ?, 0, 'ket')",
                       {nomor, tanggal, kode, keterangan, debet, kredit});
    }
    // Posts through `simpan_transaksi`, dated 16 March 2024. `tujuan` stays empty for cash; a
    // transfer names the receiving account there.
    QString simpan(const QString& kode, const QString& sandi, double jumlah, const QString& tujuan = {}) {
        savings::TransaksiSimpanan t;
        t.kode = kode;
        t.sandi = sandi;
        t.jumlah = jumlah;
        t.tanggal = QDate(2024, 3, 16);
        t.tujuan = tujuan;
        return savings::simpan_transaksi(conn(), t).nomor;
    }
    // Collects the displayed text, so amounts compare as "2.500,00". It covers the rows loaded so
    // far, which for a long list can be fewer than the table holds.
    static QStringList kolom(DSimpanan& f, int k) {
        QStringList out;
        for (int r = 0; r < f.model()->rowCount(); ++r) out << f.model()->index(r, k).data().toString();
        return out;
    }
    // A header takes its mouse events on the viewport. The point lies five pixels inside the
    // section at half height and follows horizontal scrolling; the form is shown beforehand so
    // that the sections have a layout.
    static void klik_judul(DSimpanan& f, int k) {
        QHeaderView* h = f.ListView1->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(k) + 5, h->height() / 2));
    }
};

TEST_F(DSimpananTest, OpensOnTodaysLinesAndListsOrSearchesOnlyWhenAsked) {
    // Takes the 'sp' link away before the form opens; the check further down expects it to carry
    // the same account as 'ag' once the form is up.
    conn().execute("DELETE FROM penghubung WHERE kode = 'sp'");
    // The line of the 15th must stay out at first. The two of the 16th go in with the higher
    // number first, so the expected list cannot be mere insertion order.
    baris("PN03240100003", "2024-03-15", "T-001", "SETORAN TUNAI", 0, 1000);
    baris("PN03240100002", "2024-03-16", "T-001", "SETORAN TUNAI", 0, 2500);
    baris("PN03240100001", "2024-03-16", "T-002", "PENARIKAN TUNAI", 700);
    DSimpanan f;
    EXPECT_EQ(f.windowTitle(), "Daftar Transaksi Simpanan");
    EXPECT_EQ(kolom(f, 0), QStringList({"PN03240100001", "PN03240100002"}));
    EXPECT_EQ(f.model()->index(1, 1).data().toString(), "16/03/2024");
    EXPECT_EQ(f.model()->index(1, 7).data().toString(), "2.500,00");
    EXPECT_EQ(f.model()->headerData(8, Qt::Horizontal).toString(), "Sisa");
    // The first listed number is already in `Text3`, yet no line counts as chosen, so the reversal
    // and reprint buttons are both off.
    EXPECT_EQ(f.Text3(), "PN03240100001");
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command9->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT perkiraan FROM penghubung WHERE kode = 'sp'"),
              conn().scalar("SELECT perkiraan FROM penghubung WHERE kode = 'ag'"));

    f.show();
    f.DTPicker1->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(f.model()->rowCount(), 2) << "a picker alone does not refresh";
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    // Date comes before number: PN03240100003 leads because it is of the 15th, although its number
    // is the highest of the three.
    EXPECT_EQ(kolom(f, 0), QStringList({"PN03240100003", "PN03240100001", "PN03240100002"}));

    f.pilih(2);
    ASSERT_TRUE(f.terpilih());
    EXPECT_EQ(f.terpilih()->nomor, "PN03240100002");
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_TRUE(f.Command9->isEnabled());
    prompter_.clear();
    // A search without a hit must leave everything as it was: the three rows, the chosen line and
    // its enabled button.
    f.Text4->setText("tidak ada");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(f.model()->rowCount(), 3);
    ASSERT_TRUE(f.terpilih());
    EXPECT_EQ(f.terpilih()->nomor, "PN03240100002");
    EXPECT_TRUE(f.Command1->isEnabled());

    // Lower case finds "PENARIKAN TUNAI", and the other two lines, both deposits, drop out.
    f.Text4->setText("penarikan");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_EQ(kolom(f, 0), QStringList({"PN03240100001"}));

    // A click on an empty list chooses nothing.
    f.DTPicker1->setDate(QDate(2020, 1, 1));
    f.DTPicker2->setDate(QDate(2020, 1, 1));
    f.isi_data();
    ASSERT_EQ(f.model()->rowCount(), 0);
    prompter_.clear();
    QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // With no row there is no description to name, so the expected text is the unknown-code
    // message built from an empty string.
    EXPECT_EQ(prompter_.lastText(), savings::pesan_kode_sandi_tidak_ada({}));
    EXPECT_FALSE(f.terpilih());
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command9->isEnabled());
}

TEST_F(DSimpananTest, HeadersSortByValueAndASecondClickTurnsTheOrder) {
    // The amounts are picked so that text order would fail: as text "10.000,00" comes before
    // "100,00" and "9.000,00" comes last. The dates do the same, since "05/04/2024" sorts first as
    // text but is the latest day.
    baris("PN1", "2024-03-16", "T-001", "SETORAN TUNAI", 10000);
    baris("PN2", "2024-04-05", "T-001", "SETORAN TUNAI", 9000);
    baris("PN3", "2024-01-20", "T-001", "SETORAN TUNAI", 100);
    DSimpanan f;
    f.DTPicker1->setDate(QDate(2024, 1, 1));
    f.DTPicker2->setDate(QDate(2024, 12, 31));
    f.isi_data();
    f.show();
    klik_judul(f, 6);
    EXPECT_EQ(kolom(f, 6), QStringList({"100,00", "9.000,00", "10.000,00"}));
    klik_judul(f, 6);
    EXPECT_EQ(kolom(f, 6), QStringList({"10.000,00", "9.000,00", "100,00"}));
    // A newly clicked column starts ascending, even though the amount column was last left
    // descending.
    klik_judul(f, 1);
    EXPECT_EQ(kolom(f, 1), QStringList({"20/01/2024", "16/03/2024", "05/04/2024"}));
    // The chosen line is the one shown, whatever the order.
    f.pilih(2);
    // With dates ascending, row 2 is 05/04/2024, hence PN2.
    ASSERT_TRUE(f.terpilih());
    EXPECT_EQ(f.terpilih()->nomor, "PN2");
}

TEST_F(DSimpananTest, ALongListIsReadInBlocksAndASortReadsTheRest) {
    {
        // The inner scope ends the transaction before the form opens and reads the table.
        db::Transaction tx(conn());
        // Number and amount rise together and no amount repeats: i = 699 gives PN00699 with 1699,
        // so the sorted order has one possible result.
        for (int i = 0; i < 700; ++i)
            baris(QString("PN%1").arg(i, 5, 10, QChar('0')), "2024-03-16", "T-001", "SETORAN TUNAI", 0, 1000 + i);
        tx.commit();
    }
    DSimpanan f;
    // Fewer than 700 rows means that only the first part has been read; the model must then report
    // that more can be fetched.
    EXPECT_LT(f.model()->rowCount(), 700);
    EXPECT_TRUE(f.model()->canFetchMore({}));
    // The largest amounts may sit in rows not yet read, so sorting has to load the remainder
    // before it can put PN00699 on top.
    f.model()->sort(7, Qt::DescendingOrder);
    ASSERT_EQ(f.model()->rowCount(), 700);
    EXPECT_EQ(f.model()->index(0, 0).data().toString(), "PN00699");
    EXPECT_EQ(f.model()->index(699, 0).data().toString(), "PN00000");
    // The row count alone would not notice a row read twice in place of another; 700 different
    // numbers rule that out.
    QSet<QString> nomor;
    for (const QString& n : kolom(f, 0)) nomor.insert(n);
    EXPECT_EQ(nomor.size(), 700);
}

TEST_F(DSimpananTest, ClicksRefuseMandatoryBlockedAndUncodedLinesAndTheReprintRunsOnce) {
    baris("PN1", "2024-03-16", "W-001", "SETORAN TUNAI", 0, 10000);
    baris("PN2", "2024-03-16", "T-002", "SETORAN TUNAI", 0, 20000);
    baris("PN3", "2024-03-16", "T-001", "BUNGA BULANAN", 0, 700);
    // Turns T-002 into a blocked account, the second of the three reasons for refusal.
    conn().execute("UPDATE pemasok SET status5 = 'y' WHERE kode = 'T-002'");
    DSimpanan f;
    f.show();
    // `balik` and `cetak` are the expected states of `Command1` (reversal) and `Command9`
    // (reprint).
    struct Kasus {
        QString teks, judul;
        bool balik, cetak;
    };
    // In row order PN1, PN2, PN3. A mandatory or blocked account loses only the reversal, while a
    // line whose description has no transaction code loses the reprint too.
    const Kasus kasus[] = {
        {"Untuk Penabung Berjenis Simpanan Wajib-Pokok tidak bisa dijurnal balik", "Pesan", false, true},
        {"Tidak dapat dijurnal balik, Penabung dalam masa blokir", "Pesan", false, true},
        {savings::pesan_kode_sandi_tidak_ada("BUNGA BULANAN"), "", false, false}};
    // Reached, the row's reason stands beside the buttons; clicked, it is said.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        prompter_.clear();
        // `pilih` must stay silent and only fill the label; `pilih_dan_sebut` gives the same
        // reason as a message, exactly one per call.
        f.pilih(row);
        EXPECT_TRUE(prompter_.shown.empty());
        EXPECT_EQ(f.lblalasan->text(), kasus[row].teks);
        f.pilih_dan_sebut(row);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.last().text, kasus[row].teks);
        EXPECT_EQ(prompter_.last().title, kasus[row].judul);
        EXPECT_EQ(f.Command1->isEnabled(), kasus[row].balik);
        EXPECT_EQ(f.Command9->isEnabled(), kasus[row].cetak);
    }

    // The loop ended on the uncoded line, where the reprint is off, so the test goes back to a row
    // that allows it.
    f.pilih(0);
    prompter_.clear();
    // After a No there is no preview to close, and the selection keeps its one reprint.
    prompter_.answers = {false};
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    EXPECT_EQ(prompter_.last().text, "Apakah Anda ingin Mencetak Ulang Bukti Transaksi ?");
    EXPECT_EQ(prompter_.last().title, "Konfirmasi");
    EXPECT_EQ(test::tutup_pratinjau(), 0);
    EXPECT_TRUE(f.Command9->isEnabled());
    prompter_.answers = {true};
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    EXPECT_EQ(test::tutup_pratinjau(), 1);
    EXPECT_FALSE(f.Command9->isEnabled()) << "one reprint per selection";
}

TEST_F(DSimpananTest, JurnalBalikAsksPostsPrintsTheStripAndCloses) {
    core::simpan_setelan(conn(), "valid", 2880, " ");
    conn().execute("UPDATE SetupKartu SET Langsung = 'y' WHERE kode = '1'");
    QStringList dicetak;
    // Stands in for the direct printer and keeps two labels of the strip's first page. The earlier
    // printer is returned, to be put back later.
    auto lama = ledger::report::set_pencetak_langsung([&](ledger::report::Laporan& lap) {
        const auto r = lap.rekam();
        dicetak << r.teks(0, "Label20") << r.teks(0, "Label1");
    });
    // The deposit takes one number and the transfer two, so the reversal below gets the fourth,
    // PN03240100004.
    const QString asli = simpan("T-001", "SETORAN TUNAI", 150000);
    simpan("T-001", "Pindah Buku", 10000, "T-002");

    auto* f = ui::forms().open_as<DSimpanan>("DSimpanan");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->model()->rowCount(), 3);  // the deposit, and the transfer's two lines
    // A transfer is refused before any question.
    f->pilih(1);
    // Choosing a transfer line does not switch the button off; the refusal comes only at the
    // click.
    ASSERT_TRUE(f->Command1->isEnabled());
    prompter_.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, "   Tidak bisa di jurnal balik   ");
    // No to the confirmation writes nothing.
    f->pilih(0);
    prompter_.clear();
    prompter_.answers = {false};
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(rows("hutang"), 3);

    prompter_.clear();
    // Three answers serve four messages, because "Proses Jurnal Balik Selesai !" is a notice and
    // takes none. They confirm the reversal, keep the transaction's own date and ask for the
    // strip.
    prompter_.answers = {true, true, true};
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(prompter_.shown.size(), 4u);
    EXPECT_EQ(prompter_.shown[0].text, "Anda yakin ingin menjurnal balik Transaksi No Rek : T-001 atas nama : Siti Aminah ?");
    EXPECT_EQ(prompter_.shown[0].title, "KONFIRMASI");
    EXPECT_EQ(prompter_.shown[1].text,
              "Apakah Tanggal jurnal balik disamakan dengan tanggal transaksinya ? jika tidak (No), maka tanggal "
              "menggunakan tanggal hari ini (komputer)");
    EXPECT_EQ(prompter_.shown[2].text, "Proses Jurnal Balik Selesai !");
    EXPECT_EQ(prompter_.shown[2].title, "Pesan");
    EXPECT_EQ(prompter_.shown[3].text, "Anda ingin mencetak Validasi ?");
    const QString koperasi = conn().scalar("SELECT nama FROM perusahaan").toString();
    EXPECT_EQ(dicetak, QStringList({koperasi + " / 16/03/2024 / T-001 / Siti Aminah", "PN03240100004 / -150.000,00"}));
    // The replacement refers to the local `dicetak`, so it must not stay installed after this
    // test.
    ledger::report::set_pencetak_langsung(lama);
    // The reversal stays on the credit side with its sign turned, 150000 becoming -150000, and is
    // not booked as a debit.
    EXPECT_EQ(conn().scalar("SELECT kredit FROM hutang WHERE nomor = 'PN03240100004'").toDouble(), -150000);
    EXPECT_EQ(conn().scalar("SELECT keterangan FROM hjurnal ORDER BY id DESC LIMIT 1").toString(),
              "JB No: " + asli + " No Rek: T-001");
    // The closed form goes away only when its deferred delete is delivered; from here on `f` must
    // not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::forms().existing("DSimpanan")) << "a finished reversal closes the list";
}

}  // namespace
}  // namespace dsimpanan_test
