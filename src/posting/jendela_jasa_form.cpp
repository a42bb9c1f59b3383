/*
 * Gives the interest windows their common frame and guards their two long jobs. A derived window
 * gets the head from the constructor, adds its own controls to the layout and then calls
 * `pasang_tombol`, so the order of calls is the order on screen. That call must also precede
 * either job, as both use its buttons and bar. Each job sets `sibuk_`, does the caller's work
 * while a `JalanBatch` holds the bar, clears the flag and only then settles the buttons.
 */
#include "posting/jendela_jasa_form.h"

#include "core/setup/optimasi2_form.h"
#include "ledger/report/common.h"
#include "loans/posting_jasa_form.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace posting {

JendelaJasa::JendelaJasa(const Kepala& kepala, QWidget* parent) : QWidget(parent) {
    setObjectName(kepala.nama);
    setWindowTitle(kepala.caption);
    utama_ = new QVBoxLayout(this);
    // The layout has to exist by now, because the head is placed into it. The pointers are then
    // copied so that the window can reach the controls directly.
    const loans::KepalaJasa k =
        loans::pasang_kepala_jasa(this, utama_, kepala.judul, kepala.penjelasan, kepala.frame_perkiraan);
    DTPicker1 = k.DTPicker1;
    ttgl = k.ttgl;
    txtkode = k.txtkode;
    txtnama = k.txtnama;
    Label7 = k.Label7;
    Command3 = k.Command3;
}

JendelaJasa::~JendelaJasa() = default;

QDate JendelaJasa::tanggal() const { return DTPicker1->date(); }

std::pair<QPushButton*, QPushButton*> JendelaJasa::pasang_tombol(const NamaTombol& rekap, const NamaTombol& posting,
                                                                 bool posting_kedua,
                                                                 const std::function<void()>& excel) {
    rekap_ = ui::tombol(this, rekap.nama, rekap.caption);
    posting_ = ui::tombol(this, posting.nama, posting.caption);
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Backup"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    for (QPushButton* b : {posting_, btnexcel, Command4}) b->setEnabled(false);
    utama_->addLayout(posting_kedua ? ui::baris_tombol({rekap_, posting_, btnexcel, Command4, Command5})
                                    : ui::baris_tombol({rekap_, btnexcel, Command4, posting_, Command5}));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    utama_->addWidget(P1);
    // The stretch ends the column; a control added to the layout later would land below it, at the
    // bottom of the window.
    utama_->addStretch();

    connect(btnexcel, &QPushButton::clicked, this, excel);
    connect(Command4, &QPushButton::clicked, this, [this] {
        core::buka_optimasi2(core::ModeSalin::Backup);
        // Stays off until the next successful recap enables it again.
        Command4->setEnabled(false);
    });
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(DTPicker1, Command3);
    ui::pasang_enter_tab(this);
    return {rekap_, posting_};
}

void JendelaJasa::jalankan_rekap(const std::function<void(const KemajuanJendela&)>& kerja) {
    // One flag covers both jobs, so neither can start inside the other if a click is handled while
    // the bar moves.
    if (sibuk_) return;
    sibuk_ = true;
    bool ok = false;
    {
        // Lives only inside these braces. Its end puts the controls back as it found them, so
        // buttons enabled before that point would be switched off again.
        ui::JalanBatch jalan(this, P1, 1.0);
        ok = ui::jalankan(this, QString::fromLatin1(ledger::report::kGagalRekap), [&] { kerja(jalan.kemajuan()); });
    }
    sibuk_ = false;
    P1->hide();
    // After the bar: the form's controls come back as they were before the recap.
    if (ok)
        for (QPushButton* b : {posting_, Command4, btnexcel}) b->setEnabled(true);
}

void JendelaJasa::jalankan_posting(bool tanpa_akun, double skala, const QString& teks_gagal,
                                   const std::function<bool(const KemajuanJendela&)>& kerja) {
    if (sibuk_) return;
    sibuk_ = true;
    // Done before the batch object exists, so that the state it later restores already has this
    // button off.
    posting_->setEnabled(false);
    // Two separate answers: `ok` says that nothing failed, `dijalankan` that the user did not
    // decline. A failure leaves the second false as well, so `ok` has to be tested first or an
    // error would close the window.
    bool ok = false, dijalankan = false;
    {
        ui::JalanBatch jalan(this, P1, skala);
        ok = ui::jalankan(this, teks_gagal, [&] { dijalankan = kerja(jalan.kemajuan()); });
        if (ok && dijalankan) jalan.penuh();
    }
    sibuk_ = false;
    P1->hide();
    // Only a missing expense account gives the button back; otherwise the next recap does.
    if (tanpa_akun) {
        // Checked ahead of `ok`, so the button returns whatever the outcome of the work was.
        posting_->setEnabled(true);
        Command3->setFocus();
        return;
    }
    if (!ok) return;
    if (!dijalankan) {
        // Works only because `sibuk_` was cleared above; `closeEvent` would otherwise refuse it.
        close();
        return;
    }
    ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
}

void JendelaJasa::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace posting
