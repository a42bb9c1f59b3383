// The frames of the loan desk `bpiutang`: the transaction side (`Frame1p`:
// header, the loan, the code, payment way, pending lines, total), the loan
// information (`Frame13`) and the parts frame (`Frame6`: "Jasa", "Pokok").
// The desk binds their controls by name and holds the rules.
#pragma once

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class GridIsian;
}

namespace loans {

struct KontrolTransaksiPinjaman {
    QLineEdit *txtnomorp, *Text5P, *Text3, *txtrefp, *txtkodep, *txtnamap;
    QDateEdit *DTPicker1p, *DTPicker2;
    QPushButton* Command1p;  // "q"
    QComboBox* tketp;
    QGroupBox* Frame9;  // "Metode Bayar"
    QRadioButton *optkasp, *optbankp;
    QGroupBox* Frame12;  // "Nama Bank"
    QLineEdit* Text6;
    QPushButton* Command1;
    ui::GridIsian* flexgridp;
    QPushButton* tombolp;  // "X"
    QLabel* lblangka;
    QLineEdit* txttotalp;
};

struct KontrolInfoPinjaman {
    QLineEdit *TJEnis, *TbungaP, *TWaktu, *TPlafond, *BungaP, *TPokok, *TotalPin, *TotBunga, *sPokok, *nAngsuran;
    QLabel *Label10, *Label24, *Label22;  // "Realisasi", "Angs. Jasa", "Angs. Pokok"
};

struct KontrolBagian {
    QLineEdit *ABunga, *APokok;
    QPushButton *Command8, *Command9;  // "Simpan", "Batal"
};

class SisiTransaksiPinjaman : public QGroupBox, public KontrolTransaksiPinjaman {
public:
    explicit SisiTransaksiPinjaman(QWidget* parent);
};

class InfoPinjaman : public QGroupBox, public KontrolInfoPinjaman {
public:
    explicit InfoPinjaman(QWidget* parent);
    void kosongkan();
    // The widest texts the boxes and captions hold, for measuring the desk.
    void isi_terlebar();
};

class BagianPinjaman : public QGroupBox, public KontrolBagian {
public:
    explicit BagianPinjaman(QWidget* parent);
};

}  // namespace loans
