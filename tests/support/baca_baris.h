// What a row of controls reads from the left, for tests of a form's layout:
// a caption by its text, any other control by its name.
#pragma once

#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QWidget>

namespace test {

inline QStringList baca_baris(const QLayout* baris) {
    QStringList out;
    for (int i = 0; i < baris->count(); ++i) {
        QWidget* w = baris->itemAt(i)->widget();
        if (!w || w->isHidden()) continue;
        auto* l = qobject_cast<QLabel*>(w);
        out << (l ? l->text() : w->objectName());
    }
    return out;
}

}  // namespace test
