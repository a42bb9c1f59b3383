// `Flaporan4` ("Laporan"): the statements up to a day, each behind a hidden
// "OK" button that the report browser shows for its code (the daily balance
// sheet `bneracaharian` for a23). "Sampai Tanggal" is always there; "Dari
// Tanggal" waits hidden for a statement of a period of days.
#pragma once

#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <map>

namespace reports {

// A date picker and the text box beside it: the picker's day goes into the
// box as text now and at every change; the statements read the box.
void salin_tanggal(QDateEdit* picker, QLineEdit* teks);

class Flaporan4 : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan4(QWidget* parent = nullptr);

    QLabel* label1;  // Sampai Tanggal
    QDateEdit* DTPicker1;
    QLineEdit* Text1;
    QLabel* Label2;  // Dari Tanggal
    QDateEdit* DTPicker2;
    QLineEdit* Text2;
    QProgressBar* P1;
    QPushButton* Command2;  // Keluar
    std::map<QString, QPushButton*> tombol;  // bneracaharian, ...

public slots:
    void tampilkan(const QString& laporan);
};

}  // namespace reports
