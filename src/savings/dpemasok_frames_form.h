// The frames of the saver list `DPemasok`, each with its controls named as
// the form names them: "Tampilkan" (Frame5: "Semua", the four quick lists and
// the six value lists) and the balance-at-a-day panel (Frame3). They only
// lay out their controls; the form binds them and keeps the rules.
#pragma once

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace savings {

// "Frame5": "Semua", the quick lists "Jenis", "Produk", "Sektor", "Pngg
// Jawab" beside their value lists, and the lists of sub-sector and billing.
class FrameTampilkan : public QGroupBox {
public:
    explicit FrameTampilkan(QWidget* parent);
    QRadioButton *Option7, *Option8, *Option9, *Option10, *Option11;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
};

// "Frame3": the day the balances are taken at, and its print and export.
class FrameSaldoTanggal : public QGroupBox {
public:
    explicit FrameSaldoTanggal(QWidget* parent);
    QLineEdit* Text6;
    QDateEdit* DTPicker2;
    QPushButton *Command13, *Command10, *Command9;
};

}  // namespace savings
