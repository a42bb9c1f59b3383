// The saver picker: which accounts it lists and finds, its four modes with
// their refusals, and the desk's roads into it.
#include "savings/bhutang_form.h"
#include "savings/dpemasok2_form.h"
#include "savings/pilih_penabung.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/daftar_model.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"
#include "meja_simpanan.h"
#include "pratinjau.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

namespace dpemasok2_test {
namespace {

using savings::DPemasok2;
using savings::Rekening;
using Mode = savings::DPemasok2::Mode;

// Checks the saver picker twice over: first its list and count queries directly, then the window,
// driven by button clicks, double-clicks and key events that kirim delivers straight to a widget
// without an event loop. Each test starts from six seeded accounts, opens the picker in a mode
// with buka and watches what reaches the callback. A callback that returns true lets the picker
// close, false keeps it open. Closing only queues the form's deletion, so deferred deletes are
// flushed before asking whether it is still there. The second fixture reaches the same picker from
// the desk form and checks the fields it fills.
void kirim(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

using test::tutup_pratinjau;

class DPemasok2Test : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // Columns are code, name, kind, status2 and status5. T-03 is the inactive row ('ta') and
        // B-01 the blocked one (status5 'y'). The rows go in out of code order, so a list sorted
        // by code cannot come from insertion order.
        const char* const akun[][5] = {
            {"T-02", "Budi 100%", "t", "a", "n"},  {"T-01", "Siti O'Hara", "t", "pa", "n"},
            {"T-03", "Tono", "t", "ta", "n"},      {"D-01", "Dewi", "d", "a", "n"},
            {"W-01", "Agus_W", "w", "a", "n"},     {"B-01", "Blokir Bayu", "t", "a", "y"},
        };
        for (const auto& a : akun)
            test::Penabung(conn(), a[0])
                .nama(a[1])
                .jenis(a[2])
                .status2(a[3])
                .set("status5", a[4])
                .produk("Produk X")
                .tabungan(1234.5)
                .simpan();
    }
    // Preview and picker must be gone before the base fixture tears down. No event loop runs here,
    // so the queued deletion has to be pushed through by hand.
    void TearDown() override {
        tutup_pratinjau();
        if (QWidget* p = ui::forms().existing("DPemasok2")) p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // Flushes queued deletions first, so a picker that was just closed is not mistaken for an open
    // one. After this returns false, a pointer kept to the picker is dangling.
    static bool terbuka() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ui::forms().existing("DPemasok2") != nullptr;
    }
};

TEST_F(DPemasok2Test, ListsActiveAndPassiveAccountsByCode) {
    // Five of the six seeded rows: T-03 drops out for its status, while the blocked B-01 is still
    // listed, since blocking is judged at the pick.
    EXPECT_EQ(test::kode_baris(savings::daftar_penabung(conn())), (QStringList{"B-01", "D-01", "T-01", "T-02", "W-01"}));
    EXPECT_EQ(savings::hitung_penabung(conn()), 5);
    EXPECT_EQ(savings::daftar_penabung(conn()).front().size(), 4) << "the full list carries the balance";
    EXPECT_EQ(savings::daftar_penabung(conn(), QString("t")).front().size(), 3) << "a search result does not";
    // Search text against the codes expected. "100%" finds T-02 although % is a wildcard, because
    // % also matches the nothing that follows "100" in the name.
    const std::pair<const char*, QStringList> kasus[] = {
        {"  t-0 ", {"T-01", "T-02"}},       // trimmed; the inactive T-03 never
        {"tono", {}},
        {"dewi", {"D-01"}},                  // by name, whatever the kind
        {"o'hara", {"T-01"}},                // a quote is a plain character
        {"100%", {"T-02"}},
        {"%", {"B-01", "D-01", "T-01", "T-02", "W-01"}},
        {"s_ti", {"T-01"}},                  // `_` stands for one character
        {"", {"B-01", "D-01", "T-01", "T-02", "W-01"}},
        {"x'; DROP TABLE pemasok; --", {}},
    };
    // List and count run on the same text, so a filter changed in one query but not in the other
    // fails here.
    for (const auto& [teks, harap] : kasus) {
        EXPECT_EQ(test::kode_baris(savings::daftar_penabung(conn(), QString(teks))), harap) << teks;
        EXPECT_EQ(savings::hitung_penabung(conn(), QString(teks)), harap.size()) << teks;
    }
    // No search text at all, unlike the empty text above, and a page cut from the five rows. Only
    // its size is checked, not which rows it holds.
    EXPECT_EQ(savings::daftar_penabung(conn(), std::optional<QString>(), 2, 2).size(), 2u);
}

TEST_F(DPemasok2Test, TransactionModeRefusesABlockedAccount) {
    std::vector<Rekening> dapat;
    DPemasok2* p = DPemasok2::buka(Mode::Transaksi, [&](const Rekening& r) {
        dapat.push_back(r);
        return true;
    });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Pilih Penabung");
    EXPECT_TRUE(p->Command2->isVisibleTo(p));
    // Each mode shows its own pick button: cmdpilih2 for the card, Command6 for the target,
    // Command7 for the report. isVisibleTo asks about the button relative to the form, so the form
    // itself need not be on screen.
    for (QPushButton* b : {p->cmdpilih2, p->Command6, p->Command7}) EXPECT_FALSE(b->isVisibleTo(p));
    EXPECT_EQ(p->model->columnCount(), 4);
    EXPECT_EQ(p->Text1->text(), "B-01") << "the first row is preselected";
    // The preselected B-01 is blocked, and the refusal comes before the callback is asked, so
    // nothing is collected.
    p->Command2->click();
    EXPECT_EQ(prompter_.lastText(), "Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi");
    EXPECT_TRUE(dapat.empty());
    EXPECT_TRUE(terbuka());

    // Down to the passive account (the second below), then Enter picks it.
    p->flexgrid->setFocus();
    kirim(p->flexgrid, Qt::Key_Down);
    kirim(p->flexgrid, Qt::Key_Down);
    EXPECT_EQ(p->Text2->text(), "Siti O'Hara");
    kirim(p->flexgrid, Qt::Key_Return);
    // From B-01 two steps down pass D-01 and reach T-01. Its passive status does not stop a
    // transaction. The callback stored a copy, so the fields can be read after the picker has
    // gone.
    ASSERT_EQ(dapat.size(), 1u);
    EXPECT_EQ(dapat[0].kode, "T-01");
    EXPECT_EQ(dapat[0].nama, "Siti O'Hara");
    EXPECT_EQ(dapat[0].produk, "Produk X");
    EXPECT_EQ(dapat[0].jenis, "t");
    EXPECT_DOUBLE_EQ(dapat[0].tabungan, 1234.5);
    EXPECT_FALSE(terbuka());
}

TEST_F(DPemasok2Test, OtherModesHandOverABlockedAccountAndTheCardModeMayRefuse) {
    QString tujuan;
    DPemasok2* p = DPemasok2::buka(Mode::Tujuan, [&](const Rekening& r) {
        tujuan = r.kode;
        return true;
    });
    // Row 0 is the blocked B-01. A double-click runs the target mode's pick, which has no block
    // check.
    emit p->flexgrid->doubleClicked(p->model->index(0, 1));
    EXPECT_EQ(tujuan, "B-01");
    // This check also flushes the deletion, so the next buka starts with a new picker instead of
    // adding a mode to the old one.
    EXPECT_FALSE(terbuka());

    int tanya = 0;
    p = DPemasok2::buka(Mode::Kartu, [&](const Rekening& r) {
        ++tanya;
        return r.kode != "B-01";  // the card view says why itself
    });
    p->cmdpilih2->click();
    EXPECT_EQ(tanya, 1);
    EXPECT_TRUE(terbuka()) << "a refused pick keeps the picker open";

    // A second caller adds its mode: Enter runs the card mode first.
    bool transaksi = false;
    // buka on an open picker adds to it: p stays valid and now shows both buttons.
    DPemasok2::buka(Mode::Transaksi, [&](const Rekening&) { return transaksi = true; });
    EXPECT_TRUE(p->Command2->isVisibleTo(p));
    EXPECT_TRUE(p->cmdpilih2->isVisibleTo(p));
    p->flexgrid->setFocus();
    // Down moves from B-01 to D-01, which the card callback accepts. That second question closes
    // the picker, and the transaction callback is not run for the same key press.
    kirim(p->flexgrid, Qt::Key_Down);
    kirim(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(tanya, 2);
    EXPECT_FALSE(transaksi);
    EXPECT_FALSE(terbuka());
}

TEST_F(DPemasok2Test, SearchKeepsTheListOnAMissAndPreselectsTheFirstHit) {
    QString dapat;
    DPemasok2* p = DPemasok2::buka(Mode::Transaksi, [&](const Rekening& r) {
        dapat = r.kode;
        return true;
    });
    EXPECT_FALSE(p->Command3->isEnabled());
    // Text in the search box is what enables the search button.
    p->Text3->setText("zzz");
    EXPECT_TRUE(p->Command3->isEnabled());
    p->Command3->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    // A miss leaves the earlier list in place, with its five rows and its balance column.
    EXPECT_EQ(p->model->jumlah(), 5);
    EXPECT_EQ(p->model->columnCount(), 4);

    p->Text3->setText("  budi ");
    // Enter in the search box does the same work as Command3, and the text is trimmed, so "  budi
    // " finds "Budi 100%".
    emit p->Text3->returnPressed();
    ASSERT_EQ(p->model->jumlah(), 1);
    EXPECT_EQ(p->model->columnCount(), 3) << "no balance column after a search";
    EXPECT_EQ(p->Text1->text(), "T-02");
    kirim(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(dapat, "T-02");
}

TEST_F(DPemasok2Test, APickOnAnEmptyListDoesNothing) {
    // Must run before buka, which loads the list: with every account inactive the picker opens
    // empty.
    conn().execute("UPDATE pemasok SET status2 = 'ta'");
    bool dipanggil = false;
    DPemasok2* p = DPemasok2::buka(Mode::Transaksi, [&](const Rekening&) { return dipanggil = true; });
    p->Command2->click();
    kirim(p->flexgrid, Qt::Key_Return);
    EXPECT_FALSE(dipanggil);
    EXPECT_TRUE(terbuka());
    // Command1 closes the picker without a pick.
    p->Command1->click();
    EXPECT_FALSE(terbuka());
}

TEST_F(DPemasok2Test, ReportModePreviewsTheCardOrSaysThereIsNone) {
    // The report mode needs no callback, as the picker opens the preview itself.
    DPemasok2* p = DPemasok2::buka(Mode::Laporan);
    // B-01 is preselected but has no row in hutang yet, so there is no card to show and the picker
    // stays open.
    p->Command7->click();
    EXPECT_EQ(prompter_.lastText(), "Belum ada data !");
    EXPECT_TRUE(terbuka());
    kirim(p->flexgrid, Qt::Key_Return);  // Enter does not run the report mode
    EXPECT_EQ(tutup_pratinjau(), 0);

    conn().execute("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, kredit, sisa, Status) "
                   "VALUES ('PN1', '2024-03-01', 'B-01', 'Blokir Bayu', 'SETORAN TUNAI', 5000, 5000, 'h')");
    // The card's rows are read at the click, so the row inserted while the picker was open is
    // found. Being blocked does not keep B-01 from being reported.
    p->Command7->click();
    EXPECT_EQ(tutup_pratinjau(), 1);
    EXPECT_FALSE(terbuka());
}

// The desk's roads into the picker.
class DPemasok2MejaTest : public test::MejaSimpananTest {
protected:
    void TearDown() override {
        if (QWidget* p = ui::forms().existing("DPemasok2")) p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MejaSimpananTest::TearDown();
    }
    static DPemasok2* picker() { return qobject_cast<DPemasok2*>(ui::forms().existing("DPemasok2")); }
    // Searches by the full code, which narrows the list to that account and preselects it, so the
    // pick that follows needs no move in the grid.
    static void pilih_kode(DPemasok2* p, const QString& kode) {
        p->Text3->setText(kode);
        emit p->Text3->returnPressed();
    }
};

TEST_F(DPemasok2MejaTest, TheDeskFillsItsAccountAndTargetFromThePicker) {
    auto* f = ui::forms().open_as<savings::bhutang>("bhutang");
    f->Command1h->click();
    DPemasok2* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Command2->isVisibleTo(p));
    pilih_kode(p, "W-001");
    p->Command2->click();
    EXPECT_EQ(f->txtkodeh->text(), "W-001");
    EXPECT_EQ(f->txtnamah->text(), "Agus Wibowo");
    // The balance is shown with dots for thousands and a comma for decimals.
    EXPECT_EQ(f->Text4->text(), "350.000,00");
    EXPECT_EQ(f->produkAnggota, "Simpanan Wajib");
    EXPECT_TRUE(f->Frame8->isVisibleTo(f)) << "a mandatory account offers Wajib/Pokok";
    EXPECT_TRUE(f->Command8->isEnabled());

    // A code that names no active account opens the picker.
    rekening("P-001", "Pasif Purnomo", "t", "Tabungan Sukarela", 1000, 1000, "2024-03-01", "pa");
    f->txtkodeh->setText("P-001");
    QTest::keyClick(f->txtkodeh, Qt::Key_Return);
    p = picker();
    ASSERT_NE(p, nullptr);
    pilih_kode(p, "P-001");
    kirim(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(f->txtkodeh->text(), "P-001");
    // P-001 is voluntary (kind 't'), so the Wajib/Pokok choice left from W-001 has to disappear
    // again.
    EXPECT_FALSE(f->Frame8->isVisibleTo(f));

    // The transfer's target, checked only by the save.
    rekening("B-001", "Bayu", "t", "Tabungan Sukarela", 1000, 1000, "2024-03-01", "a", "y");
    f->Command7->click();
    p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Command6->isVisibleTo(p));
    pilih_kode(p, "B-001");
    // B-001 is blocked (the last argument, "y"), yet it is accepted as a target.
    p->Command6->click();
    EXPECT_EQ(f->T1->text(), "B-001");
    EXPECT_EQ(f->T2->text(), "Bayu");
    f->close();
}

}  // namespace
}  // namespace dpemasok2_test
