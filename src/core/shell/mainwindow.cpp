/*
 * Builds the main window from the tables of the menu map and keeps its menu, toolbar and side form
 * in step with the registered forms and the session's rights. bangunMenu and bangunToolbar fill
 * the containers that segarkan walks, so both have to run before it. terapkanHak later refills
 * mati_, the set of control names that are switched off, and calls segarkan again. A menu click
 * travels through jalankan and an icon click through eventFilter, and both can end in the form
 * registry. The frame lines in garis_ are drawn by hand: eventFilter shows, recolours and hides
 * them as the mouse moves.
 */
#include "core/shell/mainwindow.h"

#include "core/database.h"
#include "core/hakakses.h"
#include "core/ini.h"
#include "core/jenistran.h"
#include "core/shell/menu.h"
#include "core/menumap.h"
#include "core/perusahaan.h"
#include "core/shell/pengingat_form.h"
#include "core/proses.h"
#include "core/shell/program.h"
#include "core/session.h"
#include "core/shell/splash.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace core {

namespace {

QString teks(const char* s) { return QString::fromUtf8(s); }

// The desk guard's refusals, by desk type.
QString pesan_desk(const QString& tipe) {
    // Any type other than kTipePinjaman gets the savings text.
    return tipe == QLatin1String(kTipePinjaman)
               ? QStringLiteral("Kode Sandi Untuk Pinjaman Belum Ada. Harus Diisi Dulu !")
               : QStringLiteral("Kode Sandi Untuk Tabungan Belum Ada. Harus Diisi Dulu !");
}

// Matched by position with ikon_toolbar(): icon n takes entry n - 1, so that table may hold at
// most these six icons.
const QStyle::StandardPixmap kGambarIkon[] = {QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon,
                                              QStyle::SP_DriveHDIcon,            QStyle::SP_ArrowDown,
                                              QStyle::SP_ArrowUp,                QStyle::SP_DialogSaveButton};

}  // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(kCaptionDesain));
    setAttribute(Qt::WA_DeleteOnClose);

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("area"));
    area_->viewport()->setMouseTracking(true);
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    // The host is set before anything can open a form, which the reminder at the end of this
    // constructor already may.
    ui::forms().setHost(area_);

    bangunMenu();
    bangunToolbar();

    // The side form; showing it makes the main window appear.
    menu_ = new Menu;
    menuWindow_ = area_->addSubWindow(menu_, Qt::SubWindow);
    connect(menu_, &Menu::ditutup, this, &QWidget::close);
    // The mouse can go straight from an icon to the side form, so that form reports it and the
    // icon's frame is put out.
    connect(menu_, &Menu::disentuh, this, &MDIForm1::sembunyikanBingkai);
    menuWindow_->show();

    // segarkan looks up every menu action and icon and calls into menu_, so it must come after all
    // three have been built.
    bacaCaption();
    segarkan();
    // The forms need the whole screen of a 1366x768 desk.
    resize(1100, 720);
    showMaximized();
    // The session's rights have not been applied to this window yet; terapkanHak refreshes the
    // reminder once they are.
    ui::jalankan(this, ui::kPesanTakTerduga, &pengingat_deposito);
}

MDIForm1::~MDIForm1() {
    // The host is withdrawn only while it is still this window's area; one set by another window
    // in the meantime stays.
    if (ui::forms().host() == area_) ui::forms().setHost(nullptr);
}

void MDIForm1::bangunMenu() {
    QMenu* root = menuBar()->addMenu(QString::fromLatin1(kMenuUtama));
    root->setObjectName(QStringLiteral("mnMenu"));
    // The root is filed under the empty name, so an entry whose induk is empty hangs directly from
    // it.
    menus_[QString()] = root;
    for (const EntriMenu& e : entri_menu()) {
        // at() throws for an unknown parent, so in the table a submenu must stand before its
        // children.
        QMenu* parent = menus_.at(QLatin1String(e.induk));
        if (e.aksi == Aksi::Pemisah) {
            // Separators get no action in actions_, which is why segarkan skips them too.
            parent->addSeparator();
            continue;
        }
        const QString name = QLatin1String(e.kontrol);
        QAction* a = nullptr;
        if (e.aksi == Aksi::Submenu) {
            QMenu* sub = parent->addMenu(teks(e.caption));
            sub->setObjectName(name);
            // When segarkan hides the entries around a separator, a separator left at an edge or
            // next to another one disappears as well.
            sub->setSeparatorsCollapsible(true);
            connect(sub, &QMenu::aboutToShow, this, &MDIForm1::sembunyikanBingkai);
            menus_[name] = sub;
            // The submenu's own action goes into the same map, so segarkan can hide a whole
            // submenu like a single entry.
            a = sub->menuAction();
        } else {
            a = parent->addAction(teks(e.caption));
            // The entry is captured by reference, so the table behind entri_menu() must outlive
            // the window.
            connect(a, &QAction::triggered, this, [this, &e] { jalankan(e); });
        }
        a->setObjectName(name);
        actions_[name] = a;
    }
}

void MDIForm1::bangunToolbar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, bar);

    Picture1 = new QWidget(bar);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // With tracking on, moves arrive without a pressed button; eventFilter needs them to put out
    // the frames.
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    auto* row = new QHBoxLayout(Picture1);
    row->setContentsMargins(6, 2, 6, 2);
    Label1 = new QLabel(QStringLiteral("User :"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2 = new QLineEdit(sesi().user_name, Picture1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setMaximumWidth(160);
    row->addWidget(Label1);
    row->addWidget(Text2);
    row->addSpacing(12);

    const auto icons = ikon_toolbar();
    for (int i = 0; i < int(icons.size()); ++i) {
        // Object names and the helper methods count from 1, the containers from 0: the first icon
        // is ikon1 with lines grs1a to grs1d, kept at index 0.
        const int n = i + 1;
        // The icon in the middle, its four frame lines around it: a top, b left,
        // c bottom, d right.
        auto* cell = new QWidget(Picture1);
        auto* grid = new QGridLayout(cell);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        auto* icon = new QLabel(cell);
        icon->setObjectName(QStringLiteral("ikon%1").arg(n));
        icon->setPixmap(style()->standardIcon(kGambarIkon[i]).pixmap(28, 28));
        icon->setToolTip(teks(icons[i].caption));
        icon->setContentsMargins(3, 3, 3, 3);
        icon->installEventFilter(this);
        std::array<QFrame*, 4> lines{};
        const char* abcd = "abcd";
        for (int k = 0; k < 4; ++k) {
            auto* line = new QFrame(cell);
            line->setObjectName(QStringLiteral("grs%1%2").arg(n).arg(QLatin1Char(abcd[k])));
            line->setAutoFillBackground(true);
            // Lines a and c (k = 0 and 2) are horizontal and one pixel high; b and d (k = 1 and 3)
            // are vertical and one pixel wide.
            if (k % 2 == 0)
                line->setFixedHeight(1);
            else
                line->setFixedWidth(1);
            line->hide();
            lines[k] = line;
        }
        // A 3 x 3 grid: the top and bottom lines span all three columns, and the middle row holds
        // left line, icon, right line.
        grid->addWidget(lines[0], 0, 0, 1, 3);
        grid->addWidget(lines[1], 1, 0);
        grid->addWidget(icon, 1, 1);
        grid->addWidget(lines[3], 1, 2);
        grid->addWidget(lines[2], 2, 0, 1, 3);
        row->addWidget(cell);
        ikon_.push_back(icon);
        garis_.push_back(lines);
        // warnaBingkai reads garis_[n - 1], so the lines must already have been pushed.
        warnaBingkai(n, false);
    }
    row->addStretch();
    bar->addWidget(Picture1);
}

// Separators and unknown names give nullptr.
QAction* MDIForm1::aksi(const QString& kontrol) const {
    auto it = actions_.find(kontrol);
    return it == actions_.end() ? nullptr : it->second;
}

QLabel* MDIForm1::ikon(int n) const { return n >= 1 && n <= int(ikon_.size()) ? ikon_[n - 1] : nullptr; }

// Out-of-range arguments give nullptr; garis(2, 'c') is garis_[1][2], the bottom line of the
// second icon.
QFrame* MDIForm1::garis(int n, char abcd) const {
    if (n < 1 || n > int(garis_.size()) || abcd < 'a' || abcd > 'd') return nullptr;
    return garis_[n - 1][abcd - 'a'];
}

void MDIForm1::bacaCaption() {
    // Only the name lookup is guarded, so the sample-data mark below is added whichever caption
    // stands.
    try {
        if (const std::optional<QString> nama = nama_perusahaan(db())) setWindowTitle(*nama);
    } catch (const std::exception&) {
        // A database without the identity row keeps the design caption.
    }
    // Nobody should take the sample's figures for the cooperative's own.
    if (pakai_data_contoh()) setWindowTitle(windowTitle() + QStringLiteral(" - DATA CONTOH"));
}

void MDIForm1::segarkan() {
    const auto& f = ui::forms();
    const auto entries = entri_menu();
    // Children follow their submenu in the map, so walking it backwards settles
    // every entry before the submenu that holds it.
    std::map<QString, bool> shows;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const EntriMenu& e = *it;
        if (e.aksi == Aksi::Pemisah) continue;
        const QString name = QLatin1String(e.kontrol);
        // Entries that neither open a form nor hold others, such as the calculator, are always
        // shown and so keep their submenu shown.
        bool show = true;
        if (e.aksi == Aksi::Form) show = f.has(QLatin1String(e.form));
        // A submenu that no shown child has marked is not in the map yet; operator[] then yields
        // false and the submenu is hidden.
        if (e.aksi == Aksi::Submenu) show = shows[name];
        // The mark climbs one level per entry: a single registered form shows its submenu, which
        // in turn shows the submenu above it.
        if (show) shows[QLatin1String(e.induk)] = true;
        QAction* a = actions_.at(name);
        a->setVisible(show);
        // Rights only grey a menu entry out, whereas the side form hides its button.
        a->setEnabled(!mati_.contains(name));
    }
    const auto icons = ikon_toolbar();
    // ikon_ was filled from this same table in the same order, so index i means the same icon in
    // both.
    for (size_t i = 0; i < icons.size(); ++i) {
        ikon_[i]->setVisible(f.has(QLatin1String(icons[i].form)));
        ikon_[i]->setEnabled(!mati_.contains(QLatin1String(icons[i].kontrol)));
    }
    menu_->segarkan(mati_);
}

void MDIForm1::terapkanHak() {
    Session& s = sesi();
    Text2->setText(s.user_name);
    terapkan_hak_sesi(s);
    // mati_ is worked out after the rights have been applied to the session, and before segarkan
    // reads it.
    mati_ = kontrol_mati(s);
    segarkan();
    // The reminder came up before the rights were known.
    if (auto* r = qobject_cast<RemindBerjangka*>(ui::forms().existing(QStringLiteral("RemindBerjangka"))))
        r->segarkan();
}

void MDIForm1::jalankan(const EntriMenu& e) {
    auto& p = ui::prompter();
    switch (e.aksi) {
    case Aksi::Form: {
        bool ada = true;
        // An entry with an empty desk skips the lookup and leaves ada true. When the lookup itself
        // does not succeed, the entry is dropped without the desk message, because a missing code
        // was not established.
        if (*e.desk && !ui::jalankan(this, ui::kPesanTakTerduga, [&] { ada = ada_kode_sandi(db(), QLatin1String(e.desk)); }))
            return;
        if (!ada) {
            p.message(pesan_desk(QLatin1String(e.desk)));
            return;
        }
        // No third argument is passed, so a menu entry can make buttons of the form visible but
        // hides none.
        buka_form_mode(QLatin1String(e.form), QLatin1String(e.tampil));
        return;
    }
    case Aksi::Kalkulator:
        jalankanProgram(QStringLiteral("Program/Kalkulator"), QStringLiteral("gnome-calculator"), {},
                        QStringLiteral("Program Calculator tidak tersedia"));
        return;
    case Aksi::Regional:
        jalankanProgram(QStringLiteral("Program/Regional"), QStringLiteral("gnome-control-center"),
                        {QStringLiteral("region")}, QStringLiteral("Program Regional Setting tidak tersedia"));
        return;
    case Aksi::Chat:
        bukaHalaman(QStringLiteral("Support/Chat"), QStringLiteral("https://www.velmora-tekindo.example/chat"),
                    QStringLiteral("Chat"));
        return;
    case Aksi::Remote:
        bukaHalaman(QStringLiteral("Support/Remote"), QStringLiteral("https://www.velmora-tekindo.example/remote"),
                    QStringLiteral("Support Online"));
        return;
    case Aksi::InfoVersi: infoVersi(); return;
    // Takes the same path as closing the window by hand, so closeEvent does the ending.
    case Aksi::Keluar: close(); return;
    case Aksi::Submenu:
    case Aksi::Pemisah: return;
    }
}

void MDIForm1::jalankanProgram(const QString& key, const QString& program, const QStringList& args,
                               const QString& gagal) {
    // Started directly, never through a shell, so a setting cannot run more
    // than the one program it names.
    const QString name = baca_ini_teks(key, program);
    // The arguments sit under the program's key with a suffix: Program/Regional is paired with
    // Program/RegionalArgumen.
    const QStringList arguments = baca_ini_daftar(key + QStringLiteral("Argumen"), args);
    // A blank name counts as a failure and never reaches mulai_program.
    if (name.trimmed().isEmpty() || !mulai_program(name, arguments)) ui::prompter().message(gagal);
}

void MDIForm1::bukaHalaman(const QString& key, const QString& baku, const QString& nama) {
    // The support pages are set in ksp.ini; an address emptied there says so
    // rather than doing nothing.
    const QUrl url(baca_ini_teks(key, baku).trimmed(), QUrl::StrictMode);
    // Strict parsing leaves a malformed address invalid instead of repairing it, so it is reported
    // here like an empty one.
    if (url.isEmpty() || !url.isValid()) {
        ui::prompter().message(QStringLiteral("Halaman %1 belum diatur (%2 di ksp.ini)").arg(nama, key));
        return;
    }
    if (!QDesktopServices::openUrl(url))
        ui::prompter().message(QStringLiteral("Halaman %1 tidak dapat dibuka: %2").arg(nama, url.toString()));
}

void MDIForm1::infoVersi() {
    // about_ is a QPointer and turns null if the splash is destroyed; a splash that was merely
    // hidden is used again.
    if (!about_) about_ = new frmSplash(this);
    // The splash starts its timer in its constructor, so the mode has to be set before the event
    // loop delivers enough ticks to dismiss it.
    about_->setModeTentang(true);
    about_->show();
    about_->raise();
}

void MDIForm1::sembunyikanBingkai() {
    for (auto& lines : garis_)
        for (QFrame* l : lines) l->hide();
}

// Clearing the others first keeps at most one icon framed. n counts from 1 and is not checked
// here.
void MDIForm1::tampilkanBingkai(int n) {
    sembunyikanBingkai();
    for (QFrame* l : garis_[n - 1]) l->show();
}

void MDIForm1::warnaBingkai(int n, bool ditekan) {
    // Pressed: dark above and left, light below and right; raised: the reverse.
    const QColor dark = palette().color(QPalette::WindowText);
    const QColor light = palette().color(QPalette::HighlightedText);
    for (int k = 0; k < 4; ++k) {
        QFrame* l = garis_[n - 1][k];
        QPalette pal = l->palette();
        // For k = 0 (top), pressed gives true == true and so dark, raised gives true == false and
        // so light; for k = 2 (bottom) both results turn round.
        pal.setColor(QPalette::Window, (k < 2) == ditekan ? dark : light);
        l->setPalette(pal);
    }
}

bool MDIForm1::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture1 || o == area_->viewport()) {
        // The strip and the empty document area put out the frame; returning false lets the widget
        // still handle its own event.
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) sembunyikanBingkai();
        return false;
    }
    for (int i = 0; i < int(ikon_.size()); ++i) {
        if (o != ikon_[i]) continue;
        // A disabled icon shows no frame and opens nothing.
        if (!ikon_[i]->isEnabled()) return false;
        const int n = i + 1;
        switch (e->type()) {
        case QEvent::Enter: tampilkanBingkai(n); break;
        case QEvent::MouseButtonPress: warnaBingkai(n, true); break;
        case QEvent::MouseButtonRelease:
            // Any button's release restores the raised look, but only the left one opens the form.
            warnaBingkai(n, false);
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                sembunyikanBingkai();
                ui::forms().open(QLatin1String(ikon_toolbar()[i].form));
            }
            return true;
        default: break;
        }
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        // Set before the forms are closed, so that a close event arriving again during or after
        // that work is just accepted and does not end the program twice.
        closing_ = true;
        ui::forms().closeAll();
        akhiri_program();
    }
    e->accept();
}

}  // namespace core
