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

using ui::bernama;

const QString kTransaksi = QStringLiteral("Transaksi");
const QString kKartu = QStringLiteral("Kartu simpanan");
QString standar(double x) { return core::format_angka(x); }

}  // namespace

bhutang::bhutang(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bhutang"));
    setWindowTitle(QStringLiteral("Simpanan"));

    Label1 = bernama(new QLabel(QStringLiteral("Modul :"), this), "Label1");
    Combo1 = bernama(new QComboBox(this), "Combo1");
    Combo1->addItems({kTransaksi, kKartu});
    Frame5 = bernama(new QGroupBox(QStringLiteral("Perkiraan"), this), "Frame5");
    Tperkiraan = kotak_terkunci(ui::kotak_teks(Frame5, "Tperkiraan"));
    Tdeskripsi = kotak_terkunci(ui::kotak_teks(Frame5, "Tdeskripsi"));
    auto* perkiraan = new QHBoxLayout(Frame5);
    perkiraan->addWidget(Tperkiraan);
    perkiraan->addWidget(Tdeskripsi, 1);

    auto* sisi = new SisiTransaksi(this);
    Frame1h = sisi;
    static_cast<KontrolTransaksi&>(*this) = *sisi;
    flexgridh->aturPemeriksa([this](int b, int k, QString& t) { return periksa(b, k, t); });

    cmdsimpanh = ui::tombol(this, "cmdsimpanh", QStringLiteral("Simpan"), QStringLiteral(" Simpan Transaksi tabungan diatas "));
    Command3 = ui::tombol(this, "Command3", QStringLiteral("Cetak Validasi"));
    Command4 = ui::tombol(this, "Command4", QStringLiteral("Transaksi Baru"));
    Command8 = ui::tombol(this, "Command8", QStringLiteral("Cetak Kartu "));
    cmdkeluarh = ui::tombol(this, "cmdkeluarh", QStringLiteral("Keluar"));
    ui::warna_tombol_meja({cmdsimpanh, Command3, Command4, Command8, cmdkeluarh});

    kartu_ = new SisiKartu(this);
    Frame1 = kartu_;
    static_cast<KontrolKartu&>(*this) = *kartu_;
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

    auto* atas = new QHBoxLayout;
    atas->addWidget(Label1);
    atas->addWidget(Combo1);
    atas->addWidget(Frame5, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(atas);
    layout->addWidget(Frame1h, 1);
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame7);
    layout->addLayout(ui::baris_tombol({cmdsimpanh, Command3, Command4, Command8, cmdkeluarh}));

    for (QWidget* w : std::initializer_list<QWidget*>{txtkodeh, T1, tketh, TBaris}) ui::tandai_aksi_enter(w);
    ui::pasang_enter_tab(this);
    tketh->installEventFilter(this);

    connect(DTPicker1h, &QDateEdit::dateChanged, this, [this](const QDate& d) { Text5h->setText(ui::tanggal_tampil(d)); });
    connect(txtkodeh, &QLineEdit::returnPressed, this, &bhutang::enterKode);
    connect(T1, &QLineEdit::returnPressed, this, &bhutang::enterTujuan);
    connect(tketh, &QComboBox::activated, this, [this] { pilihSandi(); });
    connect(cmdsimpanh, &QPushButton::clicked, this, &bhutang::simpan);
    connect(Command1h, &QPushButton::clicked, this, &bhutang::pilihPenabung);
    connect(Command7, &QPushButton::clicked, this, &bhutang::pilihTujuan);
    connect(Command3, &QPushButton::clicked, this, &bhutang::cetakValidasi);
    connect(Command4, &QPushButton::clicked, this, &bhutang::transaksiBaru);
    connect(cmdkeluarh, &QPushButton::clicked, this, &QWidget::close);
    connect(Combo1, &QComboBox::activated, this, &bhutang::pilihMode);
    connect(Command8, &QPushButton::clicked, this, [this] {
        if (!txtkodeh->text().trimmed().isEmpty()) bukaCetak();
    });
    connect(Command6, &QPushButton::clicked, this, &bhutang::bukaCetak);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(TBaris, &QLineEdit::returnPressed, Command11, qOverload<>(&QWidget::setFocus));
    connect(Command11, &QPushButton::clicked, this, &bhutang::cetakKartu);
    connect(Command10, &QPushButton::clicked, this, &bhutang::batalCetak);
    connect(flexgridh, &ui::GridIsian::sedangDiketik, this, [this](int baris, int kolom, const QString& teks) {
        if (kolom != kJumlah) return;
        const double x = core::baca_angka(teks).value_or(0);
        // "###,###,###,###": whole rupiah with separators, nothing for 0.
        lblangka->setText(x != 0 ? core::format_angka(x, QStringLiteral("#,##0")) : QString());
        lblangka->show();
        // What "Simpan" would post now: the lines taken with this one as typed.
        tampilTotal(core::dari_sen(core::sen(total_baris(baris)) + core::sen(x)));
    });
    connect(flexgridh, &ui::GridIsian::kotakDitutup, lblangka, &QWidget::hide);
    connect(flexgridh, &ui::GridIsian::barisSelesai, this, [this] {
        tampilTotal(total_baris());
        tketh->setEnabled(false);
        if (cmdsimpanh->isEnabled()) cmdsimpanh->setFocus();
    });

    // A database that cannot be read leaves the desk open and empty, with the
    // failure said.
    ui::jalankan(this, ui::kPesanTakTerduga, [] { siapkan_meja_simpanan(core::db()); });
    bersihkanKartu();
    kosongkan_transaksi();
    siapkan_transaksi();
    txtkodeh->setFocus();
    resize(sizeHint().expandedTo(QSize(720, 600)));
}

double bhutang::total_baris(int kecuali) const {
    core::JumlahSen j;
    for (int r = 0; r < flexgridh->jumlahBaris(); ++r)
        if (r != kecuali) j += flexgridh->angka(r, kJumlah);
    return j.rupiah();
}

void bhutang::tampilTotal(double total) { txttotalh->setText(standar(total)); }

TransaksiSimpanan bhutang::transaksi() const {
    TransaksiSimpanan t;
    t.kode = txtkodeh->text().trimmed();
    t.sandi = tketh->currentText();
    t.tanggal = DTPicker1h->date();
    t.no_ref = txtrefh->text();
    t.ket = flexgridh->teks(0, kKet);
    if (t.ket.isEmpty()) t.ket = t.sandi.trimmed();
    t.jumlah = core::baca_angka(txttotalh->text()).value_or(0);
    t.pokok = Option2->isChecked();
    t.tujuan = T1->text().trimmed();
    return t;
}

void bhutang::siapkan_transaksi() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        db::Connection& conn = core::db();
        tketh->clear();
        for (const core::KodeSandi& s : core::sandi_per_tipe(conn, QString::fromLatin1(core::kTipeSimpanan)))
            tketh->addItem(s.keterangan);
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
    flexgridh->kosongkan();
    flexgridh->izinkanBarisBaru(true);
    flexgridh->kunciKolom(kKet, false);
    flexgridh->kunciKolom(kJumlah, false);
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        txtnomorh->setText(core::buat_nomor(core::db(), QStringLiteral("PN"), QStringLiteral("PN")));
    });
    txtkodeh->clear();
    txtnamah->clear();
    Text4->clear();
    produkAnggota.clear();
    txtrefh->setText(QStringLiteral("-"));
    txttotalh->setText(QStringLiteral("0"));
    lblangka->hide();
    Frame8->hide();
    Command8->setEnabled(false);
    cmdsimpanh->setEnabled(true);
    Command3->setEnabled(false);
    persetujuan_ = {};
    baris_tersimpan_ = 0;
    ++transaksi_ke_;
    txtkodeh->setFocus();
}

void bhutang::transaksiBaru() {
    kosongkan_transaksi();
    flexgridh->aturTeks(0, kKet, tketh->currentText().trimmed());
    Command1h->setEnabled(true);
    tketh->setEnabled(true);
    txtrefh->setFocus();
}

void bhutang::pilihMode(int index) {
    const bool kartu = Combo1->itemText(index) == kKartu;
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

bool bhutang::modeKartu() const { return !Frame1->isHidden(); }

void bhutang::pilihSandi() {
    const QString nama = tketh->currentText().trimmed();
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        const auto s = core::sandi_dari_keterangan(core::db(), nama);
        Tperkiraan->setText(s ? s->perkiraan : QString());
        Tdeskripsi->setText(s ? s->deskripsi : QString());
    });
    // The pending line's description follows the code until the user types another.
    const int baris = flexgridh->barisMasuk();
    if (baris >= flexgridh->jumlahBaris()) flexgridh->aturTeks(baris, kKet, nama);
    persetujuan_ = {};
    if (pindah_buku(nama)) {
        Frame6->show();
        Command7->setFocus();
    } else {
        Frame6->hide();
    }
}

void bhutang::enterSandi() {
    pilihSandi();
    bukaBaris();
}

void bhutang::bukaBaris() {
    flexgridh->setFocus();
    flexgridh->mulaiIsi(flexgridh->barisMasuk(), kJumlah);
    if (QLineEdit* k = flexgridh->kotakAktif()) k->selectAll();
}

void bhutang::enterKode() {
    std::optional<Rekening> r;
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

void bhutang::isiRekening(const Rekening& r) {
    txtkodeh->setText(r.kode);
    txtnamah->setText(r.nama);
    produkAnggota = r.produk;
    Text4->setText(standar(r.tabungan));
    Command8->setEnabled(true);
    Frame8->setVisible(r.jenis == QLatin1String("w"));
    persetujuan_ = {};
    tketh->setFocus();
}

void bhutang::pilihPenabung() {
    if (!Command1h->isEnabled()) return;  // the transaction is saved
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
    tketh->setFocus();
}

ui::Langkah bhutang::periksa(int baris, int kolom, QString& teks) {
    if (kolom != kJumlah) return ui::Langkah::Lanjut;
    const std::optional<double> nilai = core::baca_angka(teks.trimmed());
    if (!nilai || core::sen(*nilai) <= 0) {
        ui::prompter().message(QStringLiteral("Jumlah harus diisi !"), QStringLiteral("Pesan"));
        return ui::Langkah::Tetap;
    }
    TransaksiSimpanan t = transaksi();
    // Judged on what the save would post: the other lines and this one.
    t.jumlah = core::dari_sen(core::sen(total_baris(baris)) + core::sen(*nilai));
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
        if (QLineEdit* k = flexgridh->kotakAktif()) k->selectAll();
        return ui::Langkah::Tetap;
    }
    if (hasil == HasilPeriksa::PerluKonfirmasi) {
        mintaPersetujuan(baris, teks, t);
        return ui::Langkah::Tetap;
    }
    cmdsimpanh->setEnabled(true);
    teks = standar(core::bulat_sen(*nilai));
    return ui::Langkah::Lanjut;
}

void bhutang::mintaPersetujuan(int baris, const QString& teks, const TransaksiSimpanan& t) {
    QPointer<bhutang> self(this);
    const int ke = transaksi_ke_;
    const Persetujuan diminta = Persetujuan::untuk(t);
    core::Konfirmasi::buka(
        core::Konfirmasi::Meja::Simpanan,
        [self, ke, diminta, baris, teks] {
            if (!self || self->transaksi_ke_ != ke) return;  // given for a transaction that is gone
            self->persetujuan_ = diminta;
            // The line is taken as Enter takes it; the approval covers it only
            // while account, code and total are those it was given for.
            if (self->flexgridh->bisaDiisi(baris, kJumlah)) self->flexgridh->isiDanLanjut(baris, kJumlah, teks);
        },
        [self, ke] {
            if (!self || self->transaksi_ke_ != ke) return;
            if (QLineEdit* k = self->flexgridh->kotakAktif()) k->clear();
        });
}

void bhutang::simpan() {
    const TransaksiSimpanan t = transaksi();
    HasilSimpanan h;
    const bool ok = ui::jalankan(this, pesan_gagal_simpanan(), [&] {
        h = simpan_transaksi(core::db(), t, persetujuan_, [] {
            return ui::prompter().ask(pesan_tanggal_mundur(), QStringLiteral("KONFIRMASI"), ui::Icon::Question);
        });
    });
    if (!ok || !h.disimpan) return;
    // Stored: nothing may offer to save it again.
    ++transaksi_ke_;
    persetujuan_ = {};
    txtnomorh->setText(h.nomor);
    cmdsimpanh->setEnabled(false);
    Command1h->setEnabled(false);
    flexgridh->izinkanBarisBaru(false);
    flexgridh->kunciKolom(kKet, true);
    flexgridh->kunciKolom(kJumlah, true);
    Command3->setEnabled(true);
    // Stored already: whatever fails from here on fails only the prints.
    baris_tersimpan_ = 0;
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { baris_tersimpan_ = baris_kartu_tersimpan(core::db(), h.nomor, t.kode); });
    bool slip = false;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { slip = core::saklar(core::db(), QStringLiteral("slip")); });
    if (slip) {
        if (ui::prompter().ask(QStringLiteral("Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?"),
                               QStringLiteral("Konfirmasi"), ui::Icon::Question))
            cetak_slip_simpanan(baris_tersimpan_, {t.ket, {}});
    } else {
        ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    }
    Command3->setFocus();
}

void bhutang::cetakValidasi() {
    cetak_validasi_simpanan(baris_tersimpan_);
    Command4->setFocus();
}

void bhutang::bersihkanKartu() { kartu_->bersihkan(); }

void bhutang::pilihKartu() { kartu_->pilih(); }

bool bhutang::tampilKartu(const Rekening& r) { return kartu_->tampil(r); }

void bhutang::hitungUlang() { kartu_->hitung_ulang(); }

void bhutang::bukaCetak() {
    Frame7->show();
    TBaris->setText(QStringLiteral("1"));
    TBaris->setFocus();
    TBaris->selectAll();
}

void bhutang::cetakKartu() {
    const QString kode = (modeKartu() ? txtkode : txtkodeh)->text().trimmed();
    HasilCetakKartu h = HasilCetakKartu::Gagal;
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { h = cetak_kartu(core::db(), cetak_kartu_simpanan(kode), TBaris->text()); });
    switch (h) {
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

bool bhutang::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == tketh && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            try {
                enterSandi();
            } catch (const std::exception&) {
                ui::prompter().message(QStringLiteral(" Ada kesalahan pada proses Transaksi, ulangi proses "), {});
                transaksiBaru();
            }
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace savings
