/*
 * Builds the two frames of the savings desk and runs the card side. The transaction frame creates
 * and lays out its controls; its constructor connects no signal. On the card side `pilih` opens
 * the picker, the picker hands the chosen account to `tampil`, which reads the card and fills the
 * boxes and the table, and `bersihkan` empties them again. The code in `txtkode` is the state
 * these steps share, since `hitung_ulang` takes its account from there. `tampil` enables the
 * recompute button and `bersihkan` disables it.
 */
#include "savings/bhutang_sisi_form.h"

#include "core/database.h"
#include "core/format.h"
#include "core/meja/meja_form.h"
#include "core/tanggal_transaksi.h"
#include "savings/dpemasok2_form.h"
#include "savings/kartu_simpanan.h"
#include "savings/kartu_simpanan_form.h"
#include "savings/simpanan.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace savings {

namespace {

const QString kTipPenabung = QStringLiteral(" Pilih nama penabung menggunakan tombol sebelah kanan ");

}  // namespace

// Hands back the pointer it was given, so a box can be created, locked and stored in one
// expression.
QLineEdit* kotak_terkunci(QLineEdit* e) {
    ui::kunci(e);
    return e;
}

SisiTransaksi::SisiTransaksi(QWidget* parent) : QGroupBox(QStringLiteral("Transaksi Simpanan"), parent) {
    using ui::bernama;
    setObjectName(QStringLiteral("Frame1h"));
    txtnomorh = kotak_terkunci(ui::kotak_teks(this, "txtnomorh"));
    txtrefh = ui::kotak_teks(this, "txtrefh", 12);
    DTPicker1h = ui::kotak_tanggal(this, "DTPicker1h");
    {
        const core::RentangTanggal r = core::rentang_tanggal_kotak();
        ui::batasi_tanggal(DTPicker1h, r.awal, r.akhir);
    }
    Text5h = kotak_terkunci(ui::kotak_teks(this, "Text5h"));
    txtkodeh = ui::kotak_teks(this, "txtkodeh");
    txtnamah = kotak_terkunci(ui::kotak_teks(this, "txtnamah"));
    Command1h = ui::tombol(this, "Command1h", QStringLiteral("Penabung"), QStringLiteral(" Tombol untuk memilih nama penabung "));
    Text4 = kotak_terkunci(ui::kotak_teks(this, "Text4"));
    Text4->setAlignment(Qt::AlignRight);
    tketh = bernama(new QComboBox(this), "tketh");
    tketh->setToolTip(QStringLiteral(" Pilih kode sandi transaksi,Jika tidak ada, Anda bisa membuat sendiri di menu LAIN-LAIN "
                                     "- SETUP KODE SANDI  "));
    for (QLineEdit* e : {txtkodeh, txtnamah}) e->setToolTip(kTipPenabung);

    Frame8 = bernama(new QGroupBox(this), "Frame8");
    Option1 = bernama(new QRadioButton(QStringLiteral("Wajib"), Frame8), "Option1");
    Option2 = bernama(new QRadioButton(QStringLiteral("Pokok"), Frame8), "Option2");
    // Both buttons have `Frame8` as parent, which makes them exclude each other; checking one here
    // means a choice exists from the start, even while the frame is hidden.
    Option1->setChecked(true);
    for (QRadioButton* o : {Option1, Option2})
        o->setToolTip(QStringLiteral(" Transaksi tersebut merupakan Simp. Wajib atau Simp. Pokok "));
    auto* wp = new QHBoxLayout(Frame8);
    wp->addWidget(Option1);
    wp->addWidget(Option2);
    // A hidden widget takes no room in its layout, so the row shows the combo box alone until
    // `Frame8` is shown.
    Frame8->hide();

    Frame6 = bernama(new QGroupBox(this), "Frame6");
    T1 = ui::kotak_teks(Frame6, "T1");
    T2 = kotak_terkunci(ui::kotak_teks(Frame6, "T2"));
    for (QLineEdit* e : {T1, T2}) e->setToolTip(kTipPenabung);
    Command7 = ui::tombol_pilih(Frame6, "Command7", QStringLiteral(" Tombol Untuk memilih Rekening Tujuan "));
    auto* tujuan = new QHBoxLayout(Frame6);
    tujuan->addWidget(new QLabel(QStringLiteral("Rek. Tujuan"), Frame6));
    tujuan->addWidget(T1);
    tujuan->addWidget(T2, 1);
    tujuan->addWidget(Command7);
    Frame6->hide();

    Label14 = bernama(new QLabel(QStringLiteral("Transaksi"), this), "Label14");
    flexgridh = core::grid_meja(this, QStringLiteral("flexgridh"), QStringLiteral("txtketh"), QStringLiteral("txtjumlahh"));
    lblangka = core::label_angka(this);
    txttotalh = kotak_terkunci(ui::kotak_teks(this, "txttotalh"));
    txttotalh->setAlignment(Qt::AlignRight);


    auto* kepala = new QFormLayout;
    kepala->addRow(QStringLiteral("No. Transaksi"), txtnomorh);
    kepala->addRow(QStringLiteral("No. Ref."), txtrefh);
    auto* tgl = new QHBoxLayout;
    tgl->addWidget(DTPicker1h);
    tgl->addWidget(Text5h);
    kepala->addRow(QStringLiteral("Tanggal"), tgl);
    auto* penabung = new QHBoxLayout;
    penabung->addWidget(txtkodeh);
    penabung->addWidget(txtnamah, 1);
    penabung->addWidget(Command1h);
    kepala->addRow(QStringLiteral("Penabung"), penabung);
    kepala->addRow(QStringLiteral("Saldo"), Text4);
    auto* sandi = new QHBoxLayout;
    sandi->addWidget(tketh, 1);
    sandi->addWidget(Frame8);
    kepala->addRow(QStringLiteral("Kode Sandi"), sandi);
    auto* total = new QHBoxLayout;
    total->addWidget(lblangka);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total "), this));
    total->addWidget(txttotalh);
    // Built on `this`, so it becomes the frame's own layout, and the layouts added to it pass into
    // its ownership. The grid is the one item with a stretch factor and takes the spare height.
    auto* isi = new QVBoxLayout(this);
    isi->addLayout(kepala);
    isi->addWidget(Frame6);
    isi->addWidget(Label14);
    isi->addWidget(flexgridh, 1);
    isi->addLayout(total);

}

SisiKartu::SisiKartu(QWidget* parent) : QGroupBox(QStringLiteral("Kartu Simpanan"), parent) {
    using ui::bernama;
    setObjectName(QStringLiteral("Frame1"));
    txtkode = ui::kotak_teks(this, "txtkode");
    txtnama = kotak_terkunci(ui::kotak_teks(this, "txtnama"));
    txtket = ui::kotak_teks(this, "txtket");
    txtket->hide();
    Command2 = ui::tombol_pilih(this, "Command2");
    // A view does not own its model, so the frame is made the parent and deletes it.
    modelKartu = new ModelKartu(this);
    flexgrid = ui::grid_daftar(this, modelKartu, QStringLiteral("flexgrid"));
    // Widths in twips, 1440 to the inch: 2500 is about 1.7 inches.
    ui::lebar_kolom_twips(flexgrid, {1300, 1300, 2500, 1500, 1500, 1500, 2500});
    thutang = ui::kotak_angka(this, "thutang");
    tbayar = ui::kotak_angka(this, "tbayar");
    // Takes the focus: the space bar here reveals the recompute.
    shutang = ui::kotak_teks(this, "shutang");
    shutang->setReadOnly(true);
    shutang->setAlignment(Qt::AlignRight);
    Label21 = bernama(new QLabel(QStringLiteral("Cek Data :"), this), "Label21");
    Label22 = bernama(new QLabel(QStringLiteral("Cek Data :"), this), "Label22");
    Label21->hide();
    Label22->hide();
    cmdhitula = ui::tombol(this, "cmdhitula", QStringLiteral(" Hitung Ulang"));
    cmdhitula->hide();
    Command6 = ui::tombol(this, "Command6", QStringLiteral("Cetak"));
    Command5 = ui::tombol(this, "Command5", QStringLiteral("Bersihkan layar"));
    cmdkeluar = ui::tombol(this, "cmdkeluar", QStringLiteral("Keluar"));
    ui::warna_tombol_meja({Command6, Command5});
    auto* pilih_kartu = new QHBoxLayout;
    pilih_kartu->addWidget(new QLabel(QStringLiteral("Pilih nama penabung"), this));
    pilih_kartu->addWidget(txtkode);
    pilih_kartu->addWidget(txtnama, 1);
    pilih_kartu->addWidget(Command2);
    auto* total_kartu = new QHBoxLayout;
    total_kartu->addWidget(Label21);
    total_kartu->addWidget(Label22);
    total_kartu->addStretch();
    for (auto [teks, kotak] : {std::pair{"Kredit", thutang}, std::pair{"Debet", tbayar}, std::pair{"Saldo Akhir", shutang}}) {
        total_kartu->addWidget(new QLabel(QString::fromLatin1(teks), this));
        total_kartu->addWidget(kotak);
    }
    auto* isi_kartu = new QVBoxLayout(this);
    isi_kartu->addLayout(pilih_kartu);
    isi_kartu->addWidget(new QLabel(QStringLiteral("Detail kartu"), this));
    isi_kartu->addWidget(flexgrid, 1);
    isi_kartu->addLayout(total_kartu);
    isi_kartu->addLayout(ui::baris_tombol({cmdhitula, Command6, Command5, cmdkeluar}));

    core::pasang_kode_kartu(txtkode, [this] { pilih(); });
    core::pasang_spasi_hitung_ulang(shutang, cmdhitula);
    // These connections use member pointers, so the handlers need no slot declaration and the
    // class no Q_OBJECT. The `checked` argument of the signal is dropped because the handlers take
    // none.
    connect(Command2, &QPushButton::clicked, this, &SisiKartu::pilih);
    connect(cmdhitula, &QPushButton::clicked, this, &SisiKartu::hitung_ulang);
    connect(Command5, &QPushButton::clicked, this, &SisiKartu::bersihkan);
}

// Returns the card side to its empty state, for the clear button and after a recompute. The
// database is not touched.
void SisiKartu::bersihkan() {
    modelKartu->kosongkan();
    for (QLineEdit* e : {txtkode, txtnama, txtket}) e->clear();
    for (QLineEdit* e : {thutang, tbayar, shutang}) e->setText(QStringLiteral("0"));
    // A recompute needs a card to work on; the space bar may still reveal it.
    cmdhitula->setEnabled(false);
    txtkode->setFocus();
}

void SisiKartu::pilih() {
    // The picker may call back after this frame is gone. The guarded pointer is then null and the
    // callback returns true without touching the frame; otherwise the result of `tampil` decides
    // whether the picker stays open.
    QPointer<SisiKartu> self(this);
    DPemasok2::buka(DPemasok2::Mode::Kartu, [self](const Rekening& r) { return !self || self->tampil(r); });
}

// Reads first and writes the controls only once there are lines to show, so a failed read or an
// empty card leaves the previous card on screen.
bool SisiKartu::tampil(const Rekening& r) {
    KartuTampil k;
    if (!ui::jalankan(window(), ui::kPesanTakTerduga, [&] { k = baca_kartu_tampil(core::db(), r.kode); })) return false;
    if (k.baris.empty()) {
        ui::prompter().message(QStringLiteral("Belum ada transaksi!"), QStringLiteral("PESAN"));
        return false;
    }
    txtkode->setText(r.kode);
    txtnama->setText(r.nama);
    txtket->setText(QStringLiteral("-"));
    thutang->setText(core::standar(k.kredit));
    tbayar->setText(core::standar(k.debet));
    shutang->setText(core::standar(k.saldo));
    modelKartu->isi(std::move(k.baris));
    // A new card starts with the recompute hidden again, even if it was revealed for the card
    // before; it is enabled, so the space bar brings up a working button.
    cmdhitula->hide();
    cmdhitula->setEnabled(true);
    Command6->setFocus();
    return true;
}

void SisiKartu::hitung_ulang() {
    const QString kode = txtkode->text().trimmed();
    // Without a code there is no account to work on. The check matters because the button is not
    // disabled until `bersihkan` has run.
    if (kode.isEmpty()) return;
    Label21->show();
    Label22->show();
    // A failure leaves the labels up, the last one on the line that failed.
    if (!ui::jalankan(window(), ui::kPesanTakTerduga, [&] {
            // The callback writes each number it is given over the caption of `Label22`, while
            // `Label21` keeps its own.
            hitung_ulang_kartu(core::db(), kode, [this](const QString& nomor) { Label22->setText(nomor); });
        }))
        return;
    Label21->hide();
    Label22->hide();
    ui::prompter().message(pesan_hitung_ulang_selesai(), {});
    cmdhitula->hide();
    // `bersihkan` empties the card, so the account has to be picked again to see its new balances.
    // It also puts the focus on `txtkode`, so the focus on `Command5` must be set after it.
    bersihkan();
    Command5->setFocus();
}

}  // namespace savings
