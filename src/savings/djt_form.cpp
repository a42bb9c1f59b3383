#include "savings/djt_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "savings/jatuh_tempo.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace savings {

namespace {
const QString kAdaKesalahan = QStringLiteral(" Ada kesalahan Proses ...");
}

DJT::DJT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DJT"));
    setWindowTitle(QStringLiteral("Daftar Simpanan Berjangka Jatuh Tempo"));
    model = new ui::ModelDaftar(this);
    flexgrid = ui::grid_daftar(this, model);
    flexgrid->verticalHeader()->setDefaultSectionSize(20);

    auto* Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Mencari Data"), this), QStringLiteral("Frame4"));
    Text3 = ui::kotak_teks(Frame4, QStringLiteral("Text3"));
    Command3 = ui::tombol(Frame4, QStringLiteral("Command3"), QStringLiteral("Mulai Cari"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Berdasarkan Kode"), Frame4), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Berdasarkan Nama"), Frame4), QStringLiteral("Option2"));
    auto* fl = new QVBoxLayout(Frame4);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Tulis data yang dicari"), Frame4));
    r1->addWidget(Text3, 1);
    r1->addWidget(Command3);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Metode pencarian"), Frame4));
    r2->addWidget(Option1);
    r2->addWidget(Option2);
    r2->addStretch();
    fl->addLayout(r1);
    fl->addLayout(r2);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Per panjang"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::judul_form(this, QStringLiteral("Simpanan Berjangka yang Jatuh Tempo")));
    layout->addWidget(Frame4);
    layout->addWidget(flexgrid, 1);
    layout->addLayout(ui::baris_tombol({Command1, cmdkeluar}));

    Command3->setEnabled(false);
    ui::tandai_aksi_enter(Text3);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] {
        if (Command3->isEnabled()) Command3->click();
    });
    connect(Command3, &QPushButton::clicked, this, &DJT::cari);
    connect(Command1, &QPushButton::clicked, this, &DJT::perpanjang);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi_data();
    Option2->setChecked(true);
    ui::pasang_enter_tab(this);
    resize(620, 480);
}

void DJT::isi_data() {
    const QDate hari = core::hari_ini();
    int n = 0;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { n = jumlah_jatuh_tempo(core::db(), hari); })) n = 0;
    model->set_belang(true);
    // The list reads its rows in blocks as the view scrolls; a failed block ends it there.
    model->isi(judul_jatuh_tempo(), n, [hari](int dari, int banyak) {
        try {
            return daftar_jatuh_tempo(core::db(), hari, dari, banyak);
        } catch (const std::exception& e) {
            qWarning("due list rows not read: %s", e.what());
            return BarisJatuhTempo{};
        }
    });
    tampil();
}

void DJT::tampil() {
    ui::lebar_kolom_twips(flexgrid, lebar_jatuh_tempo());
}

void DJT::cari() {
    BarisJatuhTempo rows;
    const bool nama = !Option1->isChecked();
    if (!Option1->isChecked() && !Option2->isChecked()) return;
    if (!ui::jalankan(this, kAdaKesalahan,
                      [&] { rows = cari_jatuh_tempo(core::db(), core::hari_ini(), Text3->text(), nama); }))
        return;
    if (rows.empty()) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    model->set_belang(false);
    model->isi(judul_jatuh_tempo(), std::move(rows));
    tampil();
    flexgrid->setFocus();
}

void DJT::perpanjang() {
    if (!ui::prompter().ask(QStringLiteral("Apakah Anda ingin memperpanjang Jatuh Tempo?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    Command1->setEnabled(false);
    const bool ok = ui::jalankan(this, kAdaKesalahan, [] { perpanjang_jatuh_tempo(core::db(), core::hari_ini()); });
    Command1->setEnabled(true);
    if (ok) isi_data();
}

}  // namespace savings
