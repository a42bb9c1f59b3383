/*
 * Shows the savers in a grid that reads its rows in blocks, with searching, category filters,
 * printing and spreadsheet export around it. A listing is expressed as a db::Seleksi, which
 * supplies both the rows and the count and total beneath them. The full list shows its first block
 * at once and is counted afterwards, whereas searches and categories are counted first and filled
 * after that. The field per_tanggal carries the choice between current and dated balances from the
 * buttons to the selection and export code, so it has to be set before those run.
 */
#include "savings/dpemasok_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/hakakses.h"
#include "core/session.h"
#include "core/setup/setup2_form.h"
#include "savings/dpemasok_frames_form.h"
#include "savings/isipemasok_form.h"
#include "savings/laporan_penabung.h"
#include "core/clock.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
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
    // Only ever widens: with a text 70 pixels wide the floor is 82, so a column of 60 grows to 82
    // and one of 95 stays at 95.
    grid->setColumnWidth(11, std::max(grid->columnWidth(11), jenis));
    grid->horizontalHeader()->setStretchLastSection(true);
    ui::lebar_menurut_kolom(grid);
}

DPemasok::DPemasok(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DPemasok"));
    setWindowTitle(QStringLiteral("Daftar Penabung"));
    Label2 = ui::judul_form(this, QStringLiteral("Daftar Penabung"));
    Label2->setObjectName(QStringLiteral("Label2"));

    model = new ui::ModelDaftar(this);
    flexgrid = grid_penabung(this, model);
    ringkasan_ = new ui::KerjaLuang(this);

    Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Mencari data"), this), QStringLiteral("Frame4"));
    cari_ = new ui::PanelCari({{QStringLiteral("No Simpanan"), QStringLiteral("Nama Penabung"),
                                QStringLiteral("Nomor Anggota"), QStringLiteral("Penanggung Jawab"),
                                QStringLiteral("Sektor"), QStringLiteral("Nama Produk")},
                               QStringLiteral("Berdasarkan :"),
                               QStringLiteral("Tulis data yang dicari :"),
                               QStringLiteral("Mulai cari"),
                               QStringLiteral("Command5")},
                              Frame4);
    QRadioButton** tombol_opsi[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    // The options follow the order of the captions given to PanelCari, and mulai_cari() maps the
    // same positions to columns, so captions, pointers and columns must be changed together.
    for (int i = 0; i < 6; ++i) *tombol_opsi[i] = cari_->opsi[i];
    Text1 = cari_->Text1;
    Command2 = cari_->Command2;
    Command5 = cari_->batal;

    auto* saldo = new FrameSaldoTanggal(Frame4);
    Frame3 = saldo;
    Text6 = saldo->Text6;
    DTPicker2 = saldo->DTPicker2;
    Command13 = saldo->Command13;
    Command10 = saldo->Command10;
    Command9 = saldo->Command9;
    Frame3->hide();
    auto* frame4_l = new QVBoxLayout(Frame4);
    frame4_l->addWidget(Frame3);
    frame4_l->addWidget(cari_);
    Frame4->hide();

    Text2 = ui::kotak_angka(this, QStringLiteral("Text2"));
    Text3 = ui::kotak_angka(this, QStringLiteral("Text3"));
    // Adding, changing and deleting savers follow the logged-in user's right 13.
    std::tie(Command1, cmdkoreksi, cmdhapus) = ui::tombol_register(this, core::sesi().hak(13));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Refresh"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Cari Data"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral(" Penabung Tidak Aktif"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Keluar"));
    Command12 = ui::tombol(this, QStringLiteral("Command12"), QStringLiteral("Non Aktif Kolektif"));
    // The collective close changes savers: the right of the list's edit, for
    // the button and its F8 alike.
    Command12->setEnabled(core::sesi().hak(13));
    Command7 = ui::tombol(this, QStringLiteral("Command7"), QStringLiteral("Cek Kode Double"));
    Label6 = ui::bernama(new QLabel(this), QStringLiteral("Label6"));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    QHBoxLayout* ringkas = ui::kaki_daftar(this, {Command12, Command7, Label6}, {Text2}, Text3);
    ui::tampil_saat_klik_ganda(Label2, {Command12, Command7, Label6});
    lblkolektif = ui::kunci_alat(this, Command12, Qt::Key_F8, QStringLiteral("lblkolektif"));
    ringkas->insertWidget(0, lblkolektif);
    ui::spasi_maju(flexgrid);
    tata = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(tata);
    layout->addWidget(Frame4);
    layout->addWidget(flexgrid, 1);
    layout->addLayout(ringkas);
    layout->addWidget(P1);
    layout->addLayout(ui::baris_tombol({Command1, cmdkoreksi, cmdhapus, Command3, Command6, cmdkeluar, Command4}));
    // Has to follow the creation of tata and of the date panel: it adds its row to tata and
    // connects Command9, Command10 and Command13.
    buat_kategori();

    connect(cari_, &ui::PanelCari::cari, this, &DPemasok::mulai_cari);
    // Shared by Refresh and the search panel's cancel button. The latter also hides the panel.
    const auto semua = [this] {
        isi_data();
        cari_->kosongkan();
    };
    connect(Command5, &QPushButton::clicked, this, [this, semua] {
        semua();
        Frame4->hide();
    });
    connect(Command3, &QPushButton::clicked, this, semua);
    connect(Command6, &QPushButton::clicked, this, [this] {
        tampil_panel_cari(false);
        // cetak_daftar() hides this button when it opens the date panel in the same frame, so it
        // must be shown again here.
        Command2->show();
        Option1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &DPemasok::isi_baru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &DPemasok::edit);
    connect(flexgrid, &QTableView::doubleClicked, this, [this] {
        // A double-click obeys the edit button's state, so it does nothing for a user without the
        // right or after mode_setup().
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

// No method here enables these four buttons again, so the restriction lasts as long as the form.
// Editing by double-click goes with them, because it tests cmdkoreksi.
void DPemasok::mode_setup() {
    for (QPushButton* b : {Command2, Command3, cmdhapus, cmdkoreksi}) b->setEnabled(false);
}

void DPemasok::tampil() {
    const QStringList judul = judul_daftar_penabung();
    model->set_judul(judul);
    // Check1 records that the widths have been set. Later fills stop here, so columns the user has
    // resized are not put back.
    if (Check1) return;
    atur_lebar(flexgrid, lebar_daftar_penabung());
    Check1 = true;
}

void DPemasok::tampil_ringkasan(const RingkasanDaftar& r) {
    // Figures given now stand: a count still being read would overwrite them.
    ringkasan_->batal();
    Text2->setText(core::format_angka(r.total));
    Text3->setText(QString::number(r.jumlah));
}

void DPemasok::tampil_baris(const db::Seleksi& s) {
    daftar_ = s;
    tampil();
    // An empty list has no row 0 to select. edit() and hapus() take the saver's code from the
    // current cell, so a filled list is ready for both at once.
    if (model->rowCount() > 0) flexgrid->setCurrentIndex(model->index(0, 1));
}

// The count must belong to the same selection as the rows, since the model is given it instead of
// finding it out. The row source keeps its own copy of the selection because it is called long
// after this method returns.
void DPemasok::isi(const db::Seleksi& s, int jumlah) {
    model->isi(judul_daftar_penabung(), jumlah,
               [s](int dari, int banyak) { return daftar_penabung(core::db(), s, dari, banyak); });
    tampil_baris(s);
}

void DPemasok::isi_data() {
    // Counting every account reads the whole table: the rows come first, and
    // the count and total follow a range of accounts at a time between the
    // user's keys, empty until then rather than wrong.
    const db::Seleksi s = saringan_daftar(std::nullopt);
    BarisDaftar awal;
    // The first block is read before the model is touched, so when the read fails the previous
    // rows and figures stay on screen.
    if (!ui::jalankan(this, kAdaKesalahan, [&] { awal = daftar_penabung(core::db(), s, 0, ui::kBlokDaftar); })) return;
    model->isi_bertahap(ui::tabel_kolom(judul_daftar_penabung()), std::move(awal), ui::kBlokDaftar,
                        [s](int dari, int banyak) { return daftar_penabung(core::db(), s, dari, banyak); });
    tampil_baris(s);
    Text2->clear();
    Text3->clear();
    ringkasan_->hitung(core::db, ringkasan_penabung_bertahap(s),
                       [this](const db::JumlahBertahap& j) { tampil_ringkasan(ringkasan_penabung(j)); });
}

void DPemasok::mulai_cari() {
    // Columns in the order of the search options, whose captions differ from the column names:
    // "Nomor Anggota" is index 2 and searches fax, "Sektor" is index 4 and searches kodepos.
    const KolomCari kolom[] = {KolomCari::kode,   KolomCari::nama,    KolomCari::fax,
                               KolomCari::kontak, KolomCari::kodepos, KolomCari::produk};
    // A negative index means that no option is selected, and then nothing is searched.
    if (const int i = cari_->opsi_terpilih(); i >= 0) cari_pada(kolom[i]);
}

// Counts before asking for rows, so an empty result is known early: the message appears and the
// panel stays open with its text selected. A hit fills the grid and hides the panel. In both cases
// the new figures are shown, which also stops a count still running for the full list. A failed
// count changes nothing.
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
    // Asked before open_as(), because afterwards a form just created could not be told from one
    // already open. A visible CmdUpdate marks a form that is editing. With no form open f is null,
    // sedang_baru is false and the entry starts blank.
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
    // A false result means the entry form could not show the account. Nothing here closes that
    // form, so it stays open behind the message.
    if (!f->edit(kode)) ui::prompter().message(kTidakTampil, {});
}

void DPemasok::hapus() {
    const QString kode = model->kunci(flexgrid->currentIndex());
    if (kode.isEmpty()) return;
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    // Set inside the guarded call and after the delete, so the answer no longer counts the saver
    // just removed.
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
    // Checked again here so that the run is refused even when the slot is reached by some way
    // other than the disabled button.
    if (!core::penjaga_hak(13)) return;
    if (!ui::prompter().ask(QStringLiteral("Anda yakin akan menon-aktifkan semua penabung yang saldonya 0 (nol)..??"),
                            QStringLiteral("Konfirmasi Non-Aktif Kolektif"), ui::Icon::Question))
        return;
    // One statement does the whole run: the bar only says that it runs.
    P1->setRange(0, 0);
    P1->show();
    Command12->setEnabled(false);
    savings::HasilNonaktif h;
    // The savings:: prefix is required: inside the class the plain name finds this method, not the
    // namespace function that does the work.
    const bool ok = ui::jalankan(this, QStringLiteral("Proses update data tidak berhasil!"),
                                 [&] { h = savings::nonaktif_kolektif(core::db()); });
    Command12->setEnabled(true);
    // A range of 0 to 0 makes QProgressBar show a busy indicator, and 0 to 1 ends it. Bar and
    // button are restored before the result is tested, so a failed run leaves the form usable.
    P1->setRange(0, 1);
    P1->hide();
    if (!ok) return;
    ui::prompter().message(savings::pesan_nonaktif(h), QStringLiteral("Pesan"));
    isi_data();
}

void DPemasok::cek_kode_double() {
    QStringList ganda;
    if (!ui::jalankan(this, kAdaKesalahan, [&] { ganda = kode_ganda(core::db()); })) return;
    // Each duplicate code gets its own message, and the next one appears when that is dismissed.
    // With no duplicates the loop is skipped and no message is shown.
    for (const QString& k : ganda) {
        Label6->setText(k);
        ui::prompter().message(QStringLiteral("Cek Kode : ") + k, {});
    }
    // Reached whether or not duplicates were found. A failed query has returned above, which
    // leaves the tools visible for another try.
    for (QWidget* w : std::initializer_list<QWidget*>{Command7, Command12, Label6}) w->hide();
}

void DPemasok::buat_kategori() {
    auto* tampilkan = new FrameTampilkan(this);
    Frame5 = tampilkan;
    Option7 = tampilkan->Option7;
    Option8 = tampilkan->Option8;
    Option9 = tampilkan->Option9;
    Option10 = tampilkan->Option10;
    Option11 = tampilkan->Option11;
    Combo1 = tampilkan->Combo1;
    Combo2 = tampilkan->Combo2;
    Combo3 = tampilkan->Combo3;
    Combo4 = tampilkan->Combo4;
    Combo5 = tampilkan->Combo5;
    Combo6 = tampilkan->Combo6;
    kriteria_ = new ui::PanelKriteria(Option7, this);
    // Each call ties a tick box to the combo box holding its value, and kategori() later asks for
    // the value by tick box. The numbering is not in step with the rows: the sub-sector uses
    // Combo5 and the person responsible uses Combo4.
    chjenis = kriteria_->kriteria(ui::kontrol<QCheckBox>(this, "chjenis", "Jenis"), Combo1);
    chproduk = kriteria_->kriteria(ui::kontrol<QCheckBox>(this, "chproduk", "Produk"), Combo2);
    chsektor = kriteria_->kriteria(ui::kontrol<QCheckBox>(this, "chsektor", "Sektor"), Combo3);
    chsubsektor = kriteria_->kriteria(ui::kontrol<QCheckBox>(this, "chsubsektor", "Sub Sektor"), Combo5);
    chjawab = kriteria_->kriteria(ui::kontrol<QCheckBox>(this, "chjawab", "Pnng Jawab"), Combo4);
    chtagih = kriteria_->kriteria(ui::kontrol<QCheckBox>(this, "chtagih", "Tagihan"), Combo6);
    btntampil = ui::tombol(this, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
    Command8 = ui::tombol(this, QStringLiteral("Command8"), QStringLiteral("Cetak Daftar"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));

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
    // One guarded call covers all four reads, so a failure leaves the remaining combo boxes
    // without items but the form still opens. The captions differ from the columns here too:
    // sector comes from kodepos, sub-sector from deskripsi and the person responsible from kontak.
    ui::jalankan(this, kAdaKesalahan, [this] {
        Combo2->addItems(nilai_kategori(core::db(), QStringLiteral("produk")));
        Combo3->addItems(nilai_kategori(core::db(), QStringLiteral("kodepos")));
        Combo5->addItems(nilai_kategori(core::db(), QStringLiteral("deskripsi")));
        Combo4->addItems(nilai_kategori(core::db(), QStringLiteral("kontak")));
    });
    Option7->setChecked(true);

    // QRadioButton emits clicked for a user's click but not for setChecked(), so code that selects
    // Option7 itself must also call pilih_semua().
    connect(Option7, &QRadioButton::clicked, this, &DPemasok::pilih_semua);
    struct OpsiTunggal {
        QRadioButton* opsi;
        QComboBox* combo;
        Tunggal t;
    };
    for (const OpsiTunggal u : {OpsiTunggal{Option8, Combo1, Tunggal::jenis}, OpsiTunggal{Option9, Combo2, Tunggal::produk},
                             OpsiTunggal{Option10, Combo3, Tunggal::sektor}, OpsiTunggal{Option11, Combo4, Tunggal::jawab}}) {
        // u is captured by value because the loop variable and its list are gone by the time a
        // signal arrives.
        connect(u.opsi, &QRadioButton::clicked, this, [this, u] { isi_tunggal(u.t, u.combo); });
        // A value picked lists again when its option is the one selected.
        connect(u.combo, qOverload<int>(&QComboBox::activated), this, [this, u] {
            if (u.opsi->isChecked()) isi_tunggal(u.t, u.combo);
        });
    }
    connect(btntampil, &QPushButton::clicked, this, &DPemasok::tampilkan);
    connect(Command8, &QPushButton::clicked, this, &DPemasok::cetak_daftar);
    connect(btnexcel, &QPushButton::clicked, this, [this] {
        // Set before the call because ekspor_excel() serves two buttons and reads this field to
        // choose between current and dated balances.
        per_tanggal = 'N';
        ekspor_excel();
    });
    connect(Command13, &QPushButton::clicked, this, [this] {
        per_tanggal = 'Y';
        cetak_per_tanggal();
    });
    connect(Command10, &QPushButton::clicked, this, [this] {
        per_tanggal = 'Y';
        ekspor_excel();
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        // Leaving the date panel returns to the unfiltered list, whatever category was chosen
        // before.
        cari_->kosongkan();
        Frame4->hide();
        Option7->setChecked(true);
        pilih_semua();
    });
}

KategoriPenabung DPemasok::kategori() const {
    KategoriPenabung k;
    k.semua = Option7->isChecked();
    k.jenis = kriteria_->nilai(chjenis);
    k.produk = kriteria_->nilai(chproduk);
    k.sektor = kriteria_->nilai(chsektor);
    k.sub_sektor = kriteria_->nilai(chsubsektor);
    k.jawab = kriteria_->nilai(chjawab);
    k.tagihan = kriteria_->nilai(chtagih);
    // Anything but 'Y' is passed on as 'N', so the current balance is the default.
    k.per_tanggal = per_tanggal == 'Y' ? 'Y' : 'N';
    return k;
}

std::optional<db::Seleksi> DPemasok::pilihan() {
    auto s = buka_kategori(kategori());
    // Two things can be absent: the selection itself, or a caption on it. In either case
    // judul_kategori keeps its former text.
    if (const auto j = s ? s->judul() : std::nullopt) judul_kategori = *j;
    return s;
}

void DPemasok::pilih_semua() {
    // isi_data() does not look at the ticks. Clearing them keeps the panel in agreement with the
    // unfiltered list.
    kriteria_->kosongkan();
    isi_data();
}

void DPemasok::isi_tunggal(Tunggal t, QComboBox* combo) {
    // Leaves only the combo box of the chosen option enabled: Option9 passes Combo2, so Combo1,
    // Combo3 and Combo4 go off. Combo5 and Combo6 have no single option and are not touched.
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4}) c->setEnabled(c == combo);
    const db::Seleksi s = saring_tunggal(t, combo->currentText());
    RingkasanDaftar r;
    try {
        // Counted before the grid is refilled, so after a failure the previous list and figures
        // remain.
        r = ringkasan_penabung(core::db(), s);
    } catch (const std::exception& e) {
        qWarning("category listing failed: %s", e.what());
        ui::prompter().message(ui::kPesanTakTerduga, {}, ui::Icon::Critical);
        return;
    }
    // A count of 0 gets no special treatment here, unlike in tampilkan(): the grid is filled with
    // no rows and the count box shows 0.
    isi(s, r.jumlah);
    tampil_ringkasan(r);
}

void DPemasok::tampilkan() {
    btntampil->setFocus();
    // Must come before pilihan(), which reads it through kategori(). Otherwise a 'Y' left by an
    // earlier dated print would carry over into this listing.
    per_tanggal = 'N';
    const std::optional<db::Seleksi> s = pilihan();
    RingkasanDaftar r;
    try {
        // Throwing sends the case without criteria down the same path as a database error, with
        // one message for both, and guarantees that s holds a value when it is dereferenced.
        if (!s) throw std::runtime_error("no criterion ticked");
        r = ringkasan_penabung(core::db(), *s);
    } catch (const std::exception& e) {
        qWarning("category filter failed: %s", e.what());
        ui::prompter().message(ui::kPesanTakTerduga, {}, ui::Icon::Critical);
        return;
    }
    // An empty category falls back to the full list instead of showing an empty grid.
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
    // The date controls and the search controls share Frame4, so exactly one of the two is made
    // visible before the frame itself is shown.
    Frame3->setVisible(tanggal);
    cari_->setVisible(!tanggal);
    Frame4->show();
}

void DPemasok::cetak_daftar() {
    if (ui::prompter().ask(QStringLiteral("Yes (Y) : Anda ingin mencetak daftar per periode\n"
                                          "No (N) : Anda ingin mencetak Saldo Akhir hingga akhir sekarang saja"),
                           QStringLiteral("Konfirmasi Cetak Saldo"), ui::Icon::Question)) {
        // Answering Yes prints nothing yet: the panel opens with today's date filled in, and
        // Command13 starts the dated print.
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
    // The loop above has fetched the blocks not yet scrolled to. Without it rowCount() would cover
    // only the rows loaded so far, and the print would stop short.
    std::vector<savings::BarisTampil> baris;
    baris.reserve(size_t(model->rowCount()));
    for (int i = 0; i < model->rowCount(); ++i) {
        // The balance is read back from column 4 as text. A blank cell becomes an absent value and
        // is not parsed as a number.
        const QString saldo = model->nilai(i, 4).toString();
        baris.push_back({model->nilai(i, 1), model->nilai(i, 2),
                         saldo.trimmed().isEmpty() ? std::nullopt : core::baca_angka(saldo)});
    }
    savings::cetak_daftar(baris, Option7->isChecked() ? QStringLiteral("Semua") : judul_kategori);
}

void DPemasok::cetak_per_tanggal() {
    // Built from the ticked categories, not from the grid rows, because the balances in the grid
    // are not those of the chosen date. Command13 has already set per_tanggal to 'Y', which the
    // selection takes over.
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
    // The date is read inside the guarded call, so an exception from it is handled like one from
    // the query. An export that is not dated passes no date at all.
    const bool ok = ui::jalankan(this, kAdaKesalahan, [&] {
        l = lembar_penabung(core::db(), s, per_hari ? std::optional<QDate>(baca_tanggal_panel(Text6->text())) : std::nullopt,
                            Text6->text());
    });
    P1->setRange(0, 1);
    P1->hide();
    // The sheet is opened only when it was built completely. The busy bar has been put away by
    // then in either case.
    if (ok) ledger::report::buka_excel(l);
}

void DPemasok::closeEvent(QCloseEvent* ev) {
    // Stops a count still in progress, whose result would be written into the text boxes of a form
    // that is closing.
    ringkasan_->batal();
    // The order of the test matters: tutup_daftar_penabung() is called only when Check2 is set,
    // and SETUP2 opens only if it then returns true. The close is accepted in every case.
    if (core::sesi().Check2 && core::tutup_daftar_penabung()) ui::forms().open(QStringLiteral("SETUP2"));
    ev->accept();
}

}  // namespace savings
