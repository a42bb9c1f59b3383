#include "savings/pmsta_form.h"

#include "core/database.h"
#include "core/error.h"
#include "savings/daftar_penabung.h"
#include "savings/dpemasok_form.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace savings {

namespace {
const QString kAdaKesalahan = QStringLiteral(" Ada kesalahan Proses ...");
const QString kTidakAdaData = QStringLiteral("Tidak ada data !");
}  // namespace

PMSTA::PMSTA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PMSTA"));
    setWindowTitle(QStringLiteral("Penabung Tidak Aktif"));
    model = new ui::ModelDaftar(this);
    model->set_belang(false);
    flexgrid = grid_penabung(this, model);

    auto* frame = new QGroupBox(QStringLiteral("Mencari Data"), this);
    Text3 = ui::kotak_teks(frame, QStringLiteral("Text3"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Berdasar Kode"), frame), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Berdasar Nama"), frame), QStringLiteral("Option2"));
    Command3 = ui::tombol(frame, QStringLiteral("Command3"), QStringLiteral("Mulai cari"));
    Command3->setEnabled(false);
    auto* fl = new QVBoxLayout(frame);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Tulis yang dicari"), frame));
    r1->addWidget(Text3, 1);
    r1->addWidget(Command3);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Metode pencarian"), frame));
    r2->addWidget(Option1);
    r2->addWidget(Option2);
    r2->addStretch();
    fl->addLayout(r1);
    fl->addLayout(r2);
    ui::tandai_aksi_enter(Text3);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Aktif-kan lagi"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Daftar Penabung Tidak Aktif"), this));
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(ui::baris_tombol({Command1, btnexcel, cmdkeluar}));

    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] {
        if (Command3->isEnabled()) Command3->click();
    });
    connect(Command3, &QPushButton::clicked, this, &PMSTA::cari);
    connect(Command1, &QPushButton::clicked, this, &PMSTA::aktifkan);
    connect(btnexcel, &QPushButton::clicked, this, &PMSTA::excel);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    Option2->setChecked(true);
    isi_data();
    ui::pasang_enter_tab(this);
    resize(480, 440);
}

void PMSTA::tampil() {
    model->set_judul({QString(), QStringLiteral("Kode"), QStringLiteral("Nama pemasok")});
    atur_lebar(flexgrid, {0, 1200, 3180});
    if (model->rowCount() > 0) flexgrid->setCurrentIndex(model->index(0, 1));
}

void PMSTA::isi_data() {
    BarisDaftar rows;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { rows = daftar_penabung_ta(core::db()); })) return;
    model->isi({QString(), QString(), QString()}, std::move(rows));
    tampil();
}

void PMSTA::cari() {
    BarisDaftar rows;
    if (!ui::jalankan(this, kAdaKesalahan,
                      [&] { rows = cari_penabung_ta(core::db(), Text3->text(), Option2->isChecked()); }))
        return;
    if (rows.empty()) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    model->isi({QString(), QString(), QString()}, std::move(rows));
    tampil();
    flexgrid->setFocus();
}

void PMSTA::aktifkan() {
    const QString kode = model->kunci(flexgrid->currentIndex());
    if (!ui::jalankan(this, kTidakAdaData, [&] { aktifkan_penabung(core::db(), kode); })) return;
    isi_data();
    if (QWidget* f = ui::forms().existing(QStringLiteral("DPemasok")))
        QMetaObject::invokeMethod(f, "isi_data", Qt::DirectConnection);
}

void PMSTA::excel() {
    ledger::report::LembarExcel l;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { l = lembar_penabung_ta(core::db()); })) return;
    ledger::report::buka_excel(l);
}

}  // namespace savings
