// `Flaporan5` ("Laporan"): the ledger reports of one account over a period
// of days, each behind a hidden "OK" button that the report browser shows for
// its code: the general ledger (a11, `bbesar`), the subsidiary ledger (a6,
// `Bbantu`) and the cash movement report (a15, `aKas`).
#pragma once

#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <map>

namespace reports {

class Flaporan5 : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan5(QWidget* parent = nullptr);

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command1;  // "q": the account picker
    QDateEdit* DTPicker1;   // Dari
    QDateEdit* DTPicker2;   // Sampai
    QPushButton* Command2;  // Keluar
    std::map<QString, QPushButton*> tombol;  // bbesar, Bbantu, aKas

public slots:
    void tampilkan(const QString& laporan);

private:
    bool ada_perkiraan();
};

}  // namespace reports
