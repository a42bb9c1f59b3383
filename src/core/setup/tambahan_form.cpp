/*
 * Builds a tabbed settings window and moves its values between the widgets and the database. The
 * constructor makes the widgets first, lays them out in tabs, loads them through isi and connects
 * its own signals after that. Loading and saving match settings to widgets by object name through
 * findChild, so the names given at creation are the link to the tables from saklar_setup and
 * kunci_setup. A save gathers the boxes into one IsianSetup and hands it over in a single call;
 * the window then closes only if that call returned normally.
 */
#include "core/setup/tambahan_form.h"

#include "core/database.h"
#include "core/format.h"
#include "core/pilih_akun.h"
#include "core/setelan.h"
#include "core/setup/bersama_form.h"
#include "core/ini.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/papan_ketik.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace core {
namespace {

QGroupBox* frame(QWidget* parent, const QString& caption) { return new QGroupBox(caption, parent); }

// A row of a grid: caption, box (with an optional button), unit.
void baris(QGridLayout* g, const QString& caption, QWidget* box, const QString& unit = {}, QWidget* extra = nullptr) {
    // An empty QGridLayout already reports one row, so the first row added here lands in row 1 and
    // row 0 stays free for a caller's tick box. In the PK frame Check6 takes row 0, Text12 row 1,
    // Text13 row 2 and the note below them row 3.
    const int r = g->rowCount();
    // The labels get the grid's own widget as parent, so the grid must already be installed on
    // one, as grid_frame does.
    QWidget* p = g->parentWidget();
    if (!caption.isEmpty()) g->addWidget(ui::label(p, caption), r, 0);
    g->addWidget(box, r, 1);
    if (extra) g->addWidget(extra, r, 2);
    if (!unit.isEmpty()) g->addWidget(ui::label(p, unit), r, 3);
}

}  // namespace

Tambahan::Tambahan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tambahan"));
    setWindowTitle(QStringLiteral("Setup"));

    // isi and simpan find the box by this name, so it must equal the control name used in the
    // setting tables.
    const auto cek = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const auto tombol = [this](const char* name, const QString& caption) {
        return ui::tombol(this, QLatin1String(name), caption);
    };

    Check1 = cek("Check1", QStringLiteral("Saya bisa melakukan edit (perubahan) Plafond pada data peminjam yang jenisnya "
                                          "FLAT beserta SHU nya"));
    Check2 = cek("Check2", QStringLiteral("Saya menggunakan metode perhitungan jasa simpanan SALDO RATA-RATA HARIAN "
                                          "(bukan SALDO MINIMUM)"));
    Check3 = cek("Check3", QStringLiteral("Saya Menggunakan Printer Dot Matrik dengan fasilitas \"CONDENSED\" pada "
                                          "panelnya untuk mencetak kartu"));
    Check4 = cek("Check4", QStringLiteral("Perhitungan posting jasa pinjaman jenis RC dibulatkan 30 hari"));
    Check5 = cek("Check5", QStringLiteral("Konfirmasi dengan password"));
    Check6 = cek("Check6", QStringLiteral("Saya menggunakan  fasilitas cetak PK (Perjanjian Kredit) dari system"));
    Check7 = cek("Check7", QStringLiteral("Aktifkan fasilitas cetak bukti transaksi saat selesai menyimpan transaksi"));
    Check8 = cek("Check8", QStringLiteral("Tagihkan Potongan"));
    Check9 = cek("Check9", QStringLiteral("Tagihkan Potongan"));
    Check10 = cek("Check10", QStringLiteral("Aktifkan Split Simpanan Pinjaman"));
    Check11 = cek("Check11", QStringLiteral("Logo Koperasi Pada Laporan (Tidak Tampil / Dihilangkan)"));

    // Addresses of the members, so that one loop can fill separately named pointers. The order
    // matters: entry 0 becomes "Text1" and entry 31 "Text32", and a swapped pair would tie a box
    // on screen to another box's setting.
    QLineEdit** boxes[] = {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
                           &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16,
                           &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text23, &Text24,
                           &Text25, &Text26, &Text27, &Text28, &Text29, &Text30, &Text31, &Text32};
    for (int i = 0; i < 32; ++i) *boxes[i] = ui::kotak_teks(this, QStringLiteral("Text%1").arg(i + 1));
    // Text7 came out of the loop as a plain box, so its typing is masked here; Text33 is made as a
    // password box from the start.
    Text7->setEchoMode(QLineEdit::Password);
    Text7->setPlaceholderText(QStringLiteral("(tidak diganti)"));
    Text33 = ui::kotak_sandi(this, QStringLiteral("Text33"));
    Text33->setPlaceholderText(QStringLiteral("(tidak diganti)"));
    // The workstation's own settings, shown for reference.
    for (QLineEdit* e : {Text12, Text13}) ui::kunci(e);
    Text23->setPlaceholderText(QStringLiteral("Potongan Lain 1"));
    Text24->setPlaceholderText(QStringLiteral("Potongan Lain 2"));
    Text25->setPlaceholderText(QStringLiteral("Potongan Lain 3"));
    // The account numbers and names for the two taxes. They change through the picker buttons or a
    // load, not by typing, so that number and name stay a pair.
    for (QLineEdit* e : {Text21, Text22, Text29, Text30}) e->setReadOnly(true);

    cmdpilih = tombol("cmdpilih", QStringLiteral("Simpan"));
    Command1 = tombol("Command1", QStringLiteral("Keluar"));
    Command4 = ui::tombol_pilih(this, QStringLiteral("Command4"));
    Command5 = ui::tombol_pilih(this, QStringLiteral("Command5"));

    auto* top = new QVBoxLayout(this);
    top->addWidget(ui::judul_form(this, QStringLiteral("Setup Properties")));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(SSTab1);
    top->addLayout(ui::baris_tombol({cmdpilih, Command1}));

    const auto tab = [this](const QString& caption) {
        auto* page = new QWidget(SSTab1);
        auto* v = new QVBoxLayout(page);
        SSTab1->addTab(page, caption);
        return v;
    };
    // The frame starts as a child of the form and moves to the tab page when the layout takes it.
    // findChild searches the whole tree, so the boxes stay reachable from the form however deep
    // they end up.
    const auto grid_frame = [this](QVBoxLayout* v, const QString& caption) {
        QGroupBox* g = frame(this, caption);
        auto* grid = new QGridLayout(g);
        v->addWidget(g);
        return grid;
    };

    // Properties
    QVBoxLayout* v = tab(QStringLiteral("Properties"));
    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check7, Check10, Check11}) v->addWidget(c);
    QGridLayout* g = grid_frame(v, QStringLiteral("Cetak PK (Perjanjian Kredit"));
    g->addWidget(Check6, 0, 0, 1, 4);
    baris(g, QStringLiteral("Lokasi file word :"), Text12);
    baris(g, QStringLiteral("Lokasi file PK    :"), Text13);
    g->addWidget(ui::label(this,
                           QStringLiteral("Program word dan file PK diatur di ksp.ini pada masing-masing komputer "
                                          "(Program/Word dan Program/FilePK)."),
                           {}, true),
                 g->rowCount(), 0, 1, 4);
    v->addStretch();

    // Syarat
    v = tab(QStringLiteral("Syarat"));
    g = grid_frame(v, QString());
    baris(g, QStringLiteral("Saldo Minimum dalam satu bulan yang tidak mendapat jasa, kurang dari : ................."),
          Text1, QStringLiteral("Rp."));
    baris(g, QStringLiteral("Sisa Pinjaman yang tidak dikenakan jasa lagi,  kurang  dari : ..................................."),
          Text2, QStringLiteral("Rp."));
    {
        // The SHU percentage is kept but not shown.
        auto* shu = new QWidget(this);
        auto* h = new QHBoxLayout(shu);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(ui::label(shu, QStringLiteral("Prosenstase SHU Jasa usaha")));
        h->addWidget(Text3);
        h->addWidget(ui::label(shu, QStringLiteral("%")));
        g->addWidget(shu, g->rowCount(), 0, 1, 4);
        // Hiding the container hides caption, box and unit together. Text3 stays in the widget
        // tree, so isi and simpan can still reach it by name.
        shu->hide();
    }
    g = grid_frame(v, QString());
    g->addWidget(Check5, 0, 0, 1, 4);
    baris(g, QStringLiteral("untuk transaksi di atas  ..............."), Text8, QStringLiteral("Rp."));
    baris(g, QStringLiteral("Password"), Text7);
    g = grid_frame(v, QStringLiteral("Hapus Jurnal"));
    baris(g, QStringLiteral("Password Hapus Jurnal"), Text33);
    v->addStretch();

    // Fleksibilitas
    v = tab(QStringLiteral("Fleksibilitas"));
    g = grid_frame(v, QStringLiteral("Posisi Cetak"));
    baris(g, QStringLiteral("Batas atas (margin) cetak validasi :"), Text4, QStringLiteral("Twips"));
    baris(g, QStringLiteral("Batas atas (margin) cetak data nama penabung dan peminjam"), Text5, QStringLiteral("Twips"));
    baris(g, QStringLiteral("Batas kiri (margin) cetak data nama penabung dan peminjam"), Text6, QStringLiteral("Twips"));
    v->addStretch();

    // Kolektibilitas
    v = tab(QStringLiteral("Kolektibilitas"));
    g = grid_frame(v, QString());
    const QString x = QStringLiteral("X Angsuran");
    // The captions read as a ladder, and the box numbers do not follow it: Text31 comes between
    // Text9 and Text10. With 3, 6, 9 and 12 entered, a borrower 7 instalments behind is past the
    // first two limits and falls under KURANG LANCAR as the captions word it; 13 would be MACET.
    baris(g, QStringLiteral("Kategori LANCAR, Peminjam tidak menunggak lebih dari"), Text9, x);
    baris(g, QStringLiteral("Kategori DALAM PERHATIAN, Peminjam tidak menunggak lebih dari"), Text31, x);
    baris(g, QStringLiteral("Kategori KURANG LANCAR, Peminjam tidak menunggak lebih dari"), Text10, x);
    baris(g, QStringLiteral("Kategori DIRAGUKAN, Peminjam tidak menunggak lebih dari"), Text11, x);
    g->addWidget(ui::label(this, QStringLiteral("Menunggak lebih dari itu termasuk Kategori MACET ")), g->rowCount(), 0,
                 1, 4);
    g = grid_frame(v, QStringLiteral("Penyisihan Piutang Tak Tertagih"));
    const QString pct = QStringLiteral("%");
    baris(g, QStringLiteral("Kategori LANCAR"), Text14, pct);
    baris(g, QStringLiteral("Kategori DALAM PERHATIAN"), Text32, pct);
    baris(g, QStringLiteral("Kategori KURANG LANCAR"), Text15, pct);
    baris(g, QStringLiteral("Kategori DIRAGUKAN"), Text16, pct);
    baris(g, QStringLiteral("Kategori MACET"), Text17, pct);
    v->addStretch();

    // Slip Tagihan Anggota
    v = tab(QStringLiteral("Slip Tagihan Anggota"));
    g = grid_frame(v, QStringLiteral("Pergantian Label Cetak"));
    baris(g, QStringLiteral("Potongan Lain 1"), Text23);
    baris(g, QStringLiteral("Potongan Lain 2"), Text24);
    baris(g, QStringLiteral("Potongan Lain 3"), Text25);
    v->addStretch();

    // Pajak Jasa
    v = tab(QStringLiteral("Pajak Jasa"));
    // Both tax frames come from this lambda. Its box parameters share one type, so the compiler
    // will not notice two swapped arguments. The threshold comes before the name: Text28 then
    // Text27 for time deposits, Text19 then Text20 for voluntary savings.
    const auto pajak = [&](const QString& caption, QCheckBox* c, QLineEdit* tarif, QLineEdit* batas, QLineEdit* nama,
                           QLineEdit* nomor, QPushButton* pilih, QLineEdit* nama_akun) {
        QGridLayout* p = grid_frame(v, caption);
        p->addWidget(c, 0, 0, 1, 4);
        baris(p, QStringLiteral("sebesar"), tarif, QStringLiteral("%"));
        baris(p, QStringLiteral("untuk simpanan yang jasa lebih dari"), batas, QStringLiteral("Rp."));
        baris(p, QString(), nama);
        baris(p, QStringLiteral("Nomor Perkiraan potongan simpanan"), nomor, {}, pilih);
        baris(p, QString(), nama_akun);
    };
    pajak(QStringLiteral("Potongan Simpanan Berjangka :"), Check9, Text26, Text28, Text27, Text29, Command5, Text30);
    pajak(QStringLiteral("Potongan Simpanan Sukarela :"), Check8, Text18, Text19, Text20, Text21, Command4, Text22);
    v->addStretch();

    // Boxes left empty by a failed read must not be saved over the settings.
    cmdpilih->setEnabled(ui::jalankan(this, ui::kPesanTakTerduga, [this] { isi(); }));

    // The boxes were made in one run, apart from the tabs that lay them out.
    ui::urut_tab_susunan(this);
    // Enter in Text8 goes straight to Simpan instead of on to the password boxes laid out after
    // it. The mark is set before pasang_enter_tab gives the form its general Enter handling, the
    // same order the other forms keep.
    ui::tandai_aksi_enter(Text8);
    ui::pasang_enter_tab(this);
    connect(Text8, &QLineEdit::returnPressed, cmdpilih, [this] { cmdpilih->setFocus(); });
    // These are the five boxes with the unit "Rp.". An amount is rewritten in the program's number
    // format when the box is left; text that does not parse stays as typed, so the user can see it
    // and the save can refuse it.
    for (QLineEdit* e : {Text1, Text2, Text8, Text19, Text28})
        connect(e, &QLineEdit::editingFinished, e, [e] {
            if (const auto v = baca_angka(e->text())) e->setText(format_angka(*v));
        });
    // clicked comes from the user's own click and not from setChecked, so filling the box from
    // code does not trigger the flip in ubahPassword.
    connect(Check5, &QCheckBox::clicked, this, &Tambahan::ubahPassword);
    connect(cmdpilih, &QPushButton::clicked, this, &Tambahan::simpan);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, [this] {
        pilih_akun([this](const AkunDipilih& a) {
            Text21->setText(a.perkiraan);
            Text22->setText(a.deskripsi);
        });
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        pilih_akun([this](const AkunDipilih& a) {
            Text29->setText(a.perkiraan);
            Text30->setText(a.deskripsi);
        });
    });
}

// Fills the form from the settings. seed_setup runs before baca_setup so that the read sees what
// the seeding put in. A value whose name matches no widget is passed over. An exception from
// either call leaves the boxes unfilled, and the constructor then keeps Simpan disabled.
void Tambahan::isi() {
    seed_setup(db());
    const IsianSetup s = baca_setup(db());
    for (const auto& [nama, on] : s.centang)
        if (auto* c = findChild<QCheckBox*>(nama)) c->setChecked(on);
    for (const auto& [nama, teks] : s.teks)
        if (auto* e = findChild<QLineEdit*>(nama)) e->setText(teks);
    // The starting state follows the tick, which keeps the later flips in step with it: ticked
    // gives two enabled boxes, and unticking then disables both.
    Text7->setEnabled(Check5->isChecked());
    Text8->setEnabled(Check5->isChecked());
    const ProgramPk pk = program_pk();
    Text12->setText(pk.word);
    Text13->setText(pk.dokumen);
}

void Tambahan::ubahPassword() {
    // Both boxes flip together, whatever the tick.
    Text7->setEnabled(!Text7->isEnabled());
    Text8->setEnabled(!Text8->isEnabled());
}

void Tambahan::simpan() {
    IsianSetup s;
    // The setting table drives the loop, not the widgets, so a setting without a widget here is
    // left out of the map instead of being sent as unticked.
    for (const auto& k : saklar_setup())
        if (auto* c = findChild<QCheckBox*>(QLatin1String(k.kontrol))) s.centang[QLatin1String(k.kontrol)] = c->isChecked();
    for (const auto& k : kunci_setup())
        if (auto* e = findChild<QLineEdit*>(QLatin1String(k.kontrol))) s.teks[QLatin1String(k.kontrol)] = e->text();
    // The passwords travel in their own fields, apart from the ordinary texts. An empty one stands
    // for no change, as the placeholders tell the user.
    s.password_baru = Text7->text();
    s.password_hapus_baru = Text33->text();
    // Becomes true only after simpan_setup has returned. If that call throws, the flag stays false
    // and the window stays open with what the user typed.
    bool tersimpan = false;
    // A box that holds no number is named by the refusal: its tab comes
    // forward with the focus in it.
    ui::jalankan(this, kPenyimpananGagal, [&] {
        simpan_setup(db(), s);
        tersimpan = true;
    });
    if (tersimpan) close();
}

}  // namespace core
