// The revolving interest posting form `PostingPiutangR`: the posting date,
// the income account, " Rekap Jasa" (the recap and its preview), then
// "Posting Jasa", "Excel" and "Backup".
#pragma once

#include "loans/jasa_rc.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace loans {

class FormPostingJasaRC : public QWidget {
public:
    explicit FormPostingJasaRC(QWidget* parent = nullptr);

    QLineEdit *ttgl, *txtkode, *txtnama;
    QDateEdit* DTPicker1;
    QLabel *Label7, *Label10;
    QPushButton *Command3, *Command2, *Command1, *cmdExcel, *Command4, *Command5;
    QProgressBar* P1;

    // The loans of the last recap, as it read them.
    const SetRekapRC& rekap() const { return set_; }

protected:
    // The window stays while a run holds the database.
    void closeEvent(QCloseEvent* e) override;

private:
    void rekap_jasa();
    void posting();
    void ekspor();

    SetRekapRC set_;
    bool sibuk_ = false;
};

}  // namespace loans
