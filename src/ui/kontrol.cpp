#include "ui/kontrol.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    return e;
}

QLineEdit* kotak_sandi(QWidget* parent, const QString& nama, int maks) {
    QLineEdit* e = kotak_teks(parent, nama, maks);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QLineEdit* kotak_angka(QWidget* parent, const QString& nama) {
    auto* e = bernama(new QLineEdit(QStringLiteral("0"), parent), nama);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QDateEdit* kotak_tanggal(QWidget* parent, const QString& nama) {
    auto* d = bernama(new QDateEdit(parent), nama);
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

void lebar_kolom_twips(QTableView* v, const std::vector<int>& twips) {
    QHeaderView* h = v->horizontalHeader();
    h->ensurePolished();
    for (size_t i = 0; i < twips.size(); ++i) {
        v->setColumnWidth(int(i), std::max(px(twips[i]), h->sectionSizeHint(int(i))));
        v->setColumnHidden(int(i), twips[i] == 0);
    }
    lebar_menurut_kolom(v);
}

QTableView* grid_daftar(QWidget* parent, QAbstractItemModel* model, const QString& nama) {
    auto* t = new QTableView(parent);
    t->setObjectName(nama);
    t->setModel(model);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

}  // namespace ui
