// `FLaporan12` ("Laporan"): the savings or loan lines of a period filtered by
// any mix of three criteria, the user who saved the line, its transaction
// code and the account officer, each switched on by its box, which opens its
// list and puts the focus there. The report browser makes one of the two
// hidden OK buttons visible (both at one place) and fills the three lists
// (kode_laporan.cpp). OK leaves the form open for another choice; "Keluar"
// closes it.
#pragma once

#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <map>

namespace ui {
class PanelKriteria;
}

namespace reports {

class FLaporan12 : public QWidget {
    Q_OBJECT
public:
    explicit FLaporan12(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // Pilih Kategori
    QLabel* Label1;     // Kategori
    QCheckBox* Check1;  // Pilih User
    QComboBox* Combo1;  // users
    QCheckBox* Check3;  // Pilih Avalis
    QComboBox* Combo3;  // account officers
    QCheckBox* Check2;  // Pilih Kode Sandi
    QComboBox* Combo2;  // transaction codes
    QGroupBox* Frame4;  // Kisaran Tanggal
    QLabel* Label10;    // Dari
    QDateEdit* Text3;
    QLabel* Label9;  // Sampai
    QDateEdit* Text2;
    QPushButton* Command2;  // Keluar
    std::map<QString, QPushButton*> tombol;  // Command3 (savings), Command1 (loans)

public slots:
    // Previews the list of an OK button with the ticked criteria and the dates.
    void tampilkan(const QString& laporan);

private:
    ui::PanelKriteria* panel_;
};

}  // namespace reports
