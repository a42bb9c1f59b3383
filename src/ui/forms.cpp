#include "ui/forms.h"

#include "ui/entry.h"
#include "ui/papan_ketik.h"

#include <QApplication>

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// A form that hid itself (a picker keeps its list for the next caller) stays
// in the area's history; when a window closes and that is the one to go back
// to, the area activates none and the focus is on no control. The last one
// active that is still in sight comes forward instead.
void ke_depan_bila_kosong(QMdiArea* area) {
    if (area->activeSubWindow() || QApplication::activeWindow() != area->window()) return;
    const QList<QMdiSubWindow*> urut = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = urut.rbegin(); it != urut.rend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized()) {
            area->setActiveSubWindow(*it);
            return;
        }
}

// Keeps a form's document window in step with the form: a form that closes
// closes its frame, one that hides itself (to make way for another form) hides
// its frame and brings it back when shown again, so "Keluar" or a close() in
// code never leaves an empty frame behind.
class BingkaiIkut final : public QObject {
public:
    explicit BingkaiIkut(QMdiSubWindow* sub) : QObject(sub), sub_(sub) { sub->installEventFilter(this); }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == sub_) {
            // The frame gone from sight, closed or hidden: once the area has
            // chosen the window to go back to, one in sight is active.
            if (e->type() == QEvent::Hide)
                if (QMdiArea* area = sub_->mdiArea())
                    QTimer::singleShot(0, area, [area] { ke_depan_bila_kosong(area); });
            return false;
        }
        switch (e->type()) {
        case QEvent::Close:
            // An accepted close hides the form right away.
            tutup_ = true;
            break;
        case QEvent::HideToParent: {
            const bool tutup = std::exchange(tutup_, false);
            // Hidden by its frame (minimised, shaded, or the frame closing).
            if (!sub_->isVisible() || sub_->isShaded() || sub_->isMinimized()) break;
            if (tutup) {
                sub_->close();
            } else {
                disembunyikan_ = true;
                sub_->hide();
            }
            break;
        }
        case QEvent::ShowToParent:
            tutup_ = false;
            if (std::exchange(disembunyikan_, false) && sub_->isHidden()) {
                sub_->show();
                if (QMdiArea* area = sub_->mdiArea()) area->setActiveSubWindow(sub_);
            }
            break;
        default: break;
        }
        return false;
    }

private:
    QMdiSubWindow* sub_;
    bool tutup_ = false;
    bool disembunyikan_ = false;
};

// Closes a picker with the form that opened it, for as long as that form is
// its caller: a later opening by another form replaces it.
class IkatanPembuka final : public QObject {
public:
    IkatanPembuka(QWidget* pemilih, QWidget* pembuka) : QObject(pemilih) {
        setObjectName(QStringLiteral("ikatanPembuka"));
        connect(pembuka, &QObject::destroyed, this, [pemilih] { pemilih->close(); });
    }
};

// The picker `w` in front, the focus on its control, unless the focus is
// already in it or in a window of its own (a message, a dialog).
void pemilih_ke_depan(QWidget* w, QMdiArea* area) {
    if (!w->isVisible()) return;
    QWidget* kini = QApplication::focusWidget();
    if (kini && (kini == w || w->isAncestorOf(kini) || kini->window() != w->window())) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && area) area->setActiveSubWindow(sub);
    if (QWidget* f = w->focusWidget(); f && f->isVisible() && f->isEnabled())
        f->setFocus(Qt::OtherFocusReason);
    else
        fokus_awal(w);
}

}  // namespace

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

// Out of line: the pointer's conversion needs the whole class, which not
// every includer has.
QMdiArea* FormRegistry::host() const { return host_; }

void FormRegistry::setHost(QMdiArea* area) {
    host_ = area;
    if (area) area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
}

QWidget* FormRegistry::existing(const QString& name) const {
    auto it = entries_.find(name.toLower());
    return it == entries_.end() ? nullptr : it->second.instance.data();
}

QWidget* FormRegistry::open(const QString& name) { return open(name, name); }

QWidget* FormRegistry::open(const QString& name, const QString& hak_dari) {
    auto it = entries_.find(name.toLower());
    if (it == entries_.end()) return nullptr;
    if (guard_ && !guard_(hak_dari)) return nullptr;
    Entry& e = it->second;
    // Where the clerk was: a picker gives the focus back after it.
    QPointer<QWidget> asal = QApplication::focusWidget();
    if (!e.instance) {
        QWidget* w = e.factory();
        if (!w) return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        pasang_enter_tombol(w);
        pasang_papan_ketik(w);
        e.instance = w;
        // Every widget without a parent counts as a window to Qt, so only a form
        // that asks for a window of its own (a dialog, a tool or an on-top
        // window) stays outside the document area.
        const Qt::WindowType type = w->windowType();
        const bool own_window = (type != Qt::Window && type != Qt::Widget) ||
                                w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (host_ && !own_window) {
            // A document window takes its form's size hint; a form that was
            // given a size of its own (resize) opens at that size, as far as
            // the main window holds it.
            const bool diatur = w->testAttribute(Qt::WA_Resized);
            const QSize ukuran = w->size().expandedTo(w->minimumSizeHint());
            QMdiSubWindow* sub = host_->addSubWindow(w);
            if (diatur) {
                const QSize bingkai = sub->sizeHint() - w->sizeHint();
                sub->resize((ukuran + bingkai).boundedTo(host_->viewport()->size()).expandedTo(sub->minimumSizeHint()));
            }
            sub->setAttribute(Qt::WA_DeleteOnClose);
            w->installEventFilter(new BingkaiIkut(sub));
        }
    }
    QWidget* w = e.instance;
    if (asal && asal != w && !w->isAncestorOf(asal)) catat_pemanggil(w, asal);
    QWidget* frame = w->parentWidget() && qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
    frame->show();
    w->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && host_) {
        // Placed where it can be seen whole.
        const QRect r = host_->viewport()->rect();
        QRect g = sub->geometry();
        g.moveRight(std::min(g.right(), r.right()));
        g.moveBottom(std::min(g.bottom(), r.bottom()));
        g.moveTopLeft(QPoint(std::max(g.left(), 0), std::max(g.top(), 0)));
        sub->move(g.topLeft());
    }
    // Before the activation, which gives the focus back to the control the
    // form holds it on: one in use.
    fokus_awal(w);
    frame->raise();
    // Asked only of a window not in front: a request the window manager
    // takes up late would take the focus from a window opened meanwhile (a
    // preview the clerk opened from this form).
    if (QApplication::activeWindow() != frame->window()) frame->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && host_) host_->setActiveSubWindow(sub);
    // The caller may still show, hide or disable controls (a statement form
    // readied for its report code): looked at again once it is done, while
    // the form is still the one in front.
    QTimer::singleShot(0, w, [w, frame] {
        if (!w->isVisible() || QApplication::activeWindow() != w->window()) return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
            return;
        fokus_awal(w);
    });
    return w;
}

QWidget* FormRegistry::open_pemilih(const QString& name) {
    QPointer<QWidget> asal = QApplication::focusWidget();
    QWidget* w = open(name);
    if (!w) return nullptr;
    delete w->findChild<IkatanPembuka*>(QStringLiteral("ikatanPembuka"), Qt::FindDirectChildrenOnly);
    if (asal && asal != w && !w->isAncestorOf(asal))
        if (QWidget* pembuka = form_dari(asal); pembuka && pembuka != w) new IkatanPembuka(w, pembuka);
    // A radio button reached by an arrow key is clicked first and takes the
    // focus after, which brings its own window forward again over the
    // picker its click opened: the picker comes forward once that is done.
    QPointer<QMdiArea> area = host_;
    QTimer::singleShot(0, w, [w, area] { pemilih_ke_depan(w, area); });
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
