// Tab through every entry form on a real display, as the clerk reads it:
// rows from the top, each row from the left, a frame read whole where it
// stands; every control in use reached, and none twice before the walk comes
// round. Each page of a form with tabs is walked on its own. A form whose Part
// gives a flow of its own declares the step it takes against the reading.
#include "layar.h"
#include "terbaca.h"

#include "ui/grid_isian.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <set>

namespace urutan_tab_test {
namespace {

using test::forms_menu;

// A step Tab takes against the reading, on purpose.
struct Pengecualian {
    const char* form;
    const char* dari;
    const char* ke;
    const char* sebab;
};
const Pengecualian kPengecualian[] = {
    // The type frame stands beside the date and runs a little below it;
    // Enter on a type goes on to the reference.
    {"Tkas", "Option1", "txtref", "the cash desk's flow"},
    {"Tkas", "Option2", "txtref", "the cash desk's flow"},
};

bool dikecualikan(const QString& form, QWidget* dari, QWidget* ke) {
    for (const Pengecualian& p : kPengecualian)
        if (form == QLatin1String(p.form) && dari->objectName() == QLatin1String(p.dari) &&
            ke->objectName() == QLatin1String(p.ke))
            return true;
    return false;
}

// An option of a group Tab enters at its chosen one (the arrows choose
// among them): one not chosen beside a chosen one is no stop of its own.
bool opsi_lain(QWidget* w) {
    auto* r = qobject_cast<QRadioButton*>(w);
    if (!r || r->isChecked() || !r->autoExclusive() || !r->parentWidget()) return false;
    for (QRadioButton* lain : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (lain != r && lain->isChecked() && lain->isVisible() && lain->isEnabled()) return true;
    return false;
}

// A control Tab stops at: in sight, in use, taking the focus itself (not
// through another, as a tab widget through its tab bar), not the box inside
// a spin box or a combo box, nor a cell box of a grid.
bool tempat_tab(QWidget* w, QWidget* form) {
    return form->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
           !qobject_cast<QComboBox*>(w->parentWidget()) && !test::di_dalam_gulir(w, form) && !opsi_lain(w);
}

std::vector<QWidget*> tempat_tab_semua(QWidget* form) {
    std::vector<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (tempat_tab(w, form)) out.push_back(w);
    return out;
}

// A form the clerk types into, to save or to run: a box open to typing in
// sight, and no list to choose from but the lines it enters (a list's window
// reads from its list).
bool form_isian(QWidget* form) {
    for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>())
        if (v->isVisible() && !test::di_dalam_gulir(v, form) && !qobject_cast<ui::GridIsian*>(v)) return false;
    for (QWidget* w : tempat_tab_semua(form)) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) return true;
        if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && !e->isReadOnly()) return true;
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly()) return true;
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) return true;
    }
    return false;
}

// The holders from `w` up to `form`, `w` first.
QList<QWidget*> rantai(QWidget* w, QWidget* form) {
    QList<QWidget*> out;
    for (; w && w != form; w = w->parentWidget()) out << w;
    out << form;
    return out;
}

// Whether `a` comes before `b` as the form reads: the two holders that part
// them under their nearest common holder, the one above first, and of two side
// by side (their heights overlapping) the one on the left.
bool sebelum(QWidget* a, QWidget* b, QWidget* form) {
    const QList<QWidget*> ra = rantai(a, form), rb = rantai(b, form);
    int ia = 0, ib = -1;
    for (; ia < ra.size() && (ib = int(rb.indexOf(ra[ia]))) < 0; ++ia) {
    }
    if (ia == 0) return true;   // a holds b: a frame before what it holds
    if (ib == 0) return false;
    const QRect ka = ra[ia - 1]->geometry(), kb = rb[ib - 1]->geometry();
    constexpr int kLonggar = 3;  // a pixel or two of frames touching
    if (ka.y() + ka.height() <= kb.y() + kLonggar) return true;
    if (kb.y() + kb.height() <= ka.y() + kLonggar) return false;
    return ka.x() != kb.x() ? ka.x() < kb.x() : ka.y() < kb.y();
}

QString nama(QWidget* w) {
    return w ? w->objectName() + QLatin1Char('(') + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')')
             : QStringLiteral("(none)");
}

// Walks `form` with Tab from the control it reads first until the focus
// comes round; the faults found, one a line.
QStringList jalan_tab(QWidget* form, const QString& nama_form) {
    QStringList salah;
    const std::vector<QWidget*> semua = tempat_tab_semua(form);
    if (semua.empty()) return salah;
    QWidget* awal = semua.front();
    for (QWidget* w : semua)
        if (sebelum(w, awal, form)) awal = w;
    awal->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    std::vector<QWidget*> jalan{test::fokus()};
    for (int i = 0; i < 3 * int(semua.size()) + 10; ++i) {
        test::tekan(Qt::Key_Tab);
        QWidget* w = test::fokus();
        if (!w || (w != form && !form->isAncestorOf(w))) {
            salah << QStringLiteral("Tab leaves the form after %1 for %2").arg(nama(jalan.back()), nama(w));
            break;
        }
        if (w == jalan.back()) {
            // A form of one stop keeps the focus there; a date box is left at once.
            if (!qobject_cast<QDateEdit*>(w)) continue;
            salah << QStringLiteral("Tab stays in %1").arg(nama(w));
            break;
        }
        if (w == jalan.front()) break;
        if (std::find(jalan.begin(), jalan.end(), w) != jalan.end()) {
            salah << QStringLiteral("Tab comes back to %1 after %2 without coming round").arg(nama(w), nama(jalan.back()));
            break;
        }
        jalan.push_back(w);
    }
    QStringList lewat;
    for (QWidget* w : jalan) lewat << w->objectName();
    for (size_t i = 0; i + 1 < jalan.size(); ++i)
        if (!sebelum(jalan[i], jalan[i + 1], form) && !dikecualikan(nama_form, jalan[i], jalan[i + 1]))
            salah << QStringLiteral("Tab goes back from %1 to %2").arg(nama(jalan[i]), nama(jalan[i + 1]));
    QStringList tak_sampai;
    for (QWidget* w : semua)
        if (std::find(jalan.begin(), jalan.end(), w) == jalan.end()) tak_sampai << nama(w);
    if (!tak_sampai.isEmpty()) salah << QStringLiteral("never reached: ") + tak_sampai.join(QStringLiteral(", "));
    if (!salah.isEmpty()) salah << QStringLiteral("  the walk: ") + lewat.join(QStringLiteral(" "));
    return salah;
}

using UrutanTab = test::LayarUtama;

TEST_F(UrutanTab, EveryEntryFormIsWalkedByTabAsItReads) {
    int diperiksa = 0;
    for (const QString& n : forms_menu()) {
        SCOPED_TRACE(n.toStdString());
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        f->activateWindow();
        QApplication::processEvents();
        prompter_.clear();
        if (form_isian(f)) {
            ++diperiksa;
            QList<QTabWidget*> tab = f->findChildren<QTabWidget*>();
            tab.removeIf([f](QTabWidget* t) { return !t->isVisible() || test::di_dalam_gulir(t, f); });
            const int halaman = tab.isEmpty() ? 1 : tab.front()->count();
            for (int h = 0; h < halaman; ++h) {
                if (!tab.isEmpty()) {
                    tab.front()->setCurrentIndex(h);
                    QApplication::processEvents();
                }
                const QString di = tab.isEmpty() ? n : n + QStringLiteral(" \"") + tab.front()->tabText(h) + QLatin1Char('"');
                const QStringList salah = jalan_tab(f, n);
                EXPECT_TRUE(salah.isEmpty()) << di.toStdString() << ":\n" << salah.join(QLatin1Char('\n')).toStdString();
            }
        }
        prompter_.clear();
        ui::forms().closeAll();
        QApplication::processEvents();
    }
    EXPECT_GT(diperiksa, 30);
}

// Every date box the clerk can type into, on every registered form (the
// report forms the browser opens too), handed to `periksa` with its form's
// name; whatever a box's keys started is left as it is.
void setiap_kotak_tanggal(ui::ScriptedPrompter& prompter,
                          const std::function<void(const QString& form, QDateEdit* d)>& periksa) {
    for (const QString& n : ui::forms().names()) {
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        f->activateWindow();
        QApplication::processEvents();
        for (QDateEdit* d : f->findChildren<QDateEdit*>())
            if (tempat_tab(d, f) && !d->isReadOnly()) periksa(n, d);
        prompter.clear();
        ui::forms().closeAll();
        QApplication::processEvents();
    }
}

// Enter leaves a date box at once: the clerk types the day, the month and
// the year and goes on, as from any other box.
TEST_F(UrutanTab, EnterLeavesEveryDateBox) {
    QStringList tertahan;
    setiap_kotak_tanggal(prompter_, [&](const QString& n, QDateEdit* d) {
        if (d->property("enterAction").toBool()) return;
        d->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (test::fokus() != d) return;
        test::enter();
        if (test::fokus() == d) tertahan << n + QLatin1Char('.') + d->objectName();
    });
    EXPECT_TRUE(tertahan.isEmpty()) << "Enter stays in " << tertahan.join(QStringLiteral(", ")).toStdString();
}

// Tab and Shift+Tab leave a date box from whichever of its parts the cursor
// is in: a code typed after a Tab never lands in the date's month.
TEST_F(UrutanTab, TabAndShiftTabLeaveEveryDateBoxFromAnyPart) {
    QStringList tertahan;
    int diperiksa = 0;
    setiap_kotak_tanggal(prompter_, [&](const QString& n, QDateEdit* d) {
        for (const bool maju : {true, false})
            for (int bagian = 0; bagian < d->sectionCount(); ++bagian) {
                d->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                if (test::fokus() != d) return;
                d->setCurrentSectionIndex(bagian);
                const QDate tanggal = d->date();
                if (maju)
                    test::tekan(Qt::Key_Tab);
                else
                    test::tekan(Qt::Key_Backtab, Qt::ShiftModifier);
                ++diperiksa;
                if (test::fokus() == d)
                    tertahan << QStringLiteral("%1.%2 (%3 from part %4)")
                                    .arg(n, d->objectName(), maju ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"))
                                    .arg(bagian);
                EXPECT_EQ(d->date(), tanggal) << n.toStdString();
            }
    });
    EXPECT_GT(diperiksa, 30);
    EXPECT_TRUE(tertahan.isEmpty()) << "the focus stays in " << tertahan.join(QStringLiteral(", ")).toStdString();
}

// The reconciliation's two dates by keys: typed digit by digit, the first
// left with Tab for the second, and back with Shift+Tab; each keeps what was
// typed into it.
TEST_F(UrutanTab, TwoDatesTypedOneTabApart) {
    QWidget* f = test::buka<QWidget>("valid");
    ASSERT_NE(f, nullptr);
    auto* dari = f->findChild<QDateEdit*>(QStringLiteral("DTPicker2"));
    auto* sampai = f->findChild<QDateEdit*>(QStringLiteral("DTPicker1"));
    ASSERT_TRUE(dari && sampai);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
    dari->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    test::ketik(QStringLiteral("01/03/2024"));
    test::tekan(Qt::Key_Tab);
    ASSERT_EQ(test::fokus(), sampai) << "one Tab from \"Dari Tanggal\"; now at " << test::nama_fokus();
    test::ketik(QStringLiteral("15032024"));
    EXPECT_EQ(dari->date(), QDate(2024, 3, 1));
    EXPECT_EQ(sampai->date(), QDate(2024, 3, 15)) << "the digits move on through the parts";
    test::tekan(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(test::fokus(), dari) << "one Shift+Tab back; now at " << test::nama_fokus();
    test::ketik(QStringLiteral("02"));
    EXPECT_EQ(dari->date(), QDate(2024, 3, 2)) << "back on the day";
    EXPECT_EQ(sampai->date(), QDate(2024, 3, 15));
}

}  // namespace
}  // namespace urutan_tab_test
