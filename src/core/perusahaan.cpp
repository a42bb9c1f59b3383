#include "core/perusahaan.h"

#include "core/database.h"
#include "core/error.h"
#include "core/session.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"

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

namespace {

const char* const kTidakLengkap = "Data harus dilengkapi !";

// Every step of the first-run checklist still open becomes done, and the
// set-up ends. Databases made before the checklist existed have no table.
void sapu_setup(db::Connection& conn) {
    if (conn.engine().tableExists(QStringLiteral("ceksetup")))
        conn.execute(QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE Status = 'b'"));
    sesi().Check2 = false;
}

}  // namespace

std::optional<DataPerusahaan> baca_perusahaan(db::Connection& conn) {
    db::Query q = conn.query(
        QStringLiteral("SELECT kode, nama, alamat, telepon, fax, email FROM perusahaan ORDER BY id LIMIT 1"));
    if (!q.next()) return std::nullopt;
    return DataPerusahaan{q.text("kode"),    q.text("nama"), q.text("alamat"),
                          q.text("telepon"), q.text("fax"),  q.text("email")};
}

void simpan_perusahaan(db::Connection& conn, const DataPerusahaan& d) {
    for (const QString* s : {&d.kode, &d.nama, &d.alamat, &d.telepon, &d.fax})
        if (s->isEmpty()) throw UserError(QString::fromLatin1(kTidakLengkap));
    db::Transaction tx(conn);
    const QVariant id =
        conn.scalar(QStringLiteral("SELECT id FROM perusahaan WHERE kode = ? ORDER BY id LIMIT 1"), {d.kode});
    if (!id.isValid()) throw UserError(QString::fromLatin1(kTidakLengkap));
    conn.execute(QStringLiteral("UPDATE perusahaan SET nama = ?, alamat = ?, telepon = ?, fax = ?, email = ? "
                                "WHERE id = ?"),
                 {d.nama, d.alamat, d.telepon, d.fax, d.email, id});
    if (conn.engine().tableExists(QStringLiteral("ceksetup")))
        conn.execute(QStringLiteral("UPDATE ceksetup SET Status = 's' WHERE nama = 'perusahaan'"));
    tx.commit();
}

void set_caption_utama(const QString& caption) {
    // Found by name: the main window does not depend on this form.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MDIForm1")) w->setWindowTitle(caption);
}

perusahaan::perusahaan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("perusahaan"));
    setWindowTitle(QStringLiteral("Data Perusahaan"));

    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    txtnama = edit("txtnama");
    txtkode = edit("txtkode");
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

    if (const auto d = baca_perusahaan(db())) {
        txtkode->setText(d->kode);
        txtnama->setText(d->nama);
        txtalamat->setText(d->alamat);
        txttelepon->setText(d->telepon);
        txtfax->setText(d->fax);
        txtbh->setText(d->email);
    }
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &perusahaan::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void perusahaan::simpan() {
    const DataPerusahaan d{txtkode->text(), txtnama->text(),  txtalamat->text(),
                           txttelepon->text(), txtfax->text(), txtbh->text()};
    try {
        simpan_perusahaan(db(), d);
    } catch (const UserError& e) {
        e.tampilkan();
        return;
    }
    set_caption_utama(d.nama);
    Command1->setEnabled(false);
}

void perusahaan::closeEvent(QCloseEvent* e) {
    if (sesi().Check2) {
        try {
            sapu_setup(db());
        } catch (const std::exception&) {
            // The checklist is a convenience; closing the form never fails on it.
        }
    }
    e->accept();
}

QBoxLayout* susun_form_koperasi(QWidget* form, const QString& judul, QPushButton*& Command1, QPushButton*& Command2) {
    Command1 = new QPushButton(QStringLiteral("Simpan"), form);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), form);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* top = new QVBoxLayout(form);
    auto* heading = new QLabel(judul, form);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    top->addWidget(heading);
    auto* frames = new QVBoxLayout;
    top->addLayout(frames);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    top->addLayout(buttons);
    return frames;
}

void daftar_form_perusahaan() {
    ui::forms().add(QStringLiteral("perusahaan"), [] { return new perusahaan; }, 60);
}

}  // namespace core
