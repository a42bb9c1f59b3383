// The voluntary-account picker: which accounts it offers, its two searches,
// and the pick by button, Enter and double-click.
#include "savings/dpemasok3_form.h"
#include "support/anggota.h"
#include "support/fixture.h"
#include "support/rekening.h"
#include "ui/daftar_model.h"
#include "ui/grid_pilih.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace dpemasok3_test {
namespace {

using savings::DPemasok3;
using savings::PilihanRekening;

// Checks the voluntary-account picker, first through its list and count queries and then through
// the window. Six accounts are seeded, of which three qualify: kind 't' with status2 'a' or 'pa'.
// The picker hands the highlighted account to a callback that returns nothing, so unlike a
// refusable pick it closes after each hand-over. Between two openings the queued deletion is
// flushed, so that the next buka builds a new form with the full list.
class DPemasok3Test : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
        // Columns are code, name, kind and status2. Two accounts are named Agus, W-01 and T-04, so
        // a search by name has to filter by kind as well.
        const char* const akun[][4] = {
            {"T-02", "Budi 100%", "t", "a"}, {"T-01", "Siti O'Hara", "t", "pa"}, {"T-03", "Tono", "t", "ta"},
            {"D-01", "Dewi", "d", "a"},      {"W-01", "Agus", "w", "a"},          {"T-04", "Agus", "t", "a"},
        };
        for (const auto& a : akun)
            test::Penabung(conn(), a[0]).nama(a[1]).jenis(a[2]).status2(a[3]).batas_kredit(0).simpan();
    }
};

TEST_F(DPemasok3Test, OffersActiveAndPassiveVoluntaryAccountsOnly) {
    EXPECT_EQ(test::kode_baris(savings::rekening_sukarela(conn())), (QStringList{"T-01", "T-02", "T-04"}));
    EXPECT_EQ(savings::hitung_rekening_sukarela(conn()), 3);
    // Search text, whether it is matched against the name instead of the code, and the codes
    // expected. "Tono" finds nothing because T-03 is inactive.
    const std::tuple<const char*, bool, QStringList> kasus[] = {
        {"0", false, {"T-01", "T-02", "T-04"}},  // by code: 'd', 'w' and 'ta' never offered
        {"t-0", false, {"T-01", "T-02", "T-04"}},
        {"agus", true, {"T-04"}},                // by name; the mandatory account of the same name is left out
        {"o'hara ", true, {"T-01"}},
        {"100%", true, {"T-02"}},
        {"Tono", true, {}},
        {"Budi", false, {}},                     // a name is no code
    };
    // The count must agree with the list for each search, so both queries have to keep the same
    // filter.
    for (const auto& [teks, nama, harap] : kasus) {
        EXPECT_EQ(test::kode_baris(savings::rekening_sukarela(conn(), teks, nama)), harap) << teks;
        EXPECT_EQ(savings::hitung_rekening_sukarela(conn(), teks, nama), harap.size()) << teks;
    }
}

TEST_F(DPemasok3Test, PicksTheHighlightedAccountAndCloses) {
    std::vector<PilihanRekening> dapat;
    const auto cb = [&](const PilihanRekening& r) { dapat.push_back(r); };
    // The first argument is kept on the form as pinjaman. The callback holds dapat by reference,
    // so dapat has to outlive the picker.
    DPemasok3* p = DPemasok3::buka(QStringLiteral("y"), cb);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Pilih Rekening Tabungan");
    EXPECT_EQ(p->pinjaman, "y");
    EXPECT_TRUE(p->Option1->isChecked());
    EXPECT_FALSE(p->Command3->isEnabled());
    EXPECT_EQ(p->Text1->text(), "T-01");
    QKeyEvent bawah(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    p->flexgrid->setFocus();
    // From the preselected T-01 one step down reaches T-02, and the text boxes follow the
    // highlight.
    QCoreApplication::sendEvent(p->flexgrid, &bawah);
    EXPECT_EQ(p->Text2->text(), "Budi 100%");
    p->Command6->click();
    ASSERT_EQ(dapat.size(), 1u);
    EXPECT_EQ(dapat[0].kode, "T-02");
    EXPECT_EQ(dapat[0].nama, "Budi 100%");
    // The pick has only queued the form's deletion. Until it is carried out the form could still
    // be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::forms().existing("DPemasok3"), nullptr);

    // The saver form's mode, by name: a miss keeps the list, Enter picks a hit.
    p = DPemasok3::buka(QString(), cb);
    // Option2 switches the search from code to name.
    p->Option2->setChecked(true);
    p->Text3->setText("zzz");
    p->Command3->click();
    EXPECT_EQ(prompter_.lastText(), "Data Tidak Ditemukan!");
    EXPECT_EQ(p->model->jumlah(), 3);
    // The blanks are trimmed and the case ignored, leaving T-04 as the single hit, already
    // highlighted for Enter.
    p->Text3->setText(" agus ");
    emit p->Text3->returnPressed();
    ASSERT_EQ(p->model->jumlah(), 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(p->flexgrid, &enter);
    ASSERT_EQ(dapat.size(), 2u);
    EXPECT_EQ(dapat[1].kode, "T-04");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p = DPemasok3::buka(QStringLiteral("n"), cb);
    // Row 2 is the third of T-01, T-02 and T-04, which holds only because the new picker starts
    // from the full list and not from the last search.
    emit p->flexgrid->doubleClicked(p->model->index(2, 1));
    ASSERT_EQ(dapat.size(), 3u);
    EXPECT_EQ(dapat[2].kode, "T-04");
}

TEST_F(DPemasok3Test, APickOnAnEmptyListHandsOverNothing) {
    // Done before the picker opens, so its list loads empty.
    conn().execute("UPDATE pemasok SET status2 = 'ta'");
    bool dipanggil = false;
    DPemasok3* p = DPemasok3::buka(QStringLiteral("y"), [&](const PilihanRekening&) { dipanggil = true; });
    p->Command6->click();
    EXPECT_FALSE(dipanggil);
    EXPECT_EQ(ui::forms().existing("DPemasok3"), p);
}

}  // namespace
}  // namespace dpemasok3_test
