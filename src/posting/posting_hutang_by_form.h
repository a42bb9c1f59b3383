// The deductions window `PostingHutangBy`: the amount per account and the
// remark, all products or one, the account credited and the posting date;
// "Rekap potongan" previews what each account gives and only then lets
// "Posting potongan" and "Excel" go.
#pragma once

#include "posting/filter_produk_form.h"
#include "ui/kelas_widget.h"

#include <QWidget>
#include <optional>

namespace posting {

class PostingHutangBy : public QWidget {
public:
    explicit PostingHutangBy(QWidget* parent = nullptr);
    ~PostingHutangBy() override;

    QLineEdit *ttgl, *txtkode, *txtnama, *Text4, *Text1;
    QDateEdit* DTPicker1;
    QLabel* Label7;
    QRadioButton* Option1;
    QCheckBox* Check1;
    QComboBox* Combo1;
    QPushButton *Command1, *Command4, *Command2, *btnexcel, *Command3, *Command5;
    QProgressBar* P1;

    // The product of the filter: none while "Semua" is selected.
    std::optional<QString> produk() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void rekap();
    void posting();
    void ekspor();

    FilterProduk filter_;
    bool sibuk_ = false;
};

}  // namespace posting
