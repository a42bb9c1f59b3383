// The forms of the loan products (produkp.h): `DProdukP` ("Produk Pinjaman")
// lists them; `ProdukP` ("Produk Pinjaman") enters a new one or changes one,
// its ledger account chosen through the account picker.
#pragma once

#include "ui/daftar_kode.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace savings {
struct Produk;
}

namespace loans {

class DProdukP : public ui::DaftarKode {
    Q_OBJECT
public:
    explicit DProdukP(QWidget* parent = nullptr);
};

class ProdukP : public QWidget {
    Q_OBJECT
public:
    explicit ProdukP(QWidget* parent = nullptr);

    void modeBaru();
    void modeEdit(const savings::Produk& p);
    bool modeUbah() const;

    QLineEdit* kode;
    QLineEdit* nama;
    QRadioButton* Option1;  // "FLAT"
    QRadioButton* Option2;  // "RC"
    QRadioButton* Option3;  // "EFEKTIF"
    QRadioButton* Option4;  // "ANUITAS"
    QRadioButton* Option5;  // "TANPA JASA"
    QLineEdit* Text1;       // share moved into savings, %
    QLineEdit* Text2;       // plafond
    QLineEdit* pno;
    QLineEdit* pnama;
    QPushButton* Command1;  // opens the account picker
    QPushButton* cmdsimpan;
    QPushButton* CmdUpdate;
    QPushButton* cmdkeluar;

public slots:
    void simpan();
    void update();
    void LoadPerkiraan();

private:
    void kosongkan();
    void pilihPerkiraan();
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace loans
