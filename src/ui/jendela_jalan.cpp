/*
 * Keeps a window to one step at a time and open while that step runs, through the single flag
 * sibuk_. tahan sets and clears the flag, langkah adds the stilled controls and the failure
 * message, and ekor_posting adds the button, the closing messages and the focus. pasang_bar has to
 * come before the first langkah, because JalanBatch uses P1 without a null check.
 */
#include "ui/jendela_jalan.h"

#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>

namespace ui {

JendelaJalan::~JendelaJalan() = default;

QProgressBar* JendelaJalan::pasang_bar() {
    P1 = bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    return P1;
}

bool JendelaJalan::tahan(const std::function<bool()>& kerja) {
    if (sibuk_) return false;
    sibuk_ = true;
    bool ok = false;
    // The flag is cleared on a throw as well; left set, it would refuse each later step and the
    // closing of the window.
    try {
        ok = kerja();
    } catch (...) {
        sibuk_ = false;
        throw;
    }
    sibuk_ = false;
    return ok;
}

bool JendelaJalan::langkah(const QString& gagal, const std::function<void(JalanBatch&)>& kerja, double skala) {
    return tahan([&] {
        // Outlives jalankan, so the controls are still off while a failure message is up.
        JalanBatch jalan(this, P1, skala);
        return jalankan(this, gagal, [&] { kerja(jalan); });
    });
}

bool JendelaJalan::ekor_posting(QPushButton* tombol, QWidget* pemilih, bool tanpa_akun, const QString& gagal,
                                const std::function<HasilEkor(const std::function<void(int, int)>&)>& kerja,
                                double skala) {
    if (sibuk_) return false;
    // Turned off before langkah: JalanBatch notes the state of the form's direct children at its
    // start, and a button noted as on would be turned on again at the end.
    tombol->setEnabled(false);
    HasilEkor h;
    const bool ok = langkah(
        gagal,
        [&](JalanBatch& jalan) {
            h = kerja(jalan.kemajuan());
            if (h.dijalankan) jalan.penuh();
        },
        skala);
    // Only a missing account gives the button back; otherwise the next recap does.
    if (tanpa_akun) {
        tombol->setEnabled(true);
        pemilih->setFocus();
        return false;
    }
    if (!ok) return false;
    if (!h.dijalankan) {
        // Works because langkah has returned and cleared sibuk_; during the step closeEvent would
        // ignore it.
        close();
        return false;
    }
    prompter().message(QStringLiteral("Proses posting selesai !"), {}, Icon::None);
    if (!h.catatan.isEmpty()) prompter().message(h.catatan, QStringLiteral("Pesan"));
    return true;
}

void JendelaJalan::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace ui
