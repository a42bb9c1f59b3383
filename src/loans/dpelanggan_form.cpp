/*
 * Shows the list of active loans and narrows it by category, quick list or search. Each way of
 * narrowing builds a db::Seleksi, which fills the grid block by block and is kept in saringan_, so
 * that a print can read the same selection in full. Searches and categories count their loans
 * before touching the grid, while the full list shows its rows first and counts afterwards.
 * Checking Option7 is itself a command: its toggled signal reloads the full list, and several
 * paths rely on that. The constructor therefore makes its connections first and checks Option7
 * near the end.
 */
#include "loans/dpelanggan_form.h"

#include "core/database.h"
#include "core/format.h"
#include "core/hakakses.h"
#include "core/session.h"
#include "ledger/report/common.h"
#include "loans/excel_pinjaman_form.h"
#include "loans/isipelanggan_form.h"
#include "loans/laporan_pinjaman.h"
#include "loans/pemeliharaan_pinjaman_form.h"
#include "loans/periode_form.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kerja_luang.h"
#include "ui/kontrol.h"
#include "ui/kontrol_bernama.h"
#include "ui/panel_cari.h"
#include "ui/panel_kriteria.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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

#include <memory>

namespace loans {

namespace {

// The boxes start disabled, as no criterion is ticked and no quick list is chosen yet. The fixed
// minimum of 12 characters with this size policy keeps a long name from widening the frame.
QComboBox* daftar_pilihan(QWidget* parent, const QString& nama) {
    auto* c = ui::bernama(new QComboBox(parent), nama);
    c->setEnabled(false);
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

}  // namespace

Dpelanggan::Dpelanggan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Dpelanggan"));
    setWindowTitle(QStringLiteral("Daftar Peminjam"));
    Label2 = ui::judul_form(this, QStringLiteral("Daftar Peminjam"));
    Label2->setObjectName(QStringLiteral("Label2"));

    model = new ui::ModelDaftar(this);
    flexgrid = ui::grid_daftar(this, model);
    ringkasan_ = new ui::KerjaLuang(this);
    flexgrid->verticalHeader()->setDefaultSectionSize(20);
    flexgrid->installEventFilter(this);

    // The frame "Tampilkan".
    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Tampilkan"), this), QStringLiteral("Frame1"));
    chjenis = ui::kontrol<QCheckBox>(Frame1, "chjenis", "Produk");
    chsektor = ui::kontrol<QCheckBox>(Frame1, "chsektor", "Sektor");
    chsubsektor = ui::kontrol<QCheckBox>(Frame1, "chsubsektor", "Sub Sektor");
    chavalis = ui::kontrol<QCheckBox>(Frame1, "chavalis", "Avalis");
    chperiode = ui::kontrol<QCheckBox>(Frame1, "chperiode", "Periode");
    chtagih = ui::kontrol<QCheckBox>(Frame1, "chtagih", "Tagihan");
    Combo1 = daftar_pilihan(Frame1, QStringLiteral("Combo1"));
    Combo2 = daftar_pilihan(Frame1, QStringLiteral("Combo2"));
    Combo5 = daftar_pilihan(Frame1, QStringLiteral("Combo5"));
    Combo3 = daftar_pilihan(Frame1, QStringLiteral("Combo3"));
    Combo4 = daftar_pilihan(Frame1, QStringLiteral("Combo4"));
    Combo6 = daftar_pilihan(Frame1, QStringLiteral("Combo6"));
    Combo4->addItems({QStringLiteral("BULANAN"), QStringLiteral("MINGGUAN")});
    Combo6->addItems({QStringLiteral("SEMUA"), QStringLiteral("YA"), QStringLiteral("TIDAK")});
    Option7 = ui::bernama(new QRadioButton(QStringLiteral("Semua"), Frame1), QStringLiteral("Option7"));
    // The arrow keys on this button are caught in eventFilter, which is the way to the four hidden
    // options below.
    Option7->installEventFilter(this);
    Option8 = ui::kontrol<QRadioButton>(Frame1, "Option8", "Jenis");
    Option9 = ui::kontrol<QRadioButton>(Frame1, "Option9", "Sektor");
    Option10 = ui::kontrol<QRadioButton>(Frame1, "Option10", "Avalis");
    Option11 = ui::kontrol<QRadioButton>(Frame1, "Option11", "Periode");
    for (QRadioButton* o : {Option8, Option9, Option10, Option11}) o->hide();
    // The group makes the five options exclude one another: checking one unchecks the previous
    // one, which emits toggled(false) there. The handlers below act on the true side alone, so one
    // change runs one load.
    opsi_tampil_ = new QButtonGroup(this);
    for (QRadioButton* o : {Option7, Option8, Option9, Option10, Option11}) opsi_tampil_->addButton(o);
    Text5 = ui::kotak_teks(Frame1, QStringLiteral("Text5"));
    // daftar_cepat reads the period code from here. Combo4 got its first current item above,
    // before its change signal was connected, so the starting code has to be set by hand.
    Text5->setText(QStringLiteral("b"));
    Text5->hide();
    btntampil = ui::tombol(Frame1, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
    auto* fl = new QGridLayout(Frame1);
    kriteria_ = new ui::PanelKriteria(Option7, this);
    const std::pair<QCheckBox*, QComboBox*> kriteria[] = {{chjenis, Combo1},   {chsektor, Combo2},
                                                          {chsubsektor, Combo5}, {chavalis, Combo3},
                                                          {chperiode, Combo4}, {chtagih, Combo6}};
    // Three pairs go in a row, box and list side by side: i = 4, the period, lands in row 1,
    // columns 2 and 3. Columns 0 to 5 are then taken, which leaves column 6 for Option7 and
    // btntampil.
    for (int i = 0; i < 6; ++i) {
        kriteria_->kriteria(kriteria[i].first, kriteria[i].second);
        fl->addWidget(kriteria[i].first, i / 3, 2 * (i % 3));
        fl->addWidget(kriteria[i].second, i / 3, 2 * (i % 3) + 1);
    }
    fl->addWidget(Option7, 0, 6);
    fl->addWidget(btntampil, 1, 6);

    // The search panel.
    Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Mencari data"), this), QStringLiteral("Frame4"));
    cari_ = new ui::PanelCari({{QStringLiteral("Kode Rek Pinjaman"), QStringLiteral("Nama Peminjam"),
                                QStringLiteral("Kode / Nama Avalis"), QStringLiteral("No Anggota"),
                                QStringLiteral("Jaminan"), QStringLiteral("Sektor")},
                               QString(),
                               QStringLiteral("Data yang dicari :"),
                               QStringLiteral("Mulai Cari"),
                               QStringLiteral("Command8"),
                               // Enter searches even with an empty text: every loan whose field holds a value.
                               true},
                              Frame4);
    QRadioButton** tombol_opsi[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    // The options follow the order of the captions given above; mulai_cari maps the same positions
    // to search columns, so the captions and that table must change together.
    for (int i = 0; i < 6; ++i) *tombol_opsi[i] = cari_->opsi[i];
    Text1 = cari_->Text1;
    Command2 = cari_->Command2;
    Command8 = cari_->batal;
    // An empty holder for the period panel, which is created further down. It can be hidden by
    // itself while the search part of Frame4 stays in use.
    slot_periode = ui::bernama(new QWidget(Frame4), QStringLiteral("slot_periode"));
    auto* slot_l = new QVBoxLayout(slot_periode);
    slot_l->setContentsMargins(0, 0, 0, 0);
    auto* cari_l = new QVBoxLayout(Frame4);
    cari_l->addWidget(cari_);
    cari_l->addWidget(slot_periode);
    Frame4->hide();

    Text2 = ui::kotak_angka(this, QStringLiteral("Text2"));
    Text3 = ui::kotak_angka(this, QStringLiteral("Text3"));
    Text4 = ui::kotak_angka(this, QStringLiteral("Text4"));
    // Adding, changing and deleting loans follow the logged-in user's right 14.
    std::tie(Command1, cmdkoreksi, cmdhapus) = ui::tombol_register(this, core::sesi().hak(14));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Refresh Data"));
    Command7 = ui::tombol(this, QStringLiteral("Command7"), QStringLiteral("Cari data"));
    Command11 = ui::tombol(this, QStringLiteral("Command11"), QStringLiteral("Cetak Daftar"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Simulasi Angsuran"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Peminjam Tidak Aktif"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Lanjut.."));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Keluar"));
    Command9 = ui::tombol(this, QStringLiteral("Command9"), QStringLiteral("Cek Data Double"));
    Command12 = ui::tombol(this, QStringLiteral("Command12"), QStringLiteral("Non Aktif Kolektif"));
    // The collective close changes loans: the right of the list's edit, for
    // the button and its F8 alike.
    Command12->setEnabled(core::sesi().hak(14));
    Command10 = ui::tombol(this, QStringLiteral("Command10"), QStringLiteral("Non Aktif Kolektif"));
    Label6 = ui::bernama(new QLabel(this), QStringLiteral("Label6"));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    for (QWidget* w : std::initializer_list<QWidget*>{Command5, P1}) w->hide();
    Command5->setEnabled(false);
    QHBoxLayout* ringkas =
        ui::kaki_daftar(this, {Command9, Command12, Command10, Label6}, {Text2, Text3}, Text4, QStringLiteral("Pinjaman"));
    ui::tampil_saat_klik_ganda(Label2, {Command9, Label6, Command12});
    lblkolektif = ui::kunci_alat(this, Command12, Qt::Key_F8, QStringLiteral("lblkolektif"));
    ringkas->insertWidget(0, lblkolektif);
    ui::spasi_maju(flexgrid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Frame1);
    layout->addWidget(Frame4);
    layout->addWidget(flexgrid, 1);
    layout->addLayout(ringkas);
    layout->addWidget(P1);
    layout->addLayout(ui::baris_tombol({Command1, cmdkoreksi, cmdhapus, Command3, Command7}));
    layout->addLayout(ui::baris_tombol({Command11, Command6, btnexcel, cmdkeluar, Command5, Command4}));

    // Going through the button lets a double-click follow the same enabled state as the button
    // itself.
    connect(flexgrid, &QTableView::doubleClicked, this, [this] {
        if (cmdkoreksi->isEnabled()) cmdkoreksi->click();
    });
    connect(cari_, &ui::PanelCari::cari, this, &Dpelanggan::mulai_cari);
    const auto semua = [this] {
        isi_data();
        cari_->kosongkan();
    };
    // semua loads the list outright because checking Option7 emits nothing when it is already
    // checked, and the refresh would then do nothing.
    connect(Command3, &QPushButton::clicked, this, [this, semua] {
        semua();
        Option7->setChecked(true);
    });
    connect(Command8, &QPushButton::clicked, this, [this, semua] {
        semua();
        Frame4->hide();
        Option7->setChecked(true);
    });
    // Frame4 also serves the print by period, which shows slot_periode, so a plain search has to
    // hide it again.
    connect(Command7, &QPushButton::clicked, this, [this] {
        Frame4->show();
        slot_periode->hide();
        Command2->show();
        Option1->setFocus();
    });
    // The loan actions: entry, edit, delete and the title's maintenance tools.
    const auto segarkan = [this] { isi_data(); };
    connect(Command1, &QPushButton::clicked, this, [segarkan] { Isipelanggan::buka_baru(segarkan); });
    // Without a current row the code is empty and the click does nothing.
    connect(cmdkoreksi, &QPushButton::clicked, this, [this, segarkan] {
        if (const QString k = kode_terpilih(); !k.isEmpty()) Isipelanggan::buka_edit(k, segarkan);
    });
    connect(cmdhapus, &QPushButton::clicked, this,
            [this, segarkan] { hapus_pinjaman_terpilih(this, kode_terpilih(), segarkan); });
    // The button was enabled or disabled when the window was built; the right is asked for again
    // at the moment of use.
    connect(Command12, &QPushButton::clicked, this, [this, segarkan] {
        if (core::penjaga_hak(14)) nonaktif_kolektif_terpilih(this, P1, segarkan);
    });
    connect(Command9, &QPushButton::clicked, this, [this] { cek_data_double(this, Label6, Command9, Command12); });
    connect(Command5, &QPushButton::clicked, this, [this] { lanjut_setup_peminjam(this); });

    // The period panel: balances as at a day, printed or exported.
    Frame3 = new PanelPeriode(slot_periode);
    slot_periode->layout()->addWidget(Frame3);
    // The category is read when the panel asks for the print, not when it was opened, so ticks
    // changed in between count.
    connect(Frame3, &PanelPeriode::cetak, this,
            [this](const QDate& d) { cetak_saldo_per_tanggal(kategori(), judul_kategori(), d); });
    connect(Frame3, &PanelPeriode::excel, this, [this](const QDate& d) { ekspor_excel(*this, d); });
    // No date stands for an export without a balance day; the period panel passes one through the
    // same function.
    connect(btnexcel, &QPushButton::clicked, this, [this] { ekspor_excel(*this, std::nullopt); });
    connect(Frame3, &PanelPeriode::batal, this, [this] {
        Text1->clear();
        Frame4->hide();
        Option7->setChecked(true);
    });
    // A yes only opens the period panel and sets the wider scope; the printing waits for the
    // panel's own signal. A no prints the rows of the current selection at once.
    connect(Command11, &QPushButton::clicked, this, [this] {
        if (tanya_cetak_per_periode()) {
            per_periode_ = 'Y';
            Frame3->mulai();
            Frame4->show();
            slot_periode->show();
            Command2->show();
            return;
        }
        per_periode_ = 'N';
        std::vector<BarisDaftarPinjaman> baris;
        // baris_tampil throws when the database fails. jalankan then gives false, and nothing is
        // printed from a half-filled list.
        if (!ui::jalankan(this, ledger::report::kGagal4, [&] { baris = baris_tampil(); })) return;
        cetak_saldo_sekarang(baris, semua_dipilih(), judul_kategori());
    });
    connect(Command6, &QPushButton::clicked, this, [this] { simulasi_angsuran(kode_terpilih()); });
    connect(cmdkeluar, &QPushButton::clicked, this, [] {
        // Opening is tried only when a form of that name is registered, so without one the button
        // does nothing.
        if (ui::forms().has(QStringLiteral("PLGTA"))) ui::forms().open(QStringLiteral("PLGTA"));
    });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);

    // Keeps the count in step with each tick and untick that the panel reports; pilih_semua puts
    // it back to 0.
    kriteria_->set_sesudah_centang([this](QCheckBox*, bool on) { jumlah_centang += on ? 1 : -1; });
    connect(Option7, &QRadioButton::toggled, this, [this](bool on) {
        if (on) pilih_semua();
    });
    for (QRadioButton* o : {Option8, Option9, Option10, Option11})
        connect(o, &QRadioButton::toggled, this, [this, o](bool on) {
            if (on) daftar_cepat(o);
        });
    const std::pair<QComboBox*, QRadioButton*> isi_ulang[] = {
        {Combo1, Option8}, {Combo2, Option9}, {Combo3, Option10}, {Combo4, Option11}};
    for (const auto& [list, o] : isi_ulang)
        connect(list, &QComboBox::currentIndexChanged, this, [this, list = list, o = o] {
            // The code must be renewed before daftar_cepat runs, since the period list filters by
            // Text5 and not by the caption in Combo4.
            if (list == Combo4) Text5->setText(kode_periode(Combo4->currentText()));
            // A change in a box reloads the grid only while its own quick list is the chosen one;
            // otherwise the box is just a criterion waiting for btntampil.
            if (o->isChecked()) daftar_cepat(o);
        });
    connect(btntampil, &QPushButton::clicked, this, &Dpelanggan::tampilkan_kategori);

    // Adding items to an empty box makes the first one current and emits currentIndexChanged. None
    // of Option8 to Option11 is checked at this point, so that starts no quick list.
    isi_pilihan();
    // Gives mulai_cari a chosen column from the start.
    Option1->setChecked(true);
    // Choosing "Semua" fills the list.
    Option7->setChecked(true);
    ui::pasang_enter_tab(this);
    resize(1000, 560);
}

Dpelanggan* Dpelanggan::terbuka() {
    // The cast gives nullptr both when no such form exists and when the form of that name is of
    // another class.
    return qobject_cast<Dpelanggan*>(ui::forms().existing(QStringLiteral("Dpelanggan")));
}

// Reads the frame as it stands now, which may differ from what the grid shows: ticks take effect
// there only through tampilkan_kategori, while saringan_ holds the selection on display.
KategoriPinjaman Dpelanggan::kategori() const {
    KategoriPinjaman k;
    k.semua = Option7->isChecked();
    k.produk = kriteria_->nilai(chjenis);
    k.sektor = kriteria_->nilai(chsektor);
    k.sub_sektor = kriteria_->nilai(chsubsektor);
    k.avalis = kriteria_->nilai(chavalis);
    k.periode = kriteria_->nilai(chperiode);
    k.tagihan = kriteria_->nilai(chtagih);
    k.per_periode = per_periode_;
    return k;
}

bool Dpelanggan::semua_dipilih() const { return Option7->isChecked(); }

QString Dpelanggan::judul_kategori() const { return judul_; }

QString Dpelanggan::kode_terpilih() const { return model->kunci(flexgrid->currentIndex()); }

// Reads the database afresh, so loans changed since the grid was filled come out in their present
// state.
std::vector<BarisDaftarPinjaman> Dpelanggan::baris_tampil() const { return baris_pinjaman(core::db(), saringan_); }

// Unlike tampilhd this also sets the widths. tampil_baris calls it for the first fill alone, so
// later fills leave the column widths as they are.
void Dpelanggan::tampil() {
    model->set_judul(judul_daftar_pinjaman());
    ui::lebar_kolom_twips(flexgrid, lebar_daftar_pinjaman());
    flexgrid->horizontalHeader()->setStretchLastSection(true);
    ui::lebar_menurut_kolom(flexgrid);
}

void Dpelanggan::tampilhd() { model->set_judul(judul_daftar_pinjaman()); }

namespace {

// Reads the rows of a selection in blocks, each going on from the last code read.
ui::ModelDaftar::Pengambil ambil_pinjaman(const db::Seleksi& s) {
    // Holds the offset where the next block must start and the last code read. It is shared
    // because copies of the returned function have to go on from the same place.
    auto akhir = std::make_shared<std::pair<int, QString>>(0, QString());
    return [s, akhir](int dari, int banyak) {
        std::optional<QString> sesudah;
        if (dari > 0) {
            // Only the next block in sequence can be read, as the code to go on from is known for
            // that offset alone. If 50 rows were read from 0, a request at 50 goes on after the
            // 50th code, while one at 120 gets an empty block. A request at 0 starts over.
            if (dari != akhir->first) return BarisGrid{};
            sesudah = akhir->second;
        }
        BarisGrid rows = daftar_pinjaman(core::db(), s, banyak, sesudah);
        // Column 1 must hold the loan code and the rows must come in code order, or the next block
        // would skip or repeat loans. An empty block leaves the position unchanged.
        if (!rows.empty()) *akhir = {dari + int(rows.size()), rows.back()[1].toString()};
        return rows;
    };
}

}  // namespace

void Dpelanggan::tampil_ringkasan(const RingkasanPinjaman& r) {
    // Figures given now stand: a count still being read would overwrite them.
    ringkasan_->batal();
    Text2->setText(core::format_angka(r.bunga));
    Text3->setText(core::format_angka(r.pokok));
    Text4->setText(QString::number(r.jumlah));
}

void Dpelanggan::tampil_baris(const db::Seleksi& s) {
    // Recorded with every fill, so that baris_tampil prints what the grid shows.
    saringan_ = s;
    if (model->rowCount() > 0) flexgrid->setCurrentIndex(model->index(0, 1));
    if (sudah_tampil_) {
        tampilhd();
    } else {
        tampil();
        sudah_tampil_ = true;
    }
}

// r must have been counted for this same s, because its count becomes the model's row count. The
// model is filled first, as tampil_baris needs a row to make current.
void Dpelanggan::isi(const db::Seleksi& s, const RingkasanPinjaman& r) {
    model->isi(judul_daftar_pinjaman(), r.jumlah, ambil_pinjaman(s));
    tampil_ringkasan(r);
    tampil_baris(s);
}

void Dpelanggan::isi_data() {
    // Counting every loan reads the whole table: the rows come first, and the
    // count and totals follow a range of loans at a time between the user's
    // keys, empty until then rather than wrong.
    const db::Seleksi s = saringan_aktif();
    const ui::ModelDaftar::Pengambil ambil = ambil_pinjaman(s);
    BarisGrid awal;
    // The first block is read before the model is touched, so after a failure the old list, its
    // totals and saringan_ all remain.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { awal = ambil(0, ui::kBlokDaftar); })) return;
    // The model must get the very function that read the first block. A fresh one would still
    // remember offset 0 and answer the request for the second block with no rows.
    model->isi_bertahap(ui::tabel_kolom(judul_daftar_pinjaman()), std::move(awal), ui::kBlokDaftar, ambil);
    tampil_baris(s);
    for (QLineEdit* t : {Text2, Text3, Text4}) t->clear();
    // core::db is passed as a function, not called here, so the connection is fetched when the
    // count needs it.
    ringkasan_->hitung(core::db, ringkasan_pinjaman_bertahap(s),
                       [this](const db::JumlahBertahap& j) { tampil_ringkasan(ringkasan_pinjaman(j)); });
}

void Dpelanggan::mulai_cari() {
    // The order matches the option buttons: "No Anggota" is the fourth, index 3, and gives
    // CariPinjaman::anggota. A negative index means no option is chosen, and nothing is searched.
    const CariPinjaman kolom[] = {CariPinjaman::kode,    CariPinjaman::nama,    CariPinjaman::avalis,
                                  CariPinjaman::anggota, CariPinjaman::jaminan, CariPinjaman::sektor};
    if (const int i = cari_->opsi_terpilih(); i >= 0) cari_pada(kolom[i]);
}

void Dpelanggan::cari_pada(CariPinjaman kolom) {
    const db::Seleksi s = saringan_cari(kolom, Text1->text());
    RingkasanPinjaman r;
    // Counting comes before any change to the grid, so both a failure and an empty result can
    // leave the list alone.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = ringkasan_pinjaman(core::db(), s); })) return;
    if (r.jumlah == 0) {
        // The list and its totals stay as they were.
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    isi(s, r);
    // The focus goes to the grid before the panel is hidden; hiding a widget that holds it would
    // make Qt choose the next one.
    flexgrid->setFocus();
    Frame4->hide();
}

void Dpelanggan::isi_pilihan() {
    PilihanKategori p;
    // The four lists are read together before any box is filled, so a failure leaves all four
    // empty and the form still opens. Combo4 and Combo6 have fixed entries and do not depend on
    // this.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { p = pilihan_kategori(core::db()); })) return;
    Combo1->addItems(p.produk);
    Combo2->addItems(p.sektor);
    Combo5->addItems(p.sub_sektor);
    Combo3->addItems(p.avalis);
}

void Dpelanggan::pilih_semua() {
    kriteria_->kosongkan();
    // Set outright after the clearing, so the count is right whether or not the clearing reported
    // each untick to the hook in the constructor.
    jumlah_centang = 0;
    isi_data();
}

// Runs one quick list, either when its option is checked or when its box changes while the option
// is checked. It filters on that single value and ignores the ticked criteria.
void Dpelanggan::daftar_cepat(QRadioButton* opsi) {
    const std::pair<QRadioButton*, QComboBox*> cepat[] = {
        {Option8, Combo1}, {Option9, Combo2}, {Option10, Combo3}, {Option11, Combo4}};
    // Leaves just the box of the chosen list usable; the other three are disabled.
    for (const auto& [o, list] : cepat) list->setEnabled(o == opsi);
    db::Seleksi s;
    if (opsi == Option8)
        s = saringan_cepat(DaftarCepat::jenis, Combo1->currentText());
    else if (opsi == Option9)
        s = saringan_cepat(DaftarCepat::sektor, Combo2->currentText());
    else if (opsi == Option10)
        s = saringan_cepat(DaftarCepat::avalis, Combo3->currentText());
    else
        s = saringan_cepat(DaftarCepat::periode, Text5->text());
    RingkasanPinjaman r;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = ringkasan_pinjaman(core::db(), s); })) return;
    isi(s, r);
}

void Dpelanggan::tampilkan_kategori() {
    btntampil->setFocus();
    // A print by period may have left the scope at 'Y'. It must be reset before kategori() below,
    // which copies it into the filter.
    per_periode_ = 'N';
    const std::optional<db::Seleksi> s = saring_kategori(kategori());
    RingkasanPinjaman r;
    // Nothing ticked while "Semua" is off is no category at all.
    if (!s || !ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = ringkasan_pinjaman(core::db(), *s); })) {
        // Reports the missing category only; for a failed read jalankan was already given the
        // text.
        if (!s) ui::prompter().message(ui::kPesanTakTerduga, {}, ui::Icon::Critical);
        return;
    }
    if (r.jumlah == 0) {
        ui::prompter().message(QStringLiteral(" Tidak Ada Data Pada Kategori Yang Anda Pilih ..."), {},
                               ui::Icon::Information);
        // Checking Option7 when it is already checked emits no signal, so the full list is then
        // loaded directly. Otherwise checking it reaches pilih_semua through toggled.
        if (Option7->isChecked())
            pilih_semua();
        else
            Option7->setChecked(true);
        return;
    }
    // Taken over only once loans were found, so an empty category leaves the caption of the last
    // one shown. A selection without a title leaves it too.
    if (const auto j = s->judul()) judul_ = *j;
    isi(*s, r);
}

bool Dpelanggan::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    const int k = static_cast<QKeyEvent*>(ev)->key();
    // Returning true stops the event here, so the grid does not also act on the Enter.
    if (obj == flexgrid && ui::tekan_enter(ev)) return true;
    if (obj == Option7 && (k == Qt::Key_Down || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Left)) {
        // The quick lists lie under their boxes: the arrows walk "Semua" and
        // the four of them in turn, the focus staying where it is.
        QRadioButton* urut[] = {Option7, Option8, Option9, Option10, Option11};
        int i = 0;
        while (i < 5 && !urut[i]->isChecked()) ++i;
        // With none of the five checked the walk starts from "Semua".
        if (i == 5) i = 0;
        // Four steps forward in a ring of five are one step back. Up from "Semua" gives (0 + 4) %
        // 5 = 4, Option11; Down from Option11 gives (4 + 1) % 5 = 0, "Semua" again.
        const int langkah = k == Qt::Key_Down || k == Qt::Key_Right ? 1 : 4;
        // This is what loads the list: the toggled signal runs pilih_semua or daftar_cepat for the
        // option reached.
        urut[(i + langkah) % 5]->setChecked(true);
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void Dpelanggan::closeEvent(QCloseEvent* e) {
    // Stops a count still under way, so it does not go on reading for a closed window.
    ringkasan_->batal();
    // Closing the list during the first-run set-up ends the set-up.
    tutup_setup_peminjam(this);
    QWidget::closeEvent(e);
}

}  // namespace loans
