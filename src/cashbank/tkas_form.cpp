/*
 * Entry desk for cash and bank vouchers, built from two tabs of one class of which one is shown at
 * a time. A tab owns its input controls and line grid and gathers them into a `Voucher`; the desk
 * owns the account list, the approval and the saving. Each finished or deleted line renews the
 * total and signals the desk, which asks for approval when the amount needs one. Saving hands
 * voucher and approval to `simpan_voucher`, then locks Save and opens the validation strip. A tab
 * change or a new transaction clears the tab, drops the approval and advances `voucher_ke_`, so
 * that late answers to an older approval request are ignored.
 */
#include "cashbank/tkas_form.h"

#include "cashbank/bank_form.h"
#include "cashbank/slip.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/konfirmasi.h"
#include "core/setelan.h"
#include "core/setup/konfirmasi_form.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "ledger/jurnal_manual.h"
#include "ledger/pilih_perkiraan_form.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace cashbank {

namespace {

// Serve as the choices in `Combo1` and as the text `tab_aktif` compares with, so both uses must
// keep sharing the constant.
const QString kTabKas = QStringLiteral("Transaksi Kas");
const QString kTabBank = QStringLiteral("Transaksi Bank");

}  // namespace

// ---------------------------------------------------------------- TabVoucher

TabVoucher::TabVoucher(bool bank_, QWidget* parent)
    : QGroupBox(bank_ ? QStringLiteral("Isi Transaksi Bank") : QStringLiteral("Isi Transaksi Kas"), parent), bank(bank_) {
    using ui::bernama;
    // Most bank controls carry the cash control's name plus "b", as in `txtnomor` and `txtnomorb`.
    // Where the two tabs don't follow that pattern, both names are written out.
    const QString b = bank ? QStringLiteral("b") : QString();
    setObjectName(bank ? QStringLiteral("Frame1b") : QStringLiteral("Frame1"));
    judul = bernama(new QLabel(bank ? kTabBank : kTabKas, this), bank ? "Label16" : "Label15");
    QFont f = judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    judul->setFont(f);

    // Fields that the program fills. Without focus they are also skipped when the user moves
    // through the form by keyboard.
    auto baca_saja = [this](const QString& name) {
        auto* e = bernama(new QLineEdit(this), name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    nomor = baca_saja("txtnomor" + b);
    tanggal = ui::kotak_tanggal(this, "DTPicker1" + b);
    {
        const core::RentangTanggal r = core::rentang_tanggal_kotak();
        ui::batasi_tanggal(tanggal, r.awal, r.akhir);
    }
    tanggal_teks = baca_saja("Text2" + b);
    ref = bernama(new QLineEdit(this), "txtref" + b);
    ket = bernama(new QLineEdit(this), "txtket" + b);
    // Limits what can be typed on the cash tab to 12 and 50 characters. The bank tab sets no such
    // limit, so code using its texts must expect longer ones.
    if (!bank) {
        ref->setMaxLength(12);
        ket->setMaxLength(50);
    }
    tipe = bernama(new QGroupBox(QStringLiteral("Tipe Transaksi"), this), "Frame2" + b);
    // Both buttons have `tipe` as parent, which makes Qt treat them as exclusive. `jenis` relies
    // on that when it checks just one of them.
    masuk = bernama(new QRadioButton(bank ? QStringLiteral("Bank Masuk") : QStringLiteral("Kas Masuk"), tipe),
                    bank ? "Optbank1" : "Option1");
    keluar = bernama(new QRadioButton(bank ? QStringLiteral("Bank Keluar") : QStringLiteral("Kas Keluar"), tipe),
                     bank ? "Optbank2" : "Option2");
    auto* tl = new QHBoxLayout(tipe);
    tl->addWidget(masuk);
    tl->addWidget(keluar);

    auto* kepala = new QFormLayout;
    kepala->addRow(QStringLiteral("Nomor"), nomor);
    auto* tgl = new QHBoxLayout;
    tgl->addWidget(tanggal);
    tgl->addWidget(tanggal_teks);
    kepala->addRow(QStringLiteral("Tanggal"), tgl);
    kepala->addRow(QStringLiteral("No. Reff"), ref);
    kepala->addRow(QStringLiteral("Keterangan"), ket);
    // These four controls are created on the bank tab alone and are null on the cash tab. Shared
    // code has to test `bank` or the pointer before using them.
    if (bank) {
        kodeb = baca_saja("txtkodeb");
        namab = baca_saja("txtnamab");
        rekb = baca_saja("txtrekb");
        pilih_bank = ui::tombol_pilih(this, QStringLiteral("Command3b"), QStringLiteral(" Tombol untuk memilih nama Bank "));
        auto* bankRow = new QHBoxLayout;
        bankRow->addWidget(kodeb);
        bankRow->addWidget(namab, 1);
        bankRow->addWidget(pilih_bank);
        kepala->addRow(bernama(new QLabel(QStringLiteral("Nama Bank"), this), "Label7"), bankRow);
        kepala->addRow(bernama(new QLabel(QStringLiteral("No. Rek"), this), "Label8"), rekb);
    }

    // Widths of 500, 1300, 3325 and 1500 twips; every second line row in the
    // tooltip colour.
    grid = bernama(new ui::GridIsian({{QStringLiteral("No."), ui::JenisKolom::Hapus, ui::px(500)},
                                      {QStringLiteral("No. Perkiraan"), ui::JenisKolom::Akun, ui::px(1300),
                                       bank ? QStringLiteral("tkodeb") : QStringLiteral("tkode"),
                                       bank ? QString() : QStringLiteral(" Tekan Enter untuk memilih perkiraan")},
                                      {QStringLiteral("Nama Perkiraan"), ui::JenisKolom::Tampil, ui::px(3325)},
                                      {QStringLiteral("Jumlah"), ui::JenisKolom::Angka, ui::px(1500),
                                       bank ? QStringLiteral("txtjumlahb") : QStringLiteral("txtjumlah"),
                                       bank ? QString() : QStringLiteral(" Masukkan nilai transaksi ")}},
                                     kBaris, this),
                   bank ? "flexgridb" : "flexgrid");
    // The grid reads and shows amounts with the functions the rest of the desk uses, so a text
    // accepted in a cell means the same number in the total.
    grid->aturAngkaDengan(core::baca_angka, core::standar);
    // `periksa` receives the typed text by reference and may rewrite it; its result decides
    // whether the entry stays in the cell or moves on.
    grid->aturPemeriksa([this](int b, int k, QString& t) { return periksa(b, k, t); });
    QPalette pal = grid->palette();
    pal.setColor(QPalette::AlternateBase, QToolTip::palette().color(QPalette::ToolTipBase));
    grid->setPalette(pal);
    grid->setAlternatingRowColors(true);
    const int tampak = bank ? 7 : 10;  // line rows shown at a time
    // Header, visible rows and both frame edges added up. With a header of 24, rows of 30 and a
    // frame of 1, the bank tab needs 24 + 7 * 30 + 2 = 236 pixels and the cash tab 326.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           tampak * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    angka = bernama(new QLabel(QStringLiteral("0.00"), this), bank ? "lblangka1" : "lblangka");
    angka->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold"));
    angka->hide();
    total = baca_saja("txttotal" + b);
    total->setAlignment(Qt::AlignRight);

    simpan = bernama(new QPushButton(QStringLiteral("Simpan"), this), bank ? "cmdsimpanb" : "cmdsimpan");
    baru = bernama(new QPushButton(QStringLiteral("Transaksi Baru"), this), bank ? "Command4" : "Command2");
    validasi = bernama(new QPushButton(QStringLiteral("Cetak Validasi"), this), bank ? "Command3" : "Command1");
    tutup = bernama(new QPushButton(QStringLiteral("Keluar"), this), bank ? "cmdkeluarb" : "cmdkeluar");

    auto* atas = new QHBoxLayout;
    atas->addLayout(kepala, 1);
    atas->addWidget(tipe, 0, Qt::AlignTop);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(angka);
    bawah->addStretch();
    bawah->addWidget(new QLabel(QStringLiteral("Total"), this));
    bawah->addWidget(total);
    auto* tombolRow = new QHBoxLayout;
    tombolRow->addStretch();
    for (auto* t : {simpan, baru, validasi, tutup}) tombolRow->addWidget(t);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addLayout(atas);
    layout->addWidget(bernama(new QLabel(bank ? QStringLiteral("Detail Transaksi Bank")
                                              : QStringLiteral(" Detail Transaksi Kas"),
                                         this),
                              bank ? "Label13" : "Label5"));
    layout->addWidget(grid, 1);
    layout->addLayout(bawah);
    layout->addLayout(tombolRow);

    // The cash tab's buttons show which of them holds the focus.
    if (!bank) ui::warna_tombol_meja({simpan, baru, validasi, tutup});

    // Lets `eventFilter` see Enter on the two type buttons.
    for (QObject* o : {static_cast<QObject*>(masuk), static_cast<QObject*>(keluar)}) o->installEventFilter(this);
    // As the tab reads: the type beside the date, then the reference (where
    // Enter on a type goes), the description, the bank, and the lines.
    QWidget* urut[] = {tanggal, masuk, keluar, ref, ket, pilih_bank, grid};
    QWidget* sebelum = nullptr;
    // `pilih_bank` is null on the cash tab. Skipping it while keeping `sebelum` links `ket`
    // straight to the grid there; on the bank tab the button sits between them.
    for (QWidget* w : urut)
        if (w) {
            if (sebelum) setTabOrder(sebelum, w);
            sebelum = w;
        }

    ui::tampilkan_tanggal(tanggal, tanggal_teks);
    // `clicked` reacts to the user alone, not to `setChecked`. `reset` can therefore select money
    // in without triggering this, and fetches the number itself.
    for (auto* o : {masuk, keluar})
        connect(o, &QRadioButton::clicked, this, [this] {
            // Each kind has its own next number, so a change of type asks again. The number is a
            // preview; `Tkas::simpan` replaces it with the one actually stored.
            ui::jalankan(this, ui::kPesanTakTerduga, [this] { nomor->setText(nomor_berikut(core::db(), jenis())); });
            aturWarna();
        });
    connect(grid, &ui::GridIsian::mintaAkun, this, [this](int baris, int) { bukaPicker(baris); });
    // Echoes the amount beside the grid while it is being typed, without decimals. Text that is
    // not yet a number shows as 0 rather than as an error; the real check comes in `periksa`.
    connect(grid, &ui::GridIsian::sedangDiketik, this, [this](int, int, const QString& t) {
        angka->setText(core::format_angka(core::baca_angka(t).value_or(0), QStringLiteral("#,##0")));
        angka->show();
    });
    connect(grid, &ui::GridIsian::kotakDitutup, angka, &QWidget::hide);
    // The total is recomputed from all lines instead of being adjusted, so a changed line needs no
    // knowledge of its old amount. The field is updated before the signal, as the desk may open
    // the approval form in response.
    connect(grid, &ui::GridIsian::barisSelesai, this, [this] {
        total->setText(core::standar(hitung_total()));
        emit totalBerubah();
    });
    // Removing a line changes the total too, so the approval is looked at again.
    connect(grid, &ui::GridIsian::barisDihapus, this, [this] {
        total->setText(core::standar(hitung_total()));
        emit totalBerubah();
    });
}

JenisVoucher TabVoucher::jenis() const {
    if (bank) return keluar->isChecked() ? JenisVoucher::BankKeluar : JenisVoucher::BankMasuk;
    return keluar->isChecked() ? JenisVoucher::KasKeluar : JenisVoucher::KasMasuk;
}

// Counts from 1, while the grid counts from 0: grid row 4 gives 5, and no current row (-1) gives
// 1. `klikBaris` expects the same counting.
int TabVoucher::baris_aktif() const { return std::max(0, grid->currentRow()) + 1; }
int TabVoucher::jumlah_baris() const { return grid->jumlahBaris(); }
QLineEdit* TabVoucher::kotak() const { return grid->kotakAktif(); }

// Prepares the tab for a new voucher but leaves the chosen date alone, so a series for one day
// needs it set once.
void TabVoucher::reset() {
    grid->kosongkan();
    // Must come before the number is fetched and the colour is set, since both depend on the
    // selected type.
    masuk->setChecked(true);
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { nomor->setText(nomor_berikut(core::db(), jenis())); });
    aturWarna();
    ref->setText(QStringLiteral("-"));
    ket->clear();
    if (bank) {
        kodeb->clear();
        namab->clear();
        rekb->clear();
        total->clear();
    } else {
        total->setText(QStringLiteral("0"));
    }
    angka->hide();
    // The one place that enables Save again, after a stored voucher or a refused approval. The
    // strip stays locked until there is something stored to print.
    simpan->setEnabled(true);
    validasi->setEnabled(false);
    tanggal_teks->setText(ui::tanggal_tampil(tanggal->date()));
}

void TabVoucher::aturWarna() {
    // Beige for money in, blue for money out. By its name: a style rule by
    // class would need the namespace spelt "cashbank--TabVoucher".
    const QString warna = masuk->isChecked() ? QStringLiteral("rgb(223,224,192)") : QStringLiteral("rgb(192,192,255)");
    // Selecting by object name keeps the colour on the tab itself; a plain QGroupBox rule would
    // also match the type box inside it.
    setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2 }").arg(objectName(), warna));
}

// The choice arrives later through a callback, so the tab is held by QPointer and the row is
// checked again before it is filled.
void TabVoucher::bukaPicker(int baris) {
    QPointer<TabVoucher> self(this);
    ledger::Dperkiraan_sok::buka([self, baris](const ledger::Akun& a) {
        // The voucher may have moved on meanwhile.
        if (self && self->grid->bisaDiisi(baris, kKode)) self->grid->isiDanLanjut(baris, kKode, a.perkiraan);
    });
}

// Checks a cell when its entry ends. The first branch handles the account code; the rest of the
// function handles the amount.
ui::Langkah TabVoucher::periksa(int b, int k, QString& t) {
    if (k == kKode) {
        // Null means "not found" here, as opposed to an empty name. Blank input, a missing lookup
        // function and an unknown code all give null and open the picker.
        const QString nama = t.trimmed().isEmpty() || !cari_akun ? QString() : cari_akun(t.trimmed());
        if (nama.isNull()) {
            // Not one of the desk's accounts: the picker offers them.
            bukaPicker(b);
            return ui::Langkah::Tetap;
        }
        t = t.trimmed();
        grid->aturTeks(b, kNama, nama);
        // A new line starts with the amount "0", which the check below refuses, so the user has to
        // enter a real one. An amount already present is kept when only the account is changed.
        if (grid->teks(b, kJumlah).isEmpty()) grid->aturTeks(b, kJumlah, QStringLiteral("0"));
        return ui::Langkah::Lanjut;
    }
    const QString teks = t.trimmed();
    const std::optional<double> nilai = core::baca_angka(teks);
    // Nothing typed and zero get the same message. Text that cannot be read as a number passes
    // this test and is answered by the next one.
    if (teks.isEmpty() || (nilai && *nilai == 0)) {
        ui::prompter().message(QStringLiteral("Jumlah harus diisi !"), QStringLiteral("Pesan"));
        return ui::Langkah::Tetap;
    }
    if (!nilai) {
        // Answered as the journal entry answers it, not dropped key by key.
        ui::prompter().message(ledger::kBukanAngka, QStringLiteral("Pesan"));
        return ui::Langkah::Tetap;
    }
    // Kept as shown: to the cent.
    t = core::standar(core::bulat_sen(*nilai));
    return ui::Langkah::Lanjut;
}

// Goes through `voucher()`, so the total on screen, the one checked for approval and the one
// handed over for saving come from the same lines.
double TabVoucher::hitung_total() const { return voucher().total(); }

void TabVoucher::klikBaris(int row) {
    grid->setFocus();
    // `row` counts from 1 and is capped at the entry row, so no gap can arise: with three lines
    // stored, a click on row 9 gives min(8, 3) and lands on the free row, while row 2 opens line
    // index 1.
    grid->mulaiIsi(std::min(row - 1, grid->barisMasuk()), kKode);
}

// Tells `simpan` that an open cell holds something not yet taken into the lines, which would be
// lost from the stored voucher.
bool TabVoucher::belum_dienter() const {
    // An earlier line being changed, or an amount typed on the free row.
    if (grid->currentRow() < jumlah_baris() && grid->kotakAktif()) return true;
    // `kotakAktif` can be null, so `adaKetikan` has to be tested first. An account code typed on
    // the free row does not count; an amount does.
    return grid->adaKetikan() && grid->kotakAktif()->property("kolom").toInt() == kJumlah;
}

// Takes a fresh snapshot of the controls on each call. The displayed number is not included,
// because the stored number comes back from the save.
Voucher TabVoucher::voucher() const {
    Voucher v;
    v.jenis = jenis();
    v.tanggal = tanggal->date();
    v.no_ref = ref->text();
    v.keterangan = ket->text();
    if (bank) {
        v.kode_bank = kodeb->text();
        v.nama_bank = namab->text();
    }
    // Stops at the finished lines, so the free entry row below them is not part of the voucher.
    for (int r = 0; r < jumlah_baris(); ++r)
        v.baris.push_back({grid->teks(r, kKode), grid->teks(r, kNama), grid->angka(r, kJumlah)});
    return v;
}

bool TabVoucher::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress && (obj == masuk || obj == keluar)) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // From either type button the focus jumps to the reference. Returning true ends the
            // event here; otherwise Enter could also trigger the general move to the next control.
            ref->setFocus();
            return true;
        }
    }
    return QGroupBox::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- Tkas

Tkas::Tkas(QWidget* parent) : QWidget(parent) {
    using ui::bernama;
    setObjectName(QStringLiteral("Tkas"));
    setWindowTitle(QStringLiteral("Transaksi Kas-Bank"));
    // A database that cannot be read leaves the desk open and empty, with the
    // failure said, rather than ending the program.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        akun_ = akun_detail(conn);
        core::siapkan_konfirmasi(conn);
    });

    // Hidden fields that are never shown to the user. `Text4` mirrors whether an approval is held,
    // but the save uses `persetujuan_`, so changing the text does not approve anything.
    Text1 = bernama(new QLineEdit(this), "Text1");
    Text3 = bernama(new QLineEdit(this), "Text3");
    Text4 = bernama(new QLineEdit(QStringLiteral("n"), this), "Text4");
    for (auto* t : {Text1, Text3, Text4}) t->hide();
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        Text1->setText(core::saklar(conn, QStringLiteral("Password")) ? QStringLiteral("y") : QStringLiteral("n"));
        Text3->setText(QString::number(core::nilai(conn, QStringLiteral("Password")), 'f', 2));
    });

    Label17 = bernama(new QLabel(QStringLiteral("Jenis Transaksi"), this), "Label17");
    Combo1 = bernama(new QComboBox(this), "Combo1");
    Combo1->addItems({kTabKas, kTabBank});
    Frame1 = new TabVoucher(false, this);
    Frame1b = new TabVoucher(true, this);
    auto* atas = new QHBoxLayout;
    atas->addWidget(Label17);
    atas->addWidget(Combo1);
    atas->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame1b, 1);

    // The named controls of both tabs.
    TabVoucher *k = Frame1, *b = Frame1b;
    // Second names for controls that the tabs create and own, so nothing here may be deleted
    // separately. The bank account fields have no cash counterpart.
    txtnomor = k->nomor, txtnomorb = b->nomor, Text2 = k->tanggal_teks, Text2b = b->tanggal_teks;
    txtref = k->ref, txtrefb = b->ref, txtket = k->ket, txtketb = b->ket;
    DTPicker1 = k->tanggal, DTPicker1b = b->tanggal;
    Option1 = k->masuk, Option2 = k->keluar, Optbank1 = b->masuk, Optbank2 = b->keluar;
    txtkodeb = b->kodeb, txtnamab = b->namab, txtrekb = b->rekb, Command3b = b->pilih_bank;
    flexgrid = k->grid, flexgridb = b->grid;
    lblangka = k->angka, lblangka1 = b->angka, txttotal = k->total, txttotalb = b->total;
    cmdsimpan = k->simpan, cmdsimpanb = b->simpan, Command2 = k->baru, Command4 = b->baru;
    Command1 = k->validasi, Command3 = b->validasi, cmdkeluar = k->tutup, cmdkeluarb = b->tutup;

    for (TabVoucher* t : {k, b}) {
        // Codes are looked up in upper case, so "1a" finds "1A" and the keys of `akun_` must be
        // upper case. A missing code gives a null string, which `periksa` takes as unknown.
        t->cari_akun = [this](const QString& kode) { return akun_.value(kode.toUpper()); };
        // Set before the first `pilihTab`, because `reset` copies this date into the text field
        // and doesn't choose one itself.
        t->tanggal->setDate(core::hari_ini());
        connect(t->simpan, &QPushButton::clicked, this, [this, t] { simpan(t); });
        connect(t->baru, &QPushButton::clicked, this, [this, t] { transaksiBaru(t); });
        connect(t->validasi, &QPushButton::clicked, this, [this, t] { cetakValidasi(t); });
        connect(t->tutup, &QPushButton::clicked, this, &QWidget::close);
        connect(t, &TabVoucher::totalBerubah, this, [this, t] { mintaPersetujuan(t); });
    }
    // The bank picker answers later through a callback, and the tab may be gone by then.
    QPointer<TabVoucher> tb(b);
    connect(Command3b, &QPushButton::clicked, this, [tb] {
        Dbank::buka([tb](const DataBank& bank) {
            if (!tb) return;
            tb->kodeb->setText(bank.kode);
            tb->namab->setText(bank.nama);
            tb->rekb->setText(bank.no_rek);
            tb->ref->setFocus();
        });
    });
    ui::pasang_enter_tab(this);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Tkas::pilihTab);
    // Called by hand because `Combo1` already stands at index 0 from `addItems`, before the signal
    // was connected. Without this call both tabs would be visible and unfilled.
    pilihTab(0);
    resize(sizeHint().expandedTo(QSize(760, 620)));
}

TabVoucher* Tkas::tab_aktif() const { return Combo1->currentText() == kTabBank ? Frame1b : Frame1; }

// Compares the approval with the voucher as it stands now, so one given earlier doesn't count once
// it no longer covers the entry.
bool Tkas::disetujui() const { return persetujuan_.mencakup(tab_aktif()->voucher()); }

void Tkas::setujui(const Persetujuan& p) {
    persetujuan_ = p;
    Text4->setText(p.ada() ? QStringLiteral("y") : QStringLiteral("n"));
    // Dropping an approval also marks the start of another voucher. A request opened at number 4
    // finds 5 here when it is answered and does nothing. Granting an approval leaves the number
    // unchanged.
    if (!p.ada()) ++voucher_ke_;
}

void Tkas::pilihTab(int index) {
    TabVoucher* tampil = index == 1 ? Frame1b : Frame1;
    TabVoucher* sembunyi = index == 1 ? Frame1 : Frame1b;
    sembunyi->hide();
    tampil->show();
    // The tab is cleared each time it is shown, so switching away and back does not bring an entry
    // back.
    tampil->reset();
    // The voucher on the other tab is dropped, and with it any approval.
    setujui({});
    if (tampil->bank) tampil->pilih_bank->setFocus();
}

void Tkas::transaksiBaru(TabVoucher* tab) {
    tab->reset();
    setujui({});
    tab->ref->setFocus();
}

void Tkas::mintaPersetujuan(TabVoucher* tab) {
    const Voucher v = tab->voucher();
    bool perlu = false;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { perlu = core::perlu_konfirmasi(core::db(), v.total()); });
    // No question is asked when the amount needs no approval or the one already held covers this
    // voucher.
    if (persetujuan_.mencakup(v) || !perlu) return;
    // An approval covers the total it was asked for; a changed total asks again.
    Text4->setText(QStringLiteral("n"));
    QPointer<Tkas> self(this);
    const int voucher = voucher_ke_;
    // Fixed at the moment of asking. If lines change while the approval form is open, the answer
    // still counts for the voucher that was put to the approver, not for the changed one.
    const Persetujuan diminta = Persetujuan::untuk(v);
    core::Konfirmasi::buka(
        core::Konfirmasi::Meja::KasBank,
        [self, voucher, diminta] {
            if (!self || self->voucher_ke_ != voucher) return;  // given for a voucher that is gone
            self->setujui(diminta);
            self->tab_aktif()->grid->setFocus();
        },
        [self, tab, voucher] {
            // `self` is tested before `tab` is touched, since the tab is a child of the form and
            // goes with it. After a refusal Save stays off until the tab is reset.
            if (!self || self->voucher_ke_ != voucher) return;
            tab->simpan->setEnabled(false);
        });
}

void Tkas::simpan(TabVoucher* tab) {
    if (tab->belum_dienter()) {
        ui::prompter().message(QStringLiteral("Transaksi belum di Enter, lakukan enter setelah memasukkan jumlah"), {},
                               ui::Icon::None);
        return;
    }
    HasilSimpan hasil;
    // A failed save returns with all entries in place and Save still enabled, so the user can
    // correct the voucher and try again.
    if (!ui::jalankan(this, ledger::kGagalBaru, [&] { hasil = simpan_voucher(core::db(), tab->voucher(), persetujuan_); }))
        return;
    // Stored: from here on nothing may offer to save this voucher again.
    tab->simpan->setEnabled(false);
    tab->nomor->setText(hasil.nomor);
    // Kept for `cetakValidasi`, which needs the stored number and day.
    tab->tersimpan = hasil;
    tab->total->setText(core::standar(tab->hitung_total()));
    tab->validasi->setEnabled(true);
    // An approval form still open for this voucher must no longer change anything now that it is
    // stored.
    ++voucher_ke_;
    // If the setting cannot be read, `slip` stays false and the user gets the plain confirmation
    // that the voucher was saved.
    bool slip = false;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { slip = core::saklar(core::db(), QStringLiteral("slip")); });
    if (slip) {
        if (ui::prompter().ask(QStringLiteral("Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?"),
                               QStringLiteral("Konfirmasi"), ui::Icon::Question))
            ui::jalankan(this, ui::kPesanTakTerduga, [&] {
                // Passes the texts as typed. The bank fields are null on the cash tab, so empty
                // strings stand in for them.
                cetak_slip(tab->jenis(), hasil,
                           {tab->ref->text(), tab->ket->text(), tab->kodeb ? tab->kodeb->text() : QString(),
                            tab->namab ? tab->namab->text() : QString()});
            });
    } else {
        ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    }
    if (!tab->bank) tab->validasi->setFocus();
}

void Tkas::cetakValidasi(TabVoucher* tab) {
    // Number and day come from the last save, which is why the button is enabled by `simpan` and
    // disabled by `reset`. Whether or not the print succeeds, the focus then moves on to the
    // button for a new transaction.
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { cetak_validasi(tab->jenis(), tab->tersimpan.nomor, tab->tersimpan.tanggal); });
    tab->baru->setFocus();
}

}  // namespace cashbank
