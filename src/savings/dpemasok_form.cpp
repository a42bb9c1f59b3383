#include "savings/dpemasok_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/session.h"
#include "core/setup/setup2_form.h"
#include "savings/isipemasok_form.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace savings {

namespace {

const QString kAdaKesalahan = QStringLiteral("Ada kesalahan Proses ... ");
const QString kTidakTampil =
    QStringLiteral(" Data tidak bisa di tampilkan ,kemungkinan data kembar atau Cek Produk simpanan nya ");

}  // namespace

QTableView* grid_penabung(QWidget* parent, ui::ModelDaftar* model) {
    QTableView* t = ui::grid_daftar(parent, model);
    t->verticalHeader()->setDefaultSectionSize(20);
    return t;
}

void atur_lebar(QTableView* grid, const std::vector<int>& twips) {
    ui::lebar_kolom_twips(grid, twips);
    // The kind texts whole; the last column takes what the list has left.
    const int jenis = grid->fontMetrics().horizontalAdvance(QStringLiteral("Wajib/Pokok")) + 12;
    grid->setColumnWidth(11, std::max(grid->columnWidth(11), jenis));
    grid->horizontalHeader()->setStretchLastSection(true);
    ui::lebar_menurut_kolom(grid);
}

DPemasok::DPemasok(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DPemasok"));
    setWindowTitle(QStringLiteral("Daftar Penabung"));
    Label2 = ui::judul_form(this, QStringLiteral("Daftar Penabung"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->installEventFilter(this);

    model = new ui::ModelDaftar(this);
    flexgrid = grid_penabung(this, model);
    flexgrid->installEventFilter(this);

    Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Mencari data"), this), QStringLiteral("Frame4"));
    const char* const opsi[] = {"No Simpanan", "Nama Penabung", "Nomor Anggota", "Penanggung Jawab", "Sektor",
                                "Nama Produk"};
    QRadioButton** tombol_opsi[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    auto* opsi_l = new QGridLayout;
    opsi_l->addWidget(new QLabel(QStringLiteral("Berdasarkan :"), Frame4), 0, 0);
    for (int i = 0; i < 6; ++i) {
        *tombol_opsi[i] = ui::bernama(new QRadioButton(QString::fromLatin1(opsi[i]), Frame4),
                                      QStringLiteral("Option%1").arg(i + 1));
        (*tombol_opsi[i])->installEventFilter(this);
        opsi_l->addWidget(*tombol_opsi[i], 1 + i / 3, i % 3);
    }
    Text1 = ui::kotak_teks(Frame4, QStringLiteral("Text1"));
    Command2 = ui::tombol(Frame4, QStringLiteral("Command2"), QStringLiteral("Mulai cari"));
    Command5 = ui::tombol(Frame4, QStringLiteral("Command5"), QStringLiteral("Batal"));
    Command2->setEnabled(false);
    auto* cari_l = new QVBoxLayout(Frame4);
    cari_l->addLayout(opsi_l);
    auto* teks_l = new QHBoxLayout;
    teks_l->addWidget(new QLabel(QStringLiteral("Tulis data yang dicari :"), Frame4));
    teks_l->addWidget(Text1, 1);
    teks_l->addWidget(Command2);
    teks_l->addWidget(Command5);
    cari_l->addLayout(teks_l);
    Frame4->hide();
    ui::tandai_aksi_enter(Text1);

    Text2 = ui::kotak_angka(this, QStringLiteral("Text2"));
    Text3 = ui::kotak_angka(this, QStringLiteral("Text3"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Isi baru"));
    cmdkoreksi = ui::tombol(this, QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"));
    cmdhapus = ui::tombol(this, QStringLiteral("cmdhapus"), QStringLiteral("Hapus"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Refresh"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Cari Data"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral(" Penabung Tidak Aktif"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Keluar"));
    Command12 = ui::tombol(this, QStringLiteral("Command12"), QStringLiteral("Non Aktif Kolektif"));
    Command7 = ui::tombol(this, QStringLiteral("Command7"), QStringLiteral("Cek Kode Double"));
    Label6 = ui::bernama(new QLabel(this), QStringLiteral("Label6"));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    for (QWidget* w : std::initializer_list<QWidget*>{Command12, Command7, Label6, P1}) w->hide();

    auto* ringkas = new QHBoxLayout;
    ringkas->addWidget(Command12);
    ringkas->addWidget(Command7);
    ringkas->addWidget(Label6);
    ringkas->addStretch();
    ringkas->addWidget(new QLabel(QStringLiteral("Total :"), this));
    ringkas->addWidget(new QLabel(QStringLiteral("Rp."), this));
    ringkas->addWidget(Text2);
    ringkas->addWidget(new QLabel(QStringLiteral("Jumlah :"), this));
    ringkas->addWidget(Text3);
    tata = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(tata);
    layout->addWidget(Frame4);
    layout->addWidget(flexgrid, 1);
    layout->addLayout(ringkas);
    layout->addWidget(P1);
    layout->addLayout(ui::baris_tombol({Command1, cmdkoreksi, cmdhapus, Command3, Command6, cmdkeluar, Command4}));

    // Adding, changing and deleting savers follow the logged-in user's right 13.
    const bool boleh = core::sesi().hak(13);
    for (QPushButton* b : {Command1, cmdkoreksi, cmdhapus}) b->setEnabled(boleh);

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { Command2->setEnabled(!t.isEmpty()); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        if (Command2->isEnabled()) Command2->click();
    });
    connect(Command2, &QPushButton::clicked, this, &DPemasok::mulai_cari);
    const auto semua = [this] {
        isi_data();
        Text1->clear();
        Command2->setEnabled(false);
    };
    connect(Command5, &QPushButton::clicked, this, [this, semua] {
        semua();
        Frame4->hide();
    });
    connect(Command3, &QPushButton::clicked, this, semua);
    connect(Command6, &QPushButton::clicked, this, [this] {
        Frame4->show();
        Command2->show();
        Option1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &DPemasok::isi_baru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &DPemasok::edit);
    connect(flexgrid, &QTableView::doubleClicked, this, [this] {
        if (cmdkoreksi->isEnabled()) edit();
    });
    connect(cmdhapus, &QPushButton::clicked, this, &DPemasok::hapus);
    connect(Command12, &QPushButton::clicked, this, &DPemasok::nonaktif_kolektif);
    connect(Command7, &QPushButton::clicked, this, &DPemasok::cek_kode_double);
    connect(cmdkeluar, &QPushButton::clicked, this, [] { ui::forms().open(QStringLiteral("PMSTA")); });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);

    Option1->setChecked(true);
    isi_data();
    ui::pasang_enter_tab(this);
    resize(820, 560);
}

DPemasok* DPemasok::buka_setup() {
    auto* d = ui::forms().open_as<DPemasok>(QStringLiteral("DPemasok"));
    if (d) d->mode_setup();
    return d;
}

void DPemasok::mode_setup() {
    for (QPushButton* b : {Command2, Command3, cmdhapus, cmdkoreksi}) b->setEnabled(false);
}

void DPemasok::tampil() {
    const QStringList judul = judul_daftar_penabung();
    model->set_judul(judul);
    if (Check1) return;
    atur_lebar(flexgrid, lebar_daftar_penabung());
    Check1 = true;
}

void DPemasok::tampil_ringkasan(const RingkasanDaftar& r) {
    Text2->setText(core::format_angka(r.total));
    Text3->setText(QString::number(r.jumlah));
}

void DPemasok::isi(const Saringan& s, int jumlah) {
    model->isi(judul_daftar_penabung(), jumlah, [s](int dari, int banyak) {
        // A failure ends the list there: nothing may escape the view's fetch.
        try {
            return daftar_penabung(core::db(), s, dari, banyak);
        } catch (const std::exception& e) {
            qWarning("saver list rows not read: %s", e.what());
            return BarisDaftar{};
        }
    });
    tampil();
    if (model->rowCount() > 0) flexgrid->setCurrentIndex(model->index(0, 1));
}

void DPemasok::isi_data() {
    RingkasanDaftar r;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { r = ringkasan_penabung(core::db(), std::nullopt); })) return;
    isi(std::nullopt, r.jumlah);
    tampil_ringkasan(r);
}

void DPemasok::mulai_cari() {
    const QRadioButton* opsi[] = {Option1, Option2, Option3, Option4, Option5, Option6};
    const KolomCari kolom[] = {KolomCari::kode,   KolomCari::nama,    KolomCari::fax,
                               KolomCari::kontak, KolomCari::kodepos, KolomCari::produk};
    for (int i = 0; i < 6; ++i)
        if (opsi[i]->isChecked()) return cari_pada(kolom[i]);
}

void DPemasok::cari_pada(KolomCari kolom) {
    const Saringan s = Pencarian{kolom, Text1->text()};
    RingkasanDaftar r;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { r = ringkasan_penabung(core::db(), s); })) return;
    if (r.jumlah == 0) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text1->selectAll();
        model->set_judul(judul_daftar_penabung());
    } else {
        isi(s, r.jumlah);
        Frame4->hide();
    }
    tampil_ringkasan(r);
    flexgrid->setFocus();
}

void DPemasok::isi_baru() {
    auto* f = qobject_cast<IsiPemasok*>(ui::forms().existing(QStringLiteral("IsiPemasok")));
    // A new account being typed stays as it is; an account being edited gives way.
    const bool sedang_baru = f && !f->CmdUpdate->isVisible();
    f = ui::forms().open_as<IsiPemasok>(QStringLiteral("IsiPemasok"));
    if (f && !sedang_baru) f->isi_baru();
}

void DPemasok::edit() {
    const QString kode = model->kunci(flexgrid->currentIndex());
    if (kode.isEmpty()) return;
    auto* f = ui::forms().open_as<IsiPemasok>(QStringLiteral("IsiPemasok"));
    if (!f) return;
    if (!f->edit(kode)) ui::prompter().message(kTidakTampil, {});
}

void DPemasok::hapus() {
    const QString kode = model->kunci(flexgrid->currentIndex());
    if (kode.isEmpty()) return;
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    bool tersisa = true;
    if (!ui::jalankan(this, kAdaKesalahan, [&] {
            hapus_penabung(core::db(), kode);
            tersisa = ada_penabung_tersisa(core::db());
        }))
        return;
    if (!tersisa) {
        ui::prompter().message(QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
        return;
    }
    isi_data();
}

void DPemasok::nonaktif_kolektif() {
    if (!ui::prompter().ask(QStringLiteral("Anda yakin akan menon-aktifkan semua penabung yang saldonya 0 (nol)..??"),
                            QStringLiteral("Konfirmasi Non-Aktif Kolektif"), ui::Icon::Question))
        return;
    // One statement does the whole run: the bar only says that it runs.
    P1->setRange(0, 0);
    P1->show();
    Command12->setEnabled(false);
    const bool ok = ui::jalankan(this, QStringLiteral("Proses update data tidak berhasil!"),
                                 [&] { savings::nonaktif_kolektif(core::db()); });
    Command12->setEnabled(true);
    P1->setRange(0, 1);
    P1->hide();
    if (!ok) return;
    ui::prompter().message(QStringLiteral("Proses selesai!"), QStringLiteral("Pesan"));
    isi_data();
}

void DPemasok::cek_kode_double() {
    QStringList ganda;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { ganda = kode_ganda(core::db()); })) return;
    for (const QString& k : ganda) {
        Label6->setText(k);
        ui::prompter().message(QStringLiteral("Cek Kode : ") + k, {});
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Command7, Command12, Label6}) w->hide();
}

void DPemasok::closeEvent(QCloseEvent* ev) {
    if (core::sesi().Check2 && core::tutup_daftar_penabung()) ui::forms().open(QStringLiteral("SETUP2"));
    ev->accept();
}

bool DPemasok::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Label2 && ev->type() == QEvent::MouseButtonDblClick) {
        for (QWidget* w : std::initializer_list<QWidget*>{Command12, Command7, Label6}) w->show();
        return true;
    }
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    const int k = static_cast<QKeyEvent*>(ev)->key();
    if (obj == flexgrid && k == Qt::Key_Space) {
        focusNextChild();
        return true;
    }
    if (qobject_cast<QRadioButton*>(obj) && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        Text1->setFocus();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace savings
