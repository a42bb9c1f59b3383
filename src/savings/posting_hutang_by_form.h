// The deductions window `PostingHutangBy`: the amount per account and the
// remark, all products or one, the account credited and the posting date;
// "Rekap potongan" previews what each account gives and only then lets
// "Posting potongan" and "Excel" go.
#pragma once

#include "savings/filter_produk_form.h"
#include "ledger/report/jendela_kerja_form.h"
#include "ui/jendela_jalan.h"
#include "ui/kelas_widget.h"

#include <optional>

namespace savings {

class PostingHutangBy : public ui::JendelaJalan, public ledger::report::KepalaKerja {
public:
    explicit PostingHutangBy(QWidget* parent = nullptr);
    ~PostingHutangBy() override;

    QLineEdit *Text4, *Text1;
    QRadioButton* Option1;
    QCheckBox* Check1;
    QComboBox* Combo1;
    // `Command3` is "Backup"; the account picker of the head is `Command1` here.
    QPushButton *Command1, *Command4, *Command2, *btnexcel, *Command3, *Command5;

    // The product of the filter: none while "Semua" is selected.
    std::optional<QString> produk() const;

private:
    void rekap();
    void posting();
    void ekspor();

    FilterProduk filter_;
};

}  // namespace savings
