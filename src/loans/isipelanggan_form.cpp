/*
 * Enters a new loan or edits a stored one in a single window, which buka_baru and buka_edit open
 * under the same name. `mode_edit_` tells the two uses apart, and isi_baru and edit switch the
 * titles, buttons and locks to match. Choosing a product sets the method option, which in turn
 * decides whether the amount can be typed, and then refreshes the full interest. isi puts a stored
 * loan into the boxes and isian gathers the boxes again for saving, updating and the collateral
 * window. The pickers for member, guarantor and account fill boxes through callbacks.
 */
#include "loans/isipelanggan_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/session.h"
#include "core/setelan.h"
#include "loans/cetak_pinjaman.h"
#include "loans/isipelanggan_frames_form.h"
#include "loans/jaminan_form.h"
#include "members/danggota2_form.h"
#include "members/dsales_form.h"
#include "savings/dpemasok3_form.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace loans {

namespace {

// Serves both as the object name and as the key under which ui::forms() finds the open window, so
// the two must stay equal.
const QString kNamaIsipelanggan = QStringLiteral("Isipelanggan");
const QString kCaptionBaru = QStringLiteral("Isi Data Peminjam");
const QString kCaptionEdit = QStringLiteral("Edit Data Peminjam");
// The dash stands in text boxes that have nothing entered yet; baru and bawaan put it there.
const QString kStripIsian = QStringLiteral("-");
// No product, nothing to choose: the form would save loans without a method.
const QString kBelumAdaProduk = QStringLiteral("Produk Pinjaman Belum Ada. Harus Diisi Dulu !");

void isi_combo(QComboBox* c, const QStringList& isi) {
    // A list without values keeps what it shows.
    if (isi.isEmpty()) return;
    // The first value also replaces the text shown, so a box holding the dash shows the list's
    // first entry afterwards.
    c->clear();
    c->addItems(isi);
    c->setCurrentIndex(0);
}

}  // namespace

// The order matters: buat_frame comes before the layout, tab order and connections that use its
// widgets, and the settings are read before isi_baru, whose product rule depends on them.
Isipelanggan::Isipelanggan(QWidget* parent) : QWidget(parent) {
    setObjectName(kNamaIsipelanggan);
    setWindowTitle(kCaptionBaru);

    Label5 = ui::bernama(ui::judul_form(this, QStringLiteral("Isi data baru peminjam")), QStringLiteral("Label5"));
    buat_frame();

    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    CmdUpdate = ui::tombol(this, QStringLiteral("CmdUpdate"), QStringLiteral("Update"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Baru"));
    cmdcetak = ui::tombol(this, QStringLiteral("cmdcetak"), QStringLiteral("Cetak"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    CmdJaminan = ui::tombol(this, QStringLiteral("CmdJaminan"), QStringLiteral("Detail Jaminan"));

    auto* kanan = new QVBoxLayout;
    kanan->addWidget(pinjaman_);
    kanan->addWidget(avalis_);
    kanan->addWidget(Frame11);
    kanan->addWidget(payroll_);
    kanan->addStretch();
    auto* isi_form = new QHBoxLayout;
    isi_form->addWidget(Frame1);
    isi_form->addLayout(kanan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addLayout(isi_form);
    layout->addLayout(ui::baris_tombol({cmdsimpan, CmdUpdate, Command4, cmdcetak, CmdJaminan, cmdkeluar}));

    QWidget* urut[] = {txtkode,  CmdAnggota, txtnama,   DTPicker1, txtkota, txtkodepos, Combo5,   txtalamat, txtkontak,
                       Combo4,   txttelepon, txtfax,   txtemail, Combo1,    txtbataskredit, Text1, Text2,
                       Combo3,   Text7,     cmdrekening, cmdsales, Combo2, Check3,   DTPicker2, cmdsimpan,
                       CmdUpdate, Command4, cmdcetak,  CmdJaminan, cmdkeluar};
    // Links each widget to the next one, so the array's order is the tab order; 30 entries give 29
    // links. A new input belongs in the array at its place.
    for (size_t i = 0; i + 1 < std::size(urut); ++i) setTabOrder(urut[i], urut[i + 1]);

    for (QWidget* w : std::initializer_list<QWidget*>{txtkode, Text7, Combo2}) ui::tandai_aksi_enter(w);
    ui::pasang_enter_tab(this);
    // Installed after Enter-as-Tab, so these run first.
    for (QObject* o : std::initializer_list<QObject*>{txtkode, Combo5, txtkontak, Combo4, txtbataskredit, Text1, Text2,
                                                      Text7, Combo2, cmdsales})
        o->installEventFilter(this);
    for (QLineEdit* e : {txtbataskredit, Text1, Text2, txtke, Txtshu}) ui::saring_angka(e);
    ui::warna_tombol_meja({cmdsimpan, CmdUpdate, Command4, cmdcetak, cmdkeluar, CmdJaminan});

    ui::tampilkan_tanggal(DTPicker1, txttanggal);
    ui::tampilkan_tanggal(DTPicker2, ttgl);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { pilih_produk(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { pilih_periode(); });
    // textEdited fires for typing only, not for setText, so the grouped amount appears beside the
    // box while the user types and not when a loan is loaded. Leaving the box hides it again.
    connect(txtbataskredit, &QLineEdit::textEdited, this, [this](const QString& t) {
        const auto v = core::baca_angka(t);
        lblbataskredit->setText(v ? core::format_angka(*v, QStringLiteral("#,##0")) : QString());
        lblbataskredit->show();
    });
    // Leaving the amount shows it in the standard format; text holding no
    // number stays as it is and the save refuses it.
    const auto format_uang = [](QLineEdit* e) {
        const QString t = e->text();
        if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return;
        if (const auto v = core::baca_angka(t)) e->setText(core::format_angka(*v));
    };
    connect(txtbataskredit, &QLineEdit::editingFinished, this, [this, format_uang] {
        format_uang(txtbataskredit);
        lblbataskredit->hide();
    });
    connect(Txtshu, &QLineEdit::editingFinished, this, [this, format_uang] { format_uang(Txtshu); });
    connect(cmdsimpan, &QPushButton::clicked, this, &Isipelanggan::simpan);
    connect(CmdUpdate, &QPushButton::clicked, this, &Isipelanggan::update);
    connect(Command4, &QPushButton::clicked, this, &Isipelanggan::baru);
    connect(cmdcetak, &QPushButton::clicked, this, &Isipelanggan::cetak);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdAnggota, &QPushButton::clicked, this, &Isipelanggan::ambil_anggota);
    connect(cmdsales, &QPushButton::clicked, this, &Isipelanggan::ambil_avalis);
    connect(cmdrekening, &QPushButton::clicked, this, &Isipelanggan::ambil_rekening);
    connect(CmdJaminan, &QPushButton::clicked, this, [this] {
        // The agreement merges what this form shows at that moment, not the stored loan.
        QPointer<Isipelanggan> self(this);
        Jaminan::buka(txtkode->text().trimmed(), txtnama->text(), [self]() -> std::optional<IsianPinjaman> {
            if (!self) return std::nullopt;
            return self->isian();
        });
    });

    // A missing `split` setting counts as on, so the savings account boxes depend on the product's
    // share alone.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        edit_flat_ = core::saklar(core::db(), QStringLiteral("EditFlat"));
        split_ = core::saklar_ada(core::db(), QStringLiteral("split")).value_or(true);
    });
    bawaan();
    isi_baru();
    resize(900, 600);
}

// Sets what baru leaves alone: dates, period, status, payroll and guarantor. Pressing "Baru"
// therefore keeps these from the previous entry, which helps when several loans are entered in a
// row.
void Isipelanggan::bawaan() {
    const QDate hari = core::hari_ini();
    DTPicker1->setDate(hari);
    DTPicker2->setDate(hari);
    txttanggal->setText(ui::tanggal_tampil(hari));
    ttgl->setText(ui::tanggal_tampil(hari));
    Check3->setChecked(true);
    txtke->setReadOnly(!core::sesi().EditKe);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) sends no signal when the index is already 0, and
    // the label and option would then not be set.
    pilih_periode();
    kodes->setText(QStringLiteral("001"));
    namas->setText(kStripIsian);
    Text7->setText(kStripIsian);
}

// Gives null when no product exists, the check fails or the window cannot be opened. An open
// window already in new mode keeps what the user has typed; one left in edit mode is reset to an
// empty entry.
Isipelanggan* Isipelanggan::buka_baru(std::function<void()> sesudah_simpan) {
    bool ada = false;
    if (!ui::jalankan(nullptr, ui::kPesanTakTerduga, [&] { ada = ada_produk_pinjaman(core::db()); })) return nullptr;
    if (!ada) {
        ui::prompter().message(kBelumAdaProduk, QStringLiteral("Pesan"));
        return nullptr;
    }
    auto* terbuka = qobject_cast<Isipelanggan*>(ui::forms().existing(kNamaIsipelanggan));
    // The mode has to be noted before open_as, as afterwards a reused window cannot be told from a
    // fresh one.
    const bool sedang_edit = terbuka && terbuka->mode_edit_;
    auto* f = ui::forms().open_as<Isipelanggan>(kNamaIsipelanggan);
    if (!f) return nullptr;
    // Replaces the callback of whoever opened the window before, so only the latest caller hears
    // of a save.
    f->sesudah_simpan_ = std::move(sesudah_simpan);
    if (sedang_edit) {
        f->bawaan();
        f->isi_baru();
    }
    return f;
}

// The loan is looked up before the window opens, so an unknown code or a failed read gives null
// without showing a form. edit then reads the loan again for its data.
Isipelanggan* Isipelanggan::buka_edit(const QString& kode, std::function<void()> sesudah_simpan) {
    bool ada = false;
    if (!ui::jalankan(nullptr, ui::kPesanTakTerduga, [&] { ada = baca_pinjaman(core::db(), kode).has_value(); }) ||
        !ada)
        return nullptr;
    auto* f = ui::forms().open_as<Isipelanggan>(kNamaIsipelanggan);
    if (!f) return nullptr;
    f->sesudah_simpan_ = std::move(sesudah_simpan);
    if (!f->edit(kode)) return nullptr;
    return f;
}

void Isipelanggan::JenisProduk() {
    QStringList nama;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { nama = nama_produk_pinjaman(core::db()); });
    // Filled afresh each time: the list never shows a product twice.
    const QSignalBlocker diam(Combo1);
    // With signals blocked, refilling does not run the product rule. The caller has to run it
    // afterwards, as baru and isi do; otherwise method, lock and interest would still belong to
    // the earlier product.
    Combo1->clear();
    Combo1->addItems(nama);
}

// The checked option is the method that gets saved. It can differ from the product's own, since
// isi puts the loan's stored method over it; with no option checked the result is Lain.
Metode Isipelanggan::metode() const {
    if (Option10->isChecked()) return Metode::Efektif;
    if (Option4->isChecked()) return Metode::RC;
    if (Option11->isChecked()) return Metode::Anuitas;
    if (Option5->isChecked()) return Metode::TanpaBunga;
    if (Option3->isChecked()) return Metode::Flat;
    return Metode::Lain;
}

void Isipelanggan::isi_baru() {
    // Cleared before baru runs: its product rule reaches kunci_jumlah, which sets a locked amount
    // to 0 only outside edit mode.
    mode_edit_ = false;
    setWindowTitle(kCaptionBaru);
    Frame1->setTitle(kCaptionBaru);
    Label5->setText(QStringLiteral("Isi data baru peminjam"));
    txtkode->setReadOnly(false);
    cmdsimpan->show();
    CmdUpdate->hide();
    Command4->show();
    Command4->setEnabled(true);
    CmdAnggota->show();
    Frame11->hide();
    Txtshu->setReadOnly(true);
    JenisProduk();
    baru();
}

// Empties the borrower's data for the next entry. Amount, rate and term get their starting values
// before the product rule, because that rule computes the interest from these boxes.
void Isipelanggan::baru() {
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("1"));
    ui::jalankan(this, ui::kPesanTakTerduga, [this] { Text3->setText(nomor_terakhir_pinjaman(core::db())); });
    txtkode->clear();
    txtnama->clear();
    txtalamat->setPlainText(kStripIsian);
    for (QLineEdit* e : {txtkota, txtkodepos, txttelepon, txtfax, txtemail}) e->setText(kStripIsian);
    for (QComboBox* c : {Combo5, Combo4, txtkontak}) c->setEditText(kStripIsian);
    txtbataskredit->setText(QStringLiteral("0"));
    // Flat is the starting choice. It stays when there is no product or the product's method is
    // Lain, as pilih_metode then changes nothing.
    Option3->setChecked(true);
    // Runs the rule once in either case: a changed index does it through the signal, an unchanged
    // one sends no signal and needs the direct call.
    if (Combo1->count() > 0 && Combo1->currentIndex() != 0)
        Combo1->setCurrentIndex(0);  // runs the product rule
    else
        pilih_produk();
    // Comes after the dashes, so the three lists can put their first value over them; an empty
    // list leaves the dash.
    isi_daftar();
    // Undoes what simpan left behind. Collateral stays closed until the new loan is stored.
    cmdsimpan->setEnabled(true);
    CmdJaminan->setEnabled(false);
    txtkode->setFocus();
}

void Isipelanggan::isi_daftar() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        // All three lists come from one read before any box is touched, so a failed read leaves
        // every box as it was.
        const PilihanPinjaman d = pilihan_pinjaman(core::db());
        isi_combo(Combo5, d.propinsi);
        isi_combo(txtkontak, d.kontak);
        isi_combo(Combo4, d.deskripsi);
    });
}

// Applies the chosen product to the form. It runs on each change of the product box, and baru and
// isi call it directly when the box does not change.
void Isipelanggan::pilih_produk() {
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        // A name no product has leaves plafond, share and method as they were.
        if (auto p = produk_pinjaman(core::db(), Combo1->currentText())) produk_ = std::move(p);
    });
    // The savings account boxes need all three: the setting on, a known product and a share above
    // 0. A share of 0 hides them.
    const bool tampil = split_ && produk_ && produk_->split > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lblrekening, Text7, cmdrekening}) w->setVisible(tampil);
    // The method goes first because its lock may set the amount to 0, and the interest below has
    // to be computed from the amount that remains.
    if (produk_) pilih_metode(produk_->metode);
    hitung_bunga_penuh(Text1->text(), false);
}

// The counterpart of metode(). Lain has no option of its own, so both the checked option and the
// amount's lock stay as they were.
void Isipelanggan::pilih_metode(Metode m) {
    switch (m) {
    case Metode::Flat: Option3->setChecked(true); break;
    case Metode::Efektif: Option10->setChecked(true); break;
    case Metode::RC: Option4->setChecked(true); break;
    case Metode::Anuitas: Option11->setChecked(true); break;
    case Metode::TanpaBunga: Option5->setChecked(true); break;
    case Metode::Lain: return;
    }
    // For RC and no-interest loans the amount can be typed whatever `edit_flat_` says; for the
    // others jumlah_terkunci decides from the method and that switch.
    if (m == Metode::RC || m == Metode::TanpaBunga)
        kunci_jumlah(false);
    else
        kunci_jumlah(jumlah_terkunci(m, edit_flat_));
}

// In edit mode locking only stops typing, and the stored amount stays in the box.
void Isipelanggan::kunci_jumlah(bool kunci) {
    txtbataskredit->setReadOnly(kunci);
    // A new loan's locked amount is the first disbursement's: the box shows what will be stored.
    if (kunci && !mode_edit_) txtbataskredit->setText(QStringLiteral("0"));
}

void Isipelanggan::pilih_periode() {
    // Index 1 is weekly; any other index, also -1 for no choice, counts as monthly. isi and isian
    // use the same numbering.
    const bool mingguan = Combo3->currentIndex() == 1;
    (mingguan ? Option13 : Option12)->setChecked(true);
    lblwaktu->setText(mingguan ? QStringLiteral("Minggu") : QStringLiteral("Bulan"));
}

// Takes the product's method when a product is known and the checked option otherwise. If the
// boxes give no value, `txtjasa` keeps its last figure, and the user is told only when `pesan` is
// set, so half-typed input raises no message.
void Isipelanggan::hitung_bunga_penuh(const QString& bunga, bool pesan) {
    const Metode m = produk_ ? produk_->metode : metode();
    const auto v = bunga_penuh_isian(m, txtbataskredit->text(), bunga, Text2->text());
    if (v) {
        txtjasa->setText(core::format_angka(*v));
        return;
    }
    if (pesan) ui::prompter().message(kAdaKesalahanProses, {}, ui::Icon::Critical);
}

// Shows the loan's class by name and colour. The name defaults to the text after the first dot:
// "02.Dalam Perhatian" has it at position 2, so the text from position 3 gives "Dalam Perhatian".
// Without a dot the whole text is shown, because -1 + 1 is 0.
void Isipelanggan::tampil_kelas(const QString& status3) {
    struct Kelas {
        const char *kode, *nama;
        QColor warna;
    };
    const Kelas kelas[] = {{"01.Lancar", "Lancar", Qt::blue},
                           {"02.Kurang Lancar", "Kurang Lancar", Qt::green},
                           {"03.Diragukan", "Diragukan", Qt::yellow},
                           {"04.Macet", "Macet", Qt::red}};
    // A class with no colour of its own ("02.Dalam Perhatian") shows its name
    // without one, never the previous loan's.
    QString nama = status3.mid(status3.indexOf(QLatin1Char('.')) + 1);
    QColor warna;
    QRadioButton* const opsi[] = {Option6, Option7, Option8, Option9};
    for (int i = 0; i < 4; ++i) {
        const Kelas& k = kelas[i];
        // The whole code must match, apart from upper and lower case; the number alone is not
        // enough, as "02." begins two different classes.
        const bool ini = status3.compare(QLatin1String(k.kode), Qt::CaseInsensitive) == 0;
        opsi[i]->setChecked(ini);
        if (!ini) continue;
        nama = QString::fromLatin1(k.nama);
        warna = k.warna;
    }
    Label13->setText(nama);
    QPalette pal = Label11->palette();
    // An invalid colour means the class has none, and the label then takes the form's own
    // background.
    pal.setColor(QPalette::Window, warna.isValid() ? warna : palette().color(QPalette::Window));
    Label11->setPalette(pal);
    // Keeps the colour readable as text, "#0000ff" for the blue class, and empty when there is
    // none.
    Label11->setProperty("warna", warna.isValid() ? warna.name() : QString());
}

// Reads the loan before changing anything, so a failed read or an unknown code returns false and
// leaves the form as it was.
bool Isipelanggan::edit(const QString& kode) {
    std::optional<DataPinjaman> d;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { d = baca_pinjaman(core::db(), kode); }) || !d) return false;
    // Set before isi, whose product rule could otherwise lock the amount as for a new loan and put
    // 0 in the box.
    mode_edit_ = true;
    Command4->setEnabled(false);
    // Refilling also removes a withdrawn product that isi added to the list for a loan edited
    // earlier.
    JenisProduk();
    isi(*d);
    setWindowTitle(kCaptionEdit);
    Frame1->setTitle(kCaptionEdit);
    Label5->setText(QStringLiteral("Ubah Data Peminjam"));
    cmdsimpan->hide();
    CmdUpdate->show();
    CmdUpdate->setEnabled(true);
    CmdJaminan->setEnabled(true);
    Frame11->show();
    txtkode->setReadOnly(true);
    txtnama->setFocus();
    return true;
}

// Fills the boxes in an order that counts: the product rule first, then the loan's own method,
// amount, rate and term, so that the stored values win over what the product sets.
void Isipelanggan::isi(const DataPinjaman& d) {
    const IsianPinjaman& p = d.isian;
    txtalamat->setPlainText(p.alamat);
    txtnama->setText(p.nama);
    const auto tanggal = [](QDateEdit* e, const QString& iso) {
        // Only the first ten characters are parsed, so a time after the date does no harm. An
        // empty or unreadable date becomes today's, and the next update would store that.
        const QDate t = QDate::fromString(iso.left(10), Qt::ISODate);
        e->setDate(t.isValid() ? t : core::hari_ini());
    };
    tanggal(DTPicker1, p.tgl_registrasi);
    tanggal(DTPicker2, p.payroll);
    txtemail->setText(p.email);
    txtfax->setText(p.fax);
    txtke->setText(p.ke);
    // A product no longer offered stays the loan's own until the user picks another.
    if (Combo1->findText(p.produk) < 0) Combo1->insertItem(0, p.produk);
    if (Combo1->currentText() != p.produk)
        Combo1->setCurrentText(p.produk);
    else
        pilih_produk();
    // The product may have another method than the loan was stored with; the loan's own is put
    // back here, together with its lock.
    pilih_metode(p.metode);
    Combo3->setCurrentIndex(p.mingguan ? 1 : 0);
    pilih_periode();
    txtbataskredit->setText(p.batas_kredit);
    // These two figures come from the stored row and are not computed from the boxes.
    Text4->setText(core::format_angka(d.bungapenuh));
    Text6->setText(core::format_angka(d.bungaterbayar));
    txtkode->setText(p.kode);
    Txtshu->setText(p.shu);
    kodes->setText(p.kode_sales);
    namas->setText(p.nama_sales);
    txtkodepos->setText(p.kodepos);
    Combo4->setEditText(p.deskripsi);
    txtkontak->setEditText(p.kontak);
    txtkota->setText(p.kota);
    Combo5->setEditText(p.propinsi);
    txttelepon->setText(p.telepon);
    Text1->setText(p.bunga);
    Text2->setText(p.waktu);
    // Index 0 is active and 1 is not; isian reads it back the same way.
    Combo2->setCurrentIndex(p.aktif ? 0 : 1);
    tampil_kelas(d.status3);
    Check3->setChecked(p.payroll_ikut);
    Text7->setText(p.kodes);
    // Only a flat loan's amount and SHU follow the switch here; the other
    // methods keep what their option set.
    const bool flat = p.metode == Metode::Flat;
    if (flat) txtbataskredit->setReadOnly(!edit_flat_);
    // The SHU box opens only for a flat loan with the switch on; each other combination locks it.
    Txtshu->setReadOnly(!(flat && edit_flat_));
}

// Copies the boxes without checking or changing anything, and amounts, rate and term go out as the
// text typed. A field added here needs its counterpart in isi, or editing a loan would save
// whatever the box happened to hold.
IsianPinjaman Isipelanggan::isian() const {
    IsianPinjaman p;
    p.kode = txtkode->text();
    p.nama = txtnama->text();
    p.tgl_registrasi = ui::tanggal_iso(DTPicker1->date());
    p.kota = txtkota->text();
    p.kodepos = txtkodepos->text();
    p.propinsi = Combo5->currentText();
    p.alamat = txtalamat->toPlainText();
    p.kontak = txtkontak->currentText();
    p.deskripsi = Combo4->currentText();
    p.telepon = txttelepon->text();
    p.fax = txtfax->text();
    p.email = txtemail->text();
    p.produk = Combo1->currentText();
    p.metode = metode();
    p.batas_kredit = txtbataskredit->text();
    p.bunga = Text1->text();
    p.waktu = Text2->text();
    p.mingguan = Combo3->currentIndex() == 1;
    p.kode_sales = kodes->text();
    p.nama_sales = namas->text();
    p.kodes = Text7->text();
    p.payroll = ui::tanggal_iso(DTPicker2->date());
    p.payroll_ikut = Check3->isChecked();
    p.aktif = Combo2->currentIndex() == 0;
    p.ke = txtke->text();
    p.shu = Txtshu->text();
    return p;
}

// A failed save returns before any button changes, so the user can correct the input and try
// again.
void Isipelanggan::simpan() {
    double bungapenuh = 0;
    if (!ui::jalankan(this, kSimpanPinjamanGagal, [&] { bungapenuh = tambah_pinjaman(core::db(), isian()); })) return;
    txtjasa->setText(core::format_angka(bungapenuh));
    // The set-up may go on now that a loan exists.
    if (QWidget* daftar = ui::forms().existing(QStringLiteral("Dpelanggan")))
        if (auto* lanjut = daftar->findChild<QPushButton*>(QStringLiteral("Command5")); lanjut && !lanjut->isHidden())
            lanjut->setEnabled(true);
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), QStringLiteral("Pesan"));
    if (sesudah_simpan_) sesudah_simpan_();
    // Stops the same entry from being added twice; "Baru" enables the button again.
    cmdsimpan->setEnabled(false);
    CmdJaminan->setEnabled(true);
    cmdcetak->setFocus();
}

// Stores the changes and closes the form. After a failure the form stays open with the user's
// input.
void Isipelanggan::update() {
    // ubah_pinjaman calls this with the stored product's name when it needs the user's decision.
    // The record was gathered before the question, so on "No" putting the old product back changes
    // only the form, and the returned false tells ubah_pinjaman the answer.
    const auto tanya = [this](const QString& tersimpan) {
        const bool ya = ui::prompter().ask(
            QStringLiteral("Ada perubahan produk pinjaman, Akan berpengaruh pada jurnal saat transaksi. Ingin "
                           "dilanjutkan ??\n"
                           "Yes (Y) : Melanjutkan perubahan produk data pinjaman\n"
                           "No (N) : Produk memakai produk sebelumnya"),
            QStringLiteral("Konfirmasi Perubahan Produk Pinjaman"), ui::Icon::Question);
        if (!ya) {
            // The stored product may no longer be in the list, and it has to be there before it
            // can be selected by name.
            if (Combo1->findText(tersimpan) < 0) Combo1->insertItem(0, tersimpan);
            Combo1->setCurrentText(tersimpan);  // the product rule again, on the stored product
        }
        return ya;
    };
    HasilUbah hasil;
    if (!ui::jalankan(this, kUpdatePinjamanGagal, [&] { hasil = ubah_pinjaman(core::db(), isian(), tanya); })) return;
    Text4->setText(core::format_angka(hasil.bungapenuh));
    txtjasa->setText(Text4->text());
    // Copied before close(), so that the call afterwards no longer depends on this form or on its
    // callback staying the same.
    const std::function<void()> sesudah = sesudah_simpan_;
    close();
    if (sesudah) sesudah();
}

// Only the code is passed on, so changes not yet saved are not handed to the printing.
void Isipelanggan::cetak() { cetak_pinjaman(txtkode->text()); }

// Copies a chosen member into the loan's boxes, whose names do not always tell what they hold:
// `txtkota` gets NoAng, `txtkodepos` gets NoID and `Combo5` gets pekerjaan. The loan code is not
// filled, so the focus goes there.
void Isipelanggan::ambil_anggota() {
    QPointer<Isipelanggan> self(this);
    members::Danggota2::buka(members::ModePilihAnggota::Pinjaman, [self](const members::PilihanAnggota& a) {
        if (!self) return;
        self->txtkota->setText(a.NoAng);
        self->txtnama->setText(a.nama);
        self->txtkontak->setEditText(a.sektor);
        self->txtalamat->setPlainText(a.alamat);
        self->Combo5->setEditText(a.pekerjaan);
        self->txtkodepos->setText(a.NoID);
        self->txttelepon->setText(a.telp);
        self->Combo4->setEditText(a.link);
        self->txtkode->setFocus();
    });
}

void Isipelanggan::ambil_avalis() {
    QPointer<Isipelanggan> self(this);
    members::Dsales::buka(members::ModeSales::PilihPinjaman, [self](const members::DataSales& s) {
        // The picker can still answer after this form is gone; the choice is then dropped.
        if (!self) return;
        self->kodes->setText(s.kode);
        self->namas->setText(s.nama);
        self->txtfax->setFocus();
    });
}

// Takes over only the account's code. The button is visible only while pilih_produk shows the
// account boxes.
void Isipelanggan::ambil_rekening() {
    QPointer<Isipelanggan> self(this);
    savings::DPemasok3::buka(QStringLiteral("y"), [self](const savings::PilihanRekening& r) {
        if (!self) return;
        self->Text7->setText(r.kode);
    });
}

// "Keluar" and a successful update both come through here by way of close().
void Isipelanggan::closeEvent(QCloseEvent* ev) {
    QWidget::closeEvent(ev);
    // The borrower list opened this form; it comes forward again. A list
    // already closed (the program ending) is not opened anew.
    if (ui::forms().existing(QStringLiteral("Dpelanggan"))) ui::forms().open(QStringLiteral("Dpelanggan"));
}

// Returning true ends the key here; the other branches let it go on, so Enter can still move to
// the next field after their work is done.
bool Isipelanggan::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == cmdsales && ui::tekan_enter(ev)) {
        cmdsales->click();
        return true;
    }
    // Enter on an empty code opens the member picker, otherwise it moves on. In edit mode the code
    // is read-only, so the picker does not open from here.
    if (obj == txtkode && ui::tekan_enter(ev)) {
        if (txtkode->text().isEmpty() && !txtkode->isReadOnly())
            CmdAnggota->click();
        else
            focusNextChild();
        return true;
    }
    // Enter is swallowed in these two boxes, so it does not move the focus.
    if ((obj == Text7 || obj == Combo2) && ui::tekan_enter(ev)) return true;
    // Typed text becomes upper case on leaving the box as well as on Enter, so both ways of
    // finishing give the same value to save.
    if ((obj == Combo5 || obj == txtkontak || obj == Combo4) && (ev->type() == QEvent::FocusOut || ui::tekan_enter(ev))) {
        auto* c = static_cast<QComboBox*>(obj);
        c->setEditText(c->currentText().toUpper());
    }
    // Enter marks a finished amount or term, so here a value that cannot be computed is reported.
    if ((obj == txtbataskredit || obj == Text2) && ui::tekan_enter(ev)) hitung_bunga_penuh(Text1->text(), true);
    // The rate box's interest follows every key, from the text before it.
    if (obj == Text1 && ev->type() == QEvent::KeyPress) hitung_bunga_penuh(Text1->text(), false);
    return QWidget::eventFilter(obj, ev);
}

}  // namespace loans
