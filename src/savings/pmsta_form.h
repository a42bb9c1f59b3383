// The inactive savers `PMSTA` ("Penabung Tidak Aktif"): lists the accounts
// set inactive, searches them by number or name, makes the selected one
// active again (the button only, never a double-click) and exports them all
// to Excel.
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

class PMSTA : public QWidget {
    Q_OBJECT
public:
    explicit PMSTA(QWidget* parent = nullptr);

    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QLineEdit* Text3;       // the search text
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* Command1;  // "Aktif-kan lagi"
    QPushButton* btnexcel;
    QPushButton* cmdkeluar;

public slots:
    void isi_data();
    void cari();
    void aktifkan();
    void excel();

private:
    void tampil();
};

}  // namespace savings
