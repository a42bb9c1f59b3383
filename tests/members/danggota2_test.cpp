// The member picker: what it offers and finds, what each mode hands over
// (also after a search and after the arrow keys), and the two member reports.
#include "core/session.h"
#include "ledger/report/report.h"
#include "members/danggota2_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "ui/daftar_model.h"
#include "ui/grid_pilih.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace danggota2_test {
namespace {

using members::Danggota2;
using members::ModePilihAnggota;
using members::PilihanAnggota;

// Tests the member picker Danggota2 against three active members and one inactive one. The query
// functions are checked first, then the window in its modes: the copying modes pass the
// highlighted member to a callback, and the report modes open a preview and leave the picker open.
// The two reports are also built directly, to read their figures without a window. The rows are
// sorted by number, 012, 120, B-7, and the tests reach them by that position. B-7 is seeded first
// and has every field filled, so both the sorting and the copying of each field show.
class Danggota2Test : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        test::Anggota(conn(), "B-7").nama("Dewi").sektor("PASAR").link("LOS A").set("alamat", "Jl. Pasar 1")
            .pekerjaan("DAGANG").set("NoID", "3372").set("telp", "0271-1").set("kota", "Solo")
            .set("propinsi", "Jateng").set("kodepos", "57111").simpan();
        test::Anggota(conn(), "012").nama("Siti O'Hara").sektor("GURU").link("SD 1").simpan();
        test::Anggota(conn(), "120").nama("Budi 100%").sektor("GURU").link("SD 2").simpan();
        test::Anggota(conn(), "912").nama("Tono").status2("ta").simpan();
    }
    // Sends the key straight to the widget, so it needs no active window. teks is the character
    // the key would type; it stays empty for arrows and Enter.
    static void tekan(QWidget* w, int key, const QString& teks = {}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, teks);
        QCoreApplication::sendEvent(w, &e);
    }
    // Closes the preview windows open now; their captions.
    static QStringList tutup_pratinjau() {
        QStringList out;
        // Finds the previews by class name among all top-level windows and closes them, so that
        // the next call reports only new ones.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("QPrintPreviewDialog")) {
                out << w->windowTitle();
                w->close();
            }
        return out;
    }
};

TEST_F(Danggota2Test, OnlyActiveMembersAndSearchTextIsPlain) {
    EXPECT_EQ(test::kode_baris(members::pilihan_anggota(conn())), (QStringList{"012", "120", "B-7"}));
    EXPECT_EQ(members::hitung_pilihan_anggota(conn()), 3);
    const std::pair<const char*, QStringList> kasus[] = {
        {"12", {"012", "120"}},            // the number anywhere
        {"dewi", {"B-7"}},                 // the name, whatever the case
        {" O'Hara ", {"012"}},             // a quote is plain text; blanks trimmed
        {"100%", {"120"}},
        {"%", {"012", "120", "B-7"}},
        {"Tono", {}},                      // inactive members are never offered
    };
    // The count must agree with the list for every text, since the two come from separate
    // functions.
    for (const auto& [teks, harap] : kasus) {
        EXPECT_EQ(test::kode_baris(members::pilihan_anggota(conn(), teks)), harap) << teks;
        EXPECT_EQ(members::hitung_pilihan_anggota(conn(), teks), harap.size()) << teks;
    }
    // With 1 and 1 one row is skipped and one returned: 012 is passed over and 120 comes back.
    EXPECT_EQ(test::kode_baris(members::pilihan_anggota(conn(), QString(), 1, 1)), QStringList{"120"});
}

TEST_F(Danggota2Test, EachCopyingModeHandsOverTheHighlightedMemberAndCloses) {
    // Collects every pick of both modes, so its size also shows that a pick calls back once and
    // not twice.
    std::vector<PilihanAnggota> dapat;
    const auto cb = [&](const PilihanAnggota& a) { dapat.push_back(a); };
    Danggota2* p = Danggota2::buka(ModePilihAnggota::Penabung, cb);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Pilih Data Anggota");
    EXPECT_FALSE(p->cmdpilih2->isHidden());
    // Each mode shows its own pick button and hides the other three.
    EXPECT_TRUE(p->cmdpilih->isHidden() && p->CmdPinAng->isHidden() && p->CmdSimAng->isHidden());
    EXPECT_EQ(p->Text1->text(), "012") << "the first member until another is highlighted";

    // Down twice moves to B-7; Enter picks it with every field.
    p->flexgrid->setFocus();
    // The highlight starts on 012, so the first Down reaches 120 and the second B-7. Text1 follows
    // it.
    tekan(p->flexgrid, Qt::Key_Down);
    tekan(p->flexgrid, Qt::Key_Down);
    EXPECT_EQ(p->Text1->text(), "B-7");
    tekan(p->flexgrid, Qt::Key_Return);
    ASSERT_EQ(dapat.size(), 1u);
    const PilihanAnggota& a = dapat[0];
    // Compared as one list, so a field copied into the wrong place shows up as clearly as one left
    // out.
    EXPECT_EQ(QStringList({a.NoAng, a.nama, a.sektor, a.alamat, a.pekerjaan, a.NoID, a.telp, a.kota, a.propinsi,
                           a.kodepos, a.link}),
              QStringList({"B-7", "Dewi", "PASAR", "Jl. Pasar 1", "DAGANG", "3372", "0271-1", "Solo", "Jateng",
                           "57111", "LOS A"}));
    // The closed picker is deleted later, through a posted event. No event loop runs here, so the
    // deletion has to be pushed through before the registry is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::forms().existing("Danggota2"), nullptr) << "a copying pick closes the picker";

    // The loan form's mode after a search: the "/" never stays, a miss keeps
    // the list, a hit is picked by a double-click.
    p = Danggota2::buka(ModePilihAnggota::Pinjaman, cb);
    EXPECT_FALSE(p->cmdpilih->isHidden());
    EXPECT_TRUE(p->cmdpilih2->isHidden());
    // The search button is off while the search box is empty.
    EXPECT_FALSE(p->Command1->isEnabled());
    // Both ways in are covered: a typed slash, and one that arrives inside a longer text.
    tekan(p->txtCari, Qt::Key_Slash, "/");
    p->txtCari->setText("Bu/di");
    EXPECT_EQ(p->txtCari->text(), "Budi");
    EXPECT_TRUE(p->Command1->isEnabled());
    p->txtCari->setText("zzz");
    p->Command1->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    // The miss leaves all three active members in the list and only shows the message.
    EXPECT_EQ(p->model->jumlah(), 3);
    p->txtCari->setText("budi");
    // Enter in the search box runs the same search as the button.
    emit p->txtCari->returnPressed();
    ASSERT_EQ(p->model->jumlah(), 1);
    EXPECT_EQ(p->Text1->text(), "120");
    // The list now has one row, so row 0 is 120 and no longer 012. The pick must follow the
    // searched list.
    emit p->flexgrid->doubleClicked(p->model->index(0, 1));
    ASSERT_EQ(dapat.size(), 2u);
    EXPECT_EQ(dapat[1].NoAng, "120");
    EXPECT_EQ(dapat[1].link, "SD 2");
}

TEST_F(Danggota2Test, APickOnAnEmptyListHandsOverNothingAndStaysOpen) {
    // Makes every member inactive, which empties the picker without deleting anything.
    conn().execute("UPDATE anggota SET status2 = 'ta'");
    bool dipanggil = false;
    Danggota2* p = Danggota2::buka(ModePilihAnggota::Penabung, [&](const PilihanAnggota&) { dipanggil = true; });
    p->cmdpilih2->click();
    EXPECT_FALSE(dipanggil);
    // The same window must still be registered: with nothing to hand over, the pick does not close
    // it.
    EXPECT_EQ(ui::forms().existing("Danggota2"), p);
}

TEST_F(Danggota2Test, LoansReportUsesOnlyTheUsersScratchRowsAndBuildsTheInstalmentText) {
    // P-02 is saved before P-01, so the order in the report cannot come from the order of entry.
    test::pinjaman(conn(), "P-02", "B-7", "2024-03-14", 6000000, "01.Lancar");
    test::pinjaman(conn(), "P-01", "B-7", "2024-01-05", 5000000, "01.Lancar");
    test::pinjaman(conn(), "P-03", "B-7", "2023-01-05", 1000000, "01.Lancar", "ta");
    // ke is the next instalment due, so the paid ones are ke - 1: 1 of 12 gives "0 / 12", and 7 of
    // 24 gives "6 / 24".
    conn().execute("UPDATE pelanggan SET ke = 1, waktu = 12, pinjaman = 4100000, totalbunga = 100000, "
                   "kode_sales = 'AV01' WHERE kode = 'P-01'");
    // The balance is zero but the loan is still active, so it belongs in the report.
    conn().execute("UPDATE pelanggan SET ke = 7, waktu = 24, pinjaman = 0, totalbunga = 0, kode_sales = 'TOKO' "
                   "WHERE kode = 'P-02'");
    // A row of another user in the shared scratch table; building the report for user 01 must
    // leave it alone.
    conn().execute("INSERT INTO temp_report (user_id, T1) VALUES ('02', 'milik kasir lain')");

    // The blanks around the number are trimmed; Label7 below shows it without them.
    ledger::report::Laporan lap = members::laporan_PinAnggota(conn(), "  B-7 ", "Dewi");
    const auto& d = lap.data();
    ASSERT_EQ(d.baris(), 2) << "active loans only, a paid-off one included";
    // Reads a cell by column name, so the checks don't depend on the order of the columns.
    const auto sel = [&](int r, const char* k) { return d.nilai(r, d.indeks(k)).toString(); };
    EXPECT_EQ(sel(0, "T1"), "P-01");
    EXPECT_EQ(sel(0, "T5"), "0 / 12");
    EXPECT_EQ(sel(1, "T5"), "6 / 24");
    EXPECT_EQ(sel(0, "T6"), "B-7");
    EXPECT_EQ(sel(0, "T4"), "AV01");
    EXPECT_EQ(sel(0, "T3"), "05-Jan-24");
    // n1 numbers the rows from 1, so the second row shows 2.
    EXPECT_EQ(sel(1, "n1"), "2");
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label7"), "B-7");
    EXPECT_EQ(r.teks(0, "Label11"), "Dewi");
    EXPECT_EQ(r.teks(0, "Function1"), "4.000.000") << "4,100,000 less 100,000 billed interest, plus 0";
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 2);

    // Through the picker: previews and stays open; a member without active
    // loans gets the message.
    Danggota2* p = Danggota2::buka(ModePilihAnggota::PinAnggota);
    EXPECT_FALSE(p->CmdPinAng->isHidden());
    // Row 2 is B-7, the member with loans; row 0 further down is 012, who has none.
    p->flexgrid->setCurrentIndex(p->model->index(2, 1));
    p->CmdPinAng->click();
    EXPECT_EQ(tutup_pratinjau(), QStringList{"Pinjaman Anggota"});
    // A report mode keeps its window, unlike a copying pick, so another member can be chosen next.
    EXPECT_EQ(ui::forms().existing("Danggota2"), p);
    p->flexgrid->setCurrentIndex(p->model->index(0, 1));
    p->CmdPinAng->click();
    EXPECT_EQ(prompter_.lastText(), " Belum Ada Data ");
    EXPECT_EQ(prompter_.last().title, "");
    EXPECT_TRUE(tutup_pratinjau().isEmpty());
    // The two rows of B-7's report are gone: the scratch rows are cleared even when the new report
    // finds nothing.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'").toInt(), 0);
}

TEST_F(Danggota2Test, SavingsReportLeavesOutMandatoryAccountsAndKeepsInactiveOnes) {
    test::simpanan(conn(), "S-1", "B-7");
    // An inactive savings account, which the report must still list.
    test::simpanan(conn(), "S-2", "B-7", "ta");
    test::simpanan(conn(), "D-1", "B-7");
    test::simpanan(conn(), "W-1", "B-7");
    // The kind decides: d stays in the report and w is left out, both from the rows and from the
    // total.
    conn().execute("UPDATE pemasok SET jenis = 'd' WHERE kode = 'D-1'");
    conn().execute("UPDATE pemasok SET jenis = 'w' WHERE kode = 'W-1'");
    conn().execute("UPDATE pemasok SET tabungan = 150000.5 WHERE kode = 'S-1'");
    conn().execute("UPDATE pemasok SET tabungan = 2000000 WHERE kode = 'D-1'");
    // A small amount that would show in the total if the account slipped in: 2.151.000 instead of
    // 2.150.001.
    conn().execute("UPDATE pemasok SET tabungan = 999 WHERE kode = 'W-1'");

    ledger::report::Laporan lap = members::laporan_SimAnggota(conn(), "B-7 ", "Dewi");
    // S-1, S-2 and D-1; W-1 is not counted.
    ASSERT_EQ(lap.data().baris(), 3);
    const auto r = lap.rekam();
    EXPECT_EQ(r.teks(0, "Label11"), "B-7");
    EXPECT_EQ(r.teks(0, "Label12"), "Dewi");
    // The sum is 2,150,000.50 and is shown in whole units, the half rounded up, with dots between
    // the thousands.
    EXPECT_EQ(r.teks(0, "Function1"), "2.150.001") << "150,000.50 + 2,000,000, the mandatory account left out";
    EXPECT_TRUE(r.teks(0).contains("D-1"));
    EXPECT_TRUE(r.teks(0).contains("S-2"));
    EXPECT_FALSE(r.teks(0).contains("W-1"));

    Danggota2* p = Danggota2::buka(ModePilihAnggota::SimAnggota);
    p->flexgrid->setCurrentIndex(p->model->index(2, 1));
    p->CmdSimAng->click();
    EXPECT_EQ(tutup_pratinjau(), QStringList{"Simpanan Anggota"});
    // Row 1 is 120, who has no savings account, so the message comes instead of a preview.
    p->flexgrid->setCurrentIndex(p->model->index(1, 1));
    p->CmdSimAng->click();
    EXPECT_EQ(prompter_.lastText(), " Belum Ada Data ");
}

}  // namespace
}  // namespace danggota2_test
