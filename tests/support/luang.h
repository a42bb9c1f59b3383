// Waiting for what a form reads between the user's keys (ui::KerjaLuang).
#pragma once

#include "ui/kerja_luang.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace test {

// Processes events until no idle work under `pemilik` runs; false when some
// still ran after five seconds.
inline bool tunggu_kerja_luang(QObject* pemilik) {
    QElapsedTimer t;
    t.start();
    const auto berjalan = [pemilik] {
        for (const ui::KerjaLuang* k : pemilik->findChildren<ui::KerjaLuang*>())
            if (k->berjalan()) return true;
        return false;
    };
    while (berjalan()) {
        if (t.elapsed() > 5000) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

}  // namespace test
