#include "ui/papan_ketik.h"

#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/kontrol.h"
#include "ui/saring_teks.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

QWidget* form_dari(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(p->parentWidget()) || p->isWindow()) return p;
    return w->window();
}

namespace {

// The caption a button was given, and the one with the letter the kit put in.
constexpr const char* kTeksAsli = "hurufTeksAsli";
constexpr const char* kTeksHuruf = "hurufTeksDipasang";

bool huruf_latin(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

// The Alt letter a caption marks with "&" (lower case); null without one.
QChar huruf_dari(const QString& teks) {
    for (qsizetype i = 0; i + 1 < teks.size(); ++i) {
        if (teks[i] != QLatin1Char('&')) continue;
        if (teks[i + 1] == QLatin1Char('&')) {
            ++i;  // "&&" is an ampersand shown
            continue;
        }
        return teks[i + 1].toLower();
    }
    return {};
}

// The caption the form gave the button: its text, unless that is still the
// one the kit made of it.
QString teks_diberi(const QAbstractButton* b) {
    const QVariant dipasang = b->property(kTeksHuruf);
    if (dipasang.isValid() && dipasang.toString() == b->text()) return b->property(kTeksAsli).toString();
    return b->text();
}

void pasang_teks(QAbstractButton* b, const QString& asli, const QString& teks) {
    b->setProperty(kTeksAsli, asli);
    b->setProperty(kTeksHuruf, teks);
    if (b->text() != teks) b->setText(teks);
}

// The place in `teks` of the first letter not taken: the first letters of
// its words first, then the others in order; -1 when every one is taken.
qsizetype tempat_huruf(const QString& teks, const QString& terpakai) {
    for (int putaran = 0; putaran < 2; ++putaran)
        for (qsizetype i = 0; i < teks.size(); ++i) {
            const QChar c = teks[i];
            if (!huruf_latin(c) || terpakai.contains(c.toLower())) continue;
            const bool awal_kata = i == 0 || !teks[i - 1].isLetterOrNumber();
            if (putaran == 0 && !awal_kata) continue;
            return i;
        }
    return -1;
}

// The widgets of `form` in the order Tab walks them.
std::vector<QWidget*> urutan_fokus(QWidget* form) {
    std::vector<QWidget*> out;
    int batas = 100000;  // the chain is a ring; a broken one must not hang
    for (QWidget* w = form->nextInFocusChain(); w && w != form && --batas > 0; w = w->nextInFocusChain())
        if (form->isAncestorOf(w)) out.push_back(w);
    return out;
}

// A control Tab stops at: in use, taking the focus, not the editor inside a
// spin box or a combo box (the box itself is the stop).
bool tempat_tab(QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget());
}

bool tombol_berhuruf(QAbstractButton* b) {
    return qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b);
}

// The main menu's own letters in the window `form` sits in: a button taking
// one would make Alt and that letter ambiguous.
QString huruf_menu(QWidget* form) {
    QString out;
    for (QMenuBar* bar : form->window()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        for (QAction* a : bar->actions())
            if (const QChar h = huruf_dari(a->text()); !h.isNull()) out += h;
    return out;
}

bool kaption_keluar(const QAbstractButton* b) {
    return teks_tombol(b).trimmed().compare(QLatin1String("Keluar"), Qt::CaseInsensitive) == 0;
}

void pindah_baris(QAbstractItemView* v, int arah) {
    QAbstractItemModel* m = v->model();
    if (!m) return;
    const QModelIndex i = v->currentIndex();
    QModelIndex ke;
    if (auto* t = qobject_cast<QTreeView*>(v); t && i.isValid()) {
        ke = arah > 0 ? t->indexBelow(i) : t->indexAbove(i);
    } else if (!i.isValid()) {
        ke = m->index(0, 0, v->rootIndex());
    } else if (const int r = i.row() + arah; r >= 0 && r < m->rowCount(i.parent())) {
        ke = m->index(r, i.column(), i.parent());
    }
    if (ke.isValid()) v->setCurrentIndex(ke);
}

// Watches a registered form: Alt gives the buttons their letters again (a
// caption may have changed), a button shown or hidden too, once the showing
// is over; Escape that no control took is the form's "Keluar".
class PapanKetik final : public QObject {
public:
    explicit PapanKetik(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

    void segarkan() {
        pasang_saring_teks(form_);
        // Not the lists of a popup (a combo box's, a date box's calendar).
        for (QAbstractItemView* v : form_->findChildren<QAbstractItemView*>())
            if (v->window() == form_->window()) pasang_papan_daftar(v);
        for (QAbstractButton* b : form_->findChildren<QAbstractButton*>())
            if (tombol_berhuruf(b) && !b->property("hurufDiawasi").toBool()) {
                b->setProperty("hurufDiawasi", true);
                b->installEventFilter(this);
            }
        huruf_tombol(form_);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (obj != form_ || ev->type() == QEvent::Show) nanti();
            break;
        case QEvent::KeyPress: {
            if (obj != form_) break;
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == Qt::Key_Alt) huruf_tombol(form_);
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                keluar();
                return true;
            }
            break;
        }
        default: break;
        }
        return false;
    }

private:
    void nanti() {
        if (tertunda_) return;
        tertunda_ = true;
        QTimer::singleShot(0, this, [this] {
            tertunda_ = false;
            segarkan();
        });
    }

    void keluar() {
        for (QWidget* w : urutan_fokus(form_))
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->isVisible() && kaption_keluar(b) && b->window() == form_->window()) {
                // A run that holds the form keeps its "Keluar" off, and Escape with it.
                if (b->isEnabled()) b->click();
                return;
            }
        form_->close();
    }

    QWidget* form_;
    bool tertunda_ = false;
};

// The control a pick chose for the focus (fokus_pilihan), until the picker's
// close reads it.
QPointer<QWidget>& fokus_dipilih() {
    static QPointer<QWidget> w;
    return w;
}

QHash<const QObject*, QPointer<QWidget>>& daftar_pemanggil() {
    static QHash<const QObject*, QPointer<QWidget>> h;
    return h;
}

// The place of `w` in a form's focus order: its own. A group box or a frame
// holding it stands in the order too, often ahead of controls a form put
// before `w`, so a holder counts only for a widget the order lacks.
qsizetype tempat_urutan(const std::vector<QWidget*>& urut, QWidget* w) {
    for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (const auto it = std::find(urut.begin(), urut.end(), p); it != urut.end()) return it - urut.begin();
    return -1;
}

// Keeps the focus a pick gave while the opener's window comes forward again.
// Once the picker has gone, the document area activates the window that opened
// it, and a window manager activates a window of its choosing; each gives the
// focus back where it stood when that window was left, on the control that
// opened the picker. Those come after the pick, at times of their own, so the
// focus is held until the opener's window is the active one and its
// activation has run; a move the clerk makes ends the watch.
// `kembali`: the focus goes back to the control that opened a window now
// gone; a focus anywhere outside its form (another frame, none) is not the
// clerk's, and comes back too.
class JagaFokus final : public QObject {
public:
    JagaFokus(QWidget* form, QWidget* ke, QWidget* asal, bool kembali = false)
        : QObject(ke), form_(form), ke_(ke), asal_(asal), kembali_(kembali) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* kini) { pindah(kini); });
        // The clerk's next key or click is theirs to place: it ends a watch
        // that gives the focus back.
        if (kembali_) qApp->installEventFilter(this);
        // A watch whose window never comes forward (closed meanwhile) ends.
        QTimer::singleShot(kBatasMs, this, &QObject::deleteLater);
        aktifkan();
        periksa();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::WindowActivate && ke_ && obj == ke_->window())
            QTimer::singleShot(0, this, [this] { periksa(); });
        if (kembali_ && (ev->type() == QEvent::KeyPress || ev->type() == QEvent::MouseButtonPress) && obj->isWidgetType())
            deleteLater();
        return false;
    }

private:
    static constexpr int kBatasMs = 10000;

    // The opener's window (and its frame in the document area) asked forward.
    void aktifkan() {
        QWidget* jendela = ke_->window();
        jendela->installEventFilter(this);
        if (QMdiSubWindow* sub = bingkai()) {
            if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
        }
        if (QApplication::activeWindow() != jendela) {
            jendela->raise();
            jendela->activateWindow();
        }
    }
    // The form's frame in the document area (form_dari stops at it).
    QMdiSubWindow* bingkai() const { return form_ ? qobject_cast<QMdiSubWindow*>(form_->parentWidget()) : nullptr; }
    bool sudah_aktif() const {
        if (QApplication::activeWindow() != ke_->window()) return false;
        QMdiSubWindow* sub = bingkai();
        return !sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
    }
    bool di_luar_form(const QWidget* w) const { return !form_ || !(w == form_ || form_->isAncestorOf(w)); }
    void pindah(QWidget* kini) {
        // A frame takes the focus on its way to the control it gives it back to.
        if (!ke_ || !kini || kini == ke_ || kini->isAncestorOf(ke_)) return;
        if (kini == asal_) {
            ke_->setFocus(Qt::TabFocusReason);
            return;
        }
        // Another frame of the same window brought forward by the area.
        if (kembali_ && di_luar_form(kini)) {
            QTimer::singleShot(0, this, [this] { periksa(); });
            return;
        }
        // The clerk (or the form) moved on to another of its controls.
        if (form_ && form_->isAncestorOf(kini)) deleteLater();
    }
    // Once the window is active and what its activation queued has run, the
    // focus is where the pick put it for good.
    void periksa() {
        if (!ke_) return;
        if (kembali_ && !sudah_aktif() && QApplication::activeWindow() == ke_->window()) aktifkan();
        if (!sudah_aktif()) return;
        QWidget* kini = QApplication::focusWidget();
        if (!kini || kini == asal_ || kini->isAncestorOf(ke_) || (kembali_ && di_luar_form(kini)))
            ke_->setFocus(Qt::TabFocusReason);
        if (selesai_) {
            deleteLater();
            return;
        }
        selesai_ = true;
        QTimer::singleShot(0, this, [this] { periksa(); });
    }

    QPointer<QWidget> form_;
    QPointer<QWidget> ke_;
    QPointer<QWidget> asal_;
    bool kembali_ = false;
    bool selesai_ = false;
};

}  // namespace

void pasang_papan_ketik(QWidget* form) {
    if (form->property("papanKetik").toBool()) return;
    form->setProperty("papanKetik", true);
    (new PapanKetik(form))->segarkan();
}

void fokus_awal(QWidget* form) {
    if (QWidget* kini = form->focusWidget(); kini && (kini == form || form->isAncestorOf(kini)) && kini->isVisible() &&
                                             kini->isEnabled() && kini->focusPolicy() != Qt::NoFocus)
        return;
    for (QWidget* w : urutan_fokus(form))
        if (tempat_tab(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    form->setFocus(Qt::OtherFocusReason);
}

void pasang_papan_daftar(QAbstractItemView* v) {
    // The line-entry grid walks its cells with Tab itself.
    if (v->property("papanDaftar").toBool() || qobject_cast<GridIsian*>(v)) return;
    v->setProperty("papanDaftar", true);
    v->setTabKeyNavigation(false);
    // As shortcuts of the list, so they come before the document area's
    // Ctrl+Tab, which goes to the next window.
    const std::pair<QKeySequence, int> kunci[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                                  {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1}};
    for (const auto& [k, arah] : kunci) {
        auto* s = new QShortcut(k, v);
        s->setContext(Qt::WidgetShortcut);
        QObject::connect(s, &QShortcut::activated, v, [v, arah] { pindah_baris(v, arah); });
    }
}

void huruf_tombol(QWidget* form) {
    QString terpakai = huruf_menu(form);
    std::vector<std::pair<QAbstractButton*, QString>> tanpa;
    for (QWidget* w : urutan_fokus(form)) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (!b || !tombol_berhuruf(b) || b->window() != form->window()) continue;
        const QString asli = teks_diberi(b);
        if (const QChar h = huruf_dari(asli); !h.isNull()) {
            terpakai += h;  // a letter the caption was given holds
            pasang_teks(b, asli, asli);
        } else {
            tanpa.emplace_back(b, asli);
        }
    }
    for (const auto& [b, asli] : tanpa) {
        qsizetype i = -1;
        // A hidden button takes no letter from one in sight.
        if (b->isVisibleTo(form)) i = tempat_huruf(asli, terpakai);
        if (i < 0) {
            pasang_teks(b, asli, asli);
            continue;
        }
        terpakai += asli[i].toLower();
        pasang_teks(b, asli, asli.left(i) + QLatin1Char('&') + asli.mid(i));
    }
}

QString teks_tombol(const QAbstractButton* b) {
    const QString t = b->text();
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

QPushButton* tombol_pilih(QWidget* parent, const QString& nama, const QString& tip) {
    QPushButton* b = tombol(parent, nama, QString(QChar(0x25BC)), tip);
    const int sisi = b->sizeHint().height();
    b->setFixedWidth(sisi);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QWidget* pemanggil(QWidget* picker) { return daftar_pemanggil().value(picker); }

void catat_pemanggil(QWidget* picker, QWidget* asal) {
    fokus_dipilih() = nullptr;
    auto& h = daftar_pemanggil();
    if (!h.contains(picker))
        QObject::connect(picker, &QObject::destroyed, [picker] { daftar_pemanggil().remove(picker); });
    h.insert(picker, asal);
}

void fokus_pilihan(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    fokus_dipilih() = w;
}

void kembalikan_fokus(QWidget* ke) {
    if (!ke || !ke->isVisible()) return;
    QWidget* form = form_dari(ke);
    // A form, or a control since made still: the form's control in use.
    if (!ke->isEnabled() || ke->focusPolicy() == Qt::NoFocus) {
        ke = nullptr;
        if (QWidget* f = form->focusWidget(); f && form->isAncestorOf(f) && tempat_tab(f)) ke = f;
        for (QWidget* w : urutan_fokus(form))
            if (!ke && tempat_tab(w)) ke = w;
        if (!ke) return;
    }
    new JagaFokus(form, ke, nullptr, true);
}

void fokus_sesudah_pilih(QWidget* picker) {
    const QPointer<QWidget> dipilih = std::exchange(fokus_dipilih(), nullptr);
    QWidget* asal = pemanggil(picker);
    if (!asal || !asal->isVisible()) return;
    QWidget* form = form_dari(asal);
    const std::vector<QWidget*> urut = urutan_fokus(form);
    const qsizetype ia = tempat_urutan(urut, asal);
    if (ia < 0) return;
    QWidget* kini = form->window()->focusWidget();
    // What the pick did opened another form, which keeps the focus.
    if (kini && kini != form && !form->isAncestorOf(kini) && !picker->isAncestorOf(kini)) return;
    QWidget* ke = nullptr;
    if (kini && (kini == dipilih || tempat_urutan(urut, kini) > ia)) {
        ke = kini;  // the caller chose it or sent it further on
    } else if (kini == asal && !qobject_cast<QAbstractButton*>(asal)) {
        return;  // the box that opened the picker (Enter in it empty) is left to be typed
    } else {
        for (size_t i = size_t(ia) + 1; i < urut.size() && !ke; ++i)
            if (tempat_tab(urut[i])) ke = urut[i];
    }
    if (!ke) return;
    ke->setFocus(Qt::TabFocusReason);
    new JagaFokus(form, ke, asal);
}

}  // namespace ui
