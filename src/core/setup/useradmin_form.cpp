/*
 * Builds three windows for keeping users: one adds a user, one changes a password, one edits
 * rights. The two that deal with rights share one frame of tick boxes, and flag_dari turns those
 * boxes into the string of ones and zeros passed to the database calls. Adding a user or changing
 * a password comes back as a status, which the form answers with a message or by closing. The
 * rights editor works in a cycle: tampil reads a user's rights and keeps them, simpan sends them
 * along with the present ticks, and after a successful save tampil reads again.
 */
#include "core/setup/useradmin_form.h"

#include "core/database.h"
#include "core/session.h"
#include "core/users.h"
#include "core/setup/bersama_form.h"
#include "core/setup/multiuser_form.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"
#include "ui/saring_teks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace core {

namespace {

const QString kPesan = QStringLiteral("Pesan");

// A name or password longer than its box takes is told, not cut without a word.
void sebut_batas(std::initializer_list<std::pair<QLineEdit*, const char*>> kotak) {
    for (const auto& [e, nama] : kotak) ui::sebut_batas_panjang(e, QString::fromUtf8(nama));
}

// The rights frame: eight tabs of boxes and right 31 below them.
QGroupBox* buat_kotak_hak(QWidget* parent, const QString& judul, QString (*caption)(int), KotakHak& boxes,
                          QTabWidget*& tabs) {
    auto* frame = new QGroupBox(judul, parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Rights count from 1, the array and the object names from 0: right 1 is boxes[0] with the
    // name "Check1_0", and right 68 is boxes[67] with "Check1_67".
    for (int n = 1; n <= kJumlahHak; ++n) {
        boxes[n - 1] = new QCheckBox(caption(n), frame);
        boxes[n - 1]->setObjectName(QStringLiteral("Check1_%1").arg(n - 1));
    }
    tabs = new QTabWidget(frame);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // The pages only arrange boxes that already exist: the tab table gives right numbers, and the
    // layout moves each box from the frame to its page. Array positions stay the same, so
    // regrouping the tabs does not alter the rights string.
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
    // Lies outside the tabs, so it stays in view whichever tab is open.
    layout->addWidget(boxes[kHakDiBawahTab - 1]);
    // The boxes are made in the order of the rights, the tabs group them.
    ui::urut_tab_susunan(frame);
    return frame;
}

// A right the user logged in does not hold can be neither given nor taken
// away from here: its box shows and cannot be changed.
void kunci_hak_tak_dimiliki(const KotakHak& boxes) {
    for (int n = 1; n <= kJumlahHak; ++n) boxes[n - 1]->setEnabled(sesi().hak(n));
}

// Character i answers for right i + 1, and the result is always kJumlahHak long. With only rights
// 1 and 3 ticked it is "101" followed by 65 zeros. Disabled boxes count by their tick like the
// others.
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
        // Two empty boxes also count as equal and pass. This check runs only on Enter; a click on
        // Simpan goes past it, and the PasswordBeda status of the save covers that path.
        if (baru2->text() != baru1->text()) {
            ui::prompter().message(QStringLiteral("Harus sama dengan password sebelumnya !"), kPesan);
            baru2->clear();
            baru2->setFocus();
            return;
        }
        // This box has its own Enter action, so a Tab press is sent to move the focus on.
        // sendEvent delivers before it returns, which is why the event can live on the stack.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(baru2, &tab);
    });
}

}  // namespace

frmtambah::frmtambah(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmtambah"));
    setWindowTitle(QStringLiteral("Tambah User"));
    txtuser = ui::kotak_teks(this, QStringLiteral("txtuser"), 20);
    txtid = ui::kotak_teks(this, QStringLiteral("txtid"), 2);
    baru1 = ui::kotak_sandi(this, QStringLiteral("baru1"), 12);
    baru2 = ui::kotak_sandi(this, QStringLiteral("baru2"), 12);
    sebut_batas({{txtuser, "Nama User"}, {txtid, "User ID"}, {baru1, "Password"}, {baru2, "Password"}});
    QGroupBox* frame = buat_kotak_hak(this, QStringLiteral("Hak Akses - Beri Centang di Depan nya jika di perbolehkan"),
                                      caption_hak_user_baru, Check1, SSTab1);
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Boleh Semua"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Keluar"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nama User"), txtuser);
    fields->addRow(QStringLiteral("User ID"), txtid);
    fields->addRow(QStringLiteral("Password "), baru1);
    fields->addRow(QStringLiteral("Ulangi Password"), baru2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::judul_form(this, QStringLiteral("Menambah nama user baru")));
    layout->addLayout(fields);
    layout->addWidget(frame);
    layout->addLayout(ui::baris_tombol({Command2, Command1, Command3}));

    // Must follow buat_kotak_hak, which fills the array. The boxes of a new user start unticked,
    // so a right the logged-in user lacks goes out as zero.
    kunci_hak_tak_dimiliki(Check1);
    pasang_ulang_password(this, baru1, baru2);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &frmtambah::simpan);
    connect(Command2, &QPushButton::clicked, this, &frmtambah::semua);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

// The button's caption holds the state; no separate flag is kept. While it reads "Boleh Semua" a
// click ticks the boxes and turns it to "Tidak Boleh Semua"; the next click clears them and turns
// it back. Locked boxes are passed over, and ticks set by hand do not alter the caption.
void frmtambah::semua() {
    const bool boleh = ui::teks_tombol(Command2) == QLatin1String("Boleh Semua");
    for (QCheckBox* b : Check1)
        if (b->isEnabled()) b->setChecked(boleh);
    Command2->setText(boleh ? QStringLiteral("Tidak Boleh Semua") : QStringLiteral("Boleh Semua"));
}

// r is set inside the lambda and has no value if the call fails, so the early return must stay
// ahead of the switch. Each refusal leaves the form open with the focus on the box to mend;
// success closes it without a message.
void frmtambah::simpan() {
    auto& p = ui::prompter();
    HasilTambahUser r;
    if (!ui::jalankan(this, kPenyimpananGagal, [&] {
            r = tambah_user(db(), txtuser->text(), txtid->text(), baru1->text(), baru2->text(), flag_dari(Check1),
                            sesi().user_name);
        }))
        return;
    switch (r) {
    case HasilTambahUser::Kosong:
        p.beep();
        p.message(QStringLiteral("Data harus dilengkapi !"), kPesan, ui::Icon::Information);
        txtuser->setFocus();
        return;
    case HasilTambahUser::PasswordBeda:
        p.message(QStringLiteral("Ulangi pengisian password !"), kPesan);
        // Both are emptied, since masked text gives no hint which of the two was mistyped.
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
        close();
        return;
    }
}

ganti::ganti(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ganti"));
    setWindowTitle(QStringLiteral("Ubah Password"));
    txtuser = ui::kotak_teks(this, QStringLiteral("txtuser"), 20);
    txtPassword = ui::kotak_sandi(this, QStringLiteral("txtPassword"), 12);
    baru1 = ui::kotak_sandi(this, QStringLiteral("baru1"), 12);
    baru2 = ui::kotak_sandi(this, QStringLiteral("baru2"), 12);
    sebut_batas({{txtuser, "Nama User"}, {txtPassword, "Password"}, {baru1, "Password"}, {baru2, "Password"}});
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Masukkan Nama User (pemakai ) yang ingin di ganti passwordnya   :"), txtuser);
    fields->addRow(QStringLiteral("Tuliskan password sebelumnya (yang ingin diganti)                     :"),
                   txtPassword);
    fields->addRow(QStringLiteral("Masukkan password baru  (pengganti)                                :"), baru1);
    fields->addRow(QStringLiteral("Ulangi  lagi penulisan password Baru diatas                                :"),
                   baru2);
    for (QLineEdit* e : {txtuser, txtPassword, baru1, baru2}) e->setMinimumWidth(160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::judul_form(this, QStringLiteral("Ubah Password")));
    layout->addLayout(fields);
    layout->addLayout(ui::baris_tombol({Command1, Command2}));

    pasang_ulang_password(this, baru1, baru2);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &ganti::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

// The user is the one typed in, not the one logged in, so the old password goes along to be
// checked against that name. As in frmtambah::simpan, r may be read only after the call has
// succeeded.
void ganti::simpan() {
    auto& p = ui::prompter();
    HasilGantiPassword r;
    if (!ui::jalankan(this, kPenyimpananGagal, [&] {
            r = ganti_password(db(), txtuser->text(), txtPassword->text(), baru1->text(), baru2->text());
        }))
        return;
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
    case HasilGantiPassword::Ditahan:
        // The status alone carries no waiting time, so the time left is asked for by the typed
        // name.
        p.message(pesan_jeda_password(sisa_jeda_password(txtuser->text())), kPesan);
        return;
    case HasilGantiPassword::Berhasil:
        close();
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
    // At 15 twips to the pixel, 400 / 15 = 26.7 gives 27 and 1690 / 15 = 112.7 gives 113.
    flexgrid->setColumnWidth(0, 27);  // 400 and 1690 twips
    flexgrid->setColumnWidth(1, 113);
    // Room for both columns, 27 + 113 = 140, plus the vertical scroll bar and the frame on both
    // sides, so the columns fit without scrolling sideways.
    flexgrid->setFixedWidth(27 + 113 + flexgrid->verticalScrollBar()->sizeHint().width() + 2 * flexgrid->frameWidth());
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    txtuser = ui::kotak_teks(this, QStringLiteral("txtuser"), 20);
    // simpan uses this text as the key of the user to save, so it must stay the name tampil put
    // there.
    txtuser->setReadOnly(true);
    txtpass = ui::kotak_sandi(this, QStringLiteral("txtpass"), 12);
    txtpass->setReadOnly(true);
    QGroupBox* frame = buat_kotak_hak(this, QStringLiteral("Hak Akses - beri centang di depan nya jika di perbolehkan"),
                                      caption_hak, Check1, SSTab1);
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    kunci_hak_tak_dimiliki(Check1);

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
    layout->addWidget(ui::judul_form(this, QStringLiteral("Edit hak akses")));
    layout->addLayout(body);
    layout->addLayout(ui::baris_tombol({Command1, Command2}));

    // The rows are created only after daftar_user has returned, so a failed read leaves the grid
    // at zero rows and no user is shown.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        const auto users = daftar_user(db());
        flexgrid->setRowCount(static_cast<int>(users.size()));
        for (int i = 0; i < static_cast<int>(users.size()); ++i) {
            flexgrid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
            flexgrid->setItem(i, 1, new QTableWidgetItem(users[i].user));
        }
    });
    if (flexgrid->rowCount() > 0) {
        // The signals are not connected yet, so selecting the first row shows nothing by itself
        // and tampil is called directly.
        flexgrid->setCurrentCell(0, 1);
        tampil(0);
    }
    // A click or an arrow key shows the user of the row it lands on.
    connect(flexgrid, &QTableWidget::currentCellChanged, this, [this](int row) { tampil(row); });
    // A click on the cell that is already current does not emit currentCellChanged; this
    // connection makes it read that user afresh. A click on another row emits both signals and
    // reads the user twice.
    connect(flexgrid, &QTableWidget::cellClicked, this, [this](int row) { tampil(row); });
    connect(Command1, &QPushButton::clicked, this, &Userlist::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Userlist::tampil(int row) {
    const QTableWidgetItem* item = flexgrid->item(row, 1);
    // Row -1, which the grid reports when nothing is current, has no item and ends here.
    if (!item) return;
    txtuser->setText(item->text());
    txtpass->clear();
    QString flag;
    // Rights not read must not be saved as withdrawn.
    const bool terbaca = ui::jalankan(this, ui::kPesanTakTerduga, [&] { flag = flag_user(db(), item->text()); });
    flag_tampil_ = flag;
    // A user who holds a right the one logged in lacks is shown, not changed.
    const bool boleh = terbaca && hak_lebih(sesi().flag, flag) == 0;
    // Set again for each user shown, so moving from one who may not be changed to one who may
    // brings the button back. After a failed read it also keeps the empty flag_tampil_ from being
    // used in a save.
    Command1->setEnabled(boleh);
    for (int i = 0; i < kJumlahHak; ++i) {
        // A string shorter than kJumlahHak reads as zeros beyond its end: "101" ticks rights 1 and
        // 3 and leaves the other boxes empty.
        Check1[i]->setChecked(i < flag.size() && flag[i] == QLatin1Char('1'));
        Check1[i]->setEnabled(boleh && sesi().hak(i + 1));
    }
}

// tersimpan stays false both when the call throws and when simpan_hak itself returns false; either
// way there is no success message and the ticks stay as they are. After a success, tampil also
// renews flag_tampil_, so a second save compares with the new state and not the old one.
void Userlist::simpan() {
    bool tersimpan = false;
    ui::jalankan(this, kPenyimpananGagal, [&] {
        tersimpan = simpan_hak(db(), txtuser->text(), flag_tampil_, flag_dari(Check1), sesi().user_name);
    });
    if (!tersimpan) return;
    ui::prompter().message(QStringLiteral("Data sudah disimpan !"), kPesan);
    // What another workstation changed meanwhile stays, and is shown now.
    tampil(flexgrid->currentRow());
}

}  // namespace core
