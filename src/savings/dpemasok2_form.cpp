#include "savings/dpemasok2_form.h"

#include "core/database.h"
#include "savings/ksimpanan.h"
#include "savings/pilih_penabung.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace savings {

namespace {

const QString kNama = QStringLiteral("DPemasok2");

}  // namespace

DPemasok2::DPemasok2(QWidget* parent) : QWidget(parent) {
    setObjectName(kNama);
    setWindowTitle(QStringLiteral("Pilih Penabung"));
    auto* judul = ui::judul_form(this, QStringLiteral("                         Daftar Penabung"));
    judul->setTextFormat(Qt::PlainText);

    flexgrid = new ui::GridPilih(this);
    model = flexgrid->model_daftar();

    auto* frame = new QGroupBox(QStringLiteral("Mencari Data"), this);
    Text3 = ui::kotak_teks(frame, QStringLiteral("Text3"));
    Command3 = ui::tombol(frame, QStringLiteral("Command3"), QStringLiteral("Mulai cari"));
    Command3->setEnabled(false);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Tulis yang dicari (Rekening Simpanan atau Nama Penabung)"), frame));
    auto* r1 = new QHBoxLayout;
    r1->addWidget(Text3, 1);
    r1->addWidget(Command3);
    fl->addLayout(r1);

    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    Text1->hide();
    Text2->hide();
    cmdpilih2 = ui::tombol(this, QStringLiteral("cmdpilih2"), QStringLiteral("Pilih"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Pilih"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Pilih"));
    Command7 = ui::tombol(this, QStringLiteral("Command7"), QStringLiteral("Pilih"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Keluar"));

    auto* tombol_pilih = new QHBoxLayout;
    for (Mode m : {Mode::Kartu, Mode::Transaksi, Mode::Tujuan, Mode::Laporan}) {
        QPushButton* b = tombol(m);
        b->hide();
        tombol_pilih->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, m] { pilih(m); });
    }
    tombol_pilih->addStretch();
    tombol_pilih->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(tombol_pilih);

    ui::tandai_aksi_enter(Text3);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, &DPemasok2::cari1);
    connect(Command3, &QPushButton::clicked, this, &DPemasok2::cari1);
    connect(flexgrid, &ui::GridPilih::barisBerubah, this, &DPemasok2::ikutBaris);
    connect(flexgrid, &ui::GridPilih::dipilih, this, &DPemasok2::pilihPertama);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    resize(560, 460);
}

QPushButton* DPemasok2::tombol(Mode m) const {
    switch (m) {
        case Mode::Kartu: return cmdpilih2;
        case Mode::Transaksi: return Command2;
        case Mode::Tujuan: return Command6;
        case Mode::Laporan: return Command7;
    }
    return nullptr;
}

DPemasok2* DPemasok2::buka(Mode mode, Callback cb) {
    auto* f = ui::forms().open_as<DPemasok2>(kNama);
    if (!f) return nullptr;
    f->mode_[mode] = std::move(cb);
    f->tombol(mode)->show();
    f->flexgrid->setFocus();
    return f;
}

int DPemasok2::tampil2(const std::optional<QString>& cari) {
    int n = -1;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // The length is asked only when the first block is full, so a search
        // that finds a few accounts reads the table once.
        n = flexgrid->isi(
            judul_penabung(cari.has_value()),
            [cari](int dari, int banyak) { return daftar_penabung(core::db(), cari, dari, banyak); },
            [cari] { return hitung_penabung(core::db(), cari); }, lebar_penabung(cari.has_value()), cari.has_value());
    });
    if (n == 0 && !cari) {
        Text1->clear();
        Text2->clear();
    }
    return n;
}

void DPemasok2::isi_data() { tampil2(std::nullopt); }

void DPemasok2::cari1() {
    const int n = tampil2(Text3->text().trimmed());
    if (n < 0) return;
    if (n == 0) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    flexgrid->setFocus();
}

void DPemasok2::ikutBaris() {
    if (flexgrid->currentIndex().row() < 0) return;
    Text1->setText(flexgrid->nilai(1).toString());
    Text2->setText(flexgrid->nilai(2).toString());
}

void DPemasok2::pilihPertama() {
    for (Mode m : {Mode::Kartu, Mode::Transaksi, Mode::Tujuan})
        if (mode_.count(m)) {
            pilih(m);
            return;
        }
}

void DPemasok2::pilih(Mode m) {
    if (!mode_.count(m)) return;
    // An empty list (or an account gone since it was listed) has nothing to hand over.
    if (model->jumlah() == 0 || Text1->text().isEmpty()) {
        ui::prompter().beep();
        return;
    }
    if (m == Mode::Laporan) {
        if (pratinjau_KSimpanan(Text1->text().trimmed(), Text2->text())) close();
        return;
    }
    std::optional<Rekening> r;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = baca_rekening(core::db(), Text1->text()); })) return;
    if (!r) {
        ui::prompter().beep();
        return;
    }
    if (m == Mode::Transaksi && r->diblokir()) {
        ui::prompter().message(
            QStringLiteral("Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi"), QStringLiteral("Pesan"));
        return;
    }
    Callback cb = mode_[m];
    if (cb && !cb(*r)) return;
    mode_.clear();
    close();
}

}  // namespace savings
