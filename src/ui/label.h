// The caption every form places beside its boxes, made one way.
#pragma once

#include <QLabel>
#include <QString>

namespace ui {

// A caption; named when the form names it (or sets its text later), wrapped
// over several lines when `bungkus`.
inline QLabel* label(QWidget* parent, const QString& teks, const QString& nama = {}, bool bungkus = false) {
    auto* l = new QLabel(teks, parent);
    if (!nama.isEmpty()) l->setObjectName(nama);
    l->setWordWrap(bungkus);
    return l;
}

}  // namespace ui
