/*
 * Builds the list of savings products and the form that enters or changes one, and hands what was
 * typed to the product functions that check and write it. The base constructor makes the shared
 * boxes and buttons, the derived one adds its figure rows to `isian`, and selesai() then adds the
 * account rows and sets the focus order. Whether "Simpan" is hidden is the one record of the mode;
 * modeUbah(), the focus targets and the checks on leaving a box read it. A save goes through
 * jalankan_simpan(), after which tersimpan() empties the form or terubah() closes it, and both
 * refill the list if it is open.
 */
#include "savings/produk_form.h"

#include "core/database.h"
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "savings/produk.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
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

// The rate as stored, without grouping, so that it reads back the same.
QString suku(double x) { return QString::number(x, 'g', 15); }

}  // namespace

// ---------------------------------------------------------------- DPRODUK

namespace {

// Describes the list to ui::DaftarKode as data and callbacks. `self` is only stored here and first
// used when `edit` runs: DPRODUK passes `this` before its base class is constructed, so nothing
// may be called on it in this function.
ui::BentukDaftarKode bentuk_daftar(DPRODUK* self) {
    ui::BentukDaftarKode b(QStringLiteral("DPRODUK"), QStringLiteral("Produk Simpanan"),
                           QStringLiteral("Daftar Produk Simpanan"), {560, 380},
                           {{QString()}, {QStringLiteral("Kode"), 900}, {QStringLiteral("Nama"), 2500},
                            {QStringLiteral("Nilai"), 900}, {QStringLiteral("Lock"), 900}, {QStringLiteral("Jenis"), 1200}});
    b.baca = [] {
        ui::ModelDaftar::Baris baris;
        for (const Produk& p : daftar_produk_simpanan(core::db())) {
            // A mandatory product's value is an amount; the rates show as stored.
            const QVariant nilai = p.jenis == QLatin1String("Wajib") ? QVariant(core::standar(p.bunga)) : QVariant(p.bunga);
            // Cells go by position and must keep the order of the columns above; the empty first
            // cell belongs to the untitled column.
            baris.push_back({QString(), p.kode, p.nama, nilai, core::standar(p.saldo), jenis_tampil(p.jenis)});
        }
        return baris;
    };
    b.isi_baru = [] {
        if (auto* f = ui::forms().open_as<PRODUK>(QStringLiteral("PRODUK"))) f->modeBaru();
    };
    b.edit = [self](const QString& kode) {
        std::optional<Produk> p;
        // The product is read again by its code, so the form starts from the stored row and not
        // from the formatted cells of the list. A product deleted meanwhile opens nothing.
        if (!ui::jalankan(self, ui::kPesanTakTerduga, [&] { p = baca_produk(core::db(), kode); }) || !p) return;
        if (auto* f = ui::forms().open_as<PRODUK>(QStringLiteral("PRODUK"))) f->modeEdit(*p);
    };
    b.tanya_hapus = tanya_hapus_produk(QStringLiteral("penabung"));
    b.hapus = [](const QString& kode) {
        hapus_produk(core::db(), kode);
        return false;
    };
    b.kosong_menurut_daftar = true;
    return b;
}

}  // namespace

DPRODUK::DPRODUK(QWidget* parent) : DaftarKode(bentuk_daftar(this), parent) {}

// ---------------------------------------------------------------- FormProduk

FormProduk::FormProduk(const Bentuk& bentuk, QWidget* parent) : QWidget(parent), daftar_(bentuk.daftar) {
    setObjectName(bentuk.nama_form);
    setWindowTitle(bentuk.caption);
    kode = ui::kotak_teks(this, QStringLiteral("kode"));
    nama = ui::kotak_teks(this, QStringLiteral("nama"));
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    for (QLineEdit* e : {Text1, Text2}) {
        ui::saring_angka(e);
        e->setAlignment(Qt::AlignRight);
    }
    auto* frame = ui::bernama(new QGroupBox(bentuk.judul_opsi, this), QStringLiteral("Frame1"));
    auto* fj = new QHBoxLayout(frame);
    // The object names count from 1 and the vector from 0: `Option1` is opsi[0].
    for (qsizetype i = 0; i < bentuk.opsi.size(); ++i) {
        opsi.push_back(ui::bernama(new QRadioButton(bentuk.opsi[i], frame), QStringLiteral("Option%1").arg(i + 1)));
        fj->addWidget(opsi.back());
    }
    pno = ui::kotak_teks(this, QStringLiteral("pno"));
    pnama = ui::kotak_teks(this, QStringLiteral("pnama"));
    Command1 = ui::tombol_pilih(this, QStringLiteral("Command1"));
    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    CmdUpdate = ui::tombol(this, QStringLiteral("CmdUpdate"), QStringLiteral("Update"));
    keluar = ui::tombol(this, bentuk.nama_keluar, QStringLiteral("Keluar"));
    isian = new QFormLayout;
    isian->addRow(QStringLiteral("Kode"), kode);
    isian->addRow(QStringLiteral("Nama"), nama);
    isian->addRow(frame);
}

// Call it after the form's own rows are in `isian`, because the account rows are appended at its
// end.
void FormProduk::selesai(QSize ukuran) {
    auto* akun = new QHBoxLayout;
    akun->addWidget(pno);
    akun->addWidget(Command1);
    isian->addRow(QStringLiteral("Nomor Perkiraan"), akun);
    isian->addRow(QStringLiteral("Nama Perkiraan"), pnama);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(isian);
    layout->addLayout(ui::baris_tombol({cmdsimpan, CmdUpdate, keluar}));

    // Linked pair by pair, so the order of this vector is the Tab order. `pno` and `pnama` are
    // left out, as the picker fills them.
    std::vector<QWidget*> urut = {kode, nama};
    urut.insert(urut.end(), opsi.begin(), opsi.end());
    urut.insert(urut.end(), {Text1, Text2, Command1, cmdsimpan, CmdUpdate, keluar});
    for (size_t i = 0; i + 1 < urut.size(); ++i) setTabOrder(urut[i], urut[i + 1]);
    ui::tandai_aksi_enter(Text2);
    ui::pasang_enter_tab(this);
    // Qt runs the filter installed last first, so this one gets Enter in Text2 ahead of one that
    // pasang_enter_tab() may have set on the box.
    Text2->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &FormProduk::pilihPerkiraan);
    connect(keluar, &QPushButton::clicked, this, &QWidget::close);
    resize(ukuran);
}

// isHidden() follows show() and hide() on the button itself, so the answer also holds while the
// form is not yet on screen, when isVisible() would be false.
bool FormProduk::modeUbah() const { return cmdsimpan->isHidden(); }

QPushButton* FormProduk::tombol_simpan() const { return modeUbah() ? CmdUpdate : cmdsimpan; }

// Needs at least one option. setChecked() emits no clicked(), so a form whose labels depend on the
// kind must refresh them itself, as PRODUK::kosongkan() does.
void FormProduk::kosongkan() {
    kode->clear();
    nama->clear();
    pno->setText(QStringLiteral("-"));
    pnama->setText(QStringLiteral("-"));
    opsi.front()->setChecked(true);
}

void FormProduk::mode_baru() {
    // Undoes the lock mode_edit() puts on the code, so one form can serve both modes.
    kode->setReadOnly(false);
    // The account comes only from the picker.
    pno->setReadOnly(true);
    pnama->setReadOnly(true);
    cmdsimpan->show();
    CmdUpdate->hide();
    kode->setFocus();
}

void FormProduk::mode_edit(const Produk& p) {
    kode->setText(p.kode);
    nama->setText(p.nama);
    pno->setText(p.link.isEmpty() ? QStringLiteral("-") : p.link);
    // The code is the key ubah_produk() finds the row by, so it must not change while editing.
    kode->setReadOnly(true);
    pno->setReadOnly(true);
    pnama->setReadOnly(true);
    cmdsimpan->hide();
    CmdUpdate->show();
    // Reads the number out of `pno`, so it has to follow the setText() above.
    LoadPerkiraan();
    nama->setFocus();
}

void FormProduk::LoadPerkiraan() {
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { pnama->setText(nama_perkiraan(core::db(), pno->text())); });
}

void FormProduk::pilihPerkiraan() {
    // Number and name come from the same chosen row, so no second lookup is needed to keep them
    // matched.
    ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
        pno->setText(a.perkiraan);
        pnama->setText(a.deskripsi);
        tombol_simpan()->setFocus();
    });
}

void FormProduk::segarkan_daftar() {
    // The cast gives null when the list is not open, and then there is nothing to refill.
    if (auto* d = qobject_cast<ui::DaftarKode*>(ui::forms().existing(daftar_))) d->isi_data();
}

// Tells three endings apart: an error returns false and leaves the focus alone here, a No returns
// false with the figure selected for retyping, and a save returns true.
bool FormProduk::jalankan_simpan(const std::function<bool(const TanyaLanjut&)>& simpan) {
    const TanyaLanjut tanya = [](const QString& t) { return ui::prompter().ask(t, QStringLiteral("KONFIRMASI")); };
    bool disimpan = false;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { disimpan = simpan(tanya); })) return false;
    if (!disimpan) {
        Text1->setFocus();
        Text1->selectAll();
    }
    return disimpan;
}

void FormProduk::tersimpan() {
    // Virtual, so the derived form's figures are reset too. The buttons are untouched and the form
    // stays in new-product mode.
    kosongkan();
    kode->setFocus();
    segarkan_daftar();
}

void FormProduk::terubah(const QString& pesan) {
    ui::prompter().message(pesan);
    close();
    segarkan_daftar();
}

bool FormProduk::eventFilter(QObject* obj, QEvent* ev) {
    // Consuming Enter here sends the clerk straight to the save button; the Tab order would stop
    // at the account picker first.
    if (obj == Text2 && ui::tekan_enter(ev)) {
        tombol_simpan()->setFocus();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- PRODUK

PRODUK::PRODUK(QWidget* parent)
    : FormProduk({QStringLiteral("PRODUK"), QStringLiteral("Isi Produk Simpanan"), QStringLiteral("Jenis Simpanan"),
                  {QStringLiteral("Sukarela"), QStringLiteral("Berjangka"), QStringLiteral("Wajib")},
                  QStringLiteral("cmdKeluar"), QStringLiteral("DPRODUK")},
                 parent) {
    // The order of the names passed to the base decides which button stands for which kind.
    // Reordering them there without changing these lines would save products under the wrong kind.
    Option1 = opsi[0];
    Option2 = opsi[1];
    Option3 = opsi[2];
    cmdKeluar = keluar;
    Label3 = ui::bernama(new QLabel(QStringLiteral("Suku Jasa"), this), QStringLiteral("Label3"));
    Label4 = ui::bernama(new QLabel(QStringLiteral("% Per Bulan"), this), QStringLiteral("Label4"));
    Label6 = ui::bernama(new QLabel(QStringLiteral("Lock Saldo"), this), QStringLiteral("Label6"));
    Label7 = ui::bernama(new QLabel(QStringLiteral("Rp."), this), QStringLiteral("Label7"));
    Label10 = ui::bernama(new QLabel(this), QStringLiteral("Label10"));
    auto* r1 = new QHBoxLayout;
    r1->addWidget(Label3);
    r1->addWidget(Text1, 1);
    r1->addWidget(Label4);
    isian->addRow(r1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(Label6);
    r2->addWidget(Label7);
    r2->addWidget(Text2, 1);
    ui::tahan_tempat({Label6, Label7, Text2});
    isian->addRow(r2);
    isian->addRow(Label10);
    selesai({460, 360});
    ui::tandai_aksi_enter(Text1);
    // Installed after selesai() so that these run first. Text2 is not listed because the base
    // already filters it with `this`, and the virtual eventFilter() brings its events here as
    // well.
    for (QObject* o : std::initializer_list<QObject*>{kode, nama, Text1, Option1, Option2, Option3})
        o->installEventFilter(this);
    // clicked() covers the clerk's own choice; code that checks a button calls pilihJenis()
    // afterwards.
    for (auto* o : {Option1, Option2, Option3}) connect(o, &QRadioButton::clicked, this, &PRODUK::pilihJenis);
    connect(cmdsimpan, &QPushButton::clicked, this, &PRODUK::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &PRODUK::update);
    // Comes last because it writes to the labels created above.
    modeBaru();
}

void PRODUK::pilihJenis() {
    struct Tampilan {
        const char* label3;
        const char* label4;
        bool lock;
        const char* perkiraan;
    };
    // Neither Option2 nor Option3 checked counts as Sukarela, the same fallback isian_produk()
    // uses. Only that kind shows the lock, as only for it is the lock stored.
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
    FormProduk::kosongkan();
    // A zero rate is refused on saving, so the clerk has to enter a figure.
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
    pilihJenis();
}

void PRODUK::modeBaru() {
    kosongkan();
    mode_baru();
}

void PRODUK::modeEdit(const Produk& p) {
    // Written plainly: 0.125 shows as "0.125", which baca_nilai_produk() reads back as an eighth.
    Text1->setText(suku(p.bunga));
    Text2->setText(core::standar(p.saldo));
    // A stored kind that is neither of the first two opens as Wajib.
    const JenisProduk j = jenis_pilihan(p.jenis);
    (j == JenisProduk::Sukarela ? Option1 : j == JenisProduk::Berjangka ? Option2 : Option3)->setChecked(true);
    pilihJenis();
    mode_edit(p);
}

bool PRODUK::cekKode() {
    // True means the clerk may go on. A product being changed owns its code, and an empty one is
    // left for saving to refuse.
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
    // No code is given to leave out, since a new product has no row of its own yet.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ada = nama_produk_terpakai(core::db(), nama->text()); }))
        return false;
    if (!ada) return true;
    ui::prompter().message(pesan_nama_produk_terpakai(), QStringLiteral("PESAN"));
    nama->setFocus();
    nama->selectAll();
    return false;
}

IsianProduk PRODUK::isian_produk() const {
    // Filled by position in the order of IsianProduk's fields. Most are strings, so a swapped pair
    // would still compile.
    return {kode->text(), nama->text(), Text1->text(), Text2->text(),
            Option2->isChecked()   ? JenisProduk::Berjangka
            : Option3->isChecked() ? JenisProduk::Wajib
                                   : JenisProduk::Sukarela,
            pno->text()};
}

void PRODUK::simpan() {
    const IsianProduk p = isian_produk();
    if (jalankan_simpan([&](const TanyaLanjut& tanya) { return simpan_produk(core::db(), p, tanya); })) tersimpan();
}

void PRODUK::update() {
    const IsianProduk p = isian_produk();
    // Zero accounts rewritten is still a save: has_value() is false only for the empty result of a
    // No.
    if (!jalankan_simpan([&](const TanyaLanjut& tanya) { return ubah_produk(core::db(), p, tanya).has_value(); }))
        return;
    // The accounts followed in the same transaction; the text stays as users know it.
    terubah(QStringLiteral("Proses Update selesai, Jika Anda merubah nama Produk yang sudah pernah di gunakan di data "
                           "penabung, maka Anda juga harus mengedit data penabung yang sudah menggunakan nama produk "
                           "tersebut !"));
}

bool PRODUK::eventFilter(QObject* obj, QEvent* ev) {
    // The check does not consume the event, so the box still finishes losing its focus.
    if (ev->type() == QEvent::FocusOut) {
        if (obj == kode) cekKode();
        if (obj == nama) cekNama();
    }
    if (ui::tekan_enter(ev)) {
        if (obj == Option2) {
            kode->setFocus();
            return true;
        }
        // Goes to the lock when the kind shows it, otherwise straight to the save button.
        if (obj == Text1) {
            (Text2->isHidden() ? static_cast<QWidget*>(tombol_simpan()) : Text2)->setFocus();
            return true;
        }
        if (obj == Option1 || obj == Option3) {
            focusNextChild();
            return true;
        }
    }
    return FormProduk::eventFilter(obj, ev);
}

}  // namespace savings
