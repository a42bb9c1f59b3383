// The form "Susunan Pengurus dan Pengelola" (`pengurus`); its logic is in pengurus.h.
#pragma once

#include "core/pengurus.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace core {

class pengurus : public QWidget {
    Q_OBJECT
public:
    explicit pengurus(QWidget* parent = nullptr);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    void simpan();

private:
    std::array<QLineEdit*, 9> boxes() const { return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}; }
};

}  // namespace core
