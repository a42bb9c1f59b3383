// The inactive borrowers `PLGTA` ("Peminjam Tidak Aktif"): the inactive loans,
// a search by code or by name, "Aktif-Kan" for the selected loan (the
// borrower list is filled again after it) and "Excel" of every inactive loan.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ui {
class ModelDaftar;
}

namespace loans {

class PLGTA : public QWidget {
    Q_OBJECT
public:
    explicit PLGTA(QWidget* parent = nullptr);

    QTableView* flexgrid;
    ui::ModelDaftar* model;
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QLineEdit* Text3;       // the search text
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* Command1;  // "Aktif-Kan"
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

}  // namespace loans
