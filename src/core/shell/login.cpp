#include "core/shell/login.h"

#include "core/database.h"
#include "core/shell/mainwindow.h"
#include "core/shell/program.h"
#include "core/session.h"
#include "core/users.h"
#include "ui/entry.h"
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

    txtuser = new QLineEdit(this);
    txtuser->setObjectName(QStringLiteral("txtuser"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Batal"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Name"), txtuser);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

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
    const HasilLogin r = cek_login(db(), txtuser->text(), txtPassword->text());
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
    case HasilLogin::Berhasil:
        break;
    }
    Session& s = sesi();
    s.user_name = txtuser->text();
    main_ = new MDIForm1;  // its load runs now, before the user id is known
    s.user_id = r.user_id;
    s.flag = r.flag;
    main_->terapkanHak();
    close();
}

void frmuser::closeEvent(QCloseEvent* e) {
    // Closing the login window without logging in ends the program.
    if (!main_) akhiri_program();
    e->accept();
}

}  // namespace core
