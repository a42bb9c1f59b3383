#include "savings/produk_form.h"

#include "core/database.h"
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "savings/produk.h"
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

namespace savings {

namespace {

const QString kJudulLabel10 = QString(29, QLatin1Char(' ')) + QStringLiteral("Data Perkiraan ");

QString standar(double x) { return core::format_angka(x); }

// The rate as stored, without grouping, so that it reads back the same.
QString suku(double x) { return QString::number(x, 'g', 15); }

DPRODUK* daftar_terbuka() { return qobject_cast<DPRODUK*>(ui::forms().existing(QStringLiteral("DPRODUK"))); }

}  // namespace

// ---------------------------------------------------------------- DPRODUK

namespace {

ui::BentukDaftarKode bentuk_daftar(DPRODUK* self) {
    ui::BentukDaftarKode b;
    b.nama_form = QStringLiteral("DPRODUK");
    b.caption = QStringLiteral("Produk Simpanan");
    b.judul = QStringLiteral("Daftar Produk Simpanan");
    b.ukuran = {560, 380};
    b.kolom = {{QString(), QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Nilai"),
                QStringLiteral("Lock"), QStringLiteral("Jenis")},
               {0, 900, 2500, 900, 900, 1200}};
    b.baca = [] {
        ui::ModelDaftar::Baris baris;
        for (const Produk& p : daftar_produk_simpanan(core::db())) {
            // A mandatory product's value is an amount; the rates show as stored.
            const QVariant nilai = p.jenis == QLatin1String("Wajib") ? QVariant(standar(p.bunga)) : QVariant(p.bunga);
            baris.push_back({QString(), p.kode, p.nama, nilai, standar(p.saldo), jenis_tampil(p.jenis)});
        }
        return baris;
    };
    b.isi_baru = [] {
        if (auto* f = ui::forms().open_as<PRODUK>(QStringLiteral("PRODUK"))) f->modeBaru();
    };
    b.edit = [self](const QString& kode) {
        std::optional<Produk> p;
        if (!ui::jalankan(self, ui::kPesanTakTerduga, [&] { p = baca_produk(core::db(), kode); }) || !p) return;
        if (auto* f = ui::forms().open_as<PRODUK>(QStringLiteral("PRODUK"))) f->modeEdit(*p);
    };
    b.tanya_hapus = QStringLiteral("Anda yakin ingin menghapus data ini?, Jika nama Produk ini sudah pernah "
                                   "digunakan, Anda HARUS mengedit data penabung yang sudah pernah "
                                   "menggunakannya  ");
    b.hapus = [](const QString& kode) {
        hapus_produk(core::db(), kode);
        return false;
    };
    b.kosong_menurut_daftar = true;
    return b;
}

}  // namespace

DPRODUK::DPRODUK(QWidget* parent) : DaftarKode(bentuk_daftar(this), parent) {}

// ---------------------------------------------------------------- PRODUK

PRODUK::PRODUK(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PRODUK"));
    setWindowTitle(QStringLiteral("Isi Produk Simpanan"));
    kode = ui::kotak_teks(this, QStringLiteral("kode"));
    nama = ui::kotak_teks(this, QStringLiteral("nama"));
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    for (QLineEdit* e : {Text1, Text2}) {
        ui::saring_angka(e);
        e->setAlignment(Qt::AlignRight);
    }
    Label3 = ui::bernama(new QLabel(QStringLiteral("Suku Jasa"), this), QStringLiteral("Label3"));
    Label4 = ui::bernama(new QLabel(QStringLiteral("% Per Bulan"), this), QStringLiteral("Label4"));
    Label6 = ui::bernama(new QLabel(QStringLiteral("Lock Saldo"), this), QStringLiteral("Label6"));
    Label7 = ui::bernama(new QLabel(QStringLiteral("Rp."), this), QStringLiteral("Label7"));

    auto* frame = ui::bernama(new QGroupBox(QStringLiteral("Jenis Simpanan"), this), QStringLiteral("Frame1"));
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Sukarela"), frame), QStringLiteral("Option1"));
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Berjangka"), frame), QStringLiteral("Option2"));
    Option3 = ui::bernama(new QRadioButton(QStringLiteral("Wajib"), frame), QStringLiteral("Option3"));
    auto* fj = new QHBoxLayout(frame);
    for (auto* o : {Option1, Option2, Option3}) fj->addWidget(o);

    Label10 = ui::bernama(new QLabel(this), QStringLiteral("Label10"));
    pno = ui::kotak_teks(this, QStringLiteral("pno"));
    pnama = ui::kotak_teks(this, QStringLiteral("pnama"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("..."));
    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    CmdUpdate = ui::tombol(this, QStringLiteral("CmdUpdate"), QStringLiteral("Update"));
    cmdKeluar = ui::tombol(this, QStringLiteral("cmdKeluar"), QStringLiteral("Keluar"));

    auto* fl = new QFormLayout;
    fl->addRow(QStringLiteral("Kode"), kode);
    fl->addRow(QStringLiteral("Nama"), nama);
    fl->addRow(frame);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(Label3);
    r1->addWidget(Text1, 1);
    r1->addWidget(Label4);
    fl->addRow(r1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(Label6);
    r2->addWidget(Label7);
    r2->addWidget(Text2, 1);
    ui::tahan_tempat({Label6, Label7, Text2});
    fl->addRow(r2);
    fl->addRow(Label10);
    auto* r3 = new QHBoxLayout;
    r3->addWidget(pno);
    r3->addWidget(Command1);
    fl->addRow(QStringLiteral("Nomor Perkiraan"), r3);
    fl->addRow(QStringLiteral("Nama Perkiraan"), pnama);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fl);
    layout->addLayout(ui::baris_tombol({cmdsimpan, CmdUpdate, cmdKeluar}));

    QWidget* urut[] = {kode, nama, Option1, Option2, Option3, Text1, Text2, Command1, cmdsimpan, CmdUpdate, cmdKeluar};
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) ui::tandai_aksi_enter(w);
    ui::pasang_enter_tab(this);
    for (QObject* o : std::initializer_list<QObject*>{kode, nama, Text1, Text2, Option1, Option2, Option3})
        o->installEventFilter(this);

    for (auto* o : {Option1, Option2, Option3}) connect(o, &QRadioButton::clicked, this, &PRODUK::pilihJenis);
    connect(Command1, &QPushButton::clicked, this, &PRODUK::pilihPerkiraan);
    connect(cmdsimpan, &QPushButton::clicked, this, &PRODUK::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &PRODUK::update);
    connect(cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    modeBaru();
    resize(460, 360);
}

void PRODUK::pilihJenis() {
    struct Tampilan {
        const char* label3;
        const char* label4;
        bool lock;
        const char* perkiraan;
    };
    const Tampilan t = Option2->isChecked()   ? Tampilan{"Jasa", "% Per Tahun", false, "Berjangka"}
                       : Option3->isChecked() ? Tampilan{"Nilai Rp.", "Per Posting", false, "Wajib"}
                                              : Tampilan{"Jasa", "% Per Bulan", true, "Sukarela"};
    Label3->setText(QString::fromLatin1(t.label3));
    Label4->setText(QString::fromLatin1(t.label4));
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label7), static_cast<QWidget*>(Text2)})
        w->setVisible(t.lock);
    Label10->setText(kJudulLabel10 + QString::fromLatin1(t.perkiraan));
}

void PRODUK::kosongkan() {
    kode->clear();
    nama->clear();
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
    pno->setText(QStringLiteral("-"));
    pnama->setText(QStringLiteral("-"));
    Option1->setChecked(true);
    pilihJenis();
}

void PRODUK::modeBaru() {
    kosongkan();
    kode->setReadOnly(false);
    // The account comes only from the picker.
    pno->setReadOnly(true);
    pnama->setReadOnly(true);
    cmdsimpan->show();
    CmdUpdate->hide();
    kode->setFocus();
}

void PRODUK::modeEdit(const Produk& p) {
    kode->setText(p.kode);
    nama->setText(p.nama);
    Text1->setText(suku(p.bunga));
    Text2->setText(standar(p.saldo));
    pno->setText(p.link.isEmpty() ? QStringLiteral("-") : p.link);
    kode->setReadOnly(true);
    pno->setReadOnly(true);
    pnama->setReadOnly(true);
    cmdsimpan->hide();
    CmdUpdate->show();
    LoadPerkiraan();
    const JenisProduk j = jenis_pilihan(p.jenis);
    (j == JenisProduk::Sukarela ? Option1 : j == JenisProduk::Berjangka ? Option2 : Option3)->setChecked(true);
    pilihJenis();
    nama->setFocus();
}

void PRODUK::LoadPerkiraan() {
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { pnama->setText(nama_perkiraan(core::db(), pno->text())); });
}

void PRODUK::pilihPerkiraan() {
    ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
        pno->setText(a.perkiraan);
        pnama->setText(a.deskripsi);
        (cmdsimpan->isHidden() ? CmdUpdate : cmdsimpan)->setFocus();
    });
}

bool PRODUK::cekKode() {
    if (cmdsimpan->isHidden() || kode->text().trimmed().isEmpty()) return true;
    bool ada = false;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ada = kode_produk_terpakai(core::db(), kode->text()); }))
        return false;
    if (!ada) return true;
    ui::prompter().message(pesan_kode_produk_terpakai(), QStringLiteral("PESAN"));
    kode->setFocus();
    return false;
}

bool PRODUK::cekNama() {
    if (cmdsimpan->isHidden() || nama->text().trimmed().isEmpty()) return true;
    bool ada = false;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ada = nama_produk_terpakai(core::db(), nama->text()); }))
        return false;
    if (!ada) return true;
    ui::prompter().message(pesan_nama_produk_terpakai(), QStringLiteral("PESAN"));
    nama->setFocus();
    nama->selectAll();
    return false;
}

namespace {

// Runs a save; a refusal puts the focus back on the field it is about.
bool jalankan_simpan(PRODUK* f, const std::function<void()>& fn) {
    std::optional<KolomProduk> kolom;
    const bool ok = ui::jalankan(f, ui::kPesanTakTerduga, [&] {
        try {
            fn();
        } catch (const ProdukDitolak& e) {
            kolom = e.kolom();
            throw;
        }
    });
    if (kolom) {
        QLineEdit* fokus[] = {f->kode, f->nama, f->Text1, f->Text2};
        fokus[int(*kolom)]->setFocus();
        if (*kolom == KolomProduk::nama) f->nama->selectAll();
    }
    return ok;
}

}  // namespace

void PRODUK::simpan() {
    const IsianProduk p{kode->text(), nama->text(), Text1->text(), Text2->text(),
                        Option2->isChecked()   ? JenisProduk::Berjangka
                        : Option3->isChecked() ? JenisProduk::Wajib
                                               : JenisProduk::Sukarela,
                        pno->text()};
    if (!jalankan_simpan(this, [&] { simpan_produk(core::db(), p); })) return;
    kosongkan();
    kode->setFocus();
    if (auto* d = daftar_terbuka()) d->isi_data();
}

void PRODUK::update() {
    const IsianProduk p{kode->text(), nama->text(), Text1->text(), Text2->text(),
                        Option2->isChecked()   ? JenisProduk::Berjangka
                        : Option3->isChecked() ? JenisProduk::Wajib
                                               : JenisProduk::Sukarela,
                        pno->text()};
    if (!jalankan_simpan(this, [&] { ubah_produk(core::db(), p); })) return;
    // The accounts followed in the same transaction; the text stays as users know it.
    ui::prompter().message(
        QStringLiteral("Proses Update selesai, Jika Anda merubah nama Produk yang sudah pernah di gunakan di data "
                       "penabung, maka Anda juga harus mengedit data penabung yang sudah menggunakan nama produk "
                       "tersebut !"));
    close();
    if (auto* d = daftar_terbuka()) d->isi_data();
}

bool PRODUK::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut) {
        if (obj == kode) cekKode();
        if (obj == nama) cekNama();
    }
    if (ui::tekan_enter(ev)) {
        QPushButton* tombol_simpan = cmdsimpan->isHidden() ? CmdUpdate : cmdsimpan;
        if (obj == Option2) {
            kode->setFocus();
            return true;
        }
        if (obj == Text1) {
            (Text2->isHidden() ? static_cast<QWidget*>(tombol_simpan) : Text2)->setFocus();
            return true;
        }
        if (obj == Text2) {
            tombol_simpan->setFocus();
            return true;
        }
        if (obj == Option1 || obj == Option3) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace savings
