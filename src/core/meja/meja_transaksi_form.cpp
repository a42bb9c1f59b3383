/*
 * Carries a money desk's transaction from an empty grid to a locked, saved one, calling the
 * virtual hooks where desks differ. `pasang_meja` stores the desk's controls in `k_` and wires
 * their signals, so it must run before anything that touches `k_` or `kode_meja_`, both null until
 * then. Choosing a code fills the account and the pending line's text, and each amount then passes
 * `periksa` before the grid takes it. `kosongkan_meja` and `simpan_selesai` both raise
 * `transaksi_ke_`, the number that tells a late approval from a current one.
 */
#include "core/meja/meja_transaksi_form.h"

#include "core/database.h"
#include "core/format.h"
#include "core/meja/meja_form.h"
#include "core/nomor.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace core {

MejaTransaksi::MejaTransaksi(const Jenis& jenis, QWidget* parent) : QWidget(parent), jenis_(jenis) {
    setObjectName(jenis.nama);
    setWindowTitle(jenis.judul);
    Label1 = ui::bernama(new QLabel(QStringLiteral("Modul :"), this), "Label1");
    Combo1 = ui::bernama(new QComboBox(this), "Combo1");
    // The order of the entries is the index `pilihMode` receives: 0 for the transaction side, 1
    // for the card side.
    Combo1->addItems({QStringLiteral("Transaksi"), jenis.kartu});
    Frame5 = ui::bernama(new QGroupBox(QStringLiteral("Perkiraan"), this), "Frame5");
    perkiraan_meja = ui::kotak_baca(Frame5, jenis.perkiraan);
    deskripsi_meja = ui::kotak_baca(Frame5, jenis.deskripsi);
    auto* perkiraan = new QHBoxLayout(Frame5);
    perkiraan->addWidget(perkiraan_meja);
    perkiraan->addWidget(deskripsi_meja, 1);
}

MejaTransaksi::~MejaTransaksi() = default;

// The layout is returned without a parent; the desk must add it to its own layout, which then owns
// it.
QHBoxLayout* MejaTransaksi::baris_atas() {
    auto* atas = new QHBoxLayout;
    atas->addWidget(Label1);
    atas->addWidget(Combo1);
    atas->addWidget(Frame5, 1);
    return atas;
}

void MejaTransaksi::pasang_meja(const Kontrol& k, std::initializer_list<QWidget*> aksi_enter) {
    for (QWidget* w : aksi_enter) ui::tandai_aksi_enter(w);
    ui::pasang_enter_tab(this);
    k_ = k;
    // Typing over a loaded code drops the approval along with the account, so an approval held for
    // one account does not carry over to another.
    kode_meja_ = new KodeMeja(this, k.kode, [this] { muat_kode(); }, [this] {
        lupakan_kode();
        lupakan_persetujuan();
    });
    k.grid->aturPemeriksa([this](int b, int kolom, QString& t) { return periksa(b, kolom, t); });
    k.sandi->installEventFilter(this);
    // `activated` fires on the user's choice only, so refilling the list in `isi_sandi` does not
    // run `pilihSandi`.
    connect(k.sandi, &QComboBox::activated, this, [this] { pilihSandi(); });
    connect(Combo1, &QComboBox::activated, this, [this](int index) { pilihMode(index); });
    connect(k.baru, &QPushButton::clicked, this, &MejaTransaksi::transaksiBaru);
    connect(k.validasi, &QPushButton::clicked, this, &MejaTransaksi::cetakValidasi);
    pasang_pratinjau(k.grid, k.lblangka, [this](double total) { tampilTotal(total); });
    // The first line taken locks the code list until `transaksiBaru`, which keeps the lines of one
    // transaction under one code.
    connect(k.grid, &ui::GridIsian::barisSelesai, this, [this] {
        tampilTotal(total_baris());
        k_.sandi->setEnabled(false);
        baris_diambil();
        if (k_.simpan->isEnabled()) k_.simpan->setFocus();
    });
}

// The description is the item's whole content, and `pilih_sandi` finds the code again by that
// text.
void MejaTransaksi::isi_sandi(db::Connection& conn) {
    k_.sandi->clear();
    for (const KodeSandi& s : sandi_per_tipe(conn, jenis_.tipe_sandi)) k_.sandi->addItem(s.keterangan);
}

double MejaTransaksi::total_baris(int kecuali) const { return total_meja(k_.grid, kecuali); }

void MejaTransaksi::tampilTotal(double total) { k_.total->setText(format_angka(total)); }

void MejaTransaksi::bukaBaris() {
    k_.grid->setFocus();
    k_.grid->mulaiIsi(k_.grid->barisMasuk(), kMejaJumlah);
    if (QLineEdit* kotak = k_.grid->kotakAktif()) kotak->selectAll();
}

// `Tetap` keeps the clerk in the box and `Lanjut` lets the grid take the line; columns other than
// the amount pass unchecked.
ui::Langkah MejaTransaksi::periksa(int baris, int kolom, QString& teks) {
    if (kolom != kMejaJumlah) return ui::Langkah::Lanjut;
    const std::optional<double> nilai = baca_angka(teks.trimmed());
    // Compared in whole cents, so 0,004 comes to 0 and is refused like a missing amount.
    if (!nilai || sen(*nilai) <= 0) {
        ui::prompter().message(QStringLiteral("Jumlah harus diisi !"), QStringLiteral("Pesan"));
        return ui::Langkah::Tetap;
    }
    // Judged on what the save would post: the lines taken and this one.
    const double jumlah = dari_sen(sen(total_baris(baris)) + sen(*nilai));
    // The line being entered is left out of the old total so that it is not counted twice: with
    // lines of 100.000 and 50.000, retyping the second as 70.000 is judged as 170.000.
    switch (periksa_jumlah_meja(jumlah)) {
    case PeriksaMeja::Tolak:
        if (QLineEdit* kotak = k_.grid->kotakAktif()) kotak->selectAll();
        return ui::Langkah::Tetap;
    case PeriksaMeja::PerluKonfirmasi: {
        // The dialog may outlive the desk, so the pointer is tested before the transaction number
        // is read through it.
        QPointer<MejaTransaksi> self(this);
        const int ke = transaksi_ke_;
        minta_persetujuan_baris(jenis_.meja, k_.grid, baris, kMejaJumlah, teks,
                                [self, ke] { return self && self->transaksi_ke_ == ke; }, persetujuan_untuk(jumlah));
        return ui::Langkah::Tetap;
    }
    case PeriksaMeja::Boleh:
        break;
    }
    teks = format_angka(bulat_sen(*nilai));
    return ui::Langkah::Lanjut;
}

// A description that matches no code blanks both account boxes, and `juga` is still called, with
// an empty value it must handle.
QString MejaTransaksi::pilih_sandi(const std::function<void(const std::optional<KodeSandi>&)>& juga) {
    const QString nama = k_.sandi->currentText().trimmed();
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        const auto s = sandi_dari_keterangan(db(), nama);
        perkiraan_meja->setText(s ? s->perkiraan : QString());
        deskripsi_meja->setText(s ? s->deskripsi : QString());
        if (juga) juga(s);
    });
    // The pending line's text follows the code until the clerk types another.
    const int baris = k_.grid->barisMasuk();
    if (baris >= k_.grid->jumlahBaris()) k_.grid->aturTeks(baris, kMejaKet, nama);
    lupakan_persetujuan();
    return nama;
}

void MejaTransaksi::kosongkan_meja() {
    k_.grid->kosongkan();
    k_.grid->izinkanBarisBaru(true);
    k_.grid->kunciKolom(kMejaKet, false);
    k_.grid->kunciKolom(kMejaJumlah, false);
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [this] { k_.nomor->setText(buat_nomor(db(), jenis_.awalan_nomor, jenis_.awalan_nomor)); });
    ui::kunci(k_.kode, false);
    k_.kode->clear();
    if (kode_meja_) kode_meja_->dimuat({});
    k_.nama->clear();
    k_.ref->setText(QStringLiteral("-"));
    k_.total->setText(QStringLiteral("0"));
    k_.lblangka->hide();
    k_.simpan->setEnabled(true);
    k_.validasi->setEnabled(false);
    lupakan_persetujuan();
    baris_tersimpan_ = 0;
    // An approval asked for in transaction 4 finds 5 here and is dropped.
    ++transaksi_ke_;
}

void MejaTransaksi::transaksiBaru() {
    kosongkan_transaksi();
    k_.grid->aturTeks(0, kMejaKet, k_.sandi->currentText().trimmed());
    k_.pilih->setEnabled(true);
    transaksi_baru();
    k_.sandi->setEnabled(true);
    k_.ref->setFocus();
}

void MejaTransaksi::simpan_selesai(const QString& nomor) {
    // Raised on saving too, or an approval still open could add a line to a transaction already
    // stored.
    ++transaksi_ke_;
    lupakan_persetujuan();
    k_.nomor->setText(nomor);
    k_.simpan->setEnabled(false);
    k_.pilih->setEnabled(false);
    ui::kunci(k_.kode);
    k_.grid->izinkanBarisBaru(false);
    k_.grid->kunciKolom(kMejaKet, true);
    k_.grid->kunciKolom(kMejaJumlah, true);
    k_.validasi->setEnabled(true);
}

void MejaTransaksi::kode_dimuat(const QString& kode) { kode_meja_->dimuat(kode); }

QString MejaTransaksi::kode_di_layar() const { return kode_meja_->kode(); }

bool MejaTransaksi::kode_siap() { return kode_meja_->siap(); }

// The save is already done at this point, so declining the slip undoes nothing.
void MejaTransaksi::tawarkan_slip(const std::function<void()>& cetak) {
    bool slip = false;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { slip = saklar(db(), QStringLiteral("slip")); });
    if (slip) {
        if (ui::prompter().ask(QStringLiteral("Data sudah di simpan, Apakah ingin Cetak Bukti Transaksi ?"),
                               QStringLiteral("Konfirmasi"), ui::Icon::Question))
            cetak();
    } else {
        ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    }
    k_.validasi->setFocus();
}

void MejaTransaksi::cetakValidasi() {
    cetak_validasi();
    k_.baru->setFocus();
}

bool MejaTransaksi::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == k_.sandi && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            try {
                // `pilihSandi` goes before `bukaBaris` so that the account and the line's text are
                // set when the amount box opens. A failure in either abandons the transaction and
                // starts an empty one, since an exception must not escape into Qt's event loop.
                pilihSandi();
                bukaBaris();
            } catch (const std::exception&) {
                ui::prompter().message(jenis_.pesan_kesalahan, {});
                transaksiBaru();
            }
            // Enter is consumed here, so the combo box does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace core
