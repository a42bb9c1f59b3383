// MDIForm1, the main window: the document area in which every form opens, its
// menu bar and the side form `Menu`. Closing it, or the side form, ends the run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include "core/splash.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace core {

class Menu;
class frmSplash;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    static constexpr const char* kCaptionDesain = "Norvatesk Accounting";

    QMdiArea* area() const { return area_; }
    Menu* menu() const { return menu_; }

    // Applies the logged-in user's rights string to what the window offers.
    void terapkanHak();
    // "Info &Versi": the splash in about mode.
    void infoVersi();
    frmSplash* splashTentang() const { return about_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void bacaCaption();

    QMdiArea* area_;
    Menu* menu_;
    QMdiSubWindow* menuWindow_ = nullptr;
    QPointer<frmSplash> about_;
    bool closing_ = false;
};

}  // namespace core
