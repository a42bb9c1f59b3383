/*
 * Builds the main window and ties the program's life to it. The constructor creates the document
 * area, registers it as host for the forms, then adds the menu and the side form. Closing the side
 * form closes this window, and closeEvent then closes the open forms and ends the program.
 */
#include "core/mainwindow.h"

#include "core/database.h"
#include "core/menu.h"
#include "core/splash.h"
#include "core/program.h"
#include "core/session.h"
#include "core/splash.h"
#include "ui/forms.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace core {

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(kCaptionDesain));
    // Qt deletes the window once a close is accepted, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("area"));
    setCentralWidget(area_);
    ui::forms().setHost(area_);

    QMenu* bantuan = menuBar()->addMenu(QStringLiteral("&Bantuan"));
    bantuan->addAction(QStringLiteral("Info &Versi"), this, &MDIForm1::infoVersi);
    bantuan->addSeparator();
    bantuan->addAction(QStringLiteral("&Keluar"), this, &QWidget::close);

    // The side form; showing it makes the main window appear.
    menu_ = new Menu;
    menuWindow_ = area_->addSubWindow(menu_, Qt::SubWindow);
    connect(menu_, &Menu::ditutup, this, &QWidget::close);
    menuWindow_->show();

    bacaCaption();
    resize(1100, 720);
    show();
}

MDIForm1::~MDIForm1() {
    // The host is cleared only while it is still this area, so one set later by another window
    // stays.
    if (ui::forms().host() == area_) ui::forms().setHost(nullptr);
}

void MDIForm1::bacaCaption() {
    try {
        const QVariant nama = db().scalar(QStringLiteral("SELECT nama FROM perusahaan ORDER BY id LIMIT 1"));
        // An empty table gives no valid value, and the design caption stays.
        if (nama.isValid()) setWindowTitle(nama.toString());
    } catch (const std::exception&) {
        // A database without the identity row keeps the design caption.
    }
}

// Only switches flags off: one that is already false stays so even when the right is granted.
void MDIForm1::terapkanHak() {
    Session& s = sesi();
    const std::pair<int, bool Session::*> boxes[] = {{38, &Session::CHBukBes}, {39, &Session::CHKas},
                                                     {40, &Session::CHSim},    {41, &Session::CHPin},
                                                     {42, &Session::CHAng},    {67, &Session::EditKe}};
    for (const auto& [pos, box] : boxes)
        if (!s.hak(pos)) s.*box = false;
}

void MDIForm1::infoVersi() {
    // The QPointer turns null if the splash is destroyed, so it is made anew when needed and
    // otherwise reused.
    if (!about_) about_ = new frmSplash(this);
    about_->setModeTentang(true);
    about_->show();
    about_->raise();
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        // Set before the forms close, so a close event arriving during that work is just accepted
        // and the shutdown runs once.
        closing_ = true;
        ui::forms().closeAll();
        akhiri_program();
    }
    e->accept();
}

}  // namespace core
