/*
 * Builds the three frames in two passes each: first the controls, created with their object names
 * and stored in the pointer fields inherited from the Kontrol structs, then the layouts that place
 * them. Qt's parent and child tree owns every control, so the pointers hold only while the frame
 * lives. No signal is connected here; the constructors set just the starting state, such as cash
 * chosen and the bank frame hidden. InfoPinjaman can also empty its boxes or fill them with its
 * widest texts.
 */
#include "loans/bpiutang_sisi_form.h"

#include "core/format.h"
#include "core/meja/meja_form.h"
#include "core/tanggal_transaksi.h"
#include "ui/grid_isian.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/papan_ketik.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace loans {

namespace {

// The range is asked for once, when the box is made; nothing here refreshes it if the allowed
// dates change while the desk stays open.
QDateEdit* kotak_tanggal_terbatas(QWidget* parent, const char* nama) {
    QDateEdit* d = ui::kotak_tanggal(parent, nama);
    const core::RentangTanggal r = core::rentang_tanggal_kotak();
    ui::batasi_tanggal(d, r.awal, r.akhir);
    return d;
}

// Changes the box it is given and returns the same pointer, so it can wrap the call that creates
// the box inside an assignment.
QLineEdit* kanan(QLineEdit* e) {
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

// The struct leaves its pointers uninitialised, so each one is valid only after its line here has
// run. Frame9 and Frame12 must exist before the controls that take them as parent.
SisiTransaksiPinjaman::SisiTransaksiPinjaman(QWidget* parent) : QGroupBox(QStringLiteral("Transaksi Pinjaman"), parent) {
    using ui::bernama;
    setObjectName(QStringLiteral("Frame1p"));
    txtnomorp = ui::kotak_baca(this, "txtnomorp");
    DTPicker1p = kotak_tanggal_terbatas(this, "DTPicker1p");
    Text5P = ui::kotak_baca(this, "Text5P");
    DTPicker2 = ui::kotak_tanggal(this, "DTPicker2");  // a due date may lie years ahead
    Text3 = ui::kotak_baca(this, "Text3");
    txtrefp = ui::kotak_teks(this, "txtrefp", 12);
    txtkodep = ui::kotak_teks(this, "txtkodep");
    txtnamap = ui::kotak_baca(this, "txtnamap");
    Command1p = ui::tombol_pilih(this, "Command1p");
    tketp = bernama(new QComboBox(this), "tketp");

    Frame9 = bernama(new QGroupBox(QStringLiteral("Metode Bayar"), this), "Frame9");
    // Both buttons have Frame9 as parent, and Qt makes radio buttons of one parent exclude each
    // other, so choosing one clears the other without code.
    optkasp = bernama(new QRadioButton(QStringLiteral("Kas"), Frame9), "optkasp");
    optbankp = bernama(new QRadioButton(QStringLiteral("Bank"), Frame9), "optbankp");
    optkasp->setChecked(true);
    auto* bayar = new QHBoxLayout(Frame9);
    bayar->addWidget(optkasp);
    bayar->addWidget(optbankp);
    Frame12 = bernama(new QGroupBox(QStringLiteral("Nama Bank"), this), "Frame12");
    Text6 = ui::kotak_baca(Frame12, "Text6");
    // The bank's name is read whole, however long.
    ui::lebar_ikut_teks(Text6);
    Command1 = ui::tombol_pilih(Frame12, "Command1");
    auto* bank = new QHBoxLayout(Frame12);
    bank->addWidget(Text6, 1);
    bank->addWidget(Command1);
    // Hidden explicitly, to agree with cash as the starting choice. Qt does not bring such a child
    // back when its parent is shown, so whoever switches to bank must show the frame itself.
    Frame12->hide();

    // The struct has no pointer for txtketp and txtjumlahp; their names are just handed on to the
    // maker of the grid.
    flexgridp = core::grid_meja(this, QStringLiteral("flexgridp"), QStringLiteral("txtketp"), QStringLiteral("txtjumlahp"));
    tombolp = ui::tombol(this, "tombolp", QStringLiteral("X"));
    // Nothing in this class enables the button again; that is up to the code holding the pointer.
    tombolp->setEnabled(false);
    lblangka = core::label_angka(this);
    txttotalp = kanan(ui::kotak_teks(this, "txttotalp"));
    // Tab reaches it: Space there shows "Denda".
    ui::kunci_tetap_fokus(txttotalp);

    // The inner layouts start without a parent and pass to the frame through addRow and the
    // addLayout calls at the end. One left out there would be owned by nobody and its controls
    // would stay unplaced.
    auto* kepala = new QFormLayout;
    kepala->addRow(QStringLiteral("No. Transaksi"), txtnomorp);
    auto* tgl = new QHBoxLayout;
    tgl->addWidget(DTPicker1p);
    tgl->addWidget(Text5P);
    kepala->addRow(QStringLiteral("Tanggal"), tgl);
    auto* jt = new QHBoxLayout;
    jt->addWidget(DTPicker2);
    jt->addWidget(Text3);
    kepala->addRow(QStringLiteral("Jatuh Tempo"), jt);
    kepala->addRow(QStringLiteral("No. Ref."), txtrefp);
    auto* peminjam = new QHBoxLayout;
    peminjam->addWidget(txtkodep);
    peminjam->addWidget(txtnamap, 1);
    peminjam->addWidget(Command1p);
    kepala->addRow(QStringLiteral("Peminjam"), peminjam);
    auto* sandi = new QHBoxLayout;
    sandi->addWidget(tketp, 1);
    sandi->addWidget(Frame9);
    // A hidden widget takes no room in a Qt layout, so tketp has all the spare width until Frame12
    // is shown; then the two share it.
    sandi->addWidget(Frame12, 1);
    kepala->addRow(QStringLiteral("Kode Sandi"), sandi);
    auto* grid = new QHBoxLayout;
    grid->addWidget(flexgridp, 1);
    grid->addWidget(tombolp, 0, Qt::AlignTop);
    auto* total = new QHBoxLayout;
    total->addWidget(lblangka);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total "), this));
    total->addWidget(txttotalp);
    auto* isi = new QVBoxLayout(this);
    isi->addLayout(kepala);
    isi->addWidget(new QLabel(QStringLiteral("Detail Transaksi"), this));
    // The grid row alone has a stretch factor, so it takes the extra height when the desk grows.
    isi->addLayout(grid, 1);
    isi->addLayout(total);
}

InfoPinjaman::InfoPinjaman(QWidget* parent) : QGroupBox(QStringLiteral("Informasi Pinjaman"), parent) {
    setObjectName(QStringLiteral("Frame13"));
    TJEnis = ui::kotak_baca(this, "TJEnis");
    TbungaP = ui::kotak_baca(this, "TbungaP");
    TWaktu = ui::kotak_baca(this, "TWaktu");
    TPlafond = kanan(ui::kotak_baca(this, "TPlafond"));
    BungaP = kanan(ui::kotak_baca(this, "BungaP"));
    TPokok = kanan(ui::kotak_baca(this, "TPokok"));
    TotalPin = kanan(ui::kotak_baca(this, "TotalPin"));
    TotBunga = kanan(ui::kotak_baca(this, "TotBunga"));
    sPokok = kanan(ui::kotak_baca(this, "sPokok"));
    // Typed into by the clerk: digits and the marks only.
    nAngsuran = ui::kotak_teks(this, "nAngsuran");
    ui::saring_angka(nAngsuran);
    // A loaded loan's figures are read whole, also once "Realisasi" carries its date.
    for (QLineEdit* e : {TJEnis, TbungaP, TWaktu, TPlafond, BungaP, TPokok, TotalPin, TotBunga, sPokok, nAngsuran})
        ui::lebar_ikut_teks(e);
    // These three captions are kept as fields because their text can change at run time, as
    // isi_terlebar does with Label10; the other captions are made in place and not remembered.
    Label10 = ui::label(this, QStringLiteral("Realisasi"), QStringLiteral("Label10"));
    Label24 = ui::label(this, QStringLiteral("Angs. Jasa"), QStringLiteral("Label24"));
    Label22 = ui::label(this, QStringLiteral("Angs. Pokok"), QStringLiteral("Label22"));
    auto* g = new QGridLayout(this);
    // Here c counts pairs of caption and box, not grid columns: baris(3, 1, ...) puts the caption
    // in column 2 and the box in column 3 of row 3.
    auto baris = [&](int r, int c, QWidget* label, QWidget* kotak) {
        g->addWidget(label, r, c * 2);
        g->addWidget(kotak, r, c * 2 + 1);
    };
    baris(0, 0, ui::label(this, QStringLiteral("Jenis Jasa")), TJEnis);
    baris(1, 0, ui::label(this, QStringLiteral("%")), TbungaP);
    baris(2, 0, ui::label(this, QStringLiteral("Jgk. Waktu")), TWaktu);
    baris(3, 0, Label10, TPlafond);
    baris(4, 0, ui::label(this, QStringLiteral("Ke")), nAngsuran);
    baris(0, 1, Label24, BungaP);
    baris(1, 1, Label22, TPokok);
    baris(2, 1, ui::label(this, QStringLiteral("Total Angsuran")), TotalPin);
    baris(3, 1, ui::label(this, QStringLiteral("Jasa YMH diterima")), TotBunga);
    baris(4, 1, ui::label(this, QStringLiteral("Sisa Pokok")), sPokok);
}

// Empties all ten boxes, the typed nAngsuran included, but leaves the captions alone: a date put
// into Label10 stays until someone resets it.
void InfoPinjaman::kosongkan() {
    for (QLineEdit* e : {TotBunga, TJEnis, TbungaP, TPlafond, TWaktu, BungaP, TPokok, sPokok, nAngsuran, TotalPin}) e->clear();
}

// Overwrites what the frame shows and does not restore it. TbungaP, TWaktu and nAngsuran keep
// their texts, and Label10 needs its caption put back by the caller, since kosongkan does not
// touch it.
void InfoPinjaman::isi_terlebar() {
    // Fourteen digits are within what a double holds exactly enough to print, so the cents come
    // out as 99 and are not rounded up to a longer number.
    const QString angka = core::format_angka(999999999999.99);
    for (QLineEdit* e : {TotBunga, TPlafond, BungaP, TPokok, sPokok, TotalPin}) e->setText(angka);
    TJEnis->setText(QStringLiteral("ANUITAS"));
    Label10->setText(QStringLiteral("Realisasi 00/00/0000"));
}

// Qt's Tab order follows creation, not the layout, so the controls are made in the order in which
// they stand in the row.
BagianPinjaman::BagianPinjaman(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame6"));
    ABunga = kanan(ui::kotak_teks(this, "ABunga"));
    APokok = kanan(ui::kotak_teks(this, "APokok"));
    for (QLineEdit* e : {ABunga, APokok}) ui::saring_angka(e);
    Command8 = ui::tombol(this, "Command8", QStringLiteral("Simpan"));
    Command9 = ui::tombol(this, "Command9", QStringLiteral("Batal"));
    auto* l = new QHBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Jasa"), this));
    l->addWidget(ABunga);
    l->addWidget(new QLabel(QStringLiteral("Pokok"), this));
    l->addWidget(APokok);
    l->addWidget(Command8);
    l->addWidget(Command9);
}

}  // namespace loans
