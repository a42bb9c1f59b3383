#include "loans/plgta_form.h"

#include "core/database.h"
#include "loans/dpelanggan_form.h"
#include "loans/excel_pinjaman.h"
#include "loans/pinjaman_tidak_aktif.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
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

namespace loans {

namespace {
const QString kAdaKesalahan = QStringLiteral(" Ada kesalahan Proses ...");
const QString kTidakAdaData = QStringLiteral("Tidak ada data !");
const QStringList kJudul = {QString(), QStringLiteral("Kode"), QStringLiteral("Nama Pelanggan")};
}  // namespace

PLGTA::PLGTA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PLGTA"));
    setWindowTitle(QStringLiteral("Peminjam Tidak Aktif"));
    model = new ui::ModelDaftar(this);
    flexgrid = ui::grid_daftar(this, model);

    auto* frame = ui::bernama(new QGroupBox(QStringLiteral("Mencari Data"), this), QStringLiteral("Frame1"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Berdasar Kode"), frame), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Berdasar Nama"), frame), QStringLiteral("Option2"));
    Text3 = ui::kotak_teks(frame, QStringLiteral("Text3"));
    Command3 = ui::tombol(frame, QStringLiteral("Command3"), QStringLiteral("Mulai cari"));
    Command3->setEnabled(false);
    auto* fl = new QVBoxLayout(frame);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Metode pencarian"), frame));
    r1->addWidget(Option1);
    r1->addWidget(Option2);
    r1->addStretch();
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Data yang dicari"), frame));
    r2->addWidget(Text3, 1);
    r2->addWidget(Command3);
    fl->addLayout(r1);
    fl->addLayout(r2);
    ui::tandai_aksi_enter(Text3);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Aktif-Kan"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::judul_form(this, QStringLiteral("Daftar Peminjam Tidak Aktif")));
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(ui::baris_tombol({Command1, btnexcel, cmdkeluar}));

    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    // Enter searches even with an empty text: every inactive loan.
    connect(Text3, &QLineEdit::returnPressed, this, &PLGTA::cari);
    connect(Command3, &QPushButton::clicked, this, &PLGTA::cari);
    connect(Command1, &QPushButton::clicked, this, &PLGTA::aktifkan);
    connect(btnexcel, &QPushButton::clicked, this, &PLGTA::excel);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    Option2->setChecked(true);
    ui::pasang_enter_tab(this);
    resize(520, 460);
}

void PLGTA::tampil() {
    model->set_judul(kJudul);
    ui::lebar_kolom_twips(flexgrid, {0, 1200, 3180});
    if (model->rowCount() > 0) flexgrid->setCurrentIndex(model->index(0, 1));
}

void PLGTA::isi_data() {
    BarisTidakAktif rows;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { rows = daftar_pinjaman_ta(core::db()); })) return;
    model->isi(kJudul, std::move(rows));
    tampil();
}

void PLGTA::cari() {
    BarisTidakAktif rows;
    if (!ui::jalankan(this, kAdaKesalahan,
                      [&] { rows = cari_pinjaman_ta(core::db(), Text3->text(), Option2->isChecked()); }))
        return;
    if (rows.empty()) {
        // The list stays as it was.
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    model->isi(kJudul, std::move(rows));
    tampil();
    flexgrid->setFocus();
}

void PLGTA::aktifkan() {
    const QString kode = model->kunci(flexgrid->currentIndex());
    if (!ui::jalankan(this, kTidakAdaData, [&] { aktifkan_pinjaman(core::db(), kode); })) return;
    isi_data();
    if (Dpelanggan* d = Dpelanggan::terbuka()) d->isi_data();
}

void PLGTA::excel() {
    ledger::report::LembarExcel l;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { l = lembar_pinjaman_ta(core::db()); })) return;
    ledger::report::buka_excel(l);
}

}  // namespace loans
