// The forms of the loan products (produkp.h): `DProdukP` ("Produk Pinjaman")
// lists them; `ProdukP` ("Produk Pinjaman"), the product entry form of
// savings/produk_form.h, enters a new one or changes one.
#pragma once

#include "loans/produkp.h"
#include "savings/produk_form.h"

namespace loans {

class DProdukP : public ui::DaftarKode {
    Q_OBJECT
public:
    explicit DProdukP(QWidget* parent = nullptr);
};

class ProdukP : public savings::FormProduk {
    Q_OBJECT
public:
    explicit ProdukP(QWidget* parent = nullptr);

    void modeBaru();
    void modeEdit(const savings::Produk& p);

    QRadioButton* Option1;  // "FLAT"
    QRadioButton* Option2;  // "RC"
    QRadioButton* Option3;  // "EFEKTIF"
    QRadioButton* Option4;  // "ANUITAS"
    QRadioButton* Option5;  // "TANPA JASA"
    QPushButton* cmdkeluar;

public slots:
    void simpan();
    void update();

private:
    IsianProdukP isian_produk() const;
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace loans
