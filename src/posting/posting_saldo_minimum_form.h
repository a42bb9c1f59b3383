// `PostingHutangSM` ("Posting Saldo Minimum"): the posting date and the last
// reset; "Copy saldo" makes every active voluntary balance the minimum base
// of the next interest period, says so and closes. A refusal leaves the
// button disabled until the window is opened again.
#pragma once

#include "ui/kelas_widget.h"

#include <QWidget>

namespace posting {

class PostingHutangSM : public QWidget {
public:
    explicit PostingHutangSM(QWidget* parent = nullptr);

    QDateEdit* DTPicker1;
    QLineEdit* ttgl;
    QLabel* Label7;
    QPushButton *Command1, *Command2;
    QProgressBar* P1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void salin();
    bool sibuk_ = false;
};

}  // namespace posting
