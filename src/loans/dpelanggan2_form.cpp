#include "loans/dpelanggan2_form.h"

#include "core/database.h"
#include "loans/kpinjaman.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace loans {

namespace {

const QString kNama = QStringLiteral("Dpelanggan2");

}  // namespace

Dpelanggan2::Dpelanggan2(QWidget* parent) : QWidget(parent) {
    setObjectName(kNama);
    setWindowTitle(QStringLiteral("Pilih Peminjam"));

    flexgrid = new ui::GridPilih(this);
    model = flexgrid->model_daftar();

    auto* frame = new QGroupBox(this);
    Text3 = ui::kotak_teks(frame, QStringLiteral("Text3"));
    Command3 = ui::tombol(frame, QStringLiteral("Command3"), QStringLiteral("Mulai cari"));
    Command3->setEnabled(false);
    auto* fl = new QHBoxLayout(frame);
    fl->addWidget(Text3, 1);
    fl->addWidget(Command3);

    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    Text1->hide();
    Text2->hide();
    cmdpilih2 = ui::tombol(this, QStringLiteral("cmdpilih2"), QStringLiteral("Pilih"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Pilih"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Pilih"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto* tombol_pilih = new QHBoxLayout;
    for (Mode m : {Mode::Kartu, Mode::Transaksi, Mode::Laporan}) {
        QPushButton* b = tombol(m);
        b->hide();
        tombol_pilih->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, m] { pilih(m); });
    }
    tombol_pilih->addStretch();
    tombol_pilih->addWidget(cmdkeluar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(tombol_pilih);

    ui::tandai_aksi_enter(Text3);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, &Dpelanggan2::cari1);
    connect(Command3, &QPushButton::clicked, this, &Dpelanggan2::cari1);
    connect(flexgrid, &ui::GridPilih::barisBerubah, this, &Dpelanggan2::ikutBaris);
    connect(flexgrid, &ui::GridPilih::dipilih, this, &Dpelanggan2::pilihPertama);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    resize(520, 460);
}

QPushButton* Dpelanggan2::tombol(Mode m) const {
    switch (m) {
        case Mode::Kartu: return cmdpilih2;
        case Mode::Transaksi: return Command2;
        case Mode::Laporan: return Command6;
    }
    return nullptr;
}

Dpelanggan2* Dpelanggan2::buka(Mode mode, Callback cb) {
    auto* f = ui::forms().open_as<Dpelanggan2>(kNama);
    if (!f) return nullptr;
    f->mode_[mode] = std::move(cb);
    f->tombol(mode)->show();
    f->flexgrid->setFocus();
    return f;
}

int Dpelanggan2::tampil2(const std::optional<QString>& cari) {
    int n = -1;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        n = flexgrid->isi(
            judul_pilih_pinjaman(cari.has_value()),
            [cari](int dari, int banyak) { return daftar_pilih_pinjaman(core::db(), cari, dari, banyak); },
            [cari] { return hitung_pilih_pinjaman(core::db(), cari); }, lebar_pilih_pinjaman(cari.has_value()),
            cari.has_value());
    });
    if (n == 0 && !cari) {
        Text1->clear();
        Text2->clear();
    }
    return n;
}

void Dpelanggan2::isi_data() { tampil2(std::nullopt); }

void Dpelanggan2::cari1() {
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

void Dpelanggan2::ikutBaris() {
    if (flexgrid->currentIndex().row() < 0) return;
    Text1->setText(flexgrid->nilai(1).toString());
    Text2->setText(flexgrid->nilai(2).toString());
}

void Dpelanggan2::pilihPertama() {
    for (Mode m : {Mode::Kartu, Mode::Transaksi})
        if (mode_.count(m)) {
            pilih(m);
            return;
        }
}

void Dpelanggan2::pilih(Mode m) {
    if (!mode_.count(m)) return;
    // An empty list has nothing to hand over.
    if (model->jumlah() == 0 || Text1->text().isEmpty()) {
        ui::prompter().beep();
        return;
    }
    const QString kode = Text1->text();
    if (m == Mode::Laporan) {
        if (pratinjau_KPinjaman(kode)) close();
        return;
    }
    std::optional<Muatan> muatan;
    const bool jalan = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        if (m == Mode::Transaksi) {
            if (auto t = muat_transaksi(core::db(), kode)) muatan = std::move(*t);
        } else if (auto k = muat_kartu(core::db(), kode)) {
            muatan = std::move(*k);
        }
    });
    if (!jalan) return;
    // A loan gone since it was listed.
    if (!muatan) {
        ui::prompter().beep();
        return;
    }
    Callback cb = mode_[m];
    mode_.clear();
    if (cb) cb(*muatan);
    close();
}

}  // namespace loans
