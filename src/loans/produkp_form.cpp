/*
 * Connects the loan product rules of produkp.h to two windows: a list that opens, edits and
 * deletes products, and the form that enters or changes one. The list's behaviour is a set of
 * callbacks handed to its base class, each working on the database afresh. The form gathers its
 * boxes as typed into an IsianProdukP and leaves trimming, checking and writing to
 * simpan_produk_pinjaman and ubah_produk_pinjaman. The five method buttons are known by position,
 * so their order must agree in the constructor, modeEdit and isian_produk.
 */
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

// A number as stored, without grouping, so that it reads back the same.
QString angka(double x) { return QString::number(x, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

}  // namespace

// ---------------------------------------------------------------- DProdukP

namespace {

ui::BentukDaftarKode bentuk_daftar(DProdukP* self) {
    ui::BentukDaftarKode b(QStringLiteral("DProdukP"), QStringLiteral("Produk Pinjaman"), QStringLiteral("Produk Pinjaman"),
                           {640, 380},
                           {{QString()}, {QStringLiteral("Kode"), 900}, {QStringLiteral("Nama"), 2500},
                            {QStringLiteral("Jenis"), 2500}, {QStringLiteral("Simpanan %"), 1200},
                            {QStringLiteral("Batas Plafond"), 1500}});
    b.baca = [] {
        // Six cells per row, matching the six columns above; the first is blank under the untitled
        // column.
        ui::ModelDaftar::Baris baris;
        for (const auto& p : daftar_produk_pinjaman(core::db()))
            baris.push_back(
                {QString(), p.kode, p.nama, p.jenis, core::format_angka(p.bunga), core::format_angka(p.saldo)});
        return baris;
    };
    b.isi_baru = [] {
        // A form still open in edit mode comes forward as it is.
        auto* terbuka = qobject_cast<ProdukP*>(ui::forms().existing(QStringLiteral("ProdukP")));
        // Asked before open_as, since afterwards a form that was already being edited could not be
        // told from one just opened.
        const bool sedang_ubah = terbuka && terbuka->modeUbah();
        if (auto* f = ui::forms().open_as<ProdukP>(QStringLiteral("ProdukP")); f && !sedang_ubah) f->modeBaru();
    };
    b.edit = [self](const QString& kode) {
        std::optional<savings::Produk> p;
        // The product is read again instead of taken from the list row, which may be out of date.
        // An error and a missing product are separate cases: the first ends here, the second gets
        // its own message and a reloaded list.
        if (!ui::jalankan(self, ui::kPesanTakTerduga, [&] { p = baca_produk_pinjaman(core::db(), kode); })) return;
        if (!p) {
            ui::prompter().message(pesan_produk_pinjaman_hilang(), QStringLiteral("Pesan"), ui::Icon::Warning);
            self->isi_data();
            return;
        }
        // Unlike isi_baru, this fills the form even when it is already open in edit mode.
        if (auto* f = ui::forms().open_as<ProdukP>(QStringLiteral("ProdukP"))) f->modeEdit(*p);
    };
    b.tanya_hapus = savings::tanya_hapus_produk(QStringLiteral("peminjam"));
    // The result is true when `produk` is empty, and savings products share that table, so
    // deleting the last loan product need not give true.
    b.hapus = [](const QString& kode) { return hapus_produk_pinjaman(core::db(), kode); };
    // A delete is also refused when the product has already gone, and then the row on screen is
    // stale.
    b.segarkan_bila_gagal = true;
    return b;
}

}  // namespace

// `this` is passed before the base class is constructed. That works because bentuk_daftar only
// stores the pointer in a callback; it must not call anything on it.
DProdukP::DProdukP(QWidget* parent) : DaftarKode(bentuk_daftar(this), parent) {}

// ---------------------------------------------------------------- ProdukP

ProdukP::ProdukP(QWidget* parent)
    : FormProduk({QStringLiteral("ProdukP"), QStringLiteral("Produk Pinjaman"), QStringLiteral("Jenis Jasa"),
                  {QStringLiteral("FLAT"), QStringLiteral("RC"), QStringLiteral("EFEKTIF"), QStringLiteral("ANUITAS"),
                   QStringLiteral("TANPA JASA")},
                  QStringLiteral("cmdkeluar"), QStringLiteral("DProdukP")},
                 parent) {
    // The names point at the base form's buttons, in the order of the captions passed above.
    Option1 = opsi[0];
    Option2 = opsi[1];
    Option3 = opsi[2];
    Option4 = opsi[3];
    Option5 = opsi[4];
    cmdkeluar = keluar;
    auto* bagian = new QHBoxLayout;
    bagian->addWidget(Text1, 1);
    bagian->addWidget(new QLabel(QStringLiteral("% dari Jasa Pinjaman"), this));
    isian->addRow(QStringLiteral("Simpanan"), bagian);
    auto* plafond = new QHBoxLayout;
    plafond->addWidget(new QLabel(QStringLiteral("Rp."), this));
    plafond->addWidget(Text2, 1);
    isian->addRow(QStringLiteral("Batas Plafond"), plafond);
    selesai({520, 340});
    for (QObject* o : std::initializer_list<QObject*>{kode, nama}) o->installEventFilter(this);
    connect(cmdsimpan, &QPushButton::clicked, this, &ProdukP::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &ProdukP::update);
    // Comes last because it fills boxes and changes state that the lines above set up.
    modeBaru();
}

void ProdukP::modeBaru() {
    kosongkan();
    // Set after kosongkan so that the zeros stand. Both pass the checks of "Simpan", and a share
    // of 0 moves no interest into savings.
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
    mode_baru();
}

void ProdukP::modeEdit(const savings::Produk& p) {
    // angka writes two decimals and then drops trailing zeros: 12.50 becomes "12.5" and 100.00
    // becomes "100", its whole-number zeros kept by the decimal point.
    Text1->setText(angka(p.bunga));
    Text2->setText(angka(p.saldo));
    // Matched by method and not by caption, as the fifth button reads "TANPA JASA" while the
    // stored jenis is "TANPA BUNGA". A jenis outside the five would leave the buttons untouched,
    // but baca_produk_pinjaman returns no such product.
    const Metode urut[] = {Metode::Flat, Metode::RC, Metode::Efektif, Metode::Anuitas, Metode::TanpaBunga};
    const Metode m = metode_dari_jenis(p.jenis);
    for (int i = 0; i < 5; ++i)
        if (urut[i] == m) opsi[size_t(i)]->setChecked(true);
    mode_edit(p);
}

IsianProdukP ProdukP::isian_produk() const {
    // Flat is what remains when none of the other four is checked.
    const Metode m = Option2->isChecked()   ? Metode::RC
                     : Option3->isChecked() ? Metode::Efektif
                     : Option4->isChecked() ? Metode::Anuitas
                     : Option5->isChecked() ? Metode::TanpaBunga
                                            : Metode::Flat;
    // Filled by position in the member order of IsianProdukP. The text members are all QString, so
    // swapping two of them would still compile.
    return {kode->text(), nama->text(), Text1->text(), Text2->text(), m, pno->text()};
}

void ProdukP::simpan() {
    const IsianProdukP p = isian_produk();
    // The share and the plafond stay for the next product.
    if (jalankan_simpan([&](const savings::TanyaLanjut&) {
            simpan_produk_pinjaman(core::db(), p);
            return true;
        }))
        tersimpan();
}

void ProdukP::update() {
    const IsianProdukP p = isian_produk();
    // The product is looked up by the code box, so a code that no loan product has is refused as
    // gone and nothing is written.
    if (!jalankan_simpan([&](const savings::TanyaLanjut&) {
            ubah_produk_pinjaman(core::db(), p);
            return true;
        }))
        return;
    terubah(QStringLiteral("Proses Update selesai, Jika Anda merubah nama Produk yang sudah pernah di gunakan di data "
                           "peminjam, maka Anda juga harus mengedit data peminjam yang sudah menggunakan nama produk "
                           "tersebut !"));
}

bool ProdukP::eventFilter(QObject* obj, QEvent* ev) {
    // Enter moves from the code to the name and on to Command1. Returning true ends the event
    // here; other keys and other widgets go to the base form's filter.
    if (ui::tekan_enter(ev)) {
        if (obj == kode) {
            nama->setFocus();
            return true;
        }
        if (obj == nama) {
            Command1->setFocus();
            return true;
        }
    }
    return FormProduk::eventFilter(obj, ev);
}

}  // namespace loans
