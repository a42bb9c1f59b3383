/*
 * Builds a searchable list widget from a BentukDaftarCari: the constructor makes the grid, the
 * search frame and an empty button row, but reads no data. A derived constructor then adds its
 * buttons and ends with selesai(), which appends "Keluar" and fills the list for the first time.
 * isi_data() and cari() both get rows through jalankan(), hand them to the shared model and finish
 * in tampil(). ubah_terpilih() changes the selected record and fills the list again, and
 * DaftarTidakAktif uses it to reactivate records.
 */
#include "ui/daftar_cari.h"

#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

namespace {
}

// `bentuk` is moved into b_ before the body runs, so everything below reads b_. cmdkeluar stays
// null and the model empty until selesai().
DaftarCari::DaftarCari(BentukDaftarCari bentuk, QWidget* parent) : QWidget(parent), b_(std::move(bentuk)) {
    setObjectName(b_.nama_form);
    setWindowTitle(b_.caption);
    model = new ModelDaftar(this);
    flexgrid = grid_daftar(this, model);
    if (b_.tinggi_baris > 0) flexgrid->verticalHeader()->setDefaultSectionSize(b_.tinggi_baris);

    auto* frame = new QGroupBox(QStringLiteral("Mencari Data"), this);
    if (!b_.nama_frame.isEmpty()) frame->setObjectName(b_.nama_frame);
    // The order the controls are made in is the order the focus walks them.
    using S = BentukDaftarCari::Susunan;
    // Creation is wrapped in lambdas so that one of three orders can be picked: MetodeDulu makes
    // Option1, Option2, Text3, Command3; TeksDulu makes Text3, Option1, Option2, Command3;
    // TeksTombolDulu makes Text3, Command3, Option1, Option2.
    const auto opsi = [&] {
        Option1 = bernama(new QRadioButton(b_.opsi_kode, frame), QStringLiteral("Option1"));
        Option2 = bernama(new QRadioButton(b_.opsi_nama, frame), QStringLiteral("Option2"));
    };
    const auto tombol_cari = [&] { Command3 = tombol(frame, QStringLiteral("Command3"), b_.tombol_cari); };
    if (b_.susunan == S::MetodeDulu) opsi();
    Text3 = kotak_teks(frame, QStringLiteral("Text3"));
    if (b_.susunan == S::TeksTombolDulu) tombol_cari();
    if (b_.susunan != S::MetodeDulu) opsi();
    if (b_.susunan != S::TeksTombolDulu) tombol_cari();
    // The text starts empty and textChanged has not fired yet, so the first state is set by hand.
    Command3->setEnabled(false);

    auto* metode = new QHBoxLayout;
    metode->addWidget(new QLabel(QStringLiteral("Metode pencarian"), frame));
    metode->addWidget(Option1);
    metode->addWidget(Option2);
    metode->addStretch();
    auto* teks = new QHBoxLayout;
    teks->addWidget(new QLabel(b_.label_teks, frame));
    teks->addWidget(Text3, 1);
    teks->addWidget(Command3);
    auto* fl = new QVBoxLayout(frame);
    fl->addLayout(b_.susunan == S::MetodeDulu ? metode : teks);
    fl->addLayout(b_.susunan == S::MetodeDulu ? teks : metode);
    tandai_aksi_enter(Text3);

    tombol_ = new QHBoxLayout;
    // The stretch goes in first, so buttons added later line up at the far end in the order they
    // are added.
    tombol_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(b_.judul_tebal ? judul_form(this, b_.judul) : new QLabel(b_.judul, this));
    if (b_.cari_di_atas) layout->addWidget(frame);
    layout->addWidget(flexgrid, 1);
    if (!b_.cari_di_atas) layout->addWidget(frame);
    layout->addLayout(tombol_);

    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    // With enter_tanpa_teks, cari() is called directly, because click() does nothing on a disabled
    // button and the button is disabled while the text is empty.
    connect(Text3, &QLineEdit::returnPressed, this, [this] {
        if (b_.enter_tanpa_teks)
            cari();
        else if (Command3->isEnabled())
            Command3->click();
    });
    connect(Command3, &QPushButton::clicked, this, &DaftarCari::cari);
}

QPushButton* DaftarCari::tambah_tombol(const QString& nama, const QString& teks, std::function<void()> aksi) {
    QPushButton* t = tombol(this, nama, teks);
    tombol_->addWidget(t);
    // `aksi` runs here without jalankan(), so it has to handle its own failures; tambah_aksi()
    // adds that wrapper.
    connect(t, &QPushButton::clicked, this, [aksi = std::move(aksi)] { aksi(); });
    return t;
}

QPushButton* DaftarCari::tambah_aksi(const QString& nama, const QString& teks, std::function<void()> aksi) {
    return tambah_tombol(nama, teks, [this, aksi = std::move(aksi)] { jalankan(this, kPesanTakTerduga, aksi); });
}

// Call once, after the derived class has added its buttons: "Keluar" is appended to the same row
// and would otherwise not be last. It also runs b_.semua, so whatever that reader needs must be
// ready by then.
void DaftarCari::selesai() {
    cmdkeluar = tambah_tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), [this] { close(); });
    // One option has to be checked, since cari() returns at once when neither is.
    Option2->setChecked(true);
    isi_data();
    pasang_enter_tab(this);
    if (b_.ukuran.isValid()) resize(b_.ukuran);
}

QString DaftarCari::kode_terpilih() const { return model->kunci(flexgrid->currentIndex()); }

void DaftarCari::tampil() {
    model->set_judul(judul_kolom(b_.kolom));
    lebar_kolom_twips(flexgrid, lebar_kolom(b_.kolom));
    if (b_.regang_akhir) {
        flexgrid->horizontalHeader()->setStretchLastSection(true);
        lebar_menurut_kolom(flexgrid);
    }
    // rowCount() counts rows actually read, so a list whose first block failed selects nothing.
    // Column 1 is used because column 0 is the hidden one.
    if (b_.pilih_baris_pertama && model->rowCount() > 0) flexgrid->setCurrentIndex(model->index(0, 1));
}

void DaftarCari::isi_data() {
    IsiDaftar isi;
    // On failure the old rows stay, unless kosong_bila_gagal is set; then a default IsiDaftar,
    // with jumlah -1 and no rows, takes the second branch below and empties the list.
    if (!jalankan(this, kPesanTakTerduga, [&] { isi = b_.semua(); })) {
        if (!b_.kosong_bila_gagal) return;
        isi = IsiDaftar{};
    }
    // Set before the fill: set_belang() sends no signal, and it is the model reset that makes the
    // view draw the new shading.
    model->set_belang(b_.belang_semua);
    if (isi.jumlah >= 0)
        model->isi_kolom(b_.kolom, isi.jumlah, std::move(isi.ambil));
    else
        model->isi_kolom(b_.kolom, std::move(isi.baris));
    tampil();
}

void DaftarCari::cari() {
    if (!Option1->isChecked() && !Option2->isChecked()) return;
    ModelDaftar::Baris rows;
    if (!jalankan(this, kPesanTakTerduga, [&] { rows = b_.cari(Text3->text(), Option2->isChecked()); })) return;
    if (rows.empty()) {
        // The list stays as it was.
        prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        // Selecting the whole text lets the next typing replace it.
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    model->set_belang(b_.belang_cari);
    model->isi_kolom(b_.kolom, std::move(rows));
    tampil();
    flexgrid->setFocus();
}

bool DaftarCari::ubah_terpilih(const QString& pesan_gagal, const std::function<void(const QString& kode)>& ubah,
                               const QString& form_lain) {
    // The code is empty when no row is current, and `ubah` is still called with it. It is read
    // before the change because the refill moves the selection.
    const QString kode = kode_terpilih();
    if (!jalankan(this, pesan_gagal, [&] { ubah(kode); })) return false;
    isi_data();
    // Only a form that already exists is refilled. The call goes by name, so that form must expose
    // isi_data as a slot or invokable method.
    if (QWidget* f = form_lain.isEmpty() ? nullptr : forms().existing(form_lain))
        QMetaObject::invokeMethod(f, "isi_data", Qt::DirectConnection);
    return true;
}

namespace {
BentukDaftarCari dengan_sumber(BentukDaftarCari b, const SumberTidakAktif& s) {
    b.kolom = {{QString()}, {QStringLiteral("Kode"), 1200}, {s.judul_nama, 3180}};
    // Only the rows are given, so jumlah keeps its -1 and isi_data() takes them as a complete
    // list.
    b.semua = [semua = s.semua] { return IsiDaftar{semua()}; };
    b.cari = s.cari;
    return b;
}
}  // namespace

// The base is built before s_, so dengan_sumber() copies from `sumber` while it is still whole;
// only then is it moved.
DaftarTidakAktif::DaftarTidakAktif(BentukDaftarCari bentuk, SumberTidakAktif sumber, QWidget* parent)
    : DaftarCari(dengan_sumber(std::move(bentuk), sumber), parent), s_(std::move(sumber)) {
    // A plain button is enough here, as ubah_terpilih() already goes through jalankan().
    Command1 = tambah_tombol(QStringLiteral("Command1"), s_.teks_aktif, [this] { aktifkan(); });
    btnexcel = tambah_aksi(QStringLiteral("btnexcel"), QStringLiteral("Excel"), s_.excel);
    selesai();
}

void DaftarTidakAktif::aktifkan() { ubah_terpilih(QStringLiteral("Tidak ada data !"), s_.aktifkan, s_.form_aktif); }

}  // namespace ui
