// The card layout forms "Setup Kartu Simpanan" (`KonfigurasiSpasi`) and
// "Setup Kartu Pinjaman" (`KonfigurasiSpasi2`): one design, reading and
// saving through core/kartu.h.
#pragma once

#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {

class FormKartu : public QWidget {
    Q_OBJECT
public:
    QComboBox* Combo1;  // font
    QLineEdit *TUH, *TMA, *TMB;
    std::array<QLineEdit*, 7> T;  // T1 .. T7 (T[0] is T1)
    QRadioButton* Option1;  // Preview dahulu
    QRadioButton* Option2;  // Cetak Langsung
    QLineEdit *TBA, *TBT;
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    void simpan();

protected:
    FormKartu(const QString& kode, QWidget* parent);
    // Fills the fields from the database.
    void isi();

private:
    const QString kode_;
};

class KonfigurasiSpasi : public FormKartu {
    Q_OBJECT
public:
    explicit KonfigurasiSpasi(QWidget* parent = nullptr);
};

class KonfigurasiSpasi2 : public FormKartu {
    Q_OBJECT
public:
    explicit KonfigurasiSpasi2(QWidget* parent = nullptr);
};

}  // namespace core
