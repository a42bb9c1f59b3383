#include "savings/dpemasok_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/session.h"
#include "core/setup/setup2_form.h"
#include "savings/isipemasok_form.h"
#include "savings/laporan_penabung.h"
#include "core/clock.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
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
#include <stdexcept>

namespace savings {

namespace {

const QString kAdaKesalahan = QStringLiteral("Ada kesalahan Proses ... ");
const QString kKesalahanKategori = QStringLiteral(" Ada kesalahan Proses ...");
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
    cari_ = new QWidget(Frame4);
    auto* opsi_l = new QGridLayout;
    opsi_l->addWidget(new QLabel(QStringLiteral("Berdasarkan :"), cari_), 0, 0);
    for (int i = 0; i < 6; ++i) {
        *tombol_opsi[i] = ui::bernama(new QRadioButton(QString::fromLatin1(opsi[i]), cari_),
                                      QStringLiteral("Option%1").arg(i + 1));
        (*tombol_opsi[i])->installEventFilter(this);
        opsi_l->addWidget(*tombol_opsi[i], 1 + i / 3, i % 3);
    }
    Text1 = ui::kotak_teks(cari_, QStringLiteral("Text1"));
    Command2 = ui::tombol(cari_, QStringLiteral("Command2"), QStringLiteral("Mulai cari"));
    Command5 = ui::tombol(cari_, QStringLiteral("Command5"), QStringLiteral("Batal"));
    Command2->setEnabled(false);
    auto* cari_l = new QVBoxLayout(cari_);
    cari_l->setContentsMargins(0, 0, 0, 0);
    cari_l->addLayout(opsi_l);
    auto* teks_l = new QHBoxLayout;
    teks_l->addWidget(new QLabel(QStringLiteral("Tulis data yang dicari :"), cari_));
    teks_l->addWidget(Text1, 1);
    teks_l->addWidget(Command2);
    teks_l->addWidget(Command5);
    cari_l->addLayout(teks_l);

    Frame3 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Periode Kondisi Fiskal"), Frame4), QStringLiteral("Frame3"));
    Text6 = ui::kotak_teks(Frame3, QStringLiteral("Text6"));
    DTPicker2 = ui::kotak_tanggal(Frame3, QStringLiteral("DTPicker2"));
    Command13 = ui::tombol(Frame3, QStringLiteral("Command13"), QStringLiteral("Cetak Daftar"));
    Command10 = ui::tombol(Frame3, QStringLiteral("Command10"), QStringLiteral("Excel"));
    Command9 = ui::tombol(Frame3, QStringLiteral("Command9"), QStringLiteral("Batal"));
    auto* tanggal_l = new QHBoxLayout(Frame3);
    tanggal_l->addWidget(new QLabel(QStringLiteral("Saldo Sampai Hingga Tanggal"), Frame3));
    tanggal_l->addWidget(Text6);
    tanggal_l->addWidget(DTPicker2);
    tanggal_l->addStretch();
    tanggal_l->addWidget(Command13);
    tanggal_l->addWidget(Command10);
    tanggal_l->addWidget(Command9);
    Frame3->hide();
    auto* frame4_l = new QVBoxLayout(Frame4);
    frame4_l->addWidget(Frame3);
    frame4_l->addWidget(cari_);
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
    buat_kategori();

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
        tampil_panel_cari(false);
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

void DPemasok::isi(const db::Seleksi& s, int jumlah) {
    daftar_ = s;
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
    isi(saringan_daftar(std::nullopt), r.jumlah);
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
        isi(saringan_daftar(s), r.jumlah);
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

void DPemasok::buat_kategori() {
    Frame5 = ui::bernama(new QGroupBox(QStringLiteral("Tampilkan"), this), QStringLiteral("Frame5"));
    const auto opsi = [this](const char* nama, const char* teks) {
        return ui::bernama(new QRadioButton(QString::fromLatin1(teks), Frame5), QString::fromLatin1(nama));
    };
    Option7 = opsi("Option7", "Semua");
    Option8 = opsi("Option8", "Jenis");
    Option9 = opsi("Option9", "Produk");
    Option10 = opsi("Option10", "Sektor");
    Option11 = opsi("Option11", "Pngg Jawab");
    const auto kotak = [this](const char* nama) {
        auto* c = ui::bernama(new QComboBox(Frame5), QString::fromLatin1(nama));
        c->setEnabled(false);
        return c;
    };
    Combo1 = kotak("Combo1");
    Combo2 = kotak("Combo2");
    Combo3 = kotak("Combo3");
    Combo4 = kotak("Combo4");
    Combo5 = kotak("Combo5");
    Combo6 = kotak("Combo6");
    const auto cek = [this](const char* nama, const char* teks) {
        return ui::bernama(new QCheckBox(QString::fromLatin1(teks), this), QString::fromLatin1(nama));
    };
    chjenis = cek("chjenis", "Jenis");
    chproduk = cek("chproduk", "Produk");
    chsektor = cek("chsektor", "Sektor");
    chsubsektor = cek("chsubsektor", "Sub Sektor");
    chjawab = cek("chjawab", "Pnng Jawab");
    chtagih = cek("chtagih", "Tagihan");
    btntampil = ui::tombol(this, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
    Command8 = ui::tombol(this, QStringLiteral("Command8"), QStringLiteral("Cetak Daftar"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));

    auto* grid = new QGridLayout(Frame5);
    const std::pair<QWidget*, QComboBox*> baris[] = {
        {Option8, Combo1}, {Option9, Combo2}, {Option10, Combo3}, {Option11, Combo4}};
    grid->addWidget(Option7, 0, 0);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(baris[i].first, i + 1, 0);
        grid->addWidget(baris[i].second, i + 1, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Sub Sektor"), Frame5), 5, 0);
    grid->addWidget(Combo5, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tagihan"), Frame5), 6, 0);
    grid->addWidget(Combo6, 6, 1);
    auto* centang_l = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chjenis, chproduk, chsektor, chsubsektor, chjawab, chtagih, btntampil})
        centang_l->addWidget(w);
    auto* cetak_l = new QVBoxLayout;
    cetak_l->addWidget(Command8);
    cetak_l->addWidget(btnexcel);
    cetak_l->addStretch();
    auto* baris_l = new QHBoxLayout;
    baris_l->addWidget(Frame5);
    baris_l->addLayout(centang_l);
    baris_l->addStretch();
    baris_l->addLayout(cetak_l);
    tata->addLayout(baris_l);

    Combo1->addItems(entri_jenis());
    Combo6->addItems(entri_tagihan());
    ui::jalankan(this, kAdaKesalahan, [this] {
        Combo2->addItems(nilai_kategori(core::db(), QStringLiteral("produk")));
        Combo3->addItems(nilai_kategori(core::db(), QStringLiteral("kodepos")));
        Combo5->addItems(nilai_kategori(core::db(), QStringLiteral("deskripsi")));
        Combo4->addItems(nilai_kategori(core::db(), QStringLiteral("kontak")));
    });
    Option7->setChecked(true);

    connect(Option7, &QRadioButton::clicked, this, &DPemasok::pilih_semua);
    struct OpsiTunggal {
        QRadioButton* opsi;
        QComboBox* combo;
        Tunggal t;
    };
    for (const OpsiTunggal u : {OpsiTunggal{Option8, Combo1, Tunggal::jenis}, OpsiTunggal{Option9, Combo2, Tunggal::produk},
                             OpsiTunggal{Option10, Combo3, Tunggal::sektor}, OpsiTunggal{Option11, Combo4, Tunggal::jawab}}) {
        connect(u.opsi, &QRadioButton::clicked, this, [this, u] { isi_tunggal(u.t, u.combo); });
        // A value picked lists again when its option is the one selected.
        connect(u.combo, qOverload<int>(&QComboBox::activated), this, [this, u] {
            if (u.opsi->isChecked()) isi_tunggal(u.t, u.combo);
        });
    }
    const std::pair<QCheckBox*, QComboBox*> kriteria[] = {{chjenis, Combo1},     {chproduk, Combo2}, {chsektor, Combo3},
                                                          {chsubsektor, Combo5}, {chjawab, Combo4},  {chtagih, Combo6}};
    for (const auto& k : kriteria) {
        QCheckBox* box = k.first;
        QComboBox* combo = k.second;
        connect(box, &QCheckBox::clicked, this, [this, box, combo] { centang(box, combo); });
    }
    connect(btntampil, &QPushButton::clicked, this, &DPemasok::tampilkan);
    connect(Command8, &QPushButton::clicked, this, &DPemasok::cetak_daftar);
    connect(btnexcel, &QPushButton::clicked, this, [this] {
        per_tanggal = 'N';
        ekspor_excel();
    });
    connect(DTPicker2, &QDateEdit::dateChanged, this, [this](const QDate& d) { Text6->setText(ui::tanggal_tampil(d)); });
    connect(Command13, &QPushButton::clicked, this, [this] {
        per_tanggal = 'Y';
        cetak_per_tanggal();
    });
    connect(Command10, &QPushButton::clicked, this, [this] {
        per_tanggal = 'Y';
        ekspor_excel();
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        Text1->clear();
        Command2->setEnabled(false);
        Frame4->hide();
        Option7->setChecked(true);
        pilih_semua();
    });
}

KategoriPenabung DPemasok::kategori() const {
    KategoriPenabung k;
    k.semua = Option7->isChecked();
    const auto nilai = [](const QCheckBox* box, const QComboBox* combo) {
        return box->isChecked() ? std::optional<QString>(combo->currentText()) : std::nullopt;
    };
    k.jenis = nilai(chjenis, Combo1);
    k.produk = nilai(chproduk, Combo2);
    k.sektor = nilai(chsektor, Combo3);
    k.sub_sektor = nilai(chsubsektor, Combo5);
    k.jawab = nilai(chjawab, Combo4);
    k.tagihan = nilai(chtagih, Combo6);
    k.per_tanggal = per_tanggal == 'Y' ? 'Y' : 'N';
    return k;
}

std::optional<db::Seleksi> DPemasok::pilihan() {
    auto s = buka_kategori(kategori());
    if (const auto j = s ? s->judul() : std::nullopt) judul_kategori = *j;
    return s;
}

void DPemasok::pilih_semua() {
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6}) c->setEnabled(false);
    for (QCheckBox* b : {chjenis, chproduk, chsektor, chsubsektor, chjawab, chtagih}) b->setChecked(false);
    isi_data();
}

void DPemasok::isi_tunggal(Tunggal t, QComboBox* combo) {
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4}) c->setEnabled(c == combo);
    const db::Seleksi s = saring_tunggal(t, combo->currentText());
    RingkasanDaftar r;
    try {
        r = ringkasan_penabung(core::db(), s);
    } catch (const std::exception& e) {
        qWarning("category listing failed: %s", e.what());
        ui::prompter().message(kKesalahanKategori, {}, ui::Icon::Critical);
        return;
    }
    isi(s, r.jumlah);
    tampil_ringkasan(r);
}

void DPemasok::centang(QCheckBox* box, QComboBox* combo) {
    // A criterion and "Semua" exclude each other; the group must let go of its last option.
    if (Option7->isChecked()) {
        Option7->setAutoExclusive(false);
        Option7->setChecked(false);
        Option7->setAutoExclusive(true);
    }
    combo->setEnabled(box->isChecked());
    if (box->isChecked()) combo->setFocus();
}

void DPemasok::tampilkan() {
    btntampil->setFocus();
    per_tanggal = 'N';
    const std::optional<db::Seleksi> s = pilihan();
    RingkasanDaftar r;
    try {
        if (!s) throw std::runtime_error("no criterion ticked");
        r = ringkasan_penabung(core::db(), *s);
    } catch (const std::exception& e) {
        qWarning("category filter failed: %s", e.what());
        ui::prompter().message(kKesalahanKategori, {}, ui::Icon::Critical);
        return;
    }
    if (r.jumlah == 0) {
        ui::prompter().message(QStringLiteral(" Tidak Ada Data Pada Kategori Yang Anda Pilih ..."), {},
                               ui::Icon::Information);
        Option7->setChecked(true);
        pilih_semua();
        return;
    }
    isi(*s, r.jumlah);
    tampil_ringkasan(r);
}

void DPemasok::tampil_panel_cari(bool tanggal) {
    Frame3->setVisible(tanggal);
    cari_->setVisible(!tanggal);
    Frame4->show();
}

void DPemasok::cetak_daftar() {
    if (ui::prompter().ask(QStringLiteral("Yes (Y) : Anda ingin mencetak daftar per periode\n"
                                          "No (N) : Anda ingin mencetak Saldo Akhir hingga akhir sekarang saja"),
                           QStringLiteral("Konfirmasi Cetak Saldo"), ui::Icon::Question)) {
        DTPicker2->setDate(core::hari_ini());
        Text6->setText(ui::tanggal_tampil(DTPicker2->date()));
        tampil_panel_cari(true);
        Command2->hide();
        per_tanggal = 'Y';
        return;
    }
    per_tanggal = 'N';
    // The selection is built again only to bring the caption up to date (with
    // no criterion ticked there is none, and the caption stays); the rows
    // printed are those the grid lists, with the balances it shows.
    pilihan();
    while (model->canFetchMore({})) model->fetchMore({});
    std::vector<savings::BarisTampil> baris;
    baris.reserve(size_t(model->rowCount()));
    for (int i = 0; i < model->rowCount(); ++i) {
        const QString saldo = model->nilai(i, 4).toString();
        baris.push_back({model->nilai(i, 1), model->nilai(i, 2),
                         saldo.trimmed().isEmpty() ? std::nullopt : core::baca_angka(saldo)});
    }
    savings::cetak_daftar(baris, Option7->isChecked() ? QStringLiteral("Semua") : judul_kategori);
}

void DPemasok::cetak_per_tanggal() {
    const std::optional<db::Seleksi> s = pilihan();
    if (!s) {
        ui::prompter().message(QString::fromLatin1(ledger::report::kGagal5));
        return;
    }
    savings::cetak_per_tanggal(*s, Option7->isChecked() ? QStringLiteral("Semua") : judul_kategori, Text6->text());
}

void DPemasok::ekspor_excel() {
    // No selection (nothing ticked, "Semua" off): a sheet without accounts.
    const db::Seleksi s = pilihan().value_or(seleksi_penabung().dan(QStringLiteral("1 = 0")));
    const bool per_hari = per_tanggal == 'Y';
    ledger::report::LembarExcel l;
    P1->setRange(0, 0);
    P1->show();
    const bool ok = ui::jalankan(this, kAdaKesalahan, [&] {
        l = lembar_penabung(core::db(), s, per_hari ? std::optional<QDate>(baca_tanggal_panel(Text6->text())) : std::nullopt,
                            Text6->text());
    });
    P1->setRange(0, 1);
    P1->hide();
    if (ok) ledger::report::buka_excel(l);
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
