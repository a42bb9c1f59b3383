#include "ui/forms.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace ui {

FormRegistry& FormRegistry::instance() {
    static FormRegistry r;
    return r;
}

void FormRegistry::add(const QString& name, Factory factory) {
    entries_[name.toLower()] = Entry{std::move(factory), nullptr};
}

bool FormRegistry::has(const QString& name) const { return entries_.count(name.toLower()) != 0; }

void FormRegistry::remove(const QString& name) {
    auto it = entries_.find(name.toLower());
    if (it == entries_.end()) return;
    if (QWidget* w = it->second.instance) {
        QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
        delete frame;
    }
    entries_.erase(it);
}

QStringList FormRegistry::names() const {
    QStringList out;
    for (const auto& [k, e] : entries_) out << k;
    return out;
}

QWidget* FormRegistry::existing(const QString& name) const {
    auto it = entries_.find(name.toLower());
    return it == entries_.end() ? nullptr : it->second.instance.data();
}

QWidget* FormRegistry::open(const QString& name) {
    auto it = entries_.find(name.toLower());
    if (it == entries_.end()) return nullptr;
    if (guard_ && !guard_(name)) return nullptr;
    Entry& e = it->second;
    if (!e.instance) {
        QWidget* w = e.factory();
        if (!w) return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        e.instance = w;
        // Every widget without a parent counts as a window to Qt, so only a form
        // that asks for a window of its own (a dialog, a tool or an on-top
        // window) stays outside the document area.
        const Qt::WindowType type = w->windowType();
        const bool own_window = (type != Qt::Window && type != Qt::Widget) ||
                                w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (host_ && !own_window) {
            QMdiSubWindow* sub = host_->addSubWindow(w);
            sub->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    QWidget* w = e.instance;
    QWidget* frame = w->parentWidget() && qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
    frame->show();
    w->show();
    frame->raise();
    frame->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && host_) host_->setActiveSubWindow(sub);
    return w;
}

void FormRegistry::closeAll() {
    for (auto& [k, e] : entries_) {
        if (e.instance) {
            QWidget* w = e.instance;
            QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
            delete frame;
        }
    }
}

}  // namespace ui
