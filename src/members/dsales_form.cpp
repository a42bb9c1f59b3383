/*
 * Runs the officer list in four modes, as register, set-up step or one of two pickers, together
 * with the entry form that adds officers. buka opens the window, stores the callback, sets the
 * mode and loads the rows; the mode decides which buttons can be used. The chosen officer waits in
 * the hidden fields Text1 and Text2 until pilih hands both to the callback. Adding hides the
 * register and opens Isisales, whose save reloads the open lists and whose closing brings the
 * register back. During set-up, a save there also unlocks the button that leads on to the loan
 * register.
 */
#include "members/dsales_form.h"

#include "core/ceksetup.h"
#include "core/database.h"
#include "core/session.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace members {

namespace {

const QString kRegister = QStringLiteral("Dsales");
// The picker is the same form under a name the menu map does not guard.
const QString kPicker = QStringLiteral("DsalesPilih");
const QString kBelumLengkap = QStringLiteral("Masih ada data yang belum diisi!");

// The two pick modes differ here only in which of the two "Pilih" buttons is shown.
bool mode_pilih(ModeSales m) { return m == ModeSales::PilihPinjaman || m == ModeSales::PilihPenabung; }

// Qt reports the main Enter key and the one on the keypad as different keys.
bool enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// Both open instances show the officers as they are now.
void segarkan_register() {
    // qobject_cast gives null for a window that isn't open, which is then skipped.
    for (const QString& nama : {kRegister, kPicker})
        if (auto* f = qobject_cast<Dsales*>(ui::forms().existing(nama))) f->isi_data();
}

}  // namespace

// ---------------------------------------------------------------- Dsales

Dsales::Dsales(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Dsales"));
    setWindowTitle(QStringLiteral("Daftar Avalis"));
    auto* judul = ui::judul_form(this, QStringLiteral("Avalis / Penanggung Jawab"));
    ListView1 = ui::bernama(new QTreeWidget(this), QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat")});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    // These fields are storage, not input: they carry the chosen code and name to pilih().
    Text1->hide();
    Text2->hide();
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Isi baru"));
    cmdhapus = ui::tombol(this, QStringLiteral("cmdhapus"), QStringLiteral("Hapus"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Pilih"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Pilih"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Lanjutkan Setup"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    auto* tombol = new QHBoxLayout;
    for (auto* b : {Command3, cmdhapus, Command1, Command4, Command5}) tombol->addWidget(b);
    tombol->addStretch();
    tombol->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addWidget(ListView1, 1);
    layout->addLayout(tombol);

    // The filter sees the list's keys before the tree does; eventFilter relies on that for Enter.
    ListView1->installEventFilter(this);
    connect(ListView1, &QTreeWidget::itemClicked, this, &Dsales::pilihBaris);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &Dsales::pilih);
    connect(Command3, &QPushButton::clicked, this, &Dsales::isiBaru);
    connect(cmdhapus, &QPushButton::clicked, this, &Dsales::hapus);
    connect(Command1, &QPushButton::clicked, this, &Dsales::pilih);
    connect(Command4, &QPushButton::clicked, this, &Dsales::pilih);
    connect(Command5, &QPushButton::clicked, this, &Dsales::lanjutkanSetup);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Gives the buttons a valid state even when the window is opened by name and not through buka,
    // which sets its own mode afterwards.
    atur_mode(ModeSales::Daftar);
    isi_data();
    resize(560, 380);
}

Dsales* Dsales::buka(ModeSales mode, Callback cb) {
    auto* f = mode_pilih(mode) ? ui::forms().open_pemilih_as<Dsales>(kPicker) : ui::forms().open_as<Dsales>(kRegister);
    if (!f) return nullptr;
    // Must come before atur_mode, which drops the callback in the register and set-up modes. The
    // rows are loaded again because a picker hidden after an earlier pick may come back with an
    // old list.
    f->callback_ = std::move(cb);
    f->atur_mode(mode);
    f->isi_data();
    f->ListView1->setFocus();
    return f;
}

void Dsales::atur_mode(ModeSales mode) {
    mode_ = mode;
    const bool pilih = mode_pilih(mode);
    Command1->setVisible(mode == ModeSales::PilihPinjaman);
    Command4->setVisible(mode == ModeSales::PilihPenabung);
    Command3->setVisible(!pilih);
    cmdhapus->setVisible(!pilih);
    // In set-up "Hapus" is visible but greyed out; only the plain register can delete.
    cmdhapus->setEnabled(mode == ModeSales::Daftar);
    Command2->setEnabled(mode != ModeSales::Setup);
    // The set-up goes on to the loan register; without it the step ends by
    // closing the register.
    Command5->setVisible(mode == ModeSales::Setup && ui::forms().has(QStringLiteral("Dpelanggan")));
    // Locked whenever the mode is set; Isisales::simpan unlocks it once an officer has been saved.
    Command5->setEnabled(false);
    if (!pilih) callback_ = nullptr;
}

void Dsales::isi_data() {
    std::vector<BarisSales> rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { rows = daftar_sales(core::db()); })) return;
    ListView1->clear();
    // Each item adds itself to the tree, which owns it. The clear() above deletes the old items,
    // so no item pointer may be kept across a reload.
    for (const auto& s : rows) new QTreeWidgetItem(ListView1, {s.kodes, s.namas, s.alamats});
    ui::lebar_sesuai_isi(ListView1);
    if (rows.empty()) return;  // the hand-over keeps what it held
    // Making a row current from code emits no itemClicked, so pilihBaris doesn't run and the
    // hand-over fields are filled here from the same first row.
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    Text1->setText(rows.front().kodes);
    Text2->setText(rows.front().namas);
}

void Dsales::pilihBaris() {
    const QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    try {
        // Looks the officer up again by code, so the name handed over is the one stored now and
        // not the one listed at the last load.
        if (const auto s = baca_sales(core::db(), item->text(0))) {
            Text1->setText(s->kode);
            Text2->setText(s->nama);
        }
    } catch (const std::exception&) {
        // The hand-over keeps the officer it had.
    }
}

void Dsales::isiBaru() {
    hide();
    // Isisales::closeEvent normally shows the register again. If the entry form doesn't open,
    // nothing else would, so it is shown at once.
    if (!ui::forms().open(QStringLiteral("Isisales"))) show();
}

void Dsales::hapus() {
    const QTreeWidgetItem* item = ListView1->currentItem();
    // Repeats the button's state, so a call that doesn't come from the button deletes nothing in a
    // picker or during set-up.
    if (!item || cmdhapus->isHidden() || !cmdhapus->isEnabled()) return;
    // Copied out because the item belongs to the list and is deleted by a reload.
    const QString kode = item->text(0);
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { hapus_sales(core::db(), kode); })) return;
    segarkan_register();
}

void Dsales::pilih() {
    // Double-click and Enter arrive here in every mode; with both "Pilih" buttons hidden they do
    // nothing.
    if (Command1->isHidden() && Command4->isHidden()) return;
    if (ListView1->topLevelItemCount() == 0 || Text1->text().isEmpty()) {  // nothing to hand over
        ui::prompter().beep();
        return;
    }
    const DataSales s{Text1->text(), Text2->text()};
    // Taken out before it runs, so one buka gives at most one hand-over, and a callback that calls
    // buka again can store a new one without losing it here. A moved-from std::function has no
    // guaranteed state, hence the explicit null.
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    // A pick only hides the register; it keeps its list for the next caller.
    hide();
    if (cb) cb(s);
    ui::fokus_sesudah_pilih(this);
}

void Dsales::lanjutkanSetup() {
    QWidget* f = ui::forms().open(QStringLiteral("Dpelanggan"));
    if (!f) return;
    if (auto* lanjut = f->findChild<QWidget*>(QStringLiteral("Command5"))) lanjut->show();
    // The loan register's own list buttons wait until the set-up is over.
    for (auto* b : f->findChildren<QPushButton*>()) {
        // Button texts may carry a mnemonic mark: "&Edit" becomes "Edit" and matches the list
        // below.
        const QString t = b->text().remove(QLatin1Char('&'));
        for (const char* c : {"Mulai Cari", "Refresh Data", "Hapus", "Edit", "Peminjam Tidak Aktif"})
            if (t.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) b->setEnabled(false);
    }
    // Hidden and not closed: closing would run closeEvent, which can mark the set-up as finished
    // while the loan register step is still ahead.
    hide();
}

void Dsales::closeEvent(QCloseEvent* e) {
    // Closing the register during the first-run set-up ends it; the picker
    // never does.
    if (!mode_pilih(mode_) && core::sesi().Check2) {
        // An exception must not escape from a Qt event handler, so a failure is only logged and
        // the window still closes.
        try {
            core::tandai_setup_selesai(core::db());
        } catch (const std::exception& ex) {
            qWarning("set-up steps not marked: %s", ex.what());
        }
    }
    e->accept();
}

bool Dsales::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == ListView1) {
        if (ev->type() == QEvent::KeyPress && enter(static_cast<QKeyEvent*>(ev))) {
            pilih();
            // Consumes the key, so the tree doesn't act on Enter as well.
            return true;
        }
        // On the press the filter runs before the tree has moved: with Down on row 1,
        // currentItem() is still row 1. By the release it is row 2, so the row is read then.
        if (ev->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(ev)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) pilihBaris();
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- Isisales

Isisales::Isisales(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Isisales"));
    setWindowTitle(QStringLiteral("Data Avalis"));
    auto* frame = new QGroupBox(QStringLiteral("Isi Data Avalis"), this);
    txtkode = ui::kotak_teks(frame, QStringLiteral("txtkode"));
    txtnama = ui::kotak_teks(frame, QStringLiteral("txtnama"));
    txtalamat = ui::kotak_teks(frame, QStringLiteral("txtalamat"));
    txttelepon = ui::kotak_teks(frame, QStringLiteral("txttelepon"));
    txtfax = ui::kotak_teks(frame, QStringLiteral("txtfax"));
    // Address, telephone and fax start as "-", so a first entry that leaves them alone doesn't
    // save them empty.
    for (auto* f : {txtalamat, txttelepon, txtfax}) f->setText(QStringLiteral("-"));
    auto* fl = new QFormLayout(frame);
    fl->addRow(new QLabel(QStringLiteral("Isi data Avalis"), frame));
    fl->addRow(QStringLiteral("Kode"), txtkode);
    fl->addRow(QStringLiteral("Nama"), txtnama);
    fl->addRow(QStringLiteral("Alamat"), txtalamat);
    fl->addRow(QStringLiteral("Telepon"), txttelepon);
    fl->addRow(QStringLiteral("Fax"), txtfax);
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(ui::baris_tombol({Command1, Command2}));

    QWidget* urut[] = {txtkode, txtnama, txtalamat, txttelepon, txtfax, Command1, Command2};
    // Each call links two neighbours, so the seven widgets need six calls, made in order; i + 1
    // keeps the last pair inside the array.
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);
    ui::pasang_enter_tab(this);
    txtkode->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Isisales::simpan);
    connect(Command2, &QPushButton::clicked, this, &Isisales::keluar);
    resize(420, 260);
}

// True for an empty or unused code, false for a used one or a failed lookup. The event filter
// ignores the result; there only the message and the returned focus matter.
bool Isisales::cekKode() {
    if (txtkode->text().isEmpty()) return true;
    bool ada = false;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ada = baca_sales(core::db(), txtkode->text()).has_value(); }))
        return false;
    if (!ada) return true;
    // Only a warning: the save relies on the table's key.
    ui::prompter().message(pesan_kode_sales_terpakai(), QStringLiteral("PESAN"));
    txtkode->setFocus();
    return false;
}

void Isisales::simpan() {
    const IsiSales s{txtkode->text(), txtnama->text(), txtalamat->text(), txttelepon->text(), txtfax->text()};
    // A failed save returns before the fields are cleared, so the typed data stays for correction.
    if (!ui::jalankan(this, kBelumLengkap, [&] { simpan_sales(core::db(), s); })) return;
    // isHidden asks about the button's own setting. isVisible would be false here, because the
    // register around it is hidden while this form is open. The button is unhidden only in set-up
    // mode.
    if (auto* d = qobject_cast<Dsales*>(ui::forms().existing(kRegister)); d && !d->Command5->isHidden())
        d->Command5->setEnabled(true);
    // The form stays open and empty, ready for the next officer.
    for (auto* f : {txtkode, txtnama, txtalamat, txttelepon, txtfax}) f->clear();
    txtkode->setFocus();
    segarkan_register();
}

void Isisales::keluar() { close(); }

void Isisales::closeEvent(QCloseEvent* e) {
    // The register made way for the entry; it comes back however the entry closes.
    if (QWidget* d = ui::forms().existing(kRegister)) d->show();
    e->accept();
}

bool Isisales::eventFilter(QObject* obj, QEvent* ev) {
    // The event still goes on to the field, which needs it to end its own focus state.
    if (obj == txtkode && ev->type() == QEvent::FocusOut) cekKode();
    return QWidget::eventFilter(obj, ev);
}

}  // namespace members
