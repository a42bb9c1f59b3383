/*
 * Builds two member list windows, one for active and one for inactive members, and carries out
 * what their buttons ask. The active window first asks the database for a row count, then gives
 * its model a loader that fetches rows by start and length; the inactive window loads its rows
 * whole. Counts, whole lists and writes run inside ui::jalankan, and a false result keeps the grid
 * as it was. Edit, delete and activation take the member number from the model's key for the
 * current row. Activating a member reloads both lists, so the two windows stay in step.
 */
#include "members/danggota_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/session.h"
#include "members/anggota.h"
#include "members/daftar.h"
#include "members/isianggota_form.h"
#include "members/tagihan.h"
#include "members/updatedata_form.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace members {

namespace {

const QString kTidakDitemukan = QStringLiteral("Data Tidak Ditemukan!");

QTableView* grid(QWidget* parent, ui::ModelDaftar* model) {
    QTableView* t = ui::grid_daftar(parent, model);
    // A QTableView takes its row height from the vertical header, so the compact rows are set
    // there.
    t->verticalHeader()->setDefaultSectionSize(20);
    return t;
}

// The search frame both lists share: the text, the two ways and the button,
// enabled exactly while there is text; Enter runs it.
QGroupBox* bingkai_cari(QWidget* parent, const QString& judul, QLineEdit*& teks, QRadioButton*& nomor,
                        QRadioButton*& nama, QPushButton*& cari, const QString& nama_teks, const QString& nama_cari,
                        const QString& label_cari) {
    // The reference parameters hand the new controls back to the calling window's own fields, so
    // each window can connect the button to its own slot.
    auto* f = new QGroupBox(judul, parent);
    teks = ui::kotak_teks(f, nama_teks);
    nomor = ui::bernama(new QRadioButton(QStringLiteral("Berdasar Nomor"), f), QStringLiteral("Option1"));
    nama = ui::bernama(new QRadioButton(QStringLiteral("Berdasar Nama"), f), QStringLiteral("Option2"));
    cari = ui::tombol(f, nama_cari, label_cari);
    // textChanged fires only on a change, so the state for the empty field is set by hand.
    cari->setEnabled(false);
    // One way is preset so that a search always has a method. The two buttons exclude each other
    // because they share the parent f.
    nomor->setChecked(true);
    auto* l = new QVBoxLayout(f);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Tulis yang dicari"), f));
    r1->addWidget(teks, 1);
    r1->addWidget(cari);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Metode pencarian"), f));
    r2->addWidget(nomor);
    r2->addWidget(nama);
    r2->addStretch();
    l->addLayout(r1);
    l->addLayout(r2);
    ui::tandai_aksi_enter(teks);
    QObject::connect(teks, &QLineEdit::textChanged, cari, [cari](const QString& t) { cari->setEnabled(!t.isEmpty()); });
    // Enter ends in the same clicked signal as the mouse, so a window connects only the button.
    QObject::connect(teks, &QLineEdit::returnPressed, cari, [cari] {
        if (cari->isEnabled()) cari->click();
    });
    return f;
}

// A search's answer: rows go to the grid; none gives the message and the text selected again.
bool ada_hasil(size_t n, QLineEdit* teks, QTableView* view) {
    // Both searches call this before they refill the model, so a search without hits leaves the
    // previous rows on screen.
    if (n == 0) {
        ui::prompter().message(kTidakDitemukan, {});
        teks->setFocus();
        teks->selectAll();
        return false;
    }
    view->setFocus();
    return true;
}

// The widths come in by value, so zeroing the first entry leaves the caller's own table untouched.
void pasang_lebar(QTableView* view, std::vector<int> twips) {
    if (!twips.empty()) twips[0] = 0;  // the key column stays hidden
    ui::lebar_kolom_twips(view, twips);
}

// Column 0 is hidden, so column 1 is made current to keep the current cell in sight. An empty
// model has no such index and is left alone.
void pilih_baris_pertama(QTableView* view) {
    if (view->model()->rowCount() > 0) view->setCurrentIndex(view->model()->index(0, 1));
}

}  // namespace

// ---------------------------------------------------------------- DAnggota

DAnggota::DAnggota(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DAnggota"));
    setWindowTitle(QStringLiteral("Daftar Anggota"));
    model = new ui::ModelDaftar(this);
    flexgrid = grid(this, model);
    Label2 = ui::judul_form(this, QStringLiteral("Daftar Anggota"));
    Label2->setObjectName(QStringLiteral("Label2"));

    // Option7 and Option9 get their own group box as parent; under the same parent as the search
    // buttons, all four would exclude one another.
    auto* filter = new QGroupBox(QStringLiteral("Tampilkan"), this);
    Option7 = ui::bernama(new QRadioButton(QStringLiteral("Semua"), filter), QStringLiteral("Option7"));
    Option9 = ui::bernama(new QRadioButton(QStringLiteral("Sektor"), filter), QStringLiteral("Option9"));
    Combo2 = ui::bernama(new QComboBox(filter), QStringLiteral("Combo2"));
    btntampil = ui::tombol(filter, QStringLiteral("btntampil"), QStringLiteral("Tampilkan"));
    btnexcel = ui::tombol(filter, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    btnexceltg = ui::tombol(filter, QStringLiteral("btnexceltg"), QStringLiteral("Excel Tagihan"));
    auto* fl = new QHBoxLayout(filter);
    for (QWidget* w : std::initializer_list<QWidget*>{Option7, Option9, Combo2, btntampil, btnexcel, btnexceltg})
        fl->addWidget(w);

    QGroupBox* pencarian = bingkai_cari(this, QStringLiteral("Mencari data"), Text1, Option1, Option2, Command6,
                                        QStringLiteral("Text1"), QStringLiteral("Command6"), QStringLiteral("Cari"));
    Command7 = ui::tombol(pencarian, QStringLiteral("Command7"), QStringLiteral("Refresh"));
    pencarian->layout()->addWidget(Command7);

    Text4 = ui::kotak_angka(this, QStringLiteral("Text4"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Isi baru"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Edit"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Hapus"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Anggota Tdk Aktif"));
    cmd_trans = ui::tombol(this, QStringLiteral("cmd_trans"), QStringLiteral("Transfer Data"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    Command9 = ui::tombol(this, QStringLiteral("Command9"), QStringLiteral("Cek Kode Double"));
    Label6 = ui::bernama(new QLabel(this), QStringLiteral("Label6"));
    // Both stay out of sight until the title is double-clicked, and cek_kode_double hides them
    // again.
    Command9->hide();
    Label6->hide();
    ui::tampil_saat_klik_ganda(Label2, {Command9, Label6});
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();

    auto* jumlah = new QHBoxLayout;
    jumlah->addWidget(new QLabel(QStringLiteral("Jumlah :"), this));
    jumlah->addWidget(Text4);
    jumlah->addWidget(new QLabel(QStringLiteral("Anggota"), this));
    jumlah->addStretch();
    jumlah->addWidget(Command9);
    jumlah->addWidget(Label6);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(filter);
    layout->addWidget(pencarian);
    layout->addWidget(flexgrid, 1);
    layout->addLayout(jumlah);
    layout->addWidget(P1);
    layout->addLayout(ui::baris_tombol({Command1, Command3, Command2, Command4, cmd_trans, Command5}));

    // The financial summary run: its button beside the count, its panel under the list.
    btnupdatedata = ui::tombol(this, QStringLiteral("btnupdatedata"), QStringLiteral("Update Data"));
    Frame4 = new PanelUpdateData(this);
    jumlah->addWidget(btnupdatedata);
    layout->addWidget(Frame4);
    connect(btnupdatedata, &QPushButton::clicked, Frame4, &PanelUpdateData::tampilkan);

    // Adding, changing and deleting members follow the logged-in user's right 64.
    const bool boleh = core::sesi().hak(64);
    for (QPushButton* b : {Command1, Command3, Command2}) b->setEnabled(boleh);

    // Option7 alone is enough to watch: choosing Option9 switches it off, which arrives here as
    // semua = false. Combo2 is enabled before it gets the focus, since a disabled widget can't
    // take it.
    connect(Option7, &QRadioButton::toggled, Combo2, [this](bool semua) {
        Combo2->setEnabled(!semua);
        if (!semua) Combo2->setFocus();
    });
    connect(btntampil, &QPushButton::clicked, this, &DAnggota::isi_data);
    connect(btnexcel, &QPushButton::clicked, this, &DAnggota::excel);
    connect(btnexceltg, &QPushButton::clicked, this, &DAnggota::excel_tagihan);
    connect(cmd_trans, &QPushButton::clicked, this, [] { ui::forms().open(QStringLiteral("TagihanPotongan")); });
    connect(Command6, &QPushButton::clicked, this, &DAnggota::cari);
    // isi_data reads the filter and not the search text, so the order of the two calls is free.
    // Clearing Text1 also disables Command6 through textChanged.
    connect(Command7, &QPushButton::clicked, this, [this] {
        isi_data();
        Text1->clear();
    });
    connect(Command1, &QPushButton::clicked, this, &DAnggota::isi_baru);
    connect(Command3, &QPushButton::clicked, this, &DAnggota::edit);
    connect(flexgrid, &QTableView::doubleClicked, this, [this] {
        // A double-click bypasses the button, so its state, set from the right above, is tested
        // here; edit() makes no such check.
        if (Command3->isEnabled()) edit();
    });
    connect(Command2, &QPushButton::clicked, this, &DAnggota::hapus);
    connect(Command4, &QPushButton::clicked, this, [] { ui::forms().open(QStringLiteral("DAnggotaTA")); });
    connect(Command9, &QPushButton::clicked, this, &DAnggota::cek_kode_double);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);

    // Set before the first isi_data(), which reads the filter, so the window opens on all members.
    Option7->setChecked(true);
    Combo2->setEnabled(false);
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [this] { Combo2->addItems(pilihan_anggota(core::db(), KolomPilihan::sektor)); });
    isi_data();
    ui::pasang_enter_tab(this);
    resize(760, 520);
}

// Sets headings after the model is refilled. isi_data and cari both pass lebar = false, so the
// widths are set only on the first successful load; a later search finds sudah_tampil_ true and
// skips them. If the first load fails, the flag stays false and the next good one sets the widths.
// Column 0 is hidden on every call.
void DAnggota::tampil(const QStringList& judul, bool lebar) {
    model->set_judul(judul);
    if (lebar || !sudah_tampil_) pasang_lebar(flexgrid, lebar_daftar_anggota());
    flexgrid->setColumnHidden(0, true);
    sudah_tampil_ = true;
}

void DAnggota::isi_data() {
    // An empty optional means all members. With Option7 chosen, the text in Combo2 is ignored even
    // though the combo still shows a sector.
    std::optional<QString> sektor;
    if (Option9->isChecked()) sektor = Combo2->currentText();
    int n = 0;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { n = hitung_anggota(core::db(), sektor); })) return;
    Text4->setText(QString::number(n));
    // The loader captures sektor by value, so it depends neither on this method's locals nor on
    // what the filter shows when a range of rows is fetched.
    model->isi(judul_daftar_anggota(), n,
               [sektor](int dari, int banyak) { return daftar_anggota(core::db(), sektor, dari, banyak); });
    tampil(judul_daftar_anggota(), false);
    pilih_baris_pertama(flexgrid);
}

// The sector filter is not passed on, so Option9 and Combo2 have no effect on a search. Text4 then
// shows the number of hits until isi_data puts the list's count back.
void DAnggota::cari() {
    const QString teks = Text1->text();
    const bool nama = Option2->isChecked();
    int n = 0;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { n = hitung_cari_anggota(core::db(), teks, nama); })) return;
    if (!ada_hasil(n, Text1, flexgrid)) return;
    Text4->setText(QString::number(n));
    // teks and nama are copies, so each range fetched belongs to the search that was counted, even
    // if the user has typed something else since.
    model->isi(judul_cari_anggota(), n,
               [teks, nama](int dari, int banyak) { return cari_anggota(core::db(), teks, nama, dari, banyak); });
    tampil(judul_cari_anggota(), false);
    pilih_baris_pertama(flexgrid);
}

// Edit and delete take an empty result to mean that no member is chosen, and do nothing.
QString DAnggota::nomor_terpilih() const { return model->kunci(flexgrid->currentIndex()); }

// Starts a new entry only in a form that was not open yet; calling isi_baru() on an open one could
// disturb what is being typed there.
void DAnggota::isi_baru() {
    if (ui::forms().existing(QStringLiteral("IsiAnggota"))) {
        ui::forms().open(QStringLiteral("IsiAnggota"));  // an open form comes forward as it is
        return;
    }
    if (auto* f = ui::forms().open_as<IsiAnggota>(QStringLiteral("IsiAnggota"))) f->isi_baru();
}

void DAnggota::edit() {
    const QString nomor = nomor_terpilih();
    if (nomor.isEmpty()) return;
    if (auto* f = ui::forms().open_as<IsiAnggota>(QStringLiteral("IsiAnggota"))) f->edit(nomor);
}

void DAnggota::hapus() {
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    // Read after the question is answered, so the row that is current at that moment counts.
    const QString nomor = nomor_terpilih();
    if (nomor.isEmpty()) return;
    // Starts true so that a false from hapus_anggota, which skips the check for remaining members,
    // doesn't bring up the "no data" message. The list is reloaded in that case too.
    bool tersisa = true;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            if (!hapus_anggota(core::db(), nomor)) return;
            tersisa = ada_anggota_tersisa(core::db());
        }))
        return;
    if (!tersisa) ui::prompter().message(QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
    isi_data();
}

// Shows the numbers from nomor_ganda one message at a time, with Label6 following along. Without
// duplicates the button and label simply disappear; a failed query leaves them visible for another
// try.
void DAnggota::cek_kode_double() {
    QStringList ganda;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ganda = nomor_ganda(core::db()); })) return;
    for (const QString& n : ganda) {
        Label6->setText(n);
        ui::prompter().message(QStringLiteral("Cek Kode : ") + n, {});
    }
    Command9->hide();
    Label6->hide();
}

// The sheet is read afresh from the database by the filter as it stands at the click, not copied
// from the grid, so a search on display doesn't narrow it. The argument true asks for active
// members; DAnggotaTA passes false.
void DAnggota::excel() {
    ledger::report::LembarExcel l;
    std::optional<QString> sektor;
    if (Option9->isChecked()) sektor = Combo2->currentText();
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { l = lembar_anggota(core::db(), true, sektor); })) return;
    ledger::report::buka_excel(l);
}

void DAnggota::excel_tagihan() {
    // The progress callback runs the event loop while this method is still at work, so a second
    // call can arrive; the disabled button marks the export as running.
    if (!btnexceltg->isEnabled()) return;
    std::optional<QString> sektor;
    if (Option9->isChecked()) sektor = Combo2->currentText();
    btnexceltg->setEnabled(false);
    P1->setValue(0);
    P1->show();
    ledger::report::LembarExcel l;
    const bool ok = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        l = lembar_tagihan(core::db(), sektor, [this](int posisi, int jumlah, const QString&) {
            // The maximum goes first because QProgressBar ignores a value outside its range: with
            // the default maximum of 100, position 150 of 300 would not show.
            P1->setMaximum(jumlah);
            P1->setValue(posisi);
            // Lets the bar repaint while the export holds the thread. User input is held back
            // until later, so a click can't start another slot halfway through.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    // Reached after success and failure alike, so the bar never stays behind; the button comes
    // back once the sheet has been passed on.
    P1->hide();
    if (ok) ledger::report::buka_excel(l);
    btnexceltg->setEnabled(true);
}

// ---------------------------------------------------------------- DAnggotaTA

DAnggotaTA::DAnggotaTA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DAnggotaTA"));
    setWindowTitle(QStringLiteral("Anggota Tidak Aktif"));
    model = new ui::ModelDaftar(this);
    model->set_belang(false);
    flexgrid = grid(this, model);
    QGroupBox* pencarian = bingkai_cari(this, QStringLiteral("Pencarian Data"), txtcari, Option1, Option2, Cmdcari,
                                        QStringLiteral("txtcari"), QStringLiteral("Cmdcari"), QStringLiteral("Cari"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Aktif-kan"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("                          Daftar Anggota"), this));
    layout->addWidget(flexgrid, 1);
    layout->addWidget(pencarian);
    layout->addLayout(ui::baris_tombol({Command1, btnexcel, Command2}));

    connect(Cmdcari, &QPushButton::clicked, this, &DAnggotaTA::cari);
    connect(Command1, &QPushButton::clicked, this, &DAnggotaTA::aktifkan);
    connect(flexgrid, &QTableView::doubleClicked, this, &DAnggotaTA::aktifkan);
    connect(btnexcel, &QPushButton::clicked, this, &DAnggotaTA::excel);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    ui::pasang_enter_tab(this);
    resize(480, 440);
}

namespace {
// Headings and widths are matched column by column, so the two lists must keep the same length.
// Widths are in twips, 1440 to the inch: 1200 is 5/6 inch, and the leading 0 belongs to the hidden
// key column.
const QStringList kJudulTA = {QString(), QStringLiteral("Nomor"), QStringLiteral("Nama Anggota")};
const std::vector<int> kLebarTA = {0, 1200, 3180};
}  // namespace

void DAnggotaTA::isi_data() {
    BarisDaftar rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { rows = daftar_anggota_ta(core::db()); })) return;
    // The rows are moved into the model in one piece, without the counted loading that DAnggota
    // uses.
    model->isi(kJudulTA, std::move(rows));
    pasang_lebar(flexgrid, kLebarTA);
    pilih_baris_pertama(flexgrid);
}

void DAnggotaTA::cari() {
    BarisDaftar rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [&] { rows = cari_anggota_ta(core::db(), txtcari->text(), Option2->isChecked()); }))
        return;
    // The size has to be read before the rows are moved into the model below. After a search the
    // full list returns when a member is activated, since aktifkan ends in isi_data.
    if (!ada_hasil(rows.size(), txtcari, flexgrid)) return;
    model->isi(kJudulTA, std::move(rows));
    pasang_lebar(flexgrid, kLebarTA);
    pilih_baris_pertama(flexgrid);
}

void DAnggotaTA::aktifkan() {
    const QString nomor = model->kunci(flexgrid->currentIndex());
    if (!ui::jalankan(this, QStringLiteral("Tidak ada data !"), [&] {
            // Thrown inside the lambda so that a missing selection takes the same way out as a
            // failed update: jalankan gives false and neither list is reloaded.
            if (nomor.isEmpty()) throw core::UserError(QStringLiteral("Tidak ada data !"), {});
            aktifkan_anggota(core::db(), nomor);
        }))
        return;
    isi_data();
    // The other window, if open, gains the member and must reload too. The slot is called by its
    // name as text, so renaming DAnggota::isi_data would break this without a compile error. The
    // direct connection reloads it before this method returns.
    if (QWidget* f = ui::forms().existing(QStringLiteral("DAnggota")))
        QMetaObject::invokeMethod(f, "isi_data", Qt::DirectConnection);
}

void DAnggotaTA::excel() {
    ledger::report::LembarExcel l;
    // nullopt means no sector limit: the sheet covers the inactive members whatever the search
    // shows.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { l = lembar_anggota(core::db(), false, std::nullopt); })) return;
    ledger::report::buka_excel(l);
}

}  // namespace members
