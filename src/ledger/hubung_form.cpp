/*
 * Builds a form with four tabs of linking accounts, each account shown as a number box and a name
 * box. Showing a tab reads its roles from the database into the boxes. The picker buttons change
 * only the boxes, and nothing is stored until that tab's own save button sends their text back.
 * Because each visit to a tab reads it again, edits not yet saved are overwritten on return. Loads
 * and saves run through `ui::jalankan`, while the set-up check handles its own failures.
 */
#include "ledger/hubung_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "ledger/penghubung.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/coa.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// The parent owns the box, so nothing here deletes it. The box gets its place later, when it is
// handed to `baris` or added to a grid.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton* tombol(QWidget* parent, const QString& text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// One role: its label, then number, name and the picker button on one line.
QToolButton* baris(QGridLayout* g, QWidget* parent, const QString& label, QLineEdit* no, QLineEdit* nama,
                   const char* button) {
    // An empty grid already counts one row, so the first role takes rows 1 and 2, the count
    // becomes 3, and the next role takes rows 3 and 4. Row 0 stays empty and takes no widget.
    const int r = g->rowCount();
    auto* l = new QLabel(label, parent);
    l->setWordWrap(true);
    g->addWidget(l, r, 0, 1, 3);
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(button));
    b->setArrowType(Qt::DownArrow);
    g->addWidget(no, r + 1, 0);
    g->addWidget(nama, r + 1, 1);
    g->addWidget(b, r + 1, 2);
    return b;
}

// A role with no stored link clears both boxes, so the account from an earlier load does not stay
// on screen as if it were stored.
void tampil(QLineEdit* no, QLineEdit* nama, const QString& kode) {
    const auto r = baca_penghubung(core::db(), kode);
    no->setText(r ? r->perkiraan : QString());
    nama->setText(r ? r->deskripsi : QString());
}

// The confirmation appears only when `f` ran through; after a failure `ui::jalankan` returns false
// and the message is skipped.
void simpan_dengan(QWidget* form, const std::function<void()>& f) {
    if (!ui::jalankan(form, kGagalSimpan, f)) return;
    ui::prompter().message(QStringLiteral("Data sudah disimpan!"), QStringLiteral("Pesan"));
}

}  // namespace

// The order matters here: boxes and buttons are made first, then the tabs are added, then the
// signals are connected, and the first load comes near the end because it writes into boxes that
// must already exist.
Hubung::Hubung(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Hubung"));
    setWindowTitle(QStringLiteral("Nomor Perkiraan Penghubung"));
    Label2 = new QLabel(QStringLiteral("Perkiraan penghubung"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // Kas
    auto* kas = new QWidget(SSTab1);
    // Made without a parent because the page's own layout is the vertical box below, which takes
    // this grid over in `addLayout`.
    auto* gk = new QGridLayout;
    t5 = field(kas, "t5");
    t6 = field(kas, "t6");
    Command8 = baris(gk, kas, QStringLiteral("Perkiraan yang dipakai pada modul Kas Masuk dan Kas Keluar :"), t5, t6,
                     "Command8");
    Command7 = tombol(kas, QStringLiteral("Simpan"), "Command7");
    auto* lk = new QVBoxLayout(kas);
    lk->addLayout(gk);
    lk->addStretch();
    lk->addWidget(Command7, 0, Qt::AlignRight);

    // Simpanan
    auto* simp = new QWidget(SSTab1);
    // Three of this tab's roles sit inside the frame and the fourth below it, yet `cmdsimpan`
    // stores all four together with the amount in `Text7`.
    auto* frame = new QGroupBox(QStringLiteral("Lakukan Setup bagian ini di Modul Setup  Produk Anda"), simp);
    auto* gf = new QGridLayout(frame);
    T1 = field(frame, "T1");
    T2 = field(frame, "T2");
    T3 = field(frame, "T3");
    T4 = field(frame, "T4");
    Text8 = field(frame, "Text8");
    Text9 = field(frame, "Text9");
    Command1 = baris(gf, frame,
                     QStringLiteral("Perkiraan untuk menampung nilai Total dari SIMPANAN SUKARELA: (Hutang)"), T1, T2,
                     "Command1");
    Command2 = baris(gf, frame,
                     QStringLiteral("Perkiraan untuk menampung nilai Total dari SIMPANAN BERJANGKA : (Hutang)"), T3,
                     T4, "Command2");
    Command11 = baris(gf, frame,
                      QStringLiteral("Perkiraan untuk menampung total dari posting setoran SIMPANAN WAJIB yang "
                                     "disetorkan Anggota : "),
                      Text8, Text9, "Command11");
    auto* gs = new QGridLayout;
    Text10 = field(simp, "Text10");
    Text11 = field(simp, "Text11");
    Command12 = baris(gs, simp,
                      QStringLiteral("Perkiraan untuk menampung total dari posting setoran SIMPANAN POKOK yang "
                                     "disetorkan Anggota : (Modal)"),
                      Text10, Text11, "Command12");
    Text7 = field(simp, "Text7");
    // The starting value matters when no amount is stored: `tampil_tab` then leaves this box
    // alone, so it shows 0 rather than being empty.
    Text7->setText(QStringLiteral("0"));
    Text7->setAlignment(Qt::AlignRight);
    auto* swLabel = new QLabel(QStringLiteral("Besarnya NILAI SIMPANAN WAJIB yang di kenakan pada masing-masing "
                                              "anggota dalam sekali posting :  Rp."),
                               simp);
    swLabel->setWordWrap(true);
    // The grid holds one role in rows 1 and 2, so this is row 3. The label spans the number and
    // name columns, and the amount falls in the picker button's column.
    const int r = gs->rowCount();
    gs->addWidget(swLabel, r, 0, 1, 2);
    gs->addWidget(Text7, r, 2);
    cmdsimpan = tombol(simp, QStringLiteral("Simpan"), "cmdsimpan");
    auto* ls = new QVBoxLayout(simp);
    ls->addWidget(frame);
    ls->addLayout(gs);
    ls->addStretch();
    ls->addWidget(cmdsimpan, 0, Qt::AlignRight);

    // Pinjaman
    auto* pinj = new QWidget(SSTab1);
    auto* gp = new QGridLayout;
    Text1 = field(pinj, "Text1");
    Text2 = field(pinj, "Text2");
    Text3 = field(pinj, "Text3");
    Text4 = field(pinj, "Text4");
    Text5 = field(pinj, "Text5");
    Text6 = field(pinj, "Text6");
    Command3 = baris(gp, pinj,
                     QStringLiteral("Perkiraan (piutang) untuk menampung total pinjaman yang diberikan dengan jenis "
                                    "bunga FLAT / EFEKTIF / ANUITAS / TANPA BUNGA:"),
                     Text1, Text2, "Command3");
    Command4 = baris(gp, pinj,
                     QStringLiteral("Perkiraan (piutang) untuk menampung total pinjaman yang diberikan dengan jenis "
                                    "bunga RC :"),
                     Text3, Text4, "Command4");
    Command10 = baris(gp, pinj,
                      QStringLiteral("Perkiraan (Piutang) untuk menampung tagihan BUNGA kepada peminjam (Pendapatan "
                                     "Yg masih harus Diterima) :"),
                      Text5, Text6, "Command10");
    Command9 = tombol(pinj, QStringLiteral("Simpan"), "Command9");
    auto* lp = new QVBoxLayout(pinj);
    lp->addLayout(gp);
    lp->addStretch();
    lp->addWidget(Command9, 0, Qt::AlignRight);

    // Rugi / Laba
    auto* rl = new QWidget(SSTab1);
    auto* gr = new QGridLayout;
    t15 = field(rl, "t15");
    t16 = field(rl, "t16");
    Command6 = baris(gr, rl, QStringLiteral("Perkiraan Untuk menampung SHU :"), t15, t16, "Command6");
    Command14 = tombol(rl, QStringLiteral("Simpan"), "Command14");
    auto* lr = new QVBoxLayout(rl);
    lr->addLayout(gr);
    lr->addStretch();
    lr->addWidget(Command14, 0, Qt::AlignRight);

    // The order of these calls sets the indexes 0 to 3 that `tampil_tab` switches on, so a tab
    // moved here must be moved there too. Adding the first tab makes it current, but
    // `currentChanged` is not connected yet, so nothing is loaded at this point.
    SSTab1->addTab(kas, QStringLiteral("Kas"));
    SSTab1->addTab(simp, QStringLiteral("Simpanan"));
    SSTab1->addTab(pinj, QStringLiteral("Pinjaman"));
    SSTab1->addTab(rl, QStringLiteral("Rugi / Laba"));

    Command5 = tombol(this, QStringLiteral("Apakah ada yang belum diisi?"), "Command5");
    Command16 = tombol(this, QStringLiteral("TANGGAL TABEL DJURNAL YG KOSONG"), "Command16");
    // Stays out of sight until `tombolRahasia` sees a space.
    Command16->hide();
    Command13 = tombol(this, QStringLiteral("Keluar"), "Command13");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command5);
    buttons->addWidget(Command16);
    buttons->addStretch();
    buttons->addWidget(Command13);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    // Each picker button writes the chosen account into its role's two fields.
    auto pemilih = [this](QToolButton* b, QLineEdit* no, QLineEdit* nama, DaftarAkun daftar) {
        connect(b, &QToolButton::clicked, this, [no, nama, daftar] {
            // The callback holds guarded pointers because it may run after this form and its boxes
            // are gone; a deleted box reads as null and is skipped. The plain pointers captured by
            // the outer lambda are enough, since the connection ends with the form that owns the
            // boxes.
            Dperkiraan_sok::buka(
                [no = QPointer<QLineEdit>(no), nama = QPointer<QLineEdit>(nama)](const Akun& a) {
                    if (no) no->setText(a.perkiraan);
                    if (nama) nama->setText(a.deskripsi);
                },
                daftar);
        });
    };
    pemilih(Command8, t5, t6, DaftarAkun::Standar);
    pemilih(Command1, T1, T2, DaftarAkun::Standar);
    pemilih(Command2, T3, T4, DaftarAkun::Standar);
    pemilih(Command11, Text8, Text9, DaftarAkun::Standar);
    pemilih(Command12, Text10, Text11, DaftarAkun::Standar);
    pemilih(Command3, Text1, Text2, DaftarAkun::Standar);
    pemilih(Command4, Text3, Text4, DaftarAkun::Standar);
    pemilih(Command10, Text5, Text6, DaftarAkun::Standar);
    // The one role whose picker is opened with the `Modal` list; the other eight use `Standar`.
    pemilih(Command6, t15, t16, DaftarAkun::Modal);

    connect(Command7, &QPushButton::clicked, this, &Hubung::simpanKas);
    connect(cmdsimpan, &QPushButton::clicked, this, &Hubung::simpanSimpanan);
    connect(Command9, &QPushButton::clicked, this, &Hubung::simpanPinjaman);
    connect(Command14, &QPushButton::clicked, this, &Hubung::simpanRl);
    connect(Command5, &QPushButton::clicked, this, &Hubung::cekSetup);
    connect(Command16, &QPushButton::clicked, this, &Hubung::isiTanggal);
    connect(Command13, &QPushButton::clicked, this, &QWidget::close);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Hubung::isi_tab);
    // Enter rewrites a readable amount in the standard format and leaves unreadable text as typed.
    // The focus moves on in both cases.
    connect(Text7, &QLineEdit::returnPressed, this, [this] {
        if (const auto v = core::baca_angka(Text7->text())) Text7->setText(core::format_angka(*v));
        Command2->setFocus();
    });
    ui::tandai_aksi_enter(Text7);
    // Each tab's boxes are made before its picker buttons.
    ui::urut_tab_susunan(this);
    ui::pasang_enter_tab(this);
    // The form's `keyPressEvent` gets only keys that the focused child left unhandled; the filter
    // sees the tab bar's keys before the bar does.
    SSTab1->tabBar()->installEventFilter(this);
    // Tab 0 was already current before the signal was connected, so its first load has to be asked
    // for here.
    isi_tab(0);
    resize(620, 460);
}

// Called by the tab signal as well as by the constructor, so a failed read is dealt with here
// rather than thrown into Qt's signal handling. A failure partway leaves the boxes already filled
// with new values and the rest with their old text.
void Hubung::isi_tab(int tab) {
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { tampil_tab(tab); });
}

// The role codes must match those in the save methods, or a tab would show one role and store
// another. An index outside 0 to 3, such as the -1 Qt sends when no tab is left, changes nothing.
void Hubung::tampil_tab(int tab) {
    switch (tab) {
    case 0: tampil(t5, t6, QStringLiteral("kas")); break;
    case 1:
        tampil(T1, T2, QStringLiteral("bkb"));
        tampil(T3, T4, QStringLiteral("umb"));
        tampil(Text8, Text9, QStringLiteral("ag"));
        tampil(Text10, Text11, QStringLiteral("sp"));
        if (const auto sw = baca_sw(core::db())) Text7->setText(core::format_angka(*sw));
        break;
    case 2:
        tampil(Text1, Text2, QStringLiteral("bkj"));
        tampil(Text3, Text4, QStringLiteral("umj"));
        tampil(Text5, Text6, QStringLiteral("bg"));
        break;
    case 3: tampil(t15, t16, QStringLiteral("rl")); break;
    }
}

void Hubung::simpanKas() {
    simpan_dengan(this, [this] { simpan_tab_kas(core::db(), {QStringLiteral("kas"), t5->text(), t6->text()}); });
}

// Sends the boxes as they stand, whether typed or picked. The amount goes as raw text and may not
// have been reformatted, since that happens only on Enter.
void Hubung::simpanSimpanan() {
    simpan_dengan(this, [this] {
        simpan_tab_simpanan(core::db(), Text7->text(), {QStringLiteral("bkb"), T1->text(), T2->text()},
                            {QStringLiteral("umb"), T3->text(), T4->text()},
                            {QStringLiteral("ag"), Text8->text(), Text9->text()},
                            {QStringLiteral("sp"), Text10->text(), Text11->text()});
    });
}

void Hubung::simpanPinjaman() {
    simpan_dengan(this, [this] {
        simpan_tab_pinjaman(core::db(), {QStringLiteral("bkj"), Text1->text(), Text2->text()},
                            {QStringLiteral("umj"), Text3->text(), Text4->text()},
                            {QStringLiteral("bg"), Text5->text(), Text6->text()});
    });
}

void Hubung::simpanRl() {
    simpan_dengan(this, [this] { simpan_tab_rl(core::db(), {QStringLiteral("rl"), t15->text(), t16->text()}); });
}

// The messages are gathered in full before the first is shown, so a failure during the check shows
// its own message and none of the results. Three entries give three messages in turn; an empty
// list shows nothing.
void Hubung::cekSetup() {
    QStringList pesan;
    // A failure is told in its own words here.
    try {
        pesan = cek_setup_penghubung(core::db());
    } catch (const core::UserError& e) {
        e.tampilkan();
        return;
    } catch (const std::exception& e) {
        ui::prompter().message(QString::fromStdString(e.what()), QStringLiteral("Pesan"), ui::Icon::Warning);
        return;
    }
    for (const auto& p : pesan) ui::prompter().message(p, QStringLiteral("Pesan"));
}

void Hubung::isiTanggal() {
    // The closing message is shown only if the repair ran without failure.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [] { isi_tanggal_djurnal(core::db()); })) return;
    ui::prompter().message(QStringLiteral("sudah"), QString());
}

// Returns true when the key was used, which tells both callers to stop handling it. It compares
// the typed text, not the key code, so a capital P does not match. A space typed in a text box
// goes into that box and does not get here.
bool Hubung::tombolRahasia(QKeyEvent* e) {
    if (e->text() == QLatin1String(" ")) {
        // No code in this class hides the button again, so it remains available until the form is
        // destroyed.
        Command16->show();
        return true;
    }
    if (e->text() == QLatin1String("p")) {
        ui::forms().open(QStringLiteral("Pembetulan"));
        return true;
    }
    return false;
}

void Hubung::keyPressEvent(QKeyEvent* e) {
    if (!tombolRahasia(e)) QWidget::keyPressEvent(e);
}

bool Hubung::eventFilter(QObject* obj, QEvent* ev) {
    // The order of the tests matters: the cast is valid only for a key event, and `tombolRahasia`
    // acts as soon as it is called, so it must come last. Returning true keeps a used key from the
    // tab bar and from travelling on to the form, where it would act a second time.
    if (obj == SSTab1->tabBar() && ev->type() == QEvent::KeyPress && tombolRahasia(static_cast<QKeyEvent*>(ev)))
        return true;
    return QWidget::eventFilter(obj, ev);
}

}  // namespace ledger
