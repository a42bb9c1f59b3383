#include "ui/entry.h"

#include "ui/kontrol.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace ui {

namespace {

// What the original's "{TAB}" keystroke did: the next field in tab order. The
// Tab goes to the field's parent, so that a date box leaves at once instead of
// stepping through its day, month and year.
void pindah_ke_berikut(QWidget* w) {
    QWidget* ke = qobject_cast<QAbstractSpinBox*>(w) && w->parentWidget() ? w->parentWidget() : w;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(ke, &tab);
}

// A date is typed as it is shown, "16/09/1981": the date box moves on to the
// month by itself once the day's two digits are in, so the "/" typed next
// would skip the month. It is dropped when the last digit moved the box on.
bool lewati_pemisah(QDateTimeEdit* d, const QString& teks) {
    if (teks.size() == 1 && teks.at(0).isDigit()) {
        d->setProperty("seksiSebelum", d->currentSectionIndex());
        d->setProperty("digitTerakhir", true);
        return false;
    }
    const bool maju = d->property("digitTerakhir").toBool() && d->property("seksiSebelum").toInt() != d->currentSectionIndex();
    d->setProperty("digitTerakhir", false);
    return maju && teks.size() == 1 && teks.at(0).isPrint() && !teks.at(0).isLetterOrNumber();
}

class EnterAsTab final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (auto* d = qobject_cast<QDateTimeEdit*>(w); d && lewati_pemisah(d, k->text())) return true;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !w->property("enterAction").toBool()) {
                if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->view()->isVisible()) return false;
                if (!w->isEnabled()) return true;
                // The desks colour the focused button to show what Enter will press.
                if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
                    static_cast<QAbstractButton*>(w)->click();
                    return true;
                }
                pindah_ke_berikut(w);
                return true;
            }
        } else if (ev->type() == QEvent::ReadOnlyChange) {
            tampilan_kunci(w);
        } else if (ev->type() == QEvent::FocusIn && !qobject_cast<QAbstractButton*>(w)) {
            // After the focus change has finished, or the click that brought the
            // focus would clear the selection again; but not once a key was
            // typed meanwhile, or the next key would replace it.
            w->setProperty("pilihTertunda", true);
            QPointer<QWidget> guard(w);
            QTimer::singleShot(0, w, [guard] {
                if (guard && guard->property("pilihTertunda").toBool()) pilih_semua_teks(guard);
                if (guard) guard->setProperty("pilihTertunda", false);
            });
        }
        if (ev->type() == QEvent::KeyPress) w->setProperty("pilihTertunda", false);
        return false;
    }
};

bool is_entry_field(QWidget* w) {
    if (qobject_cast<QLineEdit*>(w)) {
        // A line edit inside a spin box or combo box is handled through its owner.
        return !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget());
    }
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
           qobject_cast<QToolButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
}

// Enter on a focused button presses it, where a plain button ignores it.
class EnterTekan final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* b = qobject_cast<QAbstractButton*>(obj);
        if (!b || !tekan_enter(ev)) return false;
        if (b->isEnabled()) b->click();
        return true;
    }
};

}  // namespace

void pasang_enter_tombol(QWidget* form) {
    auto* filter = new EnterTekan(form);
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) b->installEventFilter(filter);
}

void pasang_enter_tab(QWidget* form) {
    auto* filter = new EnterAsTab(form);
    for (QWidget* w : form->findChildren<QWidget*>())
        if (is_entry_field(w)) {
            w->installEventFilter(filter);
            tampilan_kunci(w);
        }
}

void tandai_aksi_enter(QWidget* field) { field->setProperty("enterAction", true); }

void pilih_semua_teks(QWidget* field) {
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->selectAll();
    else if (auto* d = qobject_cast<QDateTimeEdit*>(field)) {
        // Its first part (the day) only: with the whole date selected the
        // digits typed next make no date and are refused.
        if (d->sectionCount() > 0) {
            d->setCurrentSectionIndex(0);
            d->setSelectedSection(d->sectionAt(0));
        }
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(field))
        s->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(field); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

bool tekan_enter(const QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(ev)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace ui
