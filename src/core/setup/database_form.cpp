/*
 * One window serves two modes that share the file browser and Text1 but differ in the button
 * shown. In location mode Command1 leads to simpanLokasi, which writes the line and ends the
 * program; in chooser mode one of Command3 to Command5 leads to serahkan, which passes the text of
 * Text1 to the stored receiver. modePilih enters the chooser mode, and showing Command1 is what
 * leaves it.
 */
#include "core/setup/database_form.h"

#include "core/database_file.h"
#include "core/setup/jelajah_form.h"
#include "core/shell/program.h"
#include "db/alamat.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

namespace {
const QString kPolaDatabase = QStringLiteral("*.db");
const QString kLabel1 = QStringLiteral("Lokasi Database terpilih :");
const QString kLabel2 = QStringLiteral("Lokasi database");
}  // namespace

database::database(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("database"));
    setWindowTitle(QStringLiteral("Ubah Lokasi Database"));

    Frame1 = ui::bernama(new QGroupBox(this), QStringLiteral("Frame1"));
    jelajah = new Jelajah(this, kPolaDatabase);
    Label1 = ui::bernama(new QLabel(kLabel1, this), QStringLiteral("Label1"));
    Label2 = ui::bernama(new QLabel(kLabel2, this), QStringLiteral("Label2"));
    Text1 = ui::kotak_teks(this, QStringLiteral("Text1"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Simpan"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Simpan"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    auto* g = new QGridLayout(Frame1);
    g->addWidget(Label2, 0, 0, 1, 3);
    // The browser starts at row 1 and Label1 stands at row 5, so susun has rows 1 to 4 to fill.
    jelajah->susun(g, 1, QStringLiteral("Drive :"), QStringLiteral("Folder :"), QStringLiteral("Nama file data"));
    g->addWidget(Label1, 5, 0, 1, 2);
    g->addWidget(Text1, 6, 0, 1, 2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(ui::baris_tombol({Command1, Command3, Command4, Command5, Command2}));
    resize(620, 460);

    for (QPushButton* b : {Command1, Command3, Command4, Command5}) b->hide();
    // The menu shows Command1 after the form opens: that is what puts a form
    // left in a chooser's mode back into the location mode.
    Command1->installEventFilter(this);

    // Read once here; simpanLokasi later compares the box with this copy.
    lokasi_ = baca_lokasi();
    Text1->setText(db::tanpa_kredensial(lokasi_));
    connect(jelajah, &Jelajah::fileDipilih, Text1, &QLineEdit::setText);
    connect(Command1, &QPushButton::clicked, this, &database::simpanLokasi);
    for (QPushButton* b : {Command3, Command4, Command5}) connect(b, &QPushButton::clicked, this, &database::serahkan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool database::eventFilter(QObject* o, QEvent* e) {
    // ShowToParent comes when the button itself is shown, not when the form around it appears, so
    // showing the form alone does not reset a chooser.
    if (o == Command1 && e->type() == QEvent::ShowToParent) modeLokasi();
    return QWidget::eventFilter(o, e);
}

void database::modeLokasi() {
    terima_ = nullptr;
    setWindowTitle(QStringLiteral("Ubah Lokasi Database"));
    Frame1->setTitle({});
    Label1->setText(kLabel1);
    Label2->setText(kLabel2);
    jelajah->setPola(kPolaDatabase);
    for (QPushButton* b : {Command3, Command4, Command5}) b->hide();
}

void database::modePilih(const ModePilihFile& mode) {
    terima_ = mode.terima;
    setWindowTitle(mode.caption);
    Frame1->setTitle(mode.frame);
    Label1->setText(mode.label1);
    Label2->setText(mode.label2);
    jelajah->setPola(mode.pola);
    Command1->removeEventFilter(this);
    // Command1 has to end up hidden: show() on a button already shown sends no event, and the way
    // back to location mode would be lost.
    Command1->hide();
    Command1->installEventFilter(this);
    // With tombol "Command4" this shows Command4 and hides the other two; a name that fits none
    // leaves the chooser without a button to hand over the path.
    for (QPushButton* b : {Command3, Command4, Command5}) b->setVisible(b->objectName() == mode.tombol);
    Command2->show();
}

void database::simpanLokasi() {
    if (!ui::prompter().ask(QStringLiteral("Anda yakin ingin memakai database ini?, Pastikan Anda mengetahui password "
                                           "untuk Login nya"),
                            QStringLiteral("KONFIRMASI"), ui::Icon::Question))
        return;
    // The box shows the address without its credentials: left as shown, the
    // line is saved as it was read, credentials and all.
    const QString isian = Text1->text();
    // Blanks at either end do not count as a change. A real edit saves the box as typed, so a
    // changed server address carries credentials only if they were typed in with it.
    const QString lokasi = isian.trimmed() == db::tanpa_kredensial(lokasi_).trimmed() ? lokasi_ : isian;
    if (!ui::jalankan(this, QStringLiteral("Lokasi.txt tidak dapat ditulis !"), [&] { ganti_lokasi(lokasi); }))
        return;
    ui::prompter().message(QStringLiteral("Lokasi baru sudah disimpan ! "));
    // Ending closes and deletes every form, this one too: not from inside its
    // own button's click.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &akhiri_program, Qt::QueuedConnection);
}

void database::serahkan() {
    // Receiver and path are copied out before close(), so nothing of the form is needed once it
    // returns; the receiver then runs with the chooser already closed.
    const auto terima = terima_;
    const QString path = Text1->text();
    close();
    if (terima) terima(path);
}

database* pilih_file(const ModePilihFile& mode) {
    const QString nama = QStringLiteral("database");
    // An empty pemanggil asks for the right of the location form itself. The cast gives nullptr
    // for a refused open, and modePilih is then skipped.
    auto* f = qobject_cast<database*>(ui::forms().open(nama, mode.pemanggil.isEmpty() ? nama : mode.pemanggil));
    // Set after opening, so a form that was already open loses its earlier mode and receiver.
    if (f) f->modePilih(mode);
    return f;
}

}  // namespace core
