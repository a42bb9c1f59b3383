/*
 * Builds the reset window and runs the copy from its button. The constructor lays out the head,
 * the buttons and the progress bar, then loads the last reset into Label7 through ui::jalankan. A
 * click on Command1 goes to salin(), which hands the picked date to posting_saldo_minimum inside
 * langkah() and closes the window unless that step failed.
 */
#include "savings/posting_saldo_minimum_form.h"

#include "core/database.h"
#include "ledger/report/jendela_kerja_form.h"
#include "savings/bunga_simpanan.h"
#include "savings/posting_saldo_minimum.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace savings {

PostingHutangSM::PostingHutangSM(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("PostingHutangSM"));
    setWindowTitle(QStringLiteral("Posting Saldo Minimum"));
    auto* utama = new QVBoxLayout(this);
    // The reset names no ledger account: its head has no account frame.
    pasang_kepala(this, utama,
                  {QStringLiteral("Penentuan saldo minimum"),
                   QStringLiteral("Jika perhitungan jasa simpanan Anda menggunakan Saldo minimum, proses ini untuk "
                                  "menyatakan bahwa saldo akhir penabung saat ini, akan dijadikan patokan untuk menjadi "
                                  "awal saldo minimum pada perhitungan jasa simpanan periode berikutnya.")});

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Copy saldo"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    utama->addLayout(ui::baris_tombol({Command1, Command2}));
    utama->addWidget(pasang_bar());
    utama->addStretch();
    connect(Command1, &QPushButton::clicked, this, [this] { salin(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    ui::pasang_enter_tab(this);
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [this] { ledger::report::isi_posting_terakhir(Label7, kKodeSaldoMinimum); });
}

void PostingHutangSM::salin() {
    // A click that arrives while a run is still going is dropped, so it can't start a second one.
    if (sibuk()) return;
    Command1->setEnabled(false);
    // Kept apart from `ok`: when a second run in the month is declined this stays false, though
    // the step itself succeeds.
    bool dijalankan = false;
    // JalanBatch gives the controls back as they were: the button stays off.
    const bool ok = langkah(
        ui::kPesanTakTerduga,
        [&](ui::JalanBatch& jalan) {
            dijalankan = posting_saldo_minimum(core::db(), DTPicker1->date(), jalan.kemajuan());
            if (dijalankan) jalan.penuh();
        },
        1.0);
    // After a failure the window stays open with Command1 off; a declined run closes it without
    // the finished message.
    if (!ok) return;
    if (dijalankan) ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
    close();
}

}  // namespace savings
