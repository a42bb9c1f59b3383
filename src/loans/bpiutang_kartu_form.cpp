/*
 * Builds and drives the loan card frame and the print box that goes with it. A loan picked in the
 * Dpelanggan2 window arrives as one MuatKartu; tampil hands its lines to the grid model and its
 * ready-made texts to the boxes, so nothing is calculated here. Which of the covers and panels is
 * visible tells the state: no loan, loan loaded with details covered, or details open. Reads and
 * writes of the database go through ui::jalankan, and its false result ends the action before the
 * screen is touched. Changes made in the database are not read back into the grid; the card is
 * cleared instead, to be picked again.
 */
#include "loans/bpiutang_kartu_form.h"

#include "core/database.h"
#include "core/session.h"
#include "core/meja/meja_form.h"
#include "ledger/report/registry.h"
#include "loans/dpelanggan2_form.h"
#include "loans/kartu_pinjaman_meja.h"
#include "loans/kartu_pinjaman_ulang.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace loans {

namespace {

// Below the last line, as the card has always shown.
constexpr int kBarisKosong = 3;

// The heads in the order of ModelKartuPinjaman::Kolom, one for each of its nine columns; a column
// added to the enum needs its head here at the same position.
const QStringList kJudulKolom{QStringLiteral("Tanggal"), QStringLiteral("No. Transaksi"), QStringLiteral("Keterangan"),
                              QStringLiteral("Ke"),      QStringLiteral("Debet"),         QStringLiteral("Kredit"),
                              QStringLiteral("Saldo"),   QStringLiteral("Pokok"),         QStringLiteral("Jasa")};

// The right-aligned form of ui::kotak_baca, used for amounts and counts; dates and words use
// kotak_baca directly.
QLineEdit* baca(QWidget* parent, const char* nama) {
    QLineEdit* e = ui::kotak_baca(parent, QString::fromLatin1(nama));
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

// The text promises that the card is unchanged, so it holds only as long as a failed recompute
// leaves no part of its work behind.
QString pesan_gagal_hitung_ulang_pinjaman() {
    return QStringLiteral("Hitung ulang gagal, kartu Pinjaman tidak diubah !");
}

// ---- the grid

void ModelKartuPinjaman::isi(MuatKartu k) {
    // The reset brackets the whole exchange because lines, ids and heads change together and the
    // row count with them. baris_ and id_ must come in with the same length: id() checks its row
    // against baris_ but reads from id_.
    beginResetModel();
    baris_ = std::move(k.baris);
    id_ = std::move(k.id);
    judul_ = std::move(k.judul);
    endResetModel();
}

// Dropping judul_ as well brings back the default heads, and with no lines rowCount falls to 0, so
// the spare rows vanish too.
void ModelKartuPinjaman::kosongkan() {
    beginResetModel();
    baris_.clear();
    id_.clear();
    judul_.clear();
    endResetModel();
}

// Gives an empty text for a row outside the loaded lines and for a column the line is too short to
// have. With 5 lines loaded, rows 5 to 7 are the spare ones and come out blank here, which is also
// how buka_ke recognises them.
QString ModelKartuPinjaman::sel(int baris, int kolom) const {
    if (baris < 0 || baris >= jumlah_baris()) return {};
    const QStringList& b = baris_[size_t(baris)];
    return kolom < b.size() ? b[kolom] : QString();
}

// Loaded lines plus the spare rows: 10 lines give 13 rows, no lines give 0 and not 3. A valid
// parent gets 0 because a table's cells have no children.
int ModelKartuPinjaman::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || baris_.empty()) return 0;
    return jumlah_baris() + kBarisKosong;
}

// kJumlahKolom stands last in the enum and so equals the number of columns, 9; a new column must
// go in before it.
int ModelKartuPinjaman::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kJumlahKolom; }

QVariant ModelKartuPinjaman::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole: return sel(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // kDebet is column 4, so columns 4 to 8, the amounts, are set to the right, while "Ke" in
        // column 3 keeps the default alignment.
        if (index.column() >= kDebet) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
        // Every second line, as the card has always been shaded.
        if (index.row() % 2 == 1) return QApplication::palette().color(QPalette::ToolTipBase);
        return {};
    default: return {};
    }
}

// Answers only for the text of the horizontal heads; the row numbers at the side and the other
// roles are left to the base class.
QVariant ModelKartuPinjaman::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    // The loan's own heads count only when there are exactly nine; an empty or differently sized
    // list falls back to the default heads as a whole, never to a mixture.
    const QStringList& j = judul_.size() == kJumlahKolom ? judul_ : kJudulKolom;
    return section < j.size() ? j[section] : QVariant();
}

// ---- the card side

SisiKartuPinjaman::SisiKartuPinjaman(QWidget* parent) : QGroupBox(QStringLiteral("Kartu Pinjaman"), parent) {
    using ui::bernama;
    setObjectName(QStringLiteral("Frame1"));
    txtkode = ui::kotak_teks(this, "txtkode");
    txtnama = ui::kotak_baca(this, "txtnama");
    Command2 = ui::tombol_pilih(this, "Command2");
    model = new ModelKartuPinjaman(this);
    flexgrid = ui::grid_daftar(this, model, QStringLiteral("flexgrid"));
    // One width per column, in the order of Kolom.
    ui::lebar_kolom_twips(flexgrid, {1300, 1300, 2500, 500, 1500, 1500, 1500, 1500, 1500});
    tpiutang = baca(this, "tpiutang");
    tbayar = baca(this, "tbayar");
    // Takes the focus: the space bar here uncovers the recompute.
    spiutang = ui::kotak_teks(this, "spiutang");
    spiutang->setReadOnly(true);
    spiutang->setAlignment(Qt::AlignRight);
    Command5 = ui::tombol(this, "Command5", QStringLiteral("Bersihkan layar"));
    Command6 = ui::tombol(this, "Command6", QStringLiteral("Cetak Kartu"));
    cmdhitulap = ui::tombol(this, "cmdhitulap", QStringLiteral("Hitung Ulang"));
    // Stays hidden until the space bar in spiutang uncovers it; hitung_ulang hides it again after
    // a successful run.
    cmdhitulap->hide();
    Command14 = ui::tombol(this, "Command14", QStringLiteral("Info Detail"));
    Command16 = ui::tombol(this, "Command16", QStringLiteral("Cetak Info"));
    cmdkeluar = ui::tombol(this, "cmdkeluar", QStringLiteral("Keluar"));
    ui::warna_tombol_meja({Command5, Command6});

    Frame14 = bernama(new QGroupBox(this), "Frame14");
    gantiNo = ui::kotak_baca(Frame14, "gantiNo");
    GantiKe = ui::kotak_teks(Frame14, "GantiKe");
    Command15 = ui::tombol(Frame14, "Command15", QStringLiteral("OK"));
    auto* ke = new QHBoxLayout(Frame14);
    ke->addWidget(new QLabel(QStringLiteral("No :"), Frame14));
    ke->addWidget(gantiNo);
    ke->addWidget(new QLabel(QStringLiteral("Ke :"), Frame14));
    ke->addWidget(GantiKe);
    ke->addWidget(Command15);
    Frame14->hide();

    Frame8 = bernama(new QGroupBox(QStringLiteral("Informasi Pinjaman"), this), "Frame8");
    // Two labels for the same period unit, one behind the term and one behind "Angsuran per";
    // tampil and the second callback in pilih must set both alike.
    Label50 = bernama(new QLabel(QStringLiteral("Bulan"), Frame8), "Label50");
    Label7 = bernama(new QLabel(QStringLiteral("Bulan"), Frame8), "Label7");
    auto* f8 = new QFormLayout(Frame8);
    txt_real = baca(Frame8, "txt_real");
    f8->addRow(QStringLiteral("Realisasi Rp."), txt_real);
    txt_tglreal = ui::kotak_baca(Frame8, "txt_tglreal");
    f8->addRow(QStringLiteral("Tanggal "), txt_tglreal);
    txt_jenis = ui::kotak_baca(Frame8, "txt_jenis");
    f8->addRow(QStringLiteral("Jenis Jasa"), txt_jenis);
    txt_suku = baca(Frame8, "txt_suku");
    auto* suku = new QHBoxLayout;
    suku->addWidget(txt_suku);
    suku->addWidget(new QLabel(QStringLiteral("%"), Frame8));
    f8->addRow(QStringLiteral("Suku Jasa"), suku);
    txt_jangka = baca(Frame8, "txt_jangka");
    auto* jangka = new QHBoxLayout;
    jangka->addWidget(txt_jangka);
    jangka->addWidget(Label50);
    f8->addRow(QStringLiteral("Jangka waktu : "), jangka);
    txt_ymh = baca(Frame8, "txt_ymh");
    f8->addRow(QStringLiteral("Jasa di tagihkan (Jasa YMH diterima) Rp."), txt_ymh);
    auto* per = new QHBoxLayout;
    per->addWidget(new QLabel(QStringLiteral("Angsuran per "), Frame8));
    per->addWidget(Label7);
    per->addStretch();
    f8->addRow(per);
    txt_angpokok = baca(Frame8, "txt_angpokok");
    f8->addRow(QStringLiteral("Pokok Rp."), txt_angpokok);
    txt_angbun = baca(Frame8, "txt_angbun");
    f8->addRow(QStringLiteral("Jasa   Rp."), txt_angbun);
    txt_totang = baca(Frame8, "txt_totang");
    f8->addRow(QStringLiteral("Total angsuran  Rp."), txt_totang);

    Frame9 = bernama(new QGroupBox(QStringLiteral("Informasi Angsuran"), this), "Frame9");
    auto* f9 = new QFormLayout(Frame9);
    txt_periode = baca(Frame9, "txt_periode");
    f9->addRow(QStringLiteral("Masuk periode angsuran ke :"), txt_periode);
    Label57 = bernama(new QLabel(QStringLiteral("Belum di perpanjang"), Frame9), "Label57");
    f9->addRow(Label57);
    txt_kolek = ui::kotak_baca(Frame9, "txt_kolek");
    f9->addRow(QStringLiteral("Kolektibilitas"), txt_kolek);
    txt_totbun = baca(Frame9, "txt_totbun");
    f9->addRow(QStringLiteral("Total Jasa yang harus di bayar Rp."), txt_totbun);
    f9->addRow(new QLabel(QStringLiteral("Yang sudah terbayar:"), Frame9));
    txt_bayarpokok = baca(Frame9, "txt_bayarpokok");
    f9->addRow(QStringLiteral("Pokok Rp."), txt_bayarpokok);
    txt_bayarbunga = baca(Frame9, "txt_bayarbunga");
    f9->addRow(QStringLiteral("Jasa   Rp."), txt_bayarbunga);
    f9->addRow(new QLabel(QStringLiteral("Sisa yang belum terbayar:"), Frame9));
    txt_sisapokok = baca(Frame9, "txt_sisapokok");
    f9->addRow(QStringLiteral("Pokok Rp."), txt_sisapokok);
    txt_sisabunga = baca(Frame9, "txt_sisabunga");
    txt_kalibunga = baca(Frame9, "txt_kalibunga");
    auto* sisa = new QHBoxLayout;
    sisa->addWidget(txt_sisabunga);
    sisa->addWidget(new QLabel(QStringLiteral("X"), Frame9));
    sisa->addWidget(txt_kalibunga);
    f9->addRow(QStringLiteral("Jasa   Rp."), sisa);
    txt_totsisa = baca(Frame9, "txt_totsisa");
    f9->addRow(QStringLiteral("Total yang belum terbayar  Rp."), txt_totsisa);

    LabelInstan = bernama(new QLabel(QStringLiteral("Informasi Instan"), this), "LabelInstan");
    // Blank covers: Frame10 over the panels until "Info Detail", Frame11
    // while no loan is loaded.
    Frame10 = bernama(new QGroupBox(this), "Frame10");
    Frame11 = bernama(new QGroupBox(this), "Frame11");

    auto* kode = new QHBoxLayout;
    kode->addWidget(new QLabel(QStringLiteral("Kode"), this));
    kode->addWidget(txtkode);
    kode->addWidget(Command2);
    kode->addWidget(txtnama, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    for (auto [teks, kotak] : {std::pair{"Debet", tpiutang}, std::pair{"Kredit", tbayar}, std::pair{"Saldo :", spiutang}}) {
        total->addWidget(new QLabel(QString::fromLatin1(teks), this));
        total->addWidget(kotak);
    }
    // The panels side by side under the card, where the covers lie over them.
    auto* panel = new QHBoxLayout;
    // All four share one row with equal stretch. A Qt layout gives hidden widgets no room, so a
    // cover shown while the panels are hidden takes up their space.
    panel->addWidget(Frame10, 1);
    panel->addWidget(Frame11, 1);
    panel->addWidget(Frame8, 1);
    panel->addWidget(Frame9, 1);
    auto* isi = new QVBoxLayout(this);
    isi->addLayout(kode);
    isi->addWidget(flexgrid, 1);
    isi->addLayout(total);
    isi->addWidget(Frame14);
    isi->addWidget(LabelInstan);
    isi->addLayout(panel);
    isi->addLayout(ui::baris_tombol({Command5, Command6, cmdhitulap, Command14, Command16, cmdkeluar}));

    core::pasang_kode_kartu(txtkode, [this] { pilih(); });
    core::pasang_spasi_hitung_ulang(spiutang, cmdhitulap);
    ui::tandai_aksi_enter(GantiKe);
    connect(Command2, &QPushButton::clicked, this, &SisiKartuPinjaman::pilih);
    connect(Command5, &QPushButton::clicked, this, &SisiKartuPinjaman::bersihkan);
    connect(cmdhitulap, &QPushButton::clicked, this, &SisiKartuPinjaman::hitung_ulang);
    connect(Command14, &QPushButton::clicked, this, &SisiKartuPinjaman::info_detail);
    connect(Command16, &QPushButton::clicked, this, &SisiKartuPinjaman::cetak_info);
    // The view reports spare rows as well; buka_ke sorts them out by their empty number.
    connect(flexgrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { buka_ke(i.row()); });
    // Enter in the number box only moves on to "OK"; nothing is saved until that button is
    // pressed.
    connect(GantiKe, &QLineEdit::returnPressed, Command15, qOverload<>(&QWidget::setFocus));
    connect(Command15, &QPushButton::clicked, this, &SisiKartuPinjaman::simpan_ke);
    // Comes last because it touches the model, the boxes and the frames, which must all exist by
    // now; the frame thus starts in the same state as after "Bersihkan layar".
    bersihkan();
}

// Returns to the state without a loan: empty grid, totals at "0", Frame11 as the only cover. The
// texts in Frame8 and Frame9 are not wiped, only hidden. cmdhitulap is not touched here, so
// hitung_ulang hides it itself.
void SisiKartuPinjaman::bersihkan() {
    model->kosongkan();
    txtkode->clear();
    txtnama->clear();
    for (QLineEdit* e : {tpiutang, tbayar, spiutang}) e->setText(QStringLiteral("0"));
    // The list type is spelled out because the frames and the label have different pointer types,
    // which a plain braced list could not deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame8, Frame9, LabelInstan, Frame10, Frame14}) w->hide();
    Frame11->show();
    Command14->setText(QStringLiteral("Info Detail"));
    txtkode->setFocus();
}

void SisiKartuPinjaman::pilih() {
    // The callbacks may outlive this frame; the guarded pointer turns null when the frame is
    // destroyed, and each callback checks it before use.
    QPointer<SisiKartuPinjaman> self(this);
    Dpelanggan2::buka(
        Dpelanggan2::Mode::Kartu, [self](const Dpelanggan2::Muatan& m) {
            if (self) self->tampil(std::get<MuatKartu>(m));
        },
        // The card stays as it was; only the period labels follow the loan picked.
        [self](const QString& satuan) {
            if (!self) return;
            self->Label50->setText(satuan);
            self->Label7->setText(satuan);
        });
}

// Puts a loaded loan on screen and ends with the details covered, even if they stood open for the
// loan before.
void SisiKartuPinjaman::tampil(const MuatKartu& k) {
    Label50->setText(k.satuan);
    Label7->setText(k.satuan);
    // Must come before the current cell is set, since the model reset drops the view's current
    // index.
    model->isi(k);
    // Makes the first line current, which cetak_info requires. For a loan without lines the index
    // is invalid and no row becomes current.
    flexgrid->setCurrentIndex(model->index(0, 0));
    txtkode->setText(k.txtkode);
    txtnama->setText(k.txtnama);
    tpiutang->setText(k.tpiutang);
    tbayar->setText(k.tbayar);
    spiutang->setText(k.spiutang);
    // For the values a loan may lack: an absent one leaves the box's text as it was, whereas an
    // empty string would blank it.
    const auto isi = [](QLineEdit* e, const std::optional<QString>& t) {
        if (t) e->setText(*t);
    };
    txt_real->setText(k.txt_real);
    txt_tglreal->setText(k.txt_tglreal);
    isi(txt_jenis, k.txt_jenis);
    txt_suku->setText(k.txt_suku);
    txt_jangka->setText(k.txt_jangka);
    txt_ymh->setText(k.txt_ymh);
    isi(txt_angpokok, k.txt_angpokok);
    txt_angbun->setText(k.txt_angbun);
    isi(txt_totang, k.txt_totang);
    txt_periode->setText(k.txt_periode);
    Label57->setVisible(k.Label57);
    txt_kolek->setText(k.txt_kolek);
    txt_totbun->setText(k.txt_totbun);
    txt_bayarpokok->setText(k.txt_bayarpokok);
    txt_bayarbunga->setText(k.txt_bayarbunga);
    txt_sisapokok->setText(k.txt_sisapokok);
    txt_sisabunga->setText(k.txt_sisabunga);
    txt_kalibunga->setText(k.txt_kalibunga);
    txt_totsisa->setText(k.txt_totsisa);
    Frame11->hide();
    LabelInstan->show();
    // The panels stay covered until "Info Detail".
    Frame10->show();
    Frame8->hide();
    Frame9->hide();
    Command14->setText(QStringLiteral("Info Detail"));
    // Closes an instalment box left open for the previous card, because id_ke_ still names a line
    // of that card.
    Frame14->hide();
}

// Switches between cover and panels; with no lines loaded it does nothing, so Frame11 stays the
// only cover.
void SisiKartuPinjaman::info_detail() {
    if (model->jumlah_baris() == 0) return;
    // The cover's visibility is the only record of the state. Cover showing means buka is true:
    // the cover goes, both panels come, and the button then offers to hide them.
    const bool buka = Frame10->isVisible();
    Frame10->setVisible(!buka);
    Frame8->setVisible(buka);
    Frame9->setVisible(buka);
    Command14->setText(buka ? QStringLiteral("Sembunyi kan info") : QStringLiteral("Info Detail"));
}

// Works on the code standing in txtkode; an empty one ends it without a message.
void SisiKartuPinjaman::hitung_ulang() {
    const QString kode = txtkode->text().trimmed();
    if (kode.isEmpty()) return;
    // A failure rewrites nothing: the card stays as shown, the button too.
    if (!ui::jalankan(window(), pesan_gagal_hitung_ulang_pinjaman(),
                      [&] { hitung_ulang_kartu_pinjaman(core::db(), kode); }))
        return;
    ui::prompter().message(pesan_hitung_ulang_pinjaman_selesai(), {});
    cmdhitulap->hide();
    // The lines on screen predate the recompute, so they are cleared rather than left standing.
    // bersihkan puts the focus in txtkode, hence the focus on Command5 is set after it.
    bersihkan();
    Command5->setFocus();
}

// Needs a loaded card and a current row, though the report is made for the whole loan: only the
// code is passed on, not the row.
void SisiKartuPinjaman::cetak_info() {
    if (model->jumlah_baris() == 0 || flexgrid->currentIndex().row() < 0) return;
    const QString kode = txtkode->text().trimmed();
    // Building the report and showing it run inside one guarded call, so a failure in either ends
    // up in the same message.
    ui::jalankan(window(), ui::kPesanTakTerduga, [&] {
        ledger::report::pratinjau(
            ledger::report::buat_laporan(QStringLiteral("CetakInfoAngsuran"), core::db(), {{QStringLiteral("kode"), kode}}));
    });
}

// Opens the box for one line, filled with its number and present instalment number. The model is
// the source, not the database, so both are as they were when the card was loaded.
void SisiKartuPinjaman::buka_ke(int baris) {
    const QString nomor = model->sel(baris, ModelKartuPinjaman::kNomor);
    // The spare rows have no number; without right 67 the box stays shut.
    if (nomor.isEmpty() || !core::sesi().EditKe) return;
    // The id is kept now because the current row can move before "OK" is pressed; simpan_ke
    // changes this line, not the one then selected.
    id_ke_ = model->id(baris);
    gantiNo->setText(nomor);
    GantiKe->setText(model->sel(baris, ModelKartuPinjaman::kKe));
    Frame14->show();
    GantiKe->setFocus();
    GantiKe->selectAll();
}

// An empty entry is ignored and the box stays open. Otherwise the result decides: not a number
// keeps the box open for another try, any other result closes it.
void SisiKartuPinjaman::simpan_ke() {
    if (GantiKe->text().trimmed().isEmpty()) return;
    HasilGantiKe h = HasilGantiKe::TanpaBaris;
    // h is set inside the guarded call; when that fails, the return comes before h is read and the
    // box stays open with the entry intact.
    if (!ui::jalankan(window(), ui::kPesanTakTerduga,
                      [&] { h = ganti_ke_kartu(core::db(), id_ke_, txtkode->text(), GantiKe->text()); }))
        return;
    if (h == HasilGantiKe::BukanAngka) {
        ui::prompter().message(pesan_ke_bukan_angka(), {});
        GantiKe->setFocus();
        GantiKe->selectAll();
        return;
    }
    // The question is put only after a real change, as the left side is tested first. Yes clears
    // the card; no leaves it with the number it was loaded with. Either way the focus ends on
    // Command2, overriding the one bersihkan sets.
    if (h == HasilGantiKe::Diganti &&
        ui::prompter().ask(pesan_ke_diganti(), QStringLiteral("KONFIRMASI"), ui::Icon::Question))
        bersihkan();
    Frame14->hide();
    Command2->setFocus();
}

// ---- the print box

KotakCetakPinjaman::KotakCetakPinjaman(QWidget* parent, std::function<QString()> kode, std::function<void()> batal)
    : QGroupBox(parent), kode_(std::move(kode)), batal_(std::move(batal)) {
    // kode_ is kept as a function and asked only at printing, so the box follows whichever loan is
    // current then. It must be callable; batal_ may be empty.
    setObjectName(QStringLiteral("Frame7"));
    TBaris = ui::kotak_teks(this, "TBaris");
    Command11 = ui::tombol(this, "Command11", QStringLiteral("OK"));
    Command10 = ui::tombol(this, "Command10", QStringLiteral("Batal"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Cetak mulai baris ke  :"), this), 0, 0);
    g->addWidget(TBaris, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("spasi                :"), this), 1, 0);
    g->addWidget(Command11, 2, 0);
    g->addWidget(Command10, 2, 1);
    ui::tandai_aksi_enter(TBaris);
    connect(TBaris, &QLineEdit::returnPressed, Command11, qOverload<>(&QWidget::setFocus));
    connect(Command11, &QPushButton::clicked, this, &KotakCetakPinjaman::cetak);
    connect(Command10, &QPushButton::clicked, this, &KotakCetakPinjaman::tutup);
    hide();
}

// The start line goes back to "1" at each opening, so a line typed for an earlier print is not
// carried over.
void KotakCetakPinjaman::buka() {
    show();
    TBaris->setText(QStringLiteral("1"));
    TBaris->setFocus();
    TBaris->selectAll();
}

// Passes the start line on as typed and lets the result decide whether the box stays. Asking for
// the code happens inside the guarded call too.
void KotakCetakPinjaman::cetak() {
    savings::HasilCetakKartu h = savings::HasilCetakKartu::Gagal;
    if (!ui::jalankan(window(), ui::kPesanTakTerduga, [&] {
            h = savings::cetak_kartu(core::db(), cetak_kartu_pinjaman(kode_()), TBaris->text());
        }))
        return;
    switch (h) {
    // In both cases the box stays open with the text selected, so typing replaces it and pressing
    // "OK" again repeats it.
    case savings::HasilCetakKartu::Ditolak:
    case savings::HasilCetakKartu::Salah:
        // Open for another start line, or the same lines printed again.
        TBaris->setFocus();
        TBaris->selectAll();
        break;
    // Nothing is left to enter after these two, so the box closes without calling batal_.
    case savings::HasilCetakKartu::Gagal:
    case savings::HasilCetakKartu::Benar:
        hide();
        break;
    // A preview leaves the box open and its focus alone.
    case savings::HasilCetakKartu::Pratinjau:
        break;
    }
}

// The only way to batal_: the owner hears of a cancel, not of a finished print.
void KotakCetakPinjaman::tutup() {
    hide();
    if (batal_) batal_();
}

}  // namespace loans
