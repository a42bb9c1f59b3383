/*
 * Copies the open database to a file the user names, then carries on with the step the form was
 * opened for. A mode decides which of three save buttons with the same caption is visible and what
 * follows the copy. setMode sets it directly, while the event filter derives it when a caller
 * merely shows a button. All three buttons run simpan, which goes through salin and periksaDulu
 * and reaches lanjut only after a successful copy or, for a server database, after the user
 * confirms that a backup exists.
 */
#include "core/setup/optimasi2_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/database_file.h"
#include "core/setup/jelajah_form.h"
#include "db/connection.h"
#include "db/postgres_engine.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

Optimasi2::Optimasi2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Optimasi2"));
    setWindowTitle(QStringLiteral("Meng-Copy Database"));

    auto* terakhir = new QGroupBox(QStringLiteral("Lokasi Database Backup Terakhir"), this);
    Text2 = ui::kotak_teks(terakhir, QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    DTPicker1->setDate(hari_ini());
    DTPicker1->setReadOnly(true);
    (new QVBoxLayout(terakhir))->addWidget(Text2);

    auto* lokasi = new QGroupBox(QStringLiteral("Pilih lokasi folder penyimpanan database backup"), this);
    jelajah = new Jelajah(this, QStringLiteral("*.db"));
    auto* g = new QGridLayout(lokasi);
    jelajah->susun(g, 0);

    auto* nama = new QGroupBox(QStringLiteral("Nama Database Backup"), this);
    Text1 = ui::kotak_teks(nama, QStringLiteral("Text1"));
    Command1 = ui::tombol(nama, QStringLiteral("Command1"), QStringLiteral("Butuh Saran ?"));
    auto* n = new QGridLayout(nama);
    auto* petunjuk = new QLabel(QStringLiteral("Tulislah nama database backup yang akan Anda buat di bawah ini, kemudian "
                                               "pilih Simpan"),
                                nama);
    petunjuk->setWordWrap(true);
    n->addWidget(petunjuk, 0, 0, 1, 2);
    n->addWidget(Text1, 1, 0);
    n->addWidget(Command1, 1, 1);

    Saran = ui::bernama(new QGroupBox(QStringLiteral("Saran"), this), QStringLiteral("Saran"));
    Command2 = ui::tombol(Saran, QStringLiteral("Command2"), QStringLiteral("OK"));
    auto* s = new QVBoxLayout(Saran);
    auto* teks_saran = new QLabel(QStringLiteral("Sebaiknya Anda memberikan nama sesuai dengan periode transaksi - "
                                                 "transaksi yang ada dalam database, misalnya:            "),
                                  Saran);
    teks_saran->setWordWrap(true);
    s->addWidget(teks_saran);
    for (const char* contoh : {"- Januari_2005", "- Jan05-Mar05", "- 17Jan05-31Jan05"})
        s->addWidget(new QLabel(QLatin1String(contoh), Saran));
    s->addWidget(Command2, 0, Qt::AlignRight);
    Saran->hide();

    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Batal"));
    cmdsimpan = ui::tombol(this, QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"));
    CmdSimpan2 = ui::tombol(this, QStringLiteral("CmdSimpan2"), QStringLiteral("Simpan"));
    CmdSimpan3 = ui::tombol(this, QStringLiteral("CmdSimpan3"), QStringLiteral("Simpan"));
    CmdSimpan2->hide();
    CmdSimpan3->hide();

    auto* v = new QVBoxLayout(this);
    auto* atas = new QHBoxLayout;
    atas->addWidget(terakhir, 1);
    atas->addWidget(DTPicker1);
    v->addLayout(atas);
    v->addWidget(lokasi, 1);
    v->addWidget(nama);
    v->addWidget(Saran);
    v->addLayout(ui::baris_tombol({cmdsimpan, CmdSimpan2, CmdSimpan3, Command3}));
    resize(620, 560);

    // Each step of the load stands alone: a failure only leaves its box empty.
    try {
        // pindah ignores a folder that no longer exists, so Text2 can name the last place while
        // the lists stay at the root.
        const QString folder = folder_backup(db());
        if (!folder.isEmpty()) {
            Text2->setText(folder);
            jelajah->pindah(folder);
        }
    } catch (const std::exception&) {
    }
    // Selected whole, so typing replaces the suggestion; moving the cursor to its end keeps
    // "Backup " as the start of the name.
    Text1->setText(QStringLiteral("Backup "));
    Text1->selectAll();

    // A caller (the menu map among them) picks the mode by showing its button.
    CmdSimpan2->installEventFilter(this);
    CmdSimpan3->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, Saran, &QWidget::show);
    connect(Command2, &QPushButton::clicked, this, [this] {
        Saran->hide();
        Text1->setFocus();
        Text1->selectAll();
    });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    // simpan does not learn which button was clicked and goes by mode_ alone, so mode_ and the
    // visible button must agree.
    for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3}) connect(b, &QPushButton::clicked, this, &Optimasi2::simpan);
    ui::pasang_enter_tab(this);
}

// ShowToParent is sent when the button itself is made visible, even while the form is still
// hidden, so a mode can be picked before the form appears. Showing the form does not send it to
// the buttons, so a mode already set is kept.
bool Optimasi2::eventFilter(QObject* o, QEvent* e) {
    // Shown by a caller that names no next step (the menu): an earlier
    // caller's step does not carry over.
    if (e->type() == QEvent::ShowToParent && (o == CmdSimpan2 || o == CmdSimpan3))
        setMode(o == CmdSimpan2 ? ModeSalin::HapusJurnal : ModeSalin::Backup);
    return QWidget::eventFilter(o, e);
}

void Optimasi2::setMode(ModeSalin mode, std::function<void()> setelah) {
    mode_ = mode;
    setelah_ = std::move(setelah);
    QPushButton* tampil = mode == ModeSalin::Kompres ? cmdsimpan : mode == ModeSalin::HapusJurnal ? CmdSimpan2 : CmdSimpan3;
    for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3}) {
        // Making CmdSimpan2 or CmdSimpan3 visible would reach eventFilter, which calls setMode
        // again without a next step and would wipe the setelah_ just stored. The filter therefore
        // stays off while the buttons change and goes back on after the loop.
        b->removeEventFilter(this);
        b->setVisible(b == tampil);
    }
    CmdSimpan2->installEventFilter(this);
    CmdSimpan3->installEventFilter(this);
    // The delete-all form's caller hides the hints; the others show them.
    Command1->setVisible(mode != ModeSalin::HapusJurnal);
}

void Optimasi2::simpan() {
    if (db::is_server_location(ada_db() ? db().location() : QString())) {
        ui::prompter().message(QStringLiteral("Database server tidak dicopy dari program ini: backup database server "
                                              "dibuat dengan alat server itu sendiri (pg_dump)."));
        // A plain backup has nothing left to do after the message. The other modes go on only
        // after a Yes, so their next step does not start without a backup the user vouches for.
        if (mode_ != ModeSalin::Backup &&
            ui::prompter().ask(QStringLiteral("Apakah backup database server sudah dibuat ?"),
                               QStringLiteral("KONFIRMASI")))
            lanjut();
        return;
    }
    // A refused name, a declined question and a failed copy all end here: the form stays open and
    // the next step does not start.
    if (!salin()) return;
    // Only a plain backup changes the remembered folder. The result is ignored on purpose of
    // order: the copy already exists, so a folder that cannot be stored is reported but does not
    // hold back the success message.
    if (mode_ == ModeSalin::Backup)
        ui::jalankan(this, QStringLiteral("Lokasi backup tidak dapat disimpan !"),
                     [&] { ingat_folder_backup(db(), jelajah->folder()); });
    ui::prompter().message(QString::fromLatin1(kDatabaseDicopy));
    lanjut();
}

// The target is settled first, with the overwrite question answered, so the slow page check does
// not run for a name that is then refused.
bool Optimasi2::salin() {
    const QString target = jelajah->fileBaru(this, Text1->text(), QString::fromLatin1(kDatabaseGagalDicopy),
                                             QStringLiteral("File %1 sudah ada. Ditimpa dengan copy yang baru ?"));
    if (target.isEmpty()) return false;
    if (!periksaDulu()) return false;

    QProgressDialog kemajuan(QStringLiteral("Meng-copy database ..."), QStringLiteral("Batal"), 0, 100, this);
    kemajuan.setWindowTitle(windowTitle());
    kemajuan.setWindowModality(Qt::WindowModal);
    // A progress dialog normally waits before it appears, so a short copy would run with no sign
    // of it and no "Batal".
    kemajuan.setMinimumDuration(0);
    // Updating a window-modal progress dialog processes events, so clicks can arrive during the
    // copy. Disabled buttons keep a second simpan from starting inside the first.
    for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3}) b->setEnabled(false);
    const bool ok = ui::jalankan(this, QString::fromLatin1(kDatabaseGagalDicopy), [&] {
        salin_database_aktif(db(), target, [&](int selesai, int semua) {
            // A maximum of 0 would turn the bar into a busy indicator, so a total of 0 is raised
            // to 1. The value is capped to match: 120 of 100 shows as 100, and 0 of 0 as 0 of 1.
            kemajuan.setMaximum(std::max(semua, 1));
            kemajuan.setValue(std::min(selesai, std::max(semua, 1)));
            return !kemajuan.wasCanceled();
        });
    });
    // Runs after a failed copy too, so that the user can try again.
    for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3}) b->setEnabled(true);
    return ok;
}

bool Optimasi2::periksaDulu() {
    // The engine's check of every page takes over a second on a database of a
    // million journal lines, too long for every start-up; before a backup it
    // keeps a damaged file from quietly replacing a good older copy.
    QString hasil;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool jalan = ui::jalankan(this, QString::fromLatin1(kDatabaseGagalDicopy),
                                    [&] { hasil = periksa_database(db()); });
    // Override cursors stack, so each one set needs its restore. It comes before the question
    // below, which is then not asked under a wait cursor.
    QApplication::restoreOverrideCursor();
    // A check that could not run stops the copy, while one that ran and found damage leaves the
    // choice to the user.
    if (!jalan) return false;
    if (hasil == QLatin1String("ok")) return true;
    // Any result other than exactly "ok" leads here, an empty one included. Sections 0 to 4 are
    // the first five lines, so a report of 100 lines still fits the box.
    return ui::prompter().ask(QStringLiteral("Database yang dipakai rusak (file rusak):\n") +
                                  hasil.section(QLatin1Char('\n'), 0, 4) +
                                  QStringLiteral("\nTetap di-copy ?"),
                              QStringLiteral("KONFIRMASI"), ui::Icon::Warning);
}

void Optimasi2::lanjut() {
    // Copied to a local because it is called after close, when this form may be gone or already
    // hold another step. The step may itself open this form again through setMode.
    const auto setelah = setelah_;
    switch (mode_) {
    case ModeSalin::Kompres:
        ui::forms().open(QStringLiteral("Optimasi3"));
        break;
    // These modes open nothing themselves; what comes next is whatever the caller passed as
    // setelah.
    case ModeSalin::HapusJurnal:
    case ModeSalin::Backup:
        break;
    }
    close();
    if (setelah) setelah();
}

// Setting the mode after opening replaces any mode or step left from an earlier use. When no form
// comes back, the result is null and setelah is dropped without being called, so a caller that
// depends on the step must test the result.
Optimasi2* buka_optimasi2(ModeSalin mode, std::function<void()> setelah) {
    auto* f = ui::forms().open_as<Optimasi2>(QStringLiteral("Optimasi2"));
    if (f) f->setMode(mode, std::move(setelah));
    return f;
}

}  // namespace core
