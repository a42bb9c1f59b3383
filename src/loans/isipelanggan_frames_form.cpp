/*
 * Creates the loan form's controls inside five group boxes and hands the form plain pointers to
 * them. Each frame's constructor makes its controls and then places them in a grid or a row.
 * Isipelanggan::buat_frame builds the frames one after another and copies their control pointers
 * into the form's own members. Those members have no initial value, so buat_frame has to run
 * before any other method of the form touches a control. Qt's parent chain owns every widget here,
 * and the copied pointers stay good only as long as the frames live.
 */
#include "loans/isipelanggan_frames_form.h"

#include "loans/isipelanggan_form.h"

#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/kontrol_bernama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace loans {

namespace {

// Adding items to an empty combo makes Qt select the first one, so the order of `isi` also sets
// the starting choice: Combo2 starts on AKTIF. An empty list leaves the index at -1 until someone
// fills the combo.
QComboBox* combo_pilih(QWidget* parent, const QString& nama, const QStringList& isi) {
    auto* c = ui::bernama(new QComboBox(parent), nama);
    c->addItems(isi);
    return c;
}

QLineEdit* kotak_kanan(QWidget* parent, const QString& nama) {
    auto* e = ui::kotak_teks(parent, nama);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

// Qt's default Tab order is the order in which widgets are created, not their place in the grid.
// Moving one of these creation lines can therefore change how the clerk tabs through the form,
// even if the layout looks the same.
FramePeminjam::FramePeminjam(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    setObjectName(QStringLiteral("Frame1"));
    txtkode = ui::kotak_teks(this, QStringLiteral("txtkode"), 20);
    Text3 = ui::kotak_baca(this, QStringLiteral("Text3"));
    txtnama = ui::kotak_teks(this, QStringLiteral("txtnama"));
    txttanggal = ui::kotak_baca(this, QStringLiteral("txttanggal"));
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    txtkota = ui::kotak_teks(this, QStringLiteral("txtkota"), 20);
    txtkodepos = ui::kotak_teks(this, QStringLiteral("txtkodepos"), 20);
    Combo5 = ui::combo_isian(this, QStringLiteral("Combo5"));
    txtalamat = ui::kotak_alamat(this, QStringLiteral("txtalamat"));
    txtkontak = ui::combo_isian(this, QStringLiteral("txtkontak"));
    Combo4 = ui::combo_isian(this, QStringLiteral("Combo4"));
    txttelepon = ui::kotak_teks(this, QStringLiteral("txttelepon"), 20);
    CmdAnggota = ui::tombol(this, QStringLiteral("CmdAnggota"), QStringLiteral("Ambil data Anggota"));
    // The two collateral boxes are children of this inner group, so they move and hide with it.
    // The frame still keeps their pointers, because the form copies them from the frame and knows
    // nothing of the inner group.
    auto* jaminan = new QGroupBox(QStringLiteral("Data Jaminan"), this);
    txtfax = ui::kotak_teks(jaminan, QStringLiteral("txtfax"), 20);
    txtemail = ui::kotak_teks(jaminan, QStringLiteral("txtemail"), 50);
    auto* gj = new QGridLayout(jaminan);
    gj->addWidget(new QLabel(QStringLiteral("Nomer "), jaminan), 0, 0);
    gj->addWidget(txtfax, 0, 1);
    gj->addWidget(new QLabel(QStringLiteral("Jenis"), jaminan), 1, 0);
    gj->addWidget(txtemail, 1, 1);

    auto* g1 = new QGridLayout(this);
    int r = 0;
    // Appends one row and moves `r` on, which it holds by reference. The order of the calls is
    // thus the order on screen, and a row can be added without renumbering the rest. `ekor` is an
    // optional widget for the third column.
    const auto baris = [&](const char* label, QWidget* w, QWidget* ekor = nullptr) {
        g1->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        g1->addWidget(w, r, 1);
        if (ekor) g1->addWidget(ekor, r, 2);
        ++r;
    };
    baris("No. Pinjaman", txtkode, CmdAnggota);
    baris("Nomer terakhir", Text3);
    baris("Nama", txtnama);
    baris("Tanggal", txttanggal, DTPicker1);
    baris("No. Anggota", txtkota);
    baris("No.Identitas", txtkodepos);
    baris("Pekerjaan", Combo5);
    baris("Alamat", txtalamat);
    baris("Sektor", txtkontak);
    baris("Sub Sektor", Combo4);
    baris("Telp.", txttelepon);
    // After the eleven calls above `r` is 11, so the collateral group lands just below the last
    // row. It spans all three columns, the third being used only by rows with an `ekor`.
    g1->addWidget(jaminan, r, 0, 1, 3);
}

FramePinjaman::FramePinjaman(QWidget* parent) : QGroupBox(QStringLiteral("Data Pinjaman"), parent) {
    // Starts empty, since the products are not known here. The form fills it later, and until then
    // it has no current item.
    Combo1 = combo_pilih(this, QStringLiteral("Combo1"), {});
    txtbataskredit = kotak_kanan(this, QStringLiteral("txtbataskredit"));
    lblbataskredit = ui::bernama(new QLabel(this), QStringLiteral("lblbataskredit"));
    // An explicit hide survives the showing of the parent, so the label stays away until it is
    // shown by name. Its grid cell takes no room meanwhile.
    lblbataskredit->hide();
    Text1 = kotak_kanan(this, QStringLiteral("Text1"));
    Text2 = kotak_kanan(this, QStringLiteral("Text2"));
    lblwaktu = ui::bernama(new QLabel(QStringLiteral("Bulan"), this), QStringLiteral("lblwaktu"));
    // BULANAN comes first and is therefore selected at the start, which agrees with the text
    // "Bulan" that lblwaktu is given above. Changing the order here would make the two disagree on
    // a fresh form.
    Combo3 = combo_pilih(this, QStringLiteral("Combo3"), {QStringLiteral("BULANAN"), QStringLiteral("MINGGUAN")});
    lblrekening = ui::bernama(new QLabel(QStringLiteral("Rekening Simp."), this), QStringLiteral("lblrekening"));
    Text7 = ui::kotak_teks(this, QStringLiteral("Text7"));
    cmdrekening = ui::tombol_pilih(this, QStringLiteral("cmdrekening"));
    // Serves as a hidden holder of text: it is never added to the grid, but it has a parent, so it
    // is destroyed with the frame.
    txtjasa = ui::bernama(new QLineEdit(this), QStringLiteral("txtjasa"));
    txtjasa->hide();
    // Hiding this one container keeps all the options inside it off the screen. They still hold a
    // checked state that code can set and read.
    auto* opsi = new QWidget(this);
    opsi->hide();
    Option3 = ui::kontrol<QRadioButton>(opsi, "Option3", "Flat");
    Option10 = ui::kontrol<QRadioButton>(opsi, "Option10", "Menurun");
    Option4 = ui::kontrol<QRadioButton>(opsi, "Option4", "RC");
    Option11 = ui::kontrol<QRadioButton>(opsi, "Option11", "Anu");
    Option5 = ui::kontrol<QRadioButton>(opsi, "Option5", "ST");
    // Radio buttons under the same parent exclude one another. The period pair gets a parent of
    // its own so that checking Option12 or Option13 does not clear the method chosen among the
    // five options above.
    auto* periode = new QWidget(opsi);
    Option12 = ui::bernama(new QRadioButton(QStringLiteral("Bulanan"), periode), QStringLiteral("Option12"));
    Option13 = ui::bernama(new QRadioButton(QStringLiteral("Mingguan"), periode), QStringLiteral("Option13"));
    auto* gp = new QGridLayout(this);
    gp->addWidget(new QLabel(QStringLiteral("Produk Jasa"), this), 0, 0);
    gp->addWidget(Combo1, 0, 1, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("Jumlah Realisasi"), this), 1, 0);
    gp->addWidget(txtbataskredit, 1, 1);
    gp->addWidget(lblbataskredit, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("Suku Jasa"), this), 2, 0);
    gp->addWidget(Text1, 2, 1);
    gp->addWidget(new QLabel(QStringLiteral("%"), this), 2, 2);
    gp->addWidget(new QLabel(QStringLiteral("Jangka Waktu"), this), 3, 0);
    gp->addWidget(Text2, 3, 1);
    gp->addWidget(lblwaktu, 3, 2);
    gp->addWidget(new QLabel(QStringLiteral("Periode"), this), 4, 0);
    gp->addWidget(Combo3, 4, 1, 1, 2);
    gp->addWidget(lblrekening, 5, 0);
    gp->addWidget(Text7, 5, 1);
    gp->addWidget(cmdrekening, 5, 2);
}

FrameAvalis::FrameAvalis(QWidget* parent) : QGroupBox(QStringLiteral("Data Avalis"), parent) {
    kodes = ui::kotak_baca(this, QStringLiteral("kodes"));
    namas = ui::kotak_baca(this, QStringLiteral("namas"));
    // The arrow the old symbol font drew on this button.
    cmdsales = ui::tombol_pilih(this, QStringLiteral("cmdsales"));
    auto* ga = new QGridLayout(this);
    ga->addWidget(new QLabel(QStringLiteral("Kode"), this), 0, 0);
    ga->addWidget(kodes, 0, 1);
    ga->addWidget(cmdsales, 0, 2);
    ga->addWidget(new QLabel(QStringLiteral("Nama"), this), 1, 0);
    ga->addWidget(namas, 1, 1, 1, 2);
}

FrameStatus::FrameStatus(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame11"));
    Combo2 = combo_pilih(this, QStringLiteral("Combo2"), {QStringLiteral("AKTIF"), QStringLiteral("TIDAK AKTIF")});
    Label6 = ui::bernama(new QLabel(QStringLiteral("Angsuran Ke"), this), QStringLiteral("Label6"));
    txtke = ui::kotak_teks(this, QStringLiteral("txtke"));
    txtke->setAlignment(Qt::AlignCenter);
    txtke->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    Text4 = ui::kotak_baca(this, QStringLiteral("Text4"));
    Text4->setAlignment(Qt::AlignRight);
    Text6 = ui::kotak_baca(this, QStringLiteral("Text6"));
    Text6->setAlignment(Qt::AlignRight);
    Label13 = ui::bernama(new QLabel(this), QStringLiteral("Label13"));
    Label11 = ui::bernama(new QLabel(this), QStringLiteral("Label11"));
    Label11->setFixedWidth(16);
    // A label does not paint its own background by default. With this on, a colour put in its
    // palette fills the 16 pixel strip, which has no text of its own here.
    Label11->setAutoFillBackground(true);
    Txtshu = ui::kotak_teks(this, QStringLiteral("Txtshu"));
    Txtshu->hide();  // carried for the update, never shown
    auto* g11 = new QGridLayout(this);
    g11->addWidget(new QLabel(QStringLiteral("Status"), this), 0, 0);
    g11->addWidget(Combo2, 0, 1, 1, 2);
    g11->addWidget(Label6, 1, 0);
    g11->addWidget(txtke, 1, 1, 1, 2);
    g11->addWidget(new QLabel(QStringLiteral("Jasa Penuh"), this), 2, 0);
    g11->addWidget(Text4, 2, 1, 1, 2);
    g11->addWidget(new QLabel(QStringLiteral("Jasa Terbayar"), this), 3, 0);
    g11->addWidget(Text6, 3, 1, 1, 2);
    g11->addWidget(Label11, 4, 0);
    g11->addWidget(Label13, 4, 1, 1, 2);
    // The class as options, shown only: the update never writes it.
    auto* kelas = new QHBoxLayout;
    // Holds the addresses of the members, so that the loop can assign them. The order matters
    // because the object name is counted from the index: i = 0 gives Option6 with "Lancar", i = 3
    // gives Option9 with "Macet".
    const std::pair<QRadioButton**, const char*> kelas_opsi[] = {
        {&Option6, "Lancar"}, {&Option7, "Krg Lancar"}, {&Option8, "Diragukan"}, {&Option9, "Macet"}};
    for (int i = 0; i < 4; ++i) {
        QRadioButton*& o = *kelas_opsi[i].first;
        o = ui::bernama(new QRadioButton(QString::fromLatin1(kelas_opsi[i].second), this), QStringLiteral("Option%1").arg(6 + i));
        // As siblings the four would form an exclusive group, and Qt refuses to uncheck the
        // checked button of such a group. With this off, code can clear all four, but it must also
        // uncheck the old one itself when it sets another.
        o->setAutoExclusive(false);
        // Disabling stops clicks and keys only; setChecked still works from code.
        o->setEnabled(false);
        kelas->addWidget(o);
    }
    g11->addLayout(kelas, 5, 0, 1, 3);
}

FramePayroll::FramePayroll(QWidget* parent) : QGroupBox(parent) {
    Check3 = ui::bernama(new QCheckBox(QStringLiteral("Payroll"), this), QStringLiteral("Check3"));
    ttgl = ui::kotak_baca(this, QStringLiteral("ttgl"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    auto* gpr = new QHBoxLayout(this);
    gpr->addWidget(Check3);
    gpr->addWidget(ttgl);
    gpr->addWidget(DTPicker2);
}

// The form's controls are its frames' controls, under the names it knows them by.
void Isipelanggan::buat_frame() {
    // The local keeps the concrete type because Frame1 is a plain QGroupBox pointer, through which
    // the controls could not be reached. The same pattern repeats for each frame below. A control
    // added to a frame needs a copy line here as well, or the form's pointer stays unset.
    auto* peminjam = new FramePeminjam(QStringLiteral("Isi Data Peminjam"), this);
    Frame1 = peminjam;
    txtkode = peminjam->txtkode;
    Text3 = peminjam->Text3;
    txtnama = peminjam->txtnama;
    txttanggal = peminjam->txttanggal;
    DTPicker1 = peminjam->DTPicker1;
    txtkota = peminjam->txtkota;
    txtkodepos = peminjam->txtkodepos;
    Combo5 = peminjam->Combo5;
    txtalamat = peminjam->txtalamat;
    txtkontak = peminjam->txtkontak;
    Combo4 = peminjam->Combo4;
    txttelepon = peminjam->txttelepon;
    CmdAnggota = peminjam->CmdAnggota;
    txtfax = peminjam->txtfax;
    txtemail = peminjam->txtemail;

    auto* pinjaman = new FramePinjaman(this);
    pinjaman_ = pinjaman;
    Combo1 = pinjaman->Combo1;
    txtbataskredit = pinjaman->txtbataskredit;
    lblbataskredit = pinjaman->lblbataskredit;
    Text1 = pinjaman->Text1;
    Text2 = pinjaman->Text2;
    lblwaktu = pinjaman->lblwaktu;
    Combo3 = pinjaman->Combo3;
    lblrekening = pinjaman->lblrekening;
    Text7 = pinjaman->Text7;
    cmdrekening = pinjaman->cmdrekening;
    txtjasa = pinjaman->txtjasa;
    Option3 = pinjaman->Option3;
    Option10 = pinjaman->Option10;
    Option4 = pinjaman->Option4;
    Option11 = pinjaman->Option11;
    Option5 = pinjaman->Option5;
    Option12 = pinjaman->Option12;
    Option13 = pinjaman->Option13;

    auto* avalis = new FrameAvalis(this);
    avalis_ = avalis;
    kodes = avalis->kodes;
    namas = avalis->namas;
    cmdsales = avalis->cmdsales;

    // This frame is created for both modes and is not hidden here, so showing it in edit mode only
    // is left to the code that switches modes.
    auto* status = new FrameStatus(this);
    Frame11 = status;
    Combo2 = status->Combo2;
    Label6 = status->Label6;
    txtke = status->txtke;
    Text4 = status->Text4;
    Text6 = status->Text6;
    Label13 = status->Label13;
    Label11 = status->Label11;
    Option6 = status->Option6;
    Option7 = status->Option7;
    Option8 = status->Option8;
    Option9 = status->Option9;
    Txtshu = status->Txtshu;

    // None of the five frames is put into a layout of the form here; that remains for the caller.
    auto* payroll = new FramePayroll(this);
    payroll_ = payroll;
    Check3 = payroll->Check3;
    ttgl = payroll->ttgl;
    DTPicker2 = payroll->DTPicker2;
}

}  // namespace loans
