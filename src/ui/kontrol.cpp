#include "ui/kontrol.h"

#include "ui/kontrol_bernama.h"
#include "ui/papan_ketik.h"

#include "ui/prompter.h"
#include "ui/saring_teks.h"
#include "ui/saring_tombol.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QTabWidget>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTreeView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace ui {

QLabel* judul_form(QWidget* parent, const QString& teks) {
    auto* l = new QLabel(teks, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

QLineEdit* kotak_teks(QWidget* parent, const QString& nama, int maks) {
    auto* e = bernama(new QLineEdit(parent), nama);
    if (maks > 0) e->setMaxLength(maks);
    saring_teks(e);
    return e;
}

QLineEdit* kotak_sandi(QWidget* parent, const QString& nama, int maks) {
    QLineEdit* e = kotak_teks(parent, nama, maks);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QLineEdit* kotak_angka(QWidget* parent, const QString& nama) {
    QLineEdit* e = kotak_baca(parent, nama);
    e->setText(QStringLiteral("0"));
    e->setAlignment(Qt::AlignRight);
    return e;
}

QLineEdit* kotak_baca(QWidget* parent, const QString& nama) {
    QLineEdit* e = kotak_teks(parent, nama);
    kunci(e);
    return e;
}

void kunci(QLineEdit* e, bool terkunci) {
    e->setReadOnly(terkunci);
    tampilan_kunci(e);
}

void lebar_ikut_teks(QLineEdit* e) {
    const auto atur = [e] {
        // As the box measures its own size: the text with its margins and
        // the cursor's room, then the frame the style draws around it.
        QStyleOptionFrame opsi;
        opsi.initFrom(e);
        opsi.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opsi, e) : 0;
        const QMargins m = e->textMargins();
        constexpr int kRuang = 2 * 2 + 2;  // the box's own side margins and the cursor
        const QSize isi(e->fontMetrics().horizontalAdvance(e->text()) + m.left() + m.right() + kRuang,
                        e->fontMetrics().height());
        e->setMinimumWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &opsi, isi, e).width());
        // The form around it grows when it no longer holds the box whole.
        if (!e->isVisible()) return;
        for (QWidget* p = e; p; p = p->parentWidget())
            if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p->parentWidget())) {
                QTimer::singleShot(0, p, [p] { tampung_isi(p); });
                break;
            }
    };
    QObject::connect(e, &QLineEdit::textChanged, e, atur);
    atur();
}

void kunci_tetap_fokus(QLineEdit* e) {
    e->setProperty("kunciFokus", true);
    e->setFocusPolicy(Qt::StrongFocus);
    kunci(e);
}

void tampilan_kunci(QWidget* w) {
    bool terkunci = false;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        terkunci = e->isReadOnly();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        terkunci = s->isReadOnly();
    else
        return;
    if (w->property("kunciTampil").toBool() == terkunci) return;
    w->setProperty("kunciTampil", terkunci);
    // A white box invites typing; the focus (Tab and Enter) passes over one
    // that takes none, and comes back as it was once the box is open again.
    QPalette p = w->palette();
    const QPalette biasa = QApplication::palette(w);
    p.setColor(QPalette::Base, biasa.color(terkunci ? QPalette::Window : QPalette::Base));
    w->setPalette(p);
    if (w->property("kunciFokus").toBool()) return;
    if (terkunci) {
        w->setProperty("fokusAsli", int(w->focusPolicy()));
        w->setFocusPolicy(Qt::NoFocus);
    } else if (const QVariant asli = w->property("fokusAsli"); asli.isValid()) {
        w->setFocusPolicy(Qt::FocusPolicy(asli.toInt()));
    }
}

namespace {

class SaringAngka final : public QObject {
public:
    SaringAngka(QObject* parent, QString tanda) : QObject(parent), tanda_(std::move(tanda)) {}

protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        const QString t = static_cast<QKeyEvent*>(ev)->text();
        if (t.isEmpty() || !t.at(0).isPrint()) return false;
        for (const QChar c : t)
            if (!c.isDigit() && !tanda_.contains(c)) {
                prompter().beep();
                return true;
            }
        return false;
    }

private:
    QString tanda_;
};

class KotakAlamat final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        // The box may be half destroyed when its last events come: looked at
        // only for the focus, and only while it is still an edit box.
        if (ev->type() != QEvent::FocusIn) return false;
        auto* e = qobject_cast<QPlainTextEdit*>(obj);
        if (!e) return false;
        // A placeholder ("-") is selected, so what is typed replaces it; an
        // address is added to at its end.
        if (teks_pengisi(e->toPlainText()))
            e->selectAll();
        else
            e->moveCursor(QTextCursor::End);
        return false;
    }
};

}  // namespace

bool teks_pengisi(const QString& teks) {
    return !teks.isEmpty() && std::none_of(teks.begin(), teks.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

void saring_tombol(QLineEdit* e, const QString& tanda) {
    if (e->property("saringAngka").toBool()) return;
    e->setProperty("saringAngka", true);
    e->installEventFilter(new SaringAngka(e, tanda));
}

void saring_angka(QLineEdit* e) { saring_tombol(e, QStringLiteral("-.,")); }

QComboBox* combo_isian(QWidget* parent, const QString& nama) {
    auto* c = bernama(new QComboBox(parent), nama);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

namespace {

// What is pasted or dropped into an address may break lines, but holds no
// other control character.
class EditAlamat final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* m) override {
        if (m->hasText() && ada_karakter_kontrol(m->text(), true)) {
            prompter().message(kTeksKontrol, QStringLiteral("Pesan"), Icon::Warning);
            return;
        }
        QPlainTextEdit::insertFromMimeData(m);
    }
};

}  // namespace

QPlainTextEdit* kotak_alamat(QWidget* parent, const QString& nama, int baris) {
    auto* e = bernama(new EditAlamat(parent), nama);
    e->setTabChangesFocus(true);
    const QFontMetrics fm(e->font());
    const int tinggi = baris * fm.lineSpacing() + 2 * e->frameWidth() + 2 * int(e->document()->documentMargin()) + 2;
    e->setMinimumHeight(tinggi);
    e->setMaximumHeight(tinggi + fm.lineSpacing());
    e->installEventFilter(new KotakAlamat(e));
    return e;
}

namespace {

void baca_susunan(QLayout* l, QList<QWidget*>& urut);

// A widget where it stands: itself when Tab stops there, then what it holds.
void baca_widget(QWidget* w, QList<QWidget*>& urut) {
    if (w->focusPolicy() & Qt::TabFocus) urut << w;
    // A box, a list or a tab bar is one stop; its insides are its own.
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractScrollArea*>(w))
        return;
    if (auto* tab = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tab->count(); ++i) baca_widget(tab->widget(i), urut);
        return;
    }
    if (w->layout()) baca_susunan(w->layout(), urut);
}

void baca_item(QLayoutItem* item, QList<QWidget*>& urut) {
    if (QWidget* w = item->widget())
        baca_widget(w, urut);
    else if (QLayout* anak = item->layout())
        baca_susunan(anak, urut);
}

// A grid and a form read by rows, then by columns; a box in its own order.
void baca_susunan(QLayout* l, QList<QWidget*>& urut) {
    std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> tempat;
    for (int i = 0; i < l->count(); ++i) {
        int baris = 0, kolom = i;
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int rs = 0, cs = 0;
            g->getItemPosition(i, &baris, &kolom, &rs, &cs);
        } else if (auto* f = qobject_cast<QFormLayout*>(l)) {
            QFormLayout::ItemRole peran{};
            f->getItemPosition(i, &baris, &peran);
            kolom = int(peran);
        }
        tempat.push_back({{baris, kolom}, l->itemAt(i)});
    }
    std::stable_sort(tempat.begin(), tempat.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [_, item] : tempat) baca_item(item, urut);
}

}  // namespace

void urut_tab_susunan(QWidget* form) {
    QList<QWidget*> urut;
    if (form->layout()) baca_susunan(form->layout(), urut);
    for (qsizetype i = 0; i + 1 < urut.size(); ++i) QWidget::setTabOrder(urut[i], urut[i + 1]);
}

void tahan_tempat(std::initializer_list<QWidget*> kontrol) {
    for (QWidget* w : kontrol) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
}

void warna_tombol_meja(std::initializer_list<QPushButton*> tombol) {
    for (QPushButton* b : tombol)
        b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(128,128,255) } "
                                        "QPushButton:focus { background: rgb(255,128,128) } "
                                        "QPushButton:disabled { color: rgb(64,64,64) }"));
}

namespace {

// A date box is one stop for Tab and Shift+Tab, as every other box is: a code
// typed after a Tab must never land in the month. Its day, month and year are
// reached by typing, the separator, or Left and Right, which go a whole part
// at a time and select it, so what is typed next replaces it. A digit the box
// cannot take where it is typed is refused with a beep, as an amount box
// refuses a letter, never dropped without a sign.
class KotakTanggal final : public QDateEdit {
public:
    explicit KotakTanggal(QWidget* parent) : QDateEdit(parent) {
        connect(lineEdit(), &QLineEdit::inputRejected, this, [] { prompter().beep(); });
    }

protected:
    void keyPressEvent(QKeyEvent* k) override {
        const bool polos = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (polos && (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right)) {
            const int ke = currentSectionIndex() + (k->key() == Qt::Key_Right ? 1 : -1);
            if (ke >= 0 && ke < sectionCount()) setCurrentSectionIndex(ke);
            setSelectedSection(currentSection());
            return;
        }
        QDateEdit::keyPressEvent(k);
    }

    bool event(QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress) {
            const auto* k = static_cast<const QKeyEvent*>(ev);
            if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
                const bool maju = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
                QWidget::focusNextPrevChild(maju);
                return true;
            }
        }
        return QDateEdit::event(ev);
    }
};

}  // namespace

QDateEdit* kotak_tanggal(QWidget* parent, const QString& nama) {
    auto* d = bernama(new KotakTanggal(parent), nama);
    d->setCalendarPopup(true);
    d->setDisplayFormat(kFormatTanggal);
    return d;
}

QPushButton* tombol(QWidget* parent, const QString& nama, const QString& teks, const QString& tip) {
    auto* b = bernama(new QPushButton(teks, parent), nama);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

QHBoxLayout* baris_tombol(std::initializer_list<QPushButton*> tombol) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : tombol) row->addWidget(b);
    return row;
}

QLabel* kunci_alat(QWidget* form, QPushButton* alat, Qt::Key kunci, const QString& nama) {
    const QKeySequence urutan(kunci);
    auto* pintas = new QShortcut(urutan, form);
    pintas->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(pintas, &QShortcut::activated, alat, [alat] {
        if (alat->isEnabled()) alat->click();
    });
    auto* l = new QLabel(urutan.toString(QKeySequence::NativeText) + QStringLiteral(" : ") + alat->text(), form);
    l->setObjectName(nama);
    return l;
}

QHBoxLayout* kaki_daftar(QWidget* parent, std::initializer_list<QWidget*> alat,
                         std::initializer_list<QLineEdit*> total, QLineEdit* jumlah, const QString& satuan) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : alat) {
        w->hide();
        row->addWidget(w);
    }
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Total :"), parent));
    row->addWidget(new QLabel(QStringLiteral("Rp."), parent));
    for (QLineEdit* t : total) row->addWidget(t);
    row->addWidget(new QLabel(QStringLiteral("Jumlah :"), parent));
    row->addWidget(jumlah);
    if (!satuan.isEmpty()) row->addWidget(new QLabel(satuan, parent));
    return row;
}

namespace {

class KlikGanda : public QObject {
public:
    KlikGanda(QWidget* judul, std::vector<QWidget*> alat) : QObject(judul), alat_(std::move(alat)) {}

protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::MouseButtonDblClick) return false;
        for (QWidget* w : alat_) w->show();
        return true;
    }

private:
    std::vector<QWidget*> alat_;
};

class SpasiMaju : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(ev)->key() != Qt::Key_Space) return false;
        auto* w = static_cast<QWidget*>(obj);
        if (QWidget* f = w->nextInFocusChain()) {
            // The next control that takes the focus, as Tab would find it.
            while (f != w && !(f->isVisible() && f->isEnabled() && (f->focusPolicy() & Qt::TabFocus)))
                f = f->nextInFocusChain();
            f->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
};

}  // namespace

void tampil_saat_klik_ganda(QWidget* judul, std::vector<QWidget*> alat) {
    judul->installEventFilter(new KlikGanda(judul, std::move(alat)));
}

void spasi_maju(QAbstractItemView* v) { v->installEventFilter(new SpasiMaju(v)); }

namespace {

QHeaderView* kepala(QAbstractItemView* v) {
    if (auto* t = qobject_cast<QTableView*>(v)) return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(v)) return t->header();
    return nullptr;
}

int lebar_bingkai(QAbstractItemView* v) {
    // Measured in the fonts the style gives once the view is shown.
    v->ensurePolished();
    if (QHeaderView* h = kepala(v)) h->ensurePolished();
    return 2 * v->frameWidth() + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}

}  // namespace

void tampung_isi(QWidget* form) {
    // A box inside a frame tells the form's layout through events of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* l = form->layout()) l->activate();
    const QSize perlu = form->minimumSizeHint();
    const QSize tambah(std::max(0, perlu.width() - form->width()), std::max(0, perlu.height() - form->height()));
    if (tambah.isNull()) return;
    auto* bingkai = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!bingkai) {
        form->resize(form->size() + tambah);
        return;
    }
    // Within the document area, moved back from its edge when it grows past it.
    QRect r(bingkai->pos(), bingkai->size() + tambah);
    if (QWidget* area = bingkai->parentWidget()) {
        const QRect ruang = area->rect();
        r.setSize(r.size().boundedTo(ruang.size()));
        r.moveRight(std::min(r.right(), ruang.right()));
        r.moveBottom(std::min(r.bottom(), ruang.bottom()));
        r.moveTopLeft(QPoint(std::max(r.left(), 0), std::max(r.top(), 0)));
    }
    bingkai->setGeometry(r);
}

void lebar_sesuai_isi(QAbstractItemView* v) {
    QHeaderView* h = kepala(v);
    if (!h || h->count() == 0) return;
    const int akhir = h->count() - 1;
    int lebar = lebar_bingkai(v);
    for (int c = 0; c <= akhir; ++c) {
        if (h->isSectionHidden(c)) continue;
        if (c < akhir) h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        lebar += std::max(h->sectionSizeHint(c), v->sizeHintForColumn(c));
    }
    h->setStretchLastSection(true);
    v->setMinimumWidth(lebar);
}

void lebar_menurut_kolom(QAbstractItemView* v) {
    QHeaderView* h = kepala(v);
    if (!h) return;
    int lebar = lebar_bingkai(v);
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c)) lebar += std::max(h->sectionSize(c), h->sectionSizeHint(c));
    v->setMinimumWidth(lebar);
}

namespace {

// A column never narrower than the texts it shows: the original layout's
// widths were measured in narrower fonts, and a date, a document number or an
// amount cut short reads as another one.
void lebarkan_menurut_isi(QTableView* v) {
    QHeaderView* h = v->horizontalHeader();
    bool berubah = false;
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionResizeMode(c) != QHeaderView::Interactive) continue;
        const int isi = static_cast<QAbstractItemView*>(v)->sizeHintForColumn(c);
        if (isi > h->sectionSize(c)) {
            h->resizeSection(c, isi);
            berubah = true;
        }
    }
    if (berubah) lebar_menurut_kolom(v);
}

}  // namespace

void lebar_kolom_twips(QTableView* v, const std::vector<int>& twips) {
    QHeaderView* h = v->horizontalHeader();
    h->ensurePolished();
    for (size_t i = 0; i < twips.size(); ++i) {
        v->setColumnWidth(int(i), std::max(px(twips[i]), h->sectionSizeHint(int(i))));
        v->setColumnHidden(int(i), twips[i] == 0);
    }
    lebar_menurut_kolom(v);
    lebarkan_menurut_isi(v);
    // A view not laid out yet measures no rows: measured again once the
    // event loop has shown it. Rows read later (a fill, a block read as the
    // list scrolls) widen the columns they do not fit in. The view is looked
    // up as an object first: a model may signal while the view is being
    // destroyed, when it is no longer a table view.
    const auto nanti = [obj = QPointer<QObject>(v)] {
        if (!obj) return;
        QTimer::singleShot(0, obj, [obj] {
            if (auto* view = qobject_cast<QTableView*>(obj.data())) lebarkan_menurut_isi(view);
        });
    };
    nanti();
    if (QAbstractItemModel* m = v->model(); m && !v->property("lebarIkutIsi").toBool()) {
        v->setProperty("lebarIkutIsi", true);
        const auto ikut = nanti;
        QObject::connect(m, &QAbstractItemModel::modelReset, v, ikut);
        QObject::connect(m, &QAbstractItemModel::rowsInserted, v, ikut);
        QObject::connect(m, &QAbstractItemModel::dataChanged, v, ikut);
    }
}

QTableView* grid_daftar(QWidget* parent, QAbstractItemModel* model, const QString& nama) {
    auto* t = new QTableView(parent);
    t->setObjectName(nama);
    t->setModel(model);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    pasang_papan_daftar(t);
    return t;
}

std::tuple<QPushButton*, QPushButton*, QPushButton*> tombol_register(QWidget* parent, bool boleh) {
    QPushButton* b[] = {tombol(parent, QStringLiteral("Command1"), QStringLiteral("Isi baru")),
                        tombol(parent, QStringLiteral("cmdkoreksi"), QStringLiteral("Edit")),
                        tombol(parent, QStringLiteral("cmdhapus"), QStringLiteral("Hapus"))};
    for (QPushButton* t : b) t->setEnabled(boleh);
    return {b[0], b[1], b[2]};
}

}  // namespace ui
