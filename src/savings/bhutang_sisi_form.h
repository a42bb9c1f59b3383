// The two sides of the savings desk `bhutang`, each a frame of its own: the
// transaction side (`Frame1h`: header, pending lines, total) and the card side
// (`Frame1`: an account's card picked through the saver picker, its totals,
// the recompute). The desk puts them under one mode switch; the loan desk is
// built from two frames of the same shape.
#pragma once

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ui {
class GridIsian;
}

namespace savings {

class ModelKartu;
struct Rekening;

// A box the clerk reads but never enters: read-only, skipped by the focus.
QLineEdit* kotak_terkunci(QLineEdit* e);

// The controls of each side, by their given names; the desk holds the same
// set (it derives from both), so its callers reach them by name.
struct KontrolTransaksi {
    QLineEdit *txtnomorh, *txtrefh;
    QDateEdit* DTPicker1h;
    QLineEdit* Text5h;
    QLineEdit *txtkodeh, *txtnamah;
    QPushButton* Command1h;
    QLineEdit* Text4;
    QComboBox* tketh;
    QGroupBox* Frame8;
    QRadioButton *Option1, *Option2;
    QGroupBox* Frame6;
    QLineEdit *T1, *T2;
    QPushButton* Command7;
    QLabel* Label14;
    ui::GridIsian* flexgridh;
    QLabel* lblangka;
    QLineEdit* txttotalh;
};

struct KontrolKartu {
    QLineEdit *txtkode, *txtnama, *txtket;
    QPushButton* Command2;
    QTableView* flexgrid;
    ModelKartu* modelKartu;
    QLineEdit *thutang, *tbayar, *shutang;  // "Kredit", "Debet", "Saldo Akhir"
    QPushButton *cmdhitula, *Command6, *Command5, *cmdkeluar;
    QLabel *Label21, *Label22;  // "Cek Data :" during a recompute
};

class SisiTransaksi : public QGroupBox, public KontrolTransaksi {
public:
    explicit SisiTransaksi(QWidget* parent);
};

class SisiKartu : public QGroupBox, public KontrolKartu {
public:
    explicit SisiKartu(QWidget* parent);

    void bersihkan();
    // Opens the saver picker; the pick shows its card.
    void pilih();
    // Shows the card of `r`; false (the picker stays open) when it has no line.
    bool tampil(const Rekening& r);
    void hitung_ulang();
};

}  // namespace savings
