// A preview or a picker closed by keys on a real display gives the keys back
// to the window and the control that opened it: the next key (the run's Alt
// letter, Enter) reaches that window, not the side "Menu" or none.
#include "core/shell/mainwindow.h"
#include "langkah.h"
#include "layar.h"
#include "loans/posting_jasa_form.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

namespace kembali_fokus_test {
namespace {

using test::enter;
using test::fokus;
using test::nama_fokus;
using test::tekan;

using KembaliFokus = test::LayarPada<2024, 3, 28>;

// Where the keys go now: the active window and its focused control.
std::string di_mana() {
    QWidget* a = QApplication::activeWindow();
    std::string s = "active window " + (a ? a->objectName().toStdString() : std::string("(none)"));
    if (QMdiArea* area = ui::forms().host(); area && area->activeSubWindow() && area->activeSubWindow()->widget())
        s += ", active frame " + area->activeSubWindow()->widget()->objectName().toStdString();
    return s + ", focus " + nama_fokus();
}

// A run window opened from the menu as the clerk opens it.
loans::FormPostingJasa* buka_menu(core::MDIForm1* main, const char* aksi, const char* nama) {
    QAction* a = main->aksi(QString::fromLatin1(aksi));
    EXPECT_NE(a, nullptr) << aksi;
    if (!a) return nullptr;
    a->trigger();
    QApplication::processEvents();
    auto* f = dynamic_cast<loans::FormPostingJasa*>(ui::forms().existing(QString::fromLatin1(nama)));
    EXPECT_NE(f, nullptr) << nama;
    if (f) test::aktifkan(f);
    return f;
}

// The annuity and the effective interest, each on a window fresh from the
// menu: Enter on "Rekap Jasa" previews the recap, Escape pressed as soon as it
// shows closes it (not the run's window), and the keys are back on "Rekap
// Jasa" in the run's window, where Alt and the letter
// of "Posting Jasa" posts the month. The sample's annuity loan (10.000.000 at
// 1 %) and effective loan (6.000.000 at 1,5 %) disbursed whole:
//   annuity 10.000.000 x 1 % = 100.000; effective 6.000.000 x 1,5 % = 90.000
TEST_F(KembaliFokus, ClosingTheRecapGivesTheKeysBackToAFreshRunWindow) {
    conn().execute("UPDATE pelanggan SET pinjaman = batas_kredit WHERE kode IN ('01.0002', '01.0003')");
    const QString pendapatan = test::akun_sampel(conn(), "04");
    const struct {
        const char* aksi;
        const char* nama;
        const char* jasa;
    } jalan[] = {{"mpos6", "PostingPiutangA", "100.000,00"}, {"mpos5", "PostingPiutangE1", "90.000,00"}};
    for (const auto& j : jalan) {
        SCOPED_TRACE(j.nama);
        loans::FormPostingJasa* f = buka_menu(main, j.aksi, j.nama);
        ASSERT_NE(f, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            test::tanggal_dan_akun(f, f->DTPicker1, f->Command3, f->txtkode, QDate(2024, 3, 28), pendapatan));
        test::langkah_ke(f->Option7);
        test::langkah_ke(f->btntampil, Qt::Key_Return);
        enter();
        ASSERT_EQ(f->daftar().size(), 1) << prompter_.lastText().toStdString();
        EXPECT_EQ(f->Text1->text(), j.jasa);
        test::langkah_ke(f->Command2);
        enter();
        QPrintPreviewDialog* d = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (d = test::pratinjau_terbuka()) != nullptr; }));
        // At once: the window manager may not have given the preview the
        // focus yet, and the key still comes to the run's window.
        tekan(Qt::Key_Escape);
        ASSERT_TRUE(f->isVisible()) << "Escape meant for the preview closed the run's window";
        EXPECT_TRUE(QTest::qWaitFor([] { return test::pratinjau_terbuka() == nullptr; })) << "Escape closes the preview";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f->window() && fokus() == f->Command2; }, 5000))
            << "the keys are back on \"Rekap Jasa\"; " << di_mana();
        // The keys a window manager and the document area deal out after a
        // close come in their own time; the focus stays where it was given.
        QTest::qWait(300);
        EXPECT_EQ(fokus(), f->Command2) << di_mana();

        ASSERT_TRUE(f->Command1->isEnabled());
        const QString huruf = QKeySequence::mnemonic(f->Command1->text()).toString();
        ASSERT_FALSE(huruf.isEmpty()) << "\"Posting Jasa\" takes an Alt letter";
        prompter_.clear();
        QTest::keyClick(fokus(), test::kunci_huruf(huruf.back()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return prompter_.lastText() == QLatin1String("Proses posting selesai !"); }, 10000))
            << "Alt+" << huruf.toStdString() << " posts; said: " << prompter_.lastText().toStdString() << "; " << di_mana();
        f->close();
        QApplication::processEvents();
    }
}

// The account picker of a run window opened by Enter on its button and left
// by Escape: the keys are back on the button.
TEST_F(KembaliFokus, APickerLeftByEscapeGivesTheKeysBackToItsButton) {
    loans::FormPostingJasa* f = buka_menu(main, "mpos6", "PostingPiutangA");
    ASSERT_NE(f, nullptr);
    test::langkah_ke(f->Command3);
    enter();
    QPointer<QWidget> p = ui::forms().existing(QStringLiteral("Dperkiraan_sok"));
    ASSERT_NE(p, nullptr) << "Enter on the account button opens the picker";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() && p->isAncestorOf(fokus()); })) << di_mana();
    tekan(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p || !p->isVisible(); })) << "Escape leaves the picker";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f->window() && fokus() == f->Command3; }, 5000))
        << di_mana();
    QTest::qWait(300);
    EXPECT_EQ(fokus(), f->Command3) << di_mana();
}

}  // namespace
}  // namespace kembali_fokus_test
