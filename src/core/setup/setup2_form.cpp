/*
 * Ends the first-run set-up. SETUP2 is a plain message window with an OK button that closes it.
 * tutup_daftar_penabung() asks the set-up rule whether the set-up ends now and, if so, closes the
 * other set-up forms that are open; its result tells the caller whether to show the message.
 */
#include "core/setup/setup2_form.h"

#include "core/ceksetup.h"
#include "core/database.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

SETUP2::SETUP2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SETUP2"));
    setWindowTitle(QStringLiteral("Setup Awal Selesai"));
    auto* v = new QVBoxLayout(this);
    for (const char* teks : {"SELAMAT !!!  Proses setup awal sudah selesai. Untuk setup-setup tambahan seperti :",
                             "- mengisi data bank ", "- menambah user / mengatur hak akses",
                             "bisa Anda kerjakan sendiri sewaktu - waktu."})
        v->addWidget(new QLabel(QString::fromLatin1(teks), this));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    v->addLayout(ui::baris_tombol({Command1}));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

bool tutup_daftar_penabung() {
    bool setup2 = false;
    // The checklist is a convenience; closing the register never fails on it.
    ui::jalankan(nullptr, ui::kPesanTakTerduga, [&] { setup2 = tutup_setup_penabung(db()); });
    // Also taken when the call above failed, since setup2 then keeps its false; the other forms
    // stay open.
    if (!setup2) return false;
    for (const char* form : {"perusahaan", "Dsales", "Dpelanggan"})
        if (QWidget* w = ui::forms().existing(QLatin1String(form))) w->close();
    return true;
}

}  // namespace core
