#include "core/setup/useradmin_form.h"

#include "core/setup/bersama_form.h"
#include "core/database.h"
#include "core/setup/multiuser_form.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace core {

namespace {

const QString kPesan = QStringLiteral("Pesan");

QLineEdit* kotak(QWidget* parent, const char* name, int max, bool password = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(max);
    if (password) e->setEchoMode(QLineEdit::Password);
    return e;
}

QPushButton* tombol(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The rights frame: eight tabs of boxes and right 31 below them.
QGroupBox* buat_kotak_hak(QWidget* parent, const QString& judul, QString (*caption)(int), KotakHak& boxes,
                          QTabWidget*& tabs) {
    auto* frame = new QGroupBox(judul, parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    for (int n = 1; n <= kJumlahHak; ++n) {
        boxes[n - 1] = new QCheckBox(caption(n), frame);
        boxes[n - 1]->setObjectName(QStringLiteral("Check1_%1").arg(n - 1));
    }
    tabs = new QTabWidget(frame);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    for (const TabHak& t : tab_hak()) {
        auto* page = new QWidget;
        auto* col = new QVBoxLayout(page);
        for (int n : t.posisi) col->addWidget(boxes[n - 1]);
        col->addStretch();
        tabs->addTab(page, t.judul);
    }
    tabs->setMinimumWidth(tabs->tabBar()->sizeHint().width() + 24);  // all eight tabs in view
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(tabs);
    layout->addWidget(boxes[kHakDiBawahTab - 1]);
    return frame;
}

QString flag_dari(const KotakHak& boxes) {
    QString flag;
    flag.reserve(kJumlahHak);
    for (const QCheckBox* b : boxes) flag += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return flag;
}

// Enter in the second password box: it must repeat the first exactly.
void pasang_ulang_password(QWidget* form, QLineEdit* baru1, QLineEdit* baru2) {
    ui::tandai_aksi_enter(baru2);
    QObject::connect(baru2, &QLineEdit::returnPressed, form, [form, baru1, baru2] {
        if (baru2->text() != baru1->text()) {
            ui::prompter().message(QStringLiteral("Harus sama dengan password sebelumnya !"), kPesan);
            baru2->clear();
            baru2->setFocus();
            return;
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(baru2, &tab);
    });
}

QHBoxLayout* baris_tombol(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

}  // namespace

frmtambah::frmtambah(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmtambah"));
    setWindowTitle(QStringLiteral("Tambah User"));
    txtuser = kotak(this, "txtuser", 20);
    txtid = kotak(this, "txtid", 2);
    baru1 = kotak(this, "baru1", 12, true);
    baru2 = kotak(this, "baru2", 12, true);
    QGroupBox* frame = buat_kotak_hak(this, QStringLiteral("Hak Akses - Beri Centang di Depan nya jika di perbolehkan"),
                                      caption_hak_user_baru, Check1, SSTab1);
    Command2 = tombol(this, "Command2", QStringLiteral("Boleh Semua"));
    Command1 = tombol(this, "Command1", QStringLiteral("Simpan"));
    Command3 = tombol(this, "Command3", QStringLiteral("Keluar"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nama User"), txtuser);
    fields->addRow(QStringLiteral("User ID"), txtid);
    fields->addRow(QStringLiteral("Password "), baru1);
    fields->addRow(QStringLiteral("Ulangi Password"), baru2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_judul(this, QStringLiteral("Menambah nama user baru")));
    layout->addLayout(fields);
    layout->addWidget(frame);
    layout->addLayout(baris_tombol({Command2, Command1, Command3}));

    pasang_ulang_password(this, baru1, baru2);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &frmtambah::simpan);
    connect(Command2, &QPushButton::clicked, this, &frmtambah::semua);
    connect(Command3, &QPushButton::clicked, this, [this] { tutup_form(this); });
}

void frmtambah::semua() {
    const bool boleh = Command2->text() == QLatin1String("Boleh Semua");
    for (QCheckBox* b : Check1) b->setChecked(boleh);
    Command2->setText(boleh ? QStringLiteral("Tidak Boleh Semua") : QStringLiteral("Boleh Semua"));
}

void frmtambah::simpan() {
    auto& p = ui::prompter();
    HasilTambahUser r;
    try {
        r = tambah_user(db(), txtuser->text(), txtid->text(), baru1->text(), baru2->text(), flag_dari(Check1));
    } catch (const std::exception& e) {
        qWarning("adding a user failed: %s", e.what());
        p.beep();
        return;
    }
    switch (r) {
    case HasilTambahUser::Kosong:
        p.beep();
        p.message(QStringLiteral("Data harus dilengkapi !"), kPesan, ui::Icon::Information);
        txtuser->setFocus();
        return;
    case HasilTambahUser::PasswordBeda:
        p.message(QStringLiteral("Ulangi pengisian password !"), kPesan);
        baru1->clear();
        baru2->clear();
        baru1->setFocus();
        return;
    case HasilTambahUser::NamaTerdaftar:
        p.message(QStringLiteral("User tersebut sudah terdaftar. Cari yang lain ! "), kPesan);
        txtuser->setFocus();
        return;
    case HasilTambahUser::IdTerpakai:
        p.message(QStringLiteral("User ID sudah dipakai. Cari yang lain ! "), kPesan);
        txtid->setFocus();
        return;
    case HasilTambahUser::Berhasil:
        tutup_form(this);
        return;
    }
}

ganti::ganti(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ganti"));
    setWindowTitle(QStringLiteral("Ubah Password"));
    txtuser = kotak(this, "txtuser", 20);
    txtPassword = kotak(this, "txtPassword", 12, true);
    baru1 = kotak(this, "baru1", 12, true);
    baru2 = kotak(this, "baru2", 12, true);
    Command1 = tombol(this, "Command1", QStringLiteral("Simpan"));
    Command2 = tombol(this, "Command2", QStringLiteral("Keluar"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Masukkan Nama User (pemakai ) yang ingin di ganti passwordnya   :"), txtuser);
    fields->addRow(QStringLiteral("Tuliskan password sebelumnya (yang ingin diganti)                     :"),
                   txtPassword);
    fields->addRow(QStringLiteral("Masukkan password baru  (pengganti)                                :"), baru1);
    fields->addRow(QStringLiteral("Ulangi  lagi penulisan password Baru diatas                                :"),
                   baru2);
    for (QLineEdit* e : {txtuser, txtPassword, baru1, baru2}) e->setMinimumWidth(160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_judul(this, QStringLiteral("Ubah Password")));
    layout->addLayout(fields);
    layout->addLayout(baris_tombol({Command1, Command2}));

    pasang_ulang_password(this, baru1, baru2);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &ganti::simpan);
    connect(Command2, &QPushButton::clicked, this, [this] { tutup_form(this); });
}

void ganti::simpan() {
    auto& p = ui::prompter();
    HasilGantiPassword r;
    try {
        r = ganti_password(db(), txtuser->text(), txtPassword->text(), baru1->text(), baru2->text());
    } catch (const std::exception& e) {
        qWarning("changing a password failed: %s", e.what());
        p.beep();
        return;
    }
    switch (r) {
    case HasilGantiPassword::Kosong:
        p.beep();
        p.message(QStringLiteral("User dan Password harus diisi !"), kPesan, ui::Icon::Information);
        txtuser->setFocus();
        return;
    case HasilGantiPassword::PasswordBeda:
        p.message(QStringLiteral("Ulangi pengisian password baru !"), kPesan);
        baru1->clear();
        baru2->clear();
        baru1->setFocus();
        return;
    case HasilGantiPassword::TidakTerdaftar:
        p.message(QStringLiteral("User tidak terdaftar ! "), kPesan);
        return;
    case HasilGantiPassword::PasswordSalah:
        p.message(QStringLiteral("Password salah ! "), kPesan);
        return;
    case HasilGantiPassword::Berhasil:
        tutup_form(this);
        return;
    }
}

Userlist::Userlist(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Userlist"));
    setWindowTitle(QStringLiteral("Daftar User"));
    flexgrid = new QTableWidget(0, 2, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral(" Nama User")});
    flexgrid->verticalHeader()->hide();
    flexgrid->setColumnWidth(0, 27);  // 400 and 1690 twips
    flexgrid->setColumnWidth(1, 113);
    flexgrid->setFixedWidth(27 + 113 + flexgrid->verticalScrollBar()->sizeHint().width() + 2 * flexgrid->frameWidth());
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    txtuser = kotak(this, "txtuser", 20);
    txtuser->setReadOnly(true);
    txtpass = kotak(this, "txtpass", 12, true);
    txtpass->setReadOnly(true);
    QGroupBox* frame = buat_kotak_hak(this, QStringLiteral("Hak Akses - beri centang di depan nya jika di perbolehkan"),
                                      caption_hak, Check1, SSTab1);
    Command1 = tombol(this, "Command1", QStringLiteral("Simpan"));
    Command2 = tombol(this, "Command2", QStringLiteral("Keluar"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nama User"), txtuser);
    fields->addRow(QStringLiteral("Password "), txtpass);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(frame);
    auto* body = new QHBoxLayout;
    body->addWidget(flexgrid);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_judul(this, QStringLiteral("Edit hak akses")));
    layout->addLayout(body);
    layout->addLayout(baris_tombol({Command1, Command2}));

    const auto users = daftar_user(db());
    flexgrid->setRowCount(static_cast<int>(users.size()));
    for (int i = 0; i < static_cast<int>(users.size()); ++i) {
        flexgrid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        flexgrid->setItem(i, 1, new QTableWidgetItem(users[i].user));
    }
    if (!users.empty()) {
        flexgrid->setCurrentCell(0, 1);
        tampil(0);
    }
    // A click or an arrow key shows the user of the row it lands on.
    connect(flexgrid, &QTableWidget::currentCellChanged, this, [this](int row) { tampil(row); });
    connect(flexgrid, &QTableWidget::cellClicked, this, [this](int row) { tampil(row); });
    connect(Command1, &QPushButton::clicked, this, &Userlist::simpan);
    connect(Command2, &QPushButton::clicked, this, [this] { tutup_form(this); });
}

void Userlist::tampil(int row) {
    const QTableWidgetItem* item = flexgrid->item(row, 1);
    if (!item) return;
    txtuser->setText(item->text());
    txtpass->clear();
    const QString flag = flag_user(db(), item->text());
    for (int i = 0; i < kJumlahHak; ++i) Check1[i]->setChecked(i < flag.size() && flag[i] == QLatin1Char('1'));
}

void Userlist::simpan() {
    if (simpan_hak(db(), txtuser->text(), flag_dari(Check1)))
        ui::prompter().message(QStringLiteral("Data sudah disimpan !"), kPesan);
}

}  // namespace core
