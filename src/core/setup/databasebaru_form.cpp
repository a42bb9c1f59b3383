/*
 * Creates a new database file, points the program at it and restarts on it, with a second form to
 * choose the kind of business. jenisusaha lists the kinds from the open database and writes the
 * chosen code and name straight into the text boxes of databasebaru; simpan there builds the file,
 * saves its location, starts a new process with kArgSetupAwal and queues the end of this one.
 * setup_setelah_login waits for the login widget to go and then opens the form perusahaan.
 */
#include "core/setup/databasebaru_form.h"

#include "core/database.h"
#include "core/database_file.h"
#include "core/databasebaru.h"
#include "core/session.h"
#include "core/setup/jelajah_form.h"
#include "core/proses.h"
#include "core/shell/program.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace core {

namespace {

// Shown both when the list cannot be read and when "Pilih" is pressed on an empty one.
const QString kTidakAda = QStringLiteral(" Pilihan Jenis Koperasi tidak ada");

}  // namespace

databasebaru::databasebaru(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("databasebaru"));
    setWindowTitle(QStringLiteral("Database Baru"));

    auto* jenis = new QGroupBox(QStringLiteral("Jenis Usaha"), this);
    Text2 = ui::kotak_teks(jenis, QStringLiteral("Text2"));
    Text3 = ui::kotak_teks(jenis, QStringLiteral("Text3"));
    // Only the code in Text2 goes to buat_database_baru; Text3 is its readable name, so the two
    // have to be set as a pair.
    Text2->setText(QStringLiteral("0000"));
    Text3->setText(QStringLiteral("USP - KUD"));
    // The type comes from the chooser, which knows the types the template fills.
    Text2->setReadOnly(true);
    Text3->setReadOnly(true);
    Command1 = ui::tombol(jenis, QStringLiteral("Command1"), QStringLiteral("Pilih"));
    auto* j = new QGridLayout(jenis);
    j->addWidget(new QLabel(QStringLiteral("Pilih Jenis Koperasi Anda :"), jenis), 0, 0, 1, 3);
    j->addWidget(Text2, 1, 0);
    j->addWidget(Text3, 1, 1);
    j->addWidget(Command1, 1, 2);

    auto* nama = new QGroupBox(QStringLiteral("Nama file data"), this);
    Text1 = ui::kotak_teks(nama, QStringLiteral("Text1"));
    auto* n = new QVBoxLayout(nama);
    n->addWidget(new QLabel(QStringLiteral("Tulis nama file data Anda disini"), nama));
    n->addWidget(Text1);

    auto* lokasi = new QGroupBox(QStringLiteral("Lokasi penyimpanan data baru Anda"), this);
    jelajah = new Jelajah(this, QStringLiteral("*.db"));
    auto* l = new QGridLayout(lokasi);
    jelajah->susun(l, 0, QStringLiteral("Drive"), QStringLiteral("Folder"), QStringLiteral("Nama file yang ada"));

    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Batal"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(ui::judul_form(this, QStringLiteral("Membuat databaru")));
    v->addWidget(jenis);
    v->addWidget(nama);
    v->addWidget(lokasi, 1);
    v->addLayout(ui::baris_tombol({cmdsimpan, Command3}));
    resize(600, 560);

    Text1->setText(QStringLiteral("Norvatesk"));
    Text1->selectAll();
    // The chooser gets no pointer to this form; its pilih() looks the form up by name in the
    // registry.
    connect(Command1, &QPushButton::clicked, this, [] { ui::forms().open(QStringLiteral("jenisusaha")); });
    connect(cmdsimpan, &QPushButton::clicked, this, &databasebaru::simpan);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    ui::pasang_enter_tab(this);
}

void databasebaru::simpan() {
    const QString target = jelajah->fileBaru(this, Text1->text(), QStringLiteral("Database baru gagal dibuat !"),
                                             QStringLiteral("File %1 sudah ada. Ditimpa dengan database baru ?"));
    if (target.isEmpty()) return;
    // Keeps a second click from starting another build while this one runs. The button is enabled
    // again before the result is looked at, so a failed attempt can be repeated.
    cmdsimpan->setEnabled(false);
    const bool jadi = ui::jalankan(this, QStringLiteral("Database baru gagal dibuat !"), [&] {
        // The open database is passed along when there is one, else nullptr. An exception here
        // leaves the lambda before tulis_lokasi, so the location changes only after the file has
        // been built.
        buat_database_baru(target, Text2->text(), ada_db() ? &db() : nullptr);
        tulis_lokasi(target);
    });
    cmdsimpan->setEnabled(true);
    if (!jadi) return;
    // The saved location is already the new file here, so this run ends even when the restart
    // below fails; the user then starts the program by hand.
    ui::prompter().message(QStringLiteral("Lokasi database baru sudah disimpan !"));
    // One connection per run: the program starts again on the new file, and
    // the set-up begins after that start's login.
    if (!mulai_program(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kArgSetupAwal)}))
        ui::prompter().message(QStringLiteral("Program tidak dapat dimulai ulang. Jalankan kembali program ini untuk "
                                              "memakai database baru."));
    // Not from inside this form's own button: ending deletes every form.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &akhiri_program, Qt::QueuedConnection);
}

jenisusaha::jenisusaha(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("jenisusaha"));
    setWindowTitle(QStringLiteral("Pilih Jenis Usaha Anda"));

    // klik() reads column 0 (Kode) and column 2 (Jenis Usaha) by number, so the labels here, the
    // fill below and klik() have to change together.
    ListView1 = ui::bernama(new QTableWidget(0, 5, this), QStringLiteral("ListView1"));
    ListView1->setHorizontalHeaderLabels({QStringLiteral("Kode"), QStringLiteral("file"), QStringLiteral("Jenis Usaha"),
                                          QStringLiteral("ID"), QStringLiteral("Keterangan")});
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->verticalHeader()->hide();
    ListView1->horizontalHeader()->setStretchLastSection(true);
    ListView1->setColumnWidth(0, 60);
    ListView1->setColumnWidth(1, 80);
    ListView1->setColumnWidth(2, 150);
    ListView1->setColumnWidth(3, 40);

    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_teks(this, QStringLiteral("Text2"));
    Text1->setText(QStringLiteral("DAGANG-UMUM"));
    Text2->setText(QStringLiteral("0000"));
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Pilih"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    auto* frame = new QGroupBox(QStringLiteral("Pilihan Jenis Usaha"), this);
    auto* f = new QVBoxLayout(frame);
    auto* petunjuk = new QLabel(QStringLiteral("Pilih salah satu dari jenis koperasi yang ada pada daftar pilihan, "
                                               "kemudian tekan tombol PILIH"),
                                frame);
    petunjuk->setWordWrap(true);
    f->addWidget(petunjuk);
    f->addWidget(ListView1, 1);
    auto* dipilih = new QHBoxLayout;
    dipilih->addWidget(Text2);
    dipilih->addWidget(Text1, 1);
    f->addLayout(dipilih);
    auto* v = new QVBoxLayout(this);
    v->addWidget(ui::judul_form(this, QStringLiteral("Pilih Jenis Koperasi")));
    v->addWidget(frame, 1);
    v->addLayout(ui::baris_tombol({Command1, Command2}));
    resize(620, 380);

    ui::jalankan(this, kTidakAda, [&] {
        const auto jenis = isi_data(db());
        // Rows have to exist before setItem can place anything in them.
        ListView1->setRowCount(int(jenis.size()));
        for (int r = 0; r < int(jenis.size()); ++r) {
            const auto& j = jenis[size_t(r)];
            // Runs along the columns in the order of the header labels, from kode in 0 to
            // keterangan in 4.
            int c = 0;
            for (const QString& s : {j.kode, j.file, j.jenis, j.id, j.keterangan})
                ListView1->setItem(r, c++, new QTableWidgetItem(s));
        }
    });
    connect(ListView1, &QTableWidget::cellClicked, this, [this](int row, int) { klik(row); });
    connect(ListView1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Comes first, so that pilih() hands over the row under the double click.
        klik(row);
        pilih();
    });
    connect(Command1, &QPushButton::clicked, this, &jenisusaha::pilih);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void jenisusaha::klik(int row) {
    // Outside the table item() gives nullptr, which the lines below would dereference.
    if (row < 0 || row >= ListView1->rowCount()) return;
    Text2->setText(ListView1->item(row, 0)->text());
    Text1->setText(ListView1->item(row, 2)->text());
}

void jenisusaha::pilih() {
    // Nothing to hand over from an empty list: the design texts name no type
    // the template knows.
    if (ListView1->rowCount() == 0) {
        ui::prompter().message(kTidakAda);
        return;
    }
    // currentRow() is -1 while no row is current; the form then stays open for a choice.
    if (ListView1->currentRow() < 0) return;
    // The code goes from Text2 to Text2, but the name from Text1 here to Text3 there. When the
    // lookup finds no databasebaru form, the choice is dropped and the chooser just closes.
    if (auto* f = qobject_cast<databasebaru*>(ui::forms().existing(QStringLiteral("databasebaru")))) {
        f->Text2->setText(Text2->text());
        f->Text3->setText(Text1->text());
    }
    close();
}

// Acts when the login widget is deleted, so a login that is only hidden starts nothing. The lambda
// leaves `login` alone, as its widget part is already gone by then.
void setup_setelah_login(QWidget* login) {
    QObject::connect(login, &QObject::destroyed, [] {
        // An empty user_id means the login window went away without anyone logging in.
        if (program_berakhir() || sesi().user_id.isEmpty()) return;
        // Set before the form opens, so the flag is already there while the form is being built.
        sesi().Check2 = true;
        ui::forms().open(QStringLiteral("perusahaan"));
    });
}

}  // namespace core
