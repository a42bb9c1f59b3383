#include "ui/entry.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace ui {

namespace {

class EnterAsTab final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !w->property("enterAction").toBool()) {
                if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->view()->isVisible()) return false;
                // What the original's "{TAB}" keystroke did: the next field in tab order.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &tab);
                return true;
            }
        } else if (ev->type() == QEvent::FocusIn) {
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
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w);
}

}  // namespace

void pasang_enter_tab(QWidget* form) {
    auto* filter = new EnterAsTab(form);
    for (QWidget* w : form->findChildren<QWidget*>())
        if (is_entry_field(w)) w->installEventFilter(filter);
}

void tandai_aksi_enter(QWidget* field) { field->setProperty("enterAction", true); }

void pilih_semua_teks(QWidget* field) {
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(field))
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
