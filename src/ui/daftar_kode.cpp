/*
 * Shows a register of codes in a grid and passes the new, edit and delete actions to the functions
 * in its BentukDaftarKode. The constructor wires the buttons and fills the list at once, so `baca`
 * must be usable by then. Edit and delete work on the code of the current row and do nothing
 * without one; only a deletion reads the list again here.
 */
#include "ui/daftar_kode.h"

#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

DaftarKode::DaftarKode(BentukDaftarKode bentuk, QWidget* parent) : QWidget(parent), b_(std::move(bentuk)) {
    setObjectName(b_.nama_form);
    setWindowTitle(b_.caption);
    model = new ModelDaftar(this);
    flexgrid = grid_daftar(this, model);

    Command3 = tombol(this, QStringLiteral("Command3"), QStringLiteral("Isi baru"));
    cmdEdit = tombol(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    cmdhapus = tombol(this, QStringLiteral("cmdhapus"), QStringLiteral("Hapus"));
    Command2 = tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul_form(this, b_.judul));
    layout->addWidget(flexgrid, 1);
    layout->addLayout(baris_tombol({Command3, cmdEdit, cmdhapus, Command2}));

    connect(Command3, &QPushButton::clicked, this, &DaftarKode::isiBaru);
    connect(cmdEdit, &QPushButton::clicked, this, &DaftarKode::edit);
    connect(cmdhapus, &QPushButton::clicked, this, &DaftarKode::hapus);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(flexgrid, &QTableView::doubleClicked, this, &DaftarKode::edit);
    isi_data();
    if (b_.ukuran.isValid()) resize(b_.ukuran);
}

bool DaftarKode::isi_data() {
    ModelDaftar::Baris baris;
    // A failed read leaves `baris` empty, so the grid is cleared and false returned, just as for a
    // register without codes.
    jalankan(this, kPesanTakTerduga, [&] { baris = b_.baca(); });
    const bool ada = !baris.empty();
    model->isi_kolom(b_.kolom, std::move(baris));
    lebar_kolom_twips(flexgrid, lebar_kolom(b_.kolom));
    if (ada) flexgrid->setCurrentIndex(model->index(0, 1));
    return ada;
}

QString DaftarKode::kode_terpilih() const {
    return flexgrid->currentIndex().isValid() ? model->kunci(flexgrid->currentIndex()) : QString();
}

void DaftarKode::isiBaru() { b_.isi_baru(); }

void DaftarKode::edit() {
    const QString kode = kode_terpilih();
    if (kode.isEmpty()) return;  // an empty list: nothing to edit
    b_.edit(kode);
}

void DaftarKode::hapus() {
    const QString kode = kode_terpilih();
    if (kode.isEmpty()) return;  // an empty list: nothing to delete
    if (!prompter().ask(b_.tanya_hapus, QStringLiteral("KONFIRMASI"), Icon::Question)) return;
    bool kosong = false;
    const bool ok = jalankan(this, kPesanTakTerduga, [&] { kosong = b_.hapus(kode); });
    // After a refusal the list is read again only with segarkan_bila_gagal, for instance when the
    // row may already be gone.
    if (!ok && !b_.segarkan_bila_gagal) return;
    const bool ada = isi_data();
    // The message needs a successful deletion. Emptiness comes from the list just read or from the
    // answer of `hapus`, so deleting the last code with kosong_menurut_daftar on gives `ada` false
    // and shows it.
    if (ok && (b_.kosong_menurut_daftar ? !ada : kosong))
        prompter().message(QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
}

}  // namespace ui
