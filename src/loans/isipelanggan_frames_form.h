// The frames of the loan entry form `Isipelanggan`, each with its controls
// named as the form names them: the borrower ("Isi Data Peminjam" with its
// collateral), the loan, the guarantor, the edit-mode status and the payroll
// box. They only lay out their controls; the form binds them and keeps the
// rules.
#pragma once

#include "ui/kelas_widget.h"

#include <QGroupBox>

namespace loans {

// "Frame1": the borrower and the collateral.
class FramePeminjam : public QGroupBox {
public:
    FramePeminjam(const QString& caption, QWidget* parent);
    QLineEdit *txtkode, *Text3, *txtnama, *txttanggal, *txtkota, *txtkodepos, *txttelepon, *txtfax, *txtemail;
    QDateEdit* DTPicker1;
    QComboBox *Combo5, *txtkontak, *Combo4;
    QPlainTextEdit* txtalamat;
    QPushButton* CmdAnggota;
};

// "Data Pinjaman": product, amount, rate, term, period, savings account, and
// the method and period options the product sets, never shown.
class FramePinjaman : public QGroupBox {
public:
    explicit FramePinjaman(QWidget* parent);
    QComboBox *Combo1, *Combo3;
    QLineEdit *txtbataskredit, *Text1, *Text2, *Text7, *txtjasa;
    QLabel *lblbataskredit, *lblwaktu, *lblrekening;
    QPushButton* cmdrekening;
    QRadioButton *Option3, *Option10, *Option4, *Option11, *Option5, *Option12, *Option13;
};

// "Data Avalis": the guarantor, chosen through the picker only.
class FrameAvalis : public QGroupBox {
public:
    explicit FrameAvalis(QWidget* parent);
    QLineEdit *kodes, *namas;
    QPushButton* cmdsales;
};

// "Frame11", edit mode only: status, instalment number, interest, class.
class FrameStatus : public QGroupBox {
public:
    explicit FrameStatus(QWidget* parent);
    QComboBox* Combo2;
    QLabel *Label6, *Label13, *Label11;
    QRadioButton *Option6, *Option7, *Option8, *Option9;  // the class as options, shown only
    QLineEdit *txtke, *Text4, *Text6, *Txtshu;
};

// The payroll box and its date.
class FramePayroll : public QGroupBox {
public:
    explicit FramePayroll(QWidget* parent);
    QCheckBox* Check3;
    QLineEdit* ttgl;
    QDateEdit* DTPicker2;
};

}  // namespace loans
