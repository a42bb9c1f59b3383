/*
 * Runs a password dialog that does not block its caller and reports the outcome through two
 * callbacks. buka closes the previous dialog, builds a new one showing only the asking desk's box
 * and button, and returns at once. Enter then leads to periksa and the button to batal; on an
 * answer each takes its own callback out, clears both, closes the window and only then calls it.
 */
#include "core/setup/konfirmasi_form.h"

#include "core/database.h"
#include "core/setelan.h"
#include "core/users.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

namespace {
// The QPointer turns null by itself when the dialog is deleted, so buka and terbuka do not meet a
// dangling pointer.
QPointer<Konfirmasi>& yang_terbuka() {
    static QPointer<Konfirmasi> k;
    return k;
}
}  // namespace

Konfirmasi* Konfirmasi::buka(Meja meja, Callback setuju, Callback batal) {
    // The replaced dialog is closed without running either of its callbacks, so the desk that
    // opened it gets no answer.
    if (Konfirmasi* lama = yang_terbuka()) lama->close();
    auto* k = new Konfirmasi(meja, std::move(setuju), std::move(batal));
    yang_terbuka() = k;
    k->show();
    k->raise();
    k->activateWindow();
    k->kotak_->setFocus();
    return k;
}

Konfirmasi* Konfirmasi::terbuka() { return yang_terbuka(); }

Konfirmasi::Konfirmasi(Meja meja, Callback setuju, Callback batal)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint),
      setuju_(std::move(setuju)),
      batal_cb_(std::move(batal)) {
    // Closing by the window frame also destroys the dialog, and calls neither callback.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Konfirmasi"));
    setWindowTitle(QStringLiteral("Konfirmasi Manager"));

    Label2 = ui::bernama(ui::judul_form(this, QStringLiteral("Konfirmasi")), QStringLiteral("Label2"));
    Label1 = new QLabel(
        QStringLiteral("Nilai transaksi Anda membutuhkan konfirmasi password dari manager. Masukkan password :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    auto* baris = new QHBoxLayout;
    auto kotak = [&](const char* nama) {
        QLineEdit* e = ui::kotak_sandi(this, QLatin1String(nama));
        e->hide();
        baris->addWidget(e, 1);
        connect(e, &QLineEdit::returnPressed, this, &Konfirmasi::periksa);
        return e;
    };
    Text1 = kotak("Text1");
    Text3 = kotak("Text3");
    Text4 = kotak("Text4");
    auto tombol = [&](const char* nama) {
        QPushButton* b = ui::tombol(this, QLatin1String(nama), QStringLiteral("Batal"));
        b->hide();
        baris->addWidget(b);
        connect(b, &QPushButton::clicked, this, &Konfirmasi::batal);
        return b;
    };
    Command1 = tombol("Command1");
    Command2 = tombol("Command2");
    Command3 = tombol("Command3");
    layout->addLayout(baris);

    // Everything was created hidden, so just the pair chosen here appears. periksa reads the
    // password through kotak_ and needs no knowledge of the desk.
    switch (meja) {
    case Meja::Pinjaman: kotak_ = Text1, batal_ = Command1; break;
    case Meja::Simpanan: kotak_ = Text3, batal_ = Command2; break;
    case Meja::KasBank: kotak_ = Text4, batal_ = Command3; break;
    }
    kotak_->show();
    batal_->show();
    resize(420, 140);
}

void Konfirmasi::periksa() {
    // Compared whole and case-sensitive, nothing trimmed, against the stored hash.
    // Five digits guard large amounts: wrong tries make the box wait as a
    // wrong login does.
    HasilSandi r;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            r = coba_sandi(db(), KotakSandi::Persetujuan, [&] { return cek_password_manager(db(), kotak_->text()); });
        }))
        return;
    // The dialog stays on top of other windows, so it is hidden first to keep it from covering the
    // message.
    hide();
    if (!r.benar) {
        ui::prompter().message(r.detik ? pesan_jeda_password(r.detik) : QStringLiteral("password salah!"),
                               QStringLiteral("Pesan"));
        kotak_->clear();
        show();
        raise();
        kotak_->setFocus();
        return;
    }
    ui::prompter().message(QStringLiteral("Konfirmasi OK!"), QStringLiteral("Pesan"));
    // Moved into a local so that it outlives the dialog, which is closed before the call. Emptying
    // both members keeps a further signal from answering twice.
    Callback cb = std::move(setuju_);
    setuju_ = nullptr;
    batal_cb_ = nullptr;
    close();
    if (cb) cb();
}

// buka allows an empty `batal`; cancelling then just closes the dialog.
void Konfirmasi::batal() {
    Callback cb = std::move(batal_cb_);
    setuju_ = nullptr;
    batal_cb_ = nullptr;
    close();
    if (cb) cb();
}

}  // namespace core
