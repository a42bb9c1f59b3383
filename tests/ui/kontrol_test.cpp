// The form kit's boxes by keys: an address box that starts with a placeholder
// is replaced by what is typed, a locked box Tab still stops at, a box as wide
// as its text, and Tab through a form as its layout reads.
#include "ui/kontrol.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace kontrol_test {
namespace {

// A window with one box before the ones under test, active, so Tab moves the focus.
struct JendelaKontrol {
    QWidget w;
    QLineEdit* awal = new QLineEdit(&w);
    QVBoxLayout* l = new QVBoxLayout(&w);
    JendelaKontrol() { l->addWidget(awal); }
    void tampil() {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        awal->setFocus();
    }
};

TEST(KotakAlamat, APlaceholderIsReplacedAndAnAddressAddedTo) {
    const struct {
        const char* semula;
        const char* hasil;
    } kasus[] = {{"-", "Jl. Mawar 2"}, {"--", "Jl. Mawar 2"}, {"", "Jl. Mawar 2"}, {"Jl. Melati", "Jl. MelatiJl. Mawar 2"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.semula);
        JendelaKontrol j;
        QPlainTextEdit* alamat = ui::kotak_alamat(&j.w, "txtalamat");
        j.l->addWidget(alamat);
        alamat->setPlainText(k.semula);
        ASSERT_NO_FATAL_FAILURE(j.tampil());
        QTest::keyClick(j.awal, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), alamat);
        QTest::keyClicks(alamat, "Jl. Mawar 2");
        EXPECT_EQ(alamat->toPlainText(), k.hasil);
    }
}

TEST(KotakKunci, ALockedBoxKeptInTheTabOrderStopsTabAndStaysLocked) {
    JendelaKontrol j;
    QLineEdit* biasa = ui::kotak_baca(&j.w, "biasa");
    QLineEdit* total = ui::kotak_teks(&j.w, "total");
    ui::kunci_tetap_fokus(total);
    auto* b = new QPushButton("OK", &j.w);
    for (QWidget* w : {static_cast<QWidget*>(biasa), static_cast<QWidget*>(total), static_cast<QWidget*>(b)})
        j.l->addWidget(w);
    ASSERT_NO_FATAL_FAILURE(j.tampil());
    QTest::keyClick(j.awal, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), total) << "past the plain locked box, onto the one kept";
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_EQ(total->palette().color(QPalette::Base), biasa->palette().color(QPalette::Base)) << "it looks locked";
}

TEST(KotakAngka, ABoxIsNeverNarrowerThanItsText) {
    QWidget w;
    auto* g = new QGridLayout(&w);
    auto* judul = new QLabel("Realisasi", &w);
    QLineEdit* angka = ui::kotak_baca(&w, "TPlafond");
    ui::lebar_ikut_teks(angka);
    g->addWidget(judul, 0, 0);
    g->addWidget(angka, 0, 1);
    w.resize(260, 40);
    w.show();
    for (const char* teks : {"90.000,00", "960.000.000,00"}) {
        judul->setText("Realisasi 01/03/2024 dan seterusnya");
        angka->setText(teks);
        w.resize(260, 40);
        QApplication::processEvents();
        EXPECT_LE(angka->fontMetrics().horizontalAdvance(teks) + 6, angka->contentsRect().width()) << teks;
    }
}

// Controls made in another order than laid out: Tab reads the grid by rows,
// a group box whole where it stands.
TEST(UrutanTab, TabFollowsTheLayoutNotTheOrderOfMaking) {
    JendelaKontrol j;
    auto* grup = new QGroupBox("Pajak", &j.w);
    QLineEdit* e[6];
    for (int i = 5; i >= 0; --i) e[i] = ui::kotak_teks(i >= 4 ? grup : &j.w, QStringLiteral("e%1").arg(i));
    auto* g = new QGridLayout(grup);
    g->addWidget(e[5], 1, 0);
    g->addWidget(e[4], 0, 0);
    auto* atas = new QGridLayout;
    atas->addWidget(e[1], 0, 1);
    atas->addWidget(e[0], 0, 0);
    atas->addWidget(e[3], 1, 1);
    atas->addWidget(e[2], 1, 0);
    j.l->addLayout(atas);
    j.l->addWidget(grup);
    ui::urut_tab_susunan(&j.w);
    ASSERT_NO_FATAL_FAILURE(j.tampil());
    QStringList jalan;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        jalan << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(jalan, QStringList({"e0", "e1", "e2", "e3", "e4", "e5"}));
}

}  // namespace
}  // namespace kontrol_test
