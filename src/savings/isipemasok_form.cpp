/*
 * Shows, adds and changes one savings account in a single form with two modes. isi_baru() prepares
 * a new account and lets baru() blank the fields; edit() reads an existing one and lets isi() fill
 * them. Both simpan() and update() gather the fields through isian(). The kind in Combo1 steers
 * the rest: a change runs pilih_jenis(), which refills the product list, so the kind has to be set
 * before the product. Database work runs inside ui::jalankan(), and the steps that depend on its
 * success stop when it returns false.
 */
#include "savings/isipemasok_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "savings/cetak_penabung.h"
#include "savings/dpemasok3_form.h"
#include "savings/jatuh_tempo.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace savings {

namespace {

const QString kCaptionBaru = QStringLiteral("Isi Data Penabung");
const QString kCaptionEdit = QStringLiteral("Edit Data Penabung");
// Written by baru() into the text fields of a new account. isian() reads it back like any other
// text, so a field left alone is passed on as "-".
const QString kStrip = QStringLiteral("-");

// The order of `isi` carries meaning, because the form reads the fixed lists by index: Combo2
// means yes at 1, while Combo4 means automatic at 0 and Combo3 active at 0.
QComboBox* combo_pilih(QWidget* parent, const QString& nama, const QStringList& isi) {
    auto* c = ui::bernama(new QComboBox(parent), nama);
    c->addItems(isi);
    return c;
}

// Tells whether the event is a press of either Enter key, the main one or the one on the number
// pad. The type is tested first because the cast is valid for key events only.
bool tombol_enter(QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(ev)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

IsiPemasok::IsiPemasok(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IsiPemasok"));
    setWindowTitle(kCaptionBaru);

    auto* data = new QGroupBox(QStringLiteral("Data Penabung"), this);
    txtkode = ui::kotak_teks(data, QStringLiteral("txtkode"));
    txtnama = ui::kotak_teks(data, QStringLiteral("txtnama"));
    DTPicker1 = ui::kotak_tanggal(data, QStringLiteral("DTPicker1"));
    lbltanggal = new QLabel(QStringLiteral("Tgl. Reg."), data);
    Text4 = ui::kotak_teks(data, QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    Text4->setFocusPolicy(Qt::NoFocus);
    txtfax = ui::kotak_teks(data, QStringLiteral("txtfax"));
    txtketerangan = ui::kotak_teks(data, QStringLiteral("txtketerangan"));
    txtalamat = ui::kotak_alamat(data, QStringLiteral("txtalamat"));
    txtkota = ui::kotak_teks(data, QStringLiteral("txtkota"));
    txtpropinsi = ui::kotak_teks(data, QStringLiteral("txtpropinsi"));
    txttelepon = ui::kotak_teks(data, QStringLiteral("txttelepon"));
    txtkodepos = ui::combo_isian(data, QStringLiteral("txtkodepos"));
    Combo5 = ui::combo_isian(data, QStringLiteral("Combo5"));
    CmdAnggota = ui::tombol(data, QStringLiteral("CmdAnggota"), QStringLiteral("Ambil data anggota"));
    auto* gd = new QGridLayout(data);
    int r = 0;
    // Adds one row and moves `r` on, so the order of the calls below is the order on the screen.
    // `ekor` is an optional third cell, used for the button beside the account number.
    const auto baris = [&](QWidget* label, QWidget* w, QWidget* ekor = nullptr) {
        gd->addWidget(label, r, 0);
        gd->addWidget(w, r, 1);
        if (ekor) gd->addWidget(ekor, r, 2);
        ++r;
    };
    baris(ui::label(data, QStringLiteral("No. Simpanan")), txtkode, CmdAnggota);
    baris(ui::label(data, QStringLiteral("No Terakhir")), Text4);
    baris(ui::label(data, QStringLiteral("Nama")), txtnama);
    baris(lbltanggal, DTPicker1);
    baris(ui::label(data, QStringLiteral("No. Anggota")), txtfax);
    baris(ui::label(data, QStringLiteral("No.Identitas")), txtketerangan);
    baris(ui::label(data, QStringLiteral("Alamat")), txtalamat);
    baris(ui::label(data, QStringLiteral("Kota")), txtkota);
    baris(ui::label(data, QStringLiteral("Propinsi")), txtpropinsi);
    baris(ui::label(data, QStringLiteral("Telepon")), txttelepon);
    baris(ui::label(data, QStringLiteral("Sektor")), txtkodepos);
    baris(ui::label(data, QStringLiteral("Sub Sektor")), Combo5);

    auto* simpanan = new QGroupBox(QStringLiteral("Data Simpanan"), this);
    // The positions 0 to 3 are mapped to kinds in jenis() and back in isi(). Reordering or
    // inserting an entry means changing both.
    Combo1 = combo_pilih(simpanan, QStringLiteral("Combo1"),
                         {QStringLiteral("SUKARELA"), QStringLiteral("BERJANGKA"), QStringLiteral("WAJIB/POKOK"),
                          QStringLiteral("PASIF")});
    // A combo box, not a text field, in spite of its name. It starts empty and gets its products
    // from isi_produk() once a kind is set.
    Text1 = combo_pilih(simpanan, QStringLiteral("Text1"), {});
    txtbataskredit = ui::kotak_teks(simpanan, QStringLiteral("txtbataskredit"));
    // The balance is the money movements' alone; the form only shows it.
    txtbataskredit->setReadOnly(true);
    txtbataskredit->setFocusPolicy(Qt::NoFocus);
    txtbataskredit->setAlignment(Qt::AlignRight);
    lblsaldo = new QLabel(QStringLiteral("Info Saldo"), simpanan);
    Combo2 = combo_pilih(simpanan, QStringLiteral("Combo2"), {QStringLiteral("TIDAK"), QStringLiteral("YA")});
    txtkontak = ui::kotak_teks(simpanan, QStringLiteral("txtkontak"));
    Command4 = ui::tombol_pilih(simpanan, QStringLiteral("Command4"));
    Check1 = ui::bernama(new QCheckBox(simpanan), QStringLiteral("Check1"));
    // The caption is a separate label so that tampil_kolektif() can grey it out while the tick box
    // itself stays usable.
    lblkolektif = new QLabel(QStringLiteral("Ikut dalam Posting Setoran Kolektif"), simpanan);
    lblsebesar = new QLabel(QStringLiteral("Sebesar Rp."), simpanan);
    Text5 = ui::kotak_teks(simpanan, QStringLiteral("Text5"));
    Text5->setAlignment(Qt::AlignRight);
    txtemail = ui::kotak_teks(simpanan, QStringLiteral("txtemail"));
    lblemail = new QLabel(QStringLiteral("Lain - Lain"), simpanan);
    auto* gs = new QGridLayout(simpanan);
    gs->addWidget(new QLabel(QStringLiteral("Jenis Simpanan"), simpanan), 0, 0);
    gs->addWidget(Combo1, 0, 1, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Produk "), simpanan), 1, 0);
    gs->addWidget(Text1, 1, 1, 1, 2);
    gs->addWidget(lblsaldo, 2, 0);
    gs->addWidget(txtbataskredit, 2, 1, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Ada Potongan Rutin"), simpanan), 3, 0);
    gs->addWidget(Combo2, 3, 1, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Penanggung Jawab"), simpanan), 4, 0);
    gs->addWidget(txtkontak, 4, 1);
    gs->addWidget(Command4, 4, 2);
    auto* kolektif = new QHBoxLayout;
    kolektif->addWidget(Check1);
    kolektif->addWidget(lblkolektif);
    kolektif->addStretch();
    gs->addLayout(kolektif, 5, 0, 1, 3);
    gs->addWidget(lblsebesar, 6, 0);
    gs->addWidget(Text5, 6, 1, 1, 2);
    ui::tahan_tempat({lblsebesar, Text5});
    gs->addWidget(lblemail, 7, 0);
    gs->addWidget(txtemail, 7, 1, 1, 2);

    Frame2 = ui::bernama(new QGroupBox(QStringLiteral("Data Simpanan Berjangka"), this), QStringLiteral("Frame2"));
    Text2 = ui::kotak_teks(Frame2, QStringLiteral("Text2"));
    Combo4 = combo_pilih(Frame2, QStringLiteral("Combo4"), {QStringLiteral("OTOMATIS"), QStringLiteral("MANUAL")});
    Command1h = ui::tombol_pilih(Frame2, QStringLiteral("Command1h"),
                                QStringLiteral(" Pilih rekening tujuan dari daftar penabung "));
    Text3 = ui::kotak_teks(Frame2, QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    auto* g2 = new QGridLayout(Frame2);
    g2->addWidget(new QLabel(QStringLiteral("Jangka Waktu"), Frame2), 0, 0);
    g2->addWidget(Text2, 0, 1);
    g2->addWidget(new QLabel(QStringLiteral("Bulan"), Frame2), 0, 2);
    g2->addWidget(new QLabel(QStringLiteral("Perpanjangan"), Frame2), 1, 0);
    g2->addWidget(Combo4, 1, 1, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("Penampung Jasa Simp Berjangka (BSB)"), Frame2), 2, 0, 1, 3);
    g2->addWidget(Command1h, 3, 0);
    g2->addWidget(Text3, 3, 1, 1, 2);

    Frame9 = ui::bernama(new QGroupBox(QStringLiteral("Informasi Lainnya"), this), QStringLiteral("Frame9"));
    DTPicker2 = ui::kotak_tanggal(Frame9, QStringLiteral("DTPicker2"));
    Check3 = ui::bernama(new QCheckBox(Frame9), QStringLiteral("Check3"));
    Combo3 = combo_pilih(Frame9, QStringLiteral("Combo3"), {QStringLiteral("AKTIF"), QStringLiteral("TIDAK AKTIF")});
    auto* g9 = new QGridLayout(Frame9);
    g9->addWidget(new QLabel(QStringLiteral("Payroll"), Frame9), 0, 0);
    g9->addWidget(DTPicker2, 0, 1);
    g9->addWidget(Check3, 0, 2);
    g9->addWidget(new QLabel(QStringLiteral("Status"), Frame9), 1, 0);
    g9->addWidget(Combo3, 1, 1, 1, 2);
    // This box is a child of the form and not of Frame9, so hiding the frame does not hide it;
    // isi_baru() and edit() switch it separately.
    Check2 = ui::bernama(new QCheckBox(QStringLiteral("Blokir"), this), QStringLiteral("Check2"));

    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    CmdUpdate = ui::tombol(this, QStringLiteral("CmdUpdate"), QStringLiteral("Update"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Cetak"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Baru"));
    cmdKeluar = ui::tombol(this, QStringLiteral("cmdKeluar"), QStringLiteral("Keluar"));
    // The recompute of every maturity stays out of sight, as it always was.
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("ISI TANGGAL JATUH TEMPO"));
    Command1->hide();

    auto* kiri = new QVBoxLayout;
    kiri->addWidget(ui::judul_form(this, QStringLiteral("Data Penabung")));
    kiri->addWidget(data);
    kiri->addStretch();
    auto* kanan = new QVBoxLayout;
    kanan->addWidget(simpanan);
    kanan->addWidget(Frame2);
    kanan->addWidget(Frame9);
    kanan->addWidget(Check2);
    kanan->addStretch();
    auto* isi_form = new QHBoxLayout;
    isi_form->addLayout(kiri);
    isi_form->addLayout(kanan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(isi_form);
    // Both the save and the update button are in the row; isi_baru() and edit() show one and hide
    // the other.
    layout->addLayout(ui::baris_tombol({cmdsimpan, CmdUpdate, Command2, Command3, cmdKeluar}));

    // As the form reads: down the member's data, the member fetched from
    // beside the number, then down the savings data and the frames under it.
    QWidget* urut[] = {txtkode,   CmdAnggota, txtnama,   DTPicker1, txtfax,    txtketerangan, txtalamat, txtkota,
                       txtpropinsi, txttelepon, txtkodepos, Combo5, Combo1,    Text1,         Combo2,    txtkontak,
                       Command4,  Check1,     Text5,     txtemail,  Text2,     Combo4,        Command1h, DTPicker2,
                       Check3,    Combo3,     Check2,    cmdsimpan, CmdUpdate, Command2,      Command3,  cmdKeluar};
    // Qt chains the tab order pair by pair, so the 32 controls need 31 calls. The condition i + 1
    // < size stops before the pair that would reach past the end.
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);

    ui::tandai_aksi_enter(txtkode);
    ui::pasang_enter_tab(this);
    // Qt runs the filter installed last on an object first, so this form sees Enter in the two
    // fields before any filter put on them earlier.
    txtkode->installEventFilter(this);
    txtkodepos->installEventFilter(this);
    for (QLineEdit* e : {Text2, Text5}) ui::saring_angka(e);
    ui::warna_tombol_meja({cmdsimpan, CmdUpdate, Command2, Command3, cmdKeluar});
    // Leaving the amount shows it in the standard format; text holding no
    // number stays as it is and the save refuses it.
    connect(Text5, &QLineEdit::editingFinished, this, [this] {
        const QString t = Text5->text();
        // Text without a digit, such as "-" or an empty field, is left before any parsing.
        if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return;
        if (const auto v = core::baca_angka(t)) Text5->setText(core::format_angka(*v));
    });

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { pilih_jenis(); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        // The amount must be shown and enabled before it gets the focus, since Qt gives no focus
        // to a disabled field.
        tampil_kolektif();
        if (on) Text5->setFocus();
    });
    connect(cmdsimpan, &QPushButton::clicked, this, &IsiPemasok::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &IsiPemasok::update);
    connect(Command2, &QPushButton::clicked, this, &IsiPemasok::cetak);
    connect(Command3, &QPushButton::clicked, this, &IsiPemasok::baru);
    connect(cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &IsiPemasok::isi_jatuh_tempo_semua);
    connect(CmdAnggota, &QPushButton::clicked, this, &IsiPemasok::ambil_anggota);
    connect(Command4, &QPushButton::clicked, this, &IsiPemasok::ambil_avalis);
    connect(Command1h, &QPushButton::clicked, this, &IsiPemasok::ambil_rekening);

    const QDate hari = core::hari_ini();
    // baru() leaves both dates alone, so a series of new accounts keeps the date last shown and
    // does not return to today.
    DTPicker1->setDate(hari);
    DTPicker2->setDate(hari);
    Text5->setText(QStringLiteral("0.00"));
    Text3->setText(QStringLiteral("TIDAK DI TAMPILKAN"));
    Check1->setChecked(false);
    // Unticking a box that is already unticked emits no toggled signal, so the amount is hidden by
    // a direct call here.
    tampil_kolektif();
    // Comes last because it touches controls from all the frames. Combo1 already stands at 0 here,
    // so baru() takes its branch that calls pilih_jenis() directly.
    isi_baru();
    resize(900, 600);
}

// Maps the list position to the kind. Position 0 falls to the voluntary kind, and so does -1,
// which Qt reports when nothing is selected.
JenisPenabung IsiPemasok::jenis() const {
    switch (Combo1->currentIndex()) {
    case 1: return JenisPenabung::Berjangka;
    case 2: return JenisPenabung::Wajib;
    case 3: return JenisPenabung::Pasif;
    default: break;
    }
    return JenisPenabung::Sukarela;
}

// Brings everything that depends on the kind into line: three captions, the time deposit frame,
// the interest account field and the products. The product selection is lost on the way when the
// list is refilled, so a caller that wants a certain product must set it after this.
void IsiPemasok::pilih_jenis() {
    const bool berjangka = jenis() == JenisPenabung::Berjangka;
    lblsaldo->setText(berjangka ? QStringLiteral("Nilai Simp.") : QStringLiteral("Info Saldo"));
    lbltanggal->setText(berjangka ? QStringLiteral("Tgl. Realisasi") : QStringLiteral("Tgl. Reg."));
    lblemail->setText(berjangka ? QStringLiteral("Rek. Bunga") : QStringLiteral("Lain - Lain"));
    Frame2->setVisible(berjangka);
    // A time deposit's interest account comes from the picker only.
    txtemail->setReadOnly(berjangka);
    isi_produk();
}

// Replaces the product list with the products of the current kind and selects the first.
void IsiPemasok::isi_produk() {
    QStringList nama;
    // A failed read leaves `nama` empty, so it ends in the same early return as a kind without
    // products and the old list stays.
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { nama = produk_jenis(core::db(), jenis()); });
    if (nama.isEmpty()) return;  // a kind without products keeps what the list shows
    Text1->clear();
    Text1->addItems(nama);
    Text1->setCurrentIndex(0);
}

void IsiPemasok::isi_sektor() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        // Both queries run while this array is built, before either list is cleared. If one of
        // them throws, both lists keep their entries.
        const std::pair<QComboBox*, QStringList> daftar[] = {{txtkodepos, pilihan_sektor(core::db())},
                                                             {Combo5, pilihan_subsektor(core::db())}};
        for (const auto& [c, nilai] : daftar) {
            // An empty result keeps the list and its text. Otherwise the first entry is selected,
            // which replaces the dash that baru() has just written.
            if (nilai.isEmpty()) continue;
            c->clear();
            c->addItems(nilai);
            c->setCurrentIndex(0);
        }
    });
}

// The caption is only greyed out when the box is unticked, while the amount and its label
// disappear.
void IsiPemasok::tampil_kolektif() {
    const bool on = Check1->isChecked();
    lblkolektif->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{lblsebesar, Text5}) {
        w->setEnabled(on);
        w->setVisible(on);
    }
}

// Blanks the fields for another new account without changing the mode; isi_baru() does that before
// it calls this. The tick for collective posting, the amount and the two dates are not reset here.
void IsiPemasok::baru() {
    txtkode->clear();
    txtnama->clear();
    // The result is not checked: if the read fails, the last number keeps its old text and the
    // remaining fields are still reset.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { Text4->setText(nomor_terakhir_simpanan(core::db())); });
    for (QLineEdit* e : {txtfax, txtketerangan, txtkota, txtpropinsi, txttelepon, txtkontak, txtemail})
        e->setText(kStrip);
    txtalamat->setPlainText(kStrip);
    for (QComboBox* c : {txtkodepos, Combo5}) c->setEditText(kStrip);
    Text2->setText(QStringLiteral("1"));
    txtbataskredit->setText(QStringLiteral("0"));
    // Going from position 1 to 0 emits the change signal, which runs pilih_jenis(). At 0 already,
    // Qt emits nothing, so the call has to be made by hand or the captions and products would not
    // be refreshed.
    if (Combo1->currentIndex() != 0)
        Combo1->setCurrentIndex(0);  // refills the products
    else
        pilih_jenis();
    isi_sektor();
    // simpan() disables this button after a successful save; starting another account is what
    // enables it again.
    cmdsimpan->setEnabled(true);
    txtkode->setFocus();
}

// Puts the form into the mode for a new account. It has to undo what edit() changes: the title,
// the locked number, the swapped buttons, the visible Frame9 and Check2, and the disabled
// Command3.
void IsiPemasok::isi_baru() {
    setWindowTitle(kCaptionBaru);
    Command3->setEnabled(true);
    cmdsimpan->show();
    cmdsimpan->setEnabled(true);
    CmdUpdate->hide();
    CmdAnggota->show();
    Frame9->hide();
    Check1->setChecked(false);
    Check2->hide();
    txtkode->setReadOnly(false);
    Combo3->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    baru();
}

// Loads the account `kode` and switches to edit mode. The read comes first, so when it fails or
// finds no account the method returns false with the form still as it was.
bool IsiPemasok::edit(const QString& kode) {
    std::optional<DataPenabung> d;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { d = baca_penabung(core::db(), kode); }) || !d) return false;
    // Command3 runs baru(), which would blank the fields of the account being edited, so it is off
    // in this mode.
    Command3->setEnabled(false);
    isi(*d);
    setWindowTitle(kCaptionEdit);
    // The number tells update() which account is meant, so it must not change. Being read-only
    // also makes Enter in this field move on and not open the member picker, as eventFilter()
    // tests for it.
    txtkode->setReadOnly(true);
    cmdsimpan->hide();
    CmdUpdate->show();
    // update() disables the button after a success, so each edit has to enable it anew.
    CmdUpdate->setEnabled(true);
    Frame9->show();
    Check2->show();
    // Has to come after isi(): ticking Check1 there can send the focus to the amount through its
    // toggled handler.
    txtnama->setFocus();
    return true;
}

// Copies an account into the controls. The order matters in the middle part: the kind is set
// first, because that refills the products, and only then the account's own product.
void IsiPemasok::isi(const DataPenabung& d) {
    const IsianPenabung& p = d.isian;
    txtkode->setText(p.kode);
    txtnama->setText(p.nama);
    // Only the first ten characters are parsed, so "2024-03-05 00:00:00" gives 2024-03-05. Text
    // that is empty or not an ISO date shows today.
    const auto tanggal = [](QDateEdit* e, const QString& iso) {
        const QDate t = QDate::fromString(iso.left(10), Qt::ISODate);
        e->setDate(t.isValid() ? t : core::hari_ini());
    };
    tanggal(DTPicker1, p.tgl_registrasi);
    tanggal(DTPicker2, p.payroll);
    txtfax->setText(p.fax);
    txtketerangan->setText(p.keterangan);
    txtalamat->setPlainText(p.alamat);
    txtkota->setText(p.kota);
    txtpropinsi->setText(p.propinsi);
    txttelepon->setText(p.telepon);
    txtkodepos->setEditText(p.kodepos);
    Combo5->setEditText(p.deskripsi);
    txtkontak->setText(p.kontak);
    txtemail->setText(p.email);
    // The interest account's holder, as the picker would have shown it.
    Text3->setText(QStringLiteral("TIDAK DI TAMPILKAN"));
    if (p.jenis == JenisPenabung::Berjangka)
        ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            // For a time deposit the `email` value holds the number of the account that receives
            // the interest, and this looks up its name. If no such account is found, or the read
            // fails, the text set above stays.
            if (const auto r = baca_penabung(core::db(), p.email)) Text3->setText(r->isian.nama);
        });
    // The reverse of jenis(): a time deposit gives 1, the compulsory kind 2, the passive kind 3
    // and anything else 0.
    const int jenis_ke = p.jenis == JenisPenabung::Berjangka ? 1
                         : p.jenis == JenisPenabung::Wajib   ? 2
                         : p.jenis == JenisPenabung::Pasif   ? 3
                                                             : 0;
    if (Combo1->currentIndex() != jenis_ke)
        Combo1->setCurrentIndex(jenis_ke);
    else
        pilih_jenis();
    // A product no longer offered for the kind stays the account's own until the user picks another.
    if (Text1->findText(p.produk) < 0) Text1->insertItem(0, p.produk);
    // A combo box that is not editable selects only a text already in its list, so the insertion
    // has to come before this.
    Text1->setCurrentText(p.produk);
    txtbataskredit->setText(core::format_angka(d.tabungan));
    Combo2->setCurrentIndex(p.potongan ? 1 : 0);
    Check1->setChecked(p.kolektif);
    Text5->setText(p.nilaiproduk);
    Text2->setText(p.waktu);
    Combo4->setCurrentIndex(p.otomatis ? 0 : 1);
    Check3->setChecked(p.payroll_ikut);
    // An account without a recorded status is shown as active. isian() sets the status from this
    // list, so saving the form always passes on a definite value.
    Combo3->setCurrentIndex(p.aktif.value_or(true) ? 0 : 1);
    Check2->setChecked(p.blokir);
}

// Collects the whole form for both simpan() and update(). Hidden controls are read too: a new
// account counts as active because isi_baru() puts the hidden Combo3 at 0.
IsianPenabung IsiPemasok::isian() const {
    IsianPenabung p;
    p.kode = txtkode->text();
    p.nama = txtnama->text();
    p.tgl_registrasi = ui::tanggal_iso(DTPicker1->date());
    p.fax = txtfax->text();
    p.keterangan = txtketerangan->text();
    p.alamat = txtalamat->toPlainText();
    p.kota = txtkota->text();
    p.propinsi = txtpropinsi->text();
    p.telepon = txttelepon->text();
    // Raised to capitals here as well, since a save can happen with text that has not gone through
    // the field's own conversion in eventFilter().
    p.kodepos = txtkodepos->currentText().toUpper();
    p.deskripsi = Combo5->currentText();
    p.kontak = txtkontak->text();
    p.email = txtemail->text();
    p.jenis = jenis();
    p.produk = Text1->currentText();
    p.potongan = Combo2->currentIndex() == 1;
    p.kolektif = Check1->isChecked();
    p.nilaiproduk = Text5->text();
    p.waktu = Text2->text();
    p.otomatis = Combo4->currentIndex() == 0;
    p.payroll = ui::tanggal_iso(DTPicker2->date());
    p.payroll_ikut = Check3->isChecked();
    p.aktif = Combo3->currentIndex() == 0;
    p.blokir = Check2->isChecked();
    return p;
}

// Adds the account. On a failure it returns before the message and leaves the button enabled, so
// the user can correct the entry and try again.
void IsiPemasok::simpan() {
    if (!ui::jalankan(this, kSimpanGagal, [this] { tambah_penabung(core::db(), isian()); })) return;
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    // The focus moves to the print button first, because Qt would pass it on by itself if the
    // focused button were disabled. The save button then stays off until baru() runs, which keeps
    // the same entry from being added by a second click.
    Command2->setFocus();
    cmdsimpan->setEnabled(false);
}

// Writes the changes and takes over the product that ubah_penabung() returns. The question about a
// changed product is passed in as a callback, so that function decides when to ask it.
void IsiPemasok::update() {
    QString produk;
    const auto tanya = [] {
        return ui::prompter().ask(QStringLiteral("Ada perubahan produk penabung, Akan berpengaruh pada jurnal saat "
                                                 "transaksi. Ingin dilanjutkan ??\n"
                                                 "Yes (Y) : Melanjutkan perubahan produk data penabung\n"
                                                 "No (N) : Produk memakai produk sebelumnya"),
                                  QStringLiteral("Konfirmasi Perubahan Produk Penabung"), ui::Icon::Question);
    };
    if (!ui::jalankan(this, kUpdateGagal, [&] { produk = ubah_penabung(core::db(), isian(), tanya); })) return;
    // The returned product can differ from the one chosen, for instance when the user keeps the
    // former one. The list then follows it, with the product inserted at the top if the kind does
    // not offer it.
    if (produk != Text1->currentText()) {
        if (Text1->findText(produk) < 0) Text1->insertItem(0, produk);
        Text1->setCurrentText(produk);
    }
    // Stays off until edit() loads an account again, so further changes in the same view cannot be
    // sent.
    CmdUpdate->setEnabled(false);
    ui::prompter().message(QStringLiteral(" Data Sudah berhasil di Update.."), {});
}

// Prints from what the form shows, not from a fresh read: the number as typed and the balance
// parsed back from its text, or 0 if that holds no number.
void IsiPemasok::cetak() {
    // Command3 is disabled while an account is edited, so the focus moves only in the mode for a
    // new one.
    if (Command3->isEnabled()) Command3->setFocus();
    cetak_penabung(txtkode->text(), core::baca_angka(txtbataskredit->text()).value_or(0));
}

void IsiPemasok::isi_jatuh_tempo_semua() {
    if (!ui::jalankan(this, kUpdateGagal, [] { isi_jatuh_tempo(core::db()); })) return;
    ui::prompter().message(QStringLiteral("Proses Selesai !"), {});
}

void IsiPemasok::ambil_anggota() {
    // The choice arrives through a callback that may run after this form is gone. A QPointer turns
    // null when its object is destroyed, so the callback can then return without touching it.
    QPointer<IsiPemasok> self(this);
    members::Danggota2::buka(members::ModePilihAnggota::Penabung, [self](const members::PilihanAnggota& a) {
        if (!self) return;
        // The member's data replaces whatever the fields hold. The account number is not part of
        // it, so the focus returns there for the user to type one.
        self->txtnama->setText(a.nama);
        self->txtketerangan->setText(a.NoID);
        self->txtfax->setText(a.NoAng);
        self->txtalamat->setPlainText(a.alamat);
        self->txtkota->setText(a.kota);
        self->txtpropinsi->setText(a.propinsi);
        self->txttelepon->setText(a.telp);
        self->txtkodepos->setEditText(a.sektor);
        self->Combo5->setEditText(a.link);
        self->txtkode->setFocus();
    });
}

// Lets the user pick the person in charge and puts the name into txtkontak.
void IsiPemasok::ambil_avalis() {
    QPointer<IsiPemasok> self(this);
    members::Dsales::buka(members::ModeSales::PilihPenabung, [self](const members::DataSales& s) {
        if (!self) return;
        self->txtkontak->setText(s.nama);
        // Frame2 is shown for a time deposit only, so there the entry goes on at the renewal list;
        // for the other kinds it goes to the member number.
        if (self->Frame2->isVisible())
            self->Combo4->setFocus();
        else
            self->txtfax->setFocus();
    });
}

// Lets the user pick the account that receives a time deposit's interest. The number goes into
// txtemail, which isian() reads and which is locked against typing for this kind; the name in
// Text3 is for display only and is not saved.
void IsiPemasok::ambil_rekening() {
    QPointer<IsiPemasok> self(this);
    DPemasok3::buka(QStringLiteral("n"), [self](const PilihanRekening& r) {
        if (!self) return;
        self->txtemail->setText(r.kode);
        self->Text3->setText(r.nama);
        self->txtfax->setFocus();
    });
}

void IsiPemasok::closeEvent(QCloseEvent* ev) {
    QWidget::closeEvent(ev);
    // The saver list opened this form; it comes forward again. A list already
    // closed (the program ending) is not opened anew.
    if (ui::forms().existing(QStringLiteral("DPemasok"))) ui::forms().open(QStringLiteral("DPemasok"));
}

bool IsiPemasok::eventFilter(QObject* obj, QEvent* ev) {
    // Enter in an empty number field opens the member picker. With a number typed, or with the
    // field locked in edit mode, it moves to the next control.
    if (obj == txtkode && tombol_enter(ev)) {
        if (txtkode->text().isEmpty() && !txtkode->isReadOnly())
            CmdAnggota->click();
        else
            focusNextChild();
        // Returning true ends the handling of this key press, so Enter does not also act in the
        // field or move the focus a second time.
        return true;
    }
    // The sector is raised to capitals on leaving the field or on Enter. The event is not
    // consumed, so the focus change or the key goes on as usual.
    if (obj == txtkodepos && (ev->type() == QEvent::FocusOut || tombol_enter(ev)))
        txtkodepos->setEditText(txtkodepos->currentText().toUpper());
    return QWidget::eventFilter(obj, ev);
}

}  // namespace savings
