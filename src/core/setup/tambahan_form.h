// The form "Setup Properties" (`Tambahan`); what it reads and writes is in tambahan.h.
#pragma once

#include "core/tambahan.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace core {

class Tambahan : public QWidget {
    Q_OBJECT
public:
    explicit Tambahan(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8, *Check9, *Check10, *Check11;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24,
        *Text25, *Text26, *Text27, *Text28, *Text29, *Text30, *Text31, *Text32;
    QLineEdit* Text33;  // the password of "Hapus Jurnal"; empty keeps it
    QPushButton* cmdpilih;  // Simpan
    QPushButton* Command1;  // Keluar
    QPushButton* Command4;  // tax account, voluntary savings
    QPushButton* Command5;  // tax account, time deposits

public slots:
    void simpan();

private:
    void isi();
    void ubahPassword();
};

}  // namespace core
