// multiuser, "Reset": frees the save lock by hand after a workstation left it
// taken ("Re&set (unlock saving)").
#pragma once

#include <QWidget>

class QPushButton;

namespace core {

class multiuser : public QWidget {
    Q_OBJECT
public:
    explicit multiuser(QWidget* parent = nullptr);

    QPushButton* Command1;  // Reset

public slots:
    void reset();
};

}  // namespace core
