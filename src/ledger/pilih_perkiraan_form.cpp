/*
 * Builds the account picker window and hands the chosen account to whoever opened it. Each load
 * goes through isi, which fills the model and makes the first row current; the selection signal
 * then copies that row into Text1, Text2 and grup_. pilih reads those three and not the list, so
 * they are the state that counts as the choice. buka stores the callback and loads the requested
 * list, and pilih uses the callback up, so one opening yields at most one answer.
 */
#include "ledger/pilih_perkiraan_form.h"

#include "core/database.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ledger {

// The model has to be complete with its headers here, because it is attached at once and the
// column widths are then fitted to it. The view does not own the model.
QTableView* tabel_akun(QWidget* parent, AkunModel* model) {
    auto* v = new QTableView(parent);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
    v->horizontalHeader()->setStretchLastSection(true);
    v->setWordWrap(false);
    ui::lebar_sesuai_isi(v);
    return v;
}

Dperkiraan_sok::Dperkiraan_sok(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Dperkiraan_sok"));
    setWindowTitle(QStringLiteral("Pilih Perkiraan"));

    Label1 = new QLabel(QStringLiteral("Daftar Perkiraan"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    model = new AkunModel({QStringLiteral("No. Perkiraan"), QStringLiteral("Nama Perkiraan"), QStringLiteral("Group")},
                          this);
    ListView1 = tabel_akun(this, model);
    ListView1->setObjectName(QStringLiteral("ListView1"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);

    auto* frame = new QGroupBox(QStringLiteral("Mencari data"), this);
    Text3 = new QLineEdit(frame);
    Text3->setObjectName(QStringLiteral("Text3"));
    Command53 = new QPushButton(QStringLiteral("Mulai cari"), frame);
    Command53->setObjectName(QStringLiteral("Command53"));
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Tulis yang dicari (Nomor Akun Perkiraan / Nama Perkiraan)"), frame));
    auto* cariRow = new QHBoxLayout;
    cariRow->addWidget(Text3, 1);
    cariRow->addWidget(Command53);
    fl->addLayout(cariRow);

    cmdpilih = new QPushButton(QStringLiteral("Pilih"), this);
    cmdpilih->setObjectName(QStringLiteral("cmdpilih"));
    cmdkeluar = new QPushButton(QStringLiteral("Keluar"), this);
    cmdkeluar->setObjectName(QStringLiteral("cmdkeluar"));

    auto* pilihan = new QHBoxLayout;
    pilihan->addWidget(Text1);
    pilihan->addWidget(Text2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdpilih);
    buttons->addWidget(cmdkeluar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListView1, 1);
    layout->addLayout(pilihan);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // textChanged fires only on a change, so this rule starts to apply with the first edit; the
    // initial state is set at the end of the constructor.
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command53->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, &Dperkiraan_sok::cari);
    connect(Command53, &QPushButton::clicked, this, &Dperkiraan_sok::cari);
    connect(cmdpilih, &QPushButton::clicked, this, &Dperkiraan_sok::pilih);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // The view creates its selection model in setModel, so this connection works only after
    // tabel_akun, and giving the view another model would leave it on the old selection model.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) { pilihBaris(cur); });
    // Clicking the row that is already current changes no current row, so the click is connected
    // as well.
    connect(ListView1, &QAbstractItemView::clicked, this, &Dperkiraan_sok::pilihBaris);
    connect(ListView1, &QAbstractItemView::doubleClicked, this, &Dperkiraan_sok::pilih);
    ListView1->installEventFilter(this);
    ui::tandai_aksi_enter(Text3);

    // The first load comes after the connections, otherwise selecting the first row would not
    // reach Text1 and Text2.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { isi(isi_data(core::db())); });
    // The search starts enabled even with an empty field, since cari1 lists the whole standard
    // list for empty text.
    Command53->setEnabled(true);
    resize(620, 480);
}

Dperkiraan_sok* Dperkiraan_sok::buka(Callback cb, DaftarAkun daftar) {
    auto* p = ui::forms().open_pemilih_as<Dperkiraan_sok>(QStringLiteral("Dperkiraan_sok"));
    // Without a window the callback is dropped uncalled and the caller gets null.
    if (!p) return nullptr;
    p->setCallback(std::move(cb));
    p->tampilkan(daftar);
    // As every picker: what is typed goes to the search, Enter there moves to the list.
    p->Text3->setFocus();
    p->Text3->selectAll();
    return p;
}

void Dperkiraan_sok::tampilkan(DaftarAkun daftar) {
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { isi(daftar == DaftarAkun::Modal ? isi_data3(core::db()) : isi_data(core::db())); });
}

// Emptiness is noted before the move, because rows may no longer be read after it. With no rows
// nothing is selected, and Text1, Text2 and grup_ keep the account chosen before.
void Dperkiraan_sok::isi(std::vector<Akun> rows) {
    const bool ada = !rows.empty();
    model->setRows(std::move(rows));
    ui::lebar_sesuai_isi(ListView1);
    if (ada) ListView1->setCurrentIndex(model->index(0, 0));  // hands over the first account until another is chosen
}

void Dperkiraan_sok::pilihBaris(const QModelIndex& index) {
    // An invalid index comes in when the selection loses its current row; the earlier choice then
    // stays.
    if (!index.isValid() || index.row() >= int(model->rows().size())) return;
    const Akun& a = model->rows()[size_t(index.row())];
    Text1->setText(a.perkiraan);
    Text2->setText(a.deskripsi);
    grup_ = a.grup;
}

void Dperkiraan_sok::cari() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { isi(cari1(core::db(), Text3->text())); });
    // Focus goes to the list so that Enter picks the current row straight after a search.
    ListView1->setFocus();
}

void Dperkiraan_sok::pilih() {
    if (Text1->text().isEmpty()) {  // nothing was ever listed
        ui::prompter().beep();
        return;
    }
    // The account is copied and the callback taken out of the member before the window closes. The
    // callback may therefore open the picker again and store a new callback, which this call will
    // not overwrite, and a reload cannot alter the account being handed over.
    const Akun a{Text1->text(), Text2->text(), grup_};
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    close();
    if (cb) cb(a);
    ui::fokus_sesudah_pilih(this);
}

bool Dperkiraan_sok::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == ListView1 && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        // Both the main Enter key and the one on the keypad pick. Returning true keeps the key
        // from the table, so it is not handled a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pilih();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace ledger
