// The criteria panel and the search panel on their own: ticks open their
// lists and let go of "Semua" whatever group it sits in, emptying the panel
// tells no one, and the search panel says which option searches when.
#include "ui/panel_cari.h"
#include "ui/panel_kriteria.h"
#include "ui/kontrol.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace panel_test {
namespace {

// Checks two panels and some list helpers without a real form around them. In the criteria panel a
// tick box governs a list: ticking enables the list, unchecks Semua and calls the after-tick
// callback, and nilai() gives the list's text only while the box is ticked. The search panel turns
// a chosen option and a text into one signal, cari, that carries the option's index. Both have a
// kosongkan() that returns them to an empty state.
TEST(PanelKriteria, ATickOpensItsListAndLetsGoOfSemuaInEveryKindOfGroup) {
    // The three ways a radio button can be grouped: in a QButtonGroup, by Qt's automatic
    // exclusiveness among siblings, or on its own. Qt does not let the checked button of an
    // exclusive group simply be unchecked, so letting go of Semua takes more in the first two, and
    // the grouping must hold again afterwards.
    enum class Grup { tombol, otomatis, sendiri };
    for (const Grup g : {Grup::tombol, Grup::otomatis, Grup::sendiri}) {
        QWidget form;
        auto* semua = new QRadioButton("Semua", &form);
        auto* lain = new QRadioButton("Jenis", &form);  // another option of the group
        if (g == Grup::tombol) {
            auto* grup = new QButtonGroup(&form);
            grup->addButton(semua);
            grup->addButton(lain);
        }
        if (g == Grup::sendiri) semua->setAutoExclusive(false);
        semua->setChecked(true);
        ui::PanelKriteria panel(semua, &form);
        auto* produk = new QComboBox(&form);
        produk->addItems({"Umum", "Khusus"});
        auto* sektor = new QComboBox(&form);
        sektor->addItems({"Tani"});
        // Enabled explicitly, so the check below shows that kriteria() is what closes the list.
        produk->setEnabled(true);
        QCheckBox* chproduk = panel.kriteria(new QCheckBox("Produk", &form), produk);
        QCheckBox* chsektor = panel.kriteria(new QCheckBox("Sektor", &form), sektor);
        EXPECT_FALSE(produk->isEnabled()) << "closed until ticked";
        std::vector<std::pair<QCheckBox*, bool>> centang;
        panel.set_sesudah_centang([&](QCheckBox* k, bool on) { centang.push_back({k, on}); });

        chproduk->click();
        EXPECT_TRUE(produk->isEnabled());
        EXPECT_FALSE(sektor->isEnabled());
        EXPECT_FALSE(semua->isChecked()) << int(g);
        EXPECT_FALSE(lain->isChecked()) << "no other option chosen in its place";
        if (g == Grup::sendiri) EXPECT_FALSE(semua->autoExclusive()) << "a lone option stays lone";
        produk->setCurrentIndex(1);
        EXPECT_EQ(panel.nilai(chproduk), std::optional<QString>("Khusus"));
        EXPECT_FALSE(panel.nilai(chsektor).has_value()) << "unticked: no value";
        chsektor->setChecked(true);
        EXPECT_EQ(panel.jumlah_centang(), 2);
        chsektor->setChecked(false);
        EXPECT_FALSE(sektor->isEnabled());
        // Three calls so far: Produk on, Sektor on, Sektor off. Changes made by setChecked() are
        // reported just like clicks.
        EXPECT_EQ(centang.size(), 3u);

        // Choosing lain and then Semua tests the grouping: in an exclusive group the second choice
        // clears the first, while a lone Semua leaves lain checked.
        lain->setChecked(true);
        semua->setChecked(true);
        EXPECT_EQ(lain->isChecked(), g == Grup::sendiri) << "the group is exclusive again";
        panel.kosongkan();
        EXPECT_EQ(panel.jumlah_centang(), 0);
        EXPECT_FALSE(produk->isEnabled());
        // Produk was still ticked, so kosongkan() did change a box, yet the count stays at three.
        EXPECT_EQ(centang.size(), 3u) << "emptying tells no one";
        EXPECT_TRUE(semua->isChecked()) << "and leaves Semua as it is";
    }
}

TEST(PanelKriteria, ATickedBoxPutsTheFocusInItsListUnlessTurnedOff) {
    for (const bool fokus : {true, false}) {
        QWidget form;
        auto* semua = new QRadioButton("Semua", &form);
        ui::PanelKriteria panel(semua, &form);
        panel.set_fokus_daftar(fokus);
        auto* daftar = new QComboBox(&form);
        QCheckBox* kotak = panel.kriteria(new QCheckBox("Produk", &form), daftar);
        form.show();
        kotak->setFocus();
        kotak->click();
        // One comparison covers both passes: the focus is in the list when the option is on, and
        // not there when it is off.
        EXPECT_EQ(form.focusWidget() == daftar, fokus);
    }
}

// A list's foot and tools: Space leaves the list for the next control that
// takes the focus; the title's double-click shows the hidden tools.
TEST(KakiDaftar, SpaceLeavesTheListAndTheTitleShowsTheTools) {
    QWidget form;
    QStandardItemModel model(3, 2);
    QTableView* grid = ui::grid_daftar(&form, &model);
    auto* mati = new QPushButton("Mati", &form);
    mati->setEnabled(false);
    auto* tersembunyi = new QPushButton("Tersembunyi", &form);
    auto* alat = new QPushButton("Cek Kode Double", &form);
    auto* berikut = new QPushButton("Berikut", &form);
    auto* judul = ui::judul_form(&form, "Daftar");
    auto* total = ui::kotak_angka(&form, "Text2");
    auto* jumlah = ui::kotak_angka(&form, "Text3");
    auto* l = new QVBoxLayout(&form);
    // The disabled and the hidden button stand between the list and berikut, so Space has to pass
    // over both.
    for (QWidget* w : std::initializer_list<QWidget*>{judul, grid, mati, tersembunyi, berikut}) l->addWidget(w);
    l->addLayout(ui::kaki_daftar(&form, {alat}, {total}, jumlah, "Pinjaman"));
    ui::tampil_saat_klik_ganda(judul, {alat});
    ui::spasi_maju(grid);
    form.show();
    tersembunyi->hide();
    // The tool is hidden by tampil_saat_klik_ganda(), and showing the form does not bring it back.
    EXPECT_TRUE(alat->isHidden());

    grid->setFocus();
    grid->setCurrentIndex(model.index(1, 0));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(form.focusWidget(), berikut);
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the row stays chosen";

    QTest::mouseDClick(judul, Qt::LeftButton);
    EXPECT_FALSE(alat->isHidden());
}

// Describes a search panel with four options. The names become opsi[0] to opsi[3], "Command5"
// becomes the object name of batal, and tanpa_teks decides whether Enter on an empty text
// searches.
ui::BentukPanelCari bentuk(bool tanpa_teks) {
    return {{"Kode", "Nama", "Sektor", "Produk"}, "Berdasarkan :", "Tulis data yang dicari :", "Mulai cari",
            "Command5", tanpa_teks};
}

TEST(PanelCari, SaysWhichOptionSearchesAndWhenEnterDoes) {
    for (const bool tanpa_teks : {false, true}) {
        QWidget form;
        ui::PanelCari p(bentuk(tanpa_teks), &form);
        form.show();
        QSignalSpy cari(&p, &ui::PanelCari::cari);
        ASSERT_EQ(p.opsi.size(), 4u);
        EXPECT_EQ(p.opsi[3]->objectName(), "Option4");
        EXPECT_EQ(p.batal->objectName(), "Command5");
        EXPECT_EQ(p.opsi_terpilih(), -1);

        // With option 2 chosen and no text, Enter sends one signal if tanpa_teks is set and none
        // otherwise. The button Command2 stays disabled in both cases, so an empty search is
        // possible by Enter alone.
        p.opsi[2]->setChecked(true);
        QTest::keyClick(p.Text1, Qt::Key_Return);
        EXPECT_EQ(cari.count(), tanpa_teks ? 1 : 0) << "an empty text searches only where the form says so";
        EXPECT_FALSE(p.Command2->isEnabled());
        p.Text1->setText("Tani");
        EXPECT_TRUE(p.Command2->isEnabled());
        // Drops the signal the empty search may have sent, so the count of 1 below belongs to the
        // next Enter.
        cari.clear();
        QTest::keyClick(p.Text1, Qt::Key_Return);
        ASSERT_EQ(cari.count(), 1);
        // The signal carries the index counted from zero: opsi[2] sends 2, although object names
        // count from one, as Option4 for opsi[3] shows.
        EXPECT_EQ(cari.takeFirst().at(0).toInt(), 2);
        p.opsi[0]->setChecked(true);
        p.Command2->click();
        EXPECT_EQ(cari.takeFirst().at(0).toInt(), 0);

        p.kosongkan();
        EXPECT_TRUE(p.Text1->text().isEmpty());
        EXPECT_FALSE(p.Command2->isEnabled());
    }
}

TEST(PanelCari, EnterOnAnOptionGoesToTheText) {
    QWidget form;
    ui::PanelCari p(bentuk(false), &form);
    form.show();
    QSignalSpy cari(&p, &ui::PanelCari::cari);
    p.opsi[1]->setChecked(true);
    p.opsi[1]->setFocus();
    // Enter on an option only moves the focus to the text; a search needs a second Enter there or
    // the button.
    QTest::keyClick(p.opsi[1], Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), p.Text1);
    EXPECT_EQ(cari.count(), 0);
}

}  // namespace
}  // namespace panel_test
