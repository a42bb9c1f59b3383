// The two collective forms, one design over the parameter table of
// `bentuk_kolektif`: criteria, the ticked work list with its totals and
// search, "Cetak Rekap" that freezes the selection, then "Backup" and "Excel".
#pragma once

#include "savings/kolektif.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace savings {

class ModelKolektif;

class FormKolektif : public QWidget {
public:
    explicit FormKolektif(Kolektif jenis, QWidget* parent = nullptr);
    ~FormKolektif() override;

    QDateEdit* DTPicker1;
    QLineEdit *ttgl, *Text4, *Text8, *txtkode, *txtnama, *Text6, *Text5, *Text2;
    QRadioButton* Option7;
    QCheckBox *chkProduk, *chsektor, *chkSubSektor, *chavalis, *chkTagihan, *Check1;
    QComboBox *Combo1, *Combo2, *Combo5, *Combo3;
    QPushButton *btntampil, *Command2, *btnexcel, *Command4, *Command1, *Command3, *Command5;
    QLabel* lbldipilih;
    QTableView* ListView1;
    QWidget* Frame3;

    const DaftarKolektif& daftar() const;

private:
    KriteriaKolektif kriteria() const;
    void tampilkan();
    void rekap();
    void excel();
    void cari();
    void hitung_total();
    void kunci(bool terkunci);

    const BentukKolektif& bentuk_;
    ModelKolektif* model_;
    QString cari_teks_;
    int cari_posisi_ = -1;
};

}  // namespace savings
