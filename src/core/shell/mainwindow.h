// MDIForm1, the main window: the document area in which every form opens, the
// menu tree, the toolbar strip with the user's name and six icons, and the
// side form `Menu`. What the window offers comes from the menu map; an entry
// whose form is not registered is not shown. Closing it, or the side form,
// ends the run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include "core/shell/splash.h"
#include "ui/prompter.h"
#include <QSet>
#include <array>
#include <map>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace core {

class Menu;
class frmSplash;
struct EntriMenu;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The design caption is the program's title, which untitled messages carry too.
    static constexpr const char* kCaptionDesain = ui::kJudulProgram;

    QMdiArea* area() const { return area_; }
    Menu* menu() const { return menu_; }

    QWidget* Picture1;
    QLabel* Label1;   // "User :"
    QLineEdit* Text2; // the user name as typed at login
    QAction* aksi(const QString& kontrol) const;  // a menu entry by its control name
    QLabel* ikon(int n) const;                     // ikon1 .. ikon6
    QFrame* garis(int n, char abcd) const;         // grs1a .. grs6d

    // Applies the logged-in user's rights string to what the window offers.
    void terapkanHak();
    // Shows what has a registered form, enables what the rights leave on.
    void segarkan();
    // "Info &Versi": the splash in about mode.
    void infoVersi();
    // Opens a support page set in ksp.ini under `key`, or says why not.
    void bukaHalaman(const QString& key, const QString& baku, const QString& nama);
    frmSplash* splashTentang() const { return about_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bangunMenu();
    void bangunToolbar();
    void jalankan(const EntriMenu& e);
    void jalankanProgram(const QString& key, const QString& program, const QStringList& args,
                         const QString& gagal);
    void sembunyikanBingkai();
    void tampilkanBingkai(int n);
    void warnaBingkai(int n, bool ditekan);
    void bacaCaption();

    QMdiArea* area_;
    Menu* menu_;
    QMdiSubWindow* menuWindow_ = nullptr;
    QPointer<frmSplash> about_;
    bool closing_ = false;
    QSet<QString> mati_;
    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
    std::vector<QLabel*> ikon_;
    std::vector<std::array<QFrame*, 4>> garis_;
};

}  // namespace core
