// The print previews a test has opened: closed, and counted (with their titles).
#pragma once

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QStringList>

namespace test {

inline int tutup_pratinjau(QStringList* judul = nullptr) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) {
            ++n;
            if (judul) *judul << d->windowTitle();
            d->close();
            d->deleteLater();
        }
    return n;
}

}  // namespace test
