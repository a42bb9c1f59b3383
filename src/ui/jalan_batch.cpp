#include "ui/jalan_batch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace ui {

JalanBatch::JalanBatch(QWidget* form, QProgressBar* bar, double skala)
    : bar_(bar), skala_(skala), form_(form), fokus_(form->focusWidget()) {
    // A window of its own (a recap's preview) is not a control of the form,
    // and may be gone by the end of the run.
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == bar || w->isWindow()) continue;
        semula_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
}

JalanBatch::~JalanBatch() {
    bar_->hide();
    for (const auto& [w, aktif] : semula_)
        if (w) w->setEnabled(aktif);
    // A control made still loses the focus and nothing gives it back by itself.
    if (!form_ || !fokus_ || !fokus_->isEnabled() || !fokus_->isVisible()) return;
    // Unless another window has it now (a preview the run opened): given back
    // then, the form's window would be brought forward over that one.
    const QWindow* jendela = fokus_->window()->windowHandle();
    if (QGuiApplication::focusWindow() && QGuiApplication::focusWindow() != jendela) return;
    QWidget* kini = fokus_->window()->focusWidget();
    if (!kini || (kini != fokus_ && !form_->isAncestorOf(kini))) fokus_->setFocus(Qt::OtherFocusReason);
}

std::function<void(int, int)> JalanBatch::kemajuan() {
    return [this](int selesai, int jumlah) {
        if (selesai % 100 != 0 && selesai != jumlah) return;
        if (!bar_->isVisible()) {
            bar_->setRange(0, int(std::lround(jumlah * skala_)));
            bar_->show();
        }
        bar_->setValue(selesai);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void JalanBatch::penuh() { bar_->setValue(bar_->maximum()); }

}  // namespace ui
