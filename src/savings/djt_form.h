// The due time deposits `DJT` ("Daftar Simpanan Berjangka Jatuh Tempo"): the
// active time deposits matured before today, a search by number or name, and
// "Per panjang", which rolls the automatic ones over by one term.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ui {
class ModelDaftar;
}

namespace savings {

class DJT : public QWidget {
    Q_OBJECT
public:
    explicit DJT(QWidget* parent = nullptr);

    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* Text3;       // the search text
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command3;  // "Mulai Cari"
    QPushButton* Command1;  // "Per panjang"
    QPushButton* cmdkeluar;

public slots:
    void isi_data();
    void cari();
    void perpanjang();

private:
    void tampil();
};

}  // namespace savings
