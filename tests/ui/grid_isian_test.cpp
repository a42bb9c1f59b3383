// The line-entry grid driven by key events, as a user types into it.
#include "core/format.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>

namespace grid_isian_test {
namespace {

enum { kNo, kKode, kNama, kDebet, kKredit };

// A journal-like form: a header field, then the grid.
class GridIsianTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.setObjectName("uji");
        txtket = new QLineEdit(&form);
        txtket->setObjectName("txtket");
        grid = new ui::GridIsian({{"No.", ui::JenisKolom::Hapus, 33},
                                  {"No. Perkiraan", ui::JenisKolom::Akun, 87, "tkode"},
                                  {"Nama Perkiraan", ui::JenisKolom::Tampil, 200},
                                  {"Debet", ui::JenisKolom::Angka, 100, "debet"},
                                  {"Kredit", ui::JenisKolom::Angka, 100, "kredit"}},
                                 5, &form);
        auto* l = new QVBoxLayout(&form);
        l->addWidget(txtket);
        l->addWidget(grid);
        ui::pasang_enter_tab(&form);
        grid->aturAngkaDengan(core::baca_angka, [](double x) { return core::format_angka(x); });
        // Known accounts fill their name; an unknown code is refused. A debit
        // line skips the credit cell.
        grid->aturPemeriksa([this](int baris, int kolom, QString& teks) {
            if (kolom == kKode) {
                const auto it = akun.find(teks.trimmed().toUpper());
                if (it == akun.end()) {
                    ui::prompter().message("Data tidak ditemukan");
                    return ui::Langkah::Tetap;
                }
                teks = it->first;
                grid->aturTeks(baris, kNama, it->second);
                return ui::Langkah::Lanjut;
            }
            const std::optional<double> v = core::baca_angka(teks);
            if (!v) {
                ui::prompter().message("Bukan angka");
                return ui::Langkah::Tetap;
            }
            if (kolom == kDebet && *v != 0) {
                grid->aturAngka(baris, kKredit, 0);
                return ui::Langkah::Selesai;
            }
            return ui::Langkah::Lanjut;
        });
        form.show();
        form.activateWindow();
        for (int i = 0; i < 100 && !form.isActiveWindow(); ++i) QApplication::processEvents();
        ASSERT_TRUE(form.isActiveWindow());
    }

    static QWidget* fokus() { return QApplication::focusWidget(); }
    static void tekan(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {}) {
        QWidget* w = fokus();
        ASSERT_NE(w, nullptr);
        QKeyEvent e(QEvent::KeyPress, key, mod, text);
        QApplication::sendEvent(w, &e);
        // What a person's typing leaves time for between two keys.
        QApplication::processEvents();
    }
    static void enter() { tekan(Qt::Key_Return); }
    // Types text key by key into whatever has the focus at each key.
    static void ketik(const QString& s) {
        for (const QChar c : s) {
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
            tekan(key, Qt::NoModifier, QString(c));
        }
    }
    void baris(const QString& kode, const QString& debet, const QString& kredit = {}) {
        ketik(kode);
        enter();
        ketik(debet);
        enter();
        if (!kredit.isNull()) {
            ketik(kredit);
            enter();
        }
    }

    ui::ScriptedPrompter prompter;
    QWidget form;
    QLineEdit* txtket;
    ui::GridIsian* grid;
    std::map<QString, QString> akun{{"06.1201", "Kas Besar"}, {"06.1202", "Bank BRI"}, {"31.1000", "Simpanan Pokok"}};
};

TEST_F(GridIsianTest, EveryKeyTypedAfterTheHeaderReachesTheCell) {
    txtket->setFocus();
    ketik("Setoran");
    enter();  // the header's Enter moves on to the grid
    EXPECT_EQ(fokus(), grid);
    ketik("06.1201");
    ASSERT_NE(grid->kotakAktif(), nullptr);
    EXPECT_EQ(grid->kotakAktif()->objectName(), "tkode");
    EXPECT_EQ(grid->kotakAktif()->text(), "06.1201");
    enter();
    EXPECT_EQ(grid->teks(0, kKode), "06.1201");
    EXPECT_EQ(grid->teks(0, kNama), "Kas Besar");
    // The name is passed over: the debit box is open and takes the first key too.
    ASSERT_NE(grid->kotakAktif(), nullptr);
    EXPECT_EQ(grid->kotakAktif()->objectName(), "debet");
    ketik("0");
    enter();
    EXPECT_EQ(grid->kotakAktif()->objectName(), "kredit");
    tekan(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(grid->kotakAktif()->objectName(), "debet");
    EXPECT_EQ(grid->kotakAktif()->text(), core::format_angka(0));
    ketik("1500");
    EXPECT_EQ(grid->kotakAktif()->text(), "1500") << "typing replaces the amount shown, key by key";
}

// Shift+Tab from a row's first cell is no dead end: it goes back to the
// control before the grid, whether the cell was left as it was or typed into
// (then taken, as Shift+Tab takes any cell it leaves).
TEST_F(GridIsianTest, ShiftTabFromTheFirstCellGoesBackOutOfTheGrid) {
    grid->setFocus();
    grid->mulaiIsi(0, kKode);
    ASSERT_NE(grid->kotakAktif(), nullptr);
    tekan(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), txtket);
    EXPECT_EQ(grid->kotakAktif(), nullptr);

    tekan(Qt::Key_Tab);
    ASSERT_EQ(fokus(), grid);
    ketik("06.1201");
    ASSERT_NE(grid->kotakAktif(), nullptr);
    tekan(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), txtket);
    EXPECT_EQ(grid->teks(0, kKode), "06.1201");
    EXPECT_EQ(grid->teks(0, kNama), "Kas Besar");
    EXPECT_EQ(grid->jumlahBaris(), 0) << "the line is not taken until its last cell";
}

TEST_F(GridIsianTest, LinesAreTakenLeftToRightAndTotalled) {
    grid->setFocus();
    baris("06.1201", "1.250.000,50");         // a debit ends the line
    baris("31.1000", "0", "1.000.000");       // a zero debit goes on to the credit
    baris("06.1202", "0", "250000.5");        // a plain number with a decimal point
    EXPECT_EQ(grid->jumlahBaris(), 3);
    EXPECT_EQ(grid->teks(0, kDebet), core::format_angka(1250000.50));
    EXPECT_DOUBLE_EQ(grid->angka(0, kKredit), 0);
    EXPECT_EQ(grid->teks(1, kNama), "Simpanan Pokok");
    EXPECT_DOUBLE_EQ(grid->total(kDebet), 1250000.50);
    EXPECT_DOUBLE_EQ(grid->total(kKredit), 1250000.50);
    EXPECT_EQ(grid->teks(0, kNo), "X");
    EXPECT_EQ(grid->teks(3, kNo), "");
    // The next row is open at its code.
    EXPECT_EQ(grid->currentRow(), 3);
    ASSERT_NE(grid->kotakAktif(), nullptr);
    EXPECT_EQ(grid->kotakAktif()->objectName(), "tkode");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(GridIsianTest, RefusedTextStaysInTheBoxAndNothingIsWritten) {
    grid->setFocus();
    ketik("99.9");
    enter();
    EXPECT_EQ(prompter.lastText(), "Data tidak ditemukan");
    ASSERT_NE(grid->kotakAktif(), nullptr);
    EXPECT_EQ(grid->kotakAktif()->text(), "99.9");
    EXPECT_EQ(grid->teks(0, kKode), "");
    // Retyped, the selected wrong code is replaced.
    ketik("06.1202");
    enter();
    ketik("12abc");
    enter();
    EXPECT_EQ(prompter.lastText(), "Bukan angka");
    EXPECT_EQ(grid->kotakAktif()->objectName(), "debet");
    EXPECT_EQ(grid->teks(0, kDebet), "");
    EXPECT_EQ(grid->jumlahBaris(), 0);
}

TEST_F(GridIsianTest, TabMovesLikeEnterShiftTabBackEscapeDrops) {
    grid->setFocus();
    ketik("06.1201");
    tekan(Qt::Key_Tab);
    EXPECT_EQ(grid->kotakAktif()->objectName(), "debet");
    tekan(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->kotakAktif()->objectName(), "tkode");
    ketik("06.1202");
    tekan(Qt::Key_Escape);
    EXPECT_EQ(grid->kotakAktif(), nullptr);
    EXPECT_EQ(grid->teks(0, kKode), "06.1201") << "Escape keeps the cell as it was";
    // Leaving the grid keeps what was typed in the box, unwritten, and the
    // next key typed on coming back goes on from it.
    grid->mulaiIsi(0, kDebet);
    EXPECT_FALSE(grid->adaKetikan());
    ketik("5000");
    EXPECT_TRUE(grid->adaKetikan());
    txtket->setFocus();
    ASSERT_NE(grid->kotakAktif(), nullptr);
    EXPECT_EQ(grid->kotakAktif()->text(), "5000");
    EXPECT_TRUE(grid->adaKetikan());
    EXPECT_EQ(grid->teks(0, kDebet), "") << "nothing written yet";
    grid->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), grid->kotakAktif());
    ketik("0");
    EXPECT_EQ(grid->kotakAktif()->text(), "50000");
    enter();
    EXPECT_FALSE(grid->adaKetikan());
    EXPECT_DOUBLE_EQ(grid->angka(0, kDebet), 50000);
    EXPECT_EQ(grid->jumlahBaris(), 1);
}

TEST_F(GridIsianTest, EmptyAccountAsksForThePickerWhoseChoiceMovesOn) {
    int diminta = -1;
    QObject::connect(grid, &ui::GridIsian::mintaAkun, [&](int b, int) {
        diminta = b;
        grid->isiDanLanjut(b, kKode, "31.1000");
    });
    grid->setFocus();
    enter();  // opens the box
    enter();  // on an empty code
    EXPECT_EQ(diminta, 0);
    EXPECT_EQ(grid->teks(0, kKode), "31.1000");
    EXPECT_EQ(grid->teks(0, kNama), "Simpanan Pokok");
    EXPECT_EQ(grid->kotakAktif()->objectName(), "debet");
}

TEST_F(GridIsianTest, DeletingALineMovesTheOthersUpAndTheGridFills) {
    int penuh = 0;
    QObject::connect(grid, &ui::GridIsian::penuh, [&] { ++penuh; });
    grid->setFocus();
    baris("06.1201", "100");
    baris("06.1202", "200");
    baris("31.1000", "0", "300");
    grid->hapusBaris(1);
    EXPECT_EQ(grid->jumlahBaris(), 2);
    EXPECT_EQ(grid->teks(1, kKode), "31.1000");
    EXPECT_DOUBLE_EQ(grid->angka(1, kKredit), 300);
    EXPECT_EQ(grid->teks(2, kKode), "");
    EXPECT_EQ(grid->teks(2, kNo), "");
    EXPECT_DOUBLE_EQ(grid->total(kDebet), 100);
    // Five rows: the fifth line fills the grid and the cursor stays on it.
    grid->mulaiIsi(grid->barisMasuk(), kKode);
    baris("06.1201", "1");
    baris("06.1201", "2");
    EXPECT_EQ(penuh, 0);
    baris("06.1201", "3");
    EXPECT_EQ(penuh, 1);
    EXPECT_EQ(grid->jumlahBaris(), 5);
    EXPECT_EQ(grid->currentRow(), 4);
}

TEST_F(GridIsianTest, OnlyTakenLinesOpenWithoutNewLinesAndLockedColumnsAreSkipped) {
    grid->setFocus();
    baris("06.1201", "100");
    baris("31.1000", "0", "100");
    grid->izinkanBarisBaru(false);
    grid->kunciKolom(kKode, true);
    grid->kunciKolom(kNo, true);
    EXPECT_EQ(grid->teks(0, kNo), "") << "no deleting while lines are only changed";
    EXPECT_FALSE(grid->bisaDiisi(2, kDebet));
    EXPECT_FALSE(grid->bisaDiisi(0, kKode));
    grid->mulaiIsi(0, kKode);
    EXPECT_EQ(grid->kotakAktif(), nullptr);
    grid->mulaiIsi(1, kDebet);
    ketik("0");
    enter();
    ketik("250");
    enter();
    EXPECT_DOUBLE_EQ(grid->angka(1, kKredit), 250);
    EXPECT_EQ(grid->jumlahBaris(), 2);
    EXPECT_EQ(grid->kotakAktif(), nullptr) << "past the last line nothing is left to change";
}

}  // namespace
}  // namespace grid_isian_test
