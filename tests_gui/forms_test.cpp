// Every form the menu can open and every form opened from those, on a real display of 1366×768 inside the main
// window: it opens where all of it can be read (no control cut off or out of
// sight, no caption or column heading cut short), its first field takes a line
// typed key by key, and closing it leaves no empty frame behind.
#include "core/database.h"
#include "core/menumap.h"
#include "members/isianggota_form.h"
#include "layar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <set>

namespace {

using test::ketik;

// The forms that a menu entry, a toolbar icon or a side button opens, and the
// forms opened from inside those (an entry from its list, the collateral from
// the loan entry): the same window system sizes them.
QStringList forms_menu() {
    std::set<QString> nama;
    for (const core::EntriMenu& e : core::entri_menu())
        if (e.aksi == core::Aksi::Form) nama.insert(QString::fromLatin1(e.form));
    for (const core::EntriTombol& t : core::ikon_toolbar()) nama.insert(QString::fromLatin1(t.form));
    for (const core::EntriTombol& t : core::tombol_samping()) nama.insert(QString::fromLatin1(t.form));
    for (const core::HakForm& h : core::hak_form_dalam()) nama.insert(QString::fromLatin1(h.form));
    QStringList out;
    for (const QString& n : nama)
        if (!n.isEmpty() && ui::forms().has(n)) out << n;
    return out;
}

QString teks_polos(QString t) {
    t.remove(QLatin1Char('&'));
    return t;
}

int lebar_teks(const QFontMetrics& fm, const QString& t) {
    int l = 0;
    for (const QString& baris : t.split(QLatin1Char('\n'))) l = std::max(l, fm.horizontalAdvance(baris));
    return l;
}

// Inside a list or a scrolled area a widget is the view's business.
bool di_dalam_gulir(const QWidget* w, const QWidget* form) {
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// The texts of column `c` in the rows in sight that the column is too narrow for.
QStringList sel_terpotong(QTableView* t, int c) {
    QStringList out;
    if (!t) return out;
    const int ruang = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const int pertama = std::max(0, t->rowAt(0));
    const int akhir = t->rowAt(t->viewport()->height() - 1) < 0 ? t->model()->rowCount() - 1
                                                                 : t->rowAt(t->viewport()->height() - 1);
    for (int r = pertama; r <= akhir && r < pertama + 40; ++r) {
        const QModelIndex i = t->model()->index(r, c);
        auto* d = qobject_cast<QStyledItemDelegate*>(t->itemDelegateForIndex(i));
        const QVariant v = i.data(Qt::DisplayRole);
        if (!d || !v.isValid()) continue;
        const QString teks = d->displayText(v, t->locale());
        int lebar = t->fontMetrics().horizontalAdvance(teks) + ruang;
        if (i.data(Qt::CheckStateRole).isValid())
            lebar += t->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, t) + 6;
        if (!teks.isEmpty() && lebar > t->columnWidth(c)) out << teks;
    }
    return out;
}

bool kontrol_terbaca(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The controls in sight of a form, where they stand on it.
std::vector<std::pair<QWidget*, QRect>> letak_kontrol(QWidget* form) {
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || di_dalam_gulir(w, form) || w->width() == 0 || w->height() == 0) continue;
        // The line box inside a combo or a spin box is the holder's own.
        if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(w->parentWidget()) ||
                                            qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        if (kontrol_terbaca(w)) out.emplace_back(w, QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    }
    return out;
}

// Two controls drawn one over the other (a note over the rows below it): neither can be read whole.
QStringList bertumpuk(QWidget* form) {
    QStringList out;
    const auto letak = letak_kontrol(form);
    for (size_t i = 0; i < letak.size(); ++i)
        for (size_t j = i + 1; j < letak.size(); ++j) {
            const auto& [a, ra] = letak[i];
            const auto& [b, rb] = letak[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRect x = ra.intersected(rb);
            if (x.width() > 2 && x.height() > 2)
                out << QStringLiteral("%1 \"%2\" lies over %3 \"%4\"")
                           .arg(a->objectName(), QString::fromLatin1(a->metaObject()->className()), b->objectName(),
                                QString::fromLatin1(b->metaObject()->className()));
        }
    return out;
}

// What a person cannot read on the form as it opened, one line per fault.
QStringList tak_terbaca(QWidget* form) {
    QStringList salah;
    const auto nama = [](const QWidget* w) {
        return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || di_dalam_gulir(w, form) || w->width() == 0 || w->height() == 0) continue;
        const bool kontrol = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QGroupBox*>(w);
        if (!kontrol) continue;
        // Out of sight: outside the window, or covered by the edge of what holds it.
        if (w->visibleRegion().boundingRect() != w->rect())
            salah << QStringLiteral("%1 not wholly in sight").arg(nama(w));
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty()) {
            // A wrapped note needs the height its lines take at the width it got.
            if (l->heightForWidth(l->width()) > l->height())
                salah << QStringLiteral("%1 cuts \"%2\" (%3 of %4 pixels high)")
                             .arg(nama(w), l->text())
                             .arg(l->height())
                             .arg(l->heightForWidth(l->width()));
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty() &&
                                                 l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text())) {
            if (lebar_teks(fm, teks_polos(l->text())) > l->contentsRect().width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const int ruang = (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) ? 20 : 6;
            if (lebar_teks(fm, teks_polos(b->text())) + ruang > b->width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (lebar_teks(fm, teks_polos(g->title())) + 12 > g->width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), g->title());
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->echoMode() == QLineEdit::Normal && !e->text().isEmpty() &&
                                                            !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
                                                            !qobject_cast<QComboBox*>(e->parentWidget())) {
            // What a box shows when the form opens is read whole (a number, a date, a code).
            const QMargins m = e->textMargins();
            if (fm.horizontalAdvance(e->text()) + m.left() + m.right() + 6 > e->contentsRect().width())
                salah << QStringLiteral("%1 cuts \"%2\"").arg(nama(w), e->text());
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            // Each column heading whole, each column within the view.
            auto* tabel = qobject_cast<QTableView*>(v);
            QHeaderView* h = tabel ? tabel->horizontalHeader() : v->findChild<QHeaderView*>();
            if (!h || h->isHidden()) continue;
            const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < h->count(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
                const QString judul = v->model()->headerData(c, Qt::Horizontal).toString();
                if (h->fontMetrics().horizontalAdvance(judul.trimmed()) + 2 * margin > h->sectionSize(c))
                    salah << QStringLiteral("%1 cuts the heading \"%2\"").arg(nama(w), judul);
                for (const QString& sel : sel_terpotong(tabel, c)) salah << QStringLiteral("%1 cuts \"%2\" in \"%3\"").arg(nama(w), sel, judul);
                if (h->sectionViewportPosition(c) + h->sectionSize(c) > h->viewport()->width() + 1)
                    salah << QStringLiteral("%1: column \"%2\" out of sight (%3 + %4 in %5)")
                                 .arg(nama(w), judul)
                                 .arg(h->sectionViewportPosition(c))
                                 .arg(h->sectionSize(c))
                                 .arg(h->viewport()->width());
            }
        }
    }
    for (const QString& s : bertumpuk(form)) salah << s;
    for (QTabBar* t : form->findChildren<QTabBar*>()) {
        if (!t->isVisible()) continue;
        for (int i = 0; i < t->count(); ++i)
            if (!t->rect().contains(t->tabRect(i)))
                salah << QStringLiteral("tab \"%1\" out of sight").arg(t->tabText(i));
    }
    return salah;
}

// The first field a line can be typed into, in the order Tab goes.
QLineEdit* field_pertama(QWidget* form) {
    QWidget* w = form;
    do {
        w = w->nextInFocusChain();
        auto* e = qobject_cast<QLineEdit*>(w);
        if (e && e->isVisible() && e->isEnabled() && !e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus) &&
            form->isAncestorOf(e) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && !di_dalam_gulir(e, form) && e->echoMode() == QLineEdit::Normal)
            return e;
    } while (w && w != form);
    return nullptr;
}


using FormDiLayar = test::LayarUtama;

TEST_F(FormDiLayar, ScreenIs1366x768) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
}

TEST_F(FormDiLayar, EveryFormOfTheMenuIsReadableTakesTypingAndClosesItsFrame) {
    const QStringList nama = forms_menu();
    ASSERT_GT(nama.size(), 10);
    for (const QString& n : nama) {
        SCOPED_TRACE(n.toStdString());
        const int bingkai = main->area()->subWindowList().size();
        QWidget* f = ui::forms().open(n);
        if (!f) {
            ADD_FAILURE() << "not opened";
            continue;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        QApplication::processEvents();
        if (f->isWindow()) {
            EXPECT_TRUE(f->screen()->availableGeometry().contains(f->frameGeometry())) << "off the screen";
        } else {
            auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
            if (sub) {
                EXPECT_TRUE(main->area()->viewport()->rect().contains(sub->geometry()))
                    << "frame of " << sub->width() << "x" << sub->height() << " beyond the window";
            }
        }
        // KSP_GUI_SHOTS=folder keeps a picture of each form as it opened, to look at.
        if (const QString folder = qEnvironmentVariable("KSP_GUI_SHOTS"); !folder.isEmpty())
            main->grab().save(QStringLiteral("%1/%2.png").arg(folder, n));
        const QStringList salah = tak_terbaca(f);
        EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();

        if (QLineEdit* e = field_pertama(f)) {
            SCOPED_TRACE(e->objectName().toStdString());
            f->activateWindow();
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
            const QString teks = e->maxLength() >= 4 ? QStringLiteral("1234") : QStringLiteral("1");
            ketik(teks);
            EXPECT_EQ(e->text(), teks);
        }
        // Whatever the typing started (a search, a message) is left as it is.
        prompter_.clear();

        QPointer<QWidget> form(f);
        f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(main->area()->subWindowList().size(), bingkai) << "a frame was left behind";
        ui::forms().closeAll();
    }
}

}  // namespace

namespace {

// "Edit Data Anggota" shows the loan history and the status under the other
// groups: the form still fits, and its note and address box keep their room.
TEST_F(FormDiLayar, TheMemberFormInEditModeIsReadable) {
    const QString nomor = core::db().scalar(QStringLiteral("SELECT MIN(NoAng) FROM anggota")).toString();
    ASSERT_FALSE(nomor.isEmpty());
    auto* f = qobject_cast<members::IsiAnggota*>(ui::forms().open(QStringLiteral("IsiAnggota")));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->edit(nomor));
    QApplication::processEvents();
    ASSERT_EQ(f->windowTitle(), QStringLiteral("Edit Data Anggota"));
    const QStringList salah = tak_terbaca(f);
    EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();
    const QFontMetrics fm(f->Text5->font());
    EXPECT_GE(f->Text5->viewport()->height(), 2 * fm.lineSpacing()) << "the address box shrank";
}

// Choosing an option on a form leaves every control that stays in sight where
// it was: the clerk's next click lands on what it aimed at.
TEST_F(FormDiLayar, ChoosingAnOptionMovesNoOtherControl) {
    for (const QString& n : forms_menu()) {
        SCOPED_TRACE(n.toStdString());
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        QApplication::processEvents();
        QList<QAbstractButton*> pilihan;
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible() && b->isEnabled() &&
                !di_dalam_gulir(b, f))
                pilihan << b;
        for (QAbstractButton* b : pilihan) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const auto sebelum = letak_kontrol(f);
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            prompter_.clear();
            QStringList pindah;
            for (const auto& [w, r] : sebelum) {
                if (!w->isVisible()) continue;
                const QRect sekarang(w->mapTo(f, QPoint(0, 0)), w->size());
                // A label whose text the option changes may shift by a pixel or two.
                if ((sekarang.topLeft() - r.topLeft()).manhattanLength() > 2)
                    pindah << QStringLiteral("%1 (%2,%3 -> %4,%5)")
                                  .arg(w->objectName())
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(sekarang.x())
                                  .arg(sekarang.y());
            }
            EXPECT_TRUE(pindah.isEmpty()) << "after \"" << b->text().toStdString() << "\": "
                                          << pindah.join(QStringLiteral(", ")).toStdString();
        }
        ui::forms().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

namespace {

// Enter on a focused button presses it on every form: the press is taken by
// the form, not ignored as a plain button ignores it. Signals are held back,
// so nothing the buttons do runs.
TEST_F(FormDiLayar, EnterIsTakenByEveryButtonOfEveryForm) {
    QStringList diabaikan;
    for (const QString& n : forms_menu()) {
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        QApplication::processEvents();
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus) continue;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            const bool ditahan = b->blockSignals(true);
            QCoreApplication::sendEvent(b, &enter);
            b->blockSignals(ditahan);
            if (!enter.isAccepted()) diabaikan << n + QStringLiteral(": ") + b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
        }
        prompter_.clear();
        ui::forms().closeAll();
        QApplication::processEvents();
    }
    EXPECT_TRUE(diabaikan.isEmpty()) << diabaikan.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
