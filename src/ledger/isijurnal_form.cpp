#include "ledger/isijurnal_form.h"

#include "core/database.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/format.h"
#include "core/nomor.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/isijurnalr.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ledger {

namespace {

enum Kolom { kNo = 0, kKode = 1, kNama = 2, kDebet = 3, kKredit = 4 };

QPushButton* tombol_form(QWidget* parent, const QString& text, const char* name, const QString& tip = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

QLineEdit* kotak_total(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// An amount as the grid shows it: "standard", or "0" on the side not used.
QString teks_nilai(double x) { return x == 0 ? QStringLiteral("0") : core::format_angka(x); }

}  // namespace

// The entry boxes of the open row, as the grid's editors: the "X" button in
// column 0, the code box in column 1, the debit and credit boxes in 3 and 4.
// What is typed stays in the boxes until Enter takes it; nothing is written
// back to the grid behind the form's back.
class KotakBaris final : public QStyledItemDelegate {
public:
    explicit KotakBaris(Isijurnal* form) : QStyledItemDelegate(form), form_(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (index.column() == kNo) {
            auto* x = new QToolButton(parent);
            x->setObjectName(QStringLiteral("tombol"));
            x->setText(QStringLiteral("X"));
            x->setToolTip(QStringLiteral(" Hapus baris ini "));
            x->setFocusPolicy(Qt::NoFocus);
            QObject::connect(x, &QToolButton::clicked, form_, &Isijurnal::hapusBaris);
            form_->tombol = x;
            return x;
        }
        auto* e = new QLineEdit(parent);
        if (index.column() == kKode) {
            e->setObjectName(QStringLiteral("tkode"));
            e->setToolTip(QStringLiteral(" Tekan Enter untuk memilih perkiraan "));
            form_->tkode = e;
        } else {
            const bool d = index.column() == kDebet;
            e->setObjectName(d ? QStringLiteral("debet") : QStringLiteral("kredit"));
            e->setToolTip(d ? QStringLiteral(" Masukkan nilai debetnya ") : QStringLiteral(" Masukkan nilai kreditnya "));
            e->setAlignment(Qt::AlignRight);
            QObject::connect(e, &QLineEdit::textChanged, form_, [f = form_, e](const QString& t) {
                if (e->hasFocus()) f->tampilAngka(t);
            });
            (d ? form_->debet : form_->kredit) = e;
        }
        return e;
    }
    // The form fills the boxes itself when it opens a row.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* e = qobject_cast<QLineEdit*>(obj);
        if (!e) return false;
        const bool angka = e == form_->debet || e == form_->kredit;
        switch (ev->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(ev)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            if (e == form_->tkode)
                form_->enterKode();
            else if (e == form_->debet)
                form_->enterDebet();
            else if (e == form_->kredit)
                form_->enterKredit();
            return true;
        }
        case QEvent::FocusIn: {
            QPointer<QLineEdit> guard(e);
            QTimer::singleShot(0, e, [guard] {
                if (guard) guard->selectAll();
            });
            if (angka) form_->tampilAngka(e->text());
            return false;
        }
        case QEvent::FocusOut:
            if (angka) form_->lblangka->hide();
            return false;
        default:
            return false;
        }
    }

private:
    Isijurnal* form_;
};

Isijurnal::Isijurnal(QWidget* parent) : QWidget(parent), kotak_(new KotakBaris(this)) {
    setObjectName(QStringLiteral("Isijurnal"));
    setWindowTitle(QStringLiteral("Transaksi Jurnal"));

    Frame1 = new QGroupBox(QStringLiteral("Isi Transaksi Jurnal"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtnomor = new QLineEdit(Frame1);
    txtnomor->setObjectName(QStringLiteral("txtnomor"));
    txtnomor->setReadOnly(true);
    DTPicker1 = new QDateEdit(Frame1);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtref = new QLineEdit(QStringLiteral("-"), Frame1);
    txtref->setObjectName(QStringLiteral("txtref"));
    txtref->setToolTip(QStringLiteral(" Masukkan Nomer Jurnal atau No JV. "));
    txtket = new QLineEdit(Frame1);
    txtket->setObjectName(QStringLiteral("txtket"));
    txtket->setToolTip(QStringLiteral(" Tulis Keterangan mengenai jurnal yang akan di buat "));

    auto* kepala = new QGridLayout;
    kepala->addWidget(new QLabel(QStringLiteral("Nomor"), Frame1), 0, 0);
    kepala->addWidget(txtnomor, 0, 1);
    kepala->addWidget(new QLabel(QStringLiteral("Tanggal"), Frame1), 0, 2);
    kepala->addWidget(DTPicker1, 0, 3);
    kepala->addWidget(new QLabel(QStringLiteral("Referensi"), Frame1), 1, 0);
    kepala->addWidget(txtref, 1, 1);
    kepala->addWidget(new QLabel(QStringLiteral("Keterangan"), Frame1), 2, 0);
    kepala->addWidget(txtket, 2, 1, 1, 3);
    kepala->setColumnStretch(1, 1);

    flexgrid = new QTableWidget(0, 5, Frame1);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("No. Perkiraan"),
                                         QStringLiteral("Nama Perkiraan"), QStringLiteral("Debet"),
                                         QStringLiteral("Kredit")});
    flexgrid->verticalHeader()->hide();
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setTabKeyNavigation(false);  // Tab moves between the boxes, not the cells
    flexgrid->setSelectionMode(QAbstractItemView::NoSelection);
    flexgrid->setItemDelegate(kotak_);
    // Widths of 500, 1300, 3270, 1500 and 1500 twips.
    const int lebar[] = {33, 87, 218, 100, 100};
    for (int c = 0; c < 5; ++c) flexgrid->setColumnWidth(c, lebar[c]);
    flexgrid->horizontalHeader()->setStretchLastSection(true);
    aturJumlahBarisGrid(kMaksBaris);
    connect(flexgrid, &QTableWidget::cellClicked, this, [this](int row, int) { pilihBaris(row); });

    lblangka = new QLabel(Frame1);
    lblangka->setObjectName(QStringLiteral("lblangka"));
    QFont big = lblangka->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblangka->setFont(big);
    lblangka->hide();
    tdebet = kotak_total(Frame1, "tdebet");
    tkredit = kotak_total(Frame1, "tkredit");
    selisih = kotak_total(Frame1, "selisih");
    auto* total = new QGridLayout;
    total->addWidget(lblangka, 0, 0, 2, 1);
    total->setColumnStretch(0, 1);
    total->addWidget(tdebet, 0, 1);
    total->addWidget(tkredit, 0, 2);
    total->addWidget(selisih, 1, 2);

    auto* isi = new QVBoxLayout(Frame1);
    isi->addLayout(kepala);
    isi->addWidget(flexgrid, 1);
    isi->addLayout(total);

    Command2 = tombol_form(this, QStringLiteral("Transaksi Baru"), "Command2",
                           QStringLiteral(" Melakukan transaksi jurnal baru"));
    cmdsimpan = tombol_form(this, QStringLiteral("Simpan"), "cmdsimpan", QStringLiteral(" Simpan Transaksi Jurnal diatas "));
    cmdsimpan2 =
        tombol_form(this, QStringLiteral("Simpan"), "cmdsimpan2", QStringLiteral(" Simapan transaksi jurnal diatas "));
    Command3 = tombol_form(this, QStringLiteral("Update"), "Command3",
                           QStringLiteral(" Update / simpan jurnal yang sudah di rubah "));
    Command1 = tombol_form(this, QStringLiteral("Cetak"), "Command1", QStringLiteral(" Cetak jurnal diatas "));
    cmdkeluar = tombol_form(this, QStringLiteral("Keluar"), "cmdkeluar");
    // The three saves share one place; only the one of the mode shows.
    auto* tombol_bar = new QHBoxLayout;
    for (QPushButton* b : {Command2, cmdsimpan, cmdsimpan2, Command3, Command1, cmdkeluar}) tombol_bar->addWidget(b);
    tombol_bar->insertStretch(0);

    auto* utama = new QVBoxLayout(this);
    utama->addWidget(Frame1, 1);
    utama->addLayout(tombol_bar);

    connect(cmdsimpan, &QPushButton::clicked, this, &Isijurnal::simpan);
    connect(cmdsimpan2, &QPushButton::clicked, this, &Isijurnal::simpanUlang);
    connect(Command3, &QPushButton::clicked, this, &Isijurnal::perbarui);
    connect(Command1, &QPushButton::clicked, this, &Isijurnal::cetak);
    connect(Command2, &QPushButton::clicked, this, &Isijurnal::transaksiBaru);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(txtref, txtket);
    ui::pasang_enter_tab(this);

    DTPicker1->setDate(core::hari_ini());
    txtnomor->setText(core::buat_nomor(core::db(), QStringLiteral("GL"), QStringLiteral("GL")));
    aturMode(Mode::Baru);
    Command1->setEnabled(false);
    bukaKotak();
    resize(640, 520);
}

void Isijurnal::aturMode(Mode m) {
    mode_ = m;
    const bool edit = m == Mode::Edit;
    cmdsimpan->setVisible(m == Mode::Baru);
    cmdsimpan2->setVisible(m == Mode::IsiUlang);
    Command3->setVisible(edit);
    cmdsimpan->setEnabled(true);
    cmdsimpan2->setEnabled(true);
    Command3->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(cmdkeluar)})
        w->setVisible(!edit);
    for (QWidget* w : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(txtref), static_cast<QWidget*>(txtket)})
        w->setEnabled(!edit);
}

// ---- the grid ---------------------------------------------------------------

void Isijurnal::aturJumlahBarisGrid(int n) {
    const int lama = flexgrid->rowCount();
    flexgrid->setRowCount(n);
    for (int r = lama; r < n; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            it->setFlags(Qt::ItemIsEnabled);
            if (c == kDebet || c == kKredit) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            flexgrid->setItem(r, c, it);
        }
}

void Isijurnal::tulisBaris(int i) {
    const BarisManual& b = baris_[size_t(i)];
    flexgrid->item(i, kKode)->setText(b.perkiraan);
    flexgrid->item(i, kNama)->setText(b.deskripsi);
    flexgrid->item(i, kDebet)->setText(teks_nilai(b.debet));
    flexgrid->item(i, kKredit)->setText(teks_nilai(b.kredit));
}

void Isijurnal::kosongkanBaris(int i) {
    for (int c = 0; c < 5; ++c) flexgrid->item(i, c)->setText(QString());
}

void Isijurnal::tampilTotal() {
    const Total t = hitung_total(baris_);
    tdebet->setText(core::format_angka(t.debet));
    tkredit->setText(core::format_angka(t.kredit));
    selisih->setText(core::format_angka(t.selisih()));
}

void Isijurnal::tampilAngka(const QString& teks) {
    // "###,###,###,###": whole rupiah with separators, nothing for 0.
    const std::optional<double> v = core::baca_angka(teks);
    lblangka->setText(v && *v != 0 ? core::format_angka(*v, QStringLiteral("#,##0")) : QString());
    lblangka->show();
}

void Isijurnal::tutupKotak() {
    if (baris_terbuka_ >= 0) {
        for (int c : {kNo, kKode, kDebet, kKredit}) {
            const QModelIndex idx = flexgrid->model()->index(baris_terbuka_, c);
            auto* view = static_cast<QAbstractItemView*>(flexgrid);
            if (view->isPersistentEditorOpen(idx)) view->closePersistentEditor(idx);
        }
    }
    baris_terbuka_ = -1;
    tkode = nullptr;
    debet = nullptr;
    kredit = nullptr;
    tombol = nullptr;
    lblangka->hide();
}

// Puts the boxes on row baris_aktif with that row's code and amounts (empty
// on the row after the last line).
void Isijurnal::bukaKotak() {
    tutupKotak();
    const int i = baris_aktif_ - 1;
    auto* view = static_cast<QAbstractItemView*>(flexgrid);
    auto buka = [&](int c) { view->openPersistentEditor(flexgrid->model()->index(i, c)); };
    if (mode_ != Mode::Edit) buka(kNo);
    buka(kKode);
    buka(kDebet);
    buka(kKredit);
    baris_terbuka_ = i;
    // The view puts each new editor right after itself; Tab goes left to right.
    setTabOrder(tkode, debet);
    setTabOrder(debet, kredit);
    const bool ada = i < jumlah_baris();
    if (ada) {
        const BarisManual& b = baris_[size_t(i)];
        akun_aktif_ = Akun{b.perkiraan, b.deskripsi, {}};
    } else {
        akun_aktif_.reset();
    }
    tkode->setText(flexgrid->item(i, kKode)->text());
    debet->setText(flexgrid->item(i, kDebet)->text());
    kredit->setText(flexgrid->item(i, kKredit)->text());
    tkode->setEnabled(mode_ != Mode::Edit);
    if (tombol) tombol->setEnabled(ada);
    flexgrid->setCurrentCell(i, kKode);
    flexgrid->scrollToItem(flexgrid->item(i, kKode));
}

void Isijurnal::pilihBaris(int row) {
    if (row < 0) return;
    int r = row + 1;
    if (mode_ == Mode::Edit) {
        // Only the journal's own lines can be changed.
        if (r > jumlah_baris()) return;
    } else if (r > jumlah_baris() + 1) {
        r = jumlah_baris() + 1;
    }
    baris_aktif_ = r;
    bukaKotak();
    if (mode_ == Mode::Edit)
        debet->setFocus();
    else
        tkode->setFocus();
}

// ---- line entry -------------------------------------------------------------

void Isijurnal::enterKode() {
    const QString kode = tkode->text().trimmed();
    if (kode.isEmpty()) {
        QPointer<Isijurnal> self(this);
        Dperkiraan_sok::buka([self](const Akun& a) {
            if (self && self->tkode) self->pakaiAkun(a);
        });
        return;
    }
    const std::optional<Akun> a = cari_perkiraan(core::db(), kode);
    if (!a) {
        ui::prompter().message(kDataTidakDitemukan);
        tkode->setFocus();
        return;
    }
    pakaiAkun(*a);
}

void Isijurnal::pakaiAkun(const Akun& a) {
    akun_aktif_ = a;
    tkode->setText(a.perkiraan);
    flexgrid->item(baris_aktif_ - 1, kNama)->setText(a.deskripsi);
    debet->setText(QStringLiteral("0"));
    kredit->setText(QStringLiteral("0"));
    debet->setFocus();
}

void Isijurnal::enterDebet() {
    double d = 0;
    try {
        d = baca_nilai(debet->text());
    } catch (const core::UserError& e) {
        e.tampilkan();
        debet->setFocus();
        return;
    }
    if (d == 0) {
        kredit->setFocus();
        return;
    }
    selesaikan(d, 0, debet);
}

void Isijurnal::enterKredit() {
    double k = 0, d = 0;
    QLineEdit* salah = kredit;
    try {
        k = baca_nilai(kredit->text());
        salah = debet;
        if (k == 0) d = baca_nilai(debet->text());
    } catch (const core::UserError& e) {
        e.tampilkan();
        salah->setFocus();
        return;
    }
    if (k == 0 && d == 0) {
        ui::prompter().message(kSamaSamaNol, QStringLiteral("Pesan"));
        kredit->setFocus();
        return;
    }
    // A credit of 0 under a typed debit takes the debit: a line keeps one side.
    if (k == 0)
        selesaikan(d, 0, kredit);
    else
        selesaikan(0, k, kredit);
}

void Isijurnal::selesaikan(double d, double k, QLineEdit* dari) {
    const int i = baris_aktif_ - 1;
    const bool ada = i < jumlah_baris();
    BarisManual b = ada ? baris_[size_t(i)] : BarisManual{};
    if (mode_ != Mode::Edit) {
        // The code box may have been changed since it was matched.
        const QString kode = tkode->text().trimmed();
        if (!akun_aktif_ || akun_aktif_->perkiraan.compare(kode, Qt::CaseInsensitive) != 0)
            akun_aktif_ = cari_perkiraan(core::db(), kode);
        if (!akun_aktif_) {
            ui::prompter().message(kDataTidakDitemukan);
            tkode->setFocus();
            return;
        }
        b.perkiraan = akun_aktif_->perkiraan;
        b.deskripsi = akun_aktif_->deskripsi;
    }
    b.debet = d;
    b.kredit = k;
    if (ada)
        baris_[size_t(i)] = b;
    else
        baris_.push_back(b);
    tulisBaris(i);
    tampilTotal();

    const bool amount_box_was_debet = dari == debet;
    if (mode_ == Mode::Edit && baris_aktif_ >= jumlah_baris()) {
        // Past the last line there is nothing left to change.
        tutupKotak();
        return;
    }
    if (baris_aktif_ >= kMaksBaris) {
        bukaKotak();
        ui::prompter().message(kBarisPenuh.arg(kMaksBaris), QStringLiteral("Pesan"));
        return;
    }
    ++baris_aktif_;
    bukaKotak();
    if (mode_ != Mode::Edit)
        tkode->setFocus();
    else
        (amount_box_was_debet ? debet : kredit)->setFocus();
}

void Isijurnal::hapusBaris() {
    const int i = baris_aktif_ - 1;
    if (mode_ == Mode::Edit || i >= jumlah_baris()) return;
    baris_.erase(baris_.begin() + i);
    for (int r = i; r < jumlah_baris(); ++r) tulisBaris(r);
    kosongkanBaris(jumlah_baris());
    tampilTotal();
    bukaKotak();
    if (tkode) tkode->setFocus();
}

// ---- saves ------------------------------------------------------------------

JurnalManual Isijurnal::kumpulkan() const {
    JurnalManual j;
    j.nomor = txtnomor->text();
    j.tanggal = DTPicker1->date();
    j.no_ref = txtref->text();
    j.keterangan = txtket->text();
    j.baris = baris_;
    return j;
}

void Isijurnal::sudahDisimpan() {
    ui::prompter().message(kSudahDisimpan, QStringLiteral("Pesan"));
    cmdsimpan->setEnabled(false);
    cmdsimpan2->setEnabled(false);
    Command1->setEnabled(true);
}

void Isijurnal::simpan() {
    try {
        txtnomor->setText(simpan_jurnal_baru(core::db(), kumpulkan()));
    } catch (const core::UserError& e) {
        e.tampilkan();
        return;
    }
    sudahDisimpan();
}

void Isijurnal::simpanUlang() {
    try {
        simpan_isi_ulang(core::db(), kumpulkan());
    } catch (const core::UserError& e) {
        e.tampilkan();
        return;
    }
    sudahDisimpan();
}

void Isijurnal::perbarui() {
    try {
        update_jurnal(core::db(), kumpulkan());
    } catch (const core::UserError& e) {
        e.tampilkan();
        return;
    }
    close();
}

void Isijurnal::cetak() { report::cetak_isijurnal(txtnomor->text()); }

void Isijurnal::transaksiBaru() {
    tutupKotak();
    for (int r = 0; r < flexgrid->rowCount(); ++r) kosongkanBaris(r);
    aturJumlahBarisGrid(kMaksBaris);
    baris_.clear();
    baris_aktif_ = 1;
    flexgrid->scrollToTop();
    txtnomor->setText(core::buat_nomor(core::db(), QStringLiteral("GL"), QStringLiteral("GL")));
    aturMode(Mode::Baru);
    bukaKotak();
    txtref->setText(QStringLiteral("-"));
    txtket->clear();
    tdebet->setText(QStringLiteral("0"));
    tkredit->setText(QStringLiteral("0"));
    selisih->setText(core::format_angka(0));
    Command1->setEnabled(false);
    txtref->selectAll();
    txtref->setFocus();
}

// ---- the journal list's modes -----------------------------------------------

std::optional<JurnalManual> Isijurnal::muat(const QString& nomor, Mode m) {
    std::optional<JurnalManual> j = baca_jurnal(core::db(), nomor);
    if (!j) {
        ui::prompter().message(kDataTidakDitemukan);
        return j;
    }
    transaksiBaru();
    aturMode(m);
    txtnomor->setText(j->nomor);
    DTPicker1->setDate(j->tanggal.isValid() ? j->tanggal : core::hari_ini());
    txtref->setText(j->no_ref);
    txtket->setText(j->keterangan);
    return j;
}

void Isijurnal::isiUlang(const QString& nomor) {
    if (muat(nomor, Mode::IsiUlang)) tkode->setFocus();
}

void Isijurnal::editJurnal(const QString& nomor) {
    const std::optional<JurnalManual> j = muat(nomor, Mode::Edit);
    if (!j) return;
    tutupKotak();
    baris_ = j->baris;
    // A journal of more lines than the grid holds is shown whole.
    aturJumlahBarisGrid(std::max(kMaksBaris, jumlah_baris()));
    for (int i = 0; i < jumlah_baris(); ++i) tulisBaris(i);
    tampilTotal();
}

}  // namespace ledger
