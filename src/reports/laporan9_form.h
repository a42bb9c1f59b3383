// `FLaporan9` ("Pilih Periode Fiskal"): the statements of two periods side by
// side, each behind a hidden "OK" button that the report browser shows for
// its code (the comparative balance sheet `Command1` for a18). Two month and
// year pairs; the frame `Frame6` with two dates waits hidden for the
// statements that need days.
#pragma once

#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <map>

namespace reports {

class FLaporan9 : public QWidget {
    Q_OBJECT
public:
    explicit FLaporan9(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // Pilih Periode Fiskal
    QLabel* Label1;
    QGroupBox* Frame2;  // Bulan, first period
    QComboBox* Combo1;
    QGroupBox* Frame3;  // Tahun, first period
    QComboBox* Combo2;
    QGroupBox* Frame5;  // Bulan, second period
    QComboBox* Combo3;
    QGroupBox* Frame4;  // Tahun, second period
    QComboBox* Combo4;
    QProgressBar* P1;
    QPushButton* Command2;  // Keluar
    QGroupBox* Frame6;
    QLabel* Label2;  // Periode Pertama
    QDateEdit* DTPicker1;
    QLineEdit* Text1;
    QLabel* Label3;  // Periode Kedua
    QDateEdit* DTPicker2;
    QLineEdit* Text2;
    std::map<QString, QPushButton*> tombol;  // Command1, ...

    // The month-end captions of the two periods, as last shown.
    const QString& label1() const { return label1_; }
    const QString& label2() const { return label2_; }

public slots:
    void tampilkan(const QString& laporan);

private:
    QString label1_, label2_;
};

}  // namespace reports
