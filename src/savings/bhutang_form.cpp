/*
 * Runs the savings desk, one window that either enters a transaction or shows an account card,
 * switched by pilihMode. In a transaction the account is loaded first, then the transaction code
 * and, for a transfer, the target account; the amount is checked next and the whole is saved. An
 * approval given for an unusual amount is kept in persetujuan_ and handed to both the check and
 * the save, so changes of account or target clear it. After a save, baris_tersimpan_ holds the
 * stored card line that the slip and the validation print use.
 */
#include "savings/bhutang_form.h"
#include "savings/bhutang_sisi_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/jenistran.h"
#include "core/nomor.h"
#include "core/setelan.h"
#include "core/setup/konfirmasi_form.h"
#include "core/meja/meja_form.h"
#include "core/uang.h"
#include "savings/dpemasok2_form.h"
#include "savings/kartu_simpanan.h"
#include "savings/kartu_simpanan_form.h"
#include "savings/simpanan.h"
#include "savings/slip_simpanan.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace savings {

namespace {

// Serves both as the mode's entry given to the base and as the text pilihMode compares with, so
// the two cannot drift apart.
const QString kKartuSimpanan = QStringLiteral("Kartu simpanan");

}  // namespace

bhutang::bhutang(QWidget* parent)
    : MejaTransaksi({QStringLiteral("bhutang"), QStringLiteral("Simpanan"), kKartuSimpanan, QStringLiteral("Tperkiraan"),
                     QStringLiteral("Tdeskripsi"), QStringLiteral("PN"), core::Konfirmasi::Meja::Simpanan,
                     QStringLiteral(" Ada kesalahan pada proses Transaksi, ulangi proses "),
                     QString::fromLatin1(core::kTipeSimpanan)},
                    parent) {
    using ui::bernama;
    Tperkiraan = perkiraan_meja;
    Tdeskripsi = deskripsi_meja;

    auto* sisi = new SisiTransaksi(this);
    Frame1h = sisi;
    // Copies the side's control pointers into this form's inherited members, so that names such as
    // txtkodeh can be used directly. It has to come before the first use of those controls below,
    // as does the same step for the card side.
    static_cast<KontrolTransaksi&>(*this) = *sisi;

    cmdsimpanh = ui::tombol(this, "cmdsimpanh", QStringLiteral("Simpan"), QStringLiteral(" Simpan Transaksi tabungan diatas "));
    Command3 = ui::tombol(this, "Command3", QStringLiteral("Cetak Validasi"));
    Command4 = ui::tombol(this, "Command4", QStringLiteral("Transaksi Baru"));
    Command8 = ui::tombol(this, "Command8", QStringLiteral("Cetak Kartu "));
    cmdkeluarh = ui::tombol(this, "cmdkeluarh", QStringLiteral("Keluar"));
    ui::warna_tombol_meja({cmdsimpanh, Command3, Command4, Command8, cmdkeluarh});

    kartu_ = new SisiKartu(this);
    Frame1 = kartu_;
    static_cast<KontrolKartu&>(*this) = *kartu_;
    // The form opens in transaction mode; modeKartu reads the mode from whether this frame is
    // hidden.
    Frame1->hide();

    Frame7 = bernama(new QGroupBox(this), "Frame7");
    TBaris = ui::kotak_teks(Frame7, "TBaris");
    Command11 = ui::tombol(Frame7, "Command11", QStringLiteral("OK"));
    Command10 = ui::tombol(Frame7, "Command10", QStringLiteral("Batal"));
    auto* cetak = new QHBoxLayout(Frame7);
    cetak->addWidget(new QLabel(QStringLiteral("Cetak mulai baris ke  :"), Frame7));
    cetak->addWidget(TBaris);
    cetak->addWidget(Command11);
    cetak->addWidget(Command10);
    cetak->addStretch();
    Frame7->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(baris_atas());
    layout->addWidget(Frame1h, 1);
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame7);
    layout->addLayout(ui::baris_tombol({cmdsimpanh, Command3, Command4, Command8, cmdkeluarh}));

    // The lists hold pointers, so this call has to follow the creation of both sides and the
    // buttons.
    pasang_meja({flexgridh, lblangka, txtnomorh, txtkodeh, txtnamah, txtrefh, txttotalh, tketh, Command1h, cmdsimpanh,
                 Command3, Command4}, {txtkodeh, T1, tketh, TBaris});

    ui::tampilkan_tanggal(DTPicker1h, Text5h);
    connect(txtkodeh, &QLineEdit::returnPressed, this, &bhutang::enterKode);
    connect(T1, &QLineEdit::returnPressed, this, &bhutang::enterTujuan);
    // The last callback drops the target's name together with any approval, since an approval was
    // given for the transaction with the earlier target.
    tujuan_ = new core::KodeMeja(this, T1, [this] { enterTujuan(); }, [this] {
        T2->clear();
        persetujuan_ = {};
    });
    connect(cmdsimpanh, &QPushButton::clicked, this, &bhutang::simpan);
    connect(Command1h, &QPushButton::clicked, this, &bhutang::pilihPenabung);
    connect(Command7, &QPushButton::clicked, this, &bhutang::pilihTujuan);
    connect(cmdkeluarh, &QPushButton::clicked, this, &QWidget::close);
    connect(Command8, &QPushButton::clicked, this, [this] {
        if (!txtkodeh->text().trimmed().isEmpty()) bukaCetak();
    });
    connect(Command6, &QPushButton::clicked, this, &bhutang::bukaCetak);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(TBaris, &QLineEdit::returnPressed, Command11, qOverload<>(&QWidget::setFocus));
    connect(Command11, &QPushButton::clicked, this, &bhutang::cetakKartu);
    connect(Command10, &QPushButton::clicked, this, &bhutang::batalCetak);

    // A database that cannot be read leaves the desk open and empty, with the
    // failure said.
    ui::jalankan(this, ui::kPesanTakTerduga, [] { siapkan_meja_simpanan(core::db()); });
    bersihkanKartu();
    kosongkan_transaksi();
    siapkan_transaksi();
    txtkodeh->setFocus();
    resize(sizeHint().expandedTo(QSize(720, 600)));
}

// Takes a snapshot of the screen for the check, the approval and the save alike. An amount that
// cannot be read counts as 0, and an empty description falls back to the transaction code's text.
TransaksiSimpanan bhutang::transaksi() const {
    TransaksiSimpanan t;
    t.kode = kode_di_layar();
    t.sandi = tketh->currentText();
    t.tanggal = DTPicker1h->date();
    t.no_ref = txtrefh->text();
    t.ket = flexgridh->teks(0, kKet);
    if (t.ket.isEmpty()) t.ket = t.sandi.trimmed();
    t.jumlah = core::baca_angka(txttotalh->text()).value_or(0);
    t.pokok = Option2->isChecked();
    t.tujuan = tujuan_->kode();
    return t;
}

// The database work runs inside ui::jalankan, so after a failure the code list may be empty; the
// count is tested before an entry is selected. The validation print is switched off because
// nothing of the new transaction is stored yet.
void bhutang::siapkan_transaksi() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        isi_sandi(conn);
        flexgridh->kosongkan();
        DTPicker1h->setDate(core::hari_ini());
        Text5h->setText(ui::tanggal_tampil(DTPicker1h->date()));
        txtnomorh->setText(core::buat_nomor(conn, QStringLiteral("PN"), QStringLiteral("PN")));
    });
    if (tketh->count() > 0) tketh->setCurrentIndex(0);
    pilihSandi();
    Command3->setEnabled(false);
}

void bhutang::kosongkan_transaksi() {
    kosongkan_meja();
    Text4->clear();
    produkAnggota.clear();
    Frame8->hide();
    Command8->setEnabled(false);
    txtkodeh->setFocus();
}

// Returning from the card starts a blank transaction with a new number, so entries left half-typed
// before the switch are not kept.
void bhutang::pilihMode(int index) {
    const bool kartu = Combo1->itemText(index) == kKartuSimpanan;
    Frame1->setVisible(kartu);
    Frame1h->setVisible(!kartu);
    Frame5->setVisible(!kartu);
    // The print frame belongs to the account of the mode it was opened in.
    Frame7->hide();
    for (QPushButton* b : {cmdsimpanh, Command3, Command4, Command8, cmdkeluarh}) b->setVisible(!kartu);
    if (kartu) {
        bersihkanKartu();
    } else {
        kosongkan_transaksi();
        siapkan_transaksi();
    }
}

// isHidden tells whether the frame itself was hidden. isVisible would also be false while the
// whole window is not yet shown.
bool bhutang::modeKartu() const { return !Frame1->isHidden(); }

void bhutang::pilihSandi() {
    // Shown as the code is reached; the focus stays in the list, so the
    // arrows pass the transfer on their way to a code below it.
    Frame6->setVisible(pindah_buku(pilih_sandi()));
}

bool bhutang::eventFilter(QObject* obj, QEvent* ev) {
    // Enter on the transfer's code asks for its target first.
    if (obj == tketh && ui::tekan_enter(ev) && !tketh->view()->isVisible()) {
        // Brings Frame6 in line with the current code before its visibility is tested. Returning
        // true swallows the key, so the desk does not move on to the amount without a target.
        pilihSandi();
        if (Frame6->isVisible() && T1->text().trimmed().isEmpty()) {
            Command7->setFocus();
            return true;
        }
    }
    return MejaTransaksi::eventFilter(obj, ev);
}

void bhutang::enterKode() {
    std::optional<Rekening> r;
    // A failed read ends here with the code left as typed, so it is not mistaken for an unknown
    // account, which opens the picker.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = baca_rekening(core::db(), txtkodeh->text()); })) return;
    // Typed, only an active account is taken; the others are the picker's.
    if (!r || r->status2.compare(QLatin1String("a"), Qt::CaseInsensitive) != 0) {
        txtkodeh->selectAll();
        pilihPenabung();
        return;
    }
    if (r->diblokir()) {
        ui::prompter().message(
            QStringLiteral("Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi"), QStringLiteral("Pesan"));
        txtkodeh->selectAll();
        return;
    }
    isiRekening(*r);
}

// Shared by the typed code and the picker. Frame8 shows only for accounts of kind 'w', and the
// approval is cleared because it was given for the account loaded before.
void bhutang::isiRekening(const Rekening& r) {
    txtkodeh->setText(r.kode);
    kode_dimuat(r.kode);
    txtnamah->setText(r.nama);
    produkAnggota = r.produk;
    Text4->setText(core::format_angka(r.tabungan));
    Command8->setEnabled(true);
    Frame8->setVisible(r.jenis == QLatin1String("w"));
    persetujuan_ = {};
    tketh->setFocus();
}

// Empties what isiRekening showed but leaves the code field alone. The print frame closes as well,
// as it was opened for the account that is no longer loaded.
void bhutang::lupakan_kode() {
    txtnamah->clear();
    Text4->clear();
    produkAnggota.clear();
    Frame8->hide();
    Command8->setEnabled(false);
    Frame7->hide();
}

void bhutang::pilihPenabung() {
    if (!Command1h->isEnabled()) return;  // the transaction is saved
    // The picker can answer after this desk is gone; the QPointer is then null and the callback
    // touches nothing.
    QPointer<bhutang> self(this);
    DPemasok2::buka(DPemasok2::Mode::Transaksi, [self](const Rekening& r) {
        // A pick arriving after the save belongs to no transaction.
        if (self && self->Command1h->isEnabled()) self->isiRekening(r);
        return true;
    });
}

void bhutang::pilihTujuan() {
    QPointer<bhutang> self(this);
    // The target is checked by the save, not here.
    DPemasok2::buka(DPemasok2::Mode::Tujuan, [self](const Rekening& r) {
        if (!self) return true;
        self->T1->setText(r.kode);
        self->T2->setText(r.nama);
        self->tujuan_->dimuat(r.kode);
        self->bukaBaris();
        return true;
    });
}

void bhutang::enterTujuan() {
    std::optional<Rekening> r;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = baca_rekening(core::db(), T1->text()); })) return;
    if (!r || r->status2.compare(QLatin1String("a"), Qt::CaseInsensitive) != 0) {
        T1->selectAll();
        return;
    }
    T1->setText(r->kode);
    T2->setText(r->nama);
    tujuan_->dimuat(r->kode);
    // Back in the code list, Enter now finds T1 filled and passes on to the base's handling
    // instead of asking for the target again.
    tketh->setFocus();
}

// Translates the savings check into the desk's three answers. A refusal arrives as an exception
// and switches the save button off, a pass switches it on, and a needed confirmation leaves it as
// it is until the question is answered.
core::PeriksaMeja bhutang::periksa_jumlah_meja(double jumlah) {
    TransaksiSimpanan t = transaksi();
    // The amount being tested comes from the caller and replaces the total read from the screen.
    t.jumlah = jumlah;
    // An approval holds only for the transaction it covers; once the entries differ it is dropped
    // and the check can ask again.
    if (!persetujuan_.mencakup(t)) persetujuan_ = {};
    HasilPeriksa hasil = HasilPeriksa::Boleh;
    bool ditolak = false;
    try {
        hasil = periksa_jumlah(core::db(), t, persetujuan_);
    } catch (const core::UserError& e) {
        e.tampilkan();
        ui::fokus_kolom(this, e);
        ditolak = true;
    } catch (const std::exception&) {
        ui::prompter().message(QStringLiteral(" Ada kesalahan pada proses Transaksi, ulangi proses "), QStringLiteral("Pesan"));
        ditolak = true;
    }
    if (ditolak) {
        cmdsimpanh->setEnabled(false);
        return core::PeriksaMeja::Tolak;
    }
    if (hasil == HasilPeriksa::PerluKonfirmasi) return core::PeriksaMeja::PerluKonfirmasi;
    cmdsimpanh->setEnabled(true);
    return core::PeriksaMeja::Boleh;
}

std::function<void()> bhutang::persetujuan_untuk(double jumlah) {
    TransaksiSimpanan t = transaksi();
    t.jumlah = jumlah;
    // The approval is built now and stored only when the returned function is called, so it covers
    // what the question was about even if the screen changes in between. The function holds a
    // plain pointer to this desk and must not be called after the desk is gone.
    return [this, diminta = Persetujuan::untuk(t)] { persetujuan_ = diminta; };
}

void bhutang::simpan() {
    if (!kode_siap() || !tujuan_->siap()) return;
    // Taken once, so the save and the slip work from the same values whatever happens on the
    // screen meanwhile.
    const TransaksiSimpanan t = transaksi();
    HasilSimpanan h;
    const bool ok = ui::jalankan(this, pesan_gagal_simpanan(), [&] {
        h = simpan_transaksi(core::db(), t, persetujuan_, [] {
            return ui::prompter().ask(pesan_tanggal_mundur(), QStringLiteral("KONFIRMASI"), ui::Icon::Question);
        });
    });
    // Two ways to end without a save: an error already reported by ui::jalankan, or a result that
    // says nothing was stored. In both the entries stay as they are.
    if (!ok || !h.disimpan) return;
    simpan_selesai(h.nomor);
    // Stored already: whatever fails from here on fails only the prints.
    baris_tersimpan_ = 0;
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { baris_tersimpan_ = baris_kartu_tersimpan(core::db(), h.nomor, t.kode); });
    tawarkan_slip([&] { cetak_slip_simpanan(baris_tersimpan_, {t.ket, {}}); });
}

void bhutang::cetak_validasi() { cetak_validasi_simpanan(baris_tersimpan_); }

void bhutang::bersihkanKartu() { kartu_->bersihkan(); }

void bhutang::hitungUlang() { kartu_->hitung_ulang(); }

void bhutang::bukaCetak() {
    Frame7->show();
    TBaris->setText(QStringLiteral("1"));
    TBaris->setFocus();
    TBaris->selectAll();
}

void bhutang::cetakKartu() {
    const QString kode = modeKartu() ? txtkode->text().trimmed() : kode_di_layar();
    // Starts as a failure, so an exception caught by ui::jalankan closes the print frame just as a
    // reported failure does.
    HasilCetakKartu h = HasilCetakKartu::Gagal;
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { h = cetak_kartu(core::db(), cetak_kartu_simpanan(kode), TBaris->text()); });
    switch (h) {
    // A refused starting line keeps the frame open with the number selected for retyping.
    case HasilCetakKartu::Ditolak:
        TBaris->setFocus();
        TBaris->selectAll();
        break;
    case HasilCetakKartu::Salah:
    case HasilCetakKartu::Gagal:
        batalCetak();
        break;
    case HasilCetakKartu::Pratinjau:
    case HasilCetakKartu::Benar:
        // Open for the rest of a long card on the next page.
        break;
    }
}

void bhutang::batalCetak() {
    Frame7->hide();
    (modeKartu() ? Command5 : Command4)->setFocus();
}

}  // namespace savings
