// Menu, the side form of the main window. Closing it ends the program.
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace core {

class Menu : public QWidget {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);
    QVBoxLayout* isi() const { return layout_; }

signals:
    void ditutup();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QVBoxLayout* layout_;
};

}  // namespace core
