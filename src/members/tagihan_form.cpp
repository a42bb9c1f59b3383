/*
 * Runs the window that imports or resets the three other deductions. For each deduction the clerk
 * picks a file, which puts the path in its box and wakes its import button; the button then hands
 * the path to import_potongan. Imports and resets both go through mulai and selesai, which put the
 * start buttons to rest and bring them back from `aktif_`, while maju moves the bar during an
 * import. `mode_` remembers which deduction the file choice is for, since the picker returns only
 * a path.
 */
#include "members/tagihan_form.h"

#include "core/database.h"
#include "core/setup/database_form.h"
#include "members/tagihan.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace members {

namespace {

const QString kJudul = QStringLiteral("Import Data Tagihan Pelanggan Dari Accounting");
const QString kPetunjuk = QStringLiteral(
    "Lakukan persiapan data terlebih dahulu dengan memilih database yang akan di import data dan Pilih hingga tanggal "
    "berapa data akan ditagihkan");

// Builds the frame of one deduction and hands its box and two buttons back through the reference
// parameters, so the constructor can store them in its members. The frame gets its title later,
// once the deduction names are read.
QGroupBox* bingkai_isian(QWidget* parent, const QString& nama, QLineEdit*& kotak, const QString& nama_kotak,
                   QPushButton*& persiapan, const QString& nama_persiapan, QPushButton*& import,
                   const QString& nama_import) {
    auto* f = ui::bernama(new QGroupBox(parent), nama);
    auto* petunjuk = new QLabel(kPetunjuk, f);
    petunjuk->setWordWrap(true);
    kotak = ui::kotak_teks(f, nama_kotak);
    persiapan = ui::tombol(f, nama_persiapan, QStringLiteral("Persiapan Data"));
    import = ui::tombol(f, nama_import, QStringLiteral("Import Data"));
    auto* g = new QGridLayout(f);
    g->addWidget(petunjuk, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Database"), f), 1, 0);
    g->addWidget(kotak, 1, 1);
    g->addWidget(persiapan, 1, 2);
    g->addWidget(import, 1, 3);
    g->setColumnStretch(1, 1);
    return f;
}

}  // namespace

TagihanPotongan::TagihanPotongan(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("TagihanPotongan"));
    setWindowTitle(QStringLiteral("Import Data Tagihan Pelanggan"));
    Label1 = ui::judul_form(this, kJudul);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label5 = ui::bernama(new QLabel(this), QStringLiteral("Label5"));

    // The control numbers do not follow the deduction numbers: deductions 1, 2 and 3 sit in
    // Frame6, Frame2 and Frame5, with Command3, Command5 and Command1 as their import buttons. The
    // connections, kotak and tombol_import must keep this same pairing.
    Frame6 = bingkai_isian(this, QStringLiteral("Frame6"), txtket1, QStringLiteral("txtket1"), Command2,
                     QStringLiteral("Command2"), Command3, QStringLiteral("Command3"));
    Frame2 = bingkai_isian(this, QStringLiteral("Frame2"), txtket2, QStringLiteral("txtket2"), Command7,
                     QStringLiteral("Command7"), Command5, QStringLiteral("Command5"));
    Frame5 = bingkai_isian(this, QStringLiteral("Frame5"), txtket3, QStringLiteral("txtket3"), Command4,
                     QStringLiteral("Command4"), Command1, QStringLiteral("Command1"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Keluar"));

    Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Reset Tagihan Anggota"), this), QStringLiteral("Frame4"));
    chkCheck1 = ui::bernama(new QCheckBox(QStringLiteral("Reset Potongan - 01"), Frame4), QStringLiteral("chkCheck1"));
    chkCheck2 = ui::bernama(new QCheckBox(QStringLiteral("Reset Potongan - 02"), Frame4), QStringLiteral("chkCheck2"));
    chkCheck3 = ui::bernama(new QCheckBox(QStringLiteral("Reset Potongan - 03"), Frame4), QStringLiteral("chkCheck3"));
    cmdRefresh = ui::tombol(Frame4, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    auto* r = new QVBoxLayout(Frame4);
    for (QWidget* w : std::initializer_list<QWidget*>{chkCheck1, chkCheck2, chkCheck3, cmdRefresh}) r->addWidget(w);
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command6, 0, Qt::AlignBottom);
    bawah->addStretch();
    bawah->addWidget(Frame4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label5);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame6, Frame2, Frame5}) layout->addWidget(w);
    layout->addLayout(bawah);
    layout->addWidget(P1);

    connect(Command2, &QPushButton::clicked, this, [this] { persiapan(1); });
    connect(Command7, &QPushButton::clicked, this, [this] { persiapan(2); });
    connect(Command4, &QPushButton::clicked, this, [this] { persiapan(3); });
    connect(Command3, &QPushButton::clicked, this, [this] { import_data(1); });
    connect(Command5, &QPushButton::clicked, this, [this] { import_data(2); });
    connect(Command1, &QPushButton::clicked, this, [this] { import_data(3); });
    connect(cmdRefresh, &QPushButton::clicked, this, &TagihanPotongan::refresh);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);

    // A missing settings row leaves the deduction's name empty.
    std::array<QString, 3> nama;
    ui::jalankan(this, ui::kPesanTakTerduga, [&] { nama = nama_potongan(core::db()); });
    const QString judul = QStringLiteral("Import Data Untuk Tagihan ");
    Frame6->setTitle(judul + nama[0]);
    Frame2->setTitle(judul + nama[1]);
    Frame5->setTitle(judul + nama[2]);
    // Only a chosen file wakes an import button; typing a path into the box does not.
    for (QPushButton* b : {Command3, Command5, Command1}) b->setEnabled(false);
    Label5->hide();
    P1->hide();
    resize(620, 560);
}

QLineEdit* TagihanPotongan::kotak(int k) const { return k == 1 ? txtket1 : k == 2 ? txtket2 : txtket3; }

QPushButton* TagihanPotongan::tombol_import(int k) const { return k == 1 ? Command3 : k == 2 ? Command5 : Command1; }

void TagihanPotongan::persiapan(int k) {
    mode_ = QStringLiteral("Potongan%1").arg(k);
    core::ModePilihFile m;
    m.caption = windowTitle();
    m.pola = QStringLiteral("*.db");
    m.label1 = QStringLiteral("Lokasi Database :");
    // The guarded pointer turns null when the window is destroyed, so a path that comes later is
    // dropped instead of reaching a dead object.
    m.terima = [self = QPointer<TagihanPotongan>(this)](const QString& path) {
        if (self) self->pilih(path);
    };
    m.pemanggil = QStringLiteral("TagihanPotongan");
    core::pilih_file(m);
}

void TagihanPotongan::pilih(const QString& path) {
    const int k = mode_ == QLatin1String("Potongan1") ? 1 : mode_ == QLatin1String("Potongan2") ? 2
                  : mode_ == QLatin1String("Potongan3") ? 3 : 0;
    // Without a known deduction no box is touched; the index k - 1 below would be -1.
    if (k == 0) return;
    kotak(k)->setText(path);
    // During a run the buttons must stay off, so the wake-up is only noted and selesai applies it
    // at the end.
    if (sibuk()) aktif_[k - 1] = true;
    else tombol_import(k)->setEnabled(true);
}

// The start buttons rest while a run works; the window repaints, but takes no
// input, since the run holds the database's write transaction.
void TagihanPotongan::mulai() {
    for (int k = 1; k <= 3; ++k) {
        // The state is saved before the button goes off. A second mulai without a selesai in
        // between would read three disabled buttons and lose it.
        aktif_[k - 1] = tombol_import(k)->isEnabled();
        tombol_import(k)->setEnabled(false);
    }
    cmdRefresh->setEnabled(false);
    // An empty range makes the bar show activity without a length. An import gives it one at the
    // first maju; a reset reports no steps, so the bar stays this way until it is hidden.
    P1->setRange(0, 0);
    P1->setValue(0);
    P1->show();
    Label5->clear();
    Label5->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Gives the import buttons the state held in `aktif_`, so a change to it must come before this
// call. The bar and the label are hidden by the callers.
void TagihanPotongan::selesai() {
    for (int k = 1; k <= 3; ++k) tombol_import(k)->setEnabled(aktif_[k - 1]);
    cmdRefresh->setEnabled(true);
}

void TagihanPotongan::maju(int posisi, int jumlah, const QString& NoAng) {
    P1->setMaximum(jumlah);
    P1->setValue(posisi);
    Label5->setText(NoAng);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TagihanPotongan::import_data(int k) {
    // Read once, before mulai lets events run, so the whole run uses one path even if a new choice
    // changes the box.
    const QString sumber = kotak(k)->text();
    const bool ok = tahan([&] {
        mulai();
        const bool jadi = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            import_potongan(core::db(), k, sumber,
                            [this](int posisi, int jumlah, const QString& NoAng) { maju(posisi, jumlah, NoAng); });
        });
        P1->hide();
        Label5->hide();
        // A finished import wants a new choice of file before it runs again.
        if (jadi) aktif_[k - 1] = false;
        // After a failed import `aktif_` still holds what mulai saved, so the same file can be
        // tried again at once. With buttons 1 and 2 awake, a finished import of 2 leaves only 1
        // awake.
        selesai();
        return jadi;
    });
    if (ok) ui::prompter().message(QStringLiteral("Data Tagihan Potongan %1 Selesai Diimport").arg(k), {});
}

void TagihanPotongan::refresh() {
    // Carries the answer of reset_potongan out of the two lambdas: with no active member the run
    // ends without an error, but also without the success message.
    bool ada = false;
    const bool ok = tahan([&] {
        mulai();
        const bool jadi = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            ada = reset_potongan(core::db(), {chkCheck1->isChecked(), chkCheck2->isChecked(), chkCheck3->isChecked()});
        });
        P1->hide();
        Label5->hide();
        selesai();
        return jadi;
    });
    if (ok && ada) ui::prompter().message(QStringLiteral("Potongan berhasil di reset"), {});
}


}  // namespace members
