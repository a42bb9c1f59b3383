// `PostingHutangSM` ("Posting Saldo Minimum"): the posting date and the last
// reset; "Copy saldo" makes every active voluntary balance the minimum base
// of the next interest period, says so and closes. A refusal leaves the
// button disabled until the window is opened again.
#pragma once

#include "ledger/report/jendela_kerja_form.h"
#include "ui/jendela_jalan.h"
#include "ui/kelas_widget.h"


namespace savings {

class PostingHutangSM : public ui::JendelaJalan, public ledger::report::KepalaKerja {
public:
    explicit PostingHutangSM(QWidget* parent = nullptr);

    QPushButton *Command1, *Command2;

private:
    void salin();
};

}  // namespace savings
