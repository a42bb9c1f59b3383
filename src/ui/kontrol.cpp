#include "ui/kontrol.h"

#include <QDateEdit>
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


}  // namespace ui
