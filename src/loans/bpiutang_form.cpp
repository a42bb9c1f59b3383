/*
 * Runs the loan desk, where a cashier loads a borrower, enters the lines of a transaction, splits
 * the total into interest and principal, and saves. A typed code (`enterKode`) and a picked one
 * (`pilihPeminjam`) both end in `isiPinjaman`. `bukaBagian` then opens the two parts,
 * `hitungBagian` checks them and opens `Command8`, and `simpan` stores the snapshot taken by
 * `transaksi`. An enabled `Command1p` marks a transaction still open to change, and `persetujuan_`
 * carries an approval from the amount check to the save. The card side shares the window and is
 * built at its first use.
 */
#include "loans/bpiutang_form.h"

#include "cashbank/bank.h"
#include "cashbank/bank_form.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/jenistran.h"
#include "core/kartu.h"
#include "core/nomor.h"
#include "core/setelan.h"
#include "core/setup/konfirmasi_form.h"
#include "core/meja/meja_form.h"
#include "core/uang.h"
#include "loans/bpiutang_kartu_form.h"
#include "loans/denda_form.h"
#include "loans/dpelanggan2_form.h"
#include "ledger/report/common.h"
#include "loans/kartu_pinjaman_meja.h"
#include "ui/forms.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace loans {

namespace {

// Serves both as the mode's caption given to the base and as the text `pilihMode` compares with,
// so the two cannot drift apart.
const QString kModeKartu = QStringLiteral("Kartu Pinjaman");
QString pesan_kesalahan() { return QStringLiteral(" Ada kesalahan pada proses transaksi, ulangi proses "); }

// No value means "leave the box as it is", which differs from an empty string, which clears it.
void isi(QLineEdit* e, const std::optional<QString>& teks) {
    if (teks) e->setText(*teks);
}
// Three cases: true shows, false hides, and no value keeps the present state.
void tampil(QWidget* w, const std::optional<bool>& ya) {
    if (ya) w->setVisible(*ya);
}

}  // namespace

QString pesan_tanpa_sandi_pinjaman() { return QStringLiteral("Kode Sandi Untuk Pinjaman Belum Ada. Harus Diisi Dulu !"); }

// The frames and their control pointers come first, then the layout and the size, then the base's
// wiring and the connections, and last the database and the first transaction. The steps lean on
// each other: a connection made before its pointer is filled would have no sender.
bpiutang::bpiutang(QWidget* parent)
    : MejaTransaksi({QStringLiteral("bpiutang"), QStringLiteral("Pinjaman"), kModeKartu, QStringLiteral("TPerkiraan"),
                     QStringLiteral("TDeskripsi"), QStringLiteral("RN"), core::Konfirmasi::Meja::Pinjaman,
                     pesan_kesalahan(), QString::fromLatin1(core::kTipePinjaman)},
                    parent) {
    TPerkiraan = perkiraan_meja;
    TDeskripsi = deskripsi_meja;
    Text9 = ui::kotak_baca(Frame5, "Text9");
    Text9->hide();

    auto* sisi = new SisiTransaksiPinjaman(this);
    Frame1p = sisi;
    // Copies the frame's control pointers into the desk's own base, so that both name the same
    // widgets and the desk can write `txtkodep` directly. It is a copy made once: a pointer
    // changed in the frame afterwards would not reach the desk. The info and parts frames below
    // work the same way.
    static_cast<KontrolTransaksiPinjaman&>(*this) = *sisi;
    auto* info = new InfoPinjaman(this);
    Frame13 = info;
    static_cast<KontrolInfoPinjaman&>(*this) = *info;
    auto* bagian = new BagianPinjaman(this);
    Frame6 = bagian;
    static_cast<KontrolBagian&>(*this) = *bagian;

    // One print box serves both sides, so the code and the focus target are looked up when needed,
    // not now. `Frame1` stays null until the card side is first opened, hence the test before
    // `isVisible`.
    Frame7 = new KotakCetakPinjaman(
        this, [this] { return (Frame1 && Frame1->isVisible() ? kartu->txtkode : txtkodep)->text().trimmed(); },
        [this] { (Frame1 && Frame1->isVisible() ? kartu->Command5 : Command4)->setFocus(); });

    cmdsimpanp = ui::tombol(this, "cmdsimpanp", QStringLiteral("Simpan"));
    Command4 = ui::tombol(this, "Command4", QStringLiteral("Transaksi Baru"));
    Command3 = ui::tombol(this, "Command3", QStringLiteral("Cetak Validasi"));
    Command12 = ui::tombol(this, "Command12", QStringLiteral("Cetak"));
    Command7 = ui::tombol(this, "Command7", QStringLiteral("Preview Jasa"));
    Command13 = ui::tombol(this, "Command13", QStringLiteral("Denda"));
    Command4p = ui::tombol(this, "Command4p", QStringLiteral("Keluar"));
    // Both wait for their moment: a loaded loan decides over `Command7`, and Space in the total
    // box brings up `Command13`.
    Command7->hide();
    Command13->hide();
    ui::warna_tombol_meja({cmdsimpanp, Command3, Command4, Command4p, Command9, Command12, Command8});

    auto* tengah = new QHBoxLayout;
    tengah->addWidget(Frame1p, 3);
    tengah->addWidget(Frame13, 2, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    // Kept so that `bangunKartu` can put the card frame into its row later.
    susunan_ = layout;
    layout->addLayout(baris_atas());
    layout->addLayout(tengah, 1);
    layout->addWidget(Frame6);
    layout->addWidget(Frame7);
    layout->addLayout(ui::baris_tombol({cmdsimpanp, Command3, Command4, Command12, Command7, Command13, Command4p}));
    // The loan's facts and the parts show once a loan is typed, and a document
    // window keeps the size it opened at: it opens at the size that holds them,
    // the widest figures and a picked loan's "Realisasi" with its date included.
    info->isi_terlebar();
    // Must be measured before `Frame6` and `Frame13` are hidden: a layout leaves hidden widgets
    // out of its size hint, and the window would open too small for them.
    const QSize penuh = sizeHint();
    info->kosongkan();
    Label10->setText(QStringLiteral("Realisasi"));
    Frame6->hide();
    Frame13->hide();
    resize(penuh);

    pasang_meja({flexgridp, lblangka, txtnomorp, txtkodep, txtnamap, txtrefp, txttotalp, tketp, Command1p, cmdsimpanp,
                 Command3, Command4}, {txtkodep, tketp, ABunga, APokok});
    // `eventFilter` treats these three apart: Enter and Tab in the two parts, Space in the total.
    for (QWidget* w : std::initializer_list<QWidget*>{ABunga, APokok, txttotalp}) w->installEventFilter(this);

    ui::tampilkan_tanggal(DTPicker1p, Text5P);
    ui::tampilkan_tanggal(DTPicker2, Text3);
    connect(txtkodep, &QLineEdit::returnPressed, this, &bpiutang::enterKode);
    connect(Command1p, &QPushButton::clicked, this, &bpiutang::pilihPeminjam);
    connect(optkasp, &QRadioButton::clicked, this, &bpiutang::pilihBayar);
    connect(optbankp, &QRadioButton::clicked, this, &bpiutang::pilihBayar);
    connect(Command1, &QPushButton::clicked, this, &bpiutang::pilihBayar);
    connect(tombolp, &QPushButton::clicked, this, &bpiutang::hapusBaris);
    // The button captioned "Simpan" on the desk only opens the parts; the saving is done by
    // `Command8` inside that frame.
    connect(cmdsimpanp, &QPushButton::clicked, this, &bpiutang::bukaBagian);
    connect(Command8, &QPushButton::clicked, this, &bpiutang::simpan);
    connect(Command9, &QPushButton::clicked, this, &bpiutang::batalBagian);
    connect(Command4p, &QPushButton::clicked, this, &QWidget::close);
    connect(Command12, &QPushButton::clicked, Frame7, &KotakCetakPinjaman::buka);
    connect(Command7, &QPushButton::clicked, this, &bpiutang::pratinjauJasa);
    connect(Command13, &QPushButton::clicked, this, &bpiutang::bukaDenda);
    connect(flexgridp, &QTableWidget::currentCellChanged, this, &bpiutang::aturTombolX);
    for (QLineEdit* e : {ABunga, APokok})
        connect(e, &QLineEdit::textEdited, this, [this](const QString& teks) {
            Command8->setEnabled(false);
            lblangka->setText(core::pratinjau_angka(core::baca_angka(teks).value_or(0)));
            lblangka->show();
        });

    // Runs ahead of the first transaction, which reads the codes and draws a number from the same
    // database.
    ui::jalankan(this, ui::kPesanTakTerduga, [] { siapkan_meja_pinjaman(core::db()); });
    kosongkan_transaksi();
    siapkan_transaksi();
    txtkodep->setFocus();
}

// A snapshot of the screen that later edits do not touch. The amount is summed from the grid's
// rows, not read from the total box; a part that does not read as a number counts as 0, so callers
// that care must check it first, as `hitungBagian` does.
TransaksiPinjaman bpiutang::transaksi() const {
    TransaksiPinjaman t;
    t.kode = kode_di_layar();
    t.sandi = tketp->currentText();
    t.tanggal = DTPicker1p->date();
    t.jatuh_tempo = DTPicker2->date();
    t.no_ref = txtrefp->text();
    t.jumlah = total_baris();
    t.bunga = core::baca_angka(ABunga->text()).value_or(0);
    t.pokok = core::baca_angka(APokok->text()).value_or(0);
    t.split = split;
    return t;
}

// Gives an emptied desk its codes, number, dates and default payment. The codes and the number
// share one guarded block: if the codes fail to load, no number is drawn. The number shown here is
// provisional to the save, which reports its own to `simpan_selesai`.
void bpiutang::siapkan_transaksi() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        isi_sandi(conn);
        txtnomorp->setText(core::buat_nomor(conn, QStringLiteral("RN"), QStringLiteral("RN")));
    });
    flexgridp->kosongkan();
    DTPicker1p->setDate(core::hari_ini());
    DTPicker2->setDate(core::hari_ini());
    Text5P->setText(ui::tanggal_tampil(DTPicker1p->date()));
    Text3->setText(ui::tanggal_tampil(DTPicker2->date()));
    optkasp->setChecked(true);
    Frame12->hide();
    if (tketp->count() > 0) tketp->setCurrentIndex(0);
    // Called by hand because setting index 0 when it is already current sends no change signal,
    // and `Text9` would keep the value of an earlier code.
    pilihSandi();
    // Nothing of this transaction is stored yet, so there is no row to validate.
    Command3->setEnabled(false);
}

void bpiutang::kosongkan_transaksi() {
    kosongkan_meja();
    optkasp->setChecked(true);
    // `setChecked` does not send `clicked`, so `pilihBayar` does not run and the bank frame has to
    // be hidden here.
    Frame12->hide();
    Text3->setText(ui::tanggal_tampil(DTPicker2->date()));
    static_cast<InfoPinjaman*>(Frame13)->kosongkan();
    // These belong to the loan, not to a visible box. Left over, `split` would travel into the
    // next `transaksi` under another borrower.
    produkAnggota.clear();
    split = {};
    ABunga->setText(QStringLiteral("0"));
    APokok->setText(QStringLiteral("0"));
    Frame6->hide();
    Command7->hide();
    tombolp->setEnabled(false);
}

void bpiutang::transaksi_baru() {
    Command13->hide();
    Frame13->hide();
}

// Most openings never turn to the card side, and its frame costs a third of
// the desk's window. Built here, its controls take the place in the Tab order
// they had when the desk built them with the rest: after the parts frame,
// before the print box and the buttons.
void bpiutang::bangunKartu() {
    if (kartu) return;
    // Only controls that take focus have a place Tab can see.
    QList<QWidget*> sesudah;  // the print box and the buttons, in Tab order
    // The focus chain is a ring through the window, so the walk from the print box ends when it
    // comes back to the desk. It must be done before the card exists, because new widgets join the
    // end of the ring and would be collected too.
    for (QWidget* w = Frame7; w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) sesudah << w;
    kartu = new SisiKartuPinjaman(this);
    Frame1 = kartu;
    Frame1->hide();
    // Row 0 is the top row and row 1 the transaction with its info, so index 2 puts the card just
    // above the parts frame.
    susunan_->insertWidget(2, Frame1, 1);
    connect(kartu->Command6, &QPushButton::clicked, Frame7, &KotakCetakPinjaman::buka);
    connect(kartu->cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    QWidget* akhir = nullptr;
    // The card's controls were added last, so the last focusable widget on this walk is the card's
    // own last stop.
    for (QWidget* w = kartu; w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) akhir = w;
    if (!akhir) return;
    // Each control is hung behind the one before it, which moves the group after the card and
    // keeps its order: with K as the card's last stop and P, Q collected, the chain becomes K, P,
    // Q.
    for (QWidget* w : sesudah) {
        QWidget::setTabOrder(akhir, w);
        akhir = w;
    }
}

// The card side only clears its card and returns, without drawing a transaction number. Turning to
// the transaction side starts afresh, so lines not yet saved are dropped.
void bpiutang::pilihMode(int index) {
    const bool kartu = Combo1->itemText(index) == kModeKartu;
    if (kartu) bangunKartu();
    if (Frame1) Frame1->setVisible(kartu);
    Frame1p->setVisible(!kartu);
    Frame5->setVisible(!kartu);
    Frame6->hide();
    Frame7->hide();
    if (kartu) {
        Frame13->hide();
        optkasp->setChecked(true);
        Frame12->hide();
        // `this->` is needed: the local bool of the same name hides the member.
        this->kartu->bersihkan();
        return;
    }
    kosongkan_transaksi();
    BungaP->hide();
    Label24->hide();
    // Opens the desk for changes again; `enterKode`, `pilihPeminjam` and `aturTombolX` go by the
    // state of `Command1p`.
    Command1p->setEnabled(true);
    tketp->setEnabled(true);
    siapkan_transaksi();
}

void bpiutang::pilihSandi() {
    // Without a code the box is cleared, so no value of the previous code stays behind.
    pilih_sandi([this](const std::optional<core::KodeSandi>& s) { Text9->setText(s ? s->angsuran : QString()); });
}

// Two failures are told apart. When the lookup itself fails, the code is selected for retyping;
// when it runs but finds no loan, the picker opens as well.
void bpiutang::enterKode() {
    if (!Command1p->isEnabled()) return;  // the transaction is saved
    std::optional<MuatTransaksi> m;
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [&] { m = muat_transaksi(core::db(), txtkodep->text().trimmed(), CaraMuat::Ketik); })) {
        txtkodep->selectAll();
        return;
    }
    if (!m) {
        txtkodep->selectAll();
        pilihPeminjam();
        return;
    }
    isiPinjaman(*m);
}

void bpiutang::pilihPeminjam() {
    if (!Command1p->isEnabled()) return;
    QPointer<bpiutang> self(this);
    // The transaction's count at the opening of the picker is compared when the pick arrives: a
    // picker opened during transaction 4 has no effect once 5 has begun. The guarded pointer
    // covers a desk closed in the meantime.
    const int ke = transaksi_ke_;
    Dpelanggan2::buka(Dpelanggan2::Mode::Transaksi, [self, ke](const Dpelanggan2::Muatan& m) {
        // A pick arriving after the save or a new transaction belongs to none.
        if (self && self->transaksi_ke_ == ke && self->Command1p->isEnabled())
            self->isiPinjaman(std::get<MuatTransaksi>(m));
    });
}

// The common end of typing and picking a code. Values the load leaves out keep what the boxes
// show, as `isi` and `tampil` define it; the boxes set directly are always overwritten.
void bpiutang::isiPinjaman(const MuatTransaksi& m) {
    txtkodep->setText(m.txtkodep);
    kode_dimuat(m.txtkodep);
    txtnamap->setText(m.txtnamap);
    produkAnggota = m.produkAnggota;
    split = m.split;
    isi(TJEnis, m.TJEnis);
    isi(BungaP, m.BungaP);
    isi(TPokok, m.TPokok);
    isi(nAngsuran, m.nAngsuran);
    isi(TotalPin, m.TotalPin);
    tampil(Label24, m.tampil.Label24);
    tampil(BungaP, m.tampil.BungaP);
    tampil(Label22, m.tampil.Label22);
    tampil(TPokok, m.tampil.TPokok);
    tampil(Command7, m.tampil.Command7);
    TotBunga->setText(m.TotBunga);
    sPokok->setText(m.sPokok);
    TPlafond->setText(m.TPlafond);
    TbungaP->setText(m.TbungaP);
    TWaktu->setText(m.TWaktu);
    Label10->setText(m.Label10);
    Frame13->show();
    // An approval was given for the loan on the desk before, so it must not cover an amount of
    // this one.
    persetujuan_ = {};
    tketp->setFocus();
}

// Takes back what `isiPinjaman` filled in, so that no name, facts or split of the old loan stand
// beside another code. The code box itself is not touched.
void bpiutang::lupakan_kode() {
    txtnamap->clear();
    static_cast<InfoPinjaman*>(Frame13)->kosongkan();
    Label10->setText(QStringLiteral("Realisasi"));
    Frame13->hide();
    produkAnggota.clear();
    split = {};
    Command7->hide();
    Command13->hide();
}

// Checks the transaction on the screen with `jumlah` in place of the grid's total. If the check
// cannot be carried out the answer is a refusal, so a database error does not let an unchecked
// amount in.
core::PeriksaMeja bpiutang::periksa_jumlah_meja(double jumlah) {
    TransaksiPinjaman t = transaksi();
    t.jumlah = jumlah;
    HasilPeriksa hasil = HasilPeriksa::Boleh;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { hasil = periksa_jumlah(core::db(), t, persetujuan_); }))
        return core::PeriksaMeja::Tolak;
    return hasil == HasilPeriksa::PerluKonfirmasi ? core::PeriksaMeja::PerluKonfirmasi : core::PeriksaMeja::Boleh;
}

// Returns the approval as an action to run later. What is approved is fixed now, from the
// transaction as it stands; `persetujuan_` changes only when the action is called, so a question
// answered with no leaves it alone.
std::function<void()> bpiutang::persetujuan_untuk(double jumlah) {
    TransaksiPinjaman t = transaksi();
    t.jumlah = jumlah;
    return [this, diminta = Persetujuan::untuk(t)] { persetujuan_ = diminta; };
}

void bpiutang::aturTombolX() {
    const int r = flexgridp->currentRow();
    // Only an entered line of an open transaction can be removed: with three lines, rows 0 to 2
    // qualify, and -1 means no current row.
    tombolp->setEnabled(Command1p->isEnabled() && r >= 0 && r < flexgridp->jumlahBaris());
}

void bpiutang::hapusBaris() {
    const int r = flexgridp->currentRow();
    if (r < 0 || r >= flexgridp->jumlahBaris()) return;
    flexgridp->hapusBaris(r);
    tampilTotal(total_baris());
    // Called directly because the current row may keep its number after a removal, and then no
    // cell change is signalled.
    aturTombolX();
}

// Serves both radio buttons and `Command1`. The bank frame appears only once a bank has been
// picked, not when the picker opens.
void bpiutang::pilihBayar() {
    if (!optbankp->isChecked()) {
        Frame12->hide();
        return;
    }
    QPointer<bpiutang> self(this);
    // Shown only: the journal's cash side is the code's account.
    cashbank::Dbank::buka([self](const cashbank::DataBank& b) {
        if (!self) return;
        self->Text6->setText(b.nama);
        self->Frame12->show();
    });
}

// The save button starts closed each time, so a check passed at an earlier opening does not count
// for this one. The frame is shown before the focus is set, since a hidden box cannot take it.
void bpiutang::bukaBagian() {
    for (QLineEdit* e : {ABunga, APokok})
        if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0"));
    Command8->setEnabled(false);
    Frame6->show();
    ABunga->setFocus();
    ABunga->selectAll();
}

// `pokok` tells which box was just entered. That amount must read as a number, an empty box
// counting as 0, while the other falls back to 0 when unreadable. `periksa_bagian` gets both with
// the total and returns the two amounts to show. They are written back even when it also returns a
// message; only a check without one opens the save button.
bool bpiutang::hitungBagian(bool pokok) {
    QLineEdit* ini = pokok ? APokok : ABunga;
    QLineEdit* lain = pokok ? ABunga : APokok;
    lblangka->hide();
    if (ini->text().trimmed().isEmpty()) ini->setText(QStringLiteral("0"));
    const auto a = core::baca_angka(ini->text().trimmed());
    if (!a) {
        ui::prompter().message(QStringLiteral("Jumlah harus diisi !"), kPesan);
        return false;
    }
    const HasilBagian h =
        periksa_bagian(total_baris(), *a, core::baca_angka(lain->text().trimmed()).value_or(0), pokok);
    ini->setText(core::format_angka(h.ini));
    lain->setText(core::format_angka(h.lain));
    if (h.pesan) {
        ui::prompter().message(*h.pesan, {});
        return false;
    }
    Command8->setEnabled(true);
    return true;
}

// Enter moves interest to principal and principal to the save button; a part that is refused keeps
// the focus with its text selected.
void bpiutang::enterBagian(bool pokok) {
    QLineEdit* ini = pokok ? APokok : ABunga;
    if (!hitungBagian(pokok)) {
        ini->setFocus();
        ini->selectAll();
        return;
    }
    (pokok ? static_cast<QWidget*>(Command8) : APokok)->setFocus();
}

// Drops only the split; the grid's lines and the borrower stay, ready for another try.
void bpiutang::batalBagian() {
    Frame6->hide();
    ABunga->setText(QStringLiteral("0"));
    APokok->setText(QStringLiteral("0"));
    cmdsimpanp->setFocus();
}

void bpiutang::simpan() {
    if (!kode_siap()) return;
    const TransaksiPinjaman t = transaksi();
    HasilSimpanPinjaman h;
    auto tanya = [](const QString& teks) {
        // Returns a question, not an answer: the prompt appears only if the save calls it, so the
        // cashier is asked only when the case arises.
        return [teks] { return ui::prompter().ask(teks, QStringLiteral("KONFIRMASI"), ui::Icon::Question); };
    };
    const bool ok = ui::jalankan(this, pesan_gagal_pinjaman(), [&] {
        h = simpan_transaksi_pinjaman(core::db(), t, persetujuan_,
                                      {tanya(pesan_tanggal_mundur_pinjaman()), tanya(pesan_pokok_minus())});
    });
    // A failed save and one that stored nothing both leave the entry on the desk as it was.
    if (!ok || !h.disimpan) return;
    // The slip shows the texts as the desk showed them at the save.
    const int akhir = flexgridp->jumlahBaris() - 1;
    // Taken before `simpan_selesai` and before the parts go back to 0, or the slip would print
    // zeros. The description is that of the last line: with three lines row 2, and with none an
    // empty text.
    teks_slip_ = {Text5P->text(), akhir >= 0 ? flexgridp->teks(akhir, kKet).trimmed() : QString(), txttotalp->text(),
                  APokok->text(), ABunga->text()};
    simpan_selesai(h.nomor);
    // Remembered beyond this call: the slip and `cetak_validasi` find the stored card row through
    // it.
    baris_tersimpan_ = h.id_kartu;
    tombolp->setEnabled(false);
    Frame6->hide();
    ABunga->setText(QStringLiteral("0"));
    APokok->setText(QStringLiteral("0"));
    // Stored already: a slip that fails says the preview failed, never that
    // the save did, which would invite the cashier to save it twice.
    tawarkan_slip(
        [this] { cetak_slip_pinjaman(baris_tersimpan_, teks_slip_, QString::fromLatin1(ledger::report::kGagal1)); });
}

void bpiutang::cetak_validasi() { cetak_validasi_pinjaman(baris_tersimpan_, core::kKartuPinjaman); }

void bpiutang::pratinjauJasa() {
    // Worked out in memory: the posting charges what its own recap finds.
    try {
        ledger::report::pratinjau(pratinjau_jasa(core::db(), txtkodep->text(), DTPicker1p->date(), core::hari_ini()));
    } catch (const std::exception& e) {
        // The technical reason goes to the log; the cashier sees a fixed message, and the desk
        // stays as it was.
        qWarning("interest preview failed: %s", e.what());
        ui::prompter().message(pesan_gagal_pratinjau_jasa(), {});
    }
}

// The tests run from cheap to costly: borrower, loan type, then the realisation date from the
// database. The first that fails ends the call, and the form opens only after all three. The type
// is read from the text shown on the desk, so a loan must be loaded first.
void bpiutang::bukaDenda() {
    if (txtkodep->text().trimmed().isEmpty() || txtnamap->text().trimmed().isEmpty()) {
        ui::prompter().message(pesan_denda_tanpa_peminjam(), {});
        return;
    }
    if (TJEnis->text().trimmed() != QStringLiteral("FLAT")) {
        ui::prompter().message(pesan_denda_bukan_flat(), {});
        return;
    }
    QDate realisasi;
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [&] { realisasi = tanggal_realisasi(core::db(), txtkodep->text().trimmed()); }))
        return;
    if (auto* f = qobject_cast<denda*>(ui::forms().open(QStringLiteral("denda"), QStringLiteral("bpiutang")))) {
        f->isi(txtkodep->text().trimmed(), txtnamap->text(), realisasi, TotalPin->text());
        // The button goes away when the form is destroyed. The unique connection keeps a repeated
        // press on a form already open from connecting twice; it works because the slot is a
        // member function, which Qt cannot compare for a lambda.
        connect(f, &QObject::destroyed, Command13, &QWidget::hide, Qt::UniqueConnection);
    }
}

bool bpiutang::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut && (obj == ABunga || obj == APokok)) {
        // Left with Tab, a part is taken as Enter takes it: the other part
        // follows and "Simpan" opens, so the next Tab and Space save what
        // the boxes show.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        // Only Tab and Shift+Tab count as taking the part. Focus lost to a mouse click or another
        // window runs no check, so no message breaks in, and a typed part then leaves the save
        // button closed.
        if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason) && Frame6->isVisible() &&
            !hitungBagian(obj == APokok)) {
            auto* ini = static_cast<QLineEdit*>(obj);
            ini->setFocus();
            ini->selectAll();
        }
        return MejaTransaksi::eventFilter(obj, ev);
    }
    if (ev->type() != QEvent::KeyPress) return MejaTransaksi::eventFilter(obj, ev);
    const int key = static_cast<QKeyEvent*>(ev)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((obj == ABunga || obj == APokok) && enter) {
        enterBagian(obj == APokok);
        // Returning true ends the key press here, so Enter is not handled a second time by the
        // base or the box.
        return true;
    }
    // Space in the total box brings up the "Denda" button; a new transaction or a forgotten code
    // hides it again.
    if (obj == txttotalp && key == Qt::Key_Space) {
        Command13->show();
        return true;
    }
    return MejaTransaksi::eventFilter(obj, ev);
}

}  // namespace loans
