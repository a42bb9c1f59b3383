// `Flaporan2` ("Laporan"): the reports of a range of days. Each date is one
// date field with its calendar, so typing and picking both work and it never
// holds a non-date; one hidden "OK" button per report, all at one
// place, the report browser making the button of a report code visible
// (the rows of kode_laporan.cpp give them, and which list shows). Closing
// the form ends it: the next opening starts with today's dates and every
// optional control hidden.
#pragma once

#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <map>

namespace reports {

struct BarisKode;

class Flaporan2 : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan2(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // Kisaran Tanggal
    QLabel* label1;     // Dari
    QDateEdit* Text1;
    QLabel* Label2;  // Sampai
    QDateEdit* Text2;
    QLabel* Label4;     // Nama Bank (hidden)
    QComboBox* Combo2;  // the banks (hidden)
    QLabel* Label6;     // Penanggung Jawab (hidden)
    QLabel* Label7;     // User (hidden)
    QComboBox* Combo3;  // persons in charge, users or account officers (hidden)
    QPushButton* Command2;  // Keluar
    std::map<QString, QPushButton*> tombol;  // cmdaruskas, ...

    // Runs the report of an OK button's code over the two dates as the boxes
    // hold them, with the person list's choice; a button without a report
    // (the giro lists) has nothing to show.
    void tampilkan(const BarisKode& b);
};

}  // namespace reports
