/*
 * Three windows over the bank register: a list with details, an entry form that adds or changes
 * one bank, and a picker that hands a bank to its caller through a callback. The list opens the
 * entry form in one of two modes, and after a save the form looks the list up by name and
 * refreshes it. The picker keeps the bank to hand over in hidden fields, which loading, searching
 * and moving through the rows fill and the final choice reads. Apart from the lookups for a
 * clicked row, database calls run inside ui::jalankan, and a false result ends the action.
 */
#include "cashbank/bank_form.h"

#include "core/database.h"
#include "core/error.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cashbank {

namespace {

QTreeWidget* daftar(QWidget* parent, const QStringList& kolom) {
    auto* t = ui::bernama(new QTreeWidget(parent), "ListView1");
    t->setHeaderLabels(kolom);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setAllColumnsShowFocus(true);
    ui::lebar_sesuai_isi(t);
    return t;
}

// Relies on column 0 holding the bank code, so a list built by daftar() must keep that column
// first. With no current row the result is an empty string.
QString kode_terpilih(QTreeWidget* t) { return t->currentItem() ? t->currentItem()->text(0) : QString(); }

// Does nothing when the list window does not exist, so the entry form can save without it.
void segarkan_daftar() {
    if (auto* f = qobject_cast<Bank*>(ui::forms().existing(QStringLiteral("Bank")))) f->isi_data();
}

}  // namespace

// ---------------------------------------------------------------- Bank

Bank::Bank(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Bank"));
    setWindowTitle(QStringLiteral("Daftar Bank"));
    ListView1 = daftar(this, {QStringLiteral("Kode Bank"), QStringLiteral("Nama Bank"), QStringLiteral("Perkiraan"),
                              QStringLiteral("Nama Penabung"), QStringLiteral("Nomor Rekening")});
    auto* detail = new QGroupBox(QStringLiteral("Detail Bank"), this);
    auto* fl = new QFormLayout(detail);
    auto baca_saja = [detail](const char* name) {
        auto* e = ui::bernama(new QLineEdit(detail), name);
        e->setReadOnly(true);
        return e;
    };
    txtalamat = baca_saja("txtalamat");
    txttelepon = baca_saja("txttelepon");
    txtfax = baca_saja("txtfax");
    fl->addRow(QStringLiteral("Alamat"), txtalamat);
    fl->addRow(QStringLiteral("Telepon"), txttelepon);
    fl->addRow(QStringLiteral("Fax"), txtfax);

    cmdisi = ui::bernama(new QPushButton(QStringLiteral("Isi baru"), this), "cmdisi");
    cmdkoreksi = ui::bernama(new QPushButton(QStringLiteral("Edit"), this), "cmdkoreksi");
    cmdhapus = ui::bernama(new QPushButton(QStringLiteral("Hapus"), this), "cmdhapus");
    cmdkeluar = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "cmdkeluar");
    auto* buttons = new QHBoxLayout;
    for (auto* b : {cmdisi, cmdkoreksi, cmdhapus}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdkeluar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 1);
    layout->addWidget(detail);
    layout->addLayout(buttons);
    // The filter gives the button row its arrow and Enter keys; a button added to the row must
    // also be added to the array in eventFilter.
    for (auto* b : {cmdisi, cmdkoreksi, cmdhapus, cmdkeluar}) b->installEventFilter(this);

    connect(cmdisi, &QPushButton::clicked, this, &Bank::isiBaru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &Bank::edit);
    connect(cmdhapus, &QPushButton::clicked, this, &Bank::hapus);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(ListView1, &QTreeWidget::itemClicked, this, &Bank::tampilDetail);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &Bank::edit);
    // Fills the list and the three detail fields, so it has to come after all of them have been
    // created.
    isi_data();
    resize(640, 420);
}

// The list is cleared before the read, so when the read fails it stays empty rather than showing
// rows that may be out of date.
void Bank::isi_data() {
    ListView1->clear();
    std::vector<DataBank> rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { rows = daftar_bank(core::db()); })) return;
    for (const auto& b : rows)
        new QTreeWidgetItem(ListView1, {b.kode, b.nama, b.perkiraan, b.penabung, b.no_rek});
    ui::lebar_sesuai_isi(ListView1);
    if (!rows.empty()) {
        // Making a row current from code does not emit itemClicked, so tampilDetail does not run;
        // the details are set here from the row already in hand.
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
        txtalamat->setText(rows.front().alamat);
        txttelepon->setText(rows.front().telepon);
        txtfax->setText(rows.front().fax);
    }
}

// The list has no columns for address, telephone and fax, so the bank is read again by its code.
// When no bank has that code, the fields keep their text.
void Bank::tampilDetail() {
    try {
        if (const auto b = baca_bank(core::db(), kode_terpilih(ListView1))) {
            txtalamat->setText(b->alamat);
            txttelepon->setText(b->telepon);
            txtfax->setText(b->fax);
        }
    } catch (const std::exception&) {
        // A click only shows details; nothing to tell when they cannot be read.
    }
}

// The list is hidden while new banks are entered; Isibank::keluar shows it again.
void Bank::isiBaru() {
    hide();
    if (auto* f = ui::forms().open_as<Isibank>(QStringLiteral("Isibank"))) f->modeBaru();
}

// Reads the whole bank afresh, because the list shows five of its nine fields and the form would
// otherwise write back blanks for the rest. With no current row the code is empty, and when no
// bank is found the form does not open.
void Bank::edit() {
    std::optional<DataBank> b;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { b = baca_bank(core::db(), kode_terpilih(ListView1)); }) || !b)
        return;
    if (auto* f = ui::forms().open_as<Isibank>(QStringLiteral("Isibank"))) f->modeEdit(*b);
}

void Bank::hapus() {
    // The code is taken before the question is asked, so the bank deleted is the one that was
    // current when the clerk pressed the button.
    const QString kode = kode_terpilih(ListView1);
    if (kode.isEmpty()) return;
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("KONFIRMASI"),
                            ui::Icon::Question))
        return;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { hapus_bank(core::db(), kode); })) return;
    isi_data();
}

// Left and Right step along the four buttons without wrapping round: Right on cmdhapus (i = 2)
// focuses cmdkeluar (i = 3), and Right there falls to `break` and the default handling. Enter
// clicks only the first and the last button here; on cmdkoreksi and cmdhapus it is left to the
// default handling too. A key that was used returns true, so the button does not see it as well.
bool Bank::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        QPushButton* urut[] = {cmdisi, cmdkoreksi, cmdhapus, cmdkeluar};
        for (int i = 0; i < 4; ++i) {
            if (obj != urut[i]) continue;
            if (key == Qt::Key_Right && i < 3) urut[i + 1]->setFocus();
            else if (key == Qt::Key_Left && i > 0) urut[i - 1]->setFocus();
            else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (i == 0 || i == 3)) urut[i]->click();
            else break;
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- Isibank

Isibank::Isibank(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Isibank"));
    setWindowTitle(QStringLiteral("Isi Data Bank"));
    auto* frame = new QGroupBox(QStringLiteral("Isi Data Bank"), this);
    auto field = [frame](const char* name) { return ui::bernama(new QLineEdit(frame), name); };
    kode = field("kode");
    nama = field("nama");
    Command1 = ui::tombol_pilih(frame, QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Pilih No. Perkiraan"));
    penabung = field("penabung");
    no_rek = field("no_rek");
    alamat = field("alamat");
    telepon = field("telepon");
    fax = field("fax");
    perkiraan = field("perkiraan");
    deskripsi = field("deskripsi");

    auto* fl = new QFormLayout(frame);
    fl->addRow(QStringLiteral("Kode Bank"), kode);
    auto* namaRow = new QHBoxLayout;
    namaRow->addWidget(nama, 1);
    fl->addRow(QStringLiteral("Nama Bank"), namaRow);
    auto* akunRow = new QHBoxLayout;
    akunRow->addWidget(perkiraan);
    akunRow->addWidget(Command1);
    akunRow->addWidget(deskripsi, 1);
    fl->addRow(QStringLiteral("Nomor Perkiraan"), akunRow);
    fl->addRow(QStringLiteral("Nama Penabung"), penabung);
    fl->addRow(QStringLiteral("Nomor Rekening"), no_rek);
    fl->addRow(new QLabel(QStringLiteral("Data Alamat Bank"), frame));
    fl->addRow(QStringLiteral("Alamat"), alamat);
    fl->addRow(QStringLiteral("Telepon"), telepon);
    fl->addRow(QStringLiteral("Fax"), fax);

    cmdsimpan = ui::bernama(new QPushButton(QStringLiteral("Simpan"), this), "cmdsimpan");
    cmdkeluar = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "cmdkeluar");
    cmdupdate = ui::bernama(new QPushButton(QStringLiteral("Update"), this), "cmdupdate");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {cmdsimpan, cmdupdate, cmdkeluar}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // Enter moves through the fields in this order.
    QWidget* urut[] = {kode, nama, Command1, penabung, no_rek, alamat, telepon, fax, cmdsimpan, cmdkeluar, cmdupdate,
                       perkiraan, deskripsi};
    // Links each widget to the next, so 13 widgets need 12 calls. Save and update both stand in
    // the chain although a mode shows just one of them; Qt passes over a hidden widget when it
    // moves the focus.
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);
    ui::pasang_enter_tab(this);
    // Qt asks the filter installed last first, so this form sees the events of these two widgets
    // before any filter put on them earlier.
    kode->installEventFilter(this);
    Command1->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, [this] {
        // The account number and its description are set together, as both are stored with the
        // bank; the focus then goes to the field that follows Command1 in the Enter order.
        ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
            perkiraan->setText(a.perkiraan);
            deskripsi->setText(a.deskripsi);
            penabung->setFocus();
        });
    });
    connect(cmdsimpan, &QPushButton::clicked, this, &Isibank::simpan);
    connect(cmdupdate, &QPushButton::clicked, this, &Isibank::update);
    connect(cmdkeluar, &QPushButton::clicked, this, &Isibank::keluar);
    resize(520, 380);
}

// An editable code and a visible cmdsimpan are also what cekKode looks at to know that a new bank
// is being entered, so both must be set here.
void Isibank::modeBaru() {
    kosongkan();
    kode->setReadOnly(false);
    cmdsimpan->show();
    cmdupdate->hide();
    kode->setFocus();
}

void Isibank::modeEdit(const DataBank& b) {
    // The two arrays are matched by position: f[2] is no_rek and takes v[2], b.no_rek. A field
    // added to one must go into the other at the same place, and the loop bound must grow with
    // them.
    QLineEdit* f[] = {kode, nama, no_rek, penabung, perkiraan, deskripsi, alamat, telepon, fax};
    const QString v[] = {b.kode, b.nama, b.no_rek, b.penabung, b.perkiraan, b.deskripsi, b.alamat, b.telepon, b.fax};
    for (int i = 0; i < 9; ++i) f[i]->setText(v[i]);
    // ubah_bank finds the row by this code, so it must not change while an existing bank is
    // edited.
    kode->setReadOnly(true);
    cmdsimpan->hide();
    cmdupdate->show();
    nama->setFocus();
}

// The values fill DataBank in the order its members are declared. All nine are strings, so the
// compiler would not notice two that were swapped.
DataBank Isibank::kumpulkan() const {
    return {kode->text(),      nama->text(),   no_rek->text(),  penabung->text(), perkiraan->text(),
            deskripsi->text(), alamat->text(), telepon->text(), fax->text()};
}

void Isibank::kosongkan() {
    for (QLineEdit* f : {kode, nama, no_rek, penabung, perkiraan, deskripsi, alamat, telepon, fax}) f->clear();
}

// Returns true when the code is free or no check is due. Only a new bank is checked: in edit mode
// the bank's own code would be found and reported as taken. A failed read counts as not free.
bool Isibank::cekKode() {
    if (cmdsimpan->isHidden() || kode->isReadOnly()) return true;
    bool ada = false;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ada = baca_bank(core::db(), kode->text()).has_value(); }))
        return false;
    if (!ada) return true;
    ui::prompter().message(pesan_kode_terpakai(), QStringLiteral("PESAN"));
    // The code is left as typed, so the clerk can correct it; leaving the field again repeats the
    // check.
    kode->setFocus();
    return false;
}

void Isibank::simpan() {
    // A code in use is refused with the focus back in "kode".
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { tambah_bank(core::db(), kumpulkan()); })) return;
    // Reached only after a successful save, so a refused bank keeps everything that was typed. The
    // form stays open, emptied for the next bank.
    kosongkan();
    kode->setFocus();
    segarkan_daftar();
}

// On failure the form stays open with its values. Bank::edit does not hide the list, so after a
// success closing the form is enough, and the list is then read again.
void Isibank::update() {
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ubah_bank(core::db(), kumpulkan()); })) return;
    close();
    segarkan_daftar();
}

// isiBaru may have hidden the list, so it is shown again before this form closes. The cast holds
// only as long as the form registered as "Bank" is of class Bank.
void Isibank::keluar() {
    if (auto* f = ui::forms().existing(QStringLiteral("Bank"))) {
        f->show();
        close();
        static_cast<Bank*>(f)->ListView1->setFocus();
        return;
    }
    close();
}

bool Isibank::eventFilter(QObject* obj, QEvent* ev) {
    // The result is not needed, since cekKode moves the focus back by itself. The event still goes
    // on, so the line edit can finish its own focus handling.
    if (obj == kode && ev->type() == QEvent::FocusOut) cekKode();
    if (obj == Command1 && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1->click();
            // Consuming the key makes Enter open the account picker instead of moving on to the
            // next field.
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- Dbank

Dbank::Dbank(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Dbank"));
    setWindowTitle(QStringLiteral("Pilih Bank"));
    ListView1 = daftar(this, {QStringLiteral("Kode Bank"), QStringLiteral("Nama Bank"), QStringLiteral("No. Rekening"),
                              QStringLiteral("No. Perkiraan")});

    auto* frame = new QGroupBox(QStringLiteral("Mencari data"), this);
    Text6 = ui::bernama(new QLineEdit(frame), "Text6");
    Option1 = ui::bernama(new QRadioButton(QStringLiteral("Berdasarkan Kode"), frame), "Option1");
    Option2 = ui::bernama(new QRadioButton(QStringLiteral("Berdasarkan Nama"), frame), "Option2");
    Command6 = ui::bernama(new QPushButton(QStringLiteral("Mulai cari"), frame), "Command6");
    auto* fl = new QVBoxLayout(frame);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Tulis yang dicari"), frame));
    r1->addWidget(Text6, 1);
    r1->addWidget(Command6);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(Option1);
    r2->addWidget(Option2);
    r2->addWidget(new QLabel(QStringLiteral("Cara pencarian : ( / )"), frame));
    r2->addStretch();
    fl->addLayout(r1);
    fl->addLayout(r2);

    // These fields are never shown. They carry the bank from serahkan() to pilih(): code, name,
    // account number, ledger account and its description.
    auto tersembunyi = [this](const char* name) {
        auto* e = ui::bernama(new QLineEdit(this), name);
        e->hide();
        return e;
    };
    Text1 = tersembunyi("Text1");
    Text2 = tersembunyi("Text2");
    Text3 = tersembunyi("Text3");
    Text4 = tersembunyi("Text4");
    Text5 = tersembunyi("Text5");
    cmdpilih = ui::bernama(new QPushButton(QStringLiteral("Pilih"), this), "cmdpilih");
    cmdkeluar = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "cmdkeluar");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdpilih);
    buttons->addWidget(cmdkeluar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    setTabOrder(Text6, ListView1);

    ui::tandai_aksi_enter(Text6);
    Text6->installEventFilter(this);
    ListView1->installEventFilter(this);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);
    connect(Text6, &QLineEdit::textChanged, this, [this](const QString& t) { Command6->setEnabled(!t.isEmpty()); });
    // Enter calls cari directly, so unlike Command6 it also works while the search box is empty.
    connect(Text6, &QLineEdit::returnPressed, this, &Dbank::cari);
    connect(Command6, &QPushButton::clicked, this, &Dbank::cari);
    // setFocus has two overloads; qOverload picks the one without an argument, because the
    // signal's bool is not a focus reason.
    connect(Option2, &QRadioButton::clicked, Text6, qOverload<>(&QWidget::setFocus));
    connect(ListView1, &QTreeWidget::itemClicked, this, &Dbank::pilihBaris);
    // The first click of a double click has already run pilihBaris, so the hidden fields hold that
    // row by the time pilih reads them.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &Dbank::pilih);
    connect(cmdpilih, &QPushButton::clicked, this, &Dbank::pilih);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    resize(560, 420);
}

// Replaces any earlier callback and loads the register again, so each opening starts with current
// rows and an empty search. A null result means the picker did not open, and cb is then never
// called.
Dbank* Dbank::buka(Callback cb) {
    auto* p = ui::forms().open_pemilih_as<Dbank>(QStringLiteral("Dbank"));
    if (!p) return nullptr;
    p->callback_ = std::move(cb);
    p->isi_data();
    return p;
}

void Dbank::isi_data() {
    std::vector<DataBank> rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { rows = daftar_bank(core::db()); })) return;
    isi(rows);
    // Until a row is clicked the first bank is handed over.
    if (!rows.empty()) serahkan(rows.front());
    Option1->setChecked(true);
    Text6->clear();
    // clear() emits textChanged only if there was text to remove, so the button is disabled here
    // as well for a box that was already empty.
    Command6->setEnabled(false);
    Text6->setFocus();
}

void Dbank::serahkan(const DataBank& b) {
    Text1->setText(b.kode);
    Text2->setText(b.nama);
    Text3->setText(b.no_rek);
    Text4->setText(b.perkiraan);
    Text5->setText(b.deskripsi);
}

// Fills the list only. A caller that changes the rows must also set the hand-over with serahkan(),
// or pilih() would still return a bank from the previous rows.
void Dbank::isi(const std::vector<DataBank>& rows) {
    ListView1->clear();
    for (const auto& b : rows) new QTreeWidgetItem(ListView1, {b.kode, b.nama, b.no_rek, b.perkiraan});
    ui::lebar_sesuai_isi(ListView1);
}

// The list has no column for deskripsi, so the bank is read again by its code. If that code is no
// longer there, the hand-over stays as it was.
void Dbank::pilihBaris() {
    try {
        if (const auto b = baca_bank(core::db(), kode_terpilih(ListView1))) serahkan(*b);
    } catch (const std::exception&) {
        // The hand-over keeps the bank it had.
    }
}

void Dbank::cari() {
    std::vector<DataBank> rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [&] { rows = cari_bank(core::db(), Text6->text().trimmed(), Option2->isChecked()); }))
        return;
    // Returns before isi(), so after a search without a result the former list and its hand-over
    // still belong together.
    if (rows.empty()) {
        ui::prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        return;
    }
    isi(rows);
    // As in every picker, the first bank found is the one Enter hands over, in
    // the list that now has the focus: never a bank the search left out.
    serahkan(rows.front());
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    ListView1->setFocus();
}

void Dbank::pilih() {
    if (Text1->text().isEmpty()) {  // the register is empty: nothing to hand over
        ui::prompter().beep();
        return;
    }
    // Only the five fields kept by serahkan() are filled; penabung, alamat, telepon and fax reach
    // the callback empty.
    DataBank b;
    b.kode = Text1->text();
    b.nama = Text2->text();
    b.no_rek = Text3->text();
    b.perkiraan = Text4->text();
    b.deskripsi = Text5->text();
    // The callback is moved out and cleared before it runs, so one choice calls it once, and it
    // may open this picker again with a new callback without that one being wiped afterwards.
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    close();
    if (cb) cb(b);
    ui::fokus_sesudah_pilih(this);
}

bool Dbank::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // The slash switches between searching by code and by name. It is consumed, so it does not
        // end up in the search text. Checking one radio button unchecks the other, as both share a
        // parent.
        if (obj == Text6 && k->text() == QLatin1String("/")) {
            (Option1->isChecked() ? Option2 : Option1)->setChecked(true);
            return true;
        }
        if (obj == ListView1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            pilih();
            return true;
        }
        if ((obj == Option1 || obj == Option2) && k->key() == Qt::Key_Space) {
            static_cast<QRadioButton*>(obj)->setChecked(true);
            Text6->setFocus();
            return true;
        }
    }
    // The filter sees a key press before the list has moved, so the new row can be read only on
    // release: with Down on the first row, the press still finds the first row current and the
    // release finds the second.
    if (obj == ListView1 && ev->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) pilihBaris();
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace cashbank
