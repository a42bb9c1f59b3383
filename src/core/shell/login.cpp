/*
 * Shows the login window, checks name and password, fills the shared session and creates the main
 * window. The order is fixed, since the rights must be in the session before they are applied to
 * the main window. After that it looks for built-in secrets still in use and offers the forms that
 * change them. The pointer main_ doubles as the sign of a successful login: while it is null,
 * closing this window ends the program.
 */
#include "core/shell/login.h"

#include "core/database.h"
#include "core/menumap.h"
#include "core/module.h"
#include "core/rahasia.h"
#include "core/setup/useradmin_form.h"
#include "core/shell/mainwindow.h"
#include "core/shell/program.h"
#include "core/session.h"
#include "core/users.h"
#include "db/open.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

frmuser::frmuser(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmuser"));
    setWindowTitle(QStringLiteral("Login"));

    txtuser = ui::kotak_teks(this, QStringLiteral("txtuser"));
    txtPassword = ui::kotak_sandi(this, QStringLiteral("txtPassword"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Batal"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Name"), txtuser);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::baris_tombol({Command1, Command2}));

    setTabOrder(txtuser, txtPassword);
    setTabOrder(txtPassword, Command1);
    setTabOrder(Command1, Command2);

    ui::tandai_aksi_enter(txtPassword);
    ui::pasang_enter_tab(this);
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmuser::login);
    connect(Command1, &QPushButton::clicked, this, &frmuser::login);
    connect(Command2, &QPushButton::clicked, this, [] { akhiri_program(); });
    resize(320, 130);
}

void frmuser::login() {
    auto& p = ui::prompter();
    // Starts as a refusal, so r never holds a success that cek_login did not report.
    HasilLogin r{HasilLogin::Kosong, {}, {}};
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { r = cek_login(db(), txtuser->text(), txtPassword->text()); }))
        return;
    switch (r.status) {
    case HasilLogin::Kosong:
        p.beep();
        p.message(QStringLiteral("User dan Password harus diisi !"), QStringLiteral("Pesan"), ui::Icon::Information);
        txtuser->setFocus();
        return;
    case HasilLogin::TidakTerdaftar:
        p.message(QStringLiteral("User tidak terdaftar ! "), QStringLiteral("Pesan"));
        txtuser->setFocus();
        txtuser->selectAll();
        return;
    case HasilLogin::PasswordSalah:
        p.message(QStringLiteral("Password salah ! "), QStringLiteral("Pesan"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    case HasilLogin::Ditahan:
        p.message(pesan_jeda_password(r.detik), QStringLiteral("Pesan"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    case HasilLogin::Berhasil:
        break;
    }
    Session& s = sesi();
    s.user_name = txtuser->text();
    main_ = new MDIForm1;  // its load runs now, before the user id is known
    s.user_id = r.user_id;
    s.flag = r.flag;
    // Has to come after s.flag is set, since the rights it applies are those of the user who has
    // just logged in.
    main_->terapkanHak();
    tawarkanGantiRahasia();
    // main_ is set by now, so closeEvent lets the window go without ending the program.
    close();
}

void frmuser::tawarkanGantiRahasia() {
    // r is everything found, boleh the part this session may be told of. If the check fails or
    // finds nothing, the method ends and the login carries on.
    RahasiaBawaan r, boleh;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            r = periksa_rahasia_bawaan(db());
            if (r.ada()) boleh = rahasia_untuk(db(), r, sesi());
        }) ||
        !r.ada())
        return;
    auto& p = ui::prompter();
    const QString judul = QStringLiteral("Peringatan");
    // A clerk is not told which secret still opens the door, only whom to tell.
    if (!boleh.ada()) {
        p.message(kBeritahuAdministrator, judul, ui::Icon::Warning);
        return;
    }
    QString teks = pesan_rahasia_bawaan(boleh, db::is_server_location(db().location()));
    // Part of the findings is held back from this user, so the text also says whom to tell. With
    // admin and hapus_jurnal found but only hapus_jurnal allowed, the message gains this line and
    // "Tambahan" is the one form offered.
    if (boleh != r) teks += QLatin1Char('\n') + kBeritahuAdministrator;
    // The database password is changed outside the program.
    const bool ganti_user = boleh.admin;
    const bool ganti_setup = boleh.persetujuan || boleh.hapus_jurnal;
    if (!ganti_user && !ganti_setup) {
        p.message(teks, judul, ui::Icon::Warning);
        return;
    }
    if (!p.ask(teks + QStringLiteral("\n\nGanti sekarang ?"), judul, ui::Icon::Warning)) return;
    // The setup form is opened first, so that the password form comes last and can take the focus
    // in its old password box.
    if (ganti_setup) ui::forms().open(QStringLiteral("Tambahan"));
    if (ganti_user)
        if (auto* g = ui::forms().open_as<ganti>(QStringLiteral("ganti"))) {
            g->txtuser->setText(QString::fromLatin1(kUserPertama));
            g->txtPassword->setFocus();
        }
}

void frmuser::closeEvent(QCloseEvent* e) {
    // Closing the login window without logging in ends the program.
    if (!main_) akhiri_program();
    e->accept();
}

}  // namespace core
