// `Pembetulan` ("Membetulkan Tabel Bank"): the two repairs of pembetulan.h,
// a hidden service form opened with the key p on the linking-accounts form.
#pragma once

#include <QWidget>

class QPushButton;

namespace cashbank {

struct HasilPembetulan;

class Pembetulan : public QWidget {
    Q_OBJECT
public:
    explicit Pembetulan(QWidget* parent = nullptr);

    QPushButton* Command1;  // PROSES 1
    QPushButton* Command2;  // PROSES 2

public slots:
    void proses1();
    void proses2();

private:
    void lapor(const HasilPembetulan& h);
};

}  // namespace cashbank
