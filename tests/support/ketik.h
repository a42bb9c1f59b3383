// Typing into a line-entry grid key by key, as a clerk does: every key goes to
// the grid's open entry box, or to the grid itself when no box is open (the
// key then opens the box and must arrive in it). Works without an active
// window, so the offscreen suite can use it too.
#pragma once

#include "ui/grid_isian.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace test {

inline void tekan(ui::GridIsian* g, int key, const QString& teks = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* ke = g->kotakAktif() ? static_cast<QWidget*>(g->kotakAktif()) : g;
    QKeyEvent e(QEvent::KeyPress, key, mod, teks);
    QCoreApplication::sendEvent(ke, &e);
    QCoreApplication::processEvents();
}

inline void ketik(ui::GridIsian* g, const QString& s) {
    for (const QChar c : s) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        tekan(g, key, QString(c));
    }
}

inline void enter(ui::GridIsian* g) { tekan(g, Qt::Key_Return); }

// Types the text into the box open (or opened by the first key) and presses Enter.
inline void isi(ui::GridIsian* g, const QString& s) {
    ketik(g, s);
    enter(g);
}

}  // namespace test
