// The savings interest window `PostingHutang`: the products ("Semua" or one
// product), the posting date, the interest expense account; " Rekap Jasa"
// computes, stores and previews the month's interest and tax, and only then
// lets " Posting Jasa", "Backup" and "Excel" go.
#pragma once

#include "posting/bunga_simpanan.h"
#include "posting/jendela_jasa_form.h"
#include "ui/kelas_widget.h"

#include <QWidget>
#include <optional>

namespace ui {
class PanelKriteria;
}

namespace posting {

class PostingHutang : public QWidget {
public:
    explicit PostingHutang(QWidget* parent = nullptr);
    ~PostingHutang() override;

    QLineEdit *ttgl, *txtkode, *txtnama, *Text1, *Text2, *Text3;
    QDateEdit* DTPicker1;
    QLabel *Label7, *Label10;
    QRadioButton* Option1;
    QCheckBox *Check2, *Check1;
    QComboBox* Combo1;
    QPushButton *Command3, *Command2, *btnexcel, *Command4, *Command1, *Command5;
    QProgressBar* P1;

    // The last recap that reached its preview.
    const std::optional<RekapBunga>& rekap() const { return rekap_; }
    QDate tanggal() const;
    // The product the recap takes: none while "Semua" is selected.
    std::optional<QString> produk() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void hitung();
    void posting();

    ui::PanelKriteria* panel_;
    TombolJasa tombol_;
    std::optional<RekapBunga> rekap_;
    std::optional<QDate> reset_;  // the last minimum-balance reset ('psm')
    bool sibuk_ = false;
};

}  // namespace posting
