/*
 * Builds the collateral window and moves one loan's row between the database and its boxes. The
 * static opener stores the loan form's callback and then loads the row; the save, custody and
 * merge slots later read the boxes back, with the loan code in Text[11] as the key. Database work
 * runs inside ui::jalankan, and a false result makes the caller stop before it changes the widgets
 * as if the work had succeeded. Custody has its own path: ticking the box asks whether taking back
 * is allowed, and only then is the button that stores it revealed.
 */
#include "loans/jaminan_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/setup/database_form.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace loans {

namespace {

// Names the widget and is also what open_as receives in buka, so both must keep using the same
// text.
const QString kNamaJaminan = QStringLiteral("Jaminan");
// Marks "no picture": tampil_gambar skips it, and isian writes it when the picture box is empty.
const QString kStripJaminan = QStringLiteral("-");

}  // namespace

// Array order is not screen order: Text[0] to Text[8] are the fields captioned by kind, Text[9]
// the remarks, Text[10] the picture path, Text[11] the loan code and Text[12] the borrower, though
// the last two stand on top. Every slot relies on these indexes.
Jaminan::Jaminan(QWidget* parent) : QWidget(parent) {
    setObjectName(kNamaJaminan);
    setWindowTitle(QStringLiteral("Data Jaminan"));

    Frame1 = ui::bernama(new QGroupBox(QStringLiteral("Jenis"), this), QStringLiteral("Frame1"));
    // The shared parent Frame1 makes Qt treat the four buttons as one exclusive group, which
    // jenis() needs to find a single answer.
    const auto opsi = [&](const char* nama, const char* teks) {
        return ui::bernama(new QRadioButton(QString::fromLatin1(teks), Frame1), QString::fromLatin1(nama));
    };
    Option1 = opsi("Option1", "BPKB R2");
    Option2 = opsi("Option2", "BPKB R4");
    Option3 = opsi("Option3", "Sertifikat Tanah");
    Option4 = opsi("Option4", "Lainnya");
    auto* gj = new QHBoxLayout(Frame1);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4}) gj->addWidget(o);

    auto* data = new QGroupBox(QStringLiteral("Data Jaminan"), this);
    auto* gd = new QGridLayout(data);
    for (int i = 0; i < 13; ++i) Text[size_t(i)] = ui::kotak_teks(data, QStringLiteral("Text%1").arg(i + 1));
    gd->addWidget(new QLabel(QStringLiteral("Kode Pinjaman"), data), 0, 0);
    gd->addWidget(Text[11], 0, 1, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Nama Peminjam"), data), 1, 0);
    gd->addWidget(Text[12], 1, 1, 1, 2);
    // Field i goes to grid row 2 + i, so the nine fields fill rows 2 to 10 and the remarks follow
    // in row 11. The labels have no text until pilih_jenis sets it.
    for (int i = 0; i < 9; ++i) {
        Label[size_t(i)] = ui::bernama(new QLabel(data), QStringLiteral("Label%1").arg(i + 1));
        gd->addWidget(Label[size_t(i)], 2 + i, 0);
        gd->addWidget(Text[size_t(i)], 2 + i, 1, 1, 2);
    }
    gd->addWidget(new QLabel(QStringLiteral("Keterangan lainnya"), data), 11, 0);
    gd->addWidget(Text[9], 11, 1, 1, 2);
    // The arrow the old symbol font drew on the picker button.
    cmdgambar = ui::tombol_pilih(data, QStringLiteral("cmdgambar"));
    gd->addWidget(new QLabel(QStringLiteral("File gambar"), data), 12, 0);
    gd->addWidget(Text[10], 12, 1);
    gd->addWidget(cmdgambar, 12, 2);

    Image1 = ui::bernama(new QLabel(this), QStringLiteral("Image1"));
    Image1->setFixedSize(240, 180);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);

    auto* status = new QGroupBox(QStringLiteral("Status Barang"), this);
    Label28 = ui::bernama(new QLabel(status), QStringLiteral("Label28"));
    Check1 = ui::bernama(new QCheckBox(QStringLiteral("Cek Jika Ingin Diambil"), status), QStringLiteral("Check1"));
    txtstatusbrg = ui::kotak_teks(status, QStringLiteral("txtstatusbrg"));
    cmdstatus = ui::tombol(status, QStringLiteral("cmdstatus"), QStringLiteral("Simpan Status"));
    auto* gs = new QVBoxLayout(status);
    for (QWidget* w : std::initializer_list<QWidget*>{Label28, Check1, txtstatusbrg, cmdstatus}) gs->addWidget(w);

    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    cmdpk = ui::tombol(this, QStringLiteral("cmdpk"), QStringLiteral("Cetak PK"));
    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));

    auto* kanan = new QVBoxLayout;
    kanan->addWidget(Image1);
    kanan->addWidget(status);
    kanan->addStretch();
    auto* isi = new QHBoxLayout;
    isi->addWidget(data);
    isi->addLayout(kanan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::judul_form(this, QStringLiteral("Data Jaminan")));
    layout->addWidget(Frame1);
    layout->addLayout(isi);
    layout->addLayout(ui::baris_tombol({cmdsimpan, cmdpk, cmdkeluar}));

    // The loan and its borrower first, where they stand, then the goods' details.
    ui::urut_tab_susunan(this);
    ui::pasang_enter_tab(this);

    // clicked comes from the user and not from setChecked, so muat has to call pilih_jenis itself
    // after it checks a button.
    connect(Option1, &QRadioButton::clicked, this, [this] { pilih_jenis(JenisJaminan::BpkbR2); });
    connect(Option2, &QRadioButton::clicked, this, [this] { pilih_jenis(JenisJaminan::BpkbR4); });
    connect(Option3, &QRadioButton::clicked, this, [this] { pilih_jenis(JenisJaminan::Sertifikat); });
    connect(Option4, &QRadioButton::clicked, this, [this] { pilih_jenis(JenisJaminan::Lainnya); });
    connect(Check1, &QCheckBox::clicked, this, &Jaminan::ambil_dicek);
    connect(cmdstatus, &QPushButton::clicked, this, &Jaminan::simpan_status);
    connect(cmdgambar, &QPushButton::clicked, this, &Jaminan::pilih_gambar);
    connect(cmdsimpan, &QPushButton::clicked, this, &Jaminan::simpan);
    connect(cmdpk, &QPushButton::clicked, this, &Jaminan::cetak_pk);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // A missing switch counts as on, and starting from true keeps the button visible when the read
    // fails too.
    bool pk = true;
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [&] { pk = core::saklar_ada(core::db(), QStringLiteral("PK")).value_or(true); });
    cmdpk->setVisible(pk);
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, txtstatusbrg, cmdstatus}) w->hide();
    // No button is checked yet, and jenis() answers BpkbR2 in that state, so the captions agree
    // with it.
    pilih_jenis(JenisJaminan::BpkbR2);
}

Jaminan* Jaminan::buka(const QString& kode, const QString& nama, IsianForm isian_pinjaman) {
    auto* f = ui::forms().open_as<Jaminan>(kNamaJaminan);
    if (!f) return nullptr;
    // Set before loading and replaced at each opening, so the merge asks the loan form that opened
    // the window last.
    f->isian_pinjaman_ = std::move(isian_pinjaman);
    if (!f->muat(kode, nama)) {
        f->close();
        return nullptr;
    }
    return f;
}

// The row is read before any box is touched, so a failed read leaves the form as it was. Every
// custody widget is reset below, which lets a form that was already used be loaded again.
bool Jaminan::muat(const QString& kode, const QString& nama) {
    DataJaminan d;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { d = buka_jaminan(core::db(), kode, nama); })) return false;
    // The code shown is the one buka_jaminan returned, and the other slots send it back as the
    // key.
    Text[11]->setText(d.kode_pinjaman);
    Text[12]->setText(nama);
    switch (d.jenis) {
    case JenisJaminan::BpkbR2: Option1->setChecked(true); break;
    case JenisJaminan::BpkbR4: Option2->setChecked(true); break;
    case JenisJaminan::Sertifikat: Option3->setChecked(true); break;
    case JenisJaminan::Lainnya: Option4->setChecked(true); break;
    }
    pilih_jenis(d.jenis);
    for (size_t i = 0; i < d.isi.size(); ++i) Text[i]->setText(d.isi[i]);
    Text[10]->setText(d.gambar);
    Label28->setText(d.s_barang);
    // Any status that does not match kBelumDiambil is treated as taken back: the tick box goes
    // away and the remark is shown read-only.
    const bool ditahan = core::sama_kode(d.s_barang, kBelumDiambil);
    Check1->setChecked(false);
    Check1->setVisible(ditahan);
    cmdstatus->hide();
    // simpan_status disables the button after a save, so it is enabled again here for the next
    // loan, though still hidden.
    cmdstatus->setEnabled(true);
    // Taken back: the remark is what was recorded then, with no way back here.
    txtstatusbrg->setText(ditahan ? QString() : d.s_keterangan);
    txtstatusbrg->setReadOnly(!ditahan);
    txtstatusbrg->setVisible(!ditahan);
    Text[0]->setFocus();
    tampil_gambar();
    return true;
}

JenisJaminan Jaminan::jenis() const {
    if (Option2->isChecked()) return JenisJaminan::BpkbR4;
    if (Option3->isChecked()) return JenisJaminan::Sertifikat;
    if (Option4->isChecked()) return JenisJaminan::Lainnya;
    return JenisJaminan::BpkbR2;
}

// Changes the captions only. Text already typed stays in its box and is then read under the new
// kind's caption.
void Jaminan::pilih_jenis(JenisJaminan j) {
    const auto c = caption_jaminan(j);
    for (size_t i = 0; i < c.size(); ++i) Label[i]->setText(c[i]);
}

void Jaminan::tampil_gambar() {
    // Cleared first, so that each early return below leaves no earlier picture on show.
    Image1->clear();
    const QString path = Text[10]->text().trimmed();
    if (path.isEmpty() || path == kStripJaminan) return;
    if (!QFileInfo(path).isFile()) {
        ui::prompter().message(QStringLiteral("Lokasi gambar tidak ditemukan/telah berpindah"));
        Text[10]->clear();
        return;
    }
    // A file that Qt cannot decode leaves the frame blank but keeps its path. Otherwise the
    // picture is fitted without distortion: 1200 x 600 in the 240 x 180 frame becomes 240 x 120.
    const QPixmap p(path);
    if (!p.isNull()) Image1->setPixmap(p.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The custody fields keep their struct defaults whatever the row holds; custody is stored through
// simpan_status alone.
DataJaminan Jaminan::isian() const {
    DataJaminan d;
    d.kode_pinjaman = Text[11]->text();
    d.nama_peminjam = Text[12]->text();
    d.jenis = jenis();
    for (size_t i = 0; i < d.isi.size(); ++i) d.isi[i] = Text[i]->text();
    // A picture cleared from the box is no picture.
    const QString gambar = Text[10]->text().trimmed();
    d.gambar = gambar.isEmpty() ? kStripJaminan : Text[10]->text();
    return d;
}

// Closes only after a successful save, so a refusal or failure leaves the typed values on screen.
void Jaminan::simpan() {
    if (ui::jalankan(this, ui::kPesanTakTerduga, [this] { simpan_jaminan(core::db(), isian()); })) close();
}

void Jaminan::ambil_dicek(bool dicek) {
    // Unticking hides nothing: once the button was revealed, simpan_status can still store the
    // goods as held.
    if (!dicek) return;
    AmbilJaminan a = AmbilJaminan::Tidak;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { a = cek_ambil_jaminan(core::db(), Text[11]->text()); })) {
        // setChecked does not emit clicked, so this does not run the slot again.
        Check1->setChecked(false);
        return;
    }
    switch (a) {
    case AmbilJaminan::MasihSaldo:
        ui::prompter().message(kMasihSaldoJaminan, QStringLiteral("Pesan"));
        Check1->setChecked(false);
        return;
    case AmbilJaminan::Boleh:
        cmdstatus->show();
        cmdstatus->setEnabled(true);
        txtstatusbrg->show();
        txtstatusbrg->setFocus();
        return;
    case AmbilJaminan::Tidak: return;
    }
}

// Only taking back asks for confirmation. The label changes after the save succeeded, and the
// button is then disabled so that a second press does not store the same thing again.
void Jaminan::simpan_status() {
    const bool diambil = Check1->isChecked();
    if (diambil && !ui::prompter().ask(QStringLiteral("Apakah Anda ingin mengUPDATE status jaminan..??"),
                                       QStringLiteral("Konfirmasi Update Status Jaminan"), ui::Icon::Question))
        return;
    const bool ok = ui::jalankan(this, kUpdatePinjamanGagal, [&] {
        simpan_status_jaminan(core::db(), Text[11]->text(), diambil, txtstatusbrg->text());
    });
    if (!ok) return;
    Label28->setText(diambil ? kTelahDiambil : kBelumDiambil);
    cmdstatus->setEnabled(false);
}

void Jaminan::cetak_pk() {
    ui::jalankan(this, kPkBelumSetup, [this] {
        std::optional<IsianPinjaman> p;
        // Calling an empty std::function throws, hence the test before the call.
        if (isian_pinjaman_) p = isian_pinjaman_();
        // The loan form closed meanwhile: the stored loan is what it showed.
        if (!p)
            if (auto d = baca_pinjaman(core::db(), Text[11]->text())) p = d->isian;
        if (!p) throw core::UserError(kPkBelumSetup, {});
        // The qualifier is needed: inside the class a plain cetak_pk finds this slot, which takes
        // no arguments. The collateral is merged as the boxes show it, saved or not.
        loans::cetak_pk(core::db(), *p, isian());
    });
}

void Jaminan::pilih_gambar() {
    // The form may be destroyed before the chooser answers. QPointer turns null then, where a
    // captured this would dangle. The chosen path only fills the box; it reaches the row with
    // simpan.
    QPointer<Jaminan> self(this);
    core::pilih_file({QStringLiteral("Gambar Jaminan"), QStringLiteral("Pilih file gambar"),
                      QStringLiteral("*.jpg;*.bmp"), QStringLiteral("Lokasi gambar :"), QStringLiteral("Lokasi gambar"),
                      QStringLiteral("Command3"), [self](const QString& path) {
                          if (!self) return;
                          self->Text[10]->setText(path);
                          self->tampil_gambar();
                      },
                      QStringLiteral("Jaminan")});
}

}  // namespace loans
