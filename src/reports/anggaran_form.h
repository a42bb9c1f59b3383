// `Anggaran` ("Isi Anggaran"): the budget of one detail account, twelve
// months typed in whole rupiah in the month table, saved with the year into
// the account's chart row. Opened from the balances list.
#pragma once

#include "ui/kelas_widget.h"

#include <QWidget>

namespace ui {
class GridIsian;
}

namespace reports {

class Anggaran : public QWidget {
    Q_OBJECT
public:
    explicit Anggaran(QWidget* parent = nullptr);

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command3;  // "q": the account picker
    QLineEdit* Text5;       // Tahun
    ui::GridIsian* flexgrid;
    QLineEdit* Text4;       // Total
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    // The budget of txtkode for the year in Text5 into the months ("0,00" in
    // every month when the row holds another year); January's box opens.
    void isi_data();
    // The column titles, month names and widths; the amounts emptied.
    void tampil();
    void simpan();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void hitung_total();
};

}  // namespace reports
