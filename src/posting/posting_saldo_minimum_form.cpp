/*
 * Runs the minimum-balance reset from a small window. The constructor builds the controls and
 * shows the last posting, salin() does the reset with a progress bar, and closeEvent() keeps the
 * window open while that is going on. The flag sibuk_ ties these together: it blocks a second
 * start as well as closing, so it has to be cleared before salin() closes the window itself.
 */
#include "posting/posting_saldo_minimum_form.h"

#include "core/database.h"
#include "loans/posting_jasa_form.h"
#include "posting/bunga_simpanan.h"
#include "posting/posting_saldo_minimum.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace posting {

PostingHutangSM::PostingHutangSM(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PostingHutangSM"));
    setWindowTitle(QStringLiteral("Posting Saldo Minimum"));
    auto* utama = new QVBoxLayout(this);
    const loans::KepalaJasa k = loans::pasang_kepala_jasa(
        this, utama, QStringLiteral("Penentuan saldo minimum"),
        QStringLiteral("Jika perhitungan jasa simpanan Anda menggunakan Saldo minimum, proses ini untuk menyatakan "
                       "bahwa saldo akhir penabung saat ini, akan dijadikan patokan untuk menjadi awal saldo minimum "
                       "pada perhitungan jasa simpanan periode berikutnya."),
        QString());
    // The reset names no ledger account.
    k.Frame2->hide();
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    Label7 = k.Label7;

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Copy saldo"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    utama->addLayout(ui::baris_tombol({Command1, Command2}));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    utama->addWidget(P1);
    utama->addStretch();
    connect(Command1, &QPushButton::clicked, this, [this] { salin(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    ui::pasang_enter_tab(this);
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [this] { loans::isi_posting_terakhir(Label7, kKodeSaldoMinimum); });
}

void PostingHutangSM::salin() {
    if (sibuk_) return;
    Command1->setEnabled(false);
    sibuk_ = true;
    // Two results are kept apart: ok is false when the work ended in an error, dijalankan is what
    // the posting itself returned. With ok true and dijalankan false the window closes without the
    // finished message.
    bool dijalankan = false, ok = false;
    {
        ui::JalanBatch jalan(this, P1, 1.0);
        ok = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            dijalankan = posting_saldo_minimum(core::db(), DTPicker1->date(), jalan.kemajuan());
        });
        // The bar is filled while jalan still exists. The block ends before P1 is hidden and the
        // button set, because its end restores the controls.
        if (ok && dijalankan) jalan.penuh();
    }
    P1->hide();
    sibuk_ = false;
    // JalanBatch gives the controls back as they were: the button stays off.
    Command1->setEnabled(false);
    // After an error the window stays open with the button off; sibuk_ is already false, so it can
    // be closed by hand.
    if (!ok) return;
    if (dijalankan) ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
    close();
}

void PostingHutangSM::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace posting
