#include "savings/dpemasok3_form.h"

#include "core/database.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/grid_pilih.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace savings {

namespace {

const QString kNama = QStringLiteral("DPemasok3");

}  // namespace

DPemasok3::DPemasok3(QWidget* parent) : QWidget(parent) {
    setObjectName(kNama);
    setWindowTitle(QStringLiteral("Pilih Rekening Tabungan"));
    auto* judul = ui::judul_form(this, QStringLiteral("                         Daftar Penabung"));
    judul->setTextFormat(Qt::PlainText);

    flexgrid = new ui::GridPilih(this);
    model = flexgrid->model_daftar();

    auto* frame = new QGroupBox(QStringLiteral("Pencarian Data"), this);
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

    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    Text1->hide();
    Text2->hide();
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Pilih"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(ui::baris_tombol({Command6, cmdkeluar}));

    ui::tandai_aksi_enter(Text3);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, &DPemasok3::cari);
    connect(Command3, &QPushButton::clicked, this, &DPemasok3::cari);
    connect(flexgrid, &ui::GridPilih::barisBerubah, this, &DPemasok3::ikutBaris);
    connect(flexgrid, &ui::GridPilih::dipilih, this, &DPemasok3::pilih);
    connect(Command6, &QPushButton::clicked, this, &DPemasok3::pilih);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    Option1->setChecked(true);
    resize(520, 440);
}

DPemasok3* DPemasok3::buka(const QString& pinjaman, Callback cb) {
    auto* f = ui::forms().open_as<DPemasok3>(kNama);
    if (!f) return nullptr;
    f->pinjaman = pinjaman;
    f->callback_ = std::move(cb);
    f->Text3->setFocus();
    return f;
}

int DPemasok3::tampil2(const QString& cari, bool berdasar_nama) {
    int n = -1;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        n = flexgrid->isi(
            judul_rekening_sukarela(),
            [=](int dari, int banyak) { return rekening_sukarela(core::db(), cari, berdasar_nama, dari, banyak); },
            [=] { return hitung_rekening_sukarela(core::db(), cari, berdasar_nama); }, lebar_rekening_sukarela(),
            !cari.isNull());
    });
    return n;
}

void DPemasok3::isi_data() { tampil2({}, false); }

void DPemasok3::cari() {
    const int n = tampil2(Text3->text().trimmed(), Option2->isChecked());
    if (n < 0) return;
    if (n == 0) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    flexgrid->setFocus();
}

void DPemasok3::ikutBaris() {
    if (flexgrid->currentIndex().row() < 0) return;
    Text1->setText(flexgrid->nilai(1).toString());
    Text2->setText(flexgrid->nilai(2).toString());
}

void DPemasok3::pilih() {
    if (model->jumlah() == 0 || Text1->text().isEmpty()) {  // nothing to hand over
        ui::prompter().beep();
        return;
    }
    const PilihanRekening r{Text1->text(), Text2->text()};
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    close();
    if (cb) cb(r);
}

bool DPemasok3::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    if ((obj == Option1 || obj == Option2) && k->key() == Qt::Key_Space) {
        static_cast<QRadioButton*>(obj)->setChecked(true);
        Text3->setFocus();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace savings
