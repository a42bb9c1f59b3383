#include "loans/produkp_form.h"

#include "core/database.h"
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "loans/produkp.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace loans {

namespace {

QString standar(double x) { return core::format_angka(x); }

// A number as stored, without grouping, so that it reads back the same.
QString angka(double x) { return QString::number(x, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

DProdukP* daftar_terbuka() { return qobject_cast<DProdukP*>(ui::forms().existing(QStringLiteral("DProdukP"))); }

}  // namespace

// ---------------------------------------------------------------- DProdukP

namespace {

ui::BentukDaftarKode bentuk_daftar(DProdukP* self) {
    ui::BentukDaftarKode b;
    b.nama_form = QStringLiteral("DProdukP");
    b.caption = QStringLiteral("Produk Pinjaman");
    b.judul = QStringLiteral("Produk Pinjaman");
    b.ukuran = {640, 380};
    b.kolom = {{QString(), QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Jenis"),
                QStringLiteral("Simpanan %"), QStringLiteral("Batas Plafond")},
               {0, 900, 2500, 2500, 1200, 1500}};
    b.baca = [] {
        ui::ModelDaftar::Baris baris;
        for (const auto& p : daftar_produk_pinjaman(core::db()))
            baris.push_back({QString(), p.kode, p.nama, p.jenis, standar(p.bunga), standar(p.saldo)});
        return baris;
    };
    b.isi_baru = [] {
        // A form still open in edit mode comes forward as it is.
        auto* terbuka = qobject_cast<ProdukP*>(ui::forms().existing(QStringLiteral("ProdukP")));
        const bool sedang_ubah = terbuka && terbuka->modeUbah();
        if (auto* f = ui::forms().open_as<ProdukP>(QStringLiteral("ProdukP")); f && !sedang_ubah) f->modeBaru();
    };
    b.edit = [self](const QString& kode) {
        std::optional<savings::Produk> p;
        if (!ui::jalankan(self, ui::kPesanTakTerduga, [&] { p = baca_produk_pinjaman(core::db(), kode); })) return;
        if (!p) {
            ui::prompter().message(pesan_produk_pinjaman_hilang(), QStringLiteral("Pesan"), ui::Icon::Warning);
            self->isi_data();
            return;
        }
        if (auto* f = ui::forms().open_as<ProdukP>(QStringLiteral("ProdukP"))) f->modeEdit(*p);
    };
    b.tanya_hapus = QStringLiteral("Anda yakin ingin menghapus data ini?, Jika nama Produk ini sudah pernah "
                                   "digunakan, Anda HARUS mengedit data peminjam yang sudah pernah "
                                   "menggunakannya  ");
    b.hapus = [](const QString& kode) { return hapus_produk_pinjaman(core::db(), kode); };
    b.segarkan_bila_gagal = true;
    return b;
}

}  // namespace

DProdukP::DProdukP(QWidget* parent) : DaftarKode(bentuk_daftar(this), parent) {}

// ---------------------------------------------------------------- ProdukP

ProdukP::ProdukP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProdukP"));
    setWindowTitle(QStringLiteral("Produk Pinjaman"));
    kode = ui::kotak_teks(this, QStringLiteral("kode"));
    nama = ui::kotak_teks(this, QStringLiteral("nama"));
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    for (QLineEdit* e : {Text1, Text2}) {
        ui::saring_angka(e);
        e->setAlignment(Qt::AlignRight);
    }

    auto* frame = ui::bernama(new QGroupBox(QStringLiteral("Jenis Jasa"), this), QStringLiteral("Frame1"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("FLAT"), frame), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("RC"), frame), QStringLiteral("Option2"));
    Option3 = ui::bernama(new QRadioButton(QStringLiteral("EFEKTIF"), frame), QStringLiteral("Option3"));
    Option4 = ui::bernama(new QRadioButton(QStringLiteral("ANUITAS"), frame), QStringLiteral("Option4"));
    Option5 = ui::bernama(new QRadioButton(QStringLiteral("TANPA JASA"), frame), QStringLiteral("Option5"));
    auto* fj = new QHBoxLayout(frame);
    for (auto* o : {Option1, Option2, Option3, Option4, Option5}) fj->addWidget(o);

    pno = ui::kotak_teks(this, QStringLiteral("pno"));
    pnama = ui::kotak_teks(this, QStringLiteral("pnama"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("..."));
    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    CmdUpdate = ui::tombol(this, QStringLiteral("CmdUpdate"), QStringLiteral("Update"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto* fl = new QFormLayout;
    fl->addRow(QStringLiteral("Kode"), kode);
    fl->addRow(QStringLiteral("Nama"), nama);
    fl->addRow(frame);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(Text1, 1);
    r1->addWidget(new QLabel(QStringLiteral("% dari Jasa Pinjaman"), this));
    fl->addRow(QStringLiteral("Simpanan"), r1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Rp."), this));
    r2->addWidget(Text2, 1);
    fl->addRow(QStringLiteral("Batas Plafond"), r2);
    auto* r3 = new QHBoxLayout;
    r3->addWidget(pno);
    r3->addWidget(Command1);
    fl->addRow(QStringLiteral("Nomor Perkiraan"), r3);
    fl->addRow(QStringLiteral("Nama Perkiraan"), pnama);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fl);
    layout->addLayout(ui::baris_tombol({cmdsimpan, CmdUpdate, cmdkeluar}));

    QWidget* urut[] = {kode,  nama,     Option1,   Option2,   Option3,  Option4,
                       Option5, Text1, Text2, Command1, cmdsimpan, CmdUpdate, cmdkeluar};
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);
    ui::tandai_aksi_enter(Text2);
    ui::pasang_enter_tab(this);
    for (QObject* o : std::initializer_list<QObject*>{kode, nama, Text2}) o->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &ProdukP::pilihPerkiraan);
    connect(cmdsimpan, &QPushButton::clicked, this, &ProdukP::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &ProdukP::update);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    modeBaru();
    resize(520, 340);
}

bool ProdukP::modeUbah() const { return cmdsimpan->isHidden(); }

void ProdukP::kosongkan() {
    kode->clear();
    nama->clear();
    pno->setText(QStringLiteral("-"));
    pnama->setText(QStringLiteral("-"));
    Option1->setChecked(true);
}

void ProdukP::modeBaru() {
    kosongkan();
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
    kode->setReadOnly(false);
    // The account comes only from the picker.
    pno->setReadOnly(true);
    pnama->setReadOnly(true);
    cmdsimpan->show();
    CmdUpdate->hide();
    kode->setFocus();
}

void ProdukP::modeEdit(const savings::Produk& p) {
    kode->setText(p.kode);
    nama->setText(p.nama);
    pno->setText(p.link.isEmpty() ? QStringLiteral("-") : p.link);
    Text1->setText(angka(p.bunga));
    Text2->setText(angka(p.saldo));
    QRadioButton* pilihan[] = {Option1, Option2, Option3, Option4, Option5};
    const Metode urut[] = {Metode::Flat, Metode::RC, Metode::Efektif, Metode::Anuitas, Metode::TanpaBunga};
    const Metode m = metode_dari_jenis(p.jenis);
    for (int i = 0; i < 5; ++i)
        if (urut[i] == m) pilihan[i]->setChecked(true);
    LoadPerkiraan();
    kode->setReadOnly(true);
    pno->setReadOnly(true);
    pnama->setReadOnly(true);
    cmdsimpan->hide();
    CmdUpdate->show();
    nama->setFocus();
}

void ProdukP::LoadPerkiraan() {
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { pnama->setText(savings::nama_perkiraan(core::db(), pno->text())); });
}

void ProdukP::pilihPerkiraan() {
    ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
        pno->setText(a.perkiraan);
        pnama->setText(a.deskripsi);
        (cmdsimpan->isHidden() ? CmdUpdate : cmdsimpan)->setFocus();
    });
}

namespace {

IsianProdukP isian(const ProdukP* f) {
    const Metode m = f->Option2->isChecked()   ? Metode::RC
                     : f->Option3->isChecked() ? Metode::Efektif
                     : f->Option4->isChecked() ? Metode::Anuitas
                     : f->Option5->isChecked() ? Metode::TanpaBunga
                                               : Metode::Flat;
    return {f->kode->text(), f->nama->text(), f->Text1->text(), f->Text2->text(), m, f->pno->text()};
}

// Runs a save; a refusal puts the focus back on the field it is about.
bool jalankan_simpan(ProdukP* f, const std::function<void()>& fn) {
    std::optional<KolomProdukP> kolom;
    const bool ok = ui::jalankan(f, ui::kPesanTakTerduga, [&] {
        try {
            fn();
        } catch (const ProdukPDitolak& e) {
            kolom = e.kolom();
            throw;
        }
    });
    if (kolom) {
        QLineEdit* fokus[] = {f->kode, f->nama, f->Text1, f->Text2, f->pno};
        QLineEdit* e = fokus[int(*kolom)];
        e->setFocus();
        e->selectAll();
    }
    return ok;
}

}  // namespace

void ProdukP::simpan() {
    const IsianProdukP p = isian(this);
    if (!jalankan_simpan(this, [&] { simpan_produk_pinjaman(core::db(), p); })) return;
    // The share and the plafond stay for the next product.
    kosongkan();
    kode->setFocus();
    if (auto* d = daftar_terbuka()) d->isi_data();
}

void ProdukP::update() {
    const IsianProdukP p = isian(this);
    if (!jalankan_simpan(this, [&] { ubah_produk_pinjaman(core::db(), p); })) return;
    ui::prompter().message(
        QStringLiteral("Proses Update selesai, Jika Anda merubah nama Produk yang sudah pernah di gunakan di data "
                       "peminjam, maka Anda juga harus mengedit data peminjam yang sudah menggunakan nama produk "
                       "tersebut !"));
    close();
    if (auto* d = daftar_terbuka()) d->isi_data();
}

bool ProdukP::eventFilter(QObject* obj, QEvent* ev) {
    if (ui::tekan_enter(ev)) {
        if (obj == kode) {
            nama->setFocus();
            return true;
        }
        if (obj == nama) {
            Command1->setFocus();
            return true;
        }
        if (obj == Text2) {
            (cmdsimpan->isHidden() ? CmdUpdate : cmdsimpan)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace loans
