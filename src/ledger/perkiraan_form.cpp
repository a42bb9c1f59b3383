/*
 * Shows the chart of accounts as nine group tabs and offers one entry form for adding or changing
 * an account. The list opens that form in new or edit mode and passes the tab index, which is also
 * the group index and the radio button id there. The entry form gathers its controls into one
 * IsiAkun, hands it to the ledger functions, and on success has the list refilled. Which of its
 * save buttons is hidden, together with nomorEdit_, tells the two modes apart.
 */
#include "ledger/perkiraan_form.h"

#include "core/database.h"
#include "core/error.h"
#include "db/connection.h"
#include "ledger/coa.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace ledger {

namespace {

// Indexed by tab, and the names do not run in step with it: index 6 is Label9, 7 is Label10 and 8
// is Label8. Reordering would give the wrong label the name.
const char* const kLabelList[9] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                   "Label6", "Label9", "Label10", "Label8"};
// Option7 to Option9 are the level buttons of the same form, so the last three groups continue at
// Option10.
const char* const kOptionGrup[9] = {"Option1", "Option2", "Option3",  "Option4", "Option5",
                                    "Option6", "Option10", "Option11", "Option12"};

IsiPerkiraan* form_isi() { return ui::forms().open_as<IsiPerkiraan>(QStringLiteral("IsiPerkiraan")); }

// After a save or update the list form shows group 01 again, refilled.
void segarkan_daftar() {
    // The list may not be open when an account is saved; then there is nothing to refresh.
    if (auto* f = qobject_cast<perkiraan*>(ui::forms().existing(QStringLiteral("perkiraan")))) {
        // Switching to tab 0 loads nothing by itself, because the tab handler skips index 0;
        // isi_data() does the refill.
        f->SSTab1->setCurrentIndex(0);
        f->isi_data();
    }
}

}  // namespace

// ---------------------------------------------------------------- perkiraan

perkiraan::perkiraan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("perkiraan"));
    setWindowTitle(QStringLiteral("Daftar Perkiraan"));

    SSTab1 = ui::bernama(new QTabWidget(this), "SSTab1");
    QStringList captions;
    // If the captions cannot be read the list stays empty, value(i) gives an empty text, and the
    // default titles remain.
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { captions = caption_grup(core::db()); });
    for (int i = 0; i < 9; ++i) {
        auto* page = new QWidget(SSTab1);
        Label[size_t(i)] = ui::bernama(new QLabel(QStringLiteral("Daftar Perkiraan"), page), kLabelList[i]);
        if (!captions.value(i).isEmpty()) Label[size_t(i)]->setText(captions.value(i));
        models_[size_t(i)] = new AkunModel(
            {QStringLiteral("No. Perkiraan "), QStringLiteral("Nama Perkiraan"), QStringLiteral("Level")}, this);
        auto* view = tabel_akun(page, models_[size_t(i)]);
        view->setObjectName(QStringLiteral("ListView%1").arg(i + 1));
        ListView[size_t(i)] = view;
        auto* pl = new QVBoxLayout(page);
        pl->addWidget(Label[size_t(i)]);
        pl->addWidget(view, 1);
        // Two digits with a leading zero: index 0 becomes "01", index 8 becomes "09".
        SSTab1->addTab(page, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // `i` is captured by value, so each table keeps looking into its own model.
        connect(view, &QAbstractItemView::clicked, this, [this, i](const QModelIndex& ix) {
            Text1->setText(models_[size_t(i)]->rows()[size_t(ix.row())].perkiraan);
        });
        connect(view, &QAbstractItemView::doubleClicked, this, [this, i](const QModelIndex& ix) {
            Text1->setText(models_[size_t(i)]->rows()[size_t(ix.row())].perkiraan);
            edit();
        });
    }
    // Never shown; it carries the account number that edit() will open.
    Text1 = ui::bernama(new QLineEdit(this), "Text1");
    Text1->hide();
    Command1 = ui::bernama(new QPushButton(QStringLiteral("Isi baru"), this), "Command1");
    cmdkoreksi = ui::bernama(new QPushButton(QStringLiteral("Edit"), this), "cmdkoreksi");
    cmdhapus = ui::bernama(new QPushButton(QStringLiteral("Hapus"), this), "cmdhapus");
    Command7 = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "Command7");

    auto* buttons = new QHBoxLayout;
    for (auto* b : {Command1, cmdkoreksi, cmdhapus}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command7);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &perkiraan::isiBaru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &perkiraan::edit);
    connect(cmdhapus, &QPushButton::clicked, this, &perkiraan::hapus);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);

    // Must come before the next line, which reads the first row of model 0 so that "Edit" has an
    // account without any click.
    isi_data();
    if (!models_[0]->rows().empty()) Text1->setText(models_[0]->rows().front().perkiraan);
    // The other tabs are read when they are turned to, and again at each later visit.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab > 0) isi_tab(tab);
    });
    resize(640, 480);
}

// Rows are gathered in a local vector first, so a failed read returns with the table still showing
// its former content.
void perkiraan::isi_tab(int tab) {
    std::vector<Akun> rows;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            for (auto& a : akun_grup(core::db(), tab)) rows.push_back({a.perkiraan, a.deskripsi, a.lain});
        }))
        return;
    // Noted before the move below, after which `rows` can no longer be asked.
    const bool ada = !rows.empty();
    models_[size_t(tab)]->setRows(std::move(rows));
    ui::lebar_sesuai_isi(ListView[size_t(tab)]);
    // Gives the tab a current row, which hapus() needs before it can act.
    if (ada) ListView[size_t(tab)]->setCurrentIndex(models_[size_t(tab)]->index(0, 0));
}

void perkiraan::isiBaru() {
    if (auto* f = form_isi()) f->modeBaru(SSTab1->currentIndex());
}

void perkiraan::edit() {
    if (Text1->text().isEmpty()) return;
    // The tab goes along as a fallback, for an account that is not found or has no known group.
    if (auto* f = form_isi()) f->modeEdit(Text1->text(), SSTab1->currentIndex());
}

void perkiraan::hapus() {
    const int tab = SSTab1->currentIndex();
    const QModelIndex ix = ListView[size_t(tab)]->currentIndex();
    if (!ix.isValid()) return;
    // The number is copied before the question, so the account deleted is the one that was current
    // when the user was asked.
    const QString nomor = models_[size_t(tab)]->rows()[size_t(ix.row())].perkiraan;
    if (!ui::prompter().ask(QStringLiteral("PROSES PENGHAPUSAN AKAN BERPENGARUH\nPADA LAPORAN KEUANGAN,\n"
                                           "APABILA ACCOUNT SUDAH PERNAH DIPAKAI.\nAPAKAH INGIN DILANJUTKAN ?"),
                            QStringLiteral("KONFIRMASI"), ui::Icon::Question))
        return;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { hapus_perkiraan(core::db(), nomor); })) return;
    // Reached only after a successful delete; a refusal or failure leaves the table as it is.
    isi_tab(tab);
}

// ---------------------------------------------------------------- IsiPerkiraan

IsiPerkiraan::IsiPerkiraan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IsiPerkiraan"));
    setWindowTitle(QStringLiteral("Isi No. Perkiraan"));

    auto* frameGrup = new QGroupBox(QStringLiteral("Group No. Perkiraan"), this);
    auto* gl = new QGridLayout(frameGrup);
    grupOptions_ = new QButtonGroup(this);
    QStringList captions;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { captions = caption_grup(core::db()); });
    for (int i = 0; i < 9; ++i) {
        auto* o = ui::bernama(new QRadioButton(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), frameGrup),
                          kOptionGrup[i]);
        if (!captions.value(i).isEmpty()) o->setText(captions.value(i));
        OptionGrup[size_t(i)] = o;
        // The id equals the group index, and grupTerpilih() relies on that.
        grupOptions_->addButton(o, i);
        // Fills column by column, three to a column: index 4 lands in row 1, column 1, and index 6
        // in row 0, column 2.
        gl->addWidget(o, i % 3, i / 3);
        o->installEventFilter(this);
    }

    Text1 = ui::bernama(new QLineEdit(this), "Text1");
    Text1->setReadOnly(true);
    // The prefix follows from the group, so the field can be neither typed in nor reached by Tab.
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setMaximumWidth(50);
    txtnomor = ui::bernama(new QLineEdit(this), "txtnomor");
    txtnama = ui::bernama(new QLineEdit(this), "txtnama");
    Text2 = ui::bernama(new QLineEdit(this), "Text2");
    txtnomor->installEventFilter(this);

    auto* frameTingkat = new QGroupBox(QStringLiteral("Tingkatan No. Perkiraan"), this);
    Option7 = ui::bernama(new QRadioButton(QStringLiteral("Grup"), frameTingkat), "Option7");
    Option8 = ui::bernama(new QRadioButton(QStringLiteral("Sub Grup"), frameTingkat), "Option8");
    Option9 = ui::bernama(new QRadioButton(QStringLiteral("Detail"), frameTingkat), "Option9");
    auto* tl = new QHBoxLayout(frameTingkat);
    for (auto* o : {Option7, Option8, Option9}) {
        tl->addWidget(o);
        o->installEventFilter(this);
    }

    auto combo = [this](const char* name) {
        auto* c = ui::bernama(new QComboBox(this), name);
        // Editable, so that setCurrentText() can show a stored parent name even when it is not
        // among the loaded items.
        c->setEditable(true);
        return c;
    };
    Combo1 = combo("Combo1");
    Combo2 = combo("Combo2");
    Combo3 = combo("Combo3");
    Label3 = ui::bernama(new QLabel(QStringLiteral("Grup"), this), "Label3");
    Label4 = ui::bernama(new QLabel(QStringLiteral("Sub Grup"), this), "Label4");
    Label5 = ui::bernama(new QLabel(QStringLiteral("Grup"), this), "Label5");
    auto* induk = new QGridLayout;
    induk->addWidget(Label3, 0, 0);
    induk->addWidget(Combo1, 0, 1);
    induk->addWidget(Label5, 1, 0);
    induk->addWidget(Combo3, 1, 1);
    induk->addWidget(Label4, 2, 0);
    induk->addWidget(Combo2, 2, 1);

    auto* frameArus = new QGroupBox(QStringLiteral("Kategori Arus Kas"), this);
    ak0 = ui::bernama(new QCheckBox(QStringLiteral("Termasuk Kas Setara Kas"), frameArus), "ak0");
    ak1 = ui::bernama(new QRadioButton(QStringLiteral("Tidak Termasuk Arus Kas"), frameArus), "ak1");
    ak2 = ui::bernama(new QRadioButton(QStringLiteral("Aktivitas Operasi"), frameArus), "ak2");
    ak3 = ui::bernama(new QRadioButton(QStringLiteral("Aktivitas Investasi"), frameArus), "ak3");
    ak4 = ui::bernama(new QRadioButton(QStringLiteral("Aktivitas Pendanaan"), frameArus), "ak4");
    arusOptions_ = new QButtonGroup(this);
    // The ids are the enum values, so modeEdit() can find a button from an activity and
    // kumpulkan() can cast the checked id back.
    arusOptions_->addButton(ak1, int(Aktivitas::Tidak));
    arusOptions_->addButton(ak2, int(Aktivitas::Operasi));
    arusOptions_->addButton(ak3, int(Aktivitas::Investasi));
    arusOptions_->addButton(ak4, int(Aktivitas::Pendanaan));
    Combo4 = ui::bernama(new QComboBox(frameArus), "Combo4");
    Combo5 = ui::bernama(new QComboBox(frameArus), "Combo5");
    Combo6 = ui::bernama(new QComboBox(frameArus), "Combo6");
    Combo4->addItems(item_arus(Aktivitas::Operasi));
    Combo5->addItems(item_arus(Aktivitas::Investasi));
    Combo6->addItems(item_arus(Aktivitas::Pendanaan));
    auto* al = new QGridLayout(frameArus);
    al->addWidget(ak0, 0, 0, 1, 2);
    al->addWidget(ak1, 1, 0);
    al->addWidget(ak2, 2, 0);
    al->addWidget(Combo4, 2, 1);
    al->addWidget(ak3, 3, 0);
    al->addWidget(Combo5, 3, 1);
    al->addWidget(ak4, 4, 0);
    al->addWidget(Combo6, 4, 1);

    cmdsimpan = ui::bernama(new QPushButton(QStringLiteral("Simpan"), this), "cmdsimpan");
    Command1 = ui::bernama(new QPushButton(QStringLiteral("Update"), this), "Command1");
    cmdkeluar = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "cmdkeluar");

    auto* nomorRow = new QHBoxLayout;
    nomorRow->addWidget(Text1);
    nomorRow->addWidget(txtnomor, 1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("No. Perkiraan"), nomorRow);
    fields->addRow(QStringLiteral("Nama Perkiraan"), txtnama);
    fields->addRow(QStringLiteral("Link"), Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {cmdsimpan, Command1, cmdkeluar}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameGrup);
    layout->addLayout(fields);
    layout->addWidget(frameTingkat);
    layout->addLayout(induk);
    layout->addWidget(frameArus);
    layout->addLayout(buttons);

    connect(grupOptions_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Changing the group fires twice, off for the old button and on for the new one; only the
        // second counts.
        if (!on) return;
        Text1->setText(grup_akun()[size_t(id)].prefix);
        // At level "Grup" there is no parent list to reload.
        if (!Option7->isChecked()) aturTingkat();  // the parents belong to the group
    });
    for (auto* o : {Option7, Option8, Option9})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) aturTingkat();
        });
    connect(ak0, &QCheckBox::toggled, this, [this](bool on) {
        // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted
        // while all four are cleared and restored afterwards.
        arusOptions_->setExclusive(false);
        for (auto* b : arusOptions_->buttons()) {
            if (on) b->setChecked(false);
            b->setEnabled(!on);
        }
        arusOptions_->setExclusive(true);
        // Clearing the tick leaves no activity chosen, so the neutral one is set. modeEdit() has
        // to allow for this.
        if (!on) ak1->setChecked(true);
        aturArus();
    });
    connect(arusOptions_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) aturArus();
    });
    connect(cmdsimpan, &QPushButton::clicked, this, &IsiPerkiraan::simpan);
    connect(Command1, &QPushButton::clicked, this, &IsiPerkiraan::update);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    ui::pasang_enter_tab(this);
    // Set after the connections are made, so the handlers already take part in building the first
    // state.
    ak1->setChecked(true);
    Option7->setChecked(true);
    aturTingkat();
    aturArus();
    resize(520, 560);
}

// checkedId() is -1 while no group is chosen; that counts as group 0, so the result can index the
// group table.
int IsiPerkiraan::grupTerpilih() const { return std::max(0, grupOptions_->checkedId()); }

void IsiPerkiraan::pilihGrup(int grup) {
    OptionGrup[size_t(grup)]->setChecked(true);
    // Needed beside the toggle handler, because checking a button that is already on sends no
    // signal.
    Text1->setText(grup_akun()[size_t(grup)].prefix);
}

// Shows the parents the level needs: none for a group, Combo1 for a sub group, Combo3 and Combo2
// for a detail account. The lists are reloaded for the chosen group each time, which discards any
// text in them, so a caller must set parent names afterwards.
void IsiPerkiraan::aturTingkat() {
    const bool sg = Option8->isChecked(), d = Option9->isChecked();
    Combo1->setVisible(sg);
    Label3->setVisible(sg);
    Combo3->setVisible(d);
    Label5->setVisible(d);
    Combo2->setVisible(d);
    Label4->setVisible(d);
    auto isi = [](QComboBox* c, const QStringList& items) {
        c->clear();
        c->addItems(items);
        if (c->count() > 0) c->setCurrentIndex(0);
    };
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // The query runs before isi() clears the combo, so a failed read leaves the former items
        // in place.
        if (sg) isi(Combo1, nama_induk(core::db(), grupTerpilih(), QStringLiteral("G")));
        if (d) {
            isi(Combo3, nama_induk(core::db(), grupTerpilih(), QStringLiteral("G")));
            isi(Combo2, nama_induk(core::db(), grupTerpilih(), QStringLiteral("SG")));
        }
    });
}

void IsiPerkiraan::aturArus() {
    Combo4->setVisible(ak2->isChecked());
    Combo5->setVisible(ak3->isChecked());
    Combo6->setVisible(ak4->isChecked());
}

void IsiPerkiraan::modeBaru(int grup) {
    // An empty nomorEdit_ makes kumpulkan() build the number from the prefix and the typed part.
    nomorEdit_.clear();
    txtnomor->setMaxLength(11);
    Text2->setMaxLength(11);
    txtnomor->setReadOnly(false);
    Text1->show();
    Command1->hide();
    cmdsimpan->show();
    pilihGrup(grup);
    OptionGrup[size_t(grup)]->setFocus();
}

// The account is read before any control changes, so a failed read leaves the form in its former
// mode. An account that is not found still opens for editing, with the asked number and the group
// of the tab.
void IsiPerkiraan::modeEdit(const QString& nomor, int grup) {
    std::optional<IsiAkun> a;
    if (!ui::jalankan(this, kGagalUpdate, [&] { a = baca_perkiraan(core::db(), nomor); })) return;
    nomorEdit_ = a ? a->perkiraan : nomor;
    // The stored number may be longer than what can be typed; it must show whole.
    txtnomor->setMaxLength(std::max(11, int(nomorEdit_.size())));
    // Relies on the length set just above, because QLineEdit cuts text at its limit: a stored
    // number of 14 characters raises the limit to 14, one of 8 keeps it at 11.
    txtnomor->setText(nomorEdit_);
    Text2->setMaxLength(11);
    if (a) {
        txtnama->setText(a->deskripsi);
        Text2->setMaxLength(std::max(11, int(a->link.size())));
        Text2->setText(a->link);
        if (a->arus.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0) {
            ak0->setChecked(true);
        } else {
            // Must precede the next line: turning the tick off makes its handler choose ak1, which
            // would overwrite an activity set earlier.
            ak0->setChecked(false);
            arusOptions_->button(int(aktivitas_dari_kode(a->arus)))->setChecked(true);
            // Indexed by activity. Slot 0 has no combo, so a class that matches in the loop must
            // belong to one of the three real activities.
            QComboBox* items[] = {nullptr, Combo4, Combo5, Combo6};
            for (const auto& k : kelas_arus())
                if (k.kode.compare(a->arus, Qt::CaseInsensitive) == 0) items[int(k.aktivitas)]->setCurrentText(k.item);
        }
        // The group goes before the level, because aturTingkat() loads the parents of whichever
        // group is checked.
        pilihGrup(a->grup >= 0 ? a->grup : grup);
        if (a->tingkat == QLatin1String("G")) {
            Option7->setChecked(true);
        } else if (a->tingkat == QLatin1String("SG")) {
            Option8->setChecked(true);
            // Called directly because checking Option8 sends no signal if it was already on, and
            // the list must belong to this account's group. The parent name follows, since loading
            // would erase it.
            aturTingkat();
            Combo1->setCurrentText(a->grup2);
        } else if (a->tingkat == QLatin1String("D")) {
            Option9->setChecked(true);
            aturTingkat();
            // The names cross over: Combo2 holds the sub group (grup3) and Combo3 the group
            // (grup2), just as kumpulkan() reads them back.
            Combo2->setCurrentText(a->grup3);
            Combo3->setCurrentText(a->grup2);
        }
    } else {
        pilihGrup(grup);
    }
    // Hiding this button is also what tells cekNomor() and the Enter handling that an account is
    // being edited.
    cmdsimpan->hide();
    Command1->show();
    Text1->hide();
    txtnomor->setReadOnly(true);
    txtnama->setFocus();
}

// Turns the controls into one record for both saving and updating. grup2 is filled for sub groups
// and details, grup3 for details only; a group account leaves both empty.
IsiAkun IsiPerkiraan::kumpulkan() const {
    IsiAkun a;
    a.grup = grupTerpilih();
    // When editing, the stored number is used whole, so choosing another group neither renumbers
    // the account nor adds a prefix twice. For a new one, the prefix and the typed text are
    // joined.
    a.perkiraan = nomorEdit_.isEmpty() ? Text1->text() + txtnomor->text() : nomorEdit_;
    a.deskripsi = txtnama->text();
    a.link = Text2->text();
    if (Option8->isChecked()) {
        a.tingkat = QStringLiteral("SG");
        a.grup2 = Combo1->currentText();
    } else if (Option9->isChecked()) {
        a.tingkat = QStringLiteral("D");
        a.grup2 = Combo3->currentText();
        a.grup3 = Combo2->currentText();
    } else {
        a.tingkat = QStringLiteral("G");
    }
    // No activity is checked while ak0 is ticked, and checkedId() is then -1; max() turns that
    // into 0, the slot without a combo. The Tidak test below keeps that empty slot from being
    // used.
    const auto akt = Aktivitas(std::max(0, arusOptions_->checkedId()));
    const QComboBox* items[] = {nullptr, Combo4, Combo5, Combo6};
    a.arus = kode_arus(ak0->isChecked(), akt, akt == Aktivitas::Tidak ? QString() : items[int(akt)]->currentText());
    return a;
}

// Runs each time "txtnomor" loses the focus, as an early warning. It compares the full number,
// prefix included, since that is what simpan() would store. An empty field may be left without a
// question.
void IsiPerkiraan::cekNomor() {
    if (cmdsimpan->isHidden()) return;  // edit mode: the number cannot change
    if (txtnomor->text().isEmpty()) return;
    bool dipakai = false;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { dipakai = nomor_dipakai(core::db(), Text1->text() + txtnomor->text()); }))
        return;
    if (!dipakai) return;
    ui::prompter().message(kNomorDipakai, QStringLiteral("PESAN"));
    txtnomor->setFocus();
}

void IsiPerkiraan::simpan() {
    // A number in use is refused with the focus back in "txtnomor".
    if (!ui::jalankan(this, kGagalSimpan, [&] { simpan_perkiraan(core::db(), kumpulkan()); })) return;
    // Past this point the account is stored, so the form empties itself for the next one and stays
    // open. After a failure the return above keeps what was typed.
    txtnomor->clear();
    txtnama->clear();
    Combo1->clear();
    Combo2->clear();
    Combo3->clear();
    pilihGrup(0);
    Option7->setChecked(true);
    // Repeated by hand because Option7 may have been on already, in which case checking it sends
    // no signal.
    aturTingkat();
    OptionGrup[0]->setFocus();
    segarkan_daftar();
}

void IsiPerkiraan::update() {
    if (!ui::jalankan(this, kGagalUpdate, [&] { update_perkiraan(core::db(), kumpulkan()); })) return;
    // Closes only after a successful update. The refresh that follows uses nothing of this form,
    // so it does not matter what closing does to it.
    close();
    segarkan_daftar();
}

bool IsiPerkiraan::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut && obj == txtnomor) {
        // The event is not swallowed: it goes on to the end of the function, and the field still
        // handles its own loss of focus.
        cekNomor();
    } else if (ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        // Return is the main key and Enter the one on the number pad; Qt reports them as different
        // keys.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (std::find(OptionGrup.begin(), OptionGrup.end(), obj) != OptionGrup.end()) {
                txtnomor->setFocus();
                return true;
            }
            if (obj == Option7 || obj == Option8 || obj == Option9) {
                // isHidden() tells whether the button itself was hidden, whatever the state of the
                // window. When editing, Enter on a level button is swallowed and the focus stays
                // where it is.
                if (!cmdsimpan->isHidden()) cmdsimpan->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace ledger
