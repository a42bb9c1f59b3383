// The savings interest window `PostingHutang`: the products ("Semua" or one
// product), the posting date, the interest expense account; " Rekap Jasa"
// computes, stores and previews the month's interest and tax, and only then
// lets " Posting Jasa", "Backup" and "Excel" go.
#pragma once

#include "savings/bunga_simpanan.h"
#include "savings/filter_produk_form.h"
#include "savings/jendela_jasa_form.h"

#include <optional>

namespace savings {

class PostingHutang : public JendelaJasa {
public:
    explicit PostingHutang(QWidget* parent = nullptr);
    ~PostingHutang() override;

    QLineEdit *Text1, *Text2, *Text3;
    QLabel* Label10;
    QRadioButton* Option1;
    QCheckBox *Check2, *Check1;
    QComboBox* Combo1;
    QPushButton *Command2, *Command1;  // " Rekap Jasa", " Posting Jasa"

    // The last recap that reached its preview.
    const std::optional<RekapBunga>& rekap() const { return rekap_; }
    // The product the recap takes: none while "Semua" is selected.
    std::optional<QString> produk() const;

private:
    void hitung();
    void posting();
    // Reads the last minimum-balance reset again: the window stays open while
    // the reset runs in another.
    void baca_reset(db::Connection& conn);

    FilterProduk filter_;
    std::optional<RekapBunga> rekap_;
    std::optional<QDate> reset_;  // the last minimum-balance reset ('psm')
};

}  // namespace savings
