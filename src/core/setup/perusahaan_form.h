// The form "Data Perusahaan" (`perusahaan`); its logic is in perusahaan.h.
#pragma once

#include "core/perusahaan.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace core {

class perusahaan : public QWidget {
    Q_OBJECT
public:
    explicit perusahaan(QWidget* parent = nullptr);

    QLineEdit* txtnama;
    QLineEdit* txtkode;  // hidden
    QLineEdit* txtbh;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    void simpan();

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace core
