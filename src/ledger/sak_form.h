// sak, "Setup Grup Perkiraan": the captions of the nine account groups.
#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace ledger {

class sak : public QWidget {
    Q_OBJECT
public:
    explicit sak(QWidget* parent = nullptr);

    std::array<QLineEdit*, 9> Text{};  // Text1 .. Text9, groups AKTIVA .. PAJAK
    QPushButton* CmdUpdate;
    QPushButton* cmdkeluar;

public slots:
    void update();
};

}  // namespace ledger
