// The revolving interest posting form `PostingPiutangR`: the posting date,
// the income account, " Rekap Jasa" (the recap and its preview), then
// "Posting Jasa", "Excel" and "Backup".
#pragma once

#include "loans/jasa_rc.h"
#include "ledger/report/jendela_kerja_form.h"
#include "ui/jendela_jalan.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace loans {

class FormPostingJasaRC : public ui::JendelaJalan, public ledger::report::KepalaKerja {
public:
    explicit FormPostingJasaRC(QWidget* parent = nullptr);

    QLabel* Label10;
    QPushButton *Command2, *Command1, *cmdExcel, *Command4, *Command5;

    // The loans of the last recap, as it read them.
    const SetRekapRC& rekap() const { return set_; }

private:
    void rekap_jasa();
    void posting();
    void ekspor();

    SetRekapRC set_;
};

}  // namespace loans
