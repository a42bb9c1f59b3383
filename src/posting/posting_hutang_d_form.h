// The time-deposit interest window `PostingHutangD`: the posting date and the
// interest expense account; "Rekap Jasa" computes, stores and previews the
// day's interest and tax of the deposits that earn today, and only then lets
// "Posting Jasa", "Backup" and "Excel" go.
#pragma once

#include "posting/bunga_berjangka.h"
#include "posting/jendela_jasa_form.h"
#include "ui/kelas_widget.h"

#include <QWidget>
#include <optional>

namespace posting {

class PostingHutangD : public QWidget {
public:
    explicit PostingHutangD(QWidget* parent = nullptr);
    ~PostingHutangD() override;

    QLineEdit *ttgl, *txtkode, *txtnama;
    QDateEdit* DTPicker1;
    QLabel* Label7;
    QPushButton *Command3, *Command1, *Command2, *btnexcel, *Command4, *Command5;
    QProgressBar* P1;

    // The last recap that reached its preview.
    const std::optional<RekapBerjangka>& rekap() const { return rekap_; }
    QDate tanggal() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void hitung();
    void posting();

    TombolJasa tombol_;
    std::optional<RekapBerjangka> rekap_;
    bool sibuk_ = false;
};

}  // namespace posting
