/*
 * Shows the cooperative's identity for editing and writes it back as one record. The constructor
 * reads the record into the boxes and allows saving when that read succeeded. simpan() stores the
 * boxes and puts the new name in the main caption. Closing the form can also mark the set-up as
 * finished, depending on a flag in the session.
 */
#include "core/setup/perusahaan_form.h"

#include "core/ceksetup.h"
#include "core/database.h"
#include "core/error.h"
#include "core/session.h"
#include "core/setup/bersama_form.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {
perusahaan::perusahaan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("perusahaan"));
    setWindowTitle(QStringLiteral("Data Perusahaan"));

    auto edit = [this](const char* name) { return ui::kotak_teks(this, QLatin1String(name)); };
    txtnama = edit("txtnama");
    txtkode = edit("txtkode");
    // The user never sees or edits the code; the box carries it from the read to simpan(), which
    // hands it back with the other values.
    txtkode->setReadOnly(true);
    txtkode->hide();
    txtbh = edit("txtbh");
    txtalamat = edit("txtalamat");
    txttelepon = edit("txttelepon");
    txtfax = edit("txtfax");
    QBoxLayout* frames = susun_form_koperasi(this, QStringLiteral("Data Koperasi"), Command1, Command2);
    auto* frame = new QGroupBox(QStringLiteral("Identitas Usaha"), this);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Nama Koperasi"), txtnama);
    form->addRow(QStringLiteral("Badan Hukum"), txtbh);
    form->addRow(QStringLiteral("Alamat"), txtalamat);
    form->addRow(QStringLiteral("Telepon"), txttelepon);
    form->addRow(QStringLiteral("Fax."), txtfax);
    frames->addWidget(frame);
    // Room for a whole name and address, and for the caption in the frame's title.
    const int huruf = fontMetrics().averageCharWidth();
    for (QLineEdit* e : {txtnama, txtbh, txtalamat}) e->setMinimumWidth(45 * huruf);

    // Boxes left empty by a failed read must not be saved over the identity.
    const bool terbaca = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // With no record yet the boxes stay empty and the read still counts as successful, so a
        // first identity can be entered and saved.
        if (const auto d = baca_perusahaan(db())) {
            txtkode->setText(d->kode);
            txtnama->setText(d->nama);
            txtalamat->setText(d->alamat);
            txttelepon->setText(d->telepon);
            txtfax->setText(d->fax);
            // The "Badan Hukum" text travels in the record's email field; simpan() passes txtbh
            // last for the same reason.
            txtbh->setText(d->email);
        }
    });
    Command1->setEnabled(terbaca);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &perusahaan::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Wide enough for the window title plus 160 pixels; the 0 leaves the height of the size hint
    // as it is.
    resize(sizeHint().expandedTo(QSize(fontMetrics().horizontalAdvance(windowTitle()) + 160, 0)));
}

void perusahaan::simpan() {
    // The values are matched by position, so this order must follow the fields of DataPerusahaan.
    const DataPerusahaan d{txtkode->text(), txtnama->text(),  txtalamat->text(),
                           txttelepon->text(), txtfax->text(), txtbh->text()};
    if (!ui::jalankan(this, kPenyimpananGagal, [&] { simpan_perusahaan(db(), d); })) return;
    set_caption_utama(d.nama);
    // Reached after a successful write; a failed one returns above and leaves the button usable
    // for another try.
    Command1->setEnabled(false);
}

void perusahaan::closeEvent(QCloseEvent* e) {
    // The mark is written on closing whether or not anything was saved, as long as Check2 is set.
    if (sesi().Check2) {
        try {
            tandai_setup_selesai(db());
        } catch (const std::exception&) {
            // The checklist is a convenience; closing the form never fails on it.
        }
    }
    e->accept();
}

}  // namespace core
