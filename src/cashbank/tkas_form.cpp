#include "cashbank/tkas_form.h"

#include "cashbank/bank_form.h"
#include "cashbank/slip.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/setup/konfirmasi_form.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "ledger/jurnal_manual.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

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
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace cashbank {

namespace {

const QString kTabKas = QStringLiteral("Transaksi Kas");
const QString kTabBank = QStringLiteral("Transaksi Bank");
constexpr int kNilai = Qt::UserRole;  // the confirmed amount of a line, on its amount cell

template <class W>
W* bernama(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QString standar(double x) { return core::format_angka(x, QStringLiteral("#,##0.00")); }

// Twips of the original layout in pixels.
int px(int twips) { return twips / 15; }

}  // namespace

// ---------------------------------------------------------------- TabVoucher

TabVoucher::TabVoucher(bool bank_, QWidget* parent)
    : QGroupBox(bank_ ? QStringLiteral("Isi Transaksi Bank") : QStringLiteral("Isi Transaksi Kas"), parent), bank(bank_) {
    const QString b = bank ? QStringLiteral("b") : QString();
    setObjectName(bank ? QStringLiteral("Frame1b") : QStringLiteral("Frame1"));
    judul = bernama(new QLabel(bank ? kTabBank : kTabKas, this), bank ? "Label16" : "Label15");
    QFont f = judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    judul->setFont(f);

    auto baca_saja = [this](const QString& name) {
        auto* e = bernama(new QLineEdit(this), name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    nomor = baca_saja("txtnomor" + b);
    tanggal = bernama(new QDateEdit(this), "DTPicker1" + b);
    tanggal->setCalendarPopup(true);
    tanggal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tanggal_teks = baca_saja("Text2" + b);
    ref = bernama(new QLineEdit(this), "txtref" + b);
    ket = bernama(new QLineEdit(this), "txtket" + b);
    if (!bank) {
        ref->setMaxLength(12);
        ket->setMaxLength(50);
    }
    tipe = bernama(new QGroupBox(QStringLiteral("Tipe Transaksi"), this), "Frame2" + b);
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
    if (bank) {
        kodeb = baca_saja("txtkodeb");
        namab = baca_saja("txtnamab");
        rekb = baca_saja("txtrekb");
        pilih_bank = bernama(new QPushButton(QStringLiteral("..."), this), "Command3b");
        pilih_bank->setToolTip(QStringLiteral(" Tombol untuk memilih nama Bank "));
        auto* bankRow = new QHBoxLayout;
        bankRow->addWidget(kodeb);
        bankRow->addWidget(namab, 1);
        bankRow->addWidget(pilih_bank);
        kepala->addRow(bernama(new QLabel(QStringLiteral("Nama Bank"), this), "Label7"), bankRow);
        kepala->addRow(bernama(new QLabel(QStringLiteral("No. Rek"), this), "Label8"), rekb);
    }

    grid = bernama(new QTableWidget(kBaris, 4, this), bank ? "flexgridb" : "flexgrid");
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("No. Perkiraan"), QStringLiteral("Nama Perkiraan"), QStringLiteral("Jumlah")});
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    const int widths[] = {500, 1300, 3325, 1500};
    for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, px(widths[c]));
    const QColor genap = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int r = 0; r < kBaris; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem;
            if ((r + 1) % 2 == 0) item->setBackground(genap);
            if (c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    const int tampak = bank ? 7 : 10;  // line rows shown at a time
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           tampak * grid->verticalHeader()->defaultSectionSize() + 4);

    kode = bernama(new QLineEdit(grid->viewport()), bank ? "tkodeb" : "tkode");
    jumlah = bernama(new QLineEdit(grid->viewport()), bank ? "txtjumlahb" : "txtjumlah");
    jumlah->setAlignment(Qt::AlignRight);
    tombol = bernama(new QPushButton(QStringLiteral("X"), grid->viewport()), bank ? "tombolb" : "tombol");
    if (!bank) {
        kode->setToolTip(QStringLiteral(" Tekan Enter untuk memilih perkiraan"));
        jumlah->setToolTip(QStringLiteral(" Masukkan nilai transaksi "));
    }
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
    if (!bank)
        for (auto* t : {simpan, baru, validasi, tutup}) {
            t->setStyleSheet(QStringLiteral("QPushButton { background: rgb(128,128,255) } "
                                            "QPushButton:focus { background: rgb(255,128,128) }"));
        }

    ui::tandai_aksi_enter(kode);
    ui::tandai_aksi_enter(jumlah);
    for (QObject* o : {static_cast<QObject*>(kode), static_cast<QObject*>(jumlah), static_cast<QObject*>(masuk),
                       static_cast<QObject*>(keluar)})
        o->installEventFilter(this);

    connect(tanggal, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { tanggal_teks->setText(d.toString(QStringLiteral("dd/MM/yyyy"))); });
    for (auto* o : {masuk, keluar})
        connect(o, &QRadioButton::clicked, this, [this] {
            ui::jalankan(this, ui::kPesanTakTerduga, [this] { nomor->setText(nomor_berikut(core::db(), jenis())); });
            aturWarna();
        });
    connect(kode, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A changed number no longer goes with the name beside it.
        setSel(grid->currentRow() + 1, 1, t);
        setSel(grid->currentRow() + 1, 2, {});
    });
    connect(jumlah, &QLineEdit::textChanged, this, [this](const QString& t) {
        const int r = grid->currentRow() + 1;
        setSel(r, 3, t);
        grid->item(r - 1, 3)->setData(kNilai, QVariant());  // changed: not confirmed until Enter
        angka->setText(core::format_angka(core::baca_angka(t).value_or(0), QStringLiteral("#,##0")));
        angka->show();
    });
    connect(kode, &QLineEdit::returnPressed, this, &TabVoucher::enterKode);
    connect(jumlah, &QLineEdit::returnPressed, this, &TabVoucher::enterJumlah);
    connect(tombol, &QPushButton::clicked, this, &TabVoucher::hapusBaris);
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { klikBaris(row + 1); });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { tampilkanKotak(false); });
}

JenisVoucher TabVoucher::jenis() const {
    if (bank) return keluar->isChecked() ? JenisVoucher::BankKeluar : JenisVoucher::BankMasuk;
    return keluar->isChecked() ? JenisVoucher::KasKeluar : JenisVoucher::KasMasuk;
}

QString TabVoucher::sel(int baris, int kolom) const { return grid->item(baris - 1, kolom)->text(); }

void TabVoucher::setSel(int baris, int kolom, const QString& teks) {
    if (baris >= 1 && baris <= kBaris) grid->item(baris - 1, kolom)->setText(teks);
}

void TabVoucher::reset() {
    for (int r = 0; r < kBaris; ++r)
        for (int c = 0; c < 4; ++c) {
            grid->item(r, c)->setText({});
            grid->item(r, c)->setData(kNilai, QVariant());
        }
    baris_aktif = 1;
    jumlah_baris = 0;
    grid->setCurrentCell(0, 1);
    grid->scrollToTop();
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
    kode->clear();
    jumlah->setText(QStringLiteral("0"));
    tombol->setEnabled(false);
    simpan->setEnabled(true);
    validasi->setEnabled(false);
    tanggal_teks->setText(tanggal->date().toString(QStringLiteral("dd/MM/yyyy")));
    letakkanKotak();
    tampilkanKotak(true);
}

void TabVoucher::aturWarna() {
    // Beige for money in, blue for money out.
    setStyleSheet(masuk->isChecked() ? QStringLiteral("TabVoucher { background: rgb(223,224,192) }")
                                     : QStringLiteral("TabVoucher { background: rgb(192,192,255) }"));
}

void TabVoucher::letakkanKotak() {
    const int r = std::min(baris_aktif, kBaris) - 1;
    grid->setCurrentCell(r, 1);
    grid->scrollToItem(grid->item(r, 1));
    kode->setGeometry(grid->visualItemRect(grid->item(r, 1)));
    jumlah->setGeometry(grid->visualItemRect(grid->item(r, 3)));
    tombol->setGeometry(grid->visualItemRect(grid->item(r, 0)));
    // The boxes take the row's line (empty on a fresh row).
    const QSignalBlocker bk(kode), bj(jumlah);
    kode->setText(sel(r + 1, 1));
    jumlah->setText(sel(r + 1, 3));
}

void TabVoucher::tampilkanKotak(bool tampil) {
    const bool ada = baris_aktif <= kBaris;
    kode->setVisible(tampil && ada);
    jumlah->setVisible(tampil && ada);
    tombol->setVisible(tampil && ada);
}

void TabVoucher::enterKode() {
    const QString teks = kode->text().trimmed();
    const QString nama = teks.isEmpty() || !cari_akun ? QString() : cari_akun(teks);
    if (!nama.isNull()) {
        setSel(baris_aktif, 2, nama);
        jumlah->setFocus();
        jumlah->selectAll();
        return;
    }
    QPointer<TabVoucher> self(this);
    const int baris = baris_aktif;
    ledger::Dperkiraan_sok::buka([self, baris](const ledger::Akun& a) {
        if (!self || self->baris_aktif != baris) return;  // the voucher moved on meanwhile
        self->kode->setText(a.perkiraan);
        self->setSel(baris, 2, a.deskripsi);
        if (!self->bank) self->jumlah->setText(QStringLiteral("0"));
        self->jumlah->setFocus();
        self->jumlah->selectAll();
    });
}

void TabVoucher::enterJumlah() {
    const QString teks = jumlah->text().trimmed();
    const std::optional<double> nilai = core::baca_angka(teks);
    if (teks.isEmpty() || teks == QLatin1String("0") || (nilai && *nilai == 0)) {
        ui::prompter().message(QStringLiteral("Jumlah harus diisi !"), QStringLiteral("Pesan"));
        return;
    }
    if (!nilai) {
        // Answered as the journal entry answers it, not dropped key by key.
        ui::prompter().message(ledger::kBukanAngka, QStringLiteral("Pesan"));
        jumlah->setFocus();
        jumlah->selectAll();
        return;
    }
    if (baris_aktif > kBaris) return;
    setSel(baris_aktif, 1, kode->text().trimmed());
    // Kept as shown: to the cent.
    const double sen = core::bulat_sen(*nilai);
    setSel(baris_aktif, 3, standar(sen));
    grid->item(baris_aktif - 1, 3)->setData(kNilai, sen);
    if (sel(baris_aktif, 2).isEmpty() && cari_akun) setSel(baris_aktif, 2, cari_akun(kode->text().trimmed()));
    if (jumlah_baris < baris_aktif) ++jumlah_baris;
    ++baris_aktif;
    tombol->setEnabled(baris_aktif <= jumlah_baris);
    if (baris_aktif <= kBaris) letakkanKotak();
    tampilkanKotak(true);
    angka->hide();
    const double t = hitung_total();
    total->setText(standar(t));
    kode->setFocus();
    emit totalBerubah();
}

double TabVoucher::hitung_total() const { return voucher().total(); }

void TabVoucher::klikBaris(int row) {
    if (row > jumlah_baris + 1) row = jumlah_baris + 1;
    baris_aktif = row;
    tombol->setEnabled(row <= jumlah_baris);
    letakkanKotak();
    tampilkanKotak(true);
    kode->setFocus();
}

void TabVoucher::hapusBaris() {
    const int r = grid->currentRow() + 1;
    if (r < 1 || r > jumlah_baris) return;
    for (int i = r; i < jumlah_baris; ++i)
        for (int c = 1; c < 4; ++c) {
            grid->item(i - 1, c)->setText(grid->item(i, c)->text());
            grid->item(i - 1, c)->setData(kNilai, grid->item(i, c)->data(kNilai));
        }
    for (int c = 0; c < 4; ++c) {
        grid->item(jumlah_baris - 1, c)->setText({});
        grid->item(jumlah_baris - 1, c)->setData(kNilai, QVariant());
    }
    --jumlah_baris;
    baris_aktif = std::min(r, jumlah_baris + 1);
    tombol->setEnabled(baris_aktif <= jumlah_baris);
    letakkanKotak();
    total->setText(standar(hitung_total()));
    emit totalBerubah();
}

bool TabVoucher::belum_dienter() const {
    // An earlier line being changed, a line whose amount changed since its
    // Enter, or an amount typed on the free row.
    if (baris_aktif <= jumlah_baris) return true;
    for (int r = 0; r < jumlah_baris; ++r)
        if (!grid->item(r, 3)->data(kNilai).isValid()) return true;
    if (jumlah_baris < kBaris) {
        const auto v = core::baca_angka(sel(jumlah_baris + 1, 3));
        if (!v || *v != 0) return true;
    }
    return false;
}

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
    for (int r = 1; r <= jumlah_baris; ++r)
        v.baris.push_back({sel(r, 1), sel(r, 2), grid->item(r - 1, 3)->data(kNilai).toDouble()});
    return v;
}

bool TabVoucher::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if ((obj == masuk || obj == keluar) && enter) {
            ref->setFocus();
            return true;
        }
    }
    if (obj == jumlah && ev->type() == QEvent::FocusOut) {
        const QString t = jumlah->text().trimmed();
        const auto v = core::baca_angka(t);
        const int r = grid->currentRow() + 1;
        const QVariant tetap = grid->item(r - 1, 3)->data(kNilai);
        if (!t.isEmpty() && v) setSel(r, 3, standar(*v));
        grid->item(r - 1, 3)->setData(kNilai, tetap);
        angka->hide();
    }
    if (obj == kode && ev->type() == QEvent::FocusOut) angka->hide();
    return QGroupBox::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- Tkas

Tkas::Tkas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tkas"));
    setWindowTitle(QStringLiteral("Transaksi Kas-Bank"));
    // A database that cannot be read leaves the desk open and empty, with the
    // failure said, rather than ending the program.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        akun_ = akun_detail(conn);
        siapkan_konfirmasi(conn);
    });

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
    txtnomor = k->nomor, txtnomorb = b->nomor, Text2 = k->tanggal_teks, Text2b = b->tanggal_teks;
    txtref = k->ref, txtrefb = b->ref, txtket = k->ket, txtketb = b->ket;
    DTPicker1 = k->tanggal, DTPicker1b = b->tanggal;
    Option1 = k->masuk, Option2 = k->keluar, Optbank1 = b->masuk, Optbank2 = b->keluar;
    txtkodeb = b->kodeb, txtnamab = b->namab, txtrekb = b->rekb, Command3b = b->pilih_bank;
    flexgrid = k->grid, flexgridb = b->grid, tkode = k->kode, tkodeb = b->kode;
    txtjumlah = k->jumlah, txtjumlahb = b->jumlah, tombol = k->tombol, tombolb = b->tombol;
    lblangka = k->angka, lblangka1 = b->angka, txttotal = k->total, txttotalb = b->total;
    cmdsimpan = k->simpan, cmdsimpanb = b->simpan, Command2 = k->baru, Command4 = b->baru;
    Command1 = k->validasi, Command3 = b->validasi, cmdkeluar = k->tutup, cmdkeluarb = b->tutup;

    for (TabVoucher* t : {k, b}) {
        t->cari_akun = [this](const QString& kode) { return akun_.value(kode.toUpper()); };
        t->tanggal->setDate(core::hari_ini());
        connect(t->simpan, &QPushButton::clicked, this, [this, t] { simpan(t); });
        connect(t->baru, &QPushButton::clicked, this, [this, t] { transaksiBaru(t); });
        connect(t->validasi, &QPushButton::clicked, this, [this, t] { cetakValidasi(t); });
        connect(t->tutup, &QPushButton::clicked, this, &QWidget::close);
        connect(t, &TabVoucher::totalBerubah, this, [this, t] { mintaPersetujuan(t); });
    }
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
    pilihTab(0);
    resize(760, 620);
}

TabVoucher* Tkas::tab_aktif() const { return Combo1->currentText() == kTabBank ? Frame1b : Frame1; }

bool Tkas::disetujui() const { return persetujuan_.mencakup(tab_aktif()->voucher()); }

void Tkas::setujui(const Persetujuan& p) {
    persetujuan_ = p;
    Text4->setText(p.ada() ? QStringLiteral("y") : QStringLiteral("n"));
    if (!p.ada()) ++voucher_ke_;
}

void Tkas::pilihTab(int index) {
    TabVoucher* tampil = index == 1 ? Frame1b : Frame1;
    TabVoucher* sembunyi = index == 1 ? Frame1 : Frame1b;
    sembunyi->hide();
    tampil->show();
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
    if (persetujuan_.mencakup(v) || !perlu_konfirmasi(core::db(), v.total())) return;
    // An approval covers the total it was asked for; a changed total asks again.
    Text4->setText(QStringLiteral("n"));
    QPointer<Tkas> self(this);
    const int voucher = voucher_ke_;
    const Persetujuan diminta = Persetujuan::untuk(v);
    core::Konfirmasi::buka(
        core::Konfirmasi::Meja::KasBank,
        [self, voucher, diminta] {
            if (!self || self->voucher_ke_ != voucher) return;  // given for a voucher that is gone
            self->setujui(diminta);
            self->tab_aktif()->kode->setFocus();
        },
        [self, tab, voucher] {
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
    try {
        hasil = simpan_voucher(core::db(), tab->voucher(), persetujuan_);
    } catch (const core::UserError& e) {
        e.tampilkan();
        return;
    }
    // Stored: from here on nothing may offer to save this voucher again.
    tab->simpan->setEnabled(false);
    tab->nomor->setText(hasil.nomor);
    tab->total->setText(standar(tab->hitung_total()));
    tab->validasi->setEnabled(true);
    ++voucher_ke_;
    if (core::saklar(core::db(), QStringLiteral("slip"))) {
        if (ui::prompter().ask(QStringLiteral("Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?"),
                               QStringLiteral("Konfirmasi"), ui::Icon::Question))
            cetak_slip(tab->jenis(), hasil.nomor, tab->ref->text(), tab->ket->text(), tab->kodeb ? tab->kodeb->text() : QString(),
                       tab->namab ? tab->namab->text() : QString());
    } else {
        ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    }
    if (!tab->bank) tab->validasi->setFocus();
}

void Tkas::cetakValidasi(TabVoucher* tab) {
    cetak_validasi(tab->jenis(), tab->nomor->text());
    tab->baru->setFocus();
}

}  // namespace cashbank
