// frmuser, the login window "Login".
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace core {

class MDIForm1;

class frmuser : public QWidget {
    Q_OBJECT
public:
    explicit frmuser(QWidget* parent = nullptr);

    QLineEdit* txtuser;
    QLineEdit* txtPassword;
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Batal

    // The main window the last successful login opened (owned by the caller).
    MDIForm1* mainWindow() const { return main_; }

public slots:
    void login();  // OK

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Says which shipped passwords are still in force and opens the forms
    // that change them when the user wants to.
    void tawarkanGantiRahasia();
    MDIForm1* main_ = nullptr;
};

}  // namespace core
